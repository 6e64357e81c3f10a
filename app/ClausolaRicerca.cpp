/*
 * Builds a search condition from tagged fields, adding each term and its parameter in the same
 * pass so that the "?" and the values stay in step. Typed text reaches the server only as a
 * parameter; column names, which cannot be bound, are quoted into the SQL.
 */
#include "ClausolaRicerca.h"

#include "GestioneErrore.h"
#include "NumeriItaliani.h"

namespace {

// Blanks only, as the runtime's Trim: tabs and other white space stay.
bool soloSpazi(const QString& testo) {
    for (const QChar c : testo)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

} // namespace

QString TestoPerLike(const QString& testo) {
    QString r = testo;
    return r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString NomeColonnaSql(const QString& colonna) {
    QString r = colonna;
    return QLatin1Char('`') + r.replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

ClausolaRicerca fn_strGenera_Clausola_per_Ricerche(const QList<CampoRicerca>& campi) {
    ClausolaRicerca risultato;
    // False when a field raised an error. The terms gathered before it are then dropped below,
    // since a partial condition would find more rows than were asked for.
    const bool completa = Trappa("fn_strGenera_Clausola_per_Ricerche", [&] {
        for (const CampoRicerca& campo : campi) {
            if (campo.tag.isEmpty() || soloSpazi(campo.testo)) continue;
            // Skips the kind and the separator: "S Modello" gives "Modello".
            const QString colonna = campo.tag.mid(2);
            if (colonna.isEmpty()) continue;
            QString termine;
            if (campo.tag[0] == QLatin1Char('S')) {
                // For the column Modello a typed RB* becomes RB% and then %RB%%.
                QString modello = TestoPerLike(campo.testo);
                modello.replace(QLatin1Char('*'), QLatin1Char('%'));
                if (colonna == QLatin1String("Modello"))
                    modello = QLatin1Char('%') + modello + QLatin1Char('%');
                termine = NomeColonnaSql(colonna) + QStringLiteral(" LIKE ?");
                risultato.parametri << modello;
            } else if (campo.tag[0] == QLatin1Char('N')) {
                const double numero = NumeriItaliani::aDouble(campo.testo);
                termine = NomeColonnaSql(colonna) + QStringLiteral(" = ?");
                risultato.parametri << numero;
            } else {
                continue;
            }
            // Joined only when a term already exists, so skipped fields leave no stray AND.
            if (!risultato.clausola.isEmpty()) risultato.clausola += QStringLiteral(" AND ");
            risultato.clausola += termine;
        }
    });
    if (!completa) return {};
    return risultato;
}
