#pragma once

// Photos for the tests of the catalogue screens: a stored JPEG of one colour, one of a camera's size (and
// a stored photo replaced by one for a while), the colour a picture shows, what a photo of a camera's
// size must look like on screen, and a row made current by the arrow keys.
#include "ConnessioneServer.h"
#include "FotoArticolo.h"
#include "FotoLarga.h"
#include "GrigliaDati.h"
#include "ServerProva.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QSize>
#include <QString>
#include <QtTest>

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

// A JPEG of `misura` (a camera's size: 7000 × 5000 needs 140 MB once decoded) filled with `colore`,
// made once for each size and colour.
inline QByteArray JpegGrandeProva(QColor colore, QSize misura) {
    static QMap<QPair<QRgb, QPair<int, int>>, QByteArray> fatti;
    QByteArray& byte = fatti[{colore.rgb(), {misura.width(), misura.height()}}];
    if (byte.isEmpty()) {
        QImage immagine(misura, QImage::Format_RGB888);
        immagine.fill(colore);
        QBuffer b(&byte);
        b.open(QIODevice::WriteOnly);
        immagine.save(&b, "JPG", 80);
    }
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

// Waits until no photo box of the window of `controllo` has a photo on its way (FotoArticolo::inArrivo):
// a row change shows its photo before it returns only when the photo comes within the row change's
// wait, which a server busy with another test's work may let pass. False when one is still on its way
// after a minute.
inline bool FotoFerme(const QWidget* controllo) {
    const QWidget* finestra = controllo->window();
    return QTest::qWaitFor(
        [&] {
            for (const FotoArticolo* f : finestra->findChildren<FotoArticolo*>())
                if (f->inArrivo()) return false;
            return true;
        },
        60000);
}

// Stores `jpeg` as the photo `libero5` of the article `codice` on the tests' server.
inline void MemorizzaFoto(const QString& codice, const QString& libero5, const QByteArray& jpeg) {
    ServerProva::connessione()->esegui(
        QStringLiteral("UPDATE lc_articoli_foto SET binario = ? WHERE codice = ? AND libero5 = ?"),
        {jpeg, codice, libero5});
}

// While it lives, the stored photo `libero5` of the article `codice` is a JPEG of a camera's size
// (JpegGrandeProva); then the small one (JpegProva) of the same colour is stored again.
class FotoDiFotocamera {
public:
    FotoDiFotocamera(QString codice, QString libero5, QColor colore, QSize misura)
        : codice_(std::move(codice)), libero5_(std::move(libero5)), colore_(colore) {
        MemorizzaFoto(codice_, libero5_, JpegGrandeProva(colore_, misura));
    }
    ~FotoDiFotocamera() { MemorizzaFoto(codice_, libero5_, JpegProva(colore_)); }
    FotoDiFotocamera(const FotoDiFotocamera&) = delete;
    FotoDiFotocamera& operator=(const FotoDiFotocamera&) = delete;

private:
    QString codice_, libero5_;
    QColor colore_;
};

// What is wrong with the photo `foto` (and its notice `avviso`) shown for a stored picture of `misura`:
// empty when the photo is on show and the notice hidden, its picture is kept no larger than the enlarged
// window (decoded at the size shown, its proportions kept) and the box paints it in `colore`'s main
// channel ("red" or "blue").
inline QString DifettoFotoGrande(QLabel* foto, const QWidget* avviso, QSize misura, const QString& colore) {
    if (!foto->isVisible() || avviso->isVisible()) return "the notice instead of the photo";
    const QSize tenuta = foto->pixmap().size();
    const QSize massima = FotoLarga::misuraFoto() * foto->devicePixelRatioF();
    if (tenuta.isEmpty()) return "no picture";
    if (tenuta.width() > massima.width() || tenuta.height() > massima.height())
        return QString("picture kept at %1 x %2").arg(tenuta.width()).arg(tenuta.height());
    const double proporzione = double(misura.width()) / misura.height();
    if (qAbs(double(tenuta.width()) / tenuta.height() - proporzione) > 0.02) return "proportions lost";
    if (ColoreFoto(foto) != colore) return "picture of colour " + ColoreFoto(foto);
    QLabel dipinta;
    dipinta.setPixmap(foto->grab().copy(foto->rect().adjusted(4, 4, -4, -4)));
    if (ColoreFoto(&dipinta) != colore) return "box painted " + ColoreFoto(&dipinta);
    return {};
}

// Waits until the photo box `foto` shows a picture or its notice `avviso`: a photo of a camera's size is
// decoded away from the screen's thread and shows some time after the row change. False when neither
// comes within a minute.
inline bool FotoArrivata(const QLabel* foto, const QWidget* avviso) {
    return QTest::qWaitFor([&] { return !foto->pixmap().isNull() || avviso->isVisible(); }, 60000);
}

// The camera sizes of the photos the catalogue tests show, as a data table.
inline void MisureFotocamera() {
    QTest::addColumn<QSize>("misura");
    QTest::newRow("7000 x 5000") << QSize(7000, 5000);
    QTest::newRow("7360 x 4912") << QSize(7360, 4912);
}

// Makes the record `record` of `griglia` current as the optician does: from the row next to it, one arrow
// key to the grid.
inline void RecordConIlTasto(GrigliaDati& griglia, int record) {
    const bool sotto = record + 1 < griglia.rowCount() - 1;
    griglia.impostaRecordCorrente(sotto ? record + 1 : record - 1);
    griglia.setFocus();
    QTest::keyClick(&griglia, sotto ? Qt::Key_Up : Qt::Key_Down);
}

// The catalogue of `p` (a lens catalogue's or showroom's test world) opened on its first menu entry while
// the red stored photo `libero5` of `codice` is of a camera's size `misura`, that article then made current
// with the arrow keys: what is wrong on screen once the photo came (another row, a message,
// DifettoFotoGrande), or empty.
template <class Prova>
QString DifettoFotocameraInCatalogo(Prova& p, const QString& codice, const QString& libero5, QSize misura) {
    {
        const FotoDiFotocamera grande(codice, libero5, Qt::red, misura);
        p.apri(0);
        RecordConIlTasto(p.griglia(), int(p.codici().indexOf(codice)));
        if (!FotoArrivata(p.template c<QLabel>("imgFoto"), p.c("lbNonDisp"))) return "the photo never came";
    }
    if (p.codici().value(p.griglia().recordCorrente()) != codice) return "another row is current";
    const QStringList messaggi = p.ambiente.dialoghi.testi();
    if (!messaggi.isEmpty()) return "a message: " + messaggi.join(" | ");
    return DifettoFotoGrande(p.template c<QLabel>("imgFoto"), p.c("lbNonDisp"), misura, "red");
}
