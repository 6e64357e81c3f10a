/*
 * Feeds hand-written cells into a TabellaDati in row order, without marking where a row ends.
 */
#include "TabellaProva.h"

#include <cstring>

std::shared_ptr<TabellaDati> TabellaProva(QVector<TabellaDati::Colonna> colonne,
                                          const QList<QList<const char*>>& righe) {
    auto t = std::make_shared<TabellaDati>(std::move(colonne));
    for (const auto& riga : righe)
        for (const char* cella : riga) {
            // An empty string is a cell of length 0, not a Null.
            if (cella)
                t->cella(cella, qsizetype(std::strlen(cella)));
            else
                t->cellaNulla();
        }
    return t;
}
