#pragma once

#include <QColor>
#include <QWidget>

// A shape drawn on a window: a rectangle with rounded corners, an outline and an optional fill. Like the
// original shape controls it takes no mouse input: the pointer passes through to what lies behind.
// Sizes are in pixels.
class Forma : public QWidget {
    Q_OBJECT
public:
    explicit Forma(QWidget* genitore = nullptr);

    void impostaContorno(const QColor& colore, qreal spessore);
    // A transparent colour (the default) leaves the inside unfilled.
    void impostaRiempimento(const QColor& colore);
    // A second fill colour makes the fill a top-to-bottom gradient.
    void impostaRiempimento(const QColor& alto, const QColor& basso);
    void impostaRaggio(qreal raggio);

    QColor coloreContorno() const { return contorno_; }
    QColor coloreRiempimento() const { return riempimentoAlto_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor contorno_{Qt::white};
    qreal spessore_ = 1;
    QColor riempimentoAlto_{Qt::transparent};
    QColor riempimentoBasso_{Qt::transparent};
    qreal raggio_ = 0;
};
