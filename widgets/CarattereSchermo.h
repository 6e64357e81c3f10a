#pragma once

#include <QFont>
#include <QString>

// The one font of the screens, the design's Verdana; where it is missing, a condensed face of similar
// height keeps the narrow columns and labels of the design readable. No screen names a font family of
// its own.
QString FamigliaCarattereSchermo();

// That font at `punti` points.
QFont CarattereSchermo(double punti, bool grassetto = false);
// That font at `pixel` pixels (the windows drawn for the screen's pixels: the home page and the small
// windows around it).
QFont CarattereSchermoPixel(int pixel, bool grassetto = false);
