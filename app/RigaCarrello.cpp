/*
 * Moves a cart line between database rows and the RigaCarrello structure. An article row gives a
 * new line its descriptive columns, the catalogue completes it, AggiungiRigaCarrello inserts it
 * and marks the cart for recalculation, and daRecordset reads stored lines back. Null texts stay
 * distinct from empty ones in both directions, through the helpers testo and testoDa.
 */
#include "RigaCarrello.h"

#include "Errore.h"
#include "NumeriItaliani.h"
#include "Sessione.h"

#include <QVariantList>

namespace {

// An empty optional becomes an invalid QVariant, the Null among the bound values, whereas an empty
// string is passed on as text.
QVariant testo(const std::optional<QString>& t) {
    return t ? QVariant(*t) : QVariant();
}

std::optional<QString> testoDa(const Recordset& rs, const char* campo) {
    if (rs.isNull(campo)) return std::nullopt;
    return rs.text(campo);
}

Valuta importoDa(const Recordset& rs, const char* campo) {
    return rs.isNull(campo) ? Valuta() : rs.valuta(campo);
}

} // namespace

RigaCarrello RigaCarrello::daArticolo(const Recordset& a) {
    RigaCarrello r;
    r.codice = testoDa(a, "codice");
    r.fornitore = testoDa(a, "fornitore");
    r.Categoria = testoDa(a, "genere");
    // The price is tested as a number before it is read, so a PUBB that holds other text gives 0.
    r.pubblico = NumeriItaliani::eNumero(a.value("pubb")) ? importoDa(a, "pubb") : Valuta();
    r.linea = testoDa(a, "linea");
    r.modello = testoDa(a, "modello");
    r.CALIBRO = testoDa(a, "calibro");
    r.colore = testoDa(a, "colore");
    // The rate goes through cInt, which rounds halves to even: 22.5 gives 22.
    r.aliquota_iva = a.isNull("IVA") ? int16_t(0) : NumeriItaliani::cInt(a.value("IVA"));
    return r;
}

RigaCarrello RigaCarrello::daRecordset(const Recordset& rs) {
    RigaCarrello r;
    r.ID = rs.value("ID").toLongLong();
    r.genere_articolo = rs.value("genere_articolo").toInt();
    r.codice = testoDa(rs, "codice");
    r.fornitore = testoDa(rs, "fornitore");
    r.descrizione = testoDa(rs, "descrizione");
    r.Quantita = rs.value("Quantita").toInt();
    r.acquisto = importoDa(rs, "acquisto");
    r.acquisto_variaz = importoDa(rs, "acquisto_variaz");
    r.variazione = importoDa(rs, "variazione");
    r.Categoria = testoDa(rs, "Categoria");
    r.pubblico = importoDa(rs, "pubblico");
    r.udm = testoDa(rs, "udm");
    r.totale_acquisto = importoDa(rs, "totale_acquisto");
    r.totale_acquisto_variaz = importoDa(rs, "totale_acquisto_variaz");
    r.linea = testoDa(rs, "linea");
    r.modello = testoDa(rs, "modello");
    r.CALIBRO = testoDa(rs, "CALIBRO");
    r.colore = testoDa(rs, "colore");
    r.ponte = testoDa(rs, "ponte");
    r.asta = testoDa(rs, "asta");
    r.Utente = testoDa(rs, "Utente");
    r.Materiale = testoDa(rs, "Materiale");
    r.nr_colore = testoDa(rs, "nr_colore");
    r.altro1 = testoDa(rs, "altro1");
    if (!rs.isNull("altro2")) r.altro2 = rs.value("altro2").toInt();
    r.altro3 = testoDa(rs, "altro3");
    r.aliquota_iva = int16_t(rs.value("aliquota_iva").toInt());
    if (!rs.isNull("imposta")) r.imposta = rs.value("imposta").toDouble();
    return r;
}

qint64 AggiungiRigaCarrello(const RigaCarrello& riga) {
    auto& s = sessione();
    if (!s.DbLocale) throw Errore::oggettoNonImpostato();
    // The column list, the placeholders and the values must agree in number and order. A column
    // added to the table has to be added in all three places, and in daRecordset if it is to be
    // read back.
    s.DbLocale->esegui(
        "INSERT INTO Carrello (genere_articolo, codice, fornitore, descrizione, Quantita, acquisto, "
        "acquisto_variaz, variazione, Categoria, pubblico, udm, totale_acquisto, totale_acquisto_variaz, "
        "linea, "
        "modello, CALIBRO, colore, ponte, asta, Utente, Materiale, nr_colore, altro1, altro2, altro3, "
        "aliquota_iva) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {riga.genere_articolo,
         testo(riga.codice),
         testo(riga.fornitore),
         testo(riga.descrizione),
         riga.Quantita,
         QVariant::fromValue(riga.acquisto),
         QVariant::fromValue(riga.acquisto_variaz),
         QVariant::fromValue(riga.variazione),
         testo(riga.Categoria),
         QVariant::fromValue(riga.pubblico),
         testo(riga.udm),
         QVariant::fromValue(riga.totale_acquisto),
         QVariant::fromValue(riga.totale_acquisto_variaz),
         testo(riga.linea),
         testo(riga.modello),
         testo(riga.CALIBRO),
         testo(riga.colore),
         testo(riga.ponte),
         testo(riga.asta),
         testo(riga.Utente),
         testo(riga.Materiale),
         testo(riga.nr_colore),
         testo(riga.altro1),
         riga.altro2 ? QVariant(*riga.altro2) : QVariant(),
         testo(riga.altro3),
         int(riga.aliquota_iva)});
    // Read straight after the insert, since a later insert on the same connection would replace
    // it.
    const qint64 id = s.DbLocale->ultimoIdInserito();
    // Set after the insert, so an insert that throws leaves the flag as it was;
    // RicalcolaCarrelloConAttesa clears it.
    s.CarrelloDaRicalcolare = true;
    return id;
}
