#include "LetturaFoto.h"

#include <QBuffer>
#include <QImageReader>
#include <mutex>

namespace {

// What a reader that cannot decode at a smaller size may allocate for the whole picture, in MB: a
// camera's 100 megapixels with an alpha channel. Qt's default (128 MB) refuses common camera sizes.
constexpr int LimiteDecodificaMb = 512;

// A reader of `dati`, which `sorgente` holds for it.
class Lettore {
public:
    explicit Lettore(const QByteArray& dati) {
        sorgente_.setData(dati);
        sorgente_.open(QIODevice::ReadOnly);
        lettore_.setDevice(&sorgente_);
    }
    QImageReader& operator*() { return lettore_; }
    QImageReader* operator->() { return &lettore_; }

private:
    QBuffer sorgente_;
    QImageReader lettore_;
};

} // namespace

void AmmettiFotoDiFotocamera() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        const int prima = QImageReader::allocationLimit();
        if (prima > 0 && prima < LimiteDecodificaMb) QImageReader::setAllocationLimit(LimiteDecodificaMb);
    });
}

QImage LeggiFoto(const QByteArray& dati, QSize riquadro) {
    AmmettiFotoDiFotocamera();
    Lettore lettore(dati);
    const QSize intera = lettore->size();
    const bool riduci =
        intera.isValid() && (intera.width() > riquadro.width() || intera.height() > riquadro.height());
    const QSize mostrata = riduci ? intera.scaled(riquadro, Qt::KeepAspectRatio).expandedTo({1, 1}) : intera;
    // The JPEG reader decodes at the smaller size directly and allocates only that; the others decode
    // the whole picture first.
    if (riduci && lettore->supportsOption(QImageIOHandler::ScaledSize)) lettore->setScaledSize(mostrata);
    QImage foto = lettore->read();
    if (!foto.isNull() && riduci && foto.size() != mostrata)
        foto = foto.scaled(mostrata, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return foto;
}
