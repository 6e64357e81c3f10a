#pragma once

#include <QVariant>

// Whether the designer frame `codice` is available: true exactly when lc_disp_occhiali holds a row for
// that code whose `disponibile` is "S" in either case. Null or an empty code is false without a query.
// A failure shows the bare error description (OK only, no icon) and gives false.
bool fnOcchialeDisponibile(const QVariant& codice);
