#include "FotoArticolo.h"

#include "CallFoto.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "Percorsi.h"

#include "FotoLarga.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {

// What a reader that cannot decode at a smaller size may allocate for the whole picture, in MB: a
// camera's 100 megapixels with an alpha channel. Qt's default (128 MB) refuses common camera sizes.
constexpr int LimiteDecodificaMb = 512;

// Qt's allocation limit is one for the whole process: raised for one reading, then put back.
class LimiteAllocazione {
public:
    explicit LimiteAllocazione(int mb) : prima_(QImageReader::allocationLimit()) {
        if (prima_ > 0 && prima_ < mb) QImageReader::setAllocationLimit(mb);
    }
    ~LimiteAllocazione() { QImageReader::setAllocationLimit(prima_); }
    LimiteAllocazione(const LimiteAllocazione&) = delete;
    LimiteAllocazione& operator=(const LimiteAllocazione&) = delete;

private:
    int prima_;
};

// The picture in `dati` no larger than `riquadro` (its proportions kept): decoded at that size where
// the reader can (JPEG), else decoded whole and scaled. Null when it is no picture.
QImage leggiFoto(const QByteArray& dati, QSize riquadro) {
    QBuffer sorgente;
    sorgente.setData(dati);
    sorgente.open(QIODevice::ReadOnly);
    QImageReader lettore(&sorgente);
    const QSize intera = lettore.size();
    const bool riduci =
        intera.isValid() && (intera.width() > riquadro.width() || intera.height() > riquadro.height());
    const QSize mostrata = riduci ? intera.scaled(riquadro, Qt::KeepAspectRatio).expandedTo({1, 1}) : intera;
    if (riduci && lettore.supportsOption(QImageIOHandler::ScaledSize)) lettore.setScaledSize(mostrata);
    // The JPEG reader decodes at the smaller size directly and allocates only that; the others decode
    // the whole picture first.
    const LimiteAllocazione limite(lettore.format() == "jpeg" ? 0 : LimiteDecodificaMb);
    QImage foto = lettore.read();
    if (!foto.isNull() && riduci && foto.size() != mostrata)
        foto = foto.scaled(mostrata, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return foto;
}

} // namespace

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

QSize FotoArticolo::misuraDecodifica() const {
    return imgFoto_->size().expandedTo(FotoLarga::misuraFoto()) * imgFoto_->devicePixelRatioF();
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
    const QImage foto =
        file.open(QIODevice::ReadOnly) ? leggiFoto(file.readAll(), misuraDecodifica()) : QImage();
    if (foto.isNull()) {
        lbNonDisp_->show();
        throw Errore::immagineNonValida();
    }
    imgFoto_->setPixmap(QPixmap::fromImage(foto));
    imgFoto_->show();
    lbNonDisp_->hide();
}
