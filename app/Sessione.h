#pragma once

#include "ConnessioneServer.h"
#include "Recordset.h"
#include "Valuta.h"
#include "clsIniManag.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>

class DatabaseLocale;

// The settings of conn.ini, section "connessione", all read as text; a missing key reads "0".
struct ImpostazioniConnIni {
    QString server;
    QString database;
    QString username;
    QString dbmaster;
    QString sede;
    QString ipad;
    QString sede_magazzino_nr;
};

// The card-payment gateway's parameters, one text per column of lc_epayment.
struct ParametriEPayment {
    QString WebAdress, PortStr, Context, TranportalID, TranportalPassword, language, ResponseUrl, ErrorUrl,
        Currency, Udf3, Udf4, Udf5;
};

// The one record of values that lives for the whole run: settings, modes, the two databases, the
// logged-in optician, the cart counters and totals, the card-payment settings. One GUI thread reads and
// writes it; nothing of it is saved. Every field starts at its zero value. State that one procedure or
// one screen keeps for itself lives there, not here.
struct Sessione {
    // Settings read at start.
    ImpostazioniConnIni connIni;

    // Modes.
    bool ModalitaTest = false;
    bool ModalitaMaster = false;
    bool ModalitaAmministratore = false;
    bool ModalitaConfidenziale = false;

    // Program and server.
    QString VersioneProgramma;
    std::shared_ptr<ConnessioneServer> Cn;
    bool Connesso = false;
    QString ServerEffettivo;
    QString StringaConnessione;

    // Local database.
    std::shared_ptr<DatabaseLocale> DbLocale;
    Recordset RsConfigurazione;
    Recordset RsCarrello;

    // Logged-in optician.
    QString CodiceCliente;
    QString RagioneSociale;
    int16_t EsclusivoOttico = 0;
    bool PagamentoOnline = false;
    bool EsenteIva = false;
    double SpesaTrasportoOttico = 0;
    double SpesaContrassegnoOttico = 0;
    int16_t MagazzinoOttico = 0;
    QString MagazzinoOtticoTesto;
    int16_t LaboratorioOttico = 0;
    QString LinkLaboratorio;
    QVariant UtentePortale;              // text or Null
    QVariant PasswordPortale;            // text or Null
    std::array<bool, 11> MenuVisibile{}; // elements 1..10 are used

    // Cart.
    bool CarrelloDaRicalcolare = false;
    int16_t TotalePezziCarrello = 0;
    Valuta TotaleCarrello;
    Valuta TotaleImpostaCarrello;
    Valuta TotaleIvatoCarrello;
    Valuta SpesaTrasportoCarrello;
    Valuta SpesaContrassegnoCarrello;

    // Card-payment settings.
    bool ParametriEPaymentCaricati = false;
    ParametriEPayment parametriEPayment;

    // The settings-file object, created by start-up and used by LeggiIni only.
    std::shared_ptr<clsIniManag> Ini;

    // Set when the program has been told to end at once; the running procedure returns.
    bool ProgrammaTerminato = false;
};

// The session of this run. It ends with the run's application: when the QCoreApplication is destroyed
// the session goes back to a fresh one, its databases and server connection closed, so that no program
// has to close it itself before leaving main.
Sessione& sessione();
// Back to a fresh session, every field at its zero value (tests start each case from here).
void azzeraSessione();
