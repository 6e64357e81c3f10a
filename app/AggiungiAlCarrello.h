#pragma once

#include "RigaCarrello.h"

// When a catalogue recomputes the cart totals and the home page's count after an add: only after a
// line that was stored, or after every add that passed the catalogue's checks (the totals are read
// from the table, so a failed write leaves them as they were).
enum class TotaliDopoAggiunta { SeScritta, Sempre };

// The add to the cart of every catalogue: appends `riga` (AggiungiRigaCarrello; its errors reported
// under "AggiungialCarrello"), then, as `quando` says, recomputes the cart totals (ApriCarrello) and
// writes the home page's count "( n pz )". True when the line was stored.
bool AggiungiAlCarrello(const RigaCarrello& riga, TotaliDopoAggiunta quando = TotaliDopoAggiunta::SeScritta);
