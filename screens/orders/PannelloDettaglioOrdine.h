#pragma once

#include "ColonnaProgetto.h"
#include "PannelloFlottante.h"
#include "Recordset.h"

#include <QVariant>
#include <QVector>

class GrigliaDati;

// The detail panel of an order, `picDettaglio`: the shadowed title `lbDettaglio_0` (the shadow) and
// `lbDettaglio_1`, "DETTAGLIO ORDINE" until an order is shown, the close mark `lbDettaglio_2` "X" with
// its tooltip, and the grid of the order's lines `griOrdiniCorpo` with the screen's design-time layout.
// Hidden when made; a click on any of the three labels hides it.
class PannelloDettaglioOrdine : public PannelloFlottante {
    Q_OBJECT

public:
    PannelloDettaglioOrdine(QWidget* schermo, const QVector<ColonnaProgetto>& colonne);

    // Shows the lines of the order `valoreId` (a list grid's cell): nothing when it is no number;
    // otherwise the lines by family then id, the alignments, formats and the bold coloured state, the
    // title "Dettaglio ordine numero " and the id, and the panel centred and shown (again, over the
    // order shown before). Errore when the query fails, with the panel as it was.
    void mostraOrdine(const QVariant& valoreId);

    // Confidential mode: the line total (column 7) hidden or shown.
    void GestioneConfidenziale(bool confidenziale);

    GrigliaDati* griOrdiniCorpo = nullptr;

private:
    Recordset righe_;
};
