#include "FotoLarga.h"

#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "TrascinaFinestra.h"

#include <QPushButton>

namespace {

constexpr int Larghezza = 520;
constexpr int Altezza = 440;
constexpr int AltezzaDidascalia = 30;

const char* FoglioStile = R"(
#picFotoLarga { background: #ffffff; border: 2px solid #1f3f7a; }
#imgFotoLarga { background: #ffffff; }
#lbModello { background: #1f3f7a; color: #ffffff; font-weight: bold; font-size: 9pt; padding-left: 10px; }
#cmdChiudi { background: #c0392b; color: #ffffff; font-weight: bold; border: none; }
#cmdChiudi:hover { background: #e74c3c; }
)";

} // namespace

QSize FotoLarga::misuraFoto() {
    return {Larghezza - 24, Altezza - AltezzaDidascalia - 24};
}

FotoLarga::FotoLarga(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picFotoLarga"));
    resize(Larghezza, Altezza);
    setStyleSheet(QString::fromUtf8(FoglioStile));

    lbModello = new EtichettaAttiva({}, this);
    lbModello->setObjectName(QStringLiteral("lbModello"));
    lbModello->setGeometry(2, 2, Larghezza - 4, AltezzaDidascalia);
    lbModello->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbModello->setCursor(Qt::SizeAllCursor);
    connect(lbModello, &EtichettaAttiva::movimento, this,
            [this](Qt::MouseButtons b, QPointF p) { lbModello_MouseMove(b, p); });

    imgFotoLarga = new EtichettaAttiva({}, this);
    imgFotoLarga->setObjectName(QStringLiteral("imgFotoLarga"));
    imgFotoLarga->setGeometry({{12, AltezzaDidascalia + 12}, misuraFoto()});
    imgFotoLarga->setScaledContents(true);
    imgFotoLarga->setToolTip(QStringLiteral("Doppio click per ingrandire"));
    connect(imgFotoLarga, &EtichettaAttiva::movimento, this,
            [this](Qt::MouseButtons b, QPointF p) { imgFotoLarga_MouseMove(b, p); });

    cmdChiudi = new QPushButton(QStringLiteral("X"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setGeometry(Larghezza - 2 - AltezzaDidascalia, 2, AltezzaDidascalia, AltezzaDidascalia);
    cmdChiudi->setCursor(Qt::PointingHandCursor);
    cmdChiudi->setFocusPolicy(Qt::NoFocus);
    connect(cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
    hide();
}

void FotoLarga::mostra(const QPixmap& foto, const QString& modello) {
    imgFotoLarga->setPixmap(foto);
    lbModello->setText(modello);
    show();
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
