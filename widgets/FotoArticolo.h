#pragma once

#include "ScaricamentoFoto.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QVariant>

class EtichettaAttiva;
class QLabel;

// The photo of a catalogue's current article: the picture `imgFoto` (scaled to its box, tooltip
// "Doppio click per ingrandire", a click raises `clic`) and over it the notice `lbNonDisp` "foto non
// disponibile", which lets the picture's clicks through. Both are children of the screen and start
// hidden; the screen shows and hides them with its views (`immagine()`, `avviso()`).
//
// `mostraArticolo` shows the stored photo of an article, fetched through CallFoto into temp_foto.jpg:
//   - a Null photo name: no picture, the notice shown, the picture's visibility left as it is;
//   - an empty name: no picture, the picture hidden, the notice shown;
//   - a name with no stored photo: as a Null name (never the picture of an article shown before);
//   - otherwise the picture shown and the notice hidden; a file that is no picture shows the notice and
//     throws Errore 481 to the caller's trap.
// The picture of the article before is cleared before anything is fetched. A photo of any camera's size
// is shown: it is kept no larger than `misuraDecodifica()` (the largest place it is shown, the enlarged
// window), decoded at that size where its format allows (JPEG; another format is decoded whole, then
// scaled), so that a large one costs little memory once shown.
// A photo that would hold the screen for a while comes apart (ScaricamentoFoto): one of more than
// `LimiteFotoImmediata` bytes is fetched and decoded there, and one fetched at once whose header tells
// more than `PixelFotoImmediata` pixels (or does not tell its size), whatever its format, is decoded
// there. Meanwhile the box is empty (no picture, no notice) and the screen answers; when it arrives it
// is shown as above, provided that its article is still the one asked for last (no `mostraArticolo` or
// `nonDisponibile` since) and that the box still waits for it (the screen has not hidden the picture,
// shown the notice or set a picture meanwhile); `rispostaArrivata` tells either way. Its failures are
// reported as the row change reports them.
class FotoArticolo : public QObject {
    Q_OBJECT

public:
    // `nomeImmagine` and `nomeAvviso` name the two controls (a screen with two photos names them
    // apart).
    FotoArticolo(QWidget* schermo, QRect posto, const QString& nomeImmagine = QStringLiteral("imgFoto"),
                 const QString& nomeAvviso = QStringLiteral("lbNonDisp"));

    // Photos up to this many bytes are fetched at once.
    static constexpr qint64 LimiteFotoImmediata = 2 * 1024 * 1024;
    // Photos fetched at once of up to this many pixels are decoded at once.
    static constexpr qint64 PixelFotoImmediata = 2'000'000;

    EtichettaAttiva* immagine() const { return imgFoto_; }
    QLabel* avviso() const { return lbNonDisp_; }
    // The picture on show; empty when none.
    QPixmap foto() const;
    // The largest picture kept, in device pixels: the photo box or the enlarged window, whichever is
    // larger.
    QSize misuraDecodifica() const;

    void mostraArticolo(const QVariant& libero5, const QString& codice);
    // No picture and the notice shown; the picture hidden too when `nascondiFoto`.
    void nonDisponibile(bool nascondiFoto);

signals:
    void clic();
    // A large photo came back; `presa` when it took its place in the box (or its failure was reported).
    void rispostaArrivata(bool presa);

private:
    // The photo comes apart: fetched there, or only decoded there when `scaricata` holds it.
    void attendi(const QString& libero5, const QString& codice, const std::optional<QByteArray>& scaricata);
    void arrivata(const ScaricamentoFoto::Risposta& risposta);
    // Shows `foto`; a null one shows the notice and throws Errore 481.
    void mostra(const QImage& foto);

    ScaricamentoFoto* arrivo_;
    // The number of the latest row change: an answer of an earlier one is dropped.
    quint64 richiesta_ = 0;
    EtichettaAttiva* imgFoto_;
    QLabel* lbNonDisp_;
};
