#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QSize>

class EtichettaAttiva;
class QPushButton;

// The lens catalogue's enlarged-photo window `picFotoLarga`: a borderless panel over the screen holding
// the picture `imgFotoLarga`, the model's caption `lbModello` and the close button `cmdChiudi` ("X").
// The picture and the caption drag the panel with the left button (TrascinaFinestra); "X" hides it.
// Hidden when made; it stays open, with the article it was opened for, until "X" is clicked.
class FotoLarga : public QFrame {
    Q_OBJECT

public:
    explicit FotoLarga(QWidget* parent = nullptr);

    // The size of the enlarged picture, in pixels: the largest place a catalogue shows a photo.
    static QSize misuraFoto();

    // Shows `foto` (empty: no picture) with the caption `modello`, above the screen's other controls.
    void mostra(const QPixmap& foto, const QString& modello);

    void imgFotoLarga_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);
    void lbModello_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);
    void cmdChiudi_Click();

private:
    EtichettaAttiva* imgFotoLarga = nullptr;
    EtichettaAttiva* lbModello = nullptr;
    QPushButton* cmdChiudi = nullptr;
};
