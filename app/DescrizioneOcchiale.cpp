/*
 * Joins the columns of the current row into one line of text, skipping Null ones together with
 * their blank, so that no gap is left.
 */
#include "DescrizioneOcchiale.h"

#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Recordset.h"

namespace {

void aggiungi(QString& descrizione, const Recordset& riga, const char* campo) {
    const QVariant v = riga.value(QString::fromLatin1(campo));
    if (v.isValid() && !v.isNull()) descrizione += QLatin1Char(' ') + TestoValore(v);
}

} // namespace

QString DescrizioneOcchiale(const Recordset& occhiale) {
    QString d = QStringLiteral("Occhiale: ");
    for (const char* campo :
         {"Categoria", "Fornitore", "Linea", "Modello", "nr_col", "colore", "Cal", "Pon", "Ast"})
        aggiungi(d, occhiale, campo);
    return d;
}

QString DescrizioneOcchialeStock(const Recordset& articolo) {
    // The fallback lasts until GENERE has been read. If a later column fails, the text put
    // together so far is returned instead.
    QString d = QStringLiteral("STOCK FIRMATO");
    Trappa(QStringLiteral("CreaDescrizioneOcchialeStock"), [&] {
        d = articolo.text(QStringLiteral("GENERE"));
        for (const char* campo : {"LINEA", "MODELLO", "COLORE", "CALIBRO"})
            aggiungi(d, articolo, campo);
    });
    return d;
}
