// The article data control: its own connection text in normal and in test mode, queries with bound
// parameters against the tests' server, the connection opened again for a new text or after the server
// was restarted, and a refresh that fails leaving the recordset empty.
#include "AmbienteProva.h"
#include "Avvio.h"
#include "ControlloDati.h"
#include "Errore.h"
#include "NumeroErrore.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// The account the control's connection logged in with.
QString utenteCollegato(ControlloDati& c) {
    // This replaces the control's query and recordset, so callers must finish with their own rows
    // first. current_user() gives account@host, and substring_index keeps what precedes the first
    // '@'.
    c.setRecordSource("select substring_index(current_user(), '@', 1) as utente");
    c.refresh();
    return c.recordset().text("utente");
}

} // namespace

class TestControlloDati : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

private slots:
    // L2 has the lower ORDINAMENTO and so comes before L1 although inserted after it. In the SQL
    // literal the doubled quote and doubled backslash each store one character: the model is
    // O'NEIL\X.
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, ESCLUSIVO, ORDINAMENTO) VALUES
              ('LAC_FIRMATO', 'L1', 'AIR OPTIX', 1, 2), ('LAC_FIRMATO', 'L2', 'O''NEIL\\X', 1, 1),
              ('LENTI', 'N1', 'ORMA', 3, 1);
        )"),
                 QString());
    }
    void init() {
        ambiente = std::make_unique<AmbienteProva>();
        // conn.ini names another server: the catalogue control never uses it.
        ambiente->scriviConnIniProva({{"server", "server-di-conn-ini"}});
        ambiente->scriviImpostazioni();
    }
    void cleanup() { ambiente.reset(); }

    void testoDiConnessioneConfigurato() {
        ambiente->scriviImpostazioni(
            {{"ServerCatalogo", "catalogo.lucenta.it"}, {"PasswordServer", "segreta"}});
        ControlloDati c;
        QCOMPARE(c.connectionString(), QString("DRIVER={MySQL ODBC 5.1 Driver};SERVER=catalogo.lucenta.it;"
                                               "DATABASE=dblucenta;UID=dblucenta;PWD=segreta;OPTION=18475"));
        // A new control starts out with the catalogue's text, without anyone setting it.
        QCOMPARE(ControlloDati::stringaConnessioneCatalogo(), c.connectionString());
    }

    // The semicolon in the password would end the PWD item early, hence the braces expected around
    // it; the plain password of the previous test gets none.
    void testoDiConnessioneInModalitaTest() {
        ambiente->scriviImpostazioni({{"PasswordTest", "pr;ova"}, {"ServerCatalogo", "catalogo.lucenta.it"}});
        sessione().ModalitaTest = true;
        sessione().ServerEffettivo = "prova.lucenta.it";
        QCOMPARE(ControlloDati::stringaConnessioneModalitaTest(),
                 QString("DRIVER={MySQL ODBC 5.1 Driver};SERVER=prova.lucenta.it;DATABASE=dblucenta;"
                         "UID=administrator;PWD={pr;ova};OPTION=18475"));
        // Test mode alone changes nothing: the screen sets the test text.
        ControlloDati c;
        // Test mode was already on when this control was built, and it still took the catalogue's
        // server.
        QVERIFY(c.connectionString().contains("SERVER=catalogo.lucenta.it;"));
        c.setConnectionString(ControlloDati::stringaConnessioneModalitaTest());
        QVERIFY(c.connectionString().contains("UID=administrator;"));
    }

    void interrogaConLaPropriaConnessione() {
        ControlloDati c;
        // Building the control opens nothing and leaves an empty recordset that can already be
        // read; the connection comes with the first refresh.
        QVERIFY(!c.connesso());
        // The session's shared connection is unset, so the rows below can only come through the
        // control's own.
        QVERIFY(!sessione().Cn);
        QCOMPARE(c.recordset().recordCount(), 0);
        c.setRecordSource("Select * from lc_articoli where GENERE = ? ORDER BY ORDINAMENTO,MODELLO",
                          {QString("LAC_FIRMATO")});
        c.refresh();
        QVERIFY(c.connesso());
        QCOMPARE(c.recordset().recordCount(), 2);
        QCOMPARE(c.recordset().fieldCount(), 50);
        // A refresh leaves the recordset on its first row, which text() then reads without any
        // move.
        QCOMPARE(c.recordset().riga(), 0);
        QCOMPARE(c.recordset().text("CODICE"), QString("L2"));
        // Kept last because the helper replaces the articles just checked.
        QCOMPARE(utenteCollegato(c), QString("dblucenta"));
    }

    void parametriLegatiComeTesto() {
        ControlloDati c;
        // The C++ literal is O'NEIL\X, the stored model itself: a bound value is passed without
        // doubling its quote or backslash.
        c.setRecordSource("Select CODICE from lc_articoli where MODELLO = ?", {QString("O'NEIL\\X")});
        c.refresh();
        QCOMPARE(c.recordset().recordCount(), 1);
        QCOMPARE(c.recordset().text("CODICE"), QString("L2"));
    }

    void modalitaTestConAmministratore() {
        sessione().ModalitaTest = true;
        // The test-mode text takes its server from here, so it must be set before that text is
        // built below.
        sessione().ServerEffettivo = ServerProva::host();
        ControlloDati c;
        QCOMPARE(utenteCollegato(c), QString("dblucenta"));
        // A new text opens a new connection at the next refresh.
        c.setConnectionString(ControlloDati::stringaConnessioneModalitaTest());
        // The control is already connected as dblucenta; were that connection kept, the account
        // would not change.
        QCOMPARE(utenteCollegato(c), QString("administrator"));
    }

    void refreshFallitoLasciaVuoto() {
        ControlloDati c;
        // Counts the notices of a changed recordset: one after the good refresh, two after the
        // failed one, so listeners also hear that the rows are gone.
        QSignalSpy spia(&c, &ControlloDati::recordsetCambiato);
        c.setRecordSource("Select * from lc_articoli where GENERE = ?", {QString("LAC_FIRMATO")});
        c.refresh();
        QCOMPARE(c.recordset().recordCount(), 2);
        QCOMPARE(spia.count(), 1);

        // The trailing "and" makes the statement invalid, while its parameter still matches the
        // one placeholder.
        c.setRecordSource("Select * from lc_articoli where GENERE = ? and", {QString("LENTI")});
        QCOMPARE(numeroErrore([&] { c.refresh(); }), ErroreDriver);
        QCOMPARE(spia.count(), 2);
        QCOMPARE(c.recordset().recordCount(), 0);
        // The fields go as well as the rows, so after a failure no column of the earlier result
        // can be read.
        QCOMPARE(c.recordset().fieldCount(), 0);
        QVERIFY(c.recordset().eof());

        // The connection is still good for the next search.
        c.setRecordSource("Select * from lc_articoli where GENERE = ?", {QString("LENTI")});
        c.refresh();
        QCOMPARE(c.recordset().recordCount(), 1);
    }

    // The first refresh succeeds and fills three rows, so the checks at the end show that a failed
    // login drops both the old rows and the old connection instead of falling back on them.
    void connessioneFallitaLasciaVuoto() {
        ControlloDati c;
        c.setRecordSource("Select * from lc_articoli");
        c.refresh();
        QCOMPARE(c.recordset().recordCount(), 3);
        c.setConnectionString(
            CostruisciStringaConnessione(ServerProva::host(), "dblucenta", "dblucenta", "sbagliata"));
        QCOMPARE(numeroErrore([&] { c.refresh(); }), ErroreDriver);
        QVERIFY(!c.connesso());
        QCOMPARE(c.recordset().recordCount(), 0);
    }

    // The server is stopped and started again between two searches: the next search works.
    void ilServerRiavviatoVieneRaggiuntoDiNuovo() {
        ControlloDati c;
        c.setRecordSource("Select * from lc_articoli where GENERE = ?", {QString("LAC_FIRMATO")});
        c.refresh();
        // The control keeps its query and parameter across the restart: the second refresh runs
        // without setting them again and finds the same two LAC_FIRMATO articles.
        QCOMPARE(ServerProva::riavvia(), QString());
        c.refresh();
        QCOMPARE(c.recordset().recordCount(), 2);
        QVERIFY(c.connesso());
    }

    void senzaTestoDelComando() {
        ControlloDati c;
        // With no query set, refresh raises this number, leaves the recordset empty and leaves no
        // connection open.
        QCOMPARE(numeroErrore([&] { c.refresh(); }), -2147217908);
        QCOMPARE(c.recordset().recordCount(), 0);
        QVERIFY(!c.connesso());
    }
};

QTEST_MAIN(TestControlloDati)
#include "tst_ControlloDati.moc"
