/*
 * Gets an article's photo in three layers: BinarioFoto queries the bytes, ScaricaFoto also writes
 * them to a file, and CallFoto runs both on the session's connection and turns failures into a
 * report.
 */
#include "CallFoto.h"

#include "CnAperta.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "ScritturaFile.h"

std::optional<QByteArray> BinarioFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice) {
    Recordset rs =
        cn.interroga(QStringLiteral("Select binario from lc_articoli_foto where codice = ? and libero5 = ?"),
                     {codice, libero5});
    // No row is an ordinary outcome, told apart from a row whose photo is Null, which throws.
    if (rs.eof()) return std::nullopt;
    const QVariant binario = rs.value(QStringLiteral("binario"));
    if (!binario.isValid() || binario.isNull()) throw Errore::usoNonValidoDiNull();
    return binario.toByteArray();
}

std::optional<QByteArray> ScaricaFoto(const ConnessioneServer& cn, const QString& libero5,
                                      const QString& codice, const QString& percorso) {
    std::optional<QByteArray> byte = BinarioFoto(cn, libero5, codice);
    if (byte) ScriviFileIntero(percorso, *byte);
    return byte;
}

bool CallFoto(const QString& libero5, const QString& codice) {
    // Stays false when anything inside Trappa throws, because it is assigned only after
    // ScaricaFoto has returned.
    bool scritta = false;
    Trappa("CallFoto", [&] {
        scritta = ScaricaFoto(CnAperta(), libero5, codice, PercorsoProgramma(QStringLiteral("temp_foto.jpg")))
                      .has_value();
    });
    return scritta;
}
