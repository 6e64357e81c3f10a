#include "CallFoto.h"

#include "CnAperta.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "ScritturaFile.h"

bool CallFoto(const QString& libero5, const QString& codice) {
    bool scritta = false;
    Trappa("CallFoto", [&] {
        Recordset rs = CnAperta().interroga(
            "Select binario from lc_articoli_foto where codice = ? and libero5 = ?", {codice, libero5});
        if (!rs.eof()) {
            const QVariant binario = rs.value("binario");
            if (!binario.isValid() || binario.isNull()) throw Errore::usoNonValidoDiNull();
            ScriviFileIntero(PercorsoProgramma("temp_foto.jpg"), binario.toByteArray());
            scritta = true;
        }
        rs.chiudi();
    });
    return scritta;
}
