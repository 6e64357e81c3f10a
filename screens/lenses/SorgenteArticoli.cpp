/*
 * Builds the parameterised queries on lc_articoli that list the articles of one genre or of a
 * filtered search. Both entry points start from the exclusivity condition, append SQL pieces with
 * their values in step, and hand the result to one helper that wraps it in the select and the
 * ordering. The placeholders are positional, so a piece and its value must be added together and
 * in reading order. Nothing is executed here: the caller gets the SQL text and its parameter list.
 */
#include "SorgenteArticoli.h"

#include "ClausolaRicerca.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");

// The outer wildcards are added after TestoPerLike has treated the text, so they stay outside that
// treatment: 8,60 becomes %8,60%.
QString contiene(const QString& testo) {
    return QLatin1Char('%') + TestoPerLike(testo) + QLatin1Char('%');
}

// Format(x, "#0.00"): a number with two decimals and the decimal comma; a text that is no number is
// written as it is.
QString dueDecimali(const QString& testo) {
    if (!NumeriItaliani::eNumero(testo)) return testo;
    return FormattaNumero(NumeriItaliani::aDouble(testo), 2, false);
}

// Clause and ordering are joined with no separator, so `ordine` must begin with a space. The
// clause must not be empty, or "where" would be left dangling; both callers ensure this with a
// GENERE condition.
SorgenteArticoli sorgente(const ClausolaRicerca& c, const QString& ordine) {
    return {QStringLiteral("Select * from lc_articoli where ") + c.clausola + ordine, c.parametri};
}

} // namespace

SorgenteArticoli SorgenteFamiglia(const QString& codiceGenere, int16_t esclusivoOttico) {
    ClausolaRicerca c = CondizioneEsclusivita(esclusivoOttico);
    // This piece has no leading "and", so the exclusivity condition before it must be empty or
    // already end ready for another condition.
    c.aggiungi(QStringLiteral("GENERE = ?"), codiceGenere);
    return sorgente(c, QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"));
}

// Marks an unsigned value with a leading bar so that it cannot match inside a negative one:
// "+2,00" becomes "|2,00", which is not contained in "-2,00", while "-2,00" passes unchanged.
// Empty input would yield a lone bar, hence the callers' empty checks.
QString FormattaValorePerRicercaPositiviNegativi(const QString& valore) {
    QString s = valore;
    s.remove(QLatin1Char('+'));
    if (!s.contains(QLatin1Char('-'))) s.prepend(QLatin1Char('|'));
    return s;
}

SorgenteArticoli SorgenteRicerca(const QString& codice, const FiltriArticoli& f, int16_t esclusivoOttico) {
    ClausolaRicerca c = CondizioneEsclusivita(esclusivoOttico);
    if (codice == QLatin1String("MONTATURE")) {
        if (f.famiglia == Tutto) {
            // The parentheses are needed because "and" binds tighter than "or": without them the
            // later filters would restrict PREMONTATI only. The two values follow in placeholder
            // order.
            c.clausola += QStringLiteral("(GENERE = ? or GENERE = ?)");
            c.parametri << QStringLiteral("MONTATURE") << QStringLiteral("PREMONTATI");
        } else {
            c.aggiungi(QStringLiteral("GENERE = ?"), f.famiglia);
        }
        c.seNonTutto(QStringLiteral(" and linea = ?"), f.linea);
        c.seNonTutto(QStringLiteral(" and colore = ?"), f.colore);
        c.seNonTutto(QStringLiteral(" and calibro = ?"), f.calibro);
        c.seContiene(QStringLiteral(" and modello like ?"), f.modelloMontature);
    } else {
        c.aggiungi(QStringLiteral("GENERE = ?"), codice);
        if (codice == QLatin1String("LAC_FIRMATO")) {
            c.seNonTutto(QStringLiteral(" and Fornitore = ?"), f.fornitoreLac);
            c.seContiene(QStringLiteral(" and modello like ?"), f.modelloLac);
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
            c.seContiene(QStringLiteral(" and ASSE like ?"), f.asse);
            // The value is a literal in the SQL, so no parameter goes with it.
            if (f.lacDisponibili) c.clausola += QStringLiteral(" and DISPONIBILITA = 'S'");
        } else if (codice == QLatin1String("LIQUIDI_FIRMATO")) {
            c.seNonTutto(QStringLiteral(" and Fornitore = ?"), f.fornitoreLiquidi);
            c.seContiene(QStringLiteral(" and modello like ?"), f.modelloLiquidi);
            if (f.liquidiDisponibili) c.clausola += QStringLiteral(" and DISPONIBILITA = 'S'");
        } else if (codice == QLatin1String("LENTI")) {
            c.seNonTutto(QStringLiteral(" and cilindro = ?"), f.cilindroLenti);
            c.seNonTutto(QStringLiteral(" and diametro = ?"), f.diametroLenti);
            c.seNonTutto(QStringLiteral(" and indice = ?"), f.indice);
            c.seNonTutto(QStringLiteral(" and materiale = ?"), f.materiale);
            c.seNonTutto(QStringLiteral(" and sfero = ?"), f.sferoLenti);
            c.seNonTutto(QStringLiteral(" and trattamento = ?"), f.trattamento);
            c.seContiene(QStringLiteral(" and modello like ?"), f.modelloLenti);
        }
    }
    // A code with no branch above is still searched, by genre alone.
    return sorgente(c, QStringLiteral(" order by ORDINAMENTO,MODELLO"));
}
