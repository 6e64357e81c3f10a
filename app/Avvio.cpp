#include "Avvio.h"

#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "InfoProgramma.h"
#include "LetturaConnIni.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"

QString ValoreStringaConnessione(const QString& valore) {
    if (!valore.contains(';') && !valore.contains('{') && !valore.contains('}'))
        return valore;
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
        s.Cn = std::make_shared<ConnessioneServer>();
        QString host, database, utente, password;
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
        s.ServerEffettivo = host;
        s.StringaConnessione = CostruisciStringaConnessione(host, database, utente, password);
        ConnessioneServer::TimeOut t;
        t.connessioneSecondi = ImpostazioniInstallazione::intero("TimeOutConnessione", 4000);
        t.comandoSecondi = ImpostazioniInstallazione::intero("TimeOutComando", 4000);
        if (!s.Cn->aperta())
            s.Cn->apri(s.StringaConnessione, t);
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
        if (rs.recordCount() == 1) {
            s.ParametriEPaymentCaricati = false;
            ParametriEPayment p;
            p.WebAdress = rs.text("WebAdress");
            p.PortStr = rs.text("PortStr");
            p.Context = rs.text("Context");
            p.TranportalID = rs.text("TranportalID");
            p.TranportalPassword = rs.text("TranportalPassword");
            p.language = rs.text("language");
            p.ResponseUrl = rs.text("ResponseUrl");
            p.ErrorUrl = rs.text("ErrorUrl");
            p.Currency = rs.text("Currency");
            p.Udf3 = rs.text("Udf3");
            p.Udf4 = rs.text("Udf4");
            p.Udf5 = rs.text("Udf5");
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
        // 1. The local database engine's error numbers the schema upgrade tolerates.
        s.costantiErrore = {3010, 3190, 3191, 3211, 3261, 3262, 3265, 3283, 3375};
        // 2-3. The settings.
        s.Ini = std::make_shared<clsIniManag>();
        LeggiConnIni();
        // 4.
        s.VersioneProgramma = InfoProgramma::corrente().versione();
        // 5.
        s.Connesso = ApriConnessione();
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
        if (passi.controllaVersione)
            passi.controllaVersione();
        if (s.ProgrammaTerminato)
            return;
        // 9.
        s.ModalitaConfidenziale = false;
        // 10.
        if (passi.mostraLogin)
            passi.mostraLogin();
    } catch (const Errore& e) {
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
}
