#pragma once

#include "Recordset.h"

#include <QString>
#include <QVariant>

// The queries of the order history and of the card-payment screen, on the session's server connection
// Cn; every value is a bound parameter. Each returns the whole result (every column of the table, in the
// table's order). Errore when there is no connection or the query fails.

// Every order of the optician `codiceCliente`, newest (highest id) first.
Recordset ElencoOrdiniCliente(const QString& codiceCliente);

// The optician's orders to be paid by credit card that are not paid yet (pagato "n"), newest first.
Recordset OrdiniDaPagareConCarta(const QString& codiceCliente);

// The lines of the order `idOrdine` (a numeric key, see ChiaveNumerica), by family then line id.
Recordset RigheOrdine(const QVariant& idOrdine);
