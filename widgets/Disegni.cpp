#include "DisegniFinestre.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap tela(int larghezza, int altezza) {
    QPixmap px(larghezza, altezza);
    px.fill(Qt::transparent);
    return px;
}

} // namespace

QPixmap DisegniFinestre::Indietro(int lato, const QColor& colore) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 44.0;
    p.setPen(QPen(colore, 2.2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2 * s, 2 * s, 40 * s, 40 * s));
    p.setPen(QPen(colore, 3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13 * s, 22 * s), QPointF(31 * s, 22 * s));
    QPainterPath punta;
    punta.moveTo(21 * s, 13 * s);
    punta.lineTo(12 * s, 22 * s);
    punta.lineTo(21 * s, 31 * s);
    p.drawPath(punta);
    return px;
}

QPixmap DisegniFinestre::Salva(int lato, const QColor& colore) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 40.0;
    // The body with its cut corner.
    QPainterPath corpo;
    corpo.moveTo(6 * s, 6 * s);
    corpo.lineTo(29 * s, 6 * s);
    corpo.lineTo(34 * s, 11 * s);
    corpo.lineTo(34 * s, 34 * s);
    corpo.lineTo(6 * s, 34 * s);
    corpo.closeSubpath();
    p.setPen(QPen(colore, 2.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(corpo);
    // The shutter and the label.
    p.drawRect(QRectF(12 * s, 6 * s, 14 * s, 9 * s));
    p.setBrush(colore);
    p.drawRect(QRectF(21 * s, 8.5 * s, 2.5 * s, 4 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11 * s, 21 * s, 18 * s, 13 * s), 1.5 * s, 1.5 * s);
    p.drawLine(QPointF(14 * s, 26 * s), QPointF(26 * s, 26 * s));
    p.drawLine(QPointF(14 * s, 30 * s), QPointF(23 * s, 30 * s));
    return px;
}

QPixmap DisegniFinestre::Caricamento(int lato, const QColor& colore) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 40.0;
    p.setPen(QPen(colore, 3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath vassoio;
    vassoio.moveTo(7 * s, 24 * s);
    vassoio.lineTo(7 * s, 33 * s);
    vassoio.lineTo(33 * s, 33 * s);
    vassoio.lineTo(33 * s, 24 * s);
    p.drawPath(vassoio);
    p.drawLine(QPointF(20 * s, 26 * s), QPointF(20 * s, 7 * s));
    QPainterPath punta;
    punta.moveTo(12 * s, 15 * s);
    punta.lineTo(20 * s, 7 * s);
    punta.lineTo(28 * s, 15 * s);
    p.drawPath(punta);
    return px;
}

QPixmap DisegniFinestre::Esito(bool riuscito, int lato) {
    QPixmap px = tela(lato, lato);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = lato / 48.0;
    p.setPen(Qt::NoPen);
    p.setBrush(riuscito ? QColor(0x1f, 0x8a, 0x3f) : QColor(0xb3, 0x1b, 0x1b));
    p.drawEllipse(QRectF(2 * s, 2 * s, 44 * s, 44 * s));
    p.setPen(QPen(Qt::white, 5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (riuscito) {
        QPainterPath spunta;
        spunta.moveTo(14 * s, 25 * s);
        spunta.lineTo(21 * s, 32 * s);
        spunta.lineTo(34 * s, 17 * s);
        p.setBrush(Qt::NoBrush);
        p.drawPath(spunta);
    } else {
        p.drawLine(QPointF(16 * s, 16 * s), QPointF(32 * s, 32 * s));
        p.drawLine(QPointF(32 * s, 16 * s), QPointF(16 * s, 32 * s));
    }
    return px;
}

QPixmap DisegniFinestre::ConfermaRegistrazione(int larghezza, int altezza) {
    QPixmap px(larghezza, altezza);
    px.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect bordo(0, 0, larghezza - 1, altezza - 1);
    // Title bar with the tool's name and the close box.
    const int barra = 28;
    p.fillRect(QRect(0, 0, larghezza, barra), Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(12, 0, larghezza - 60, barra), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("RegSvr32"));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
    const int cx = larghezza - 22, cy = barra / 2;
    p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
    p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawLine(0, barra, larghezza, barra);
    // The information sign.
    const QRectF segno(20, barra + 18, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x64, 0xc8));
    p.drawEllipse(segno);
    QFont fi = f;
    fi.setPixelSize(22);
    fi.setBold(true);
    fi.setFamily(QStringLiteral("DejaVu Serif"));
    p.setFont(fi);
    p.setPen(Qt::white);
    p.drawText(segno, Qt::AlignCenter, QStringLiteral("i"));
    // The confirmation text.
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(68, barra + 12, larghezza - 84, 46), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("DllRegisterServer in e24PaymentPipe.dll completata."));
    // The button band.
    const int banda = 46;
    p.fillRect(QRect(1, altezza - banda, larghezza - 2, banda - 1), QColor(0xe4, 0xe4, 0xe4));
    const QRectF ok(larghezza - 96, altezza - banda + 10, 80, 26);
    p.setPen(QPen(QColor(0x00, 0x78, 0xd7), 1.5));
    p.setBrush(QColor(0xe5, 0xf1, 0xfb));
    p.drawRect(ok);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(ok, Qt::AlignCenter, QStringLiteral("OK"));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x8a, 0x8a, 0x8a));
    p.drawRect(bordo);
    return px;
}
