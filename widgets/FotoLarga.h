#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <cstdint>

class EtichettaAttiva;
class QPushButton;

// The catalogues' enlarged-photo window `picFotoLarga`: a panel over the screen (520 × 440 pixels, white,
// unless the catalogue gives its own size and back colour) framed by the shape `Shape3`, holding the
// picture `imgFotoLarga`, the model's caption `lbModello` along its top and the close button `cmdChiudi`
// ("X") in its top right corner.
// The picture and the caption drag the panel with the left button (TrascinaFinestra); "X" hides it.
// Hidden when made; it stays open, with the article it was opened for, until "X" is clicked.
class FotoLarga : public QFrame {
    Q_OBJECT

public:
    explicit FotoLarga(QWidget* parent = nullptr);

    // The size of the enlarged picture, in pixels, at the window's own size: the largest place a
    // catalogue shows a photo (a catalogue's own size is smaller).
    static QSize misuraFoto();

    // The catalogue's own size (twips) and back colour (0x00BBGGRR); the controls follow the size.
    void impostaAspetto(QSize twips, uint32_t sfondo);

    // Shows `foto` (empty: no picture) with the caption `modello`, above the screen's other controls.
    void mostra(const QPixmap& foto, const QString& modello);

    void imgFotoLarga_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);
    void lbModello_MouseMove(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);
    void cmdChiudi_Click();

private:
    void disponi();

    QFrame* Shape3 = nullptr;
    EtichettaAttiva* imgFotoLarga = nullptr;
    EtichettaAttiva* lbModello = nullptr;
    QPushButton* cmdChiudi = nullptr;
};
