#pragma once

#include <QLabel>
#include <QPointF>
#include <QSize>

// A label or picture of the cart screen that acts on the mouse: a click (release of the left button
// inside it), a double click, the pointer entering it and every pointer move over it (mouse tracking
// on) with the buttons held and the pointer's global position. A press that moves farther than the
// drag distance before its release is a drag, not a click: the title of a panel drags the panel and
// closes it on a click.
class EtichettaComando : public QLabel {
    Q_OBJECT

public:
    explicit EtichettaComando(QWidget* parent = nullptr);
    explicit EtichettaComando(const QString& testo, QWidget* parent = nullptr);

    // Shows the SVG drawing `disegno` (a file or resource path) at `dimensione` pixels, drawn for the
    // screen's pixel density. A drawing that cannot be read leaves the label empty.
    void impostaDisegno(const QString& disegno, QSize dimensione);

signals:
    void clic();
    void doppioClic();
    void entrata();
    void movimento(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;

private:
    bool premuto_ = false;
    QPointF inizio_;
};
