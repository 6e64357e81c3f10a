#include "AggiornaDatabaseLocale.h"

#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "InvioInSospeso.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace {

enum class Dopo { Prosegui, Termina };

// The upgrade's trap: what an error of a step leads to.
Dopo dopoErrore(const Errore& e, const QString& tabella) {
    switch (e.numero) {
    case 3191: // the column exists already
    case 3190: // too many fields
    case 3010: // the table exists already
    case 3375: // an index of that name exists already
    case 3283: // the primary key exists already
    case 3211: // the table cannot be locked: in use
        return Dopo::Prosegui;
    case 3261: // locked exclusively by another user
    case 3262: // cannot be locked: in use by another user
        return Dopo::Termina;
    case 3265: // no table of that name
        Servizi::dialoghi().avviso("Tabella " + tabella + " non trovata!");
        return Dopo::Prosegui;
    default:
        GestioneErrore(e, "AggiornaDatabase");
        return Dopo::Termina;
    }
}

} // namespace

void AggiornaDatabaseLocale() {
    const QString tabella = "CARRELLO";
    const std::shared_ptr<DatabaseLocale> db = sessione().DbLocale;
    std::optional<QStringList> definizione;

    const std::function<void()> passi[] = {
        [&] {
            if (!db) throw Errore::oggettoNonImpostato();
            definizione = db->colonne(tabella);
        },
        [&] {
            if (!definizione) throw Errore::oggettoNonImpostato();
            db->aggiungiColonna(tabella, "aliquota_iva", "INTEGER");
        },
        [&] {
            if (!definizione) throw Errore::oggettoNonImpostato();
            db->aggiungiColonna(tabella, "imposta", "REAL");
        },
        [&] { InviiInSospeso::preparaTabella(*db); },
    };
    for (const auto& passo : passi) {
        try {
            passo();
        } catch (const Errore& e) {
            if (dopoErrore(e, tabella) == Dopo::Termina) return;
        } catch (const std::exception& e) {
            if (dopoErrore(ErroreDa(e), tabella) == Dopo::Termina) return;
        }
    }
}
