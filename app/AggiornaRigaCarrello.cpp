/*
 * Rewrites the quantity and amounts of one stored cart line, then refreshes what is derived from
 * the cart. The text is checked before the database is touched, the line is read to learn its unit
 * prices and packaging, and a single update writes it. Only a successful write goes on to the
 * recalculations.
 */
#include "AggiornaRigaCarrello.h"

#include "ApriCarrello.h"
#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"
#include "QuantitaIntera.h"
#include "RicalcolaCarrello.h"
#include "Servizi.h"
#include "Sessione.h"

#include <optional>

namespace {

// The line's amount times `pezzi`; Null stays Null.
QVariant perPezzi(const Recordset& riga, const char* campo, qint64 pezzi) {
    if (riga.isNull(campo)) return {};
    return QVariant::fromValue(riga.valuta(campo) * pezzi);
}

} // namespace

bool AggiornaRigaCarrello(qint64 id, const QString& quantita, const QString& nota) {
    const std::optional<int> q = QuantitaIntera(quantita);
    if (!q) {
        Servizi::dialoghi().messaggio(MessaggioQuantitaErrata, Dialoghi::Pulsanti::Ok,
                                      Dialoghi::Icona::Esclamazione);
        return false;
    }

    const bool scritta = Trappa("lbAggiungi1_Click", [&] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        const Recordset riga = s.DbLocale->interroga("Select * from Carrello where ID = ?", {id});
        if (riga.eof()) throw Errore::nessunRecordCorrente();

        const bool cartone = riga.textOrEmpty("udm") == "CARTONE";
        const qint64 perCartone = riga.isNull("altro2") ? 1 : riga.value("altro2").toLongLong();
        // With altro2 at 6, 2 cartons make 12 pieces, so an acquisto of 5 gives a total of 60
        // while Quantita stays 2. The qint64 cast widens before multiplying.
        const qint64 pezzi = cartone ? qint64(*q) * perCartone : qint64(*q);
        // A solution by the piece keeps its pieces count equal to its quantity.
        const QVariant altro2 = !cartone && !riga.isNull("altro2") ? QVariant(*q) : riga.value("altro2");

        QString sql =
            "Update Carrello set Quantita = ?, altro2 = ?, totale_acquisto = ?, totale_acquisto_variaz = ?";
        QVariantList parametri{*q, altro2, perPezzi(riga, "acquisto", pezzi),
                               perPezzi(riga, "acquisto_variaz", pezzi)};
        // The optional clause and its value are added together, since placeholders are matched by
        // position and the ID must come last.
        if (!nota.trimmed().isEmpty()) {
            sql += ", altro3 = ?";
            parametri << nota;
        }
        sql += " where ID = ?";
        parametri << id;
        s.DbLocale->esegui(sql, parametri);
    });
    if (!scritta) return false;

    // The discount rules may change the varied totals that ApriCarrello sums, so they must run
    // first.
    RicalcolaCarrello();
    ApriCarrello();
    ScriviQuantitaCarrelloHome();
    return true;
}
