// The configuration screen against the tests' real server and a real local database, driven through its
// controls: loading, the import of the shop data, typing that discards them, the administrator entry,
// the messages of the empty fields, the save on an empty table and on an existing row (password stored
// protected), the session a save leaves (another optician is read as a login reads him), the back
// command with its question, and the hover effects.
#include "AccessoOttico.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ConfigurazioneLocale.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "Errore.h"
#include "PaginaInizialeFinta.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmConfigura.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Warehouse 1 shows tiles 1..3, warehouse 2 tiles 9 and 10; laboratory 1 exists, 9 does not. GHOST's
// warehouse 99 has no row, so reading him fails halfway.
const char* const Righe = R"SQL(
INSERT INTO lc_magazzini (id, MENU1_VISIBILE, MENU2_VISIBILE, MENU3_VISIBILE, MENU4_VISIBILE, MENU5_VISIBILE,
                          MENU6_VISIBILE, MENU7_VISIBILE, MENU8_VISIBILE, MENU9_VISIBILE, MENU10_VISIBILE) VALUES
  (1, 'S', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  (2, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S');
INSERT INTO lc_laboratorio (id, link) VALUES (1, 'https://lab.example/?u=<varno_user>');
INSERT INTO lc_ottici (id, codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  (1, 'RSS001', 'rossi', 'Ottica Rossi', 'Via Roma 12', '20121', 'Milano', 'MI', '01234567890',
   1, 'S', 'N', 7.5, 5.99, 1, 1, 'rossi.lab', 'lab2024'),
  (2, 'BNC002', 'bianchi', 'Ottica Bianchi', 'Corso Italia 3', '10121', 'Torino', 'TO', NULL,
   NULL, 'N', 'S', 6, 4, 2, 9, NULL, NULL),
  (3, 'O''NEIL', 'ap''ice', 'L''Ottica di O''Neil', NULL, NULL, 'Roma', 'RM', NULL,
   3, 'N', 'N', 0, 0, 1, 1, NULL, NULL),
  (4, 'GHOST', 'ghost', 'Ottica Fantasma', NULL, NULL, 'Como', 'CO', NULL,
   1, 'N', 'N', 0, 0, 99, 1, NULL, NULL);
)SQL";

// Written by init into the settings as CodiceAmministratore and typed in the password field
// together with the code ADMIN.
const QString Amministratore = "AMM1N2024";
const QString NessunOttico = "Attenzione, nessun Ottico trovato, modificare i dati di accesso e riprovare.";
// These messages are compared whole with what the screen shows, so a change of wording there must
// be repeated here. Those with accented letters are decoded explicitly from UTF-8.
const QString CodiceVuoto = QString::fromUtf8("Attezione, il campo codice cliente non può essere vuoto");
const QString PasswordVuota = QString::fromUtf8("Attezione, il campo password non può essere vuoto");
const QString NonTrovato = "Attezione, codice cliente non trovato, contattare l'assistenza di Praxilo.\r\n"
                           "Per attivare la versione dimostrativa inserire codice: KAVO e password: KAVO";
const QString Domanda = "Attenzione, i dati sono stati modificati, vuoi salvare le modifiche?";

} // namespace

// A test calls prepara for the local database and the logged-in session, then apri for the screen,
// and acts only through typing and clicks, apart from a few that set DatiModificati directly.
// Results are read from four places: the dialogs fake, the local database file, the session and
// the calls noted by the fake home page.
class TestFmConfigura : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Notes in "chiamate" what the screen asks of the home page, such as "oscura-" and "menu+", so
    // the tests can check the order of the calls.
    std::unique_ptr<PaginaInizialeFinta> home;
    std::unique_ptr<fmConfigura> f;

    // Inside the test's own folder, so no local database is shared between tests.
    QString fileLocale() const { return amb->percorso("locale.db"); }

    // The local database (with `righeLocali`) open in the session, and RSS001 logged in, as a login
    // leaves the session (the local row is the test's own).
    void prepara(const QString& righeLocali = {}) {
        // The file is created and filled first, then opened in the session. Tests that need a
        // protected password pass no rows and add theirs later through the session.
        QCOMPARE(DatabaseLocaleProva::crea(fileLocale(), righeLocali), QString());
        Sessione& s = sessione();
        // The value 1 means the database was opened.
        QCOMPARE(Apri_Databas(s.DbLocale, fileLocale(), "SI", "SI"), 1);
        s.Cn = ServerProva::connessione();
        s.Connesso = true;
        // The login data are read from the server and copied into the session as one step each.
        // RSS001 brings warehouse 1 and transport cost 7.5, the values later tests use to prove
        // that the session was not touched.
        const std::optional<AccessoOttico> rossi = LeggiAccessoOttico(*s.Cn, "RSS001", "rossi");
        QVERIFY(rossi);
        ScriviOtticoInSessione(*rossi);
    }
    // Form_Load is called by hand and before show, so the fields are already filled when the
    // window appears. A second call builds a new form and then destroys the previous one.
    fmConfigura* apri() {
        f = std::make_unique<fmConfigura>();
        f->Form_Load();
        f->show();
        return f.get();
    }
    // The indexes are 0 code, 1 password, 2 company name, 3 address, 4 postal code, 5 town, 6
    // province and 7 VAT number.
    QLineEdit* tx(int i) const { return f->findChild<QLineEdit*>(QString("txDati_%1").arg(i)); }
    QWidget* w(const QString& nome) const { return f->findChild<QWidget*>(nome); }
    QStringList campi() const {
        QStringList r;
        for (int i = 0; i < 8; ++i)
            r << tx(i)->text();
        return r;
    }
    // Types into a field as the user does: the old text selected and replaced.
    void scrivi(int i, const QString& testo) {
        // With the text selected, the first key replaces all of it. An empty text has no keys to
        // send, hence the Delete key. The field changes once per key, so the screen's change
        // handling also runs on every partial text.
        tx(i)->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(tx(i), Qt::Key_Delete);
        else
            QTest::keyClicks(tx(i), testo);
    }
    // The code goes in first, so an administrator entry becomes complete only at the last
    // character of the password.
    void credenziali(const QString& codice, const QString& password) {
        scrivi(0, codice);
        scrivi(1, password);
    }
    void clic(const QString& nome) { QTest::mouseClick(w(nome), Qt::LeftButton); }
    void salva() { clic("imgMenu_0"); }
    // The block is the frame, six fields and four captions, expected to appear and disappear
    // together. If one of the eleven is hidden, both flags end up false: a warning is logged and
    // the answer is false.
    bool bloccoVisibile() const {
        bool tutti = true, nessuno = true;
        QList<QWidget*> blocco{w("Shape2")};
        for (int i = 2; i <= 7; ++i)
            blocco << tx(i);
        for (int i = 3; i <= 6; ++i)
            blocco << w(QString("lbArticoloDettaglio_%1").arg(i));
        for (QWidget* x : blocco) {
            tutti = tutti && x->isVisible();
            nessuno = nessuno && !x->isVisible();
        }
        if (!tutti && !nessuno) qWarning("the shop-data block is shown in part");
        return tutti;
    }
    // The first row of configurazione as "codice|ragione_sociale|...", the password apart.
    QStringList righeLocali() const {
        // group_concat joins all the rows with ';', so a second row would show up as a second
        // entry. In SQLite a NULL in any of these columns makes the whole row NULL and
        // group_concat skips it. With no rows the early return is needed, because splitting an
        // empty string gives a list with one empty entry.
        const QString r = DatabaseLocaleProva::valore(
            fileLocale(),
            "select group_concat(codice_cliente || '|' || ragione_sociale || '|' || indirizzo || '|' || "
            "cap || '|' || localita || '|' || provincia || '|' || partita_iva, ';') from configurazione");
        return r.isEmpty() ? QStringList() : r.split(';');
    }
    // The column exactly as stored, read from the file and not through the screen's own functions.
    QString passwordSalvata() const {
        return DatabaseLocaleProva::valore(fileLocale(), "select password from configurazione");
    }
    // Reads the password back the way the program does, through the database open in the session,
    // so it can be used only after prepara.
    QString passwordInChiaro() const {
        Recordset rs = sessione().DbLocale->interroga("Select * from configurazione");
        return LeggiPasswordConfigurazione(*sessione().DbLocale, rs);
    }
    // Delivers the event straight to the widget, without moving the real pointer, so the result
    // does not depend on where the mouse is or on which window is on top.
    static void muovi(QWidget* x) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), x->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(x, &e);
    }

private slots:
    // The local database is not made here because its rows differ from test to test; each test
    // calls prepara. The settings are written before any form exists, so the administrator code is
    // in place when the screen is loaded.
    void init() {
        QCOMPARE(ServerProva::ricrea(Righe), QString());
        amb = std::make_unique<AmbienteProva>();
        amb->scriviImpostazioni({{"CodiceAmministratore", Amministratore}});
        home = std::make_unique<PaginaInizialeFinta>();
    }
    // Reverse order of creation: the form goes first, while the home page and the environment it
    // works with are still there.
    void cleanup() {
        f.reset();
        home.reset();
        amb.reset();
    }

    void theScreenShowsItsTexts() {
        prepara();
        apri();
        QCOMPARE(f->windowTitle(), QString("CONFIGURAZIONE PROGRAMMA"));
        const QStringList attese{"Codice Ottico",
                                 "Password",
                                 "(contatta Lucenta per avere il tuo Codice e Password)",
                                 "Ragione Sociale",
                                 "Indirizzo",
                                 QString::fromUtf8("Località"),
                                 "Partita Iva",
                                 "inserire codice ottico: KAVO e password: KAVO per provare la dimostrazione "
                                 "del programma.",
                                 "oppure",
                                 "COLLEGAMENTO CON IL SERVER IN CORSO",
                                 QString::fromUtf8("l'operazione può richiedere qualche secondo...")};
        // The position in the list is the number in the label's name, so the order of the texts
        // matters.
        for (int i = 0; i < attese.size(); ++i)
            QCOMPARE(f->findChild<QLabel*>(QString("lbArticoloDettaglio_%1").arg(i))->text(), attese[i]);
        QCOMPARE(f->findChild<QLabel*>("lbMenu_0")->text(), QString("salva"));
        QCOMPARE(f->findChild<QLabel*>("lbMenu_1")->text(), QString("CONFIGURAZIONE PROGRAMMA"));
        QCOMPARE(f->findChild<QPushButton*>("Command1")->text(), QString("Importa Informazioni Ottico"));
        QCOMPARE(w("imgMenu_0")->toolTip(), QString("Salva informazioni"));
        QCOMPARE(w("imgBack")->toolTip(), QString("Torna alla Home Page"));
        QVERIFY(!w("picCollegamento")->isVisible());
        QVERIFY(!w("lineEsci")->isVisible());
        // Only code and password can be typed; the shop data come from the import.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(tx(i)->isEnabled(), i < 2);
        QCOMPARE(tx(1)->echoMode(), QLineEdit::Password);
        scrivi(1, "segreta");
        // displayText gives what is seen on the screen, seven asterisks for seven letters, while
        // text() would return the password itself.
        QCOMPARE(tx(1)->displayText(), QString("*******"));
        // The panel's gradient, from &HE0E0E0 at the top to &H808080 at the bottom.
        const QImage sfondo = w("pic")->palette().window().texture().toImage();
        QCOMPARE(sfondo.pixelColor(10, 0), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(sfondo.pixelColor(10, sfondo.height() - 1), QColor(0x80, 0x80, 0x80));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    // The first case leaves the row to the test body, since its password has to be protected by
    // the program's own function. The second stores the password in clear and must load just the
    // same.
    void loadingReadsTheFirstRow_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("protetta");
        QTest::newRow("password stored protected") << "" << true;
        QTest::newRow("clear password of an older file")
            << "INSERT INTO configurazione VALUES ('RSS001', 'rossi', 'Ottica Rossi', 'Via Roma 12', "
               "'20121', "
               "'Milano', 'MI', '01234567890');"
            << false;
    }
    void loadingReadsTheFirstRow() {
        QFETCH(QString, riga);
        QFETCH(bool, protetta);
        prepara(riga);
        if (protetta) {
            DatiConfigurazione d{"RSS001", "rossi",  "Ottica Rossi", "Via Roma 12",
                                 "20121",  "Milano", "MI",           "01234567890"};
            QVERIFY(AggiungiConfigurazioneSeVuota(*sessione().DbLocale, d));
            // Makes sure the case really tests a protected password: if it had been stored in
            // clear, the load below would pass without proving anything.
            QVERIFY(passwordSalvata() != "rossi");
        }
        // A second row is never read.
        QCOMPARE(DatabaseLocaleProva::esegui(fileLocale(),
                                             "INSERT INTO configurazione (codice_cliente) VALUES ('ALTRO')"),
                 QString());
        apri();
        QCOMPARE(campi(), (QStringList{"RSS001", "rossi", "Ottica Rossi", "Via Roma 12", "20121", "Milano",
                                       "MI", "01234567890"}));
        // An existing row was found, so a save will edit it. Filling the fields during the load
        // must not count as a change by the user, and the loading flag must be lowered at the end
        // or later typing would be ignored.
        QVERIFY(!f->NuovoRecord);
        QVERIFY(!f->DatiModificati);
        QVERIFY(!f->CaricamentoInCorso);
        QVERIFY(bloccoVisibile());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void aLoadThatFailsLeavesChangeHandlingOff() {
        // A protected password the key does not open.
        prepara("INSERT INTO configurazione VALUES ('RSS001', 'praxilo-sb1:AAAAguasto', 'Ottica Rossi', '', "
                "'', '', "
                "'', '');");
        apri();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        // The error is reported with the name of the method it stopped in, and the form remains
        // usable.
        QVERIFY2(amb->dialoghi.ultimo().endsWith(" in: Form_Load"), qPrintable(amb->dialoghi.ultimo()));
        // The flag is raised during the load and stays up when the load is interrupted; the checks
        // that follow show what depends on it.
        QVERIFY(f->CaricamentoInCorso);
        // Typing is neither tracked nor compared with the administrator entry...
        credenziali("ADMIN", Amministratore);
        QVERIFY(!f->DatiModificati);
        QVERIFY(!sessione().ModalitaAmministratore);
        // (loading stopped at the password: the fields after it stayed empty)
        QCOMPARE(tx(0)->text(), QString("ADMIN"));
        QCOMPARE(tx(2)->text(), QString());
        // ...while the commands still validate.
        amb->dialoghi.azzera();
        // The code still reads ADMIN, so the check of the back command passes the code and stops
        // at the password.
        scrivi(1, "");
        clic("imgBack");
        QCOMPARE(amb->dialoghi.testi(), QStringList{PasswordVuota});
    }

    void anEmptyTableShowsEmptyFieldsAndTheBlock() {
        prepara();
        apri();
        QCOMPARE(campi(), QStringList(8, QString()));
        // With no row to edit, the save will have to add one. The block is shown even though its
        // fields are empty, because it is hidden only when a company name that was present is
        // cleared.
        QVERIFY(f->NuovoRecord);
        QVERIFY(!f->DatiModificati);
        QVERIFY(bloccoVisibile());
    }

    void theImportFillsTheShopDataAndWritesNothing() {
        prepara();
        apri();
        // The blanks around code and password must not prevent the optician from being found.
        credenziali(" RSS001 ", "rossi ");
        QVERIFY(f->DatiModificati);
        // The company name was empty already: the block stays as it was.
        QVERIFY(bloccoVisibile());
        clic("Command1");
        QCOMPARE(campi().mid(2),
                 (QStringList{"Ottica Rossi", "Via Roma 12", "20121", "Milano", "MI", "01234567890"}));
        QVERIFY(bloccoVisibile());
        // The "connecting" panel has to be gone when the import ends.
        QVERIFY(!w("picCollegamento")->isVisible());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // The import only fills the fields; the local row is written by the save.
        QCOMPARE(righeLocali(), QStringList());
    }

    void importCases_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("ragione"); // field 2 after the import
        QTest::addColumn<QString>("messaggio");
        // The code and the password contain an apostrophe and must match the row of O'NEIL as they
        // are.
        QTest::newRow("apostrophes in code and password") << "O'NEIL"
                                                          << "ap'ice"
                                                          << "L'Ottica di O'Neil"
                                                          << "";
        QTest::newRow("wrong password") << "RSS001"
                                        << "rosso"
                                        << "" << NessunOttico;
        // Typed text is compared as a value: no optician has this code, so nobody is found even
        // though, read as SQL, the condition would hold for every row.
        QTest::newRow("always true") << "' OR '1'='1"
                                     << "' OR '1'='1"
                                     << "" << NessunOttico;
        // Here the password is wrong, and the two dashes must not cut the password test off the
        // query.
        QTest::newRow("comment after the code") << "RSS001' -- "
                                                << "x"
                                                << "" << NessunOttico;
        // Empty and blank fields are stopped with their own message, different from the one for an
        // optician that was not found.
        QTest::newRow("empty code") << ""
                                    << "rossi"
                                    << ""
                                    << "Compilare Codice Ottico e Password.";
        QTest::newRow("blank password") << "RSS001"
                                        << "   "
                                        << ""
                                        << "Compilare Codice Ottico e Password.";
    }
    void importCases() {
        QFETCH(QString, codice);
        QFETCH(QString, password);
        QFETCH(QString, ragione);
        QFETCH(QString, messaggio);
        prepara();
        apri();
        credenziali(codice, password);
        clic("Command1");
        QCOMPARE(tx(2)->text(), ragione);
        QCOMPARE(amb->dialoghi.ultimo(), messaggio);
        // The request to fill in the fields carries the information icon, while a failed search is
        // shown without one; a successful import shows no dialog and so has nothing to check.
        if (messaggio.startsWith("Compilare"))
            QCOMPARE(amb->dialoghi.mostrati().last().icona, Dialoghi::Icona::Informazione);
        else if (!messaggio.isEmpty())
            QCOMPARE(amb->dialoghi.mostrati().last().icona, Dialoghi::Icona::Nessuna);
        QVERIFY(!w("picCollegamento")->isVisible());
        // An empty table: the company name never changed from empty, so the block stays shown.
        QVERIFY(bloccoVisibile());
    }

    // A failed import must not empty the shop data already loaded. This differs from typing in the
    // code or the password, which does discard them.
    void anImportThatFindsNobodyKeepsTheFields() {
        prepara(
            "INSERT INTO configurazione VALUES ('RSS001', 'rossi', 'Ottica Rossi', 'Via Roma 12', '20121', "
            "'Milano', 'MI', '01234567890');");
        apri();
        // The server no longer knows the remembered password: the loaded shop data stay.
        QVERIFY(ServerProva::connessione()->esegui("update lc_ottici set password = 'nuova' where id = 1") ==
                1);
        clic("Command1");
        QCOMPARE(amb->dialoghi.testi(), QStringList{NessunOttico});
        QCOMPARE(campi().mid(2),
                 (QStringList{"Ottica Rossi", "Via Roma 12", "20121", "Milano", "MI", "01234567890"}));
    }

    void typingOneCharacterDiscardsTheImportedData() {
        prepara();
        apri();
        credenziali("RSS001", "rossi");
        clic("Command1");
        QVERIFY(bloccoVisibile());
        // The cursor is still at the end from the typing, so the code becomes RSS001x. One extra
        // character is enough to discard the six shop fields, since they may no longer belong to
        // the code shown.
        QTest::keyClick(tx(0), Qt::Key_X);
        QCOMPARE(campi(), (QStringList{"RSS001x", "rossi", "", "", "", "", "", ""}));
        // Here the company name went from filled to empty, and that is the change that hides the
        // block.
        QVERIFY(!bloccoVisibile());
        QVERIFY(!sessione().ModalitaAmministratore);
        // The save must import again, and with the wrong code it stores nothing.
        salva();
        // With the company name empty the save runs the import by itself; nobody has the code
        // RSS001x, so it stops before writing and puts the focus back on the code.
        QCOMPARE(amb->dialoghi.testi(), QStringList{NessunOttico});
        QCOMPARE(righeLocali(), QStringList());
        QCOMPARE(f->focusWidget(), tx(0));
        QVERIFY(f->isVisible());
    }

    // Neither case matches the setting letter for letter: the comparison ignores upper and lower
    // case and the blanks around both fields.
    void theAdministratorCodeInAnyCase_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::newRow("lower case with blanks") << "  admin "
                                                << " amm1n2024";
        QTest::newRow("mixed case") << "AdMiN"
                                    << "Amm1N2024";
    }
    void theAdministratorCodeInAnyCase() {
        QFETCH(QString, codice);
        QFETCH(QString, password);
        prepara();
        apri();
        scrivi(0, codice);
        // The code alone is not enough; the mode starts only when the password matches as well.
        QVERIFY(!sessione().ModalitaAmministratore);
        scrivi(1, password);
        // No import is needed: the match itself writes a fixed company name and leaves the other
        // five fields empty.
        QCOMPARE(campi().mid(2), (QStringList{"Ottica di Prova", "", "", "", "", ""}));
        QVERIFY(sessione().ModalitaAmministratore);
        QVERIFY(bloccoVisibile());
        // The save asks nothing of the server: without a connection it still stores the row.
        sessione().Cn.reset();
        salva();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QVERIFY(!f->isVisible());
        // Blanks are removed but the letter case is kept as typed: "  admin " is stored as
        // "admin", not as "ADMIN".
        const QString trimmato = codice.trimmed();
        QCOMPARE(righeLocali(), QStringList{trimmato + "|Ottica di Prova|||||"});
        QCOMPARE(passwordInChiaro(), password.trimmed());
        const Sessione& s = sessione();
        QCOMPARE(s.CodiceCliente, trimmato);
        QCOMPARE(s.RagioneSociale, QString("Ottica di Prova"));
        QVERIFY(s.ModalitaAmministratore);
        // Nothing else of the session changes for the administrator.
        QCOMPARE(s.MagazzinoOttico, int16_t(1));
        QCOMPARE(s.SpesaTrasportoOttico, 7.5);
    }

    void typingAwayFromTheAdministratorCodeEndsAdministratorMode() {
        prepara();
        apri();
        credenziali("ADMIN", Amministratore);
        QVERIFY(sessione().ModalitaAmministratore);
        // One character less, AMM1N202, no longer matches. The mode must end at once, and the
        // fixed company name goes with it, or a save would store it for an ordinary code.
        QTest::keyClick(tx(1), Qt::Key_Backspace);
        QVERIFY(!sessione().ModalitaAmministratore);
        QCOMPARE(tx(2)->text(), QString());
        QVERIFY(!bloccoVisibile());
    }

    // "fuoco" is the field that must have the focus after the message. With both fields empty the
    // code is reported first, and a field with only blanks counts as empty.
    void emptyFieldMessages_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("fuoco");
        QTest::newRow("save, empty code") << "imgMenu_0"
                                          << " "
                                          << "rossi" << CodiceVuoto << 0;
        QTest::newRow("save, empty password") << "imgMenu_0"
                                              << "RSS001"
                                              << "" << PasswordVuota << 1;
        // The caption beside the button works as the button does.
        QTest::newRow("save caption, empty code") << "lbMenu_0"
                                                  << ""
                                                  << "" << CodiceVuoto << 0;
        QTest::newRow("back, empty code") << "imgBack"
                                          << ""
                                          << "rossi" << CodiceVuoto << 0;
        QTest::newRow("back, empty password") << "imgBack"
                                              << "RSS001"
                                              << "  " << PasswordVuota << 1;
        // Both fields are filled but nothing was imported. The save would run the import by itself
        // here; the back command asks for a company name instead and sends the user to the code.
        QTest::newRow("back, empty company name") << "imgBack"
                                                  << "RSS001"
                                                  << "rossi" << NonTrovato << 0;
    }
    void emptyFieldMessages() {
        QFETCH(QString, comando);
        QFETCH(QString, codice);
        QFETCH(QString, password);
        QFETCH(QString, messaggio);
        QFETCH(int, fuoco);
        prepara();
        apri();
        credenziali(codice, password);
        // The focus is first put on the other field, so the check below passes only if the screen
        // has moved it.
        tx(fuoco == 0 ? 1 : 0)->setFocus();
        clic(comando);
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Informazione);
        QCOMPARE(amb->dialoghi.mostrati()[0].titolo, QString("Praxilo"));
        QCOMPARE(f->focusWidget(), tx(fuoco));
        QVERIFY(f->isVisible());
        QCOMPARE(righeLocali(), QStringList());
        // A refused command leaves the home page alone: neither the overlay nor the menu is
        // touched.
        QCOMPARE(home->chiamate, QStringList());
    }

    void saveOnAnEmptyTableAddsTheRowWithThePasswordProtected() {
        prepara();
        apri();
        credenziali("RSS001", "rossi");
        // The save runs the import itself when the company name is empty.
        salva();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QCOMPARE(righeLocali(), QStringList{"RSS001|Ottica Rossi|Via Roma 12|20121|Milano|MI|01234567890"});
        QVERIFY(!passwordSalvata().isEmpty());
        // The clear password must not appear even as part of the stored value; the next check
        // shows that it can still be read back.
        QVERIFY(!passwordSalvata().contains("rossi"));
        QCOMPARE(passwordInChiaro(), QString("rossi"));
        QVERIFY(!f->DatiModificati);
        QVERIFY(!f->isVisible());
        // The form closes as an accepted dialog, so a caller can tell that the data were saved.
        QCOMPARE(f->result(), int(QDialog::Accepted));
        // The overlay is hidden; the menu is left to the home page on this path.
        QCOMPARE(home->chiamate, QStringList{"oscura-"});
        // The recordset kept in the session has been read again and contains the new row.
        QCOMPARE(sessione().RsConfigurazione.recordCount(), 1);
    }

    void saveOnAnExistingRowEditsItInPlace() {
        prepara("INSERT INTO configurazione VALUES ('RSS001', 'vecchia', 'Vecchio Nome', 'Via Vecchia 1', "
                "'00000', "
                "'Ovunque', 'XX', '1');");
        apri();
        // Blanks around the password are dropped on saving: " rossi " is stored, once protected,
        // as "rossi".
        scrivi(1, " rossi ");
        clic("Command1");
        salva();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // One entry and not two: the row was changed in place. The old clear password was replaced
        // with a protected one in the same save.
        QCOMPARE(righeLocali(), QStringList{"RSS001|Ottica Rossi|Via Roma 12|20121|Milano|MI|01234567890"});
        QVERIFY(passwordSalvata() != "rossi");
        QCOMPARE(passwordInChiaro(), QString("rossi"));
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        QCOMPARE(sessione().RagioneSociale, QString("Ottica Rossi"));
    }

    void theLoggedInOpticiansRowIsSavedWithoutTheServer() {
        // The company name differs on purpose from the server's "Ottica Rossi", so finding it
        // again after the save shows that the local text was used.
        prepara("INSERT INTO configurazione VALUES ('RSS001', 'rossi', 'Ottica Rossi (negozio)', '', '', '', "
                "'', '');");
        apri();
        // With no connection, any question to the server would fail and show a message.
        sessione().Cn.reset();
        // A company name present: stored as it stands, nothing asked of the server.
        f->DatiModificati = true;
        salva();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QCOMPARE(righeLocali(), QStringList{"RSS001|Ottica Rossi (negozio)|||||"});
        QCOMPARE(sessione().RagioneSociale, QString("Ottica Rossi (negozio)"));
        // The saved code is the one already logged in, so the values read at login remain in the
        // session.
        QCOMPARE(sessione().MagazzinoOttico, int16_t(1));
    }

    // The logged-in optician is RSS001 and the saved one BNC002, so the save must replace the
    // session values that depend on the optician, not just the code and the name.
    void savingAnotherOpticianMakesTheSessionDescribeHim() {
        prepara();
        Sessione& s = sessione();
        apri();
        credenziali("BNC002", "bianchi");
        clic("Command1");
        salva();
        // His laboratory has no row: the login's message, and the save goes on.
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Attenzione, informazioni non trovate in lc_laboratorio per Identificativo: 9"});
        QVERIFY(!f->isVisible());
        // The VAT number is NULL on the server and is stored here as an empty text.
        QCOMPARE(righeLocali(), QStringList{"BNC002|Ottica Bianchi|Corso Italia 3|10121|Torino|TO|"});
        QCOMPARE(s.CodiceCliente, QString("BNC002"));
        QCOMPARE(s.RagioneSociale, QString("Ottica Bianchi"));
        // The column is NULL for him and becomes 0, instead of keeping the 1 of the previous
        // optician.
        QCOMPARE(s.EsclusivoOttico, int16_t(0));
        QVERIFY(!s.PagamentoOnline);
        QVERIFY(s.EsenteIva);
        QCOMPARE(s.SpesaTrasportoOttico, 6.0);
        QCOMPARE(s.SpesaContrassegnoOttico, 4.0);
        QCOMPARE(s.MagazzinoOttico, int16_t(2));
        QCOMPARE(s.MagazzinoOtticoTesto, QString("2"));
        // The number is taken over although the laboratory has no row; only the link could not be
        // read.
        QCOMPARE(s.LaboratorioOttico, int16_t(9));
        // NULL on the server has to clear the user and password of RSS001, otherwise the new
        // optician would keep using them.
        QVERIFY(s.UtentePortale.isNull());
        QVERIFY(s.PasswordPortale.isNull());
        // The laboratory link of the previous optician stays, as at a login.
        QCOMPARE(s.LinkLaboratorio, QString("https://lab.example/?u=<varno_user>"));
        // The index is the tile number, so entry 0 stays false. Warehouse 2 shows tiles 9 and 10,
        // and the tiles 1 to 3 of warehouse 1 must be off.
        std::array<bool, 11> menu{};
        menu[9] = menu[10] = true;
        QCOMPARE(s.MenuVisibile, menu);
        QVERIFY(!s.ModalitaAmministratore);
    }

    // Two ways for the reading to fail: halfway, when the optician is found but his warehouse is
    // not, and at the start, when the password is no longer accepted.
    void aSaveWhoseOpticianCannotBeReadWritesNothing_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("aggiornaServer");
        QTest::addColumn<QString>("messaggio");
        // The import finds GHOST and fills his company name; the failure comes at the save, which
        // also needs warehouse 99. The description is taken from Errore so that the text is not
        // repeated here.
        QTest::newRow("his warehouse has no row")
            << ""
            << "GHOST"
            << "ghost"
            << ""
            << "Errore: 3021 - " + Errore::nessunRecordCorrente().descrizione + " in: imgMenu_Click";
        // Code and password stay empty because nothing is typed: BNC002 comes from the local row.
        // He is not the logged-in optician, so the save has to read him from the server.
        QTest::newRow("the server no longer knows the remembered password")
            << "INSERT INTO configurazione VALUES ('BNC002', 'bianchi', 'Ottica Bianchi', '', '', '', '', "
               "'');"
            << ""
            << ""
            << "update lc_ottici set password = 'cambiata' where id = 2" << NessunOttico;
    }
    void aSaveWhoseOpticianCannotBeReadWritesNothing() {
        QFETCH(QString, righe);
        QFETCH(QString, codice);
        QFETCH(QString, password);
        QFETCH(QString, aggiornaServer);
        QFETCH(QString, messaggio);
        prepara(righe);
        // Taken before the screen is opened, to compare the local table with its own state before
        // the save, empty or not.
        const QStringList prima = righeLocali();
        apri();
        if (!codice.isEmpty()) {
            credenziali(codice, password);
            clic("Command1");
            // The import must have succeeded, so that the failure checked below belongs to the
            // save.
            QVERIFY(!tx(2)->text().isEmpty());
        }
        if (!aggiornaServer.isEmpty())
            QCOMPARE(ServerProva::connessione()->esegui(aggiornaServer), qint64(1));
        // Needed for the second case, where no typing has marked the data as changed.
        f->DatiModificati = true;
        salva();
        QCOMPARE(amb->dialoghi.ultimo(), messaggio);
        QVERIFY(f->isVisible());
        // The changes still count as unsaved, so the back command will ask about them again.
        QVERIFY(f->DatiModificati);
        QCOMPARE(righeLocali(), prima);
        // The session must not be left half changed: code and warehouse are both still those of
        // RSS001, even when the reading stopped after the optician's own row.
        QCOMPARE(sessione().CodiceCliente, QString("RSS001"));
        QCOMPARE(sessione().MagazzinoOttico, int16_t(1));
        QCOMPARE(home->chiamate, QStringList());
    }

    // No means that the user stays on the screen with the changes still there; it does not close
    // and lose them.
    void backWithUnsavedChanges_data() {
        QTest::addColumn<QList<Dialoghi::Risposta>>("risposte");
        QTest::addColumn<bool>("salvato");
        QTest::newRow("No: stays open, nothing saved")
            << QList<Dialoghi::Risposta>{Dialoghi::Risposta::No} << false;
        QTest::newRow("Yes: saved and closed") << QList<Dialoghi::Risposta>{Dialoghi::Risposta::Si} << true;
    }
    void backWithUnsavedChanges() {
        QFETCH(QList<Dialoghi::Risposta>, risposte);
        QFETCH(bool, salvato);
        prepara();
        apri();
        credenziali("RSS001", "rossi");
        clic("Command1");
        // The answers are queued before the click, because the question is asked and answered
        // while the click is being handled.
        for (Dialoghi::Risposta r : risposte)
            amb->dialoghi.rispondi(r);
        clic("imgBack");
        QCOMPARE(amb->dialoghi.testi(), QStringList{Domanda});
        QCOMPARE(amb->dialoghi.mostrati()[0].pulsanti, Dialoghi::Pulsanti::SiNo);
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Domanda);
        QCOMPARE(f->isVisible(), !salvato);
        QCOMPARE(righeLocali().size(), salvato ? 1 : 0);
        // The save hides the overlay once, then the back command hides it again and brings back
        // the menu. The save button alone gives only the first call.
        QCOMPARE(home->chiamate, salvato ? (QStringList{"oscura-", "oscura-", "menu+"}) : QStringList());
    }

    // After Yes, a failed save must not close the screen: the question returns, and only a No ends
    // the round.
    void aSaveThatFailsAsksAgain() {
        prepara(
            "INSERT INTO configurazione VALUES ('BNC002', 'bianchi', 'Ottica Bianchi', '', '', '', '', '');");
        apri();
        QCOMPARE(
            ServerProva::connessione()->esegui("update lc_ottici set password = 'cambiata' where id = 2"),
            qint64(1));
        // Nothing is typed, so the code, the password and the company name of BNC002 pass the
        // checks on the fields, and the save fails only when it reads him from the server.
        f->DatiModificati = true;
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si); // then unscripted: No
        clic("imgBack");
        // The order proves the loop: question, reason of the failure, question again.
        QCOMPARE(amb->dialoghi.testi(), (QStringList{Domanda, NessunOttico, Domanda}));
        QVERIFY(f->isVisible());
        QCOMPARE(righeLocali(), QStringList{"BNC002|Ottica Bianchi|||||"});
    }

    void backWithoutChangesReturnsToTheHomePage() {
        prepara("INSERT INTO configurazione VALUES ('RSS001', 'rossi', 'Ottica Rossi', '', '', '', '', '');");
        apri();
        clic("imgBack");
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QVERIFY(!f->isVisible());
        // With nothing changed there is no question: the overlay is hidden and then the menu is
        // shown.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
        // Esc is the back command as well.
        apri();
        // The key is sent to a field, where the focus usually is, and must still reach the form.
        QTest::keyClick(tx(0), Qt::Key_Escape);
        QVERIFY(!f->isVisible());
    }

    // The caption grows when the mouse is over the button or over the caption itself, and goes
    // back only when a movement reaches another part of the screen. That is why the test moves
    // over the form and the panel between the checks.
    void hoverEffects() {
        prepara();
        apri();
        auto* salvaTesto = f->findChild<QLabel*>("lbMenu_0");
        QCOMPARE(salvaTesto->font().pointSize(), 12);
        QVERIFY(!salvaTesto->font().bold());
        muovi(w("imgMenu_0"));
        QCOMPARE(salvaTesto->font().pointSize(), 13);
        QVERIFY(salvaTesto->font().bold());
        muovi(f.get());
        QCOMPARE(salvaTesto->font().pointSize(), 12);
        QVERIFY(!salvaTesto->font().bold());
        muovi(salvaTesto);
        QVERIFY(salvaTesto->font().bold());
        muovi(w("imgBack"));
        QVERIFY(w("lineEsci")->isVisible());
        // One movement over the panel clears both effects, the line under the exit button and the
        // bold caption.
        muovi(w("pic"));
        QVERIFY(!w("lineEsci")->isVisible());
        QVERIFY(!salvaTesto->font().bold());
    }
};

// Provides main() with the application object the widgets need; the class is declared in this
// .cpp, so its moc output is included below.
QTEST_MAIN(TestFmConfigura)
#include "tst_fmConfigura.moc"
