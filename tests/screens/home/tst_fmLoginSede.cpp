// The login screen of a head-office station against the tests' real server: the optician list (by
// warehouse, by name, by code), which never holds a password, and the double click that logs in as the
// chosen optician after the server has confirmed his code and password.
#include "AmbienteProva.h"
#include "Avvio.h"
#include "DatabaseLocaleProva.h"
#include "GrigliaDati.h"
#include "Navigazione.h"
#include "OtticiProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "ggiornaAccesso.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace OtticiProva;

// Drives the login window in head-office mode through its own widgets and checks what a login
// leaves behind. Before a test or data row runs, the server tables, the settings and the local
// database are built anew; avvia then writes the station's connection settings and runs Main up to
// the login window. The helpers read the grid, type searches and double-click a row by company
// name. Outcomes are read from the session, the server tables, the local database, the recorded
// dialogs and homeAperte, which counts calls to the home page callback.
class TestFmLoginSede : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Raised by the callback that init installs and zeroed there, so a count from one data row
    // can't leak into the next.
    int homeAperte = 0;

    // A capital "S" in sede makes the station a head office, and magazzino is written as text so
    // that tests can pass an empty or non-numeric value. Main returns with the window still open,
    // and login() then finds it.
    fmLogin* avvia(const QString& magazzino = "0") {
        amb->scriviConnIniProva({{"sede", "S"}, {"sede_magazzino_nr", magazzino}});
        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        return login();
    }
    static GrigliaDati* griglia(fmLogin* f) { return controllo<GrigliaDati>(f, "griOttici"); }
    // The company names the list shows, in its order.
    static QStringList elenco(fmLogin* f) {
        QStringList nomi;
        QAbstractItemModel* m = griglia(f)->model();
        // The column is looked up by field name in the recordset and then used on the grid's
        // model, so both must keep the same column order.
        const int c = f->rsOttici().fieldIndex("ragione_sociale");
        for (int r = 0; r < m->rowCount(); ++r)
            nomi << m->index(r, c).data().toString();
        return nomi;
    }
    // Both boxes are set on each call, so text from an earlier search can't linger. casella
    // chooses which one receives Return: 0 is the name, 1 the code.
    static void cerca(fmLogin* f, const QString& nome, const QString& codice, int casella = 0) {
        controllo(f, "txCerca_0")->setText(nome);
        controllo(f, "txCerca_1")->setText(codice);
        QTest::keyClick(controllo(f, QString("txCerca_%1").arg(casella)), Qt::Key_Return);
    }
    static void doppioClic(fmLogin* f, const QString& ragioneSociale) {
        // indexOf gives -1 for a name that isn't listed; the check below then fails the test and
        // leaves this helper before that row number is used.
        const int riga = elenco(f).indexOf(ragioneSociale);
        QVERIFY2(riga >= 0, qPrintable(ragioneSociale));
        GrigliaDati* g = griglia(f);
        const QModelIndex i = g->model()->index(riga, f->rsOttici().fieldIndex("ragione_sociale"));
        // The click point is in viewport coordinates, so the row has to be scrolled into view
        // before its rectangle is taken.
        g->scrollTo(i);
        // As the window system sends a double click: press, release, double click, release.
        const QPoint punto = g->visualRect(i).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, punto);
    }

    // The full list in the order the grid must show it, by name. Opticians without a code or a
    // password are listed too; they are turned away at the double click, not here.
    const QStringList tutti{"Centro Ottico Verdi",        "L'Ottica di O'Neil", "Ottica Bianchi",
                            "Ottica Laboratorio Lontano", "Ottica Rossi",       "Ottica Senza Codice",
                            "Ottica Senza Password"};

private slots:
    void init() {
        // The distributor's table of opticians has no key column of its own that the client may rely on.
        QCOMPARE(ServerProva::ricrea(QString(Righe) + "ALTER TABLE lc_ottici DROP COLUMN id;"), QString());
        // The environment has to exist before the local database, because percorso places that
        // file within it.
        amb = std::make_unique<AmbienteProva>();
        amb->scriviImpostazioni();
        QCOMPARE(DatabaseLocaleProva::crea(amb->percorso("locale.db")), QString());
        homeAperte = 0;
        fmLogin::impostaAperturaHomePage([this] { ++homeAperte; });
    }
    // Windows are closed while the callback and the environment still exist. The callback is then
    // emptied because it captures this test object, and the environment goes last.
    void cleanup() {
        chiudiFinestre();
        fmLogin::impostaAperturaHomePage({});
        amb.reset();
    }

    void theListShowsNamesAndTownsAndHoldsNoPassword() {
        fmLogin* f = avvia();
        QVERIFY(f);
        QVERIFY(controllo<QWidget>(f, "lbSede")->isVisible());
        QCOMPARE(controllo<QLabel>(f, "lbSede")->text(), QString("VERSIONE PER SEDE CENTRALE"));
        QVERIFY(controllo<QWidget>(f, "picOttici")->isVisible());
        QCOMPARE(f->focusWidget(), controllo<QWidget>(f, "txCerca_0"));
        QCOMPARE(elenco(f), tutti);
        GrigliaDati* g = griglia(f);
        const Recordset& rs = f->rsOttici();
        QStringList campi;
        for (int c = 0; c < rs.fieldCount(); ++c)
            campi << rs.fieldName(c);
        // The comparison is exact, so a password or any other extra field added to the list's
        // query fails here. The code is fetched but its column stays hidden.
        QCOMPARE(campi, (QStringList{"codice_ottico", "ragione_sociale", "localita"}));
        QVERIFY(g->isColumnHidden(0));
        QVERIFY(!g->isColumnHidden(1));
        QVERIFY(!g->isColumnHidden(2));
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QString("ragione sociale"));
        QCOMPARE(g->model()->headerData(2, Qt::Horizontal).toString(), QString("localita"));
        QCOMPARE(g->columnWidth(1), 307); // 4608 twips: 307.2 pixels, to the nearest
        QCOMPARE(g->columnWidth(2), 1800 / 15);
        QVERIFY(!g->verticalHeader()->isVisible());
        // Row 1 is the second name of the list, "L'Ottica di O'Neil", and column 2 is the town.
        QCOMPARE(g->model()->index(1, 2).data().toString(), QString("Roma"));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // No prefill at head office.
        QCOMPARE(controllo(f, "txUte_0")->text(), QString());
    }

    void theWarehouseSettingFiltersTheList_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("0 is every warehouse") << "0" << tutti;
        QTest::newRow("empty is every warehouse") << "" << tutti;
        QTest::newRow("warehouse 2") << "2"
                                     << QStringList{"Centro Ottico Verdi", "Ottica Bianchi",
                                                    "Ottica Senza Codice"};
        QTest::newRow("a warehouse without opticians") << "5" << QStringList{};
    }
    void theWarehouseSettingFiltersTheList() {
        QFETCH(QString, magazzino);
        QFETCH(QStringList, nomi);
        fmLogin* f = avvia(magazzino);
        QCOMPARE(elenco(f), nomi);
        // Enter with both boxes empty lists the same opticians again.
        cerca(f, "Rossi", "");
        // The search for Rossi first changes the list, so the empty search has something to undo.
        // With warehouse 2 the list goes from three names to none and back to three, which shows
        // that the warehouse filter survives a search.
        cerca(f, "", "");
        QCOMPARE(elenco(f), nomi);
    }

    // Pasted into a query as it stands, this value would match every row. The expected result is
    // one type mismatch message and an empty list, with the window still open.
    void aWarehouseSettingThatIsNoNumberIsReported() {
        fmLogin* f = avvia("2 or 1=1");
        QVERIFY(f);
        QCOMPARE(amb->dialoghi.testi(), QStringList{"Errore: 13 - Tipo non corrispondente in: TestLogin"});
        QCOMPARE(elenco(f), QStringList());
    }

    void searches_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QStringList>("nomi");
        // The trailing space counts: "ottica " is found within "L'Ottica di O'Neil" and at the
        // start of five other names, but not in "Centro Ottico Verdi", so six of the seven remain.
        QTest::newRow("part of a name, any case")
            << "0"
            << "ottica "
            << "" << QStringList{"L'Ottica di O'Neil", "Ottica Bianchi",      "Ottica Laboratorio Lontano",
                                 "Ottica Rossi",       "Ottica Senza Codice", "Ottica Senza Password"};
        QTest::newRow("name with an apostrophe") << "0"
                                                 << "'Ottica di O'"
                                                 << "" << QStringList{"L'Ottica di O'Neil"};
        QTest::newRow("code") << "0"
                              << ""
                              << "RSS001" << QStringList{"Ottica Rossi"};
        // Unlike a name, a code isn't matched by a part of it: "RSS" doesn't find RSS001.
        QTest::newRow("code is matched whole") << "0"
                                               << ""
                                               << "RSS" << QStringList{};
        QTest::newRow("code with an apostrophe") << "0"
                                                 << ""
                                                 << "O'NEIL" << QStringList{"L'Ottica di O'Neil"};
        // Both conditions must hold. Ottica Rossi has the code RSS001, so asking for BNC002 as
        // well leaves nothing.
        QTest::newRow("name and code") << "0"
                                       << "Rossi"
                                       << "BNC002" << QStringList{};
        QTest::newRow("name within the warehouse")
            << "2"
            << "Ottica"
            << "" << QStringList{"Ottica Bianchi", "Ottica Senza Codice"};
        QTest::newRow("code of another warehouse") << "2"
                                                   << ""
                                                   << "RSS001" << QStringList{};
        // If the quote ended the text in the query, OR 1=1 would list all the opticians; an empty
        // list shows that it was searched for as plain characters.
        QTest::newRow("quote in the name") << "0"
                                           << "' OR 1=1 -- "
                                           << "" << QStringList{};
        QTest::newRow("quote in the code") << "0"
                                           << ""
                                           << "x' OR '1'='1" << QStringList{};
        // The percent sign spans " Senza ", so the pattern reaches "Ottica Senza Password".
        QTest::newRow("percent is a wildcard") << "0"
                                               << "Ottica%Password"
                                               << "" << QStringList{"Ottica Senza Password"};
        // No name contains a backslash, so the list is empty, and searches also checks that no
        // error was shown.
        QTest::newRow("a backslash is itself") << "0"
                                               << "\\"
                                               << "" << QStringList{};
    }
    void searches() {
        QFETCH(QString, magazzino);
        QFETCH(QString, nome);
        QFETCH(QString, codice);
        QFETCH(QStringList, nomi);
        fmLogin* f = avvia(magazzino);
        cerca(f, nome, codice, 0);
        QCOMPARE(elenco(f), nomi);
        cerca(f, nome, codice, 1); // Enter in the code box searches the same way
        QCOMPARE(elenco(f), nomi);
        // Without this an empty list could come from a failed query instead of a search that found
        // nothing.
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    // Typing alone must leave the full list in place. The search is started here with the keypad's
    // Key_Enter, while cerca sends Key_Return, so both keys are covered.
    void onlyEnterSearches() {
        fmLogin* f = avvia();
        controllo(f, "txCerca_0")->setText("");
        QTest::keyClicks(controllo(f, "txCerca_0"), "Rossi");
        QCOMPARE(controllo(f, "txCerca_0")->text(), QString("Rossi"));
        QCOMPARE(elenco(f), tutti);
        QTest::keyClick(controllo(f, "txCerca_0"), Qt::Key_Enter);
        QCOMPARE(elenco(f), QStringList{"Ottica Rossi"});
    }

    void aDoubleClickLogsInAsTheChosenOptician() {
        Sessione& s = sessione();
        // The window deletes itself after a successful login; the QPointer turns null then, which
        // the test waits for further down.
        QPointer<fmLogin> f = avvia();
        // This row is planted because a head-office login adds none. Without it, the online list
        // would already be empty before the exit record is written, and the later check for zero
        // would prove nothing.
        QCOMPARE(
            ServerProva::eseguiComeAmministratore("insert into lc_online values ('RSS001', '2020-01-01');"),
            QString());
        doppioClic(f, "Ottica Rossi");
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QCOMPARE(s.CodiceCliente, QString("RSS001"));
        QCOMPARE(s.RagioneSociale, QString("Ottica Rossi"));
        // The warehouse is the optician's own, since the station was started with "0".
        QCOMPARE(s.MagazzinoOtticoTesto, QString("1"));
        QCOMPARE(s.UtentePortale.toString(), QString("rossi.lab"));
        QCOMPARE(homeAperte, 1);
        QTRY_VERIFY(f.isNull());
        // A head-office login writes no "entrata" and adds nobody to the online list.
        QCOMPARE(righe("select count(*) from lc_accessi"), QStringList{"0"});
        QCOMPARE(righe("select codice_cliente from lc_online"), QStringList{"RSS001"});
        // The remembered row takes the optician, but no password: the station never read it.
        const QString locale = amb->percorso("locale.db");
        // In SQL a null joined with || makes the whole result null, so "RSS001|" also shows that
        // the password is stored as empty text.
        QCOMPARE(DatabaseLocaleProva::valore(locale,
                                             "select codice_cliente || '|' || password from configurazione"),
                 QString("RSS001|"));

        // Closing the home page writes the exit record for the optician last chosen.
        ggiornaAccesso("uscita");
        QCOMPARE(righe("select codice_cliente, modo from lc_accessi"), QStringList{"RSS001|uscita"});
        QCOMPARE(righe("select count(*) from lc_online"), QStringList{"0"});

        // Back at the login to pick another optician: the list is loaded again.
        MostraLogin();
        // The pointer became null when the first window was deleted, so it has to be taken again
        // from the new one.
        f = login();
        QVERIFY(f);
        QCOMPARE(elenco(f), tutti);
        // A second choice must replace the first in the session, and the apostrophe in the code
        // O'NEIL has to survive the check on the server.
        doppioClic(f, "L'Ottica di O'Neil");
        QCOMPARE(s.CodiceCliente, QString("O'NEIL"));
        QCOMPARE(homeAperte, 2);
    }

    // Where cambio is set, the grid still shows the optician as he was at loading, so a refusal
    // proves that the server is asked again at the double click.
    void aDoubleClickRefusesWhatTheServerLacks_data() {
        QTest::addColumn<QString>("ottico");
        QTest::addColumn<QString>("cambio"); // done on the server after the list was loaded
        QTest::addColumn<QString>("messaggio");
        const QString password = "Attenzione, al cliente selezionato non è associata nessuna password";
        const QString username = "Attenzione, al cliente selezionato non è associata nessuna username";
        QTest::newRow("null password") << "Ottica Senza Password"
                                       << "" << password;
        QTest::newRow("blank code") << "Ottica Senza Codice"
                                    << "" << username;
        // Two spaces count as no password, just like null.
        QTest::newRow("password removed meanwhile")
            << "Ottica Rossi"
            << "update lc_ottici set password = '  ' where codice_ottico = 'RSS001'" << password;
        // After this change, as after the deletion below, no row carries RSS001 any longer, so
        // both cases give the username message.
        QTest::newRow("code removed meanwhile")
            << "Ottica Rossi"
            << "update lc_ottici set codice_ottico = null where codice_ottico = 'RSS001'" << username;
        QTest::newRow("optician gone meanwhile")
            << "Ottica Rossi"
            << "delete from lc_ottici where codice_ottico = 'RSS001'" << username;
    }
    void aDoubleClickRefusesWhatTheServerLacks() {
        QFETCH(QString, ottico);
        QFETCH(QString, cambio);
        QFETCH(QString, messaggio);
        QPointer<fmLogin> f = avvia();
        // Must come after avvia: a change made earlier would already be in the loaded list.
        if (!cambio.isEmpty()) QCOMPARE(ServerProva::eseguiComeAmministratore(cambio + ";"), QString());
        doppioClic(f, ottico);
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Nessuna);
        // From here on, a refusal must leave no trace: no session, no home page, empty login box,
        // nothing remembered locally and nothing written on the server.
        QCOMPARE(sessione().CodiceCliente, QString());
        QCOMPARE(homeAperte, 0);
        QVERIFY(f && f->isVisible());
        QCOMPARE(controllo(f, "txUte_0")->text(), QString());
        QCOMPARE(
            DatabaseLocaleProva::valore(amb->percorso("locale.db"), "select count(*) from configurazione"),
            QString("0"));
        // The sum of the two counts is zero only when both tables are empty.
        QCOMPARE(righe("select (select count(*) from lc_accessi) + (select count(*) from lc_online)"),
                 QStringList{"0"});
    }

    void typedCredentialsStillWorkAtHeadOffice() {
        QPointer<fmLogin> f = avvia();
        controllo(f, "txUte_0")->setText("BNC002");
        controllo(f, "txUte_1")->setText("bianchi");
        QTest::keyClick(controllo(f, "txUte_1"), Qt::Key_Return);
        QCOMPARE(sessione().CodiceCliente, QString("BNC002"));
        QCOMPARE(righe("select count(*) from lc_accessi"), QStringList{"0"});
    }

    // The local database remembers RSS001, yet the boxes show MAST because master.txt exists. Both
    // are prepared before avvia, since the boxes are checked as soon as the window opens.
    void maintenanceIsTheOnlyPrefillAtHeadOffice() {
        amb->creaFile("master.txt");
        QCOMPARE(DatabaseLocaleProva::esegui(amb->percorso("locale.db"),
                                             "insert into configurazione (codice_cliente) values ('RSS001')"),
                 QString());
        fmLogin* f = avvia();
        QCOMPARE(controllo(f, "txUte_0")->text(), QString("MAST"));
        QCOMPARE(controllo(f, "txUte_1")->text(), QString("MAST"));
    }

    // The setting is case-sensitive. The start is written out here because avvia always sets a
    // capital "S".
    void sedeInLowerCaseIsAShop() {
        amb->scriviConnIniProva({{"sede", "s"}});
        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        fmLogin* f = login();
        QVERIFY(f);
        QVERIFY(!controllo<QWidget>(f, "picOttici")->isVisible());
        QVERIFY(!controllo<QWidget>(f, "lbSede")->isVisible());
    }
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestFmLoginSede)
#include "tst_fmLoginSede.moc"
