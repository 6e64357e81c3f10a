#pragma once

// Photos for the tests of the catalogue screens: a stored JPEG of one colour, and the colour a picture
// shows.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>

// A 120 × 90 JPEG filled with `colore`.
inline QByteArray JpegProva(QColor colore) {
    QImage immagine(120, 90, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray byte;
    QBuffer b(&byte);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "JPG", 95);
    return byte;
}

// The colour the picture of a label shows, by its main channel: "red", "blue", "none" (no picture),
// "other".
inline QString ColoreFoto(const QLabel* l) {
    const QImage i = l->pixmap().toImage();
    if (i.isNull()) return "none";
    const QColor c = i.pixelColor(i.width() / 2, i.height() / 2);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return "red";
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60) return "blue";
    return "other";
}
