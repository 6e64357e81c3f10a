#pragma once

// The colours a control paints, read from its pixels (grabbed as the screen draws it, style sheets
// included): its background, the colour most of its inner pixels have, and its text, the inner pixel
// farthest from the background.
#include "TastiProva.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <QtTest>

// The control's inner area: its pixels less a border of 3 (the frame, its rounded corners).
inline QImage PixelInterni(QWidget* controllo) {
    const QImage tutto = controllo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scala = tutto.devicePixelRatio();
    return tutto.copy(QRect(QPoint(3, 3) * scala, tutto.size() - QSize(6, 6) * scala));
}

inline QColor SfondoDipinto(QWidget* controllo) {
    const QImage img = PixelInterni(controllo);
    QHash<QRgb, int> conti;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++conti[img.pixel(x, y)];
    QRgb moda = 0;
    int massimo = -1;
    for (auto it = conti.cbegin(); it != conti.cend(); ++it)
        if (it.value() > massimo) {
            massimo = it.value();
            moda = it.key();
        }
    return QColor(moda);
}

inline QColor TestoDipinto(QWidget* controllo) {
    const QImage img = PixelInterni(controllo);
    const QColor sfondo = SfondoDipinto(controllo);
    const auto distanza = [&](QColor c) {
        return qAbs(c.red() - sfondo.red()) + qAbs(c.green() - sfondo.green()) +
               qAbs(c.blue() - sfondo.blue());
    };
    QColor lontano = sfondo;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c(img.pixel(x, y)); distanza(c) > distanza(lontano)) lontano = c;
    return lontano;
}

// "rosso" (0x0000FF), "nero" (0x000000) or the colour's name.
inline QString NomeTinta(const QColor& c) {
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return QStringLiteral("rosso");
    if (qMax(c.red(), qMax(c.green(), c.blue())) < 20) return QStringLiteral("nero");
    return c.name();
}

// The focus colours of a search field as the optician sees them, a table of cases: the field `campo`
// (its objectName) clicked and `scritto` typed into it paints 0xC0E0FF; left for another control, it
// paints 0xEFEFE4 with its text `tinta` ("nero", "rosso", or "altro" for neither); clicked again, 0xC0E0FF
// once more.
inline void ColonneColoriFuoco() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("tinta");
}
inline void RigaColoriFuoco(const char* caso, const char* campo, const char* scritto, const char* tinta) {
    QTest::newRow(caso) << QString(campo) << QString(scritto) << QString(tinta);
}
// The case of the current row, on the screen `schermo`, leaving the field for `altro`.
inline void VerificaColoriFuoco(const QObject* schermo, QWidget* altro) {
    QFETCH(QString, campo);
    QFETCH(QString, scritto);
    QFETCH(QString, tinta);
    QWidget* w = schermo->findChild<QWidget*>(campo);
    QVERIFY2(w, qPrintable(campo));
    QVERIFY(DaiFuoco(w));
    if (!scritto.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), scritto);
    QCOMPARE(SfondoDipinto(w), QColor(0xFF, 0xE0, 0xC0));
    QVERIFY(DaiFuoco(altro));
    QCOMPARE(SfondoDipinto(w), QColor(0xE4, 0xEF, 0xEF));
    const QString t = NomeTinta(TestoDipinto(w));
    if (tinta == QLatin1String("altro"))
        QVERIFY2(t != QLatin1String("rosso") && t != QLatin1String("nero"), qPrintable(t));
    else
        QCOMPARE(t, tinta);
    QVERIFY(DaiFuoco(w));
    QCOMPARE(SfondoDipinto(w), QColor(0xFF, 0xE0, 0xC0));
}
