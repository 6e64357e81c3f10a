/*
 * Applies one discount rule to the local cart. The rule's type selects the cart lines, whose
 * pieces are totalled and compared with the rule's range; then sign and value are checked and a
 * single update rewrites the lines. Each test comes before that update, so a dropped rule leaves
 * the cart as it was: silently when it does not apply, with a notice carrying its id when its sign
 * or value is unusable.
 */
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
        // The typed read comes first; when it throws, the raw value gets a second chance as a
        // number in Italian notation.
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
        // The sum over no matching line is Null, not 0: the rule has nothing to act on.
        if (!pezzi.isValid() || pezzi.isNull()) return;

        const QVariant minimo = regola.value("qta_min");
        const QVariant massimo = regola.value("qta_max");
        if (!minimo.isValid() || minimo.isNull() || !massimo.isValid() || massimo.isNull()) return;
        const double quanti = pezzi.toDouble();
        if (!(quanti >= minimo.toDouble() && quanti <= massimo.toDouble())) return;

        const QString segno = regola.textOrEmpty("segno");
        // The sign is later joined into the SQL text, so nothing but these three may get past this
        // point.
        if (segno != "+" && segno != "-" && segno != "=") {
            scarta(MessaggiSconto::SegnoSconosciuto, regola);
            return;
        }

        // The value of the rule first, for every sign: Prezzo when it is an amount above 0, else the
        // percentage Sconto.
        const std::optional<Valuta> prezzo = numero(regola, "Prezzo");
        const bool conImporto = prezzo && *prezzo > Valuta();
        const std::optional<Valuta> scelto = conImporto ? prezzo : numero(regola, "Sconto");
        if (!scelto) {
            scarta(MessaggiSconto::ValoreErrato, regola);
            return;
        }
        if (*scelto == Valuta()) {
            scarta(MessaggiSconto::ValoreZero, regola);
            return;
        }
        // A fixed price must be a price: nothing sets a line to 0 or below.
        if (segno == "=" && !conImporto) {
            scarta(MessaggiSconto::PrezzoFissoErrato, regola);
            return;
        }
        const Valuta valore = *scelto;
        // The new price of one piece, with a single placeholder in each form. From a purchase
        // price of 50, "=" with 40 gives 40, "-" with an amount of 5 gives 45, and "-" with 10
        // percent gives 45 too.
        const QString unitario = segno == "=" ? QString("?")
                                 : conImporto ? "acquisto " + segno + " ?"
                                              : "acquisto " + segno + " (acquisto * ? / 100)";

        // The unit price appears three times in the update, ahead of the group condition, so its
        // value is bound three times first.
        QVariantList parametri;
        for (int i = 0; i < 3; ++i)
            parametri << QVariant::fromValue(valore);
        parametri << valoriGruppo;
        // In SQL each assignment reads the old row, hence the repeated expression. `acquisto`
        // itself is not changed, so a second run starts from the same price. Three pieces at 50,
        // total 150, lowered to 45 give 135 and a variation of -15.
        s.DbLocale->esegui("update carrello set acquisto_variaz = (" + unitario + "), " +
                               "totale_acquisto_variaz = ((" + unitario + ") * " + Pezzi + "), " +
                               "variazione = ((" + unitario + ") * " + Pezzi + ") - totale_acquisto " +
                               "where " + gruppo,
                           parametri);
    });
}
