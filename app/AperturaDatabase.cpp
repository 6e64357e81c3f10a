/*
 * Opens the local database file and runs queries on it, turning exceptions into numeric results
 * for the callers. Both functions keep a caught error in one Errore and handle it after the catch
 * blocks, so both exception types share the same reporting.
 */
#include "AperturaDatabase.h"

#include "Dialoghi.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "SenzaSpazi.h"
#include "Servizi.h"

int32_t Apri_Databas(std::shared_ptr<DatabaseLocale>& db, const QString& percorso, const QString& scrittura,
                     const QString& condiviso, const QString& password) {
    Q_UNUSED(password);
    if (SenzaSpazi(percorso).isEmpty()) return 0;
    DatabaseLocale::Opzioni opzioni;
    opzioni.soloLettura = scrittura != QLatin1String("SI");
    opzioni.esclusivo = condiviso != QLatin1String("SI");
    Errore errore;
    try {
        // Opened through a pointer of its own and moved into db only after apri returns, so a
        // failure leaves the caller's earlier connection in place.
        auto aperto = std::make_shared<DatabaseLocale>();
        aperto->apri(percorso, opzioni);
        db = std::move(aperto);
        return 1;
    } catch (const Errore& e) {
        errore = e;
    } catch (const std::exception& e) {
        errore = ErroreDa(e);
    }
    if (errore.numero == ErroreLocale::FormatoNonRiconosciuto) {
        Servizi::dialoghi().messaggio(MessaggioArchivioDanneggiato, Dialoghi::Pulsanti::Ok,
                                      Dialoghi::Icona::Critica);
        return 2;
    }
    GestioneErrore(errore, "Apri_Databas");
    return errore.numero;
}

int32_t Apri_Recordset_con_SQL(Recordset& rs, const std::shared_ptr<DatabaseLocale>& db, QString& sql,
                               const QString& ordinamento, bool bSilenzioso) {
    Errore errore;
    try {
        // This runs before the db check, so sql is extended even when the call fails; passing the
        // same variable again would append a second order by.
        if (!ordinamento.isEmpty()) sql = sql + " order by " + ordinamento;
        if (!db) throw Errore::oggettoNonImpostato();
        rs = db->interroga(sql);
    } catch (const Errore& e) {
        errore = e;
    } catch (const std::exception& e) {
        errore = ErroreDa(e);
    }
    if (!bSilenzioso) GestioneErrore(errore, "Apri_Recordset_con_SQL");
    return errore.numero;
}
