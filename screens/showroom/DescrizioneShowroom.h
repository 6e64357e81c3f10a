#pragma once

#include "SchermoCatalogo.h"

// The showroom catalogue as a SchermoCatalogo: its family menu (entries 0 frames, 1 stock, 4 accessories,
// 5 instruments), its six search tabs ("Carrello", "Montature", "Lenti a Contatto", "Liquidi", "Lenti
// Oftalmiche", "Accessori") with their filters, the grid layout of each family and of any other family
// text, the detail pages (frames, accessories) and the fixed lists of the family holder cbOrd_0, of the
// family filter cbOrd_2 and of the lens-type filter cbOrd_14.
SchermoCatalogo::Descrizione DescrizioneShowroom();

// The detail panel's page of the accessories and instruments (the screen adds its notes box to it).
inline constexpr int PaginaDettaglioAccessori = 1;
