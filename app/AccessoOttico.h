#pragma once

#include "ConfigurazioneLocale.h"
#include "ConnessioneServer.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

// Everything a successful login of an optician writes, read from the server before anything is written:
// a login whose reading fails (a Null where a value is needed, no lc_magazzini row for the warehouse, a
// lost connection) leaves the session and the local `configurazione` as they were.
struct AccessoOttico {
    // The first row of an empty `configurazione`: the optician's code, password and shop data, each
    // Null read as empty text.
    DatiConfigurazione configurazione;

    // The session's optician fields, under the session's names (lc_ottici unless named otherwise).
    QString CodiceCliente;              // codice_ottico as stored
    QString RagioneSociale;             // Null is Errore 94
    int16_t EsclusivoOttico = 0;        // Null reads 0
    bool PagamentoOnline = false;       // False for "N" in any case, and for Null; True for any other text
    bool EsenteIva = false;             // as PagamentoOnline
    double SpesaTrasportoOttico = 0;    // Null is Errore 94
    double SpesaContrassegnoOttico = 0; // Null is Errore 94
    int16_t MagazzinoOttico = 0;        // Null is Errore 94 (its text is needed)
    QString MagazzinoOtticoTesto;
    int16_t LaboratorioOttico = 0;       // Null reads 0
    QVariant UtentePortale;              // VARNO_USER, Null kept
    QVariant PasswordPortale;            // VARNO_PASS, Null kept
    std::array<bool, 11> MenuVisibile{}; // 1..10: lc_magazzini MENUn_VISIBILE equals "S"
    // The `link` of the first lc_laboratorio row of the laboratory; nothing when it has no row (the
    // session then keeps its link). A Null link is Errore 94.
    std::optional<QString> LinkLaboratorio;
};

// The optician whose code and password the server knows (the comparison is the server's; the caller
// trims the typed texts): nothing when there is none. Errore as above.
std::optional<AccessoOttico> LeggiAccessoOttico(const ConnessioneServer& cn, const QString& codice,
                                                const QString& password);

// Only the shop data of that optician, as the login reads them (`configurazione` of LeggiAccessoOttico),
// without what else a login needs: nothing when the server knows no such optician.
std::optional<DatiConfigurazione> LeggiDatiOttico(const ConnessioneServer& cn, const QString& codice,
                                                  const QString& password);

// The optician of the head office's list, by his `codice_ottico` as stored, as long as the server holds
// a code and a password for him; nothing otherwise (the first the server returns when
// several rows share the code).
// His password is never read: the `configurazione` row a head-office login may write gets an empty
// password.
std::optional<AccessoOttico> LeggiAccessoOtticoScelto(const ConnessioneServer& cn, const QString& codice);

// Writes the login: the `configurazione` row of the session's local database when the table is empty
// (never changing an existing row) and `RsConfigurazione` read again, then the session's optician
// fields (ScriviOtticoInSessione). Errore 91 when the local database is not open; the session is
// written only after the local database.
void RegistraAccessoOttico(const AccessoOttico& accesso);

// Only the session's optician fields, as a login writes them, with `ModalitaAmministratore` False; the
// local database is not touched (for a caller that has written its own `configurazione` row). The
// laboratory link is kept when the optician's laboratory has no row.
void ScriviOtticoInSessione(const AccessoOttico& accesso);
