// The cart screen driven as the optician drives it, against the tests' server and a real local cart:
// opening with and without the price-list rules (busy panel, prices in the grid and the totals), the
// empty view, the layout, the VAT exemption and the payment choices, F11, Esc and the back command, the
// menu's deletion, emptying and editing with the home page's count after each, the quantity panel with
// its stepper, prices and update, and the sending through the menu and F10 (also two quick F10s); the
// lines of an order in flight, shown waiting (also the selected one, also at once after a send whose
// outcome is not known).
#include "AccessoProva.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "Avvio.h"
#include "CarrelloProva.h"
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "FormatoItaliano.h"
#include "GrigliaDati.h"
#include "InviaOrdine.h"
#include "PaginaInizialeFinta.h"
#include "PannelloQuantita.h"
#include "ProxyProva.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "TastiProva.h"
#include "fmCarrello.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace RigheProva;

namespace {

// Every `regole` text in this file is one or more value tuples in this column order, joined by
// commas and pasted after VALUES. For example (1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',2,0) is
// rule 1, for every customer, on category LAC, from 1 to 99 pieces, taking 2 off the price with no
// percentage.
const QString ColonneRegola =
    "INSERT INTO lc_prezzario (id, cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, "
    "Prezzo, Sconto) VALUES ";

// The order here is the order of the values in every expected list of totals: pieces, goods plus
// fees, VAT, total with VAT, shipping, cash on delivery. Adding or moving a name means changing
// each of those lists, and also the count in QStringList(6, "0").
const QStringList NomiTotali{"lbTotaliPz",    "lbTotaleValore",   "lbTotaleImposta",
                             "lbTotaleIvato", "lbSpesaTrasporto", "lbContrassegno"};
// These are column keys, not captions, and they fix the order of the pieces that griglia() joins
// with " | ". The note comes last, so the text of a line without a note ends with a bare " | ".
const QStringList ColonneMostrate{"descrizione", "qta", "udm", "unitario_var", "totale_acq_var", "note_riga"};

// Records, for every F10 pressed, whether a send was running at that moment.
class OsservaF10 : public QObject {
public:
    // A filter on the application sees the keys sent to any widget, so the record does not depend
    // on which control has the focus.
    OsservaF10() { qApp->installEventFilter(this); }
    ~OsservaF10() override { qApp->removeEventFilter(this); }
    QList<bool> inCorso;

protected:
    // The filter runs before the receiver handles the key, so the press that starts a send is
    // recorded as false. A key that a widget ignores is offered to its parent and passes through
    // here again, so one press can leave more than one entry.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F10)
            inCorso << InvioOrdineInCorso();
        // Returning false lets the key go on to its receiver; true would swallow it and no send
        // would start.
        return false;
    }
};

// Runs `azione` on the widget each time it is painted.
class OsservaDisegno : public QObject {
public:
    // The widget is only watched, not owned. Qt drops the filter when this object is destroyed, so
    // a local observer stops by itself at the end of the test, and whatever the action captures
    // has to be declared before it.
    OsservaDisegno(QWidget* w, std::function<void(QWidget*)> azione) : azione_(std::move(azione)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The action runs before the widget draws itself and can be called several times, once for
        // each paint event. The cast holds because the constructor installs the filter on a
        // QWidget.
        if (e->type() == QEvent::Paint) azione_(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> azione_;
};

RigaProva lac(const QString& codice, int quantita, const QString& acquisto = "10") {
    const double a = acquisto.toDouble();
    return {.codice = codice,
            .categoria = "LAC",
            .linea = "Mensili",
            .quantita = quantita,
            .acquisto = acquisto,
            .totale = QString::number(a * quantita),
            .descrizione = "LENTE " + codice};
}

// Here `quantita` counts cartons while the price is for one piece, so the total multiplies all
// three: 2 cartons of 12 at 9 make 216. The code is fixed to SOL, the one article that
// initTestCase() puts on the server.
RigaProva cartone(int quantita, int perCartone, const QString& acquisto) {
    return {.codice = "SOL",
            .categoria = "LIQUIDI_FIRMATO",
            .udm = "CARTONE",
            .quantita = quantita,
            .altro2 = perCartone,
            .acquisto = acquisto,
            .totale = QString::number(acquisto.toDouble() * quantita * perCartone),
            .descrizione = "SOLUZIONE IN CARTONE"};
}

} // namespace

// One object runs all the tests, so the members outlive each of them; init() and cleanup() rebuild
// and drop them around every test and every data row. A typical test calls prepara(), then apri(),
// then acts through the helpers and compares the local cart, the grid, the labels, the home page
// and the server.
class TestFmCarrello : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Stands in for the home page and records what the cart screen tells it: the calls in
    // `chiamate` and the piece count in `quantita`. The count reads "(non scritta)" until the
    // screen writes one, which lets a test prove that nothing was written.
    std::unique_ptr<PaginaInizialeFinta> home;
    // Null until apri() has run, so the helpers that look into the screen can be used only after
    // it. shownModally() never fills it, because there the screen is created by the call under
    // test.
    std::unique_ptr<fmCarrello> schermo;
    // The tests' own connection to the server, opened once and kept for the whole run. It is not
    // replaced when a test gives the session another connection, so it can still read the server
    // while the screen's connection is cut.
    std::shared_ptr<ConnessioneServer> server;

    // Writes a new local database with the given cart lines, opens it in the session and replaces
    // the price rules on the server. It has to run before apri(), which works on all of these.
    // With `daRicalcolare` true the opening applies the rules; with false it shows the stored
    // prices. A failed check here leaves only this helper, though the test is already marked as
    // failed.
    void prepara(const QList<RigaProva>& righe, const QString& regole = {}, bool daRicalcolare = true) {
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, inserimenti(righe)), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
        // The path is kept as well as the open database, because later checks read and write the
        // file through it.
        sessione().connIni.dbmaster = file;
        sessione().CarrelloDaRicalcolare = daRicalcolare;
        // The rules are on the server and outlive a test, and init() clears only the orders.
        // Without this a rule left by the previous data row would change the prices of the next
        // one.
        server->esegui("DELETE FROM lc_prezzario");
        if (!regole.isEmpty()) server->esegui(ColonneRegola + regole);
    }
    void apri() {
        schermo = std::make_unique<fmCarrello>();
        schermo->apri();
        // The wait is needed because the keys go to the focused control, and focus settles only
        // once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(schermo.get()));
    }

    template <class T = QWidget> T* trova(const QString& nome) { return Controllo<T>(schermo.get(), nome); }
    QString testo(const QString& nome) { return trova<QLabel>(nome)->text(); }
    QStringList totali() {
        QStringList r;
        for (const QString& n : NomiTotali)
            r << testo(n);
        return r;
    }
    // What the optician reads in the grid: the shown columns of every row, as displayed.
    QStringList griglia() {
        GrigliaDati* g = schermo->griglia();
        QStringList r;
        // The grid counts one row more than the cart has lines, so the loop stops before the last
        // one: for one line rowCount() is 2 and only row 0 is read.
        for (int riga = 0; riga + 1 < g->rowCount(); ++riga) {
            QStringList celle;
            // indiceColonna() counts columns from 1 and the Qt model from 0, hence the
            // subtraction. data() gives the displayed text, so a price comes out formatted, as "€
            // 8,00", and a wrong format fails the comparison too.
            for (const QString& k : ColonneMostrate)
                celle << g->model()->index(riga, g->indiceColonna(k) - 1).data().toString();
            r << celle.join(" | ");
        }
        return r;
    }
    qint64 testate() {
        // Asks the server directly, so it tells whether an order was really written, whatever the
        // screen shows. init() empties the table, so the count belongs to the current test.
        return server->interroga("SELECT count(*) FROM lc_ordine_testa").value(0).toLongLong();
    }
    // A key pressed while the screen has the focus: it reaches the focused control through the preview.
    void tasto(Qt::Key k) {
        // The focus is looked up at each press, because a key can move it, for instance by closing
        // the panel. With no focused control the key goes to the screen itself.
        QWidget* w = schermo->focusWidget();
        QTest::keyClick(w ? w : schermo.get(), k);
    }
    void clic(const QString& nome) {
        QWidget* w = trova(nome);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The row is counted from 0. The single click selects it first, so that the double click opens
    // the panel on that line and not on the one selected before.
    void doppioClicRiga(int riga) {
        GrigliaDati* g = schermo->griglia();
        // visualRect() gives positions inside the viewport, so the clicks are sent to the viewport
        // and not to the grid around it.
        const QRect posto = g->visualRect(g->model()->index(riga, g->indiceColonna("descrizione") - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, posto.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, posto.center());
    }
    // isHidden() tells whether the panel itself was hidden, whatever the state of the screen
    // around it; isVisible() would also be false whenever the screen is closed.
    bool pannelloAperto() { return !schermo->pannelloQuantita()->isHidden(); }
    // The colour the grid paints in row `riga`'s description cell, in the middle of its blank part, or
    // on its first line of pixels when `inCima`.
    QString coloreRiga(int riga, bool inCima = false) {
        GrigliaDati* g = schermo->griglia();
        const QRect r = g->visualRect(g->model()->index(riga, g->indiceColonna("descrizione") - 1));
        // Six pixels in from the right edge the cell shows only its background, as long as the
        // description is shorter than the column. The point is moved from viewport to grid
        // coordinates because the picture is taken of the whole grid.
        const QPoint punto =
            g->viewport()->mapTo(g, QPoint(r.right() - 6, inCima ? r.top() : r.center().y()));
        const QPixmap immagine = g->grab();
        // On a scaled display the picture has more pixels than the widget has units, so the point
        // is multiplied by the ratio. The colour comes back as text like "#ffe39f".
        return immagine.toImage().pixelColor(punto * immagine.devicePixelRatio()).name();
    }
    // The record of an order in flight, number `numero`, naming the cart lines `ids` (as the lines
    // lac() makes, line i of quantity i), as an earlier version wrote it: without the header's values.
    void registraInSospeso(qint64 numero, const QList<int>& ids) {
        // Each id serves as row id, code number and quantity at once: 2 becomes row 2, code A2,
        // description LENTE A2, quantity 2. So the cart has to be lac("A1", 1), lac("A2", 2) and
        // so on, in that order. The list must not be empty, or the INSERT would have no values.
        // Call it after prepara(), which creates the file, and before apri(), if the screen is to
        // open with the lines waiting.
        QStringList righe;
        for (int id : ids)
            righe << QString("(%1, 'RSS001', %2, json_object('genere_articolo', 3, 'codice', 'A%2', "
                             "'fornitore', NULL, 'descrizione', 'LENTE A%2', 'udm', 'PZ', 'quantita', %2))")
                         .arg(numero)
                         .arg(id);
        QCOMPARE(DatabaseLocaleProva::esegui(sessione().connIni.dbmaster,
                                             "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, "
                                             "riga) VALUES " +
                                                 righe.join(", ") + ";"),
                 QString());
    }

private slots:
    // Runs once, before all the tests. The server database is rebuilt with the single article SOL
    // at 12 pieces a carton, the same count that the tests pass to cartone() when they open with
    // rules or send. The shared connection is opened only afterwards.
    void initTestCase() {
        QCOMPARE(
            ServerProva::ricrea("INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, PEZZI_CARTONE) VALUES "
                                "('LIQUIDI_FIRMATO', 'SOL', 'Soluzione', 12);"),
            QString());
        server = ServerProva::connessione();
    }
    // Runs before every test and every data row. It leaves no order on the server, a new set of
    // scripted answers and recorded messages in `amb`, and a logged-in optician who may pay by
    // card; a test that needs other session values sets them after this and before apri().
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        // The rows of the orders are deleted before their headers, so no row is left without its
        // order in between.
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "DELETE FROM lc_ordine_corpo; DELETE FROM lc_ordine_testa;"),
                 QString());
        SessioneOtticoProva();
        sessione().PagamentoOnline = true;
    }
    // Runs also after a failed test. The screen goes first, while the home page it reports to and
    // the environment holding its local database still exist.
    void cleanup() {
        schermo.reset();
        home.reset();
        amb.reset();
    }

    // --- opening -------------------------------------------------------------------------------------

    void openingAppliesTheRules_data() {
        QTest::addColumn<QList<RigaProva>>("righe");
        QTest::addColumn<QString>("regole");
        QTest::addColumn<QStringList>("prezziAttesi"); // acquisto_variaz totale_acquisto_variaz variazione
        QTest::addColumn<QStringList>("grigliaAttesa");
        QTest::addColumn<QStringList>("totaliAttesi");

        // The four money labels come from one sum. Goods 3 x 8 = 24, fees 7,50 + 5,99 = 13,49,
        // together 37,49. VAT is 22%: 5,28 + 1,65 + 1,3178 = 8,2478, shown as 8,25. The total is
        // 45,7378, shown as 45,74. The third price value is the new total less the list total: 24
        // - 30 = -6.
        QTest::newRow("an amount off: 10 - 2 on 3 pieces")
            << QList<RigaProva>{lac("A1", 3)} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',2,0)"
            << QStringList{"8 24 -6"}
            << QStringList{"LENTE A1 | 3 | PZ | € 8,00 | € 24,00 | "}
            // goods 24 + fees 13,49; VAT 5,28 + 1,65 + 1,3178
            << QStringList{"3", "€ 37,49", "€ 8,25", "€ 45,74", "€ 7,50", "€ 5,99"};
        // The percentage is taken on the list price: 10 + 1 = 11, times 3 is 33, which is 3 above
        // the list total of 30. VAT is 7,26 + 1,65 + 1,3178 = 10,2278, and the whole comes to
        // 56,7178.
        QTest::newRow("a percentage on: 10 + 10% on 3 pieces")
            << QList<RigaProva>{lac("A1", 3)} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+',0,10)"
            << QStringList{"11 33 3"} << QStringList{"LENTE A1 | 3 | PZ | € 11,00 | € 33,00 | "}
            << QStringList{"3", "€ 46,49", "€ 10,23", "€ 56,72", "€ 7,50", "€ 5,99"};
        // The rule starts at 24, so the range counts pieces and not cartons: 2 x 12 = 24 just
        // reaches it. The fixed price replaces 9 and makes 24 x 7,5 = 180 against a list total of
        // 216, hence -36. The pieces label still reads 2, because it adds up the line quantities.
        QTest::newRow("a fixed price on 2 cartons of 12")
            << QList<RigaProva>{cartone(2, 12, "9")}
            << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,24,99,'=',7.5,0)"
            << QStringList{"7.5 180 -36"}
            << QStringList{"SOLUZIONE IN CARTONE | 2 | CARTONE | € 7,50 | € 180,00 | "}
            // above 100 of goods: no cash-on-delivery fee
            << QStringList{"2", "€ 187,50", "€ 41,25", "€ 228,75", "€ 7,50", "€ 0,00"};
        // Neither line reaches 10 alone; the pieces of the category are added up first. Both rules
        // then match, and the result is 10 - 3 = 7, neither 9 nor 6: the customer's rule starts
        // again from the list price and replaces the general one instead of adding to it.
        QTest::newRow("a family total of 4 + 6 reaches a rule from 10, and the customer's rule stands")
            << QList<RigaProva>{lac("A1", 4), lac("A2", 6)}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',1,0),"
               "(2,'RSS001','GENERE','LAC',NULL,NULL,10,99,'-',3,0)"
            << QStringList{"7 28 -12", "7 42 -18"}
            << QStringList{"LENTE A1 | 4 | PZ | € 7,00 | € 28,00 | ",
                           "LENTE A2 | 6 | PZ | € 7,00 | € 42,00 | "}
            << QStringList{"10", "€ 83,49", "€ 18,37", "€ 101,86", "€ 7,50", "€ 5,99"};
        // One piece short of the range leaves both lines at 10. The case also shows what the limit
        // of 100 for the cash-on-delivery fee looks at: the goods are 90 and the fee stays,
        // although goods and fees together make 103,49.
        QTest::newRow("4 + 5 pieces stay below the range: list prices")
            << QList<RigaProva>{lac("A1", 4), lac("A2", 5)}
            << "(1,'TUTTI','genere','LAC',NULL,NULL,10,99,'-',1,0)" << QStringList{"10 40 0", "10 50 0"}
            << QStringList{"LENTE A1 | 4 | PZ | € 10,00 | € 40,00 | ",
                           "LENTE A2 | 5 | PZ | € 10,00 | € 50,00 | "}
            << QStringList{"9", "€ 103,49", "€ 22,77", "€ 126,26", "€ 7,50", "€ 5,99"};
        // The line rule takes its 20% from the list price of 10, giving 8; taken from the fixed
        // price of 5 it would give 4. So the last rule applied decides alone, and the order in
        // which the rules run matters.
        QTest::newRow("a line rule applied after an article rule: the line rule stands")
            << QList<RigaProva>{lac("A1", 2)}
            << "(1,'TUTTI','ARTICOLO',NULL,NULL,'A1',1,99,'=',5,0),"
               "(2,'TUTTI','LINEA','LAC','Mensili',NULL,1,99,'-',0,20)"
            << QStringList{"8 16 -4"} << QStringList{"LENTE A1 | 2 | PZ | € 8,00 | € 16,00 | "}
            << QStringList{"2", "€ 29,49", "€ 6,49", "€ 35,98", "€ 7,50", "€ 5,99"};
    }
    void openingAppliesTheRules() {
        QFETCH(QList<RigaProva>, righe);
        QFETCH(QString, regole);
        QFETCH(QStringList, prezziAttesi);
        QFETCH(QStringList, grigliaAttesa);
        QFETCH(QStringList, totaliAttesi);
        prepara(righe, regole);

        apri();

        // The three comparisons follow the data from the stored cart to the grid to the labels, so
        // the first to fail tells which step went wrong.
        QCOMPARE(prezziCarrello(), prezzi(prezziAttesi));
        QCOMPARE(griglia(), grigliaAttesa);
        QCOMPARE(totali(), totaliAttesi);
        // Opening uses the flag up: once the rules have run it is false, and the next opening
        // would keep the stored prices.
        QVERIFY(!sessione().CarrelloDaRicalcolare);
        QVERIFY(trova("picElabInCorso")->isHidden());
        QVERIFY(!schermo->griglia()->isHidden());
        QVERIFY(trova("lbRicerca")->isVisibleTo(schermo.get())); // under the grid
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    // The busy panel is up, 5865 twips high, while the rules run: a wrong rule's message comes inside it.
    void theBusyPanelIsUpWhileTheRulesRun() {
        // Rule 7 carries a sign the rules do not know, so it is certain to raise a message halfway
        // through. Rule 8 is valid and shows that the run goes on after it: 10 - 1 = 9, times 3 is
        // 27, less 30 is -3.
        prepara({lac("A1", 3)}, "(7,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'*',1,0),"
                                "(8,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',1,0)");
        bool visibile = false;
        int altezza = 0;
        // The hook is called when a box appears, and here that is in the middle of the rules. It
        // is the moment to look at the busy panel, which is already hidden again when apri()
        // returns.
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            visibile = trova("picElabInCorso")->isVisible();
            altezza = trova("picElabInCorso")->height();
        };
        apri();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Attenzione, segno sconosciuto per identificativo sconto: 7"});
        QVERIFY(visibile);
        // At 15 twips to the pixel, 5865 / 15 = 391.
        QCOMPARE(altezza, 391);
        QVERIFY(trova("picElabInCorso")->isHidden());
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"9 27 -3"})); // the next rule still applied
    }

    void openingWithoutTheFlagKeepsTheStoredPrices() {
        // The stored prices differ on purpose from both the list price and the rule's result. Had
        // the rules run, the line would read 8, 24 and -6 instead of 9,5, 28,5 and -1,5.
        RigaProva r = lac("A1", 3);
        r.unitarioVar = "9.5";
        r.totaleVar = "28.5";
        r.variazione = "-1.5";
        prepara({r}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',2,0)", false);
        // QFAIL leaves only the lambda, but the test is recorded as failed all the same.
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) { QFAIL("no box expected"); };
        apri();
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"9.5 28.5 -1.5"}));
        QCOMPARE(griglia(), QStringList{"LENTE A1 | 3 | PZ | € 9,50 | € 28,50 | "});
        QCOMPARE(testo("lbTotaliPz"), QString("3"));
        QCOMPARE(testo("lbTotaleIvato"), QString("€ 51,23")); // 28,50 + 13,49 + 6,27 + 1,65 + 1,3178
    }

    void anEmptyCart_data() {
        QTest::addColumn<bool>("daRicalcolare");
        QTest::addColumn<QStringList>("totaliAttesi");
        QTest::newRow("opened from the count: the labels read 0")
            << false << QStringList{"0", "0", "0", "0", "0", "0"};
        // With no goods the two fees remain: 7,50 + 5,99 = 13,49, VAT 2,9678 shown as 2,97, total
        // 16,4578 shown as 16,46. Without the recalculation the labels hold a plain 0 with no euro
        // sign.
        QTest::newRow("opened from the menu: the totals of an empty cart, fees included")
            << true << QStringList{"0", "€ 13,49", "€ 2,97", "€ 16,46", "€ 7,50", "€ 5,99"};
    }
    void anEmptyCart() {
        QFETCH(bool, daRicalcolare);
        QFETCH(QStringList, totaliAttesi);
        // The rule has an unknown sign as bait: if any rule were read for the empty cart, a
        // message would appear and the check on the boxes would fail.
        prepara({}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'*',2,0)", daRicalcolare);
        apri();
        QVERIFY(schermo->griglia()->isHidden());
        QVERIFY(trova("lbRicerca")->isVisible());
        QCOMPARE(testo("lbRicerca"), QString::fromUtf8("i l    c a r r e l l o   è   v u o t o "));
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(trova(QString("imgMenu_%1").arg(i))->isHidden());
            QVERIFY(trova(QString("lbTastiMenu_%1").arg(i))->isHidden());
        }
        QCOMPARE(totali(), totaliAttesi);
        QCOMPARE(amb->dialoghi.testi(), QStringList()); // no rule is read for an empty cart
        QVERIFY(!sessione().CarrelloDaRicalcolare);

        // Deleting and emptying do nothing while the grid is hidden.
        schermo->imgMenu_Click(2);
        schermo->imgMenu_Click(3);
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    void theGridLayout() {
        prepara({lac("A1", 1), lac("A2", 2), lac("A3", 3)});
        apri();
        GrigliaDati* g = schermo->griglia();
        QStringList chiavi, mostrate;
        for (int k = 1; k <= g->columnCount(); ++k) {
            chiavi << g->columns(k).key();
            if (!g->columns(k).hidden()) mostrate << g->columns(k).caption();
        }
        // The positions matter as well as the names: the test of the confidential mode addresses
        // columns 10 and 11 by number, which are `unitario_var` and `totale_acq_var` in this
        // order.
        QCOMPARE(chiavi,
                 QStringList({"id", "genere", "codice", "descrizione", "qta", "udm", "unitario", "totale",
                              "variazione", "unitario_var", "totale_acq_var", "note_riga"}));
        // The captions are not the keys. The column headed "unitario" is the one with the key
        // `unitario_var`, the price after the rules; the list price has the key `unitario` and
        // stays hidden.
        QCOMPARE(mostrate, QStringList({"descrizione", "qta", "um", "unitario", "totale", "note"}));
        for (const char* k : {"qta", "udm"}) {
            QCOMPARE(g->columns(k).style().textAlignment(), 5);
            QCOMPARE(g->columns(k).headingStyle().textAlignment(), 5);
        }
        QCOMPARE(g->columns("unitario_var").style().format(), QString("Currency"));
        // Row styles are counted from 1 and the two colours alternate, so the third row has to
        // match the first.
        QCOMPARE(g->rowStyle(1).backColor(), 0xE0E0E0u);
        QCOMPARE(g->rowStyle(2).backColor(), 0xFFC0C0u);
        QCOMPARE(g->rowStyle(3).backColor(), 0xE0E0E0u);
        QCOMPARE(g->cellAt(2, g->indiceColonna("codice") - 1).toString(), QString("A2"));
    }

    // The two rows change the exemption and the card payment together, so each row checks both at
    // once. In both the list of payments ends with an empty item, which is the only one when card
    // payment is not allowed. sendingThroughTheScreen() picks items by their place in the first
    // list: 0 is the card, 1 is cash on delivery.
    void theExemptionAndThePaymentChoices_data() {
        QTest::addColumn<bool>("esente");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QString>("scelta");
        QTest::newRow("card payment allowed")
            << false << true << QStringList{"CARTA DI CREDITO", "CONTRASSEGNO", ""} << "CARTA DI CREDITO";
        QTest::newRow("no card payment, VAT exempt") << true << false << QStringList{""} << "";
    }
    void theExemptionAndThePaymentChoices() {
        QFETCH(bool, esente);
        QFETCH(bool, online);
        QFETCH(QStringList, voci);
        QFETCH(QString, scelta);
        // Set before the screen exists, since the labels and the payment list are checked straight
        // after it opens.
        sessione().EsenteIva = esente;
        sessione().PagamentoOnline = online;
        prepara({lac("A1", 3)});
        apri();
        QCOMPARE(trova("lbEsenteIva")->isVisible(), esente);
        QCOMPARE(testo("lbEsenteIva"), QString("ESENTE IVA"));
        auto* combo = trova<CasellaCombinata>("cbPagamento");
        QStringList elenco;
        for (int i = 0; i < combo->numeroVoci(); ++i)
            elenco << combo->voce(i);
        QCOMPARE(elenco, voci);
        QCOMPARE(combo->testo(), scelta);
        QCOMPARE(combo->isVisible(), online);
        QCOMPARE(trova("lbPagamento")->isVisible(), online);
        // 22% of 30 is 6,60, plus 1,65 and 1,3178 on the fees makes 9,5678. The exemption takes
        // the VAT off the fees as well as off the goods.
        QCOMPARE(testo("lbTotaleImposta"), esente ? QString("€ 0,00") : QString("€ 9,57"));
    }

    void theScreenTakesTheHomePagesPosition() {
        home->pos = {123, 45};
        prepara({lac("A1", 1)});
        apri();
        QCOMPARE(schermo->pos(), QPoint(123, 45));
    }

    void aWrongLocalDatabasePathIsReported() {
        prepara({lac("A1", 1)});
        // This has to follow prepara(), which would overwrite the path. The database opened there
        // stays open in the session; only the path points to a file that does not exist.
        sessione().connIni.dbmaster = amb->percorso("manca.db");
        apri();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().startsWith("Errore: 3024 - "), qPrintable(amb->dialoghi.ultimo()));
        QVERIFY(amb->dialoghi.ultimo().endsWith(" in: Form_LOAD"));
        // The error must not leave the screen blocked: the busy panel is down and the cart screen
        // stays open.
        QVERIFY(trova("picElabInCorso")->isHidden());
        QVERIFY(schermo->isVisible());
    }

    // --- keys and the way back -----------------------------------------------------------------------

    void f11TogglesTheConfidentialMode() {
        sessione().ModalitaConfidenziale = true; // left on by another screen: the cart opens without it
        prepara({lac("A1", 3)});
        apri();
        GrigliaDati* g = schermo->griglia();
        // Seven states in a fixed order. The first five are what the confidential mode hides, two
        // grid columns and three labels; the last two, the total with VAT and the description,
        // have to stay. isHidden() is needed because some of the labels belong to the quantity
        // panel, which is closed here and would make isVisible() false in any case.
        const auto stato = [&] {
            return QList<bool>{g->columns(10).hidden(),
                               g->columns(11).hidden(),
                               trova("lbTotaleValore")->isHidden(),
                               trova("lbAcquisto1")->isHidden(),
                               trova("lbTotale1")->isHidden(),
                               trova("lbTotaleIvato")->isHidden(),
                               g->columns("descrizione").hidden()};
        };
        QVERIFY(!sessione().ModalitaConfidenziale);
        QCOMPARE(stato(), QList<bool>({false, false, false, false, false, false, false}));
        tasto(Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        QCOMPARE(stato(), QList<bool>({true, true, true, true, true, false, false}));
        tasto(Qt::Key_F11);
        QCOMPARE(stato(), QList<bool>({false, false, false, false, false, false, false}));
        // The third press switches the mode on again, so that the Esc which follows leaves the
        // screen with it on.
        tasto(Qt::Key_F11);
        tasto(Qt::Key_Escape);
        QVERIFY(schermo->isHidden());
        QVERIFY(sessione().ModalitaConfidenziale); // leaving the screen keeps it
    }

    void escClosesThePanelFirstThenTheScreen() {
        prepara({lac("A1", 3)});
        apri();
        schermo->imgMenu_Click(4);
        QVERIFY(pannelloAperto());
        QVERIFY(!schermo->griglia()->isEnabled());
        tasto(Qt::Key_Escape);
        QVERIFY(!pannelloAperto());
        QVERIFY(schermo->griglia()->isEnabled());
        QVERIFY(schermo->isVisible());
        // Closing only the panel tells the home page nothing. The two calls come when the screen
        // itself closes, and the same pair is expected for every way out: Esc, the back command,
        // the window's own close and a completed send.
        QCOMPARE(home->chiamate, QStringList());
        tasto(Qt::Key_Escape);
        QVERIFY(schermo->isHidden());
        QCOMPARE(home->chiamate, QStringList({"oscura-", "menu+"}));
    }

    // The key table pressed on a focused text box, combo or grid, and in the quantity panel on its
    // fields: F10 asks the send question (also with the panel open), F11 switches confidential mode, Esc
    // closes the panel, else the screen; Enter and the numeric pad start nothing and the pad's characters
    // reach the focused text box.
    void theKeyTable_data() {
        // The table makes 26 rows: five keys on each of three controls of the list, the same on
        // two fields of the panel less the keypad, and one keypad row for the panel's note. The
        // keys are virtual key codes: 13 Enter, 27 Esc, 107 and 109 the keypad's plus and minus,
        // 121 F10, 122 F11.
        QTest::addColumn<bool>("pannello");
        QTest::addColumn<QString>("fuoco");
        QTest::addColumn<QList<int>>("tasti");
        QTest::addColumn<QString>("atteso"); // "chiuso", "pannello", "elenco"
        QTest::addColumn<bool>("domanda");   // the send question was asked (and answered No)
        QTest::addColumn<bool>("confidenziale");
        QTest::addColumn<QString>("testoDelFuoco"); // "-" not looked at
        for (const QString f : {"txNota", "cbPagamento", "griCarrello"}) {
            const QByteArray n = f.toLatin1();
            // Only the text box can show the two characters that were typed. For the combo and the
            // grid the single "-" means that no text is compared, not that a minus is expected.
            const QString testo = f == "txNota" ? "+-" : "-";
            QTest::addRow("list, %s: Esc leaves", n.data())
                << false << f << QList<int>{27} << "chiuso" << false << false << "-";
            QTest::addRow("list, %s: Enter does nothing", n.data())
                << false << f << QList<int>{13} << "elenco" << false << false << "-";
            QTest::addRow("list, %s: F10 asks", n.data())
                << false << f << QList<int>{121} << "elenco" << true << false << "-";
            QTest::addRow("list, %s: F11", n.data())
                << false << f << QList<int>{122} << "elenco" << false << true << "-";
            QTest::addRow("list, %s: the keypad", n.data())
                << false << f << QList<int>{107, 109} << "elenco" << false << false << testo;
        }
        for (const QString f : {"txQuantita1", "txNotaRiga"}) {
            const QByteArray n = f.toLatin1();
            QTest::addRow("panel, %s: Esc closes the panel only", n.data())
                << true << f << QList<int>{27} << "elenco" << false << false << "-";
            QTest::addRow("panel, %s: Esc twice leaves", n.data())
                << true << f << QList<int>{27, 27} << "chiuso" << false << false << "-";
            QTest::addRow("panel, %s: Enter does nothing", n.data())
                << true << f << QList<int>{13} << "pannello" << false << false << "-";
            QTest::addRow("panel, %s: F10 asks", n.data())
                << true << f << QList<int>{121} << "pannello" << true << false << "-";
            QTest::addRow("panel, %s: F11", n.data())
                << true << f << QList<int>{122} << "pannello" << false << true << "-";
        }
        QTest::newRow("panel, txNotaRiga: the keypad")
            << true << "txNotaRiga" << QList<int>{107, 109} << "pannello" << false << false << "+-";
    }
    void theKeyTable() {
        QFETCH(bool, pannello);
        QFETCH(QString, fuoco);
        QFETCH(QList<int>, tasti);
        QFETCH(QString, atteso);
        QFETCH(bool, domanda);
        QFETCH(bool, confidenziale);
        QFETCH(QString, testoDelFuoco);
        // No rules and no recalculation, so a message in this test can only come from the keys.
        prepara({lac("A1", 3)}, {}, false);
        apri();
        if (pannello) {
            doppioClicRiga(0);
            QVERIFY(pannelloAperto());
        }
        // The focus is set after the panel is opened, since a field of a hidden panel cannot
        // receive it.
        QVERIFY2(DaiFuoco(trova(fuoco)), qPrintable(fuoco));
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Emptied only in the rows that compare the text, so that the field then holds just what
        // the keys wrote: "+-".
        if (campo && testoDelFuoco != "-") campo->clear();
        // The answer is prepared in every row, also where no question is expected. The list of
        // messages tells afterwards whether the question was asked.
        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        for (int codice : tasti)
            QVERIFY(CodiceAlFuoco(codice));
        // The screen is looked at first, because once it is closed the state of the panel no
        // longer counts.
        const QString stato = schermo->isHidden() ? "chiuso" : pannelloAperto() ? "pannello" : "elenco";
        QCOMPARE(stato, atteso);
        QCOMPARE(amb->dialoghi.testi(),
                 domanda ? QStringList{QString::fromUtf8(MessaggiInvio::Domanda)} : QStringList());
        QCOMPARE(sessione().ModalitaConfidenziale, confidenziale);
        if (testoDelFuoco != "-") QCOMPARE(campo->text(), testoDelFuoco);
        // Whenever the panel is closed, or was never opened, the grid has to be usable again;
        // opening the panel disables it.
        if (!pannello || atteso == "chiuso") QVERIFY(schermo->griglia()->isEnabled());
        QCOMPARE(RigheCarrello(), 1);
        QCOMPARE(testate(), 0);
    }

    void theBackCommand() {
        prepara({lac("A1", 3)});
        apri();
        clic("imgBack");
        QVERIFY(schermo->isHidden());
        QCOMPARE(home->chiamate, QStringList({"oscura-", "menu+"}));
        QCOMPARE(trova("imgBack")->toolTip(), QString("Torna alla Home Page"));
    }

    // Shown modally it runs until it closes (here by Esc) and is gone when the call returns.
    void shownModally() {
        prepara({lac("A1", 3)}, {}, false);
        bool modale = false;
        // mostraModale() returns only when the screen closes, so the checks have to run inside its
        // event loop. The timer is set before the call and fires as soon as that loop starts.
        QTimer::singleShot(0, [&] {
            auto* aperto = qobject_cast<fmCarrello*>(QApplication::activeModalWidget());
            modale = aperto && aperto->isVisible() && aperto->righe().recordCount() == 1 &&
                     aperto->windowModality() == Qt::ApplicationModal;
            // If some other modal window is up, it gets the Esc instead, so the test can fail on
            // `modale` rather than wait for ever.
            QWidget* w = aperto ? aperto : QApplication::activeModalWidget();
            if (w)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                                Qt::Key_Escape);
        });
        fmCarrello::mostraModale(nullptr);
        QVERIFY(modale);
        QCOMPARE(home->chiamate, QStringList({"oscura-", "menu+"}));
        // No top-level fmCarrello may be left after the call: hidden is not enough, the screen has
        // to be destroyed.
        const QWidgetList finestre = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(finestre.cbegin(), finestre.cend(),
                             [](QWidget* w) { return qobject_cast<fmCarrello*>(w) != nullptr; }));
    }

    void closedByTheWindowSystem() {
        prepara({lac("A1", 3)});
        apri();
        // close() returns true only if the screen accepts being closed, so this also shows that
        // nothing in its closing refuses the request.
        QVERIFY(schermo->close());
        QVERIFY(schermo->isHidden());
        QCOMPARE(home->chiamate, QStringList({"oscura-", "menu+"}));
    }

    void hoverEffects() {
        prepara({lac("A1", 3)});
        apri();
        auto* voce = trova<QLabel>("lbTastiMenu_2");
        // The mouse is moved onto the image and the label beside it is the one that changes: the
        // two parts of a menu entry react together.
        QTest::mouseMove(trova("imgMenu_2"));
        QVERIFY(voce->font().bold());
        QCOMPARE(voce->font().pointSizeF(), 13.0);
        QVERIFY(!trova<QLabel>("lbTastiMenu_1")->font().bold());
        QTest::mouseMove(trova("imgBack"));
        QVERIFY(trova("lineEsci")->isVisible());
        // The emphasis goes away only when the mouse reaches something else, so the test needs a
        // point of the screen with no control on it.
        QTest::mouseMove(schermo.get(), {900, 40}); // the bare screen
        QVERIFY(!voce->font().bold());
        QCOMPARE(voce->font().pointSizeF(), 12.0);
        QVERIFY(trova("lineEsci")->isHidden());
    }

    // --- deleting and emptying -----------------------------------------------------------------------

    // The deleted line took the family below the rule's range: the other line is back at its list price
    // at once, with the totals and the home page's count.
    void deletingALineReappliesTheRules() {
        // The rule starts at 10 pieces and 4 + 6 just reaches it, so both lines open at 9. With
        // line A2 gone, 4 pieces are left and the rule no longer holds.
        prepara({lac("A1", 4), lac("A2", 6)}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',1,0)");
        apri();
        QCOMPARE(prezziCarrello(), prezzi(QStringList({"9 36 -4", "9 54 -6"})));
        // Records are counted from 0, so 1 selects A2, the line the question has to name.
        schermo->griglia()->impostaRecordCorrente(1);

        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        // The No is given through the label of the entry and the Yes through its image, so one
        // test covers both places to click and both answers.
        clic("lbTastiMenu_2");
        QCOMPARE(RigheCarrello(), 2);

        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        clic("imgMenu_2");
        QCOMPARE(amb->dialoghi.testi(), QStringList(2, "Confermi l'eliminazione dell'articolo: LENTE A2"));
        QCOMPARE(amb->dialoghi.mostrati().last().icona, Dialoghi::Icona::Domanda);
        QCOMPARE(RigheCarrello(), 1);
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"10 40 0"}));
        QCOMPARE(griglia(), QStringList{"LENTE A1 | 4 | PZ | € 10,00 | € 40,00 | "});
        QCOMPARE(testo("lbTotaliPz"), QString("4"));
        QCOMPARE(home->quantita, QString("( 4pz )"));
        // The deletion has already run the rules itself, so nothing is left for the next opening
        // to recalculate.
        QVERIFY(!sessione().CarrelloDaRicalcolare);
    }

    void deletingTheOnlyLineShowsTheEmptyView() {
        prepara({lac("A1", 4)});
        apri();
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        schermo->imgMenu_Click(2);
        QCOMPARE(RigheCarrello(), 0);
        QVERIFY(schermo->griglia()->isHidden());
        QVERIFY(trova("lbTastiMenu_1")->isHidden());
        // After the last line is deleted the labels read a plain 0 without fees, as when an empty
        // cart is opened from the count, and unlike the totals shown when it is opened from the
        // menu.
        QCOMPARE(totali(), QStringList(6, "0"));
        QCOMPARE(home->quantita, QString("( 0pz )"));
        QVERIFY(schermo->isVisible());
    }

    void emptyingTheCart() {
        prepara({lac("A1", 4), lac("A2", 2)});
        apri();
        sessione().CarrelloDaRicalcolare = true; // as a catalogue left it: emptying does not touch it
        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        clic("lbTastiMenu_3");
        QCOMPARE(RigheCarrello(), 2);
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        clic("imgMenu_3");
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList(2, "Confermi l'eliminazione di tutti gli articoli nel carrello?"));
        QCOMPARE(RigheCarrello(), 0);
        QVERIFY(schermo->griglia()->isHidden());
        QCOMPARE(schermo->righe().recordCount(), 0);
        QCOMPARE(totali(), QStringList(6, "0"));
        QCOMPARE(home->quantita, QString("( 0pz )"));
        // The session keeps its own piece count besides the text on the home page, and both have
        // to follow the emptying.
        QCOMPARE(int(sessione().TotalePezziCarrello), 0);
        QVERIFY(sessione().CarrelloDaRicalcolare);
    }

    // --- the quantity panel --------------------------------------------------------------------------

    void thePanelShowsTheSelectedLine() {
        // The price after the rules (8) differs from the list price (10), so the panel shows which
        // of the two it uses: 3 x 8 = 24.
        RigaProva r = lac("A2", 3);
        r.unitarioVar = "8";
        r.totaleVar = "24";
        r.altro3 = "nota dell'ottico";
        prepara({lac("A1", 1), r}, {}, false);
        apri();
        doppioClicRiga(1);
        QVERIFY(pannelloAperto());
        QVERIFY(!schermo->griglia()->isEnabled());
        QWidget* p = schermo->pannelloQuantita();
        // The position is worked out with the same whole-number halves as the screen's own
        // centring, so an odd width gives no difference of a pixel.
        QCOMPARE(p->pos(),
                 QPoint(schermo->width() / 2 - p->width() / 2, schermo->height() / 2 - p->height() / 2));
        QCOMPARE(testo("lbQuantitaCarrello_0"), QString("QUANTITA' DA MODIFICARE "));
        QCOMPARE(testo("lbModello1"), QString("LENTE A2"));
        QCOMPARE(trova<QLineEdit>("txQuantita1")->text(), QString("3"));
        QCOMPARE(trova<QLineEdit>("txNotaRiga")->text(), QString("nota dell'ottico"));
        QCOMPARE(testo("lbAcquisto1"), QString("Acquisto: € 8,00"));
        QCOMPARE(testo("lbTotale1"), QString("Totale: € 24,00"));

        // A text that is no quantity stays as typed and makes no total, without an error.
        auto* q = trova<QLineEdit>("txQuantita1");
        // A C-style hexadecimal number, and a number beyond the range of a double.
        for (const char* t : {"0x10", "1e400"}) {
            q->setText(t);
            QCOMPARE(q->text(), QString(t));
            QCOMPARE(testo("lbTotale1"), QString("Totale: non disp."));
        }
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        // A letter alone holds no quantity: it turns into 1, and the total into one unit price.
        q->selectAll();
        QTest::keyClicks(q, "x");
        QCOMPARE(q->text(), QString("1"));
        QCOMPARE(testo("lbTotale1"), QString("Totale: € 8,00"));
        // The "1" is selected: the next digit replaces it.
        QTest::keyClicks(q, "5");
        QCOMPARE(q->text(), QString("5"));
        QCOMPARE(testo("lbTotale1"), QString("Totale: € 40,00"));

        // The "X" closes it without writing; the grid can be used again.
        clic("lbQuantitaCarrello_1");
        QVERIFY(!pannelloAperto());
        QVERIFY(schermo->griglia()->isEnabled());
        // The field held 5 when the panel closed, yet the line still totals 24, that is 3 pieces
        // at 8: typing alone does not touch the cart.
        QCOMPARE(prezziCarrello(), prezzi(QStringList({"10 10 0", "8 24 0"})));

        // Menu entry 4 opens it on the selected line, and a second use closes it.
        schermo->imgMenu_Click(4);
        QVERIFY(pannelloAperto());
        // Reopening fills the field from the cart line again, so the 5 typed before is gone.
        QCOMPARE(trova<QLineEdit>("txQuantita1")->text(), QString("3"));
        schermo->imgMenu_Click(4);
        QVERIFY(!pannelloAperto());
        QVERIFY(schermo->griglia()->isEnabled());
    }

    // The title drags the panel like a window's caption; a click on it without moving closes the panel.
    void theTitleDragsThePanelAndAClickClosesIt() {
        prepara({lac("A1", 3)}, {}, false);
        apri();
        schermo->imgMenu_Click(4);
        QWidget* p = schermo->pannelloQuantita();
        QWidget* titolo = trova("lbQuantitaCarrello_0");
        const QPoint prima = p->pos();
        const QPoint presa = titolo->mapToGlobal(QPoint(20, 10));
        // The events are built by hand so that the pointer is given in screen coordinates. The
        // position inside the title is worked out anew each time, because the title moves together
        // with the panel.
        const auto mouse = [&](QEvent::Type tipo, QPoint globale, Qt::MouseButton b,
                               Qt::MouseButtons tenuti) {
            QMouseEvent e(tipo, titolo->mapFromGlobal(QPointF(globale)), QPointF(globale), b, tenuti,
                          Qt::NoModifier);
            QApplication::sendEvent(titolo, &e);
        };
        mouse(QEvent::MouseButtonPress, presa, Qt::LeftButton, Qt::LeftButton);
        // The drag starts with the first move and follows the pointer from there.
        mouse(QEvent::MouseMove, presa + QPoint(2, 1), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, presa + QPoint(42, 21), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, presa + QPoint(62, 31), Qt::LeftButton, Qt::NoButton);
        // The grip counts from the first move, at (2, 1), and the release at (62, 31) still moves
        // the panel: the difference is (60, 30). Counted from the press it would be (62, 31).
        QCOMPARE(p->pos(), prima + QPoint(60, 30));
        QVERIFY(pannelloAperto());
        clic("lbQuantitaCarrello_0");
        QVERIFY(!pannelloAperto());
        QVERIFY(schermo->griglia()->isEnabled());
    }

    void theUpdateButtonsHoverColours() {
        prepara({lac("A1", 3)}, {}, false);
        apri();
        schermo->imgMenu_Click(4);
        QWidget* fondo = trova("shpAggiungi1");
        QCOMPARE(fondo->property("colore").toUInt(), 0xFFC0C0u);
        QTest::mouseMove(trova("lbAggiungi1"));
        QCOMPARE(fondo->property("colore").toUInt(), 0xC0FFFFu);
        // The colour goes back when the mouse reaches a bare point of the panel around the button.
        QTest::mouseMove(trova("picQuantita1"), {10, 10});
        QCOMPARE(fondo->property("colore").toUInt(), 0xFFC0C0u);
    }

    void thePanelsPrices_data() {
        QTest::addColumn<RigaProva>("riga");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("acquisto");
        QTest::addColumn<QString>("totale");
        // The price is for one piece, so the total multiplies the typed cartons by the pieces in
        // each: 3 x 24 x 1,50 = 108.
        RigaProva c = cartone(1, 24, "1.5");
        QTest::newRow("3 cartons of 24 at 1,50") << c << "3"
                                                 << "Acquisto: € 1,50"
                                                 << "Totale: € 108,00";
        // Both prices are emptied, while the line keeps its stored total of 20. The panel has to
        // show that it has no total instead of falling back on that one.
        RigaProva senza = lac("A1", 2);
        senza.unitarioVar = "";
        senza.acquisto = "";
        QTest::newRow("no price after the rules") << senza << "4"
                                                  << "Acquisto: non disp."
                                                  << "Totale: non disp.";
        // The quantity is read with the Italian comma, 1,5 x 2,50 = 3,75, although the price in
        // the line is written with a point.
        QTest::newRow("a decimal comma") << lac("A1", 1, "2.5") << "1,5"
                                         << "Acquisto: € 2,50"
                                         << "Totale: € 3,75";
    }
    void thePanelsPrices() {
        QFETCH(RigaProva, riga);
        QFETCH(QString, quantita);
        QFETCH(QString, acquisto);
        QFETCH(QString, totale);
        prepara({riga}, {}, false);
        apri();
        // Called directly, without a mouse event, it opens the panel on the selected line, here
        // the only one.
        schermo->griCarrello_DblClick();
        trova<QLineEdit>("txQuantita1")->setText(quantita);
        QCOMPARE(testo("lbAcquisto1"), acquisto);
        QCOMPARE(testo("lbTotale1"), totale);
    }

    void theStepButtons_data() {
        // Button 0 adds one and button 1 takes one away. The text is first made a whole number and
        // held within limits, then the step is made: 2,5 becomes 2 and then 3, 3,5 becomes 4 and
        // then 5, 99999 becomes 32767 and then 32766. The result never goes below 0. A number too
        // large for a double counts as 1, so the step up gives 2.
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("+ on 3") << "3"
                                << "cmdPiuMeno_0"
                                << "4";
        QTest::newRow("- on 3") << "3"
                                << "cmdPiuMeno_1"
                                << "2";
        QTest::newRow("- on 1") << "1"
                                << "cmdPiuMeno_1"
                                << "0";
        QTest::newRow("- on 0") << "0"
                                << "cmdPiuMeno_1"
                                << "0";
        QTest::newRow("- on -3") << "-3"
                                 << "cmdPiuMeno_1"
                                 << "0";
        QTest::newRow("+ on 2,5 (halves to even)") << "2,5"
                                                   << "cmdPiuMeno_0"
                                                   << "3";
        QTest::newRow("+ on 3,5 (halves to even)") << "3,5"
                                                   << "cmdPiuMeno_0"
                                                   << "5";
        QTest::newRow("+ stops at 32767") << "32767"
                                          << "cmdPiuMeno_0"
                                          << "32767";
        QTest::newRow("- beyond the range") << "99999"
                                            << "cmdPiuMeno_1"
                                            << "32766";
        QTest::newRow("+ beyond every range") << "1e400"
                                              << "cmdPiuMeno_0"
                                              << "2";
    }
    void theStepButtons() {
        QFETCH(QString, prima);
        QFETCH(QString, pulsante);
        QFETCH(QString, dopo);
        prepara({lac("A1", 2)}, {}, false);
        apri();
        schermo->griCarrello_DblClick();
        auto* q = trova<QLineEdit>("txQuantita1");
        q->setText(prima);
        clic(pulsante);
        QCOMPARE(q->text(), dopo);
        // The total has to follow a step as it follows typing. The line costs 10, so a field
        // reading 4 gives "Totale: € 40,00" and one reading 0 gives a total of zero.
        QCOMPARE(testo("lbTotale1"), "Totale: " + FormattaImporto(Valuta::daIntero(10) * dopo.toLongLong()));
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    void theUpdateWritesTheLineAndRunsTheRules() {
        // The flag is off, so the opening leaves the prices alone. The new ones can come only from
        // the update, which runs the rules by itself.
        prepara({lac("A1", 3), lac("A2", 1)}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,8,99,'-',0,10)", false);
        apri();
        schermo->griglia()->impostaRecordCorrente(0);
        schermo->imgMenu_Click(4);
        trova<QLineEdit>("txQuantita1")->setText("7");
        // The leading spaces have to be kept, and the apostrophe has to pass through the SQL that
        // writes the note.
        QTest::keyClicks(trova("txNotaRiga"), "  l'ottico: urgente");
        clic("lbAggiungi1");

        QVERIFY(!pannelloAperto());
        QVERIFY(schermo->griglia()->isEnabled());
        QCOMPARE(DatabaseLocaleProva::valore(sessione().connIni.dbmaster,
                                             "SELECT Quantita || '|' || altro3 FROM Carrello WHERE ID = 1"),
                 QString("7|  l'ottico: urgente"));
        // 7 + 1 pieces reach the family rule from 8: both lines at 9.
        QCOMPARE(prezziCarrello(), prezzi(QStringList({"9 63 -7", "9 9 -1"})));
        QCOMPARE(griglia(), QStringList({"LENTE A1 | 7 | PZ | € 9,00 | € 63,00 |   l'ottico: urgente",
                                         "LENTE A2 | 1 | PZ | € 9,00 | € 9,00 | "}));
        QCOMPARE(testo("lbTotaliPz"), QString("8"));
        QCOMPARE(testo("lbTotaleValore"), QString("€ 85,49"));
        // The home page is told the new count at once, while the cart screen is still open.
        QCOMPARE(home->quantita, QString("( 8pz )"));
        // The edited line stays selected.
        QCOMPARE(schermo->griglia()->recordCorrente(), 0);
    }

    void aWrongQuantityKeepsThePanelOpen_data() {
        QTest::addColumn<QString>("quantita");
        QTest::newRow("zero") << "0";
        QTest::newRow("hexadecimal") << "0x10";
        QTest::newRow("beyond every range") << "1e400";
    }
    void aWrongQuantityKeepsThePanelOpen() {
        QFETCH(QString, quantita);
        prepara({lac("A1", 3)}, {}, false);
        apri();
        schermo->imgMenu_Click(4);
        trova<QLineEdit>("txQuantita1")->setText(quantita);
        clic("lbAggiungi1");
        QCOMPARE(amb->dialoghi.testi(), QStringList{"Attezione, quantita errata"});
        QCOMPARE(amb->dialoghi.mostrati().last().icona, Dialoghi::Icona::Esclamazione);
        QVERIFY(pannelloAperto());
        // After a refused update the grid can be used although the panel is still open; when the
        // panel has just been opened it cannot.
        QVERIFY(schermo->griglia()->isEnabled());
        QCOMPARE(DatabaseLocaleProva::valore(sessione().connIni.dbmaster, "SELECT Quantita FROM Carrello"),
                 QString("3"));
        // The home page was never told a count, so the refused update stopped before that step as
        // well as before writing the line.
        QCOMPARE(home->quantita, QString("(non scritta)"));
    }

    // --- sending -------------------------------------------------------------------------------------

    void sendingThroughTheScreen_data() {
        QTest::addColumn<bool>("conF10");
        QTest::addColumn<int>("pagamento"); // the item chosen in the combo
        // The text expected right after the order number in the success message. It is empty for
        // cash on delivery; the card adds the notice about the mail and also changes the box's
        // icon.
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<Dialoghi::Icona>("icona");
        const QString mail = QString::fromUtf8(MessaggiInvio::AttendereMail);
        QTest::newRow("menu, cash on delivery") << false << 1 << QString() << Dialoghi::Icona::Informazione;
        QTest::newRow("F10, card") << true << 0 << mail << Dialoghi::Icona::Nessuna;
    }
    void sendingThroughTheScreen() {
        QFETCH(bool, conF10);
        QFETCH(int, pagamento);
        QFETCH(QString, messaggio);
        QFETCH(Dialoghi::Icona, icona);
        // The lenses just reach the rule from 4 pieces: 10 - 1 = 9, times 4 is 36. The cartons
        // make 2 x 12 x 2,25 = 54. The goods are thus 90, below the limit at which the
        // cash-on-delivery fee goes away, so both payments give the same totals.
        prepara({lac("A1", 4), cartone(2, 12, "2.25")}, "(1,'TUTTI','GENERE','LAC',NULL,NULL,4,99,'-',1,0)");
        apri();
        auto* combo = trova<CasellaCombinata>("cbPagamento");
        combo->selezionaIndice(pagamento);
        // The outer spaces are there to be lost: the order on the server holds "consegna
        // all'ottico", while the note of a single cart line keeps its spaces.
        QTest::keyClicks(trova("txNota"), "  consegna all'ottico  ");
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);

        if (conF10)
            tasto(Qt::Key_F10);
        else
            clic("lbTastiMenu_1");

        Recordset testa = server->interroga("SELECT * FROM lc_ordine_testa");
        // The amounts are stored rounded to the cent: the exact total is 126,2578 and the column
        // holds 126.2600. The header counts 6 pieces, 4 lenses and 2 cartons, because it adds up
        // the line quantities.
        QCOMPARE(testa.recordCount(), 1);
        const qint64 numero = testa.value("id").toLongLong();
        // goods 36 + 54 (not above 100: both fees), VAT 19,80 + 1,65 + 1,3178
        QCOMPARE(QStringList({testa.text("codice_cliente"), testa.text("stato"), testa.text("pezzi"),
                              testa.valuta("totale").testoSql(), testa.text("pagamento"),
                              testa.valuta("imposta").testoSql(), testa.valuta("totale_ivato").testoSql(),
                              testa.text("note_cliente")}),
                 QStringList({"RSS001", "DA EVADERE", "6", "103.4900", combo->voce(pagamento), "22.7700",
                              "126.2600", "consegna all'ottico"}));
        Recordset righe = server->interroga("SELECT * FROM lc_ordine_corpo ORDER BY id");
        QCOMPARE(righe.recordCount(), 2);
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("tot_pezzi"),
                              righe.valuta("unitario").testoSql()}),
                 QStringList({"A1", "4", "9.0000"}));
        righe.moveNext();
        // In the order's row the cartons are turned into pieces, 2 x 12 = 24, unlike the count of
        // 6 in the header.
        QCOMPARE(QStringList({righe.text("codice_articolo"), righe.text("tot_pezzi"), righe.text("udm")}),
                 QStringList({"SOL", "24", "CARTONE"}));

        QCOMPARE(amb->dialoghi.testi(), QStringList({QString::fromUtf8(MessaggiInvio::Domanda),
                                                     QString::fromUtf8(MessaggiInvio::Trasmesso) +
                                                         QString::number(numero) + messaggio}));
        QCOMPARE(amb->dialoghi.mostrati().last().icona, icona);
        QCOMPARE(RigheCarrello(), 0);
        QCOMPARE(home->quantita, QString("( 0pz )"));
        QVERIFY(schermo->isHidden());
        QCOMPARE(home->chiamate, QStringList({"oscura-", "menu+"}));
        QVERIFY(trova("picInvioOrdine")->isHidden());
    }

    // The order note holds what the server's column holds: a pasted note of 32,767 euro signs (98,301
    // bytes) keeps the 21,845 that fit in its 65,535 bytes.
    void theOrderNoteHoldsWhatTheServerHolds() {
        prepara({lac("A1", 1)}, {}, false);
        apri();
        auto* nota = trova<QLineEdit>("txNota");
        // 32767 is the length at which a QLineEdit stops by default, so nothing but a limit on
        // bytes can shorten this text. At three bytes for each euro sign in UTF-8, 65535 / 3 =
        // 21845.
        QGuiApplication::clipboard()->setText(QString(32767, QChar(0x20AC)));
        nota->paste();
        QCOMPARE(nota->text(), QString(21845, QChar(0x20AC)));
    }

    // The sending panel is up while the order is written (painted at once, before the writing starts)
    // and gone before the success message.
    void theSendingPanelIsUpWhileTheOrderIsWritten() {
        prepara({lac("A1", 1)}, {}, false);
        apri();
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        // Both start at the value that fails the test. If the panel is never painted, or the
        // success message never comes, the checks do not pass by accident.
        bool durante = false, almessaggio = true;
        QPoint posto;
        // The panel is painted at once, before the order is written.
        OsservaDisegno disegno(trova("picInvioOrdine"), [&](QWidget* p) {
            durante = p->isVisible();
            posto = p->geometry().topLeft();
        });
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato& m) {
            if (m.testo.startsWith(QString::fromUtf8(MessaggiInvio::Trasmesso)))
                almessaggio = trova("picInvioOrdine")->isVisible();
        };
        tasto(Qt::Key_F10);
        QCOMPARE(testate(), 1);
        QVERIFY(durante);
        QVERIFY(!almessaggio);
        QWidget* p = trova("picInvioOrdine");
        QCOMPARE(posto,
                 QPoint(schermo->width() / 2 - p->width() / 2, schermo->height() / 2 - p->height() / 2));
        QCOMPARE(testo("lbQuantitaCarrello_2"), QString("INVIO ORDINE"));
        QCOMPARE(testo("lbInvio_0"), QString("I N V I O   O R D I N E   I N  C O R S O"));
        QCOMPARE(testo("lbInvio_1"), QString("a t t e n d e r e   g r a z i e...."));
    }

    // The lines of an order whose outcome is not known yet (its record left by an earlier run) are
    // painted in their own tint, with a caption that names the order, inside the screen and clear of
    // the other controls; F10 settles the order (the server holds it), the screen shows what is left
    // and the message says that the line left was not sent, and how to send it.
    void linesOfAnOrderInFlightAreShownWaiting() {
        // Line i has quantity i, as registraInSospeso() requires. Line A1 stays out of the order
        // in flight, so that one line is left at the end.
        prepara({lac("A1", 1), lac("A2", 2), lac("A3", 3)}, {}, false);
        registraInSospeso(77, {2, 3});
        apri();
        GrigliaDati* g = schermo->griglia();
        auto* avviso = trova<QLabel>("lbInAttesa");
        // The colour painted in the middle of the blank part of row `riga`'s description cell.
        const auto tinta = [&](int riga) {
            const QModelIndex cella = g->model()->index(riga, g->indiceColonna("descrizione") - 1);
            const QRect r = g->visualRect(cella);
            const QPoint punto = g->viewport()->mapTo(schermo.get(), QPoint(r.right() - 6, r.center().y()));
            // This takes the picture of the whole screen and not just of the grid, so anything
            // lying over the cell would show in the colour.
            return schermo->grab().toImage().pixelColor(punto * schermo->grab().devicePixelRatio()).name();
        };
        QVERIFY(tinta(0) != QString("#ffe39f"));
        QCOMPARE(tinta(1), QString("#ffe39f"));
        QCOMPARE(tinta(2), QString("#ffe39f"));
        QVERIFY(avviso->isVisible());
        QCOMPARE(avviso->text(),
                 QString("Gli articoli evidenziati sono già stati inviati con l'ordine numero 77, "
                         "non ancora confermato dal server: non verranno inviati di nuovo."));
        QVERIFY(schermo->rect().contains(avviso->geometry()));
        // The text wraps, so the height it needs at the label's width has to fit in the label's
        // height; otherwise its last line would be cut.
        QVERIFY2(avviso->heightForWidth(avviso->width()) <= avviso->height(),
                 qPrintable(QString::number(avviso->heightForWidth(avviso->width()))));
        // Only the screen's direct children are compared, because their positions share one
        // coordinate system with the caption. The wait panels and the quantity panel are left out:
        // they are laid over the screen when shown.
        for (QWidget* altro : schermo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (altro != avviso && altro->isVisible() && !altro->inherits("PannelloAttesa") &&
                altro->objectName() != "picQuantita")
                QVERIFY2(!altro->geometry().intersects(avviso->geometry()), qPrintable(altro->objectName()));

        // The order is put on the server by hand under the number in the local record and with the
        // same two lines, as if the earlier send had arrived. The F10 that follows can then
        // recognise it.
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "INSERT INTO lc_ordine_testa (id, codice_cliente, stato) VALUES (77, 'RSS001', 'DA "
                     "EVADERE');"
                     "INSERT INTO lc_ordine_corpo (id_ordine, codice_articolo, descrizione, Quantita, udm) "
                     "VALUES (77, 'A2', 'LENTE A2', 2, 'PZ'), (77, 'A3', 'LENTE A3', 3, 'PZ');"),
                 QString());
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        tasto(Qt::Key_F10);
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({QString::fromUtf8(MessaggiInvio::Domanda),
                              QString::fromUtf8(MessaggiInvio::RigheTolte).arg(77) + " " +
                                  QString::fromUtf8(MessaggiInvio::AltriNonInviati)}));
        QVERIFY(!schermo->isHidden());
        QCOMPARE(griglia(), QStringList{"LENTE A1 | 1 | PZ | € 10,00 | € 10,00 | "});
        QVERIFY(tinta(0) != QString("#ffe39f"));
        QVERIFY(avviso->isHidden());
        // The only order is the one inserted above: this F10 settled it and sent nothing new, and
        // that is also why the screen stays open.
        QCOMPARE(testate(), 1);
        QCOMPARE(home->quantita, QString("( 1pz )"));
    }

    // Three lines of an order in flight: the one the optician clicks still shows the tint, between bands
    // of the selection's colour, and the others keep theirs without bands.
    void aSelectedWaitingLineStillShowsWaiting_data() {
        QTest::addColumn<int>("scelta");
        QTest::newRow("the first") << 0;
        QTest::newRow("the second") << 1;
        QTest::newRow("the last") << 2;
    }
    void aSelectedWaitingLineStillShowsWaiting() {
        QFETCH(int, scelta);
        prepara({lac("A1", 1), lac("A2", 2), lac("A3", 3)}, {}, false);
        registraInSospeso(77, {1, 2, 3});
        apri();
        GrigliaDati* g = schermo->griglia();
        const QRect posto = g->visualRect(g->model()->index(scelta, g->indiceColonna("descrizione") - 1));
        // A real click is used instead of setting the record, so that the row is painted as it is
        // when the optician chooses it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, posto.center());
        QCOMPARE(g->recordCorrente(), scelta);

        // The grid keeps its selection colour in the VB form; it is converted so that it can be
        // compared with the colour of a painted pixel.
        const QString selezione = ColoriVb::qt(g->aspetto().selezione).name();
        for (int riga = 0; riga < 3; ++riga) {
            QCOMPARE(coloreRiga(riga), QString("#ffe39f"));
            // The top line of pixels tells the rows apart: on the selected row it lies in the
            // band, on the others it has the tint right up to the edge. The middle has the tint in
            // all three.
            QCOMPARE(coloreRiga(riga, true), riga == scelta ? selezione : QString("#ffe39f"));
        }
    }

    // The answer to the COMMIT is lost and the server cannot be asked: the screen, which stays open,
    // shows the order's lines waiting at once (while the message is up, after it, and after an F10
    // that the waiting order stops); once the server tells that the order stands, its lines leave the
    // cart and the empty view shows.
    void anUncertainSendShowsItsLinesWaitingAtOnce() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(proxy.inAscolto());
        // Only the session's connection goes through the proxy. `server` stays direct, so the test
        // can prepare the data and read the order while the screen is cut off.
        sessione().Cn = std::make_shared<ConnessioneServer>();
        sessione().Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta",
                                                         "dblucenta", ServerProva::passwordServer()),
                            {10, 2});
        prepara({lac("A1", 1), lac("A2", 2)}, {}, false);
        apri();
        auto* avviso = trova<QLabel>("lbInAttesa");
        // The caption, and the tint of the second line (the first one is selected).
        const auto inAttesa = [&] {
            return (avviso->isVisible() ? avviso->text() : QString("(nessuna didascalia)")) + " | " +
                   coloreRiga(1);
        };
        // The message contains a placeholder for the order number, which is not known yet. The
        // part before the first percent sign is enough to recognise it.
        const QString incerto = QString::fromUtf8(MessaggiInvio::EsitoIncerto).section('%', 0, 0);
        QStringList alMessaggio;
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato& m) {
            if (m.testo.startsWith(incerto)) alMessaggio << inAttesa();
        };
        // Both settings are needed. The cut after the COMMIT loses the answer although the order
        // is written, and refusing new connections keeps the screen from reconnecting to ask about
        // it.
        proxy.imposta(ProxyProva::Modo::TagliaDopoCommit);
        proxy.rifiutaNuove(true);
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);

        tasto(Qt::Key_F10);

        // The number is given by the server during the send, so it is read here, over the direct
        // connection, to build the expected caption.
        const qint64 numero = server->interroga("SELECT max(id) FROM lc_ordine_testa").value(0).toLongLong();
        QCOMPARE(testate(), 1);
        const QString atteso = QString("Gli articoli evidenziati sono già stati inviati con l'ordine numero "
                                       "%1, non ancora confermato dal server: non verranno inviati di nuovo. "
                                       "| #ffe39f")
                                   .arg(numero);
        QCOMPARE(alMessaggio, QStringList{atteso});
        QVERIFY(!schermo->isHidden());
        QCOMPARE(inAttesa(), atteso);

        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        tasto(Qt::Key_F10);
        QCOMPARE(alMessaggio, QStringList({atteso, atteso}));
        QCOMPARE(inAttesa(), atteso);
        // The second F10 ended at the same message: the two lines are still in the cart and were
        // not sent again.
        QCOMPARE(RigheCarrello(), 2);

        proxy.rifiutaNuove(false);
        // The recorded messages are cleared so that the last comparison sees just this F10, and
        // the answer is queued after the clearing.
        amb->dialoghi.azzera();
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        tasto(Qt::Key_F10);
        // Here nothing was left in the cart, so the message ends without the sentence about lines
        // not sent that follows when some remain.
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({QString::fromUtf8(MessaggiInvio::Domanda),
                              QString::fromUtf8(MessaggiInvio::RigheTolte).arg(numero)}));
        QCOMPARE(RigheCarrello(), 0);
        QCOMPARE(testate(), 1);
        QVERIFY(!schermo->isHidden());
        QVERIFY(schermo->griglia()->isHidden());
        QVERIFY(trova("lbRicerca")->isVisible());
        QVERIFY(avviso->isHidden());
        QCOMPARE(home->quantita, QString("( 0pz )"));
    }

    void answeringNoSendsNothing() {
        prepara({lac("A1", 1)}, {}, false);
        apri();
        schermo->imgMenu_Click(4); // F10 asks also while the quantity panel is open
        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        tasto(Qt::Key_F10);
        QCOMPARE(amb->dialoghi.testi(), QStringList{QString::fromUtf8(MessaggiInvio::Domanda)});
        QCOMPARE(testate(), 0);
        QCOMPARE(RigheCarrello(), 1);
        QVERIFY(schermo->isVisible());
        // The No leaves everything as it was, including the quantity panel that was open when the
        // question came.
        QVERIFY(pannelloAperto());
    }

    // Two F10s delivered one right after the other, and one more while the question is open: one
    // question, one order.
    void quickF10sSendOneOrder() {
        prepara({lac("A1", 2), lac("A2", 1)}, {}, false);
        apri();
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        // A second Yes is kept ready although one question is expected. If a second question were
        // asked it would be accepted, and the counts of questions and orders would show it.
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato& m) {
            // This press comes from inside the open question, when the send that asked it is
            // already running.
            if (m.testo == QString::fromUtf8(MessaggiInvio::Domanda)) tasto(Qt::Key_F10);
        };
        QWidget* fuoco = schermo->focusWidget() ? schermo->focusWidget() : schermo.get();
        OsservaF10 f10;
        // Posted events wait in the queue, so both presses are there before the first is handled,
        // as when a key is struck twice quickly. The queue takes ownership of the events and
        // deletes them.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::postEvent(fuoco, new QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier));
            QCoreApplication::postEvent(fuoco,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier));
        }
        QTRY_VERIFY(schermo->isHidden());
        // Waiting for the screen to close may leave the second press in the queue; it is delivered
        // here, before the orders are counted.
        QCoreApplication::processEvents();
        QCOMPARE(testate(), 1);
        QCOMPARE(server->interroga("SELECT count(*) FROM lc_ordine_corpo").value(0).toLongLong(), 2);
        QCOMPARE(amb->dialoghi.testi().count(QString::fromUtf8(MessaggiInvio::Domanda)), 1);
        QCOMPARE(amb->dialoghi.testi().size(), 2);
        QVERIFY(!InvioOrdineInCorso());
        // The first F10 and the one pressed at the question (ignored: the send is running); the second
        // one, which no paint of the sending panel lets through, arrives after the sending at the closed
        // screen, which ignores it.
        QCOMPARE(f10.inCorso.mid(0, 2), QList<bool>({false, true}));
        // No exact count is asked for, because one press can be recorded more than once on its way
        // up through the parents. What matters is that the second posted F10 did arrive and that
        // no send was running then.
        QVERIFY(f10.inCorso.size() >= 3);
        QVERIFY(!f10.inCorso.mid(2).contains(true));
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared. The .moc file has to be included after the class, because a Q_OBJECT class defined in
// a .cpp file is not compiled with its meta-object code otherwise.
QTEST_MAIN(TestFmCarrello)
#include "tst_fmCarrello.moc"
