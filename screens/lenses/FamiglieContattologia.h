#pragma once

#include <QString>

// The family captions of the lens catalogue, as its family menu writes them into the family holder
// cbOrd(0). "LENTI A CONTATTO" is a caption of the design that no menu entry writes; the tiers and the
// cart description treat it as the branded contact lenses.
inline const QString FamigliaLac = QStringLiteral("LENTI A CONTATTO FIRMATO");
inline const QString FamigliaLacSemplice = QStringLiteral("LENTI A CONTATTO");
inline const QString FamigliaLiquidi = QStringLiteral("LIQUIDI FIRMATO");
inline const QString FamigliaLenti = QStringLiteral("LENTI");
