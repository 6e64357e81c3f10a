// The home page against the real server, through the window, with the dialogs, shell and browser fakes:
// the tiles the warehouse flags show (the crossed pairs), the greetings, the screens the tiles and the
// menu open and what they find on the home page while they are open, the laboratory and catalogue
// tiles, the closing rules with the access log, the change of optician at head office, the window's
// keys and hover rules, and the proportional resizing.
#include "AccessoProva.h"
#include "AmbienteHome.h"
#include "ApriCarrello.h"
#include "BrowserFinto.h"
#include "DatabaseLocaleProva.h"
#include "EtichettaAttiva.h"
#include "Forma.h"
#include "PaginaIniziale.h"
#include "RidimensionaProporzionale.h"
#include "RigaCarrello.h"
#include "ScatoleMostrate.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "StatoShowRoom.h"
#include "fmAreaRiservata.h"
#include "fmCarrello.h"
#include "fmConfigura.h"
#include "fmContattologia.h"
#include "fmHomePage.h"
#include "fmMontatureFirmate.h"
#include "fmShowRoom.h"
#include "fmStorico.h"
#include "fmUploadImmagini.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QtTest>

namespace {

// Closes a screen the home page opened as its own back command does.
void chiudiSchermo(QWidget* w) {
    // The casts are tried in turn and each match returns at once, so one back command runs for one
    // window. qobject_cast gives null for another type and for a null pointer, so a mismatch falls
    // through to the next line. Tests call this from inside a modal loop: the click that opened
    // the screen does not return until the screen has been closed.
    if (auto* s = qobject_cast<fmCarrello*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmContattologia*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmMontatureFirmate*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmShowRoom*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmConfigura*>(w)) {
        // The test's local configuration is empty, and the screen keeps itself open until it is
        // filled: close it as its back command does once it may.
        ChiusuraVersoHome();
        return s->done(QDialog::Rejected);
    }
    if (auto* s = qobject_cast<fmUploadImmagini*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmStorico*>(w)) return s->imgBack_Click();
    if (auto* s = qobject_cast<fmAreaRiservata*>(w)) return s->imgBack_Click();
    // An unknown window is closed all the same, so that the modal loop ends and the failure shows.
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    // QFAIL marks the test as failed but returns from this helper alone, so the caller goes on
    // with its next statement.
    QFAIL(qPrintable("no back command known for " + w->objectName()));
}

// Asks isHidden and not isVisible, so it reads the widget's own show or hide state. A child that
// was never hidden still counts as visible when its window is closed or not on screen, which lets
// the tests check the page at any moment. A null pointer counts as not visible.
bool visibile(const QWidget* w) {
    return w && !w->isHidden();
}

// What a home page shows of its menu block (entries 0, 1, 2, 4, the title, its shadow and the version).
bool menuVisibile(const fmHomePage& h) {
    // Entry 3, the cart, is left out because it follows its own rule: it stays shown while a
    // catalogue has the rest of the menu hidden.
    for (int k : {0, 1, 2, 4})
        if (!visibile(h.lbMenu[k]) || !visibile(h.imgMenu[k])) return false;
    return visibile(h.lbTitolo) && visibile(h.lbOmbreggiato) && visibile(h.lbVersione);
}
// Not the negation of menuVisibile: a block shown in part fails both. Right after loading, for
// instance, the title is hidden and its shadow shown, so neither function returns true. Tests must
// therefore ask for the state they mean and not negate the other one.
bool menuNascosto(const fmHomePage& h) {
    for (int k : {0, 1, 2, 4})
        if (visibile(h.lbMenu[k]) || visibile(h.imgMenu[k])) return false;
    return !visibile(h.lbTitolo) && !visibile(h.lbOmbreggiato) && !visibile(h.lbVersione);
}

// Delivers a move with no button held straight to the widget, without moving the real cursor, so
// no enter or leave event is produced by it. A missing point means the centre of the widget.
// QPoint(0, 0) is also null in Qt's sense, so the top left corner cannot be requested: it becomes
// the centre too.
void muoviSu(QWidget* w, QPoint punto = {}) {
    if (punto.isNull()) punto = w->rect().center();
    QMouseEvent e(QEvent::MouseMove, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A warehouse 5 with the ten flags of `flag` ("S", "N", "s", "-" for Null, "0" for empty text) and its
// optician PRV005.
QString magazzinoProva(const QString& flag) {
    // Turns each character into one SQL value, in column order. For "ss00--sS0-" the list is 's',
    // 's', '', '', NULL, NULL, 's', 'S', '', NULL. The insert below names no columns for the
    // warehouse, so the string must have exactly ten characters or the statement no longer matches
    // the table.
    QStringList valori;
    for (QChar c : flag)
        valori << (c == '-'   ? QStringLiteral("NULL")
                   : c == '0' ? QStringLiteral("''")
                              : QString("'%1'").arg(c));
    // Two statements in one text, meant to be appended to the base rows. The optician points at
    // warehouse 5 through its magazzino column, so logging in as PRV005 is what makes the page
    // read these flags.
    return "INSERT INTO lc_magazzini VALUES (5, " + valori.join(", ") +
           ");\nINSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, esclusivo, spesa_trasporto, "
           "spesa_contrassegno, magazzino, laboratorio) VALUES ('PRV005', 'x', 'Prova', 1, 0, 0, 5, 2);";
}

// The promotion carries esclusivo 1. The kiosk test sets the same value on all opticians so that
// the row applies to the one it logs in.
const char* const Promozione = "INSERT INTO lc_promozioni (descrizione, link, esclusivo, visibile) VALUES "
                               "('Offerta', 'https://promo.example/1', 1, TRUE);";

} // namespace

// Each test follows the same path: prepara builds a fresh environment, the test adjusts the
// session or the login, amb->apri loads the page, and cleanup tears it all down. Changes to the
// session that loading must see have to come between prepara and apri; those made later are
// noticed only by code that reads the session again.
class TestFmHomePage : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteHome> amb;

    // The new environment is constructed before the assignment destroys the old one, so two would
    // exist together if a test called this twice; cleanup empties amb between tests to prevent
    // that. QVERIFY2 leaves this helper and not the test that called it, so a test goes on after a
    // failed setup, with the failure already recorded.
    void prepara(const QString& righe = RigheHomeBase, const QMap<QString, QString>& connIni = {}) {
        amb = std::make_unique<AmbienteHome>(righe, connIni);
        QVERIFY2(amb->errore.isEmpty(), qPrintable(amb->errore));
    }
    // Flattens the access log into one string for each row, such as "RSS001/uscita/1.67.0", oldest
    // first by id. A test can then compare the whole log at once: an extra row fails as surely as
    // a missing one, and an empty list means that nothing was written.
    QStringList righeAccessi() {
        QStringList r;
        Recordset rs = ServerProva::connessione()->interroga(
            "select codice_cliente, modo, versione from lc_accessi order by id");
        for (; !rs.eof(); rs.moveNext())
            r << rs.text("codice_cliente") + "/" + rs.text("modo") + "/" + rs.text("versione");
        return r;
    }
    // Counts the rows for one code, with the code passed as a bound parameter. Zero means the
    // optician is no longer listed as online.
    int righeOnline(const QString& codice) {
        return ServerProva::connessione()
            ->interroga("select count(*) as n from lc_online where codice_cliente = ?", {codice})
            .value("n")
            .toInt();
    }
    // Each call adds one cart row that holds the given number of pieces, so rows and pieces
    // differ: calls with 3 and 2 give two rows and five pieces. The other values are fixed, since
    // the tests look at the quantity and the number of rows.
    void mettiNelCarrello(int pezzi) {
        RigaCarrello r;
        r.genere_articolo = 3;
        r.codice = "ART";
        r.Quantita = pezzi;
        r.udm = "PZ";
        r.aliquota_iva = 22;
        AggiungiRigaCarrello(r);
    }

private slots:
    // QtTest runs this after every test function and every data row, also after a failure. The
    // login and upload windows are not modal and can outlive the test that opened them; left
    // alive, they would be found by the next test that searches the top level windows by name.
    // They are deleted before the environment goes.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fmLogin" || w->objectName() == "fmUploadImmagini") delete w;
        amb.reset();
    }

    // ---- Tiles ---------------------------------------------------------------------------------------

    void leTessereSeguonoIFlagDelMagazzino_data() {
        // The first column holds the ten flags in table order, the second the tiles they must
        // show. Flags 1 to 6 drive tiles 0 to 5, flag 7 tile 6, flag 8 tile 7, flag 9 tile 10 and
        // flag 10 tile 8. Tile 9, the catalogue, has no flag and is expected in each row. Only a
        // capital S counts: in "ss00--sS0-" the eighth character is the single one, so tile 7
        // appears beside tile 9.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QList<int>>("tessere");
        QTest::newRow("tutti") << "SSSSSSSSSS" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("nessuno") << "NNNNNNNNNN" << QList<int>{9};
        QTest::newRow("solo s minuscole, vuoti e Null") << "ss00--sS0-" << QList<int>{7, 9};
        QTest::newRow("flag 7: Firmato Scontato") << "NNNNNNSNNN" << QList<int>{6, 9};
        QTest::newRow("flag 8: Firmato Collezione") << "NNNNNNNSNN" << QList<int>{7, 9};
        QTest::newRow("flag 9: Lenti Oftalmiche") << "NNNNNNNNSN" << QList<int>{9, 10};
        QTest::newRow("flag 10: Laboratorio") << "NNNNNNNNNS" << QList<int>{8, 9};
        QTest::newRow("prime sei") << "SSSSSSNNNN" << QList<int>{0, 1, 2, 3, 4, 5, 9};
    }
    void leTessereSeguonoIFlagDelMagazzino() {
        QFETCH(QString, flag);
        QFETCH(QList<int>, tessere);
        // The warehouse rows are appended to the base rows, so they are in the database before the
        // page is opened; the flags are checked as they stand after loading, with no later
        // refresh.
        prepara(QString(RigheHomeBase) + magazzinoProva(flag));
        fmHomePage* h = amb->apri("PRV005");
        // Compares all eleven tiles with the expected list, so a tile that should be hidden is
        // checked as strictly as one that should be shown. Tile 9 is compared by caption and frame
        // alone.
        for (int k = 0; k < 11; ++k) {
            const bool atteso = tessere.contains(k);
            QVERIFY2(visibile(h->lbCategorie[k]) == atteso, qPrintable(QString("tessera %1").arg(k)));
            QCOMPARE(visibile(h->shpContorno[k]), atteso);
            if (k != 9) {
                QCOMPARE(visibile(h->immagineTessera(k)), atteso);
                // Right after loading every visible tile also shows its highlight.
                QCOMPARE(visibile(h->shpCategoria[k]), atteso);
            }
        }
        // The tiles shown fill the first cells of the grid, in its order, leaving no hole.
        QList<QRect> cornici;
        // Gathers the frames that are really shown, leaving tile 9 out because it does not take a
        // cell of this grid.
        for (int k = 0; k < 11; ++k)
            if (k != 9 && visibile(h->shpContorno[k])) cornici << h->shpContorno[k]->geometry();
        // Puts the frames in reading order, top to bottom and then left to right, because tile
        // numbers need not follow the cells. After this the check says that the first cells are
        // filled, not which tile fills which cell.
        std::sort(cornici.begin(), cornici.end(), [](const QRect& a, const QRect& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        // Five cells to a row, 144 apart across and 192 down, with frames of 132 by 178. Index 6
        // gives column 1 and row 1, so x is 20 + 144 = 164 and y is 190 + 192 = 382. With all
        // flags set there are ten frames and the last one starts at x 596, y 382.
        for (int i = 0; i < cornici.size(); ++i)
            QCOMPARE(cornici[i], QRect(20 + (i % 5) * 144, 190 + (i / 5) * 192, 132, 178));
        // The crossed pairs: flag 7 shows picture 12, flag 8 picture 11.
        QCOMPARE(visibile(h->imgMenu[12]), tessere.contains(6));
        QCOMPARE(visibile(h->imgMenu[11]), tessere.contains(7));
        // The laboratory tile has its picture in imgCategorie, while the two designer tiles above
        // have theirs in imgMenu.
        QCOMPARE(visibile(h->imgCategorie[8]), tessere.contains(8));
        // The first move over the window's background clears the highlights.
        muoviSu(h, {5, 300});
        // The loop covers the highlights of hidden tiles as well, so none may be left on,
        // whichever flags the row had.
        for (Forma* f : h->shpCategoria)
            QVERIFY(!visibile(f));
    }

    // The setup would hide nearly everything on a normal station: warehouse 7 is inserted with an
    // id and no flags, and BNC002 is moved to it. All tiles stay because a kiosk with a promotion
    // to show finishes loading before the flags are applied. The promotion needs the matching
    // esclusivo value, hence the update on all opticians.
    void ilChioscoConPromozioniTieneOgniTessera() {
        prepara(QString(RigheHomeBase) + Promozione +
                    "INSERT INTO lc_magazzini (id) VALUES (7);"
                    "UPDATE lc_ottici SET magazzino = 7 WHERE codice_ottico = 'BNC002';"
                    "UPDATE lc_ottici SET esclusivo = 1;",
                {{"ipad", "S"}});
        fmHomePage* h = amb->apri("BNC002");
        for (int k = 0; k < 11; ++k)
            QVERIFY(visibile(h->lbCategorie[k]));
        // Loading ended before the warehouse rule and without the advertising page.
        QVERIFY(visibile(h->lbOmbreggiato));
        QVERIFY(!visibile(h->imgAffittasi[0]));
        QVERIFY(!visibile(h->picPubblicita));
        QVERIFY(!visibile(h->WebBrowser1));
        // The promotion's caption is shown, yet its address was not loaded into the browser: the
        // list of visited addresses is still empty.
        QVERIFY(BrowserFinto::ultimo()->indirizzi.isEmpty());
        QVERIFY(visibile(h->lbPromo[0]));
    }

    void ilChioscoSenzaPromozioniSegueIFlag() {
        // The same kiosk setting as the test above but with no promotion row, so loading runs on
        // to the warehouse rule. With the flags all False, just tile 9 remains.
        prepara(RigheHomeBase, {{"ipad", "S"}});
        // The kiosk's own login is the administrator's: every flag stays False.
        SimulaAccessoAmministratore("AMM1N2024");
        fmHomePage* h = amb->apri({});
        for (int k = 0; k < 11; ++k)
            QCOMPARE(visibile(h->lbCategorie[k]), k == 9);
        QVERIFY(visibile(h->lbDemo));
    }

    // Warehouse 7 replaces the title, its shadow and imgVerde with the two imgAffittasi pictures.
    // The optician is moved to it in the database before loading, since the choice is made while
    // the page loads.
    void ilMagazzinoSetteMostraICartelli() {
        prepara(QString(RigheHomeBase) +
                "INSERT INTO lc_magazzini (id) VALUES (7);"
                "UPDATE lc_ottici SET magazzino = 7 WHERE codice_ottico = 'RSS001';");
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(visibile(h->imgAffittasi[0]));
        QVERIFY(visibile(h->imgAffittasi[1]));
        QVERIFY(!visibile(h->lbTitolo));
        QVERIFY(!visibile(h->lbOmbreggiato));
        QVERIFY(!visibile(h->imgVerde));
        // The next return from a screen shows the title and its shadow again.
        VisualizzaMenuHome(true);
        QVERIFY(visibile(h->lbTitolo));
        QVERIFY(visibile(h->lbOmbreggiato));
    }

    // ---- Loading ------------------------------------------------------------------------------------

    void ilCaricamentoScriveVersioneCarrelloECartella() {
        prepara(RigheHomeBase, {{"sede", "S"}});
        sessione().ModalitaTest = true;
        sessione().ModalitaMaster = true;
        QDir(amb->prova.cartella()).mkdir("pdf"); // an existing folder is no failure
        SimulaAccessoOttico("RSS001");
        mettiNelCarrello(3);
        mettiNelCarrello(2);
        // Clears the total kept in the session, so that the five pieces shown below must have been
        // counted again from the two cart rows (3 + 2) and not carried over from the calls above.
        sessione().TotalePezziCarrello = 0;
        fmHomePage* h = amb->apri({});
        QCOMPARE(h->lbVersione->text(), QString("Versione 1.67.0 - CON FUNZIONALITA' PER SEDE CENTRALE"));
        QCOMPARE(h->lbQtaCarrello->text(), QString("( 5pz )"));
        QCOMPARE(h->lbQtaCarrello2->text(), QString("( 5pz )"));
        QVERIFY(sessione().RsCarrello.aperto());
        // Two rows for five pieces: the labels show the sum of the quantities, the recordset the
        // number of rows.
        QCOMPARE(sessione().RsCarrello.recordCount(), 2);
        QVERIFY(visibile(h->lbTest));
        QVERIFY(visibile(h->imgUpload));
        QVERIFY(visibile(h->imgAggiorna));
        // At head office entry 1 changes the optician, while on a normal station the same entry
        // reads "configura" and opens the settings.
        QCOMPARE(h->lbMenu[1]->text(), QString("cambia ottico"));
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
        QVERIFY(QFileInfo(amb->prova.percorso("pdf")).isDir());
        // The title starts hidden, its shadow shown; a shop version caption ends with a blank.
        QVERIFY(!visibile(h->lbTitolo));
        QVERIFY(visibile(h->lbOmbreggiato));
    }

    void unaStazioneNormaleNonMostraIComandiDiManutenzione() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(h->lbVersione->text(), QString("Versione 1.67.0 "));
        QVERIFY(!visibile(h->lbTest));
        QVERIFY(!visibile(h->imgUpload));
        QVERIFY(!visibile(h->imgAggiorna));
        // Nothing in this test made the folder, so finding it here shows that loading creates it.
        QVERIFY(QFileInfo(amb->prova.percorso("pdf")).isDir());
        QCOMPARE(h->lbMenu[1]->text(), QString("configura"));
    }

    void senzaDatabaseLocaleIlCaricamentoProsegue() {
        prepara();
        // Dropped after the environment is ready and before the page opens, so loading itself has
        // to cope without the local database. It must show a message, fall back to a count of zero
        // and still go on to the server's flags.
        sessione().DbLocale.reset();
        fmHomePage* h = amb->apri("BNC002");
        // The cart procedures report for themselves; the tiles still follow the flags.
        QVERIFY(!amb->prova.dialoghi.mostrati().isEmpty());
        QCOMPARE(h->lbQtaCarrello->text(), QString("( 0pz )"));
        QVERIFY(!visibile(h->lbCategorie[0]));
        QVERIFY(visibile(h->lbCategorie[9]));
    }

    // ---- Greetings ------------------------------------------------------------------------------------

    void ilSalutoDipendeDallaStazione_data() {
        // Rows give the station setting, the optician's name, whether an administrator is logged
        // in, and the greeting. The name appears in capitals, markup included. Head office needs a
        // capital S, so "s" is greeted as a shop. An empty name wins over the station: with S and
        // no name the warning appears in place of the head office text.
        QTest::addColumn<QString>("sede");
        QTest::addColumn<QString>("ragioneSociale");
        QTest::addColumn<bool>("amministratore");
        QTest::addColumn<QString>("saluto");
        QTest::newRow("negozio") << "N"
                                 << "Ottica Rossi" << false << "Bentornato OTTICA ROSSI";
        QTest::newRow("sede centrale")
            << "S"
            << "Ottica Rossi" << false << "SEDE CENTRALE - Inserimento Ordini abilitato per: OTTICA ROSSI";
        QTest::newRow("sede in minuscolo è un negozio")
            << "s"
            << "Ottica Rossi" << false << "Bentornato OTTICA ROSSI";
        QTest::newRow("amministratore") << "N"
                                        << "" << true << "Attenzione, ragione sociale Ottico non trovata.";
        QTest::newRow("ragione sociale vuota")
            << "S"
            << "" << false << "Attenzione, ragione sociale Ottico non trovata.";
        QTest::newRow("nome con segni")
            << "N"
            << "Ottica <b>Nera</b> & C." << false << "Bentornato OTTICA <B>NERA</B> & C.";
    }
    void ilSalutoDipendeDallaStazione() {
        QFETCH(QString, sede);
        QFETCH(QString, ragioneSociale);
        QFETCH(bool, amministratore);
        QFETCH(QString, saluto);
        prepara(RigheHomeBase, {{"sede", sede}});
        if (amministratore) {
            SimulaAccessoAmministratore("AMM1N2024");
        } else {
            // The name is overwritten after the login, which sets the session, and before the page
            // opens, which reads it. In the other order the login or the loaded caption would win.
            SimulaAccessoOttico("RSS001");
            sessione().RagioneSociale = ragioneSociale;
        }
        fmHomePage* h = amb->apri({});
        QCOMPARE(h->lbRagioneSociale->text(), saluto);
        // Plain text keeps a name such as "<B>NERA</B>" on screen letter by letter; as rich text
        // its tags would be read as formatting and vanish.
        QCOMPARE(h->lbRagioneSociale->textFormat(), Qt::PlainText);
        QCOMPARE(visibile(h->lbDemo), amministratore);
    }

    void laRiattivazioneRileggeIlSaluto() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // Both values change while the page is already open, so the old greeting stays until
        // activation. Form_Activate is called directly and must read the name and the
        // administrator mode again from the session.
        sessione().RagioneSociale = "Ottica Nuova";
        sessione().ModalitaAmministratore = true;
        h->Form_Activate();
        QCOMPARE(h->lbRagioneSociale->text(), QString("Bentornato OTTICA NUOVA"));
        QVERIFY(visibile(h->lbDemo));
    }

    // ---- Screens opened by the tiles and the menu ------------------------------------------------

    void leTessereApronoIlLoroSchermo_data() {
        // indiceMenu is counted separately by each screen: the showroom uses the tile's own
        // number, while fmContattologia counts 0, 1, 2 for tiles 2, 3 and 10. The designer tiles
        // are crossed, tile 6 giving 1 and tile 7 giving 0. indiceScheda is compared for
        // fmMontatureFirmate and ignored for the other screens.
        QTest::addColumn<int>("tessera");
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<int>("indiceScheda");
        QTest::newRow("0 private label") << 0 << "fmShowRoom" << 0 << 0;
        QTest::newRow("1 occasione") << 1 << "fmShowRoom" << 1 << 0;
        QTest::newRow("2 lenti a contatto") << 2 << "fmContattologia" << 0 << 0;
        QTest::newRow("3 liquidi") << 3 << "fmContattologia" << 1 << 0;
        QTest::newRow("4 accessori") << 4 << "fmShowRoom" << 4 << 0;
        QTest::newRow("5 strumentazione") << 5 << "fmShowRoom" << 5 << 0;
        QTest::newRow("6 firmato scontato") << 6 << "fmMontatureFirmate" << 1 << 1;
        QTest::newRow("7 firmato collezione") << 7 << "fmMontatureFirmate" << 0 << 1;
        QTest::newRow("10 lenti oftalmiche") << 10 << "fmContattologia" << 2 << 0;
    }
    void leTessereApronoIlLoroSchermo() {
        QFETCH(int, tessera);
        QFETCH(QString, schermo);
        QFETCH(int, indiceMenu);
        QFETCH(int, indiceScheda);
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        h->move(40, 30);
        // The cart entry's picture and second count are hidden beforehand, so finding them shown
        // while the catalogue is open proves that opening it did so.
        h->imgMenuCarrello->hide();
        h->lbQtaCarrello2->hide();
        QString aperto;
        // Registered before the click, because the click enters the screen's modal loop and comes
        // back only when that loop ends. The checks on the home page behind the screen must
        // therefore run in here. The window's name is kept in aperto and compared after the loop,
        // so a click that opens nothing leaves it empty and fails.
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            if (auto* lenti = qobject_cast<fmContattologia*>(w)) {
                QCOMPARE(int(lenti->IndiceMenu), indiceMenu);
                // The real screen, loaded on the tile's family.
                const QStringList famiglie{"LENTI A CONTATTO FIRMATO", "LIQUIDI FIRMATO", "LENTI"};
                QCOMPARE(lenti->famiglia(), famiglie[indiceMenu]);
            } else if (auto* montature = qobject_cast<fmMontatureFirmate*>(w)) {
                QCOMPARE(int(montature->IndiceMenu), indiceMenu);
                // The tab follows the menu index and not this value, which is 1 for both tiles:
                // tile 6 has menu index 1 and shows tab 2, tile 7 has index 0 and shows tab 1.
                QCOMPARE(int(montature->IndiceScheda), indiceScheda);
                // The real screen, on the tab of the tile's menu entry.
                QCOMPARE(montature->schedaAttiva(), indiceMenu + 1);
            } else if (auto* vetrina = qobject_cast<fmShowRoom*>(w)) {
                QCOMPARE(int(vetrina->stato().IndiceMenu), indiceMenu);
                // The showroom's indices have a gap, 0, 1, 4 and 5, so the names are looked up by
                // key and not by position.
                const QMap<int, QString> famiglie{
                    {0, "MONTATURE"}, {1, "STOCK FIRMATO"}, {4, "ACCESSORI"}, {5, "STRUMENTAZIONE"}};
                QCOMPARE(vetrina->famiglia(), famiglie.value(indiceMenu));
            } else {
                // No tile opens anything else: closed, and the failure reported.
                return chiudiSchermo(w);
            }
            // The catalogue opens with its corner on the home page's corner, which was moved to
            // 40, 30 above so that a default position could not match by chance.
            QCOMPARE(w->pos(), QPoint(40, 30));
            // While a catalogue is open: menu hidden, cart entry and second cart count shown, no overlay.
            QVERIFY(menuNascosto(*h));
            QVERIFY(visibile(h->lbMenu[3]));
            QVERIFY(visibile(h->imgMenu[3]));
            QVERIFY(visibile(h->imgMenuCarrello));
            QVERIFY(visibile(h->lbQtaCarrello2));
            QVERIFY(!visibile(h->picOscura));
            chiudiSchermo(w);
        });
        QTest::mouseClick(h->lbCategorie[tessera], Qt::LeftButton);
        QCOMPARE(aperto, schermo);
        // This also asks for the title, which is hidden after loading: coming back from a screen
        // shows the whole block, not merely what was there before.
        QVERIFY(menuVisibile(*h));
        QVERIFY(!visibile(h->picOscura));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unClicSullImmagineDellaTesseraNonApreNulla() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        bool aperto = false;
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = true;
            chiudiSchermo(w);
        });
        for (int n = 5; n <= 13; ++n)
            QTest::mouseClick(h->imgMenu[n], Qt::LeftButton);
        // Lets the event loop turn for a moment, so that a screen opened with a delay would still
        // reach the callback before the flag is checked.
        QTest::qWait(30);
        QVERIFY(!aperto);
        QVERIFY(amb->prova.shell.aperti.isEmpty());
        QVERIFY(visibile(h->lbMenu[0]));
        QVERIFY(visibile(h->lbOmbreggiato));
    }

    void leVociDelMenuApronoILoroSchermi_data() {
        // Of these four entries the cart alone asks for a recalculation and shows the second cart
        // count; the other three hide that count while their screen is open.
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<bool>("carrelloDaRicalcolare");
        QTest::addColumn<bool>("secondoCarrello");
        QTest::newRow("1 configura") << 1 << "fmConfigura" << false << false;
        QTest::newRow("2 storico") << 2 << "fmStorico" << false << false;
        QTest::newRow("3 carrello") << 3 << "fmCarrello" << true << true;
        QTest::newRow("4 area riservata") << 4 << "fmAreaRiservata" << false << false;
    }
    void leVociDelMenuApronoILoroSchermi() {
        QFETCH(int, voce);
        QFETCH(QString, schermo);
        QFETCH(bool, carrelloDaRicalcolare);
        QFETCH(bool, secondoCarrello);
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // Both widgets start in the opposite of the expected state, so the check inside the screen
        // can pass only if the click changed them. For the cart they start hidden and must appear,
        // for the others they start shown and must go.
        h->imgMenuCarrello->setVisible(!secondoCarrello);
        h->lbQtaCarrello2->setVisible(!secondoCarrello);
        QString aperto;
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            QVERIFY(visibile(h->picOscura));
            // The overlay must cover the whole client area, as any uncovered strip would look as
            // if it could still be used.
            QCOMPARE(h->picOscura->geometry(), h->rect());
            QCOMPARE(visibile(h->imgMenuCarrello), secondoCarrello);
            QCOMPARE(visibile(h->lbQtaCarrello2), secondoCarrello);
            QCOMPARE(sessione().CarrelloDaRicalcolare, carrelloDaRicalcolare);
            chiudiSchermo(w);
        });
        QTest::mouseClick(h->lbMenu[voce], Qt::LeftButton);
        QCOMPARE(aperto, schermo);
        QVERIFY(!visibile(h->picOscura));
        QVERIFY(menuVisibile(*h));
    }

    // The count beside the cart opens the same screen as entry 3 but by a different route: the
    // recalculation flag stays off and the cart picture stays hidden, while the second count is
    // shown.
    void ilConteggioDelCarrelloApreIlCarrelloSenzaRicalcolo() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        h->imgMenuCarrello->hide();
        QString aperto;
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            QVERIFY(visibile(h->picOscura));
            QVERIFY(!sessione().CarrelloDaRicalcolare);
            QVERIFY(!visibile(h->imgMenuCarrello));
            QVERIFY(visibile(h->lbQtaCarrello2));
            // Esc on the screen keeps the same contract as its back command.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(h->lbQtaCarrello, Qt::LeftButton);
        QCOMPARE(aperto, QString("fmCarrello"));
        QVERIFY(!visibile(h->picOscura));
    }

    void loShowroomLasciaLOscuramento() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // The overlay is switched on by hand while the showroom is open. Coming back must restore
        // the menu and leave the overlay alone, unlike the screens of the menu entries, which are
        // followed by a page without it.
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            h->picOscura->show();
            chiudiSchermo(w);
        });
        QTest::mouseClick(h->lbCategorie[0], Qt::LeftButton);
        QVERIFY(visibile(h->picOscura));
        QVERIFY(menuVisibile(*h));
    }

    void gliSchermiScrivonoIlConteggioDelCarrello() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // QCOMPARE wants both sides of one type, so the page is cast to the interface under which
        // it is registered. The check proves that the other screens reach this very page and not
        // another one.
        QCOMPARE(Servizi::paginaIniziale(), static_cast<PaginaIniziale*>(h));
        // The row is added after loading, so the labels are out of date at this point. Reopening
        // the cart comes before writing the count, and both labels and the text read through the
        // interface must then agree.
        mettiNelCarrello(4);
        ApriCarrello();
        ScriviQuantitaCarrelloHome();
        QCOMPARE(h->lbQtaCarrello->text(), QString("( 4pz )"));
        QCOMPARE(h->lbQtaCarrello2->text(), QString("( 4pz )"));
        QCOMPARE(Servizi::paginaIniziale()->quantitaCarrello(), QString("( 4pz )"));
    }

    void laTeleassistenzaMancanteLoDice() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QTest::mouseClick(h->imgMenu[0], Qt::LeftButton);
        // The picture and the caption of entry 0 lead to the same command. Without the program
        // there is one message; once the file exists in the test's folder the second click starts
        // it, and the number of messages must still be one.
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 1);
        QVERIFY(amb->prova.dialoghi.ultimo().startsWith("Attenzione, teleassistenza non trovata"));
        amb->prova.creaFile("tw.exe", "#!/bin/sh\n");
        QTest::mouseClick(h->lbMenu[0], Qt::LeftButton);
        QCOMPARE(amb->prova.shell.avviati.size(), 1);
        QCOMPARE(amb->prova.dialoghi.mostrati().size(), 1);
    }

    void ilCaricamentoImmaginiSiApreSenzaOscuramento() {
        prepara();
        sessione().ModalitaMaster = true;
        fmHomePage* h = amb->apri("RSS001");
        // This window is not modal, so the click returns at once and the window is looked for
        // among the top level ones; no callback is needed.
        QTest::mouseClick(h->imgUpload, Qt::LeftButton);
        QWidget* upload = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fmUploadImmagini" && w->isVisible()) upload = w;
        QVERIFY(upload);
        QVERIFY(!upload->isModal());
        QVERIFY(!visibile(h->picOscura));
        // The upload window does not hide the menu by itself, so it is hidden by hand. Otherwise
        // the last check would pass without the back command having done anything.
        VisualizzaMenuHome(false);
        chiudiSchermo(upload);
        QVERIFY(menuVisibile(*h));
    }

    // ---- Laboratory and catalogue ---------------------------------------------------------------

    void ilLaboratorioRiempieIlLinkSenzaCambiarloNellaSessione() {
        prepara(
            QString(RigheHomeBase) +
            "UPDATE lc_ottici SET VARNO_USER = 'rossi lab&1', VARNO_PASS = 'p@ss/w?rd=%' WHERE codice_ottico "
            "= 'RSS001';");
        fmHomePage* h = amb->apri("RSS001");
        // Kept to prove that the placeholders are filled in a copy. If the session's link were
        // overwritten, the optician who logs in next would find no placeholders left and would be
        // sent in with the first one's credentials.
        const QString conSegnaposto = sessione().LinkLaboratorio;
        QTest::mouseClick(h->imgCategorie[8], Qt::LeftButton);
        QTest::mouseClick(h->lbCategorie[8], Qt::LeftButton);
        // Each value is percent encoded before it goes in, so its own signs cannot break the
        // query: a space becomes %20, & becomes %26, = becomes %3D and % becomes %25. The user
        // name is used twice, for u and for r, and both places must be filled.
        const QString atteso =
            "https://lab.example/entra?u=rossi%20lab%261&p=p%40ss%2Fw%3Frd%3D%25&r=rossi%20lab%261";
        QCOMPARE(amb->prova.shell.aperti, QStringList({atteso, atteso}));
        QCOMPARE(sessione().LinkLaboratorio, conSegnaposto);
        // The laboratory tile opens no screen: the menu stays as it was.
        QVERIFY(visibile(h->lbMenu[0]));

        // Another optician logged in later (head office) gets their own credentials, never the first's.
        ServerProva::eseguiComeAmministratore(
            "UPDATE lc_ottici SET VARNO_USER = 'bianchi', VARNO_PASS = 'b1', "
            "laboratorio = 1 WHERE codice_ottico = 'BNC002';");
        // The login changes while the same page stays open, so the credentials must be taken at
        // the click and not when the page was loaded.
        SimulaAccessoOttico("BNC002");
        QTest::mouseClick(h->lbCategorie[8], Qt::LeftButton);
        QCOMPARE(amb->prova.shell.aperti.last(),
                 QString("https://lab.example/entra?u=bianchi&p=b1&r=bianchi"));
    }

    void ilLaboratorioSenzaCredenzialiApreIlLinkComE_data() {
        QTest::addColumn<QString>("aggiornamento");
        // One missing value is enough to leave the link wholly unfilled: with a user but no
        // password, the user's placeholder is not replaced either.
        QTest::newRow("utente Null") << "VARNO_USER = NULL";
        QTest::newRow("password Null") << "VARNO_PASS = NULL";
    }
    void ilLaboratorioSenzaCredenzialiApreIlLinkComE() {
        QFETCH(QString, aggiornamento);
        prepara(QString(RigheHomeBase) + "UPDATE lc_ottici SET " + aggiornamento +
                " WHERE codice_ottico = 'RSS001';");
        fmHomePage* h = amb->apri("RSS001");
        QTest::mouseClick(h->lbCategorie[8], Qt::LeftButton);
        QCOMPARE(amb->prova.shell.aperti,
                 QStringList{"https://lab.example/entra?u=<varno_user>&p=<varno_pass>&r=<varno_user>"});
    }

    void ilCatalogoChiedePrimaDiAprire() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::No);
        QTest::mouseClick(h->lbCategorie[9], Qt::LeftButton);
        QCOMPARE(amb->prova.dialoghi.ultimo(), QString("Desideri scaricare il catalogo Quorvia?"));
        QCOMPARE(amb->prova.dialoghi.mostrati().last().icona, Dialoghi::Icona::Domanda);
        QVERIFY(amb->prova.shell.aperti.isEmpty());
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::Si);
        QTest::mouseClick(h->lbCategorie[9], Qt::LeftButton);
        // The list holds a single address after two clicks, so the refused one added nothing to
        // it.
        QCOMPARE(amb->prova.shell.aperti, QStringList{"https://catalogo.example/catalogoCC.pdf"});
        QVERIFY(visibile(h->lbMenu[0]));
        QVERIFY(visibile(h->lbVersione));
    }

    void ilDoppioClicSullaVersioneApreIlVisore() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QTest::mouseDClick(h->lbVersione, Qt::LeftButton);
        QCOMPARE(amb->prova.shell.aperti, QStringList{"https://visore.example/360/m1.html"});
    }

    // A station without a browser or a PDF viewer: each address the home page hands to the shell, when
    // the shell could not open it, is told with what it was and its address; the laboratory's shows the
    // link with its placeholders, never the optician's credentials. The menu stays as it was.
    void unIndirizzoCheNonSiApreEDetto_data() {
        QTest::addColumn<QString>("origine");
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QString>("atteso");      // the address handed to the shell
        QTest::addColumn<QStringList>("scatole"); // after the catalogue's question
        // The accented letter is encoded from its two UTF-8 bytes, C3 and A8, giving %C3%A8, and
        // the final & gives %26.
        const QString lab = "https://lab.example/entra?u=rossi&p=s3gr%C3%A8t%26&r=rossi";
        const QString catalogo = "https://catalogo.example/catalogoCC.pdf";
        const QString visore = "https://visore.example/360/m1.html";
        QTest::newRow("laboratory opened") << "laboratorio" << true << lab << QStringList{};
        QTest::newRow("laboratory not opened")
            << "laboratorio" << false << lab
            << QStringList{
                   "Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire il portale del "
                   "laboratorio: https://lab.example/entra?u=<varno_user>&p=<varno_pass>&r=<varno_user>"};
        QTest::newRow("catalogue opened") << "catalogo" << true << catalogo << QStringList{};
        QTest::newRow("catalogue not opened")
            << "catalogo" << false << catalogo
            << QStringList{"Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire il catalogo "
                           "Quorvia: " +
                           catalogo};
        QTest::newRow("viewer opened") << "visore" << true << visore << QStringList{};
        QTest::newRow("viewer not opened")
            << "visore" << false << visore
            << QStringList{
                   "Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire il visore 360: " +
                   visore};
    }
    void unIndirizzoCheNonSiApreEDetto() {
        QFETCH(QString, origine);
        QFETCH(bool, aperto);
        QFETCH(QString, atteso);
        QFETCH(QStringList, scatole);
        // The accented letter is written as two byte escapes. A hexadecimal escape runs on for as
        // long as hexadecimal digits follow; here the next character is a t, which ends it. A
        // letter from a to f in that place would be swallowed.
        prepara(
            QString(RigheHomeBase) +
            "UPDATE lc_ottici SET VARNO_USER = 'rossi', VARNO_PASS = 's3gr\xc3\xa8t&' WHERE codice_ottico "
            "= 'RSS001';");
        fmHomePage* h = amb->apri("RSS001");
        // Messages left by loading are dropped, so the list compared at the end holds just what
        // this click produced. The shell's outcome is set afterwards and stays in force for the
        // click.
        amb->prova.dialoghi.azzera();
        amb->prova.shell.esito = aperto;
        QStringList attese = scatole;
        if (origine == "laboratorio") {
            QTest::mouseClick(h->lbCategorie[8], Qt::LeftButton);
        } else if (origine == "catalogo") {
            amb->prova.dialoghi.rispondi(Dialoghi::Risposta::Si);
            QTest::mouseClick(h->lbCategorie[9], Qt::LeftButton);
            // The catalogue asks before it opens, so its question goes in front of the boxes the
            // row lists. The other two origins ask nothing.
            attese.prepend("Praxilo | domanda | sì no | Desideri scaricare il catalogo Quorvia?");
        } else {
            QTest::mouseDClick(h->lbVersione, Qt::LeftButton);
        }
        // The address is recorded whether or not opening succeeds, so it is compared in both
        // cases; the difference lies in the boxes.
        QCOMPARE(amb->prova.shell.aperti, QStringList{atteso});
        QCOMPARE(ScatoleMostrate(amb->prova.dialoghi), attese);
        QVERIFY(visibile(h->lbMenu[0]));
        QVERIFY(visibile(h->lbVersione));
        QVERIFY(h->isVisible());
    }

    // ---- Closing and the change of optician -------------------------------------------------------

    void laChiusuraScriveLUscita() {
        prepara();
        // Two opticians are online, so the counts after closing show that the delete is limited to
        // the one who leaves.
        ServerProva::eseguiComeAmministratore(
            "INSERT INTO lc_online VALUES ('RSS001', CURDATE()), ('BNC002', CURDATE());");
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(h->close());
        QCOMPARE(righeAccessi(), QStringList{"RSS001/uscita/1.67.0"});
        QCOMPARE(righeOnline("RSS001"), 0);
        QCOMPARE(righeOnline("BNC002"), 1);
        QVERIFY(!Servizi::paginaIniziale());
        // The page is still read after close, which works because closing hides the window and
        // does not destroy it. A timer left running would go on firing for a page that is no
        // longer registered.
        QVERIFY(!h->Timer1->isActive());
    }

    void senzaConnessioneLaChiusuraNonScrive() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // Cleared after loading, so the page opened normally and the change touches the closing
        // alone. Without a connection the exit is skipped in silence: no row and no message.
        sessione().Connesso = false;
        QVERIFY(h->close());
        QVERIFY(righeAccessi().isEmpty());
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
    }

    void allaSedeConIlCarrelloPienoLaChiusuraChiede() {
        prepara(RigheHomeBase, {{"sede", "S"}});
        SimulaAccessoOttico("RSS001");
        mettiNelCarrello(1);
        fmHomePage* h = amb->apri({});
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::No);
        // A refusal leaves the window open and must not write the exit. The next close asks again
        // and writes it, so the log ends with one row for two attempts.
        QVERIFY(!h->close());
        QCOMPARE(amb->prova.dialoghi.ultimo(),
                 QString("Attenzione, ci sono degli articoli nel carrello, vuoi uscire comunque?"));
        QVERIFY(h->isVisible());
        QVERIFY(righeAccessi().isEmpty());
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::Si);
        QVERIFY(h->close());
        QCOMPARE(righeAccessi(), QStringList{"RSS001/uscita/1.67.0"});
    }

    void exitChiudeOgniFinestraMaLaSedePuoRestare() {
        prepara(RigheHomeBase, {{"sede", "S"}});
        sessione().ModalitaMaster = true;
        SimulaAccessoOttico("RSS001");
        mettiNelCarrello(2);
        fmHomePage* h = amb->apri({});
        QTest::mouseClick(h->imgUpload, Qt::LeftButton);
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::No);
        // The exit command goes through all the windows, and a refusal by the home page does not
        // stop the others from closing. The two lbChiudi labels act alike: one is used for the
        // refused attempt, the other for the accepted one.
        QTest::mouseClick(h->lbChiudi[1], Qt::LeftButton);
        // The home page stays; the upload window, unloaded in the same pass, is gone.
        QVERIFY(h->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == "fmUploadImmagini" && w->isVisible()));
        amb->prova.dialoghi.rispondi(Dialoghi::Risposta::Si);
        QTest::mouseClick(h->lbChiudi[0], Qt::LeftButton);
        QVERIFY(!h->isVisible());
        QCOMPARE(righeAccessi(), QStringList{"RSS001/uscita/1.67.0"});
    }

    void cambiaOtticoConIlCarrelloPieno_data() {
        // Two questions come in turn, whether to change the optician and whether to leave with a
        // full cart. A No to the first ends the matter with one question; a No to the second keeps
        // the page. The login is expected just when the page has gone.
        QTest::addColumn<QList<int>>("risposte"); // 1 = Si, 0 = No
        QTest::addColumn<int>("domande");
        QTest::addColumn<bool>("homeCaricata");
        QTest::addColumn<bool>("login");
        QTest::newRow("si e si") << QList<int>{1, 1} << 2 << false << true;
        // The home page refused to close: no login beside it, so never a second home page.
        QTest::newRow("si e no") << QList<int>{1, 0} << 2 << true << false;
        QTest::newRow("no") << QList<int>{0} << 1 << true << false;
    }
    void cambiaOtticoConIlCarrelloPieno() {
        QFETCH(QList<int>, risposte);
        QFETCH(int, domande);
        QFETCH(bool, homeCaricata);
        QFETCH(bool, login);
        prepara(RigheHomeBase, {{"sede", "S"}});
        SimulaAccessoOttico("RSS001");
        mettiNelCarrello(2);
        fmHomePage* h = amb->apri({});
        for (int r : risposte)
            amb->prova.dialoghi.rispondi(r ? Dialoghi::Risposta::Si : Dialoghi::Risposta::No);
        QTest::mouseClick(h->lbMenu[1], Qt::LeftButton);
        const QStringList testi = amb->prova.dialoghi.testi();
        // Checked as a minimum before the list is read by position, since testi[1] would otherwise
        // be out of range.
        QVERIFY(testi.size() >= domande);
        QCOMPARE(testi[0],
                 QString("Attenzione, ci sono degli articoli nel carrello, vuoi cambiare cliente comunque?"));
        if (domande == 2)
            QCOMPARE(testi[1],
                     QString("Attenzione, ci sono degli articoli nel carrello, vuoi uscire comunque?"));
        QCOMPARE(h->isVisible(), homeCaricata);
        bool loginMostrato = false;
        // Scans all the windows and gathers the result, because a login could exist and be hidden;
        // only a visible one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            loginMostrato |= w->objectName() == "fmLogin" && w->isVisible();
        QCOMPARE(loginMostrato, login);
        // The exit is written when the page really closes, so one row goes with a closed page and
        // none with a page that stayed.
        QCOMPARE(righeAccessi().size(), homeCaricata ? 0 : 1);
        // The cart is kept.
        QCOMPARE(
            DatabaseLocaleProva::valore(amb->prova.percorso("locale.db"), "select count(*) from Carrello"),
            QString("1"));
        // The change of optician can leave a moment with no window between the page and the login.
        // Whatever is done about that must be undone by now: with this setting off, closing the
        // last window would no longer end the program.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    void cambiaOtticoConIlCarrelloVuotoNonChiede() {
        prepara(RigheHomeBase, {{"sede", "S"}});
        // With nothing in the cart neither question is asked, even at head office, and the exit is
        // logged as on any other closing.
        fmHomePage* h = amb->apri("RSS001");
        QTest::mouseClick(h->lbMenu[1], Qt::LeftButton);
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
        QVERIFY(!h->isVisible());
        QCOMPARE(righeAccessi(), QStringList{"RSS001/uscita/1.67.0"});
    }

    // ---- The remembered login -----------------------------------------------------------------------

    void rileggereLaConfigurazione_data() {
        // Values are trimmed and put in capitals before they are used, so ' admin ' becomes
        // "ADMIN" and is recognised as the administrator. Null columns become empty texts, which
        // is an ordinary login without a code and no error.
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("amministratore");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("ragioneSociale");
        QTest::newRow("amministratore") << "(' admin ', ' amm1n2024 ', 'Sede')" << true << "ADMIN"
                                        << "Sede";
        QTest::newRow("ottico") << "('RSS001', 'rossi', 'Ottica Rossi')" << false << "RSS001"
                                << "Ottica Rossi";
        QTest::newRow("valori Null") << "(NULL, NULL, NULL)" << false << ""
                                     << "";
    }
    void rileggereLaConfigurazione() {
        QFETCH(QString, riga);
        QFETCH(bool, amministratore);
        QFETCH(QString, codice);
        QFETCH(QString, ragioneSociale);
        prepara();
        fmHomePage* h = amb->apri("BNC002");
        // The helper returns the error text, so an empty string means the row went in.
        QCOMPARE(DatabaseLocaleProva::esegui(
                     amb->prova.percorso("locale.db"),
                     "INSERT INTO configurazione (codice_cliente, password, ragione_sociale) "
                     "VALUES " +
                         riga + ";"),
                 QString());
        // Starts from the opposite of the expected mode, so the check also catches a reading that
        // leaves the old value in place.
        sessione().ModalitaAmministratore = !amministratore;
        h->CheckConfigurazione();
        QCOMPARE(sessione().ModalitaAmministratore, amministratore);
        QCOMPARE(sessione().CodiceCliente, codice);
        QCOMPARE(sessione().RagioneSociale, ragioneSociale);
        QVERIFY(amb->prova.dialoghi.mostrati().isEmpty());
    }

    void senzaConfigurazioneSiApreLaConfigurazione() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QString aperto;
        // The table is empty, so the call below opens the settings screen and waits for it; the
        // callback has to be ready first or nothing would close the screen.
        AmbienteHome::allaFinestraModale(h, [&](QWidget* w) {
            aperto = w->objectName();
            chiudiSchermo(w);
        });
        h->CheckConfigurazione();
        QCOMPARE(aperto, QString("fmConfigura"));
    }

    // ---- Keys, hover, window ------------------------------------------------------------------------

    void f11CambiaLaModalitaConfidenziale() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QVERIFY(QTest::qWaitForWindowExposed(h));
        // The key goes to the native window's handle and not to a widget, so Qt routes it as it
        // does a real key. That is why the window must be exposed first. F11 switches the mode on
        // and off again, and another key must leave it as it is.
        QTest::keyClick(h->windowHandle(), Qt::Key_F11);
        QVERIFY(sessione().ModalitaConfidenziale);
        QTest::keyClick(h->windowHandle(), Qt::Key_F11);
        QVERIFY(!sessione().ModalitaConfidenziale);
        QTest::keyClick(h->windowHandle(), Qt::Key_A);
        QVERIFY(!sessione().ModalitaConfidenziale);
    }

    void lEvidenziazioneSegueIlPuntatore() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // The first move clears the highlights that loading leaves on, so those found below come
        // from the moves that follow. The point at x 5 lies to the left of the first column of
        // tiles, which starts at 20, so it falls on the background.
        muoviSu(h, {5, 300});
        muoviSu(h->lbCategorie[2]);
        muoviSu(h->imgCategorie[8]);
        muoviSu(h->lbMenu[2]);
        muoviSu(h->lbPromo[0]);
        QVERIFY(visibile(h->shpCategoria[2]));
        QVERIFY(h->lbCategorie[2]->grassetto());
        QCOMPARE(h->lbCategorie[2]->colore(), 0xFFFFFFu);
        // Moving straight from one tile to the next leaves both highlighted.
        QVERIFY(visibile(h->shpCategoria[8]));
        QVERIFY(h->lbMenu[2]->grassetto());
        QVERIFY(h->lbPromo[0]->sottolineato());
        // A move over a tile picture or the promotion card is no background move.
        muoviSu(h->imgMenu[7]);
        QVERIFY(visibile(h->shpCategoria[2]));
        muoviSu(h, {5, 300});
        for (int k = 0; k < 11; ++k) {
            QVERIFY(!visibile(h->shpCategoria[k]));
            QVERIFY(!h->lbCategorie[k]->grassetto());
            // The resting colour is checked on all the captions, also those never touched, so the
            // reset must not disturb them.
            QCOMPARE(h->lbCategorie[k]->colore(), 0xFF8080u);
        }
        QVERIFY(!h->lbMenu[2]->grassetto());
        QVERIFY(!h->lbPromo[0]->sottolineato());
    }

    void laFinestraSiTrascinaDalTitolo() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        h->move(100, 100);
        // Taken in screen coordinates before anything moves. Positions relative to the label would
        // shift along with the window, while these stay fixed and give the true distance dragged.
        const QPoint presa = h->lbOmbreggiato->mapToGlobal(QPoint(10, 10));
        QMouseEvent giu(QEvent::MouseMove, QPointF(10, 10), QPointF(presa), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        // No press is sent: the first move with the left button held serves as the grab point. The
        // second lies 30 right and 20 down, so the window goes from 100, 100 to 130, 120.
        QApplication::sendEvent(h->lbOmbreggiato, &giu);
        QMouseEvent sposta(QEvent::MouseMove, QPointF(40, 30), QPointF(presa + QPoint(30, 20)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h->lbOmbreggiato, &sposta);
        QMouseEvent su(QEvent::MouseButtonRelease, QPointF(40, 30), QPointF(presa + QPoint(30, 20)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(h->lbOmbreggiato, &su);
        QCOMPARE(h->pos(), QPoint(130, 120));
    }

    void laFinestraSiIngrandisceInProporzione() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        // The design size, from which the factors come: 1505 / 1003 is just over 1.5 and 1035 /
        // 690 is exactly 1.5. The slight difference across and the rounding are why one pixel is
        // tolerated below.
        QCOMPARE(h->size(), QSize(1003, 690));
        QList<QWidget*> figli;
        QList<QRect> prima;
        QList<int> caratteri;
        for (QWidget* w : h->findChildren<QWidget*>()) {
            // Takes the page's direct children alone: windows and nested widgets have other
            // coordinates, and the browser follows a rule of its own, checked separately further
            // down.
            if (w->isWindow() || w->parentWidget() != h || w == h->WebBrowser1) continue;
            figli << w;
            prima << w->geometry();
            caratteri << w->font().pixelSize();
        }
        // Guards the loops below, which would pass without checking anything if the list were
        // empty or nearly so.
        QVERIFY(figli.size() > 80);
        h->resize(1505, 1035);
        for (int i = 0; i < figli.size(); ++i) {
            const QRect atteso(qRound(prima[i].x() * 1.5), qRound(prima[i].y() * 1.5),
                               qRound(prima[i].width() * 1.5), qRound(prima[i].height() * 1.5));
            const QRect ora = figli[i]->geometry();
            const QString nome = figli[i]->objectName();
            QVERIFY2(
                qAbs(ora.x() - atteso.x()) <= 1 && qAbs(ora.y() - atteso.y()) <= 1 &&
                    qAbs(ora.width() - atteso.width()) <= 1 && qAbs(ora.height() - atteso.height()) <= 1,
                qPrintable(
                    nome +
                    QString(": %1,%2 %3x%4").arg(ora.x()).arg(ora.y()).arg(ora.width()).arg(ora.height())));
            // pixelSize is -1 for a font set in points, so those have no pixel size to compare.
            if (caratteri[i] > 0)
                QVERIFY2(qAbs(figli[i]->font().pixelSize() - qRound(caratteri[i] * 1.5)) <= 1,
                         qPrintable(nome));
        }
        QCOMPARE(h->picOscura->geometry(), QRect(0, 0, 1505, 1035));
        // A promotion page shown now covers the enlarged window and follows it back.
        h->lbPromo_Click(0);
        // The browser fills the window less one pixel at the bottom: 1034 of 1035 here, and 689 of
        // 690 at the design size.
        QCOMPARE(h->WebBrowser1->geometry(), QRect(0, 0, 1505, 1034));
        h->resize(1003, 690);
        // No tolerance on the way back. Positions have to be worked out from the design values
        // each time; scaling the already rounded ones would let errors build up with every resize.
        for (int i = 0; i < figli.size(); ++i)
            QCOMPARE(figli[i]->geometry(), prima[i]);
        QCOMPARE(h->WebBrowser1->geometry(), QRect(0, 0, 1003, 689));
    }

    void iComandiDellaFinestra() {
        prepara();
        fmHomePage* h = amb->apri("RSS001");
        QCOMPARE(h->windowTitle(), QString("Praxilo - Ordini on Line"));
        QVERIFY(h->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(h->Image1->toolTip(), QString("Minimizza Finestra"));
        QCOMPARE(h->Image2->toolTip(), QString("Schermo Intero / Normale"));
        QCOMPARE(h->lbChiudi[1]->toolTip(), QString("Esci dal programma"));
        // Every picture is one of our drawings, found and readable.
        for (EtichettaAttiva* i : h->findChildren<EtichettaAttiva*>())
            if (!i->disegno().isEmpty())
                QVERIFY2(i->disegnoValido(), qPrintable(i->objectName() + " " + i->disegno()));
        // Gives the page a known position to return to, away from the screen's corner, so that
        // restoring it is distinguishable from a default placement.
        h->setGeometry(30, 40, 1003, 690);
        QTest::mouseClick(h->Image2, Qt::LeftButton);
        QVERIFY(h->ingrandita());
        // The available area leaves out what the desktop reserves, such as a taskbar. Its size
        // depends on the machine, so the next check derives the factor from the actual width: on a
        // page 1920 wide the first caption, at 24 by design, would sit at 46.
        QCOMPARE(h->geometry(), h->screen()->availableGeometry());
        // Every child follows in proportion.
        QCOMPARE(h->lbCategorie[0]->x(), qRound(h->width() / 1003.0 * 24));
        QTest::mouseClick(h->Image2, Qt::LeftButton);
        QVERIFY(!h->ingrandita());
        QCOMPARE(h->geometry(), QRect(30, 40, 1003, 690));
        QCOMPARE(h->lbCategorie[0]->x(), 24);
        // Minimising comes last, because the geometry checks above need the window in its normal
        // state.
        QTest::mouseClick(h->Image1, Qt::LeftButton);
        QVERIFY(h->windowState() & Qt::WindowMinimized);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc output
// is included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFmHomePage)
#include "tst_fmHomePage.moc"
