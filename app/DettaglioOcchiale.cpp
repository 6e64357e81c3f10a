/*
 * Turns the current row into the list of panel values, whose positions are the label numbers, so
 * both lists must keep the same order and length. Every field first becomes text; the two prices
 * are then read back as numbers to be shown as amounts.
 */
#include "DettaglioOcchiale.h"

#include "Errore.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Recordset.h"

namespace {

QString testo(const Recordset& riga, const char* campo) {
    const QVariant v = riga.value(QString::fromLatin1(campo));
    return v.isValid() && !v.isNull() ? TestoValore(v) : QString();
}

// Text that is no number is passed through, so a note in a price column stays visible.
QString importo(const QString& testo) {
    return NumeriItaliani::eNumero(testo) ? FormattaImporto(NumeriItaliani::aValuta(testo)) : testo;
}

} // namespace

QStringList ValoriDettaglio(const Recordset& r, bool occhiale) {
    // Checked first, so that an empty result raises an error and not a panel of blanks.
    if (r.eof() || r.bof()) throw Errore::nessunRecordCorrente();
    const QString separatore = QStringLiteral(" / ");
    // With Cal 52, Pon Null and Ast 140 the joined value is "52 /  / 140": the separators stay, so
    // each part keeps its place.
    if (occhiale)
        return {testo(r, "Codice a Barre"),
                testo(r, "Categoria"),
                testo(r, "Fornitore"),
                testo(r, "Linea"),
                testo(r, "Modello"),
                testo(r, "Cal") + separatore + testo(r, "Pon") + separatore + testo(r, "Ast"),
                testo(r, "nr_col") + separatore + testo(r, "colore"),
                testo(r, "Utente"),
                testo(r, "Materiale"),
                importo(testo(r, "Pubblico")),
                importo(testo(r, "Acquisto"))};
    // The stock has calibre and colour in single columns, so nothing is joined here.
    return {testo(r, "CODICE"),    testo(r, "GENERE"),        testo(r, "FORNITORE"),    testo(r, "LINEA"),
            testo(r, "MODELLO"),   testo(r, "CALIBRO"),       testo(r, "COLORE"),       testo(r, "PORTATORE"),
            testo(r, "MATERIALE"), importo(testo(r, "PUBB")), importo(testo(r, "CONF"))};
}
