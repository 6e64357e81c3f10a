/*
 * Sets up process-wide state for one test and puts it back when the object goes. The constructor
 * resets the session, points the program folder at a temporary directory and registers the
 * object's own fakes with Servizi; the destructor withdraws them. In between, a test writes its
 * ini files into that directory, where both writers build a key map, turn it into text and hand it
 * to creaFile.
 */
#include "AmbienteProva.h"

#include "LettoreAccessProva.h"
#include "Percorsi.h"
#include "ServerProva.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QFile>

AmbienteProva::AmbienteProva() {
    azzeraSessione();
    ImpostaCartellaProgramma(dir_.path());
    ImpostaLettoreAccessProva();
    Servizi::impostaDialoghi(&dialoghi);
    Servizi::impostaShell(&shell);
    Servizi::impostaTermina([this] { terminato = true; });
    Servizi::impostaFinestraRegistrazione({});
}

// Servizi was given the addresses of members and a lambda holding `this`, so they are withdrawn
// here, in the body, which runs before the members are destroyed and dir_ deletes the folder.
AmbienteProva::~AmbienteProva() {
    Servizi::impostaDialoghi(nullptr);
    Servizi::impostaShell(nullptr);
    Servizi::impostaTermina({});
    Servizi::impostaFinestraRegistrazione({});
    azzeraSessione();
    ImpostaCartellaProgramma({});
}

// Opening with WriteOnly truncates, so a second call with the same name replaces the file; empty
// contents leave a zero-byte file.
void AmbienteProva::creaFile(const QString& nome, const QByteArray& contenuto) {
    QFile f(percorso(nome));
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
}

void AmbienteProva::scriviConnIni(const QMap<QString, QString>& chiavi) {
    QByteArray testo = "[connessione]\r\n";
    for (auto it = chiavi.begin(); it != chiavi.end(); ++it)
        testo += (it.key() + "=" + it.value() + "\r\n").toUtf8();
    creaFile("conn.ini", testo);
}

void AmbienteProva::scriviConnIniProva(const QMap<QString, QString>& altre) {
    QMap<QString, QString> chiavi{{"server", ServerProva::host()},
                                  {"database", "dblucenta"},
                                  {"username", "dblucenta"},
                                  {"dbmaster", percorso("locale.db")},
                                  {"sede", "N"},
                                  {"ipad", "N"},
                                  {"sede_magazzino_nr", "0"}};
    // Overrides go in last: {"sede", "S"} replaces the "N" above, while a key not listed there is
    // added.
    for (auto it = altre.begin(); it != altre.end(); ++it)
        chiavi[it.key()] = it.value();
    scriviConnIni(chiavi);
}

void AmbienteProva::scriviImpostazioni(const QMap<QString, QString>& altre) {
    QMap<QString, QString> valori{{"PasswordServer", ServerProva::passwordServer()},
                                  {"ServerTest", ServerProva::host()},
                                  {"PasswordTest", ServerProva::passwordTest()},
                                  {"ServerCatalogo", ServerProva::host()},
                                  {"CodiceAmministratore", "AMM1N2024"},
                                  {"CredenzialiProva", "PROV"},
                                  {"CredenzialiMaster", "MAST"},
                                  {"TimeOutConnessione", "20"},
                                  {"TimeOutComando", "120"}};
    for (auto it = altre.begin(); it != altre.end(); ++it)
        valori[it.key()] = it.value();
    QByteArray testo = "[impostazioni]\r\n";
    for (auto it = valori.begin(); it != valori.end(); ++it)
        testo += (it.key() + "=" + it.value() + "\r\n").toUtf8();
    creaFile("impostazioni.ini", testo);
    // Permissions can only be set once the file exists, hence after creaFile; they limit the
    // passwords in it to the owner.
    QFile::setPermissions(percorso("impostazioni.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
