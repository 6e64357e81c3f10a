#pragma once

#include "RigaCarrello.h"
#include "Valuta.h"

#include <QString>

class Recordset;

// The cart line of the showroom catalogue. The article is the current row of a recordset of lc_articoli,
// its columns read by name (without regard to case); the family is the family holder's text, compared
// exactly.

// The article's caption in the quantity panel (lbModello1), the base of the line's description:
//   - frames ("MONTATURE", "STOCK FIRMATO"): the article's GENERE, then LINEA, MODELLO, COLORE and CALIBRO,
//     each that is not Null after one blank ("PREMONTATI LETTURA CLASSICA NERO 52");
//   - accessories and instruments: the family, ": ", and one blank and MODELLO unless it is Null (so two
//     blanks follow the colon: "ACCESSORI:  ASTUCCIO RIGIDO");
//   - any other family: the family and ": ".
// An error (a frame whose GENERE is Null) is reported under "CreaDescrizioneOcchiale" and the text built
// until then is returned: at least the family and ": ".
QString CreaDescrizioneOcchiale(const QString& famiglia, const Recordset& articolo);

// What the quantity panel holds when the add has passed its checks.
struct SceltaShowroom {
    QString famiglia;   // the family holder's text
    QString didascalia; // the panel caption, as CreaDescrizioneOcchiale made it at the opening
    QString potere;     // the power text of a pre-mounted glass, as shown (+2,50)
    QString tipo;       // the frame type ("Montatura Completa", "Aste Sostituzione", "Ponte Sostituzione")
    QString variante;   // the chosen variant, empty when none
    int quantita = 0;   // whole pieces, 1 to 32767
    Valuta costo;       // the unit purchase price
    Valuta totale;      // the line total as the panel shows it, to cents
    bool pezzi = true;  // the unit "Pezzi" (always, in the showroom)
    QString nota;       // the line note as typed
};

// The cart line of the chosen article (genere_articolo 3). Its description: frames the caption, " TIPO: "
// and the type, and for a pre-mounted glass (GENERE "PREMONTATI" in the frames family) a blank and the
// power; accessories and instruments the caption, and " - " and the variant when one is chosen; any other
// family the caption. The article's own columns as every catalogue copies them (RigaCarrello::daArticolo:
// Categoria its GENERE). The note goes into altro3 as typed, unless it is blanks only. Throws Errore when
// a column is missing or holds a value its field cannot take.
RigaCarrello RigaCarrelloShowroom(const Recordset& articolo, const SceltaShowroom& scelta);
