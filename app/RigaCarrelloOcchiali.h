#pragma once

#include "DisponibilitaOcchiale.h"
#include "RigaCarrello.h"

#include <QString>
#include <cstdint>
#include <optional>

class Recordset;

// What the optician chose in the designer-frames quantity panel.
struct SceltaOcchiale {
    QString descrizione;          // the panel's description of the article (lbModello1)
    QString tipo;                 // the part type (cbTipo): "Mont. Completa", "Filtri", "Aste", ...
    std::optional<QString> altro; // the free text of the type "Altro", when its field is shown
    int quantita = 1;             // a whole number from 1 to 32767, checked by the panel
    QString nota;                 // the line note as typed
    int16_t indiceScheda = 1;     // the screen's IndiceScheda: the line's genere_articolo
};

// The cart line of the current frame of a frames result (the columns of the frames search): barcode as
// code, the frame's supplier, line, model, size, bridge, temple, wearer, material, colour and colour
// number as they are (Null kept), Categoria "MONTFIRM", unit "PZ", VAT 22, availability `disponibilita`
// as altro1 ("S", "A", "N"). The description is the panel's, " TIPO: " and the type, then one blank and
// the free text when there is one. Prices: Acquisto and Pubblico when they are numbers, else 0; both
// totals Acquisto × quantity; variazione 0. The note goes into altro3 as typed, when it is not blank.
RigaCarrello RigaCarrelloOcchiale(const Recordset& occhiale, const SceltaOcchiale& scelta,
                                  const DisponibilitaOcchiale& disponibilita);

// The cart line of the current article of the designer stock (a row of lc_articoli): its codice,
// FORNITORE, LINEA, MODELLO, CALIBRO, COLORE, PORTATORE (as Utente), MATERIALE as they are, GENERE as
// Categoria, unit "PZ", VAT its IVA (0 when Null); bridge, temple, colour number and availability not
// written. The description is the panel's, " TIPO: " and the type. Prices: conf and pubb when they are
// numbers, else 0; both totals conf × quantity; variazione 0; the note as for a frame.
RigaCarrello RigaCarrelloStock(const Recordset& articolo, const SceltaOcchiale& scelta);
