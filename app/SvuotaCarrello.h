#pragma once

class VistaCarrello;

// Deletes every line of the session's local cart table, then lets `vista` (may be null) show the
// empty cart. The cart totals are not recomputed here: the caller runs ApriCarrello. Errors are
// reported under "SvuotaCarrello"; true when the table was emptied.
bool SvuotaCarrello(VistaCarrello* vista);
