/*
 * Picks the screens' font family and builds fonts from it, sized in points or pixels.
 */
#include "CarattereSchermo.h"

#include <QFontDatabase>

QString FamigliaCarattereSchermo() {
    // Looked up at the first call and then kept; the font database needs the QGuiApplication to
    // exist by then.
    static const QString famiglia = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                        ? QStringLiteral("Verdana")
                                        : QStringLiteral("DejaVu Sans Condensed");
    return famiglia;
}

QFont CarattereSchermo(double punti, bool grassetto) {
    QFont f(FamigliaCarattereSchermo());
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QFont CarattereSchermoPixel(int pixel, bool grassetto) {
    QFont f(FamigliaCarattereSchermo());
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}
