#pragma once

class VistaCarrello;

// Runs the price-list rules over the session's local cart. With no cart line it does nothing (no rule
// is read). Otherwise it reads from the server connection the rules for every customer ("TUTTI") and
// then those of the session's CodiceCliente, each group ordered by `TipoSconto` (then `id`); when both
// are read, every line is first set back to its list price (acquisto_variaz = acquisto,
// totale_acquisto_variaz = totale_acquisto, variazione = 0) and the rules are applied one by one
// (ApplicaSconto), so that for each line the last rule that applies decides its price. A failure to
// read the rules or to reset the lines is reported under "RicalcolaCarrelo" and leaves the lines as
// they were or as the rules applied so far left them. The cart totals are not recomputed here.
void RicalcolaCarrello();

// The rules run as the cart screen runs them after the cart changed: the busy panel of `vista` around
// RicalcolaCarrello, CarrelloDaRicalcolare cleared, then ApriCarrello, the home page's count and the
// screen's fresh look at the cart (`vista` may be null).
void RicalcolaCarrelloConAttesa(VistaCarrello* vista);
