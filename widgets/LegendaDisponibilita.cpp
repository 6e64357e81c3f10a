/*
 * Lays out a small colour legend: a heading over two rows, each with a swatch and its caption. The
 * swatch of the first row is kept in shpPronta_ because impostaVerde can recolour it later; colora
 * writes the style both when a swatch is made and when it changes.
 */
#include "LegendaDisponibilita.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "Tavolozza.h"

#include <QGridLayout>
#include <QLabel>

namespace {

QLabel* testo(const QString& caption, uint32_t colore, bool grassetto, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setFont(CarattereSchermo(grassetto ? 8.5 : 7.5, grassetto));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(colore).name()));
    return l;
}

void colora(QFrame* campione, uint32_t colore) {
    // Setting a sheet replaces the former one whole, so the border is written again with the fill
    // and stays a darker shade of it.
    campione->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                                .arg(ColoriVb::qt(colore).name(), ColoriVb::qt(colore).darker(140).name()));
}

QFrame* campione(uint32_t colore, QWidget* parent) {
    auto* q = new QFrame(parent);
    q->setFixedSize(18, 12);
    colora(q, colore);
    return q;
}

} // namespace

LegendaDisponibilita::LegendaDisponibilita(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picLegenda"));
    setStyleSheet(QStringLiteral("#picLegenda { background: #ffffff; border: 1px solid #d0c4b8; "
                                 "border-radius: 4px; }"));
    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins(10, 6, 10, 8);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(4);
    auto* titolo = testo(QStringLiteral("LEGENDA"), Tavolozza::TitoloLegenda, true, this);
    titolo->setObjectName(QStringLiteral("lbLegenda"));
    griglia->addWidget(titolo, 0, 0, 1, 2);
    // Colours are 0x00BBGGRR, so 0x8000 is green 128 with no red or blue.
    shpPronta_ = campione(0x8000, this);
    shpPronta_->setObjectName(QStringLiteral("shpPronta"));
    griglia->addWidget(shpPronta_, 1, 0);
    griglia->addWidget(testo(QStringLiteral("PRONTA CONSEGNA"), 0x8000, false, this), 1, 1);
    QFrame* altro = campione(Tavolozza::AltroMagazzino, this);
    altro->setObjectName(QStringLiteral("shpAltro"));
    griglia->addWidget(altro, 2, 0);
    // 0x40C0 reads as red C0, green 40, blue 0: a dark orange.
    griglia->addWidget(testo(QStringLiteral("DISPONIBILE IN ALTRO MAGAZZINO"), 0x40C0, false, this), 2, 1);
    // Spare width goes to the captions.
    griglia->setColumnStretch(1, 1);
}

void LegendaDisponibilita::impostaVerde(uint32_t verde) {
    // The caption beside the swatch keeps its original green.
    colora(shpPronta_, verde);
}
