#pragma once

// What the cart procedures ask of the cart screen while they work: its two busy panels, a fresh look
// at the cart table, its empty view and its closing. The cart screen implements it; a procedure given
// no screen (a null pointer) skips these steps.
class VistaCarrello {
public:
    virtual ~VistaCarrello() = default;

    // The busy panel of the discount rules: shown and painted (pending window events processed once)
    // before the rules run, hidden after.
    virtual void mostraRicalcoloInCorso(bool visibile) = 0;
    // The sending panel: shown and painted the same way before the order is written, hidden when the
    // sending ends, however it ends.
    virtual void mostraInvioInCorso(bool visibile) = 0;
    // The cart table changed, or the records of orders in flight that name its lines, and the session's
    // totals are current: the grid re-reads the table (which lines wait) and the totals are shown.
    virtual void aggiornaCarrello() = 0;
    // The cart table has just been emptied: the grid re-reads it and the empty view is shown (value
    // labels "0").
    virtual void mostraCarrelloVuoto() = 0;
    // The screen closes and the home page takes over again.
    virtual void chiudi() = 0;
};
