/*
 * Builds the back picture, its underline and an optional caption on the given parent, and passes
 * the picture's click on as this object's own signal. Entering the picture or moving over it shows
 * the underline, but leaving it hides nothing here: the line stays until spegni is called. The
 * underline and caption belong to the parent widget, so deleting this object alone does not remove
 * them.
 */
#include "ComandoIndietro.h"

#include "Disegni.h"
#include "EtichettaAttiva.h"

#include <QFrame>
#include <QLabel>

ComandoIndietro::ComandoIndietro(QWidget* genitore, const Aspetto& a) : QObject(genitore) {
    imgBack_ = new EtichettaAttiva({}, genitore);
    imgBack_->setObjectName(QStringLiteral("imgBack"));
    imgBack_->setGeometry(a.immagine);
    imgBack_->setPixmap(Disegni::Indietro(qMin(a.immagine.width(), a.immagine.height()), a.anello, a.fondo));
    imgBack_->setAlignment(Qt::AlignCenter);
    imgBack_->setToolTip(a.suggerimento);
    imgBack_->setCursor(Qt::PointingHandCursor);
    connect(imgBack_, &EtichettaAttiva::clic, this, &ComandoIndietro::clic);
    // lineEsci_ is read when the signal arrives, not when it is connected, so the underline may be
    // created further down.
    connect(imgBack_, &EtichettaAttiva::entrata, this, [this] { lineEsci_->show(); });
    connect(imgBack_, &EtichettaAttiva::movimento, this, [this] { lineEsci_->show(); });
    if (!a.didascalia.isEmpty()) {
        auto* l = new QLabel(a.didascalia, genitore);
        l->setObjectName(QStringLiteral("lbIndietro"));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(a.postoDidascalia);
    }
    lineEsci_ = new QFrame(genitore);
    lineEsci_->setObjectName(QStringLiteral("lineEsci"));
    lineEsci_->setGeometry(a.linea);
    lineEsci_->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(a.coloreLinea));
    lineEsci_->hide();
}

ComandoIndietro::Aspetto ComandoIndietro::finestra() {
    // Members not set below keep their defaults: the tooltip stays, and the empty caption means no
    // label is built.
    Aspetto a;
    a.immagine = {20, 20, 44, 44};
    a.linea = {24, 68, 36, 3};
    a.anello = Qt::white;
    a.fondo = Qt::transparent;
    a.coloreLinea = QStringLiteral("#f0a020");
    return a;
}

void ComandoIndietro::spegni() {
    lineEsci_->hide();
}
