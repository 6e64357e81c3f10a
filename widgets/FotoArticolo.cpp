/*
 * Shows an article's photo without holding up the row change. `mostraArticolo` clears the box,
 * numbers a request and hands it to `arrivo_`; the answer returns through `arrivata`, which checks
 * the number and the state of the box before `prendi` and `mostra` fill it. `richiesta_` grows
 * with every new request or cancellation, and this is what makes older answers stale.
 */
#include "FotoArticolo.h"

#include "CnAperta.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Percorsi.h"

#include "FotoLarga.h"

#include <QPixmap>

namespace {

// The name every catalogue reports the failures of its photo's row change under: an answer that comes
// late is reported under it too.
const char* NomeCambioRiga = "griDati_RowcolChange";

// Every request names this same file.
QString fileFoto() {
    return PercorsoProgramma(QStringLiteral("temp_foto.jpg"));
}

} // namespace

FotoArticolo::FotoArticolo(QWidget* schermo, QRect posto, const QString& nomeImmagine,
                           const QString& nomeAvviso)
    : QObject(schermo), arrivo_(new ScaricamentoFoto(this)) {
    connect(arrivo_, &ScaricamentoFoto::arrivata, this, &FotoArticolo::arrivata);
    imgFoto_ = new EtichettaAttiva({}, schermo);
    imgFoto_->setObjectName(nomeImmagine);
    imgFoto_->setGeometry(posto);
    imgFoto_->setScaledContents(true);
    imgFoto_->setToolTip(QStringLiteral("Doppio click per ingrandire"));
    imgFoto_->setCursor(Qt::PointingHandCursor);
    connect(imgFoto_, &EtichettaAttiva::clic, this, &FotoArticolo::clic);
    imgFoto_->hide();
    // Created after the picture, so that as a later sibling it is stacked above it.
    lbNonDisp_ = new QLabel(QStringLiteral("foto non disponibile"), schermo);
    lbNonDisp_->setObjectName(nomeAvviso);
    lbNonDisp_->setAlignment(Qt::AlignCenter);
    lbNonDisp_->setWordWrap(true);
    lbNonDisp_->setGeometry(posto);
    // Over the photo box, letting its clicks through to it.
    lbNonDisp_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbNonDisp_->hide();
}

QSize FotoArticolo::misuraDecodifica() const {
    // `expandedTo` takes the larger value of each side separately: a 900 x 200 box and an 800 x
    // 600 window give 900 x 600, or 1800 x 1200 at a density of 2.
    return imgFoto_->size().expandedTo(FotoLarga::misuraFoto()) * imgFoto_->devicePixelRatioF();
}

QPixmap FotoArticolo::foto() const {
    return imgFoto_->pixmap();
}

void FotoArticolo::nonDisponibile(bool nascondiFoto) {
    // Raising the number also turns `inArrivo()` false, since `inArrivo_` keeps the old one, and
    // an answer already on its way no longer matches.
    ++richiesta_;
    arrivo_->abbandona();
    senzaFoto(nascondiFoto);
}

void FotoArticolo::senzaFoto(bool nascondiFoto) {
    imgFoto_->clear();
    if (nascondiFoto) imgFoto_->hide();
    lbNonDisp_->show();
}

void FotoArticolo::mostraArticolo(const QVariant& libero5, const QString& codice) {
    if (!libero5.isValid() || libero5.isNull()) {
        nonDisponibile(false);
        return;
    }
    const QString nome = TestoValore(libero5);
    if (nome.isEmpty()) {
        nonDisponibile(true);
        return;
    }
    // Whatever happens next, the picture of the article before is not shown for this one.
    imgFoto_->clear();
    const quint64 numero = ++richiesta_;
    std::optional<ScaricamentoFoto::Richiesta> richiesta;
    // The connection's data are copied into the request here. If the body fails before the
    // assignment, `richiesta` stays empty and the notice is shown below.
    Trappa(QStringLiteral("CallFoto"), [&] {
        const ConnessioneServer& cn = CnAperta();
        richiesta = ScaricamentoFoto::Richiesta{
            numero, nome, codice, fileFoto(), misuraDecodifica(), cn.stringaConnessione(), cn.timeOut()};
    });
    if (!richiesta) {
        nonDisponibile(false);
        return;
    }
    arrivo_->chiedi(*richiesta);
    // The box waits for it, empty and without the notice.
    inArrivo_ = numero;
    imgFoto_->show();
    lbNonDisp_->hide();
}

void FotoArticolo::prendi(const ScaricamentoFoto::Risposta& risposta) {
    if (risposta.errore) {
        // A failed fetch is reported here under its own name; an exception from `mostra` instead
        // reaches the trap in `arrivata`.
        GestioneErrore(*risposta.errore, QStringLiteral("CallFoto"));
        senzaFoto(false);
    } else if (!risposta.trovata) {
        senzaFoto(false);
    } else {
        mostra(risposta.foto);
    }
}

void FotoArticolo::mostra(const QImage& foto) {
    if (foto.isNull()) {
        // The notice must come before the throw, which leaves the function at once.
        lbNonDisp_->show();
        throw Errore::immagineNonValida();
    }
    imgFoto_->setPixmap(QPixmap::fromImage(foto));
    imgFoto_->show();
    lbNonDisp_->hide();
}

void FotoArticolo::arrivata(const ScaricamentoFoto::Risposta& risposta) {
    // The answer of a request passed over since: never shown.
    if (risposta.numero != richiesta_) return;
    if (risposta.numero == inArrivo_) inArrivo_ = 0;
    // `isHidden` tells whether the control itself was hidden, so a box on a screen that is not
    // showing at the moment still counts as waiting.
    const bool attesa = !imgFoto_->isHidden() && lbNonDisp_->isHidden() && imgFoto_->pixmap().isNull();
    if (attesa) Trappa(QString::fromLatin1(NomeCambioRiga), [&] { prendi(risposta); });
    // Sent after the trap, so listeners find the box already settled, and with true even when the
    // photo ended in a reported failure.
    emit rispostaArrivata(attesa);
}
