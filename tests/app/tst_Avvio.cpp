// Start-up through Main against the tests' real server: settings, connection, card-payment settings,
// the failure messages and the end of the program.
#include "AmbienteProva.h"
#include "Avvio.h"
#include "InfoProgramma.h"
#include "ServerProva.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

namespace {
// The tests rebuild the server's database, write a connection ini and a settings file into a
// temporary environment, and run Main with replaceable steps. They then look at the session, the
// recorded dialogs and whether the program was told to end. The order matters: server content,
// ini, settings and marker files must be ready before Main runs, because start-up reads them once
// on its way to the login. This script adds one complete card-payment row; it ends with a
// semicolon so that tests can join it with itself or with an UPDATE.
const char* rigaEPayment =
    "INSERT INTO lc_epayment (WebAdress, PortStr, Context, TranportalID, TranportalPassword, language, "
    "ResponseUrl, ErrorUrl, Currency, Udf3, Udf4, Udf5) VALUES ('pay.banca.it', '443', '/gw', 'T1', "
    "'segreto', "
    "'ITA', 'https://r', 'https://e', '978', 'u3', 'u4', 'u5');";
}

class TestAvvio : public QObject {
    Q_OBJECT

    // Runs Main with the login step recorded; true when the login screen would be shown.
    bool avvia() {
        bool login = false;
        PassiAvvio passi;
        passi.mostraLogin = [&] { login = true; };
        Main(passi);
        return login;
    }

private slots:
    // The database is rebuilt before each test without a payment row. Tests that need one call
    // ricrea again with their own script.
    void init() { QCOMPARE(ServerProva::ricrea(), QString()); }

    void aGoodInstallationConnectsAndLoadsThePaymentSettings() {
        QCOMPARE(ServerProva::ricrea(rigaEPayment), QString());
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        QVERIFY(avvia());
        const Sessione& s = sessione();
        QVERIFY(s.Connesso);
        QVERIFY(s.Cn && s.Cn->aperta());
        QCOMPARE(s.ServerEffettivo, ServerProva::host());
        // The whole connection string is compared, order of attributes included. The server
        // address comes from the ini and the password from the settings, and neither is wrapped in
        // braces because it holds no special characters.
        QCOMPARE(s.StringaConnessione, "DRIVER={MySQL ODBC 5.1 Driver};SERVER=" + ServerProva::host() +
                                           ";DATABASE=dblucenta;UID=dblucenta;PWD=" +
                                           ServerProva::passwordServer() + ";OPTION=18475");
        QVERIFY(s.ParametriEPaymentCaricati);
        // The first and the last inserted columns are checked, so a shift in the reading order of
        // the columns would be noticed at one end or the other.
        QCOMPARE(s.parametriEPayment.WebAdress, QString("pay.banca.it"));
        QCOMPARE(s.parametriEPayment.Udf5, QString("u5"));
        QCOMPARE(s.VersioneProgramma, InfoProgramma::corrente().versione());
        QVERIFY(!s.ModalitaMaster);
        QVERIFY(!s.ModalitaTest);
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
        QVERIFY(!ambiente.terminato);
    }

    // The payment settings are accepted from a single row. With two, there is no way to tell which
    // applies, so the flag stays false and the fields stay empty, yet the login is still reached
    // and no message appears.
    void twoPaymentRowsLoadNothingAndShowNothing() {
        QCOMPARE(ServerProva::ricrea(QString(rigaEPayment) + rigaEPayment), QString());
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        QVERIFY(avvia());
        QVERIFY(!sessione().ParametriEPaymentCaricati);
        QCOMPARE(sessione().parametriEPayment.WebAdress, QString());
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    // One Null column is enough to reject the whole row: the loaded flag stays false even though
    // the other columns are good. The error is reported with the name of the loading step, and
    // start-up goes on to the login, since the connection itself works.
    void aNullPaymentColumnIsReportedAndStartUpGoesOn() {
        QCOMPARE(ServerProva::ricrea(QString(rigaEPayment) + "UPDATE lc_epayment SET Udf4 = NULL;"),
                 QString());
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        QVERIFY(avvia());
        QVERIFY(!sessione().ParametriEPaymentCaricati);
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{"Errore: 94 - Utilizzo non valido di Null in: ValorizzaVariabiliEPayment"});
        QCOMPARE(ambiente.dialoghi.mostrati()[0].titolo, QString("Praxilo"));
    }

    // Without the ini there is no server name, and the first message shows "0" in its place. The
    // order of the two messages is part of the check: first the technical one with the critical
    // icon, then the advice to the user without an icon. After them the program ends and the login
    // is not shown.
    void noConnIniShowsTwoMessagesAndEnds() {
        AmbienteProva ambiente;
        ambiente.scriviImpostazioni();
        QVERIFY(!avvia());
        const auto& m = ambiente.dialoghi.mostrati();
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].testo, QString("Connessione con il server MySQL 0 fallita"));
        QCOMPARE(m[0].titolo, QString("Attenzione"));
        QCOMPARE(m[0].icona, Dialoghi::Icona::Critica);
        QCOMPARE(m[0].pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(m[1].testo,
                 QString("Attenzione, impossibile collegarsi al server Praxilo, se il problema persiste "
                         "contattare l'assistenza."));
        QCOMPARE(m[1].titolo, QString("Praxilo"));
        QCOMPARE(m[1].icona, Dialoghi::Icona::Nessuna);
        QVERIFY(ambiente.terminato);
        QVERIFY(!sessione().Connesso);
    }

    // The file test.txt switches start-up to the test account. The ini names a server and a user
    // that would not work, so a successful connection proves that both were replaced by the test
    // server and the administrator account.
    void testModeUsesTheTestAccount() {
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva({{"server", "server.del.connini"}, {"username", "nessuno"}});
        ambiente.scriviImpostazioni();
        ambiente.creaFile("test.txt");
        QVERIFY(avvia());
        const Sessione& s = sessione();
        QVERIFY(s.ModalitaTest);
        QVERIFY(s.Connesso);
        QCOMPARE(s.ServerEffettivo, ServerProva::host());
        QCOMPARE(s.StringaConnessione, "DRIVER={MySQL ODBC 5.1 Driver};SERVER=" + ServerProva::host() +
                                           ";DATABASE=dblucenta;UID=administrator;PWD=" +
                                           ServerProva::passwordTest() + ";OPTION=18475");
    }

    // The attempt goes to the ServerTest address from the settings, but the message names the
    // server of the ini. Anyone reading this message in test mode must not take the name for the
    // address that was tried.
    void testModeFailureNamesTheConnIniServer() {
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva({{"server", "server.del.connini"}});
        ambiente.scriviImpostazioni(
            {{"ServerTest", ServerProva::indirizzoSenzaServer()}}); // nobody listens there
        ambiente.creaFile("test.txt");
        QVERIFY(!avvia());
        // value(0) gives an empty entry when no dialog was recorded, so the comparison fails
        // normally instead of reading past the end of the list.
        QCOMPARE(ambiente.dialoghi.mostrati().value(0).testo,
                 QString("Connessione con il server MySQL server.del.connini fallita"));
        QVERIFY(ambiente.terminato);
    }

    void aServerThatNeverAnswersEndsStartUpWithinTheTimeOut() {
        // The system completes the TCP connection for a listening socket even though nobody
        // accepts it here. The wait therefore happens after connecting, while the client expects
        // the greeting, and the time-out has to cover that phase too.
        QTcpServer muto; // takes connections and never sends the server's greeting
        QVERIFY(muto.listen(QHostAddress(ServerProva::indirizzoMuto()), 3306));
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva({{"server", ServerProva::indirizzoMuto()}});
        ambiente.scriviImpostazioni({{"TimeOutConnessione", "2"}});
        QElapsedTimer t;
        t.start();
        QVERIFY(!avvia());
        // The setting is 2 seconds. The limit of 10 leaves room for a slow machine but still
        // catches a time-out that is ignored, and the measured time is printed on failure.
        QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(ambiente.dialoghi.mostrati().size(), 2);
        QCOMPARE(ambiente.dialoghi.mostrati()[0].testo,
                 "Connessione con il server MySQL " + ServerProva::indirizzoMuto() + " fallita");
        QVERIFY(ambiente.terminato);
    }

    // On a file system that ignores case, a plain existence test for master.txt would also find
    // Master.txt. The real name on disk has to be compared for the second row to give false.
    // Start-up reaches the login in both rows.
    void maintenanceMarkerCountsOnlyInLowerCase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("master");
        QTest::newRow("master.txt") << "master.txt" << true;
        QTest::newRow("Master.txt") << "Master.txt" << false;
    }
    void maintenanceMarkerCountsOnlyInLowerCase() {
        QFETCH(QString, file);
        QFETCH(bool, master);
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        ambiente.creaFile(file);
        QVERIFY(avvia());
        QCOMPARE(sessione().ModalitaMaster, master);
    }

    // The check runs with the connection already open, as the step itself verifies.
    // TerminaProgramma returns to its caller in the tests, so Main has to notice that the end was
    // requested and skip the login by itself.
    void theVersionCheckRunsBeforeTheLoginAndMayEndTheProgram() {
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        bool login = false;
        PassiAvvio passi;
        passi.controllaVersione = [] {
            QVERIFY(sessione().Connesso);
            TerminaProgramma();
        };
        passi.mostraLogin = [&] { login = true; };
        Main(passi);
        QVERIFY(ambiente.terminato);
        QVERIFY(!login);
    }

    void versionTextJoinsTheExecutableNumbers() {
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        InfoProgramma::imposta({1, 7, 0, "Praxilo"});
        avvia();
        // The real numbers are put back before the comparison, because a failing QCOMPARE leaves
        // the function at once and would pass the invented version on to the following tests.
        InfoProgramma::ripristina();
        QCOMPARE(sessione().VersioneProgramma, QString("1.7.0"));
    }

    // Values are wrapped in braces when they hold special characters, so "a;OPTION=0" stays one
    // value instead of adding an attribute. Inside the braces a closing brace is doubled and an
    // opening one is not: "x}y{z" becomes "{x}}y{z}". Plain and empty values stay as they are.
    void connectionStringValuesAreWrappedWhenTheyCouldAddAttributes_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("plain") << "abc123"
                               << "abc123";
        QTest::newRow("semicolon") << "a;OPTION=0"
                                   << "{a;OPTION=0}";
        QTest::newRow("braces") << "x}y{z"
                                << "{x}}y{z}";
        QTest::newRow("empty") << ""
                               << "";
    }
    void connectionStringValuesAreWrappedWhenTheyCouldAddAttributes() {
        QFETCH(QString, valore);
        QFETCH(QString, atteso);
        QCOMPARE(ValoreStringaConnessione(valore), atteso);
    }

    // Takes the wrapping rule through a real login: the driver must turn "{p;w}}d{x=1}" back into
    // the password given to the server. OR REPLACE lets the test run again on a server where the
    // user already exists.
    void aPasswordWithSeparatorsStillLogsIn() {
        const QString password = "p;w}d{x=1";
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "CREATE OR REPLACE USER 'strano'@'%' IDENTIFIED BY 'p;w}d{x=1';"
                     "GRANT SELECT ON dblucenta.* TO 'strano'@'%';"),
                 QString());
        AmbienteProva ambiente;
        ambiente.scriviConnIniProva({{"username", "strano"}});
        ambiente.scriviImpostazioni({{"PasswordServer", password}});
        QVERIFY(avvia());
        QVERIFY(sessione().Connesso);
        QVERIFY(sessione().StringaConnessione.contains("PWD={p;w}}d{x=1};OPTION=18475"));
        // The query runs twice because text() wants a column name, and the inner call gets that
        // name from the result itself. CURRENT_USER() gives the account the server matched, with
        // its host pattern, hence "strano@%" and not the client's address.
        QCOMPARE(sessione()
                     .Cn->interroga("SELECT CURRENT_USER()")
                     .text(sessione().Cn->interroga("SELECT CURRENT_USER()").fieldName(0)),
                 QString("strano@%"));
    }
};

QTEST_GUILESS_MAIN(TestAvvio)
#include "tst_Avvio.moc"
