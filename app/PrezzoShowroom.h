#pragma once

#include "Valuta.h"

#include <QString>
#include <optional>

// The prices of the showroom's quantity panel. Every showroom article has one purchase price per piece,
// its CONF, and no quantity tiers: a line costs CONF times the quantity, by the piece. Amounts are shown
// in the currency format rounded to cents with halves away from zero; nothing is rounded before. A Null
// CONF is a price that is not available: it is shown as "non disp." and prices no line.
struct PrezzoShowroom {
    std::optional<Valuta> costo; // the unit price (CONF); none when Null
    QString testoCosto;          // lbCosto: CONF as a number text ("45,5"), empty when not available
    QString prezzoUnitario;      // CONF in the currency format ("€ 45,50"), "non disp." when not available
    QString moltiplicatore;      // lbMoltiplicatore: the quantity text as it stands
    std::optional<Valuta>
        totale;          // unit price × quantity to cents; none without a price or a numeric quantity
    QString testoTotale; // lbTotale: the line total in the currency format, else "non disp."
    QString acquisto;    // lbAcquisto1: "Acquisto: " and the unit price, or "Acquisto: non disp."
    QString totaleRiga;  // lbTotale1: "Totale: " and the line total, or "Totale: non disp."
};

// The prices of an article with purchase price `conf` (none when Null) for the quantity text
// `quantita` (Italian number rules; fractions are priced as typed).
PrezzoShowroom PrezzaShowroom(std::optional<Valuta> conf, const QString& quantita);
