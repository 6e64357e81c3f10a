#include "LetturaFoto.h"

#include <QBuffer>
#include <QImageReader>
#include <optional>

namespace {

// What a reader that cannot decode at a smaller size may allocate for the whole picture, in MB: a
// camera's 100 megapixels with an alpha channel. Qt's default (128 MB) refuses common camera sizes.
constexpr int LimiteDecodificaMb = 512;
// What any reading may allocate without raising Qt's limit, in bytes: less than its default.
constexpr qint64 SempreConcessi = 64LL * 1024 * 1024;

// Qt's allocation limit is one for the whole process: raised for one reading, then put back. Left
// untouched (neither read back nor written) when it allows `mb` already.
class LimiteAllocazione {
public:
    explicit LimiteAllocazione(int mb) : prima_(QImageReader::allocationLimit()) {
        alzato_ = prima_ > 0 && prima_ < mb;
        if (alzato_) QImageReader::setAllocationLimit(mb);
    }
    ~LimiteAllocazione() {
        if (alzato_) QImageReader::setAllocationLimit(prima_);
    }
    LimiteAllocazione(const LimiteAllocazione&) = delete;
    LimiteAllocazione& operator=(const LimiteAllocazione&) = delete;

private:
    int prima_;
    bool alzato_ = false;
};

bool jpeg(QImageReader& lettore) {
    return lettore.format() == "jpeg";
}

} // namespace

QImage LeggiFoto(const QByteArray& dati, QSize riquadro) {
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
    // the whole picture first, which may need more than Qt allows.
    std::optional<LimiteAllocazione> limite;
    if (!jpeg(lettore) &&
        (!intera.isValid() || qint64(intera.width()) * intera.height() * 4 > SempreConcessi))
        limite.emplace(LimiteDecodificaMb);
    QImage foto = lettore.read();
    if (!foto.isNull() && riduci && foto.size() != mostrata)
        foto = foto.scaled(mostrata, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return foto;
}

bool FotoLeggibileAParte(const QByteArray& dati) {
    QBuffer sorgente;
    sorgente.setData(dati);
    sorgente.open(QIODevice::ReadOnly);
    QImageReader lettore(&sorgente);
    return jpeg(lettore);
}
