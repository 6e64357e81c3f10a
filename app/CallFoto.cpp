#include "CallFoto.h"

#include "CnAperta.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "ScritturaFile.h"

namespace {

// The bytes of a photo row's `binario`; Errore 94 when it is Null.
QByteArray byteDi(const QVariant& binario) {
    if (!binario.isValid() || binario.isNull()) throw Errore::usoNonValidoDiNull();
    return binario.toByteArray();
}

QString fileFoto() {
    return PercorsoProgramma(QStringLiteral("temp_foto.jpg"));
}

} // namespace

std::optional<QByteArray> ScaricaFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice, const QString& percorso) {
    Recordset rs =
        cn.interroga(QStringLiteral("Select binario from lc_articoli_foto where codice = ? and libero5 = ?"),
                     {codice, libero5});
    if (rs.eof()) return std::nullopt;
    QByteArray byte = byteDi(rs.value(QStringLiteral("binario")));
    rs.chiudi();
    ScriviFileIntero(percorso, byte);
    return byte;
}

bool CallFoto(const QString& libero5, const QString& codice) {
    bool scritta = false;
    Trappa("CallFoto", [&] { scritta = ScaricaFoto(CnAperta(), libero5, codice, fileFoto()).has_value(); });
    return scritta;
}

FotoDelServer CallFotoFinoA(const QString& libero5, const QString& codice, qint64 limiteByte) {
    FotoDelServer foto;
    Trappa("CallFoto", [&] {
        // The size costs the server no transfer: a large photo's bytes stay there.
        Recordset rs = CnAperta().interroga(
            QStringLiteral("Select IF(LENGTH(binario) <= ?, binario, NULL) AS binario, LENGTH(binario) AS "
                           "lunghezza from lc_articoli_foto where codice = ? and libero5 = ?"),
            {limiteByte, codice, libero5});
        if (rs.eof()) return;
        const QVariant lunghezza = rs.value(QStringLiteral("lunghezza"));
        if (!lunghezza.isValid() || lunghezza.isNull()) throw Errore::usoNonValidoDiNull();
        if (lunghezza.toLongLong() > limiteByte) {
            foto.esito = FotoDelServer::Esito::Grande;
            foto.lunghezza = lunghezza.toLongLong();
            return;
        }
        QByteArray byte = byteDi(rs.value(QStringLiteral("binario")));
        rs.chiudi();
        ScriviFileIntero(fileFoto(), byte);
        foto.lunghezza = byte.size();
        foto.byte = std::move(byte);
        foto.esito = FotoDelServer::Esito::Scritta;
    });
    return foto;
}
