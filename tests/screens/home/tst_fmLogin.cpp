// The login screen of a shop station, driven through its controls against the tests' real server:
// credentials, the administrator, the session it fills, the access log, the remembered login, the
// prefill by the station's modes, and a login that fails halfway.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "ConfigurazioneLocale.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "InfoProgramma.h"
#include "Navigazione.h"
#include "OtticiProva.h"
#include "ProtezionePassword.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "ggiornaAccesso.h"

#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace OtticiProva;

namespace {

// Counts the paints of the waiting panel and notes what the session held at the first one.
class PitturePannello : public QObject {
public:
    // The start values below cannot come from a real paint the tests expect, so an expected empty
    // code or row 70 also fails when the panel was never painted.
    int pitture = 0;
    QString codiceAllaPrima = "(nessuna)";
    int rigaAllaPrima = -1;

protected:
    // Runs before the panel handles its own event. Returning false lets the event go on, so the
    // panel still paints as usual. The cast is unchecked, so install this filter on widgets only.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && w->isVisible()) {
            // The post-increment compares the count before this paint, so the code and the row are
            // taken once, at the first visible paint, and later paints only raise the count.
            if (pitture++ == 0) {
                codiceAllaPrima = sessione().CodiceCliente;
                rigaAllaPrima = w->y();
            }
        }
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each test and
// each data row; the private helpers above them are not run on their own. A slot ending in _data
// feeds the rows of the slot with the same name.
class TestFmLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Raised by the callback that init() installs in place of the home page, so a test can tell
    // that a login got through without opening the real window.
    int homeAperte = 0;

    QString fileLocale() const { return amb->percorso("locale.db"); }

    // Start-up as the program runs it, up to the login screen.
    fmLogin* avvia() {
        // Gives a null pointer when start-up ended before a login screen was opened, which the
        // tests of a missing or unusable local database rely on. Files that steer the start, such
        // as the ini and the mode files, must be written before this call.
        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        return login();
    }
    // Types the credentials and presses "entra".
    void entra(fmLogin* f, const QString& codice, const QString& password) {
        // setText replaces whatever the start prefilled. The simulated click is handled before
        // mouseClick returns, so the session, the messages and the tables can be checked right
        // after this call; only the window's deletion comes later.
        controllo(f, "txUte_0")->setText(codice);
        controllo(f, "txUte_1")->setText(password);
        QTest::mouseClick(controllo<QPushButton>(f, "butConferma"), Qt::LeftButton);
    }
    QStringList accessi() {
        // Ordering by id gives the rows in the order they were written. The time is left out
        // because it cannot be predicted; the exit record test checks its format on its own.
        return righe("select codice_cliente, modo, data, versione from lc_accessi order by id");
    }
    QStringList online() {
        // Sorted by code and not by time of login: after RSS001 and then BNC002 log in, BNC002
        // still comes first.
        return righe("select codice_cliente, data from lc_online order by codice_cliente");
    }
    int righeConfigurazione() {
        // Counts in the file itself rather than through the session's recordset, so it shows what
        // was really stored.
        return DatabaseLocaleProva::valore(fileLocale(), "select count(*) from configurazione").toInt();
    }
    static QString oggi() { return QDate::currentDate().toString("yyyy-MM-dd"); }

private slots:
    void init() {
        // The helpers return an error text, empty on success, so comparing with an empty string
        // prints the reason when one fails. The server data is rebuilt each time because some
        // tests drop a table, delete rows or set columns to null.
        QCOMPARE(ServerProva::ricrea(Righe), QString());
        amb = std::make_unique<AmbienteProva>();
        amb->scriviConnIniProva();
        amb->scriviImpostazioni();
        // Needs amb, since fileLocale() asks it for the path.
        QCOMPARE(DatabaseLocaleProva::crea(fileLocale()), QString());
        // This version is what the tests expect back, as "release 1.67.0" on the screen and as
        // "1.67.0" in the access log.
        InfoProgramma::imposta({1, 67, 0, "Praxilo"});
        homeAperte = 0;
        // The callback captures this test object and is held outside it, so cleanup() has to clear
        // it again.
        fmLogin::impostaAperturaHomePage([this] { ++homeAperte; });
    }
    void cleanup() {
        // Qt Test calls this after a failed test too, so no window, callback or program version
        // carries over into the next one. The windows go first, while the environment they were
        // opened in still exists.
        chiudiFinestre();
        fmLogin::impostaAperturaHomePage({});
        InfoProgramma::ripristina();
        amb.reset();
    }

    void theScreenShowsItsTexts() {
        fmLogin* f = avvia();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Lucenta - Accesso al Programma"));
        QCOMPARE(controllo<QLabel>(f, "lbVersione")->text(), QString("release 1.67.0"));
        // The Italian locale is named outright, so the expected day and month names do not depend
        // on the language of the machine running the test.
        QCOMPARE(controllo<QLabel>(f, "lbData")->text(),
                 QLocale(QLocale::Italian).toString(QDate::currentDate(), "dddd d MMMM yyyy"));
        QCOMPARE(controllo<QPushButton>(f, "butConferma")->text(), QString("entra"));
        QCOMPARE(controllo<QPushButton>(f, "butEsci")->text(), QString("chiudi"));
        QCOMPARE(controllo<QWidget>(f, "imgExit")->toolTip(), QString("Chiudi "));
        QCOMPARE(controllo(f, "txUte_1")->echoMode(), QLineEdit::Password);
        // Seven characters must show as seven asterisks. The password echo mode alone leaves the
        // mask character to the widget style, so this check pins the character as well.
        controllo(f, "txUte_1")->setText("segreta");
        QCOMPARE(controllo(f, "txUte_1")->displayText(), QString("*******"));
        QVERIFY(!controllo<QWidget>(f, "picCollegamento")->isVisible());
        QVERIFY(!controllo<QWidget>(f, "picOttici")->isVisible());
        QVERIFY(!controllo<QWidget>(f, "lbSede")->isVisible());
        QStringList testi;
        // findChildren goes through the nested widgets and includes hidden ones, so texts on a
        // panel that is not showing at this point are found too.
        for (QLabel* l : f->findChildren<QLabel*>())
            testi << l->text();
        for (const char* atteso :
             {"ACCESSO AREA RISERVATA", "PRAXILO", "Codice Cliente", "Password",
              "COLLEGAMENTO CON IL SERVER IN CORSO", "l'operazione può richiedere qualche secondo..."})
            QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void credentials_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("cliente"); // logged-in customer code; empty = nobody
        QTest::addColumn<QString>("messaggio");
        // One text serves a wrong password, an unknown code and an optician without a password
        // alike, so the message does not tell which of them was the case.
        const QString nonValide =
            "Attenzione, credenziali di accesso non valide, si prega di riprovare o contattare "
            "l'assistenza Praxilo.";
        const QString compilare = "Compilare Codice Cliente e Password.";
        QTest::newRow("right") << "RSS001"
                               << "rossi"
                               << "RSS001"
                               << "";
        QTest::newRow("blanks around both are not sent") << "  RSS001 "
                                                         << " rossi  "
                                                         << "RSS001"
                                                         << "";
        QTest::newRow("wrong password") << "RSS001"
                                        << "rosso"
                                        << "" << nonValide;
        // The password compares exactly, the code as the server compares names.
        QTest::newRow("password in capitals") << "RSS001"
                                              << "ROSSI"
                                              << "" << nonValide;
        QTest::newRow("password with an accent") << "VRD003" << QString::fromUtf8("vèrdi") << "" << nonValide;
        // The session, the log and the online list must hold RSS001, the server's spelling, and
        // not the rss001 that was typed.
        QTest::newRow("code in lower case") << "rss001"
                                            << "rossi"
                                            << "RSS001"
                                            << "";
        // The apostrophe has to reach the server as part of the code. Placed unescaped in a quoted
        // SQL string it would end the string after the O.
        QTest::newRow("apostrophe in the code") << "O'NEIL"
                                                << "apice"
                                                << "O'NEIL"
                                                << "";
        QTest::newRow("quote and comment") << "a\\' OR 1=1 -- "
                                           << "x"
                                           << "" << nonValide;
        QTest::newRow("always true") << "' OR '1'='1"
                                     << "' OR '1'='1"
                                     << "" << nonValide;
        QTest::newRow("comment after the code") << "RSS001' -- "
                                                << "niente"
                                                << "" << nonValide;
        QTest::newRow("optician without password") << "NOPW"
                                                   << "x"
                                                   << "" << nonValide;
        QTest::newRow("empty code") << ""
                                    << "rossi"
                                    << "" << compilare;
        // Three blanks are trimmed to nothing before the check for empty boxes, so this row gets
        // the request to fill in both boxes and not the message about invalid credentials.
        QTest::newRow("blank password") << "RSS001"
                                        << "   "
                                        << "" << compilare;
    }
    void credentials() {
        QFETCH(QString, codice);
        QFETCH(QString, password);
        QFETCH(QString, cliente);
        QFETCH(QString, messaggio);
        // The window is deleted after a successful login. QPointer then turns null, where a plain
        // pointer would be left dangling and could not be tested.
        QPointer<fmLogin> f = avvia();
        QVERIFY(f);
        entra(f, codice, password);
        // An empty expected message stands for a login without any dialog.
        QCOMPARE(amb->dialoghi.ultimo(), messaggio);
        if (messaggio.startsWith("Compilare"))
            QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Informazione);
        QCOMPARE(sessione().CodiceCliente, cliente);
        // A refused login must leave no trace: the screen stays, the waiting panel is hidden
        // again, and neither the server's tables nor the local file gain a row.
        if (cliente.isEmpty()) {
            QVERIFY(f && f->isVisible());
            QVERIFY(!controllo<QWidget>(f, "picCollegamento")->isVisible());
            QCOMPARE(homeAperte, 0);
            QCOMPARE(accessi(), QStringList());
            QCOMPARE(online(), QStringList());
            QCOMPARE(righeConfigurazione(), 0);
        } else {
            // The deletion happens in the event loop, so the check is repeated while events are
            // processed until the pointer is null or the time runs out.
            QTRY_VERIFY(f.isNull());
            QCOMPARE(homeAperte, 1);
            QCOMPARE(accessi(), QStringList{cliente + "|entrata|" + oggi() + "|1.67.0"});
            QCOMPARE(online(), QStringList{cliente + "|" + oggi()});
            QCOMPARE(righeConfigurazione(), 1);
        }
    }

    // Each expected value belongs to the RSS001 optician or to the warehouse and laboratory rows
    // his record points to, both number 1, so the test covers the lookups that follow the
    // credentials check as well.
    void theSessionTakesTheOpticianAndHisWarehouse() {
        Sessione& s = sessione();
        fmLogin* f = avvia();
        s.ModalitaAmministratore = true; // left from an earlier login of the run
        entra(f, "RSS001", "rossi");
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QVERIFY(!s.ModalitaAmministratore);
        QCOMPARE(s.CodiceCliente, QString("RSS001"));
        QCOMPARE(s.RagioneSociale, QString("Ottica Rossi"));
        // QCOMPARE wants the same type on both sides, hence the cast of the literal to int16_t.
        QCOMPARE(s.EsclusivoOttico, int16_t(1));
        QVERIFY(s.PagamentoOnline);
        QVERIFY(!s.EsenteIva); // "n" in lower case is no as well
        QCOMPARE(s.SpesaTrasportoOttico, 7.5);
        QCOMPARE(s.SpesaContrassegnoOttico, 5.99);
        QCOMPARE(s.MagazzinoOttico, int16_t(1));
        QCOMPARE(s.MagazzinoOtticoTesto, QString("1"));
        QCOMPARE(s.LaboratorioOttico, int16_t(1));
        QCOMPARE(s.LinkLaboratorio, QString("https://lab.example/accesso?u=<varno_user>&p=<varno_pass>"));
        QCOMPARE(s.UtentePortale.toString(), QString("rossi.lab"));
        QCOMPARE(s.PasswordPortale.toString(), QString("lab2024"));
        // For this optician the entries 1 and 6 to 10 are on; BNC002 in the next test gets entry 1
        // alone, and the administrator none.
        const std::array<bool, 11> menu{false, true, false, false, false, false,
                                        true,  true, true,  true,  true};
        QCOMPARE(s.MenuVisibile, menu);
    }

    void nullsReadAsTheirDefaults() {
        // BNC002: esclusivo, pag_online and laboratorio Null, the portal credentials Null.
        Sessione& s = sessione();
        // Set to true beforehand so that the false expected below proves the login wrote the
        // default for Null, and did not merely leave the field at its start value.
        s.PagamentoOnline = true;
        fmLogin* f = avvia();
        entra(f, "BNC002", "bianchi");
        QCOMPARE(s.CodiceCliente, QString("BNC002"));
        QCOMPARE(s.EsclusivoOttico, int16_t(0));
        QVERIFY(!s.PagamentoOnline);
        QVERIFY(s.EsenteIva);
        QCOMPARE(s.LaboratorioOttico, int16_t(0));
        // isNull tells a Null taken over from the server apart from an empty text, which
        // toString() would show alike.
        QVERIFY(s.UtentePortale.isNull());
        QVERIFY(s.PasswordPortale.isNull());
        QCOMPARE(s.MagazzinoOtticoTesto, QString("2"));
        const std::array<bool, 11> menu{false, true,  false, false, false, false,
                                        false, false, false, false, false};
        QCOMPARE(s.MenuVisibile, menu);
        // No laboratory 0: the message, and the login goes on.
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Attenzione, informazioni non trovate in lc_laboratorio per Identificativo: 0"});
    }

    void administratorInLowerCaseLogsInWithoutAskingTheServer() {
        fmLogin* f = avvia();
        // The server's opticians are gone: a lookup would fail.
        QCOMPARE(ServerProva::eseguiComeAmministratore("DROP TABLE lc_ottici;"), QString());
        // The surrounding blanks are dropped and the case is ignored when the administrator is
        // recognised.
        entra(f, " admin ", "amm1n2024");
        const Sessione& s = sessione();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QVERIFY(s.ModalitaAmministratore);
        // The session and the access log keep the code in the case it was typed, while the portal
        // credentials below are in capitals.
        QCOMPARE(s.CodiceCliente, QString("admin"));
        QCOMPARE(s.MagazzinoOttico, int16_t(0));
        QCOMPARE(s.UtentePortale.toString(), QString("ADMIN"));
        QCOMPARE(s.PasswordPortale.toString(), QString("AMM1N2024"));
        QCOMPARE(s.RagioneSociale, QString());
        QCOMPARE(s.EsclusivoOttico, int16_t(0));
        // The outer parentheses keep the comma of the template arguments from being read as a
        // separator between macro arguments.
        QCOMPARE(s.MenuVisibile, (std::array<bool, 11>{}));
        QCOMPARE(homeAperte, 1);
        QCOMPARE(accessi(), QStringList{"admin|entrata|" + oggi() + "|1.67.0"});
        QCOMPARE(online(), QStringList{"admin|" + oggi()});
        // Unlike an optician's first login, the administrator's leaves no remembered row in the
        // local database.
        QCOMPARE(righeConfigurazione(), 0);
    }

    void enterLogsInFromThePasswordBoxOnly() {
        QPointer<fmLogin> f = avvia();
        // Both boxes hold valid credentials before any key is pressed, so a login wrongly started
        // from the code box would succeed and show up in the checks below.
        controllo(f, "txUte_0")->setText("RSS001");
        controllo(f, "txUte_1")->setText("rossi");
        // Return and the keypad's Enter are two separate key codes in Qt, so both are tried.
        QTest::keyClick(controllo(f, "txUte_0"), Qt::Key_Return);
        QTest::keyClick(controllo(f, "txUte_0"), Qt::Key_Enter);
        QVERIFY(f && f->isVisible());
        QCOMPARE(sessione().CodiceCliente, QString());
        QCOMPARE(accessi(), QStringList());
        QCOMPARE(online(), QStringList());
        QCOMPARE(righeConfigurazione(), 0);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // Nothing but the box receiving the key has changed since the refused attempts, so the
        // login that follows is due to the password box alone.
        QTest::keyClick(controllo(f, "txUte_1"), Qt::Key_Return);
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        QTRY_VERIFY(f.isNull());
        QCOMPARE(homeAperte, 1);
        QCOMPARE(accessi().size(), 1);
        QCOMPARE(online(), QStringList{"RSS001|" + oggi()});
        QCOMPARE(righeConfigurazione(), 1);
    }

    void theWaitingPanelIsPaintedBeforeTheServerAnswers() {
        fmLogin* f = avvia();
        auto* pannello = controllo<QWidget>(f, "picCollegamento");
        PitturePannello filtro;
        // Installed before the login starts, because the panel is shown and painted while entra()
        // is still running.
        pannello->installEventFilter(&filtro);
        entra(f, "RSS001", "rossi");
        // The number of repaints depends on the platform, so at least one is asked for and not an
        // exact count.
        QVERIFY(filtro.pitture >= 1);
        QCOMPARE(filtro.codiceAllaPrima, QString()); // painted before the optician was read
        // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and 1050 / 15 gives
        // 70.
        QCOMPARE(filtro.rigaAllaPrima, 70);          // 1050 twips from the top
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        // The check stops before the panel when a box is empty.
        QCOMPARE(ServerProva::ricrea(Righe), QString());
        fmLogin* g = avvia();
        auto* altro = controllo<QWidget>(g, "picCollegamento");
        PitturePannello nessuna;
        altro->installEventFilter(&nessuna);
        entra(g, "", "");
        QCOMPARE(nessuna.pitture, 0);
    }

    void theFirstLoginIsRememberedAndLaterOnesLeaveIt() {
        Sessione& s = sessione();
        QPointer<fmLogin> f = avvia();
        // With nothing to prefill the cursor waits in the code box; once a code is remembered it
        // starts in the password box, as checked further down.
        QCOMPARE(f->focusWidget(), controllo<QWidget>(f, "txUte_0"));
        entra(f, "RSS001", "rossi");
        QCOMPARE(righe("select count(*) from lc_accessi"), QStringList{"1"});
        // Joining with || gives Null as soon as one column is Null, so this single comparison also
        // proves that every listed column was filled.
        QCOMPARE(DatabaseLocaleProva::valore(
                     fileLocale(),
                     "select codice_cliente || '|' || ragione_sociale || '|' || indirizzo || '|' || cap "
                     "|| '|' || localita || '|' || provincia || '|' || partita_iva from configurazione"),
                 QString("RSS001|Ottica Rossi|Via Roma 12|20121|Milano|MI|01234567890"));
        const QString memorizzata =
            DatabaseLocaleProva::valore(fileLocale(), "select password from configurazione");
        QVERIFY(!memorizzata.contains("rossi"));
        // The stored text does not contain the typed password, yet the reading function gives it
        // back unchanged, so the protection has to stay reversible.
        QCOMPARE(LeggiPasswordConfigurazione(*s.DbLocale, s.RsConfigurazione), QString("rossi"));

        // The head office's way back to the login: the same run, another optician.
        QTRY_VERIFY(f.isNull());
        MostraLogin();
        // The earlier window is gone, so the pointer is taken anew. This screen was opened without
        // a new start, and it already shows the code stored by the first login.
        f = login();
        QCOMPARE(controllo(f, "txUte_0")->text(), QString("RSS001"));
        QCOMPARE(f->focusWidget(), controllo<QWidget>(f, "txUte_1"));
        entra(f, "BNC002", "bianchi");
        QCOMPARE(s.CodiceCliente, QString("BNC002"));
        QCOMPARE(righe("select codice_cliente, modo from lc_accessi order by id"),
                 (QStringList{"RSS001|entrata", "BNC002|entrata"}));
        QCOMPARE(online(), (QStringList{"BNC002|" + oggi(), "RSS001|" + oggi()}));
        // The second optician neither adds a row nor replaces the first one's, although both
        // logins are in the server's log.
        QCOMPARE(righeConfigurazione(), 1);
        QCOMPARE(DatabaseLocaleProva::valore(fileLocale(), "select codice_cliente from configurazione"),
                 QString("RSS001"));

        // The next start prefills the first optician's code.
        chiudiFinestre();
        // Closing the windows and clearing the session stands in for ending the program; the local
        // file stays, so the code found afterwards can only come from there.
        azzeraSessione();
        f = avvia();
        QVERIFY(f);
        QCOMPARE(controllo(f, "txUte_0")->text(), QString("RSS001"));
        // Only the code is prefilled, even though the password is stored beside it.
        QCOMPARE(controllo(f, "txUte_1")->text(), QString());
    }

    void theRememberedRowWithANullCodeIsReported() {
        QCOMPARE(DatabaseLocaleProva::esegui(fileLocale(),
                                             "insert into configurazione (ragione_sociale) values ('x')"),
                 QString());
        // The Null is reported during start-up, but it does not stop it: the screen opens with an
        // empty code box.
        fmLogin* f = avvia();
        QVERIFY(f);
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Errore: 94 - Utilizzo non valido di Null in: TestLogin"});
        QCOMPARE(controllo(f, "txUte_0")->text(), QString());
    }

    void prefill_data() {
        // The rows fix an order of precedence: the ipad setting wins over test.txt, test.txt over
        // master.txt, and master.txt over the remembered code. With test and master both present,
        // for example, the test login is filled in.
        QTest::addColumn<QString>("ipad");
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("ricordato");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::newRow("nothing") << "N" << false << false << false << ""
                                 << "";
        QTest::newRow("remembered code") << "N" << false << false << true << "RSS001"
                                         << "";
        QTest::newRow("maintenance replaces the remembered code") << "N" << false << true << true << "MAST"
                                                                  << "MAST";
        QTest::newRow("test") << "N" << true << false << true << "PROV"
                              << "PROV";
        QTest::newRow("test before maintenance") << "N" << true << true << false << "PROV"
                                                 << "PROV";
        QTest::newRow("ipad with master.txt") << "S" << false << true << true << "ADMIN"
                                              << "AMM1N2024";
        QTest::newRow("ipad before test") << "S" << true << false << false << "ADMIN"
                                          << "AMM1N2024";
        // Only a capital S switches the setting on, so this row falls through to the remembered
        // code.
        QTest::newRow("ipad in lower case is no ipad") << "s" << false << false << true << "RSS001"
                                                       << "";
    }
    void prefill() {
        QFETCH(QString, ipad);
        QFETCH(bool, test);
        QFETCH(bool, master);
        QFETCH(bool, ricordato);
        QFETCH(QString, codice);
        QFETCH(QString, password);
        // Replaces the ini written by init(), and must come before avvia(), which reads it.
        amb->scriviConnIniProva({{"ipad", ipad}});
        if (test) amb->creaFile("test.txt");
        if (master) amb->creaFile("master.txt");
        if (ricordato)
            QCOMPARE(DatabaseLocaleProva::esegui(fileLocale(), "insert into configurazione (codice_cliente, "
                                                               "password) values ('RSS001', 'rossi')"),
                     QString());
        fmLogin* f = avvia();
        QVERIFY(f);
        QCOMPARE(controllo(f, "txUte_0")->text(), codice);
        QCOMPARE(controllo(f, "txUte_1")->text(), password);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void aMissingLocalDatabaseEndsTheProgram() {
        // Points the start at a file that does not exist, in place of the local database that
        // init() created.
        amb->scriviConnIniProva({{"dbmaster", amb->percorso("manca.db")}});
        QVERIFY(!avvia());
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Attenzione, errore nella ricerca del database principale (" +
                             amb->percorso("manca.db") + "), contattare l' assistenza Praxilo"});
        // The request to end the program is only recorded here, so the test process goes on and
        // can check it.
        QVERIFY(amb->terminato);
        QVERIFY(!finestraAperta("fmLogin"));
    }

    // A local database that does not open has its one message, then the program ends: no login screen
    // and no reports of the steps that would have used it.
    void aLocalDatabaseThatDoesNotOpenEndsTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("critico");
        QTest::newRow("no database") << "testo" << MessaggioArchivioDanneggiato << true;
        QTest::newRow("an Access file that crashes its reader")
            << "segv" << MessaggioArchivioDanneggiato << true;
        QTest::newRow("held by another program")
            << "bloccato"
            << QString::fromUtf8(
                   "Errore: 3045 - Impossibile utilizzare 'locale.db'. File già in uso. in: Apri_Databas")
            << false;
    }
    void aLocalDatabaseThatDoesNotOpenEndsTheProgram() {
        QFETCH(QString, file);
        QFETCH(QString, messaggio);
        QFETCH(bool, critico);
        // Declared outside the branches because in the "bloccato" case it must keep the file open
        // and locked until avvia() has run; a local inside the branch would be gone by then.
        DatabaseLocale altro;
        if (file == "testo") {
            // Overwrites the valid database from init() with plain text under the same name.
            amb->creaFile("locale.db", "questo non è un archivio\n");
        } else if (file == "segv") {
            const QString access = amb->percorso("locale.mdb");
            // Works on a copy, so the fixture stays as it is. QFile::copy returns false if the
            // target already exists or the source is missing, which ends the test here.
            QVERIFY(QFile::copy(ServerProva::cartellaSorgenti() + "/tests/fixtures/access/damaged/segv.mdb",
                                access));
            amb->scriviConnIniProva({{"dbmaster", access}});
        } else {
            altro.apri(fileLocale(), {.esclusivo = true, .attesaBloccoMs = 100});
        }
        QVERIFY(!avvia());
        // Comparing the whole list, not just the last text, also proves that no second message
        // followed.
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        if (critico) QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Critica);
        QVERIFY(amb->terminato);
        QVERIFY(!finestraAperta("fmLogin"));
        // Nothing is left beside a damaged Access file.
        QCOMPARE(QDir(amb->cartella()).entryList({"locale.mdb*"}, QDir::Files),
                 file == "segv" ? QStringList{"locale.mdb"} : QStringList{});
    }

    // No login is made here: the start alone must replace the clear password in the row, and
    // reading it back must still give the same password.
    void aRememberedClearPasswordIsStoredProtectedAtTheFirstStart() {
        QCOMPARE(DatabaseLocaleProva::esegui(fileLocale(), "insert into configurazione (codice_cliente, "
                                                           "password) values ('RSS001', 'rossi')"),
                 QString());
        fmLogin* f = avvia();
        QVERIFY(f);
        QCOMPARE(controllo(f, "txUte_0")->text(), QString("RSS001"));
        const QString memorizzata =
            DatabaseLocaleProva::valore(fileLocale(), "select password from configurazione");
        QVERIFY(ProtezionePassword::protetto(memorizzata));
        QVERIFY(!memorizzata.contains("rossi"));
        QCOMPARE(LeggiPasswordConfigurazione(*sessione().DbLocale, sessione().RsConfigurazione),
                 QString("rossi"));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void aLoginThatFailsHalfwayChangesNothing_data() {
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("messaggio");
        // Shared by the rows that each set one column to null, so each of those columns is shown
        // to stop the login by itself.
        const QString nullo = "Errore: 94 - Utilizzo non valido di Null in: TestLogin";
        QTest::newRow("null company name")
            << "update lc_ottici set ragione_sociale = null where id = 1" << nullo;
        QTest::newRow("null transport fee")
            << "update lc_ottici set spesa_trasporto = null where id = 1" << nullo;
        QTest::newRow("null cash fee")
            << "update lc_ottici set spesa_contrassegno = null where id = 1" << nullo;
        QTest::newRow("null warehouse") << "update lc_ottici set magazzino = null where id = 1" << nullo;
        QTest::newRow("null laboratory link")
            << "update lc_laboratorio set link = null where id = 1" << nullo;
        // A missing warehouse row stops the login, whereas a missing laboratory row is only
        // reported, as the LAB9 test shows.
        QTest::newRow("no warehouse row")
            << "delete from lc_magazzini where id = 1"
            << "Errore: 3021 - BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione "
               "richiesta richiede un record corrente. in: TestLogin";
    }
    void aLoginThatFailsHalfwayChangesNothing() {
        QFETCH(QString, guasto);
        QFETCH(QString, messaggio);
        QCOMPARE(ServerProva::eseguiComeAmministratore(guasto + ";"), QString());
        Sessione& s = sessione();
        QPointer<fmLogin> f = avvia();
        // What an earlier login of the run left.
        s.CodiceCliente = "PRIMA";
        // These leftovers differ from what RSS001 would bring, for instance a transport fee of
        // 1.25 against 7.5 and warehouse 7 against 1, so a field written before the failure would
        // show.
        s.RagioneSociale = "Ottica Prima";
        s.ModalitaAmministratore = true;
        s.EsclusivoOttico = 5;
        s.MagazzinoOttico = 7;
        s.MagazzinoOtticoTesto = "7";
        s.LinkLaboratorio = "https://prima.example/";
        s.MenuVisibile[3] = true;
        s.SpesaTrasportoOttico = 1.25;
        entra(f, "RSS001", "rossi");
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QVERIFY(f && f->isVisible());
        QVERIFY(!controllo<QWidget>(f, "picCollegamento")->isVisible());
        QCOMPARE(homeAperte, 0);
        QCOMPARE(s.CodiceCliente, QString("PRIMA"));
        QCOMPARE(s.RagioneSociale, QString("Ottica Prima"));
        QVERIFY(s.ModalitaAmministratore);
        QCOMPARE(s.EsclusivoOttico, int16_t(5));
        QCOMPARE(s.MagazzinoOttico, int16_t(7));
        QCOMPARE(s.MagazzinoOtticoTesto, QString("7"));
        QCOMPARE(s.LinkLaboratorio, QString("https://prima.example/"));
        QVERIFY(s.MenuVisibile[3]);
        // RSS001 has entry 1 on and entry 3 off, the reverse of the state prepared here, so the
        // two checks together catch a menu that was replaced too early.
        QVERIFY(!s.MenuVisibile[1]);
        QCOMPARE(s.SpesaTrasportoOttico, 1.25);
        // Nothing set the portal user before, so it must still be Null after the failed login.
        QVERIFY(s.UtentePortale.isNull());
        QCOMPARE(righeConfigurazione(), 0);
        QCOMPARE(accessi(), QStringList());
        QCOMPARE(online(), QStringList());
    }

    void aMissingLaboratoryIsToldAndTheLoginGoesOn() {
        Sessione& s = sessione();
        // When the laboratory is not found the login takes its number, 9, but leaves the link
        // untouched, so the earlier address must still be there at the end.
        s.LinkLaboratorio = "https://precedente.example/";
        QPointer<fmLogin> f = avvia();
        entra(f, "LAB9", "lab9");
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Attenzione, informazioni non trovate in lc_laboratorio per Identificativo: 9"});
        QCOMPARE(amb->dialoghi.mostrati()[0].titolo, QString("Praxilo"));
        QCOMPARE(s.CodiceCliente, QString("LAB9"));
        QCOMPARE(s.LaboratorioOttico, int16_t(9));
        QCOMPARE(s.LinkLaboratorio, QString("https://precedente.example/"));
        QTRY_VERIFY(f.isNull());
        QCOMPARE(accessi().size(), 1);
    }

    void theExitRecordRemovesTheOpticianFromTheOnlineList() {
        fmLogin* f = avvia();
        entra(f, "RSS001", "rossi");
        // Adds a second, older row for RSS001 beside the one from today's login, plus one for
        // another optician. The exit must remove both RSS001 rows whatever their date and leave
        // BNC002 alone.
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "insert into lc_online values ('BNC002', '2020-01-01'), ('RSS001', '2020-01-01');"),
                 QString());
        ggiornaAccesso("uscita");
        QCOMPARE(accessi(), (QStringList{"RSS001|entrata|" + oggi() + "|1.67.0",
                                         "RSS001|uscita|" + oggi() + "|1.67.0"}));
        QCOMPARE(online(), QStringList{"BNC002|2020-01-01"});
        // Accepts an hour of one or two digits, such as 9:05:07 or 14:05:07, in both the entry and
        // the exit record.
        const QStringList ore = righe("select ora from lc_accessi");
        for (const QString& ora : ore)
            QVERIFY2(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}$").match(ora).hasMatch(), qPrintable(ora));
    }

    void closingTheScreenOpensNothing_data() {
        QTest::addColumn<QString>("comando");
        QTest::newRow("chiudi") << "butEsci";
        QTest::newRow("close picture") << "imgExit";
    }
    void closingTheScreenOpensNothing() {
        QFETCH(QString, comando);
        QPointer<fmLogin> f = avvia();
        // One of the two controls is a push button and the other a picture, so they are fetched by
        // their common base type.
        QTest::mouseClick(controllo<QWidget>(f, comando), Qt::LeftButton);
        QTRY_VERIFY(f.isNull());
        QCOMPARE(homeAperte, 0);
        QCOMPARE(accessi(), QStringList());
    }

    void aSuccessfulLoginOpensTheHomePage() {
        // Removes the counting callback from init(), so the login takes its normal way and opens
        // the real home page; cleanup() closes that window.
        fmLogin::impostaAperturaHomePage({});
        QPointer<fmLogin> f = avvia();
        entra(f, "RSS001", "rossi");
        QTRY_VERIFY(f.isNull());
        QVERIFY(finestraAperta("fmHomePage"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFmLogin)
#include "tst_fmLogin.moc"
