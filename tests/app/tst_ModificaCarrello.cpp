// The cart's changes from the cart screen on a real local cart with the tests' server's rules: the
// quantity update of a line (pieces, cartons, solutions by the piece, the note, refused quantities), the
// deletion of a line that re-applies the rules at once, the emptying, and the rules run with the busy
// panel.
#include "AggiornaRigaCarrello.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "CarrelloProva.h"
#include "DatabaseLocaleProva.h"
#include "EliminaRigaCarrello.h"
#include "PaginaInizialeFinta.h"
#include "RicalcolaCarrello.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "SvuotaCarrello.h"
#include "VistaCarrelloProva.h"

#include <QtTest>

using namespace RigheProva;

namespace {

// The rule tuples in the tests follow this column order. For example
// (1,'TUTTI','GENERE','LAC',NULL,NULL,5,99,'-',1,0) takes 1 off the unit price of the LAC family
// from 5 to 99 pieces, so 10 becomes 9.
const QString ColonneRegola =
    "INSERT INTO lc_prezzario (id, cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, "
    "Prezzo, Sconto) VALUES ";

// The total is kept in step with the quantity at a unit price of 10: lac(3) has a total of 30.
// Tests that need a discounted line set the varied price, total and variation themselves.
RigaProva lac(int quantita) {
    return {.codice = "A1",
            .categoria = "LAC",
            .quantita = quantita,
            .acquisto = "10",
            .totale = QString::number(10 * quantita)};
}

} // namespace

// Each test builds its cart with prepara, calls one cart operation and then reads back the stored
// lines, the session's totals, the dialogs, the calls the view recorded and the count written on
// the home page. The local database belongs to one test, while the price rules sit on the server
// and outlast it.
class TestModificaCarrello : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    // Separate from the session's connection, so the rules can be written whatever a test does to
    // sessione().Cn.
    std::shared_ptr<ConnessioneServer> server;
    VistaCarrelloProva vista;

    // Creates the local cart from righe, opens it as the session's database and puts exactly the
    // given rules on the server. It must run before the operation under test; a cart of one line
    // has ID 1.
    void prepara(const QList<RigaProva>& righe, const QString& regole = {}) {
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, inserimenti(righe)), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
        // Rules of an earlier test or data row would otherwise still change the prices here.
        server->esegui("DELETE FROM lc_prezzario");
        // Without rules the statement would end at VALUES, which is not valid SQL, so nothing is
        // sent.
        if (!regole.isEmpty()) server->esegui(ColonneRegola + regole);
    }
    // Quantita, altro2 and totale_acquisto of every line, by ID.
    QStringList quantita() {
        // The order by ID makes the list comparable line by line. A missing altro2 is spelled NULL
        // to keep it apart from an empty or zero value, as in "5 NULL 50.0000".
        Recordset rs = sessione().DbLocale->interroga(
            "SELECT Quantita, altro2, totale_acquisto FROM Carrello ORDER BY ID");
        QStringList r;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            r << rs.textOrEmpty("Quantita") + " " + (rs.isNull("altro2") ? "NULL" : rs.text("altro2")) + " " +
                     importo(rs, "totale_acquisto");
        return r;
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(), QString());
        server = ServerProva::connessione();
    }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        // A new view forgets the recorded calls and also the callback, which refers to a local
        // variable of the test that set it.
        vista = VistaCarrelloProva();
        auto& s = sessione();
        // Renewed each time because a test may drop it to act without the server.
        s.Cn = ServerProva::connessione();
        s.Connesso = true;
        s.CodiceCliente = "RSS001";
    }
    void cleanup() {
        // Taken down in the reverse order of creation, the page before the environment.
        home.reset();
        amb.reset();
    }

    void theUpdateRewritesTheLineAndRunsTheRules_data() {
        QTest::addColumn<RigaProva>("riga");
        QTest::addColumn<QString>("regole");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("quantitaAttese"); // Quantita altro2 totale_acquisto
        QTest::addColumn<QString>("prezziAttesi");   // acquisto_variaz totale_acquisto_variaz variazione
        QTest::addColumn<int>("pezzi");

        // The new quantity reaches the lower bound of 5, so the price goes from 10 to 9. The total
        // is 5 x 9 = 45 against a list total of 50, hence the variation of -5.
        QTest::newRow("3 to 5 pieces reach a family rule from 5")
            << lac(3) << "(1,'TUTTI','GENERE','LAC',NULL,NULL,5,99,'-',1,0)"
            << "5"
            << "5 NULL 50.0000"
            << "9 45 -5" << 5;
        // 3 x 24 x 1.5 = 108: altro2 holds the pieces in a carton and stays 24. The cart's count
        // is 3, so it counts cartons here and not the 72 pieces inside them.
        QTest::newRow("3 cartons of 24 at 1.50 make 108") << RigaProva{.codice = "S24",
                                                                       .categoria = "LIQUIDI_FIRMATO",
                                                                       .udm = "CARTONE",
                                                                       .quantita = 1,
                                                                       .altro2 = 24,
                                                                       .acquisto = "1.5",
                                                                       .totale = "36"}
                                                          << ""
                                                          << "3"
                                                          << "3 24 108.0000"
                                                          << "1.5 108 0" << 3;
        // For this line altro2 is rewritten with the quantity, from 2 to 6. The rule starts at 6,
        // so it applies just after that change: 6 x 4.5 = 27 against 30, a variation of -3.
        QTest::newRow("a solution by the piece: its pieces follow the quantity, and so does its rule")
            << RigaProva{.codice = "SP",
                         .categoria = "LIQUIDI_FIRMATO",
                         .udm = "PZ",
                         .quantita = 2,
                         .altro2 = 2,
                         .acquisto = "5",
                         .totale = "10"}
            << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,6,10,'-',0.5,0)"
            << "6"
            << "6 6 30.0000"
            << "4.5 27 -3" << 6;
        // The dot groups thousands and the comma marks decimals, so this is not read as 1.
        QTest::newRow("Italian digit grouping: 1.000 is a thousand") << lac(1) << ""
                                                                     << "1.000"
                                                                     << "1000 NULL 10000.0000"
                                                                     << "10 10000 0" << 1000;
        // A decimal part of zero is accepted; 2,5 is among the refused texts of the later test.
        QTest::newRow("4,0 is a whole number") << lac(1) << ""
                                               << "4,0"
                                               << "4 NULL 40.0000"
                                               << "10 40 0" << 4;
    }
    void theUpdateRewritesTheLineAndRunsTheRules() {
        QFETCH(RigaProva, riga);
        QFETCH(QString, regole);
        QFETCH(QString, testo);
        QFETCH(QString, quantitaAttese);
        QFETCH(QString, prezziAttesi);
        QFETCH(int, pezzi);
        prepara({riga}, regole);

        QVERIFY(AggiornaRigaCarrello(1, testo, ""));

        QCOMPARE(quantita(), QStringList{quantitaAttese});
        QCOMPARE(prezziCarrello(), prezzi(QStringList{prezziAttesi}));
        QCOMPARE(int(sessione().TotalePezziCarrello), pezzi);
        QCOMPARE(home->quantita, "( " + QString::number(pezzi) + "pz )");
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    // Before the rules run, the update writes the line's totals from both unit prices; when the rules
    // cannot run (no server) that is what stays.
    void withoutTheServerTheLineKeepsBothTotals() {
        // The line starts at 2 pieces with a varied price of 9. At 4 pieces the totals become 4 x
        // 10 = 40 and 4 x 9 = 36, while the variation stays at the stored -2, since this step does
        // not recompute it. The update still returns true, although the rules report error 91.
        RigaProva r = lac(2);
        r.unitarioVar = "9";
        r.totaleVar = "18";
        r.variazione = "-2";
        prepara({r});
        sessione().Cn.reset();
        QVERIFY(AggiornaRigaCarrello(1, "4", ""));
        QCOMPARE(quantita(), QStringList{"4 NULL 40.0000"});
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"9 36 -2"}));
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                             "RicalcolaCarrelo"});
    }

    // Besides zero, signs, fractions and text, two rows test the limits: 32768 is one more than a
    // signed 16-bit integer holds, and 1E999 is beyond the range of a double.
    void aQuantityThatIsNotAWholeNumberAboveZeroIsRefused_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1";
        QTest::newRow("fraction") << "2,5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "  ";
        QTest::newRow("beyond the piece count") << "32768";
        QTest::newRow("beyond any number") << "1E999";
    }
    void aQuantityThatIsNotAWholeNumberAboveZeroIsRefused() {
        QFETCH(QString, testo);
        RigaProva r = lac(3);
        r.unitarioVar = "8"; // a stale discount: the rules must not run either
        r.totaleVar = "24";
        r.variazione = "-6";
        r.altro3 = "nota";
        // The rule covers 3 pieces and would turn the stored 8, 24, -6 into 9, 27, -3, so a run of
        // the rules would show in the snapshot.
        prepara({r}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',1,0)");
        const QStringList prima = IstantaneaCarrello();

        QVERIFY(!AggiornaRigaCarrello(1, testo, "altra nota"));

        QCOMPARE(amb->dialoghi.testi(), QStringList{QString::fromUtf8(MessaggioQuantitaErrata)});
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(amb->dialoghi.mostrati().first().pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(IstantaneaCarrello(), prima);
        // The page still holds its initial text, which proves that a refused quantity does not
        // even refresh the count.
        QCOMPARE(home->quantita, QString("(non scritta)"));
    }

    // A note of nothing but blanks counts as no note and leaves the stored one alone, so this call
    // cannot clear a note. Any other text is saved with its outer blanks and its apostrophe.
    void theLineNote_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("salvata");
        QTest::newRow("blank keeps the stored note") << "   "
                                                     << "nota di prima";
        QTest::newRow("empty keeps the stored note") << ""
                                                     << "nota di prima";
        QTest::newRow("a note is stored as typed") << " con l'apostrofo "
                                                   << " con l'apostrofo ";
    }
    void theLineNote() {
        QFETCH(QString, nota);
        QFETCH(QString, salvata);
        RigaProva r = lac(1);
        r.altro3 = "nota di prima";
        prepara({r});
        QVERIFY(AggiornaRigaCarrello(1, "2", nota));
        QCOMPARE(sessione().DbLocale->interroga("SELECT altro3 FROM Carrello").text("altro3"), salvata);
    }

    void aLineThatIsGoneIsReported() {
        prepara({lac(1)});
        // No line has ID 7. The call fails with error 3021 and the line that does exist is left
        // unchanged; the middle of the message is not compared.
        QVERIFY(!AggiornaRigaCarrello(7, "2", ""));
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().startsWith("Errore: 3021 - ") &&
                     amb->dialoghi.ultimo().endsWith(" in: lbAggiungi1_Click"),
                 qPrintable(amb->dialoghi.ultimo()));
        QCOMPARE(quantita(), QStringList{"1 NULL 10.0000"});
    }

    // Two lines of 6 pieces make a family discount from 10; deleting one takes the discount off the
    // other at once, behind the busy panel.
    void deletingALineReappliesTheRulesAtOnce() {
        // Both lines start as the rule leaves them at 12 pieces: 8 each, 48 in total, -12 against
        // 60. With one gone, the remaining 6 pieces are below the minimum of 10 and the price
        // returns to 10.
        RigaProva a = lac(6), b = lac(6);
        for (RigaProva* r : {&a, &b}) {
            r->unitarioVar = "8";
            r->totaleVar = "48";
            r->variazione = "-12";
        }
        prepara({a, b}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',2,0)");
        // Raised beforehand, so that finding it false at the end shows that the operation cleared
        // it.
        sessione().CarrelloDaRicalcolare = true;
        QStringList alPannello;
        // Reads the cart at the moment the panel appears. By then the deleted line must be gone,
        // while the other one still carries its old discount.
        vista.allaComparsaRicalcolo = [&] { alPannello = prezziCarrello(); };

        QVERIFY(EliminaRigaCarrello(1, &vista));

        QCOMPARE(alPannello, prezzi(QStringList{"8 48 -12"})); // the panel is up before the rules run
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"10 60 0"}));
        // The panel must be closed before the view is refreshed, so that the refresh shows the new
        // prices.
        QCOMPARE(vista.chiamate, QStringList({"ricalcolo+", "ricalcolo-", "aggiorna"}));
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QCOMPARE(int(sessione().TotalePezziCarrello), 6);
        QCOMPARE(sessione().TotaleCarrello, Valuta::daIntero(60));
        QCOMPARE(home->quantita, QString("( 6pz )"));
    }

    // With no line left there is nothing to recalculate: the view goes straight to its empty
    // state, with no panel and no refresh, but the pending flag is still cleared and the count
    // becomes 0.
    void deletingTheLastLineShowsTheEmptyCart() {
        prepara({lac(2)});
        sessione().CarrelloDaRicalcolare = true;
        QVERIFY(EliminaRigaCarrello(1, &vista));
        QCOMPARE(prezziCarrello(), QStringList());
        QCOMPARE(vista.chiamate, QStringList{"vuoto"});
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QCOMPARE(home->quantita, QString("( 0pz )"));
    }

    void emptyingTheCart() {
        prepara({lac(2), lac(3)});
        QVERIFY(SvuotaCarrello(&vista));
        QCOMPARE(prezziCarrello(), QStringList());
        QCOMPARE(vista.chiamate, QStringList{"vuoto"});

        // Without the local database the emptying returns false and reports error 91 under its own
        // name.
        sessione().DbLocale.reset();
        QVERIFY(!SvuotaCarrello(&vista));
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                             "SvuotaCarrello"});
    }

    void theRulesBehindTheBusyPanel() {
        // The sign = sets the unit price instead of lowering it: 3 x 7 = 21 against 30, a
        // variation of -9.
        prepara({lac(3)}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',7,0)");
        sessione().CarrelloDaRicalcolare = true;
        // Goes through the same panel and refresh sequence as a deletion, but starts from the
        // pending flag alone, with no change to the lines. The session's total must follow the
        // varied prices, 21 and not 30.
        RicalcolaCarrelloConAttesa(&vista);
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"7 21 -9"}));
        QCOMPARE(vista.chiamate, QStringList({"ricalcolo+", "ricalcolo-", "aggiorna"}));
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QCOMPARE(sessione().TotaleCarrello, Valuta::daIntero(21));
        QCOMPARE(home->quantita, QString("( 3pz )"));
    }
};

// No GUI application is started: the cart operations talk to the test's own view and home page,
// which just record what they are told.
QTEST_GUILESS_MAIN(TestModificaCarrello)
#include "tst_ModificaCarrello.moc"
