#pragma once

#include <QLabel>
#include <QPointF>

// A label or image of the catalogue screens that acts on the mouse: a click, a double click, and every
// pointer move over it (mouse tracking on) with the buttons held and the pointer's global position. A
// press that moves farther than the drag distance before its release is a drag, not a click (the title
// labels of the panels drag their panel and close it on a click).
class EtichettaCliccabile : public QLabel {
    Q_OBJECT

public:
    explicit EtichettaCliccabile(QWidget* parent = nullptr);
    explicit EtichettaCliccabile(const QString& testo, QWidget* parent = nullptr);

signals:
    void clic();
    void doppioClic();
    void movimento(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    bool premuto_ = false;
    QPointF inizio_;
};
