/*
 * Builds the parameterised search of the stock articles: a family condition that depends on the
 * optician's group, then one condition for each filter in use. Each placeholder is added together
 * with its value, so text and parameters stay in step.
 */
#include "RicercaStock.h"

#include "ClausolaRicerca.h"

namespace {
const QString Tutto = QStringLiteral("TUTTO");
}

IstruzioneSql IstruzioneRicercaStock(const FiltriStock& f, int16_t esclusivoOttico) {
    IstruzioneSql r;
    QString condizione;
    if (f.famiglia != Tutto) {
        if (esclusivoOttico != 1) {
            condizione = QStringLiteral("ESCLUSIVO = ? AND ");
            r.parametri << int(esclusivoOttico);
        }
        condizione += QStringLiteral("GENERE = ?");
        r.parametri << f.famiglia;
    } else if (esclusivoOttico == 1) {
        condizione = QStringLiteral("(GENERE = 'STOCK_FIRMATO')");
    } else {
        // The brackets matter: AND binds tighter than OR, so without them PREMONTATI rows of other
        // groups would come back as well.
        condizione = QStringLiteral("ESCLUSIVO = ? AND (GENERE = 'MONTATURE' or GENERE = 'PREMONTATI')");
        r.parametri << int(esclusivoOttico);
    }

    const std::pair<const char*, const QString*> filtri[] = {
        {" and linea = ?", &f.linea},         {" and colore = ?", &f.colore},
        {" and Tipolente = ?", &f.tipoLente}, {" and PORTATORE = ?", &f.portatore},
        {" and Materiale = ?", &f.materiale}, {" and calibro = ?", &f.calibro},
    };
    for (const auto& [pezzo, testo] : filtri) {
        // With linea "A", calibro "52" and the other combos at "TUTTO", the text gains " and linea
        // = ? and calibro = ?" and the parameters gain "A" and "52".
        if (*testo == Tutto) continue;
        condizione += QLatin1String(pezzo);
        r.parametri << *testo;
    }
    if (!f.modello.isEmpty()) {
        condizione += QStringLiteral(" and modello like ?");
        r.parametri << QLatin1Char('%') + TestoPerLike(f.modello) + QLatin1Char('%');
    }
    r.sql = QStringLiteral("Select * from lc_articoli where ") + condizione +
            QStringLiteral(" order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO");
    return r;
}
