/*
 * Brings the program up in a fixed order, with the shared session carrying the result of each step
 * to the next. The settings come first because the connection string is built from them, and the
 * open connection comes before the payment parameters because they are queried through it. A
 * failed connection ends the sequence; a failure inside the payment step is handled by its own
 * Trappa. The version check and the login are callbacks of the caller, and the check can stop the
 * login through the session's ProgrammaTerminato flag.
 */
#include "Avvio.h"

#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "InfoProgramma.h"
#include "LetturaConnIni.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"

// A closing brace inside a braced value would end it early, so it is doubled; an opening one needs
// no doubling. For example, a;b}c becomes {a;b}}c}, while abc is returned as it is.
QString ValoreStringaConnessione(const QString& valore) {
    if (!valore.contains(';') && !valore.contains('{') && !valore.contains('}')) return valore;
    QString v = valore;
    v.replace("}", "}}");
    return "{" + v + "}";
}

QString CostruisciStringaConnessione(const QString& server, const QString& database, const QString& utente,
                                     const QString& password) {
    return "DRIVER={MySQL ODBC 5.1 Driver};SERVER=" + ValoreStringaConnessione(server) +
           ";DATABASE=" + ValoreStringaConnessione(database) + ";UID=" + ValoreStringaConnessione(utente) +
           ";PWD=" + ValoreStringaConnessione(password) + ";OPTION=18475";
}

bool ApriConnessione() {
    Sessione& s = sessione();
    try {
        // The new object replaces the session's connection before the opening is tried, so after a
        // failed opening Cn is set and a test for null alone does not tell whether it can be used.
        s.Cn = std::make_shared<ConnessioneServer>();
        QString host, database, utente, password;
        // Test mode takes host and password from the installation settings and ignores conn.ini.
        // Otherwise conn.ini gives host, database and user, and only the password comes from the
        // installation settings.
        if (s.ModalitaTest) {
            host = ImpostazioniInstallazione::valore("ServerTest");
            database = "dblucenta";
            utente = "administrator";
            password = ImpostazioniInstallazione::valore("PasswordTest");
        } else {
            host = s.connIni.server;
            database = s.connIni.database;
            utente = s.connIni.username;
            password = ImpostazioniInstallazione::valore("PasswordServer");
        }
        // Stored before the attempt, so the host that was tried is known after a failure too.
        s.ServerEffettivo = host;
        s.StringaConnessione = CostruisciStringaConnessione(host, database, utente, password);
        ConnessioneServer::TimeOut t;
        t.connessioneSecondi = ImpostazioniInstallazione::intero("TimeOutConnessione", 4000);
        t.comandoSecondi = ImpostazioniInstallazione::intero("TimeOutComando", 4000);
        if (!s.Cn->aperta()) s.Cn->apri(s.StringaConnessione, t);
        return true;
    } catch (const std::exception&) {
        Servizi::dialoghi().messaggio("Connessione con il server MySQL " + s.connIni.server + " fallita",
                                      Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Critica, "Attenzione");
        return false;
    }
}

void ValorizzaVariabiliEPayment() {
    Trappa("ValorizzaVariabiliEPayment", [] {
        Sessione& s = sessione();
        Recordset rs = s.Cn->interroga("Select * from lc_epayment");
        // No row, or more than one, counts as not loaded: the flag goes false, but parameters
        // loaded earlier stay in the session, so the flag has to be tested before they are used.
        if (rs.recordCount() == 1) {
            // Pairs each column with the member it fills, so that one loop copies them all; a
            // further parameter needs only its entry here.
            static const std::pair<const char*, QString ParametriEPayment::*> colonne[] = {
                {"WebAdress", &ParametriEPayment::WebAdress},
                {"PortStr", &ParametriEPayment::PortStr},
                {"Context", &ParametriEPayment::Context},
                {"TranportalID", &ParametriEPayment::TranportalID},
                {"TranportalPassword", &ParametriEPayment::TranportalPassword},
                {"language", &ParametriEPayment::language},
                {"ResponseUrl", &ParametriEPayment::ResponseUrl},
                {"ErrorUrl", &ParametriEPayment::ErrorUrl},
                {"Currency", &ParametriEPayment::Currency},
                {"Udf3", &ParametriEPayment::Udf3},
                {"Udf4", &ParametriEPayment::Udf4},
                {"Udf5", &ParametriEPayment::Udf5}};
            // A Null column fails the copy: the parameters and the flag stay as they were.
            ParametriEPayment p;
            for (const auto& [colonna, campo] : colonne)
                p.*campo = rs.text(colonna);
            s.parametriEPayment = p;
            s.ParametriEPaymentCaricati = true;
        } else {
            s.ParametriEPaymentCaricati = false;
        }
    });
}

void Main(const PassiAvvio& passi) {
    try {
        Sessione& s = sessione();
        // 1-3. The settings (the schema upgrade keeps the error numbers it tolerates itself).
        s.Ini = std::make_shared<clsIniManag>();
        // Has to come before ApriConnessione, which reads the session's connIni.
        LeggiConnIni();
        // 4.
        s.VersioneProgramma = InfoProgramma::corrente().versione();
        // 5.
        s.Connesso = ApriConnessione();
        // ApriConnessione has already shown its own box, so the user sees two. The return is
        // needed as well as TerminaProgramma, since the steps below work on the open connection.
        if (!s.Connesso) {
            Servizi::dialoghi().avviso("Attenzione, impossibile collegarsi al server Praxilo, se il problema "
                                       "persiste contattare l'assistenza.");
            TerminaProgramma();
            return;
        }
        // 6.
        s.ModalitaMaster = MarcatorePresente("master.txt");
        // 7.
        ValorizzaVariabiliEPayment();
        // 8.
        if (passi.controllaVersione) passi.controllaVersione();
        // The version check may have ended the program; without this test the login screen would
        // still be shown.
        if (s.ProgrammaTerminato) return;
        // 9.
        s.ModalitaConfidenziale = false;
        // 10.
        if (passi.mostraLogin) passi.mostraLogin();
    } catch (const Errore& e) {
        // An Errore carries its own text; any other standard exception is first turned into one by
        // ErroreDa.
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
}
