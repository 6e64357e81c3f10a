/*
 * Builds the common frame of the list screens and paints it. The grid is bound once to the member
 * `elenco_`; a derived screen sets its columns and hands its rows to riempiElenco, which replaces
 * the contents and binds again. The two static looks keep list and detail grids alike across
 * screens.
 */
#include "SchermoElenco.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "ComandoIndietro.h"
#include "Didascalia.h"
#include "GrigliaDati.h"
#include "SfondoScuro.h"
#include "Tavolozza.h"

#include <QLabel>
#include <QPainter>

namespace {

// The system's button highlight colour, as the shops' systems paint it.
constexpr uint32_t EvidenziaPulsante = 0xFFFFFF;
// At 15 twips per pixel this is 17.6 pixels.
constexpr int LarghezzaSelettore = 264; // twips

} // namespace

SchermoElenco::SchermoElenco(QWidget* genitore, const QString& nome, const QString& titoloFinestra,
                             const QString& titolo)
    : SchermoSopraHome(genitore, Oscura::Nascondi, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(nome);
    setWindowTitle(titoloFinestra);
    setFixedSize(Larghezza, Altezza);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not put
    // out the back command's highlight.
    setMouseTracking(true);

    ComandoIndietro::Aspetto indietro;
    indietro.coloreLinea = ColoriVb::qt(Tavolozza::TestoChiaro).name();
    indietro_ = new ComandoIndietro(this, indietro);
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });

    lbMenu = NuovaDidascalia(this, QStringLiteral("lbMenu"), titolo, {80, 18, 900, 44},
                             CarattereSchermo(16, true), 0xFFC0C0);

    griOrdini = new GrigliaDati(this);
    griOrdini->setObjectName(QStringLiteral("griOrdini"));
    // Leaves 20 pixels at the sides and 24 below: 84 + (690 - 108) = 666.
    griOrdini->setGeometry(20, 84, Larghezza - 40, Altezza - 108);
    griOrdini->impostaAspetto(aspettoElenco());
    griOrdini->impostaColonnaIntestazione(LarghezzaSelettore);
    griOrdini->setDataSource(&elenco_);
}

SchermoElenco::~SchermoElenco() = default;

AspettoGriglia SchermoElenco::aspettoElenco() {
    AspettoGriglia a;
    a.sfondoIntestazione = 0xC00000;
    a.testoIntestazione = 0xFFFFFF;
    a.rigaPrima = EvidenziaPulsante;
    a.rigaSeconda = 0xFFC0C0;
    a.sfondo = 0xE0E0E0;
    return a;
}

AspettoGriglia SchermoElenco::aspettoDettaglio() {
    AspettoGriglia a;
    a.sfondoIntestazione = 0x0040C0;
    a.testoIntestazione = 0xFFFFFF;
    a.rigaPrima = EvidenziaPulsante;
    a.rigaSeconda = 0xC0E0FF;
    a.linee = 0x80C0FF;
    a.sfondo = 0x9AC7F3;
    return a;
}

void SchermoElenco::riempiElenco(Recordset righe) {
    // The object stays the one given to setDataSource; only its contents change, which is why
    // reBind must follow.
    elenco_ = std::move(righe);
    griOrdini->reBind();
}

void SchermoElenco::mouseMoveEvent(QMouseEvent* evento) {
    indietro_->spegni();
    SchermoSopraHome::mouseMoveEvent(evento);
}

void SchermoElenco::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DipingiSfondoScuro(p, rect(), QPointF(width() * 0.85, height() * 0.05), width() * 0.6, 60);
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 60), 1));
    // A one-pixel pen centred on 74.5 fills exactly pixel row 74; on a whole coordinate
    // antialiasing would blur it over two rows.
    p.drawLine(QPointF(20, 74.5), QPointF(width() - 20, 74.5));
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 90), 1));
    // The half-pixel inset keeps the border inside the window: from 0.5 to 1002.5 across a width
    // of 1003.
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}
