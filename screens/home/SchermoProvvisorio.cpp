/*
 * Draws a placeholder window by hand: a gradient, a translucent card, the title and a text made of
 * the screen's name and the values set on it. The constructor builds only the back picture and its
 * caption, and both lead to imgBack_Click. The rest is worked out at each paint, so it follows the
 * current size and values.
 */
#include "SchermoProvvisorio.h"

#include "CarattereSchermo.h"
#include "ComandoIndietro.h"
#include "EtichettaAttiva.h"
#include "PaginaIniziale.h"
#include "Sessione.h"

#include <QLinearGradient>
#include <QPainter>

SchermoProvvisorio::SchermoProvvisorio(const QString& nome, const QString& titolo, bool lasciaOscura,
                                       QWidget* genitore)
    : SchermoSopraHome(genitore, lasciaOscura ? Oscura::Lascia : Oscura::Nascondi,
                       Qt::FramelessWindowHint | Qt::Dialog),
      titolo_(titolo) {
    setObjectName(nome);
    setWindowTitle(nome);
    resize(1003, 690);
    setFont(CarattereSchermoPixel(14));

    ComandoIndietro::Aspetto aspetto;
    // Positions are in pixels of the window: the line starts at 72, just below the picture, which
    // ends at 24 + 44 = 68.
    aspetto.immagine = {24, 24, 44, 44};
    aspetto.linea = {24, 72, 44, 2};
    aspetto.anello = Qt::white;
    aspetto.fondo = QColor(0x1b, 0x2c, 0x57);
    auto* indietro = new ComandoIndietro(this, aspetto);
    connect(indietro, &ComandoIndietro::clic, this, &SchermoProvvisorio::imgBack_Click);

    auto* torna = new EtichettaAttiva(QStringLiteral("Torna alla Home Page"), this);
    torna->setObjectName("lbBack");
    torna->setCursor(Qt::PointingHandCursor);
    torna->setGeometry(78, 34, 240, 24);
    torna->impostaColore(0xFFE0E0);
    connect(torna, &EtichettaAttiva::clic, this, &SchermoProvvisorio::imgBack_Click);
}

void SchermoProvvisorio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, height());
    sfondo.setColorAt(0, QColor(0x12, 0x22, 0x4a));
    sfondo.setColorAt(1, QColor(0x0a, 0x14, 0x2e));
    p.fillRect(rect(), sfondo);

    // At 1003 x 690 the card starts at about (201, 193) and measures about 602 x 276.
    const QRectF scheda(width() * 0.2, height() * 0.28, width() * 0.6, height() * 0.4);
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 150), 1.5));
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawRoundedRect(scheda, 16, 16);

    QFont f = font();
    // 690 / 23 gives 30 pixels; the minimum of 12 keeps the title legible in a low window.
    f.setPixelSize(qMax(12, height() / 23));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xc0, 0xc0, 0xff));
    p.drawText(scheda.adjusted(20, 24, -20, 0), Qt::AlignHCenter | Qt::AlignTop, titolo_);

    f.setBold(false);
    f.setPixelSize(qMax(10, height() / 40));
    p.setFont(f);
    p.setPen(QColor(0xdf, 0xe6, 0xff));
    QString righe =
        QStringLiteral("%1\n\nQuesta schermata sarà disponibile in una prossima versione.").arg(objectName());
    // The flags decide what is shown, since 0 is also a possible index.
    if (conIndiceMenu) righe += QStringLiteral("\n\nIndiceMenu: %1").arg(IndiceMenu);
    if (conIndiceScheda) righe += QStringLiteral("   IndiceScheda: %1").arg(IndiceScheda);
    // The cart screen is recognised by its object name, and the count is read from the session at
    // each paint.
    if (objectName() == QLatin1String("fmCarrello"))
        righe += QStringLiteral("\n\nArticoli nel carrello: %1 pz").arg(sessione().TotalePezziCarrello);
    p.drawText(scheda.adjusted(20, 80, -20, -20), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, righe);
}
