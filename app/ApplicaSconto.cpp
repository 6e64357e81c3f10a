#include "ApplicaSconto.h"

#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Valuta.h"

#include <optional>

namespace {

// The pieces of one cart line: a solution carton counts its cartons times the pieces per carton.
const QString Pezzi =
    QStringLiteral("(case when Categoria in ('LIQUIDI', 'LIQUIDI_FIRMATO') and udm = 'CARTONE' "
                   "then quantita * coalesce(altro2, 1) else quantita end)");

// A number of the rule; nothing for Null or a value that is no number.
std::optional<Valuta> numero(const Recordset& regola, const char* campo) {
    const QVariant v = regola.value(campo);
    if (!v.isValid() || v.isNull()) return std::nullopt;
    try {
        return regola.valuta(campo);
    } catch (const Errore&) {
    }
    if (!NumeriItaliani::eNumero(v)) return std::nullopt;
    return NumeriItaliani::aValuta(v);
}

void scarta(const char* messaggio, const Recordset& regola) {
    Servizi::dialoghi().avviso(QString::fromUtf8(messaggio) + regola.textOrEmpty("id"));
}

} // namespace

void ApplicaSconto(const Recordset& regola) {
    Trappa("ApplicaSconto", [&] {
        auto& s = sessione();
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();

        const QString tipo = regola.textOrEmpty("TipoSconto").toUpper();
        QString gruppo;
        QVariantList valoriGruppo;
        if (tipo == "GENERE") {
            gruppo = "categoria = ? COLLATE NOCASE";
            valoriGruppo = {regola.textOrEmpty("Categoria")};
        } else if (tipo == "LINEA") {
            gruppo = "categoria = ? COLLATE NOCASE And Linea = ? COLLATE NOCASE";
            valoriGruppo = {regola.textOrEmpty("Categoria"), regola.textOrEmpty("linea")};
        } else if (tipo == "ARTICOLO") {
            gruppo = "codice = ? COLLATE NOCASE";
            valoriGruppo = {regola.textOrEmpty("Articolo")};
        } else {
            return;
        }

        const Recordset totale = s.DbLocale->interroga(
            "Select sum(" + Pezzi + ") as tot_qta from carrello where " + gruppo, valoriGruppo);
        const QVariant pezzi = totale.value("tot_qta");
        if (!pezzi.isValid() || pezzi.isNull()) return;

        const QVariant minimo = regola.value("qta_min");
        const QVariant massimo = regola.value("qta_max");
        if (!minimo.isValid() || minimo.isNull() || !massimo.isValid() || massimo.isNull()) return;
        const double quanti = pezzi.toDouble();
        if (!(quanti >= minimo.toDouble() && quanti <= massimo.toDouble())) return;

        const QString segno = regola.textOrEmpty("segno");
        if (segno != "+" && segno != "-" && segno != "=") {
            scarta(MessaggiSconto::SegnoSconosciuto, regola);
            return;
        }

        // The value of the rule first, for every sign: Prezzo when it is an amount above 0, else the
        // percentage Sconto.
        const std::optional<Valuta> prezzo = numero(regola, "Prezzo");
        const bool conImporto = prezzo && *prezzo > Valuta();
        const std::optional<Valuta> valore = conImporto ? prezzo : numero(regola, "Sconto");
        if (!valore) {
            scarta(MessaggiSconto::ValoreErrato, regola);
            return;
        }
        if (*valore == Valuta()) {
            scarta(MessaggiSconto::ValoreZero, regola);
            return;
        }
        // A fixed price must be a price: nothing sets a line to 0 or below.
        if (segno == "=" && !conImporto) {
            scarta(MessaggiSconto::PrezzoFissoErrato, regola);
            return;
        }

        // Each line's new unit price from its own list price, in currency (four decimals); its total is
        // that unit price times its pieces, exactly. A Null operand gives Null, as the SQL arithmetic
        // would.
        Recordset righe = s.DbLocale->interroga("Select ID, acquisto, totale_acquisto, " + Pezzi +
                                                    " as pezzi from carrello where " + gruppo,
                                                valoriGruppo);
        auto importo = [&](const char* campo) -> std::optional<Valuta> {
            if (righe.isNull(campo)) return std::nullopt;
            return righe.valuta(campo);
        };
        auto parametro = [](const std::optional<Valuta>& v) {
            return v ? QVariant::fromValue(*v) : QVariant();
        };
        QList<QVariantList> prezzi; // per line: unit price, line total, variation, ID
        for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
            const std::optional<Valuta> acquisto = importo("acquisto");
            std::optional<Valuta> unitario;
            if (segno == "=")
                unitario = *valore;
            else if (acquisto) {
                const Valuta variazione = conImporto ? *valore : acquisto->percentuale(*valore);
                unitario = segno == "+" ? *acquisto + variazione : *acquisto - variazione;
            }
            const std::optional<Valuta> pezziRiga = importo("pezzi");
            std::optional<Valuta> totale;
            if (unitario && pezziRiga) totale = *unitario * *pezziRiga;
            const std::optional<Valuta> listino = importo("totale_acquisto");
            std::optional<Valuta> variazione;
            if (totale && listino) variazione = *totale - *listino;
            prezzi << QVariantList{parametro(unitario), parametro(totale), parametro(variazione),
                                   righe.value("ID")};
        }

        // The rule's lines change together or not at all.
        const bool propria = !s.DbLocale->inTransazione();
        if (propria) s.DbLocale->iniziaTransazione();
        try {
            for (const QVariantList& p : prezzi)
                s.DbLocale->esegui("update carrello set acquisto_variaz = ?, totale_acquisto_variaz = ?, "
                                   "variazione = ? where ID = ?",
                                   p);
            if (propria) s.DbLocale->conferma();
        } catch (...) {
            if (propria) s.DbLocale->annulla();
            throw;
        }
    });
}
