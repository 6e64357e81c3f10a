#include "SorgenteArticoli.h"

#include "ClausolaRicerca.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");

QString contiene(const QString& testo) {
    return QLatin1Char('%') + TestoPerLike(testo) + QLatin1Char('%');
}

// Format(x, "#0.00"): a number with two decimals and the decimal comma; a text that is no number is
// written as it is.
QString dueDecimali(const QString& testo) {
    if (!NumeriItaliani::eNumero(testo)) return testo;
    return FormattaNumero(NumeriItaliani::aDouble(testo), 2, false);
}

// The clause so far, with its parameters.
struct Clausola {
    QString testo;
    QVariantList parametri;

    void aggiungi(const QString& termine, const QVariant& valore) {
        testo += termine;
        parametri << valore;
    }
    void seCombo(const QString& termine, const QString& valore) {
        if (valore != Tutto) aggiungi(termine, valore);
    }
    void seTesto(const QString& termine, const QString& valore) {
        if (!valore.isEmpty()) aggiungi(termine, contiene(valore));
    }
};

// "ESCLUSIVO = ? AND " for any group but 1, which sees every article.
Clausola esclusivita(int16_t esclusivoOttico) {
    Clausola c;
    if (esclusivoOttico != 1) c.aggiungi(QStringLiteral("ESCLUSIVO = ? AND "), int(esclusivoOttico));
    return c;
}

SorgenteArticoli sorgente(const Clausola& c, const QString& ordine) {
    return {QStringLiteral("Select * from lc_articoli where ") + c.testo + ordine, c.parametri};
}

} // namespace

SorgenteArticoli SorgenteFamiglia(const QString& codiceGenere, int16_t esclusivoOttico) {
    Clausola c = esclusivita(esclusivoOttico);
    c.aggiungi(QStringLiteral("GENERE = ?"), codiceGenere);
    return sorgente(c, QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"));
}

QString FormattaValorePerRicercaPositiviNegativi(const QString& valore) {
    QString s = valore;
    s.remove(QLatin1Char('+'));
    if (!s.contains(QLatin1Char('-'))) s.prepend(QLatin1Char('|'));
    return s;
}

SorgenteArticoli SorgenteRicerca(const QString& codice, const FiltriArticoli& f, int16_t esclusivoOttico) {
    Clausola c = esclusivita(esclusivoOttico);
    if (codice == QLatin1String("MONTATURE")) {
        if (f.famiglia == Tutto) {
            c.testo += QStringLiteral("(GENERE = ? or GENERE = ?)");
            c.parametri << QStringLiteral("MONTATURE") << QStringLiteral("PREMONTATI");
        } else {
            c.aggiungi(QStringLiteral("GENERE = ?"), f.famiglia);
        }
        c.seCombo(QStringLiteral(" and linea = ?"), f.linea);
        c.seCombo(QStringLiteral(" and colore = ?"), f.colore);
        c.seCombo(QStringLiteral(" and calibro = ?"), f.calibro);
        c.seTesto(QStringLiteral(" and modello like ?"), f.modelloMontature);
    } else {
        c.aggiungi(QStringLiteral("GENERE = ?"), codice);
        if (codice == QLatin1String("LAC_FIRMATO")) {
            c.seCombo(QStringLiteral(" and Fornitore = ?"), f.fornitoreLac);
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLac);
            if (!f.raggioBase.isEmpty())
                c.aggiungi(QStringLiteral(" and RBASE like ?"), contiene(dueDecimali(f.raggioBase)));
            if (!f.diametro.isEmpty())
                c.aggiungi(QStringLiteral(" and DIAMETRO like ?"), contiene(dueDecimali(f.diametro)));
            if (!f.sfero.isEmpty())
                c.aggiungi(QStringLiteral(" and SFERO like ?"),
                           contiene(FormattaValorePerRicercaPositiviNegativi(f.sfero)));
            if (!f.cilindro.isEmpty())
                c.aggiungi(QStringLiteral(" and CILINDRO like ?"),
                           contiene(FormattaValorePerRicercaPositiviNegativi(f.cilindro)));
            c.seTesto(QStringLiteral(" and ASSE like ?"), f.asse);
            if (f.lacDisponibili) c.testo += QStringLiteral(" and DISPONIBILITA = 'S'");
        } else if (codice == QLatin1String("LIQUIDI_FIRMATO")) {
            c.seCombo(QStringLiteral(" and Fornitore = ?"), f.fornitoreLiquidi);
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLiquidi);
            if (f.liquidiDisponibili) c.testo += QStringLiteral(" and DISPONIBILITA = 'S'");
        } else if (codice == QLatin1String("LENTI")) {
            c.seCombo(QStringLiteral(" and cilindro = ?"), f.cilindroLenti);
            c.seCombo(QStringLiteral(" and diametro = ?"), f.diametroLenti);
            c.seCombo(QStringLiteral(" and indice = ?"), f.indice);
            c.seCombo(QStringLiteral(" and materiale = ?"), f.materiale);
            c.seCombo(QStringLiteral(" and sfero = ?"), f.sferoLenti);
            c.seCombo(QStringLiteral(" and trattamento = ?"), f.trattamento);
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLenti);
        }
    }
    return sorgente(c, QStringLiteral(" order by ORDINAMENTO,MODELLO"));
}
