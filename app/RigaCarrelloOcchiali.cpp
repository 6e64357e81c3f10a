/*
 * Builds cart lines for designer frames, either from a frames-search row or from a stock article.
 * Both kinds get quantity, price, totals, description and note through completa, and the rest
 * mainly from the columns of their own source. The lines are returned to the caller, and nothing
 * is saved here.
 */
#include "RigaCarrelloOcchiali.h"

#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Recordset.h"

namespace {

std::optional<QString> testo(const Recordset& riga, const char* campo) {
    const QVariant v = riga.value(QString::fromLatin1(campo));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return TestoValore(v);
}

Valuta importo(const Recordset& riga, const char* campo) {
    const QVariant v = riga.value(QString::fromLatin1(campo));
    return NumeriItaliani::eNumero(v) ? NumeriItaliani::aValuta(v) : Valuta();
}

// The columns both kinds of line fill alike, over `r`.
RigaCarrello& completa(RigaCarrello& r, const SceltaOcchiale& scelta, Valuta acquisto) {
    r.genere_articolo = scelta.indiceScheda;
    r.Quantita = scelta.quantita;
    r.acquisto = acquisto;
    // No discount has been applied yet, so the price after discount starts equal to the list price
    // and the variation at zero.
    r.acquisto_variaz = acquisto;
    r.variazione = Valuta();
    // With a price of 45.50 and a quantity of 3 both totals are 136.50.
    r.totale_acquisto = acquisto * scelta.quantita;
    r.totale_acquisto_variaz = r.totale_acquisto;
    r.udm = QStringLiteral("PZ");
    r.descrizione = scelta.descrizione + QStringLiteral(" TIPO: ") + scelta.tipo;
    if (!scelta.nota.trimmed().isEmpty()) r.altro3 = scelta.nota;
    return r;
}

} // namespace

RigaCarrello RigaCarrelloOcchiale(const Recordset& o, const SceltaOcchiale& scelta,
                                  const DisponibilitaOcchiale& disponibilita) {
    RigaCarrello r;
    completa(r, scelta, importo(o, "Acquisto"));
    // completa must have run by now, since it sets the description that is dereferenced here.
    if (scelta.altro) *r.descrizione += QLatin1Char(' ') + *scelta.altro;
    r.pubblico = importo(o, "Pubblico");
    r.codice = testo(o, "Codice a Barre");
    r.Categoria = QStringLiteral("MONTFIRM");
    r.fornitore = testo(o, "Fornitore");
    r.linea = testo(o, "Linea");
    r.modello = testo(o, "Modello");
    r.CALIBRO = testo(o, "Cal");
    r.ponte = testo(o, "Pon");
    r.asta = testo(o, "Ast");
    r.Utente = testo(o, "Utente");
    r.Materiale = testo(o, "Materiale");
    r.colore = testo(o, "colore");
    r.nr_colore = testo(o, "nr_col");
    r.altro1 = disponibilita.flag();
    r.aliquota_iva = 22;
    return r;
}

RigaCarrello RigaCarrelloStock(const Recordset& a, const SceltaOcchiale& scelta) {
    RigaCarrello r = RigaCarrello::daArticolo(a);
    // completa writes none of the fields that daArticolo has filled, so this order loses nothing
    // from the article.
    completa(r, scelta, importo(a, "conf"));
    r.Utente = testo(a, "PORTATORE");
    r.Materiale = testo(a, "MATERIALE");
    return r;
}
