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
// `mostraArticolo` shows the stored photo of an article, fetched as CallFoto fetches it into temp_foto.jpg:
//   - a Null photo name: no picture, the notice shown, the picture's visibility left as it is;
//   - an empty name: no picture, the picture hidden, the notice shown;
//   - a name with no stored photo: as a Null name (never the picture of an article shown before);
//   - otherwise the picture shown and the notice hidden; a file that is no picture shows the notice and
//     throws Errore 481 to the caller's trap.
// The picture of the article before is cleared before anything is fetched. A photo of any camera's size
// is shown: it is kept no larger than `misuraDecodifica()` (the largest place it is shown, the enlarged
// window), decoded at that size where its format allows (JPEG; another format is decoded whole, then
// scaled), so that a large one costs little memory once shown.
// The photo is fetched and decoded apart (ScaricamentoFoto), whatever its size, and the row change
// never waits for it: it returns at once with the box empty (no picture, no notice), and the screen
// answers meanwhile. The photo is shown as above when it arrives, provided that its article is still the
// one asked for last (no `mostraArticolo` or `nonDisponibile` since, which pass it over) and that the box
// still waits for it (the screen has not hidden the picture, shown the notice or set a picture
// meanwhile); `rispostaArrivata` tells either way. The answer of a request passed over is dropped
// untold. Its failures are reported as the row change reports them.
class FotoArticolo : public QObject {
    Q_OBJECT

public:
    // `nomeImmagine` and `nomeAvviso` name the two controls (a screen with two photos names them
    // apart).
    FotoArticolo(QWidget* schermo, QRect posto, const QString& nomeImmagine = QStringLiteral("imgFoto"),
                 const QString& nomeAvviso = QStringLiteral("lbNonDisp"));

    EtichettaAttiva* immagine() const { return imgFoto_; }
    QLabel* avviso() const { return lbNonDisp_; }
    // The picture on show; empty when none.
    QPixmap foto() const;
    // The largest picture kept, in device pixels: the photo box or the enlarged window, whichever is
    // larger.
    QSize misuraDecodifica() const;

    void mostraArticolo(const QVariant& libero5, const QString& codice);
    // The photo asked for last is on its way: it has not come yet.
    bool inArrivo() const { return inArrivo_ != 0 && inArrivo_ == richiesta_; }
    // No picture and the notice shown; the picture hidden too when `nascondiFoto`. A photo on its way
    // is no longer wanted.
    void nonDisponibile(bool nascondiFoto);

signals:
    void clic();
    // The photo asked for last came back; `presa` when it took its place in the box (or its failure
    // was reported).
    void rispostaArrivata(bool presa);

private:
    // Shows the answer of the latest request: the photo, or the notice when none was found or the fetch
    // failed (reported under "CallFoto"); a picture that is no photo shows the notice and throws Errore
    // 481.
    void prendi(const ScaricamentoFoto::Risposta& risposta);
    void arrivata(const ScaricamentoFoto::Risposta& risposta);
    // Shows `foto`; a null one shows the notice and throws Errore 481.
    void mostra(const QImage& foto);
    // No picture and the notice shown; the picture hidden too when `nascondiFoto`.
    void senzaFoto(bool nascondiFoto);

    ScaricamentoFoto* arrivo_;
    // The number of the latest row change: an answer of an earlier one is dropped.
    quint64 richiesta_ = 0;
    // The number of the request whose photo is on its way; 0 once it came.
    quint64 inArrivo_ = 0;
    EtichettaAttiva* imgFoto_;
    QLabel* lbNonDisp_;
};
