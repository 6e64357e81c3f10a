#include "FotoArticolo.h"

#include "CallFoto.h"
#include "CnAperta.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Percorsi.h"

#include "FotoLarga.h"
#include "LetturaFoto.h"

#include <QPixmap>

namespace {

// The name every catalogue reports the failures of its photo's row change under: an answer that comes
// late is reported under it too.
const char* NomeCambioRiga = "griDati_RowcolChange";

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
    return imgFoto_->size().expandedTo(FotoLarga::misuraFoto()) * imgFoto_->devicePixelRatioF();
}

QPixmap FotoArticolo::foto() const {
    return imgFoto_->pixmap();
}

void FotoArticolo::nonDisponibile(bool nascondiFoto) {
    ++richiesta_;
    imgFoto_->clear();
    if (nascondiFoto) imgFoto_->hide();
    lbNonDisp_->show();
}

void FotoArticolo::mostraArticolo(const QVariant& libero5, const QString& codice) {
    ++richiesta_;
    if (!libero5.isValid() || libero5.isNull()) {
        nonDisponibile(false);
        return;
    }
    const QString nome = TestoValore(libero5);
    if (nome.isEmpty()) {
        nonDisponibile(true);
        return;
    }
    // Whatever happens next, the picture of the article before is not shown for this one. CallFoto
    // leaves an earlier file in place when this article has no stored photo.
    imgFoto_->clear();
    const FotoDelServer trovata = CallFotoFinoA(nome, codice, LimiteFotoImmediata);
    switch (trovata.esito) {
    case FotoDelServer::Esito::Nessuna:
        nonDisponibile(false);
        return;
    case FotoDelServer::Esito::Grande:
        attendi(nome, codice, std::nullopt);
        return;
    case FotoDelServer::Esito::Scritta:
        // Decoded from the bytes fetched, not from the file, which a photo arriving apart may rewrite.
        if (FotoDaLeggereAParte(trovata.byte, PixelFotoImmediata))
            attendi(nome, codice, trovata.byte);
        else
            mostra(LeggiFoto(trovata.byte, misuraDecodifica()));
        return;
    }
}

void FotoArticolo::mostra(const QImage& foto) {
    if (foto.isNull()) {
        lbNonDisp_->show();
        throw Errore::immagineNonValida();
    }
    imgFoto_->setPixmap(QPixmap::fromImage(foto));
    imgFoto_->show();
    lbNonDisp_->hide();
}

void FotoArticolo::attendi(const QString& libero5, const QString& codice,
                           const std::optional<QByteArray>& scaricata) {
    imgFoto_->show();
    lbNonDisp_->hide();
    const ConnessioneServer& cn = CnAperta();
    arrivo_->chiedi({richiesta_, libero5, codice, fileFoto(), misuraDecodifica(), cn.stringaConnessione(),
                     cn.timeOut(), scaricata});
}

void FotoArticolo::arrivata(const ScaricamentoFoto::Risposta& risposta) {
    const bool attesa = risposta.numero == richiesta_ && !imgFoto_->isHidden() && lbNonDisp_->isHidden() &&
                        imgFoto_->pixmap().isNull();
    if (attesa) {
        if (risposta.errore) {
            GestioneErrore(*risposta.errore, QStringLiteral("CallFoto"));
            nonDisponibile(false);
        } else if (!risposta.trovata) {
            nonDisponibile(false);
        } else {
            Trappa(QString::fromLatin1(NomeCambioRiga), [&] { mostra(risposta.foto); });
        }
    }
    emit rispostaArrivata(attesa);
}
