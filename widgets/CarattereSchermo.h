#pragma once

#include <QFont>
#include <QString>

// The screens' design font, Verdana; where it is missing, a condensed face of similar height keeps the
// narrow columns and labels of the design readable.
QString FamigliaCarattereSchermo();

// That font at `punti` points.
QFont CarattereSchermo(double punti, bool grassetto = false);
