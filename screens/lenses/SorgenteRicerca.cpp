/*
 * Turns an article code and the search form's filters into a parameterised query. A condition
 * object, seeded from the exclusivity setting, collects SQL fragments and their values in order,
 * then produces the finished source with its ordering. The code picks which filters count, so
 * those belonging to other families are ignored even when filled in.
 */
#include "SorgenteRicerca.h"

#include "FormatoItaliano.h"
#include "NumeriItaliani.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");

// Format(x, "#0.00"): a number with two decimals and the decimal comma; a text that is no number is
// written as it is.
QString dueDecimali(const QString& testo) {
    // The check comes before the conversion so that free text still reaches the search as typed; a
    // numeric 8,6 becomes 8,60, and the contains pattern is then built on two decimals.
    if (!NumeriItaliani::eNumero(testo)) return testo;
    return FormattaNumero(NumeriItaliani::aDouble(testo), 2, false);
}

} // namespace

QString FormattaValorePerRicercaPositiviNegativi(const QString& valore) {
    QString s = valore;
    // Plus signs are dropped first, so "+1,50" and "1,50" both end as "|1,50". A minus anywhere in
    // the text suppresses the bar.
    s.remove(QLatin1Char('+'));
    if (!s.contains(QLatin1Char('-'))) s.prepend(QLatin1Char('|'));
    return s;
}

SorgenteArticoli SorgenteRicerca(const QString& codice, const FiltriArticoli& f, int16_t esclusivoOttico) {
    CondizioneArticoli c = CondizioneArticoli::perEsclusivo(esclusivoOttico);
    if (codice == QLatin1String("MONTATURE")) {
        // Only the exact word TUTTO widens the search to both genres; any other value, even an
        // empty one, is used as the genre itself.
        if (f.famiglia == Tutto) {
            // The bracket opened here is closed by the next call, so the two must stay adjacent
            // and in this order; anything added between them would fall inside the "or" group.
            c.aggiungi(QStringLiteral("(GENERE = ? or "), QStringLiteral("MONTATURE"));
            c.aggiungi(QStringLiteral("GENERE = ?)"), QStringLiteral("PREMONTATI"));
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
                c.aggiungi(QStringLiteral(" and RBASE like ?"), TestoContiene(dueDecimali(f.raggioBase)));
            if (!f.diametro.isEmpty())
                c.aggiungi(QStringLiteral(" and DIAMETRO like ?"), TestoContiene(dueDecimali(f.diametro)));
            // Sphere and cylinder get the sign treatment but not the two-decimal format, so their
            // digits are searched as typed. Without the empty check a blank field would search for
            // a bar alone and drop rows that have none.
            if (!f.sfero.isEmpty())
                c.aggiungi(QStringLiteral(" and SFERO like ?"),
                           TestoContiene(FormattaValorePerRicercaPositiviNegativi(f.sfero)));
            if (!f.cilindro.isEmpty())
                c.aggiungi(QStringLiteral(" and CILINDRO like ?"),
                           TestoContiene(FormattaValorePerRicercaPositiviNegativi(f.cilindro)));
            c.seTesto(QStringLiteral(" and ASSE like ?"), f.asse);
            if (f.lacDisponibili) c.aggiungiTesto(QStringLiteral(" and DISPONIBILITA = 'S'"));
        } else if (codice == QLatin1String("LIQUIDI_FIRMATO")) {
            c.seCombo(QStringLiteral(" and Fornitore = ?"), f.fornitoreLiquidi);
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLiquidi);
            if (f.liquidiDisponibili) c.aggiungiTesto(QStringLiteral(" and DISPONIBILITA = 'S'"));
        } else if (codice == QLatin1String("LENTI")) {
            // Ophthalmic lenses compare cylinder, diameter and sphere by equality, unlike the
            // contact lens branch, which looks for them inside the column's text.
            c.seCombo(QStringLiteral(" and cilindro = ?"), f.cilindroLenti);
            c.seCombo(QStringLiteral(" and diametro = ?"), f.diametroLenti);
            c.seCombo(QStringLiteral(" and indice = ?"), f.indice);
            c.seCombo(QStringLiteral(" and materiale = ?"), f.materiale);
            c.seCombo(QStringLiteral(" and sfero = ?"), f.sferoLenti);
            c.seCombo(QStringLiteral(" and trattamento = ?"), f.trattamento);
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLenti);
        }
    }
    // The ordering goes last, after the final condition, and its leading space separates it from
    // that text.
    return c.sorgente(QStringLiteral(" order by ORDINAMENTO,MODELLO"));
}
