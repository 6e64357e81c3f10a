#include "FotoArticolo.h"

#include "CallFoto.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "Percorsi.h"

#include <QFile>
#include <QPixmap>

FotoArticolo::FotoArticolo(QWidget* schermo, QRect posto, const QString& nomeImmagine,
                           const QString& nomeAvviso)
    : QObject(schermo) {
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

QPixmap FotoArticolo::foto() const {
    return imgFoto_->pixmap();
}

void FotoArticolo::nonDisponibile(bool nascondiFoto) {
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
    // Whatever happens next, the picture of the article before is not shown for this one. CallFoto
    // leaves an earlier file in place when this article has no stored photo.
    imgFoto_->clear();
    if (!CallFoto(nome, codice)) {
        nonDisponibile(false);
        return;
    }
    // Read from the file's bytes: QPixmap::load keeps pictures by file name, size and time to the
    // second, so two photos of one size written within a second would show the first again.
    QFile file(PercorsoProgramma(QStringLiteral("temp_foto.jpg")));
    QPixmap foto;
    if (!file.open(QIODevice::ReadOnly) || !foto.loadFromData(file.readAll())) {
        lbNonDisp_->show();
        throw Errore::immagineNonValida();
    }
    imgFoto_->setPixmap(foto);
    imgFoto_->show();
    lbNonDisp_->hide();
}
