#pragma once

#include "PannelloFlottante.h"
#include "Valuta.h"

#include <QtGlobal>
#include <optional>

class QLabel;
class QLineEdit;
class Recordset;
class SelettoreQuantita;

// The cart screen's quantity panel (`picQuantita`, a PannelloFlottante): the quantity and the note of one
// cart line, with the unit price after the discount rules and the line total for the typed quantity, and the
// update "Aggiorna Carrello". A child of the cart screen, hidden until the screen opens it on its selected
// line; it keeps what it read of that line until it opens again (the grid is disabled meanwhile, so
// the line cannot change under it).
//
// Prices are per piece: the total is the unit price × the quantity, × `altro2` on a "CARTONE" line (a
// Null `altro2` counts 1). Amounts are shown in the Italian currency format ("€ 108,00").
class PannelloQuantita : public PannelloFlottante {
    Q_OBJECT

public:
    explicit PannelloQuantita(QWidget* schermo);

    // Opening, first half: centred in the screen's window, its inner area painted with the grey
    // gradient, shown. No trap: errors go to the caller.
    void mostra();
    // Opening, second half: the line `riga` (the current row of a recordset of the cart table) read
    // into the panel: its description, its quantity (which runs the quantity change), its note (empty
    // for Null), then the prices. No trap: errors go to the caller.
    void carica(const Recordset& riga);
    // Hidden, nothing written; `grigliaLibera` follows.
    void chiudi();

    // Confidential mode: the two price labels are hidden while it is on.
    void impostaConfidenziale(bool confidenziale);

    // The cart line the panel was opened on (its ID), 0 before the first opening.
    qint64 idRiga() const { return id_; }

    // The handlers of the panel's controls, as the screen and its tests call them.
    void CalcolaTotaleOcchiali();
    void txQuantita1_Change();
    void cmdPiuMeno_Click(int indice);
    void lbAggiungi1_Click();
    void lbQuantitaCarrello_Click();

signals:
    // The update wrote the line (and ran the rules and the totals): the screen re-reads the cart.
    void aggiornata();
    // The screen's grid may be used again: after the update (written or refused) and after closing.
    void grigliaLibera();

private:
    QLabel* lbModello1;
    QLabel* lbQuantita;
    SelettoreQuantita* quantita_;
    QLineEdit* txQuantita1;
    QLabel* lbNotaRiga;
    QLineEdit* txNotaRiga;
    QLabel* lbAcquisto1;
    QLabel* lbTotale1;

    qint64 id_ = 0;
    std::optional<Valuta> unitario_; // acquisto_variaz; nothing when Null or no number
    qint64 fattore_ = 1;             // altro2 on a carton line, else 1
};
