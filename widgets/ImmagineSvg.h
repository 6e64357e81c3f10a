#pragma once

#include <QPointF>
#include <QWidget>

class QSvgRenderer;

// A picture drawn from an SVG drawing (a file or a resource path), scaled to the widget and kept in its
// proportions, centred. It raises a click (on release of the left button inside it) and pointer moves;
// a pointer move over it stays with it and never reaches the window behind it. With no drawing, or a
// drawing that cannot be read, it shows nothing.
class ImmagineSvg : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineSvg(const QString& disegno = {}, QWidget* genitore = nullptr);

    void impostaDisegno(const QString& disegno);
    QString disegno() const { return disegno_; }
    bool disegnoValido() const;

signals:
    void clic();
    void movimento(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString disegno_;
    QSvgRenderer* svg_;
};
