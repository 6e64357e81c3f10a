/*
 * Builds the panel that shows one enlarged photo and places its four child controls by hand
 * instead of through a layout. The constructor creates them, has disponi place them and leaves the
 * panel hidden; mostra later fills in picture and caption and brings the panel up. impostaAspetto
 * changes size and colour and runs disponi again, because the children do not follow a resize by
 * themselves. Pointer moves on the picture and on the caption both end in TrascinaFinestra, with
 * the panel as the window to drag.
 */
#include "FotoLarga.h"

#include "ColoriVb.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "TrascinaFinestra.h"
#include "Twips.h"

#include <QPushButton>

namespace {

constexpr int Larghezza = 520;
constexpr int Altezza = 440;
constexpr int AltezzaDidascalia = 30;

const char* FoglioStile = R"(
#picFotoLarga { background: %1; border: none; }
#Shape3 { background: transparent; border: 2px solid #1f3f7a; }
#imgFotoLarga { background: #ffffff; }
#lbModello { background: #1f3f7a; color: #ffffff; font-weight: bold; font-size: 9pt; padding-left: 10px; }
#cmdChiudi { background: #c0392b; color: #ffffff; font-weight: bold; border: none; }
#cmdChiudi:hover { background: #e74c3c; }
)";

QString foglio(uint32_t sfondo) {
    return QString::fromUtf8(FoglioStile).arg(ColoriVb::qt(sfondo).name());
}

} // namespace

QSize FotoLarga::misuraFoto() {
    // Gives 520 - 24 = 496 by 440 - 30 - 24 = 386. disponi subtracts the same margins for the
    // picture, so the two must change together.
    return {Larghezza - 24, Altezza - AltezzaDidascalia - 24};
}

FotoLarga::FotoLarga(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picFotoLarga"));
    resize(Larghezza, Altezza);
    setStyleSheet(foglio(0xFFFFFF));

    Shape3 = new QFrame(this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    // The frame covers the whole panel, so the mouse has to pass through it.
    Shape3->setAttribute(Qt::WA_TransparentForMouseEvents);

    lbModello = new EtichettaAttiva({}, this);
    lbModello->setObjectName(QStringLiteral("lbModello"));
    lbModello->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbModello->setCursor(Qt::SizeAllCursor);
    connect(lbModello, &EtichettaAttiva::movimento, this,
            [this](Qt::MouseButtons b, QPointF p) { lbModello_MouseMove(b, p); });

    imgFotoLarga = new EtichettaAttiva({}, this);
    imgFotoLarga->setObjectName(QStringLiteral("imgFotoLarga"));
    imgFotoLarga->setScaledContents(true);
    imgFotoLarga->setToolTip(QStringLiteral("Doppio click per ingrandire"));
    connect(imgFotoLarga, &EtichettaAttiva::movimento, this,
            [this](Qt::MouseButtons b, QPointF p) { imgFotoLarga_MouseMove(b, p); });

    cmdChiudi = new QPushButton(QStringLiteral("X"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setCursor(Qt::PointingHandCursor);
    cmdChiudi->setFocusPolicy(Qt::NoFocus);
    connect(cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
    disponi();
    hide();
}

void FotoLarga::impostaAspetto(QSize twips, uint32_t sfondo) {
    resize(PixelDaTwips(twips.width()), PixelDaTwips(twips.height()));
    setStyleSheet(foglio(sfondo));
    disponi();
}

void FotoLarga::disponi() {
    const int w = width(), h = height();
    Shape3->setGeometry(0, 0, w, h);
    // The caption runs under the close button: at a width of 520 both end at x = 518. The button
    // stays on top because it is created after the caption.
    lbModello->setGeometry(2, 2, w - 4, AltezzaDidascalia);
    imgFotoLarga->setGeometry(12, AltezzaDidascalia + 12, w - 24, h - AltezzaDidascalia - 24);
    cmdChiudi->setGeometry(w - 2 - AltezzaDidascalia, 2, AltezzaDidascalia, AltezzaDidascalia);
}

void FotoLarga::mostra(const QPixmap& foto, const QString& modello) {
    imgFotoLarga->setPixmap(foto);
    lbModello->setText(modello);
    show();
    // Without this, sibling widgets stacked higher would cover the panel.
    raise();
}

void FotoLarga::imgFotoLarga_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale) {
    Trappa(QStringLiteral("imgFotoLarga_MouseMove"),
           [&] { TrascinaFinestra(pulsanti, this, posizioneGlobale); });
}

void FotoLarga::lbModello_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale) {
    Trappa(QStringLiteral("lbModello_MouseMove"),
           [&] { TrascinaFinestra(pulsanti, this, posizioneGlobale); });
}

void FotoLarga::cmdChiudi_Click() {
    hide();
}
