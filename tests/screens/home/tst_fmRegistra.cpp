// The payment-component registration window, driven through its controls in a temporary program
// folder: the missing component, the batch file's exact bytes, the two steps, the check boxes and their
// results, the marker file, the closing link, the hover colour, and error 429 from the error report,
// which opens this real window once even when another 429 is met while the window is being created.
#include "AmbienteProva.h"
#include "ColoriVb.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "ScatoleMostrate.h"
#include "Servizi.h"
#include "fmRegistra.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

namespace {

// Built with fromUtf8 because of the accented letters. Besides being compared with the box's text,
// it serves the error 429 test as the sign that a window is being loaded.
const QString Mancante = QString::fromUtf8(
    "Attenzione, il componente aggiuntivo e24PaymentPipe.dll non è stato trovato. Contattare l'assistenza.");

// A file that cannot be opened gives a marker text instead of empty bytes, so the tests can tell a
// missing file from one that exists and is empty.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(assente)");
}

} // namespace

// Each test sets up the program folder first and opens the window afterwards, because loading
// already looks for the component and writes the batch file.
class TestFmRegistra : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Declared after amb, so that even without cleanup() the window would be destroyed before the
    // environment it uses.
    std::unique_ptr<fmRegistra> f;

    // Form_Load is called by hand before show(), so any box or file that loading produces is
    // already there when this returns. A second call would destroy the previous window.
    fmRegistra* apri() {
        f = std::make_unique<fmRegistra>();
        f->Form_Load();
        f->show();
        return f.get();
    }
    // Finds a control by its object name. A name that does not exist gives null, and the callers
    // use the result at once.
    QWidget* w(const QString& nome) const { return f->findChild<QWidget*>(nome); }
    // Clicks near the top left corner, not at the centre: a check box reacts only on its mark and
    // text, and the centre of a wide one can fall outside both.
    void clic(const QString& nome) { QTest::mouseClick(w(nome), Qt::LeftButton, {}, QPoint(4, 4)); }
    // Which result is on show: "SI", "NO" or "" (none); "??" for a mixture.
    QString risultato() const {
        // isVisible() also needs every parent to be visible, so this gives a result only while the
        // window itself is shown.
        const bool si = w("lbAggiornamentoOK_0")->isVisible() && w("lbAggiornamentoOK_1")->isVisible() &&
                        w("imgSi")->isVisible();
        const bool no = w("lbAggiornamentoNO_0")->isVisible() && w("lbAggiornamentoNO_1")->isVisible() &&
                        w("imgNo")->isVisible();
        const bool qualcosa = w("lbAggiornamentoOK_0")->isVisible() ||
                              w("lbAggiornamentoOK_1")->isVisible() || w("imgSi")->isVisible() ||
                              w("lbAggiornamentoNO_0")->isVisible() ||
                              w("lbAggiornamentoNO_1")->isVisible() || w("imgNo")->isVisible();
        if (si && !no && !w("lbAggiornamentoNO_0")->isVisible() && !w("imgNo")->isVisible()) return "SI";
        if (no && !w("lbAggiornamentoOK_0")->isVisible() && !w("imgSi")->isVisible()) return "NO";
        return qualcosa ? "??" : "";
    }
    // The event goes straight to the widget and is handled before this returns. The real pointer
    // does not move, so the result does not depend on where it happens to be.
    static void muovi(QWidget* x) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), x->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(x, &e);
    }

private slots:
    // Runs before each test and before each data row, so no folder, box or shell call is carried
    // over from one row to the next.
    void init() { amb = std::make_unique<AmbienteProva>(); }
    // The window goes first, while the environment it was opened in still exists.
    void cleanup() {
        f.reset();
        amb.reset();
    }

    void theWindowShowsItsTextsAndOnlyStepOne() {
        // With the component in place loading shows no box, which the last check of this test
        // relies on.
        amb->creaFile("e24PaymentPipe.dll", "MZ");
        apri();
        QCOMPARE(f->windowTitle(), QString("Registrazione componenti aggiuntivi - Versione 1.0"));
        const QList<std::pair<const char*, const char*>> testi{
            {"lbMenu_0", "INSTALLAZIONE AGGIORNAMENTO QUORVIA"},
            {"lbMenu_2",
             "L'installazione dell'ultima versione di Quorvia per funzionare correttamente richiede un"},
            {"lbMenu_3", "aggiornamento aggiuntivo completabile in 2 semplici passaggi:"},
            {"lbMenu_1", "1"},
            {"lbMenuClick1", "Cliccare QUI per aprire la cartella QUORVIA"},
            {"lbMenuClick2_0", "Dalla cartella che si aprirà,"},
            {"lbMenuClick2_1", "selezionare con il tasto destro del mouse il file \"registra\""},
            {"lbMenuClick2_2", "e infine cliccare sulla voce \"Esegui come amministratore\"."},
            {"lbMenuClick2_3", "(confermare un eventuale richiesta di autorizzazione di Windows)"},
            {"lbFinePunto2", "Cliccare QUI quando completato il punto 1"},
            {"lbFinale_3", "E' comparsa questa finestra?"},
            {"lbAggiornamentoOK_0", "AGGIORNAMENTO TERMINATO CON SUCCESSO"},
            {"lbAggiornamentoOK_1", "clicca qui per chiudere questa videata e tornare in Quorvia"},
            {"lbAggiornamentoNO_0", "L' AGGIORNAMENTO NON E' ANDATO A BUON FINE"},
            {"lbAggiornamentoNO_1", "contattare il servizio clienti Quorvia per ricevere assistenza"}};
        for (const auto& [nome, testo] : testi)
            QCOMPARE(f->findChild<QLabel*>(nome)->text(), QString::fromUtf8(testo));
        QCOMPARE(f->findChild<QCheckBox*>("chkOpt_0")->text(), QString("SI"));
        QCOMPARE(f->findChild<QCheckBox*>("chkOpt_1")->text(), QString("NO"));
        // The control's name is passed as the failure message, since the loop would otherwise not
        // tell which one was wrong.
        for (const char* visibile : {"lbMenu_0", "lbMenu_1", "lbMenuClick1", "lbMenuClick2_3", "shpMenu_0"})
            QVERIFY2(w(visibile)->isVisible(), visibile);
        for (const char* nascosto :
             {"lbFinePunto2", "shpMenu_2", "lbFinale_3", "imgOK", "chkOpt_0", "chkOpt_1"})
            QVERIFY2(!w(nascosto)->isVisible(), nascosto);
        QCOMPARE(risultato(), QString());
        QCOMPARE(ColoriVb::sfondo(f.get()), 0xE0E0E0u);
        QCOMPARE(ColoriVb::sfondo(w("shpMenu_0")), 0xFFFFFFu);
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void theBatchFileHoldsTheRegistrationLine_data() {
        QTest::addColumn<QString>("sottocartella"); // of the temporary folder; empty = the folder itself
        QTest::addColumn<QByteArray>("vecchio");    // an earlier registra.bat, or nothing
        QTest::newRow("plain folder") << "" << QByteArray();
        QTest::newRow("folder with blanks, unquoted") << "Programmi Lucenta/Praxilo 1" << QByteArray();
        // The old file has three lines. As the whole content is compared later, any piece of it
        // left behind would make the row fail.
        QTest::newRow("an older file is replaced, not appended to")
            << ""
            << QByteArray("regsvr32 C:\\vecchia cartella\\e24PaymentPipe.dll\r\npause\r\necho fine\r\n");
    }
    void theBatchFileHoldsTheRegistrationLine() {
        QFETCH(QString, sottocartella);
        QFETCH(QByteArray, vecchio);
        const QString cartella = sottocartella.isEmpty() ? amb->cartella() : amb->percorso(sottocartella);
        QVERIFY(QDir().mkpath(cartella));
        // Must come before apri(): the registration line is built from the program folder while
        // the window loads.
        ImpostaCartellaProgramma(cartella);
        QFile dll(cartella + "/e24PaymentPipe.dll");
        QVERIFY(dll.open(QIODevice::WriteOnly));
        dll.close();
        // bat is local to this block, so its destructor flushes and closes the file before the
        // window replaces it.
        if (!vecchio.isEmpty()) {
            QFile bat(cartella + "/registra.bat");
            QVERIFY(bat.open(QIODevice::WriteOnly));
            bat.write(vecchio);
        }
        apri();
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // The folder as the system names it, then the backslash and the name, CR LF at the end.
        QCOMPARE(leggi(cartella + "/registra.bat"),
                 ("regsvr32 " + cartella + "\\e24PaymentPipe.dll\r\n").toUtf8());
        // The separator before the file name is a backslash even when the folder itself is written
        // with forward slashes.
        QCOMPARE(fmRegistra::RigaRegistra("/opt/Praxilo"),
                 QByteArray("regsvr32 /opt/Praxilo\\e24PaymentPipe.dll\r\n"));
        // Loading alone creates no marker file.
        QVERIFY(!QFile::exists(cartella + "/e24PaymentPipe.txt"));
    }

    // No component is created here, so loading takes the branch with the message and must not
    // touch the batch file already in the folder.
    void aMissingComponentIsSaidAndNoBatchFileIsWritten() {
        amb->creaFile("registra.bat", "regsvr32 vecchio\r\n");
        apri();
        QCOMPARE(amb->dialoghi.testi(), QStringList{Mancante});
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Nessuna);
        QCOMPARE(amb->dialoghi.mostrati()[0].titolo, QString("Praxilo"));
        // An earlier file is left as it was; the steps still work.
        QCOMPARE(leggi(amb->percorso("registra.bat")), QByteArray("regsvr32 vecchio\r\n"));
        QVERIFY(f->isVisible());
        clic("lbMenuClick1");
        // The shell receives the folder with a slash at the end, while the message for a folder
        // that did not open names it without one.
        QCOMPARE(amb->shell.aperti, QStringList{amb->cartella() + "/"});
        QVERIFY(w("lbFinePunto2")->isVisible());
        clic("lbFinePunto2");
        QVERIFY(w("chkOpt_0")->isVisible());
    }

    // A station without a file browser: step 1 says which folder did not open, so that the user finds
    // it by hand, and step 2's link is shown all the same.
    void aFolderTheShellCannotOpenIsToldAndStepTwoStillFollows_data() {
        QTest::addColumn<bool>("aperta");
        QTest::addColumn<QStringList>("scatole"); // %1: the program folder
        QTest::newRow("opened") << true << QStringList{};
        QTest::newRow("no file browser")
            << false
            << QStringList{"Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire la cartella "
                           "QUORVIA: %1"};
    }
    void aFolderTheShellCannotOpenIsToldAndStepTwoStillFollows() {
        QFETCH(bool, aperta);
        QFETCH(QStringList, scatole);
        amb->creaFile("e24PaymentPipe.dll", "MZ");
        apri();
        const QByteArray batch = leggi(amb->percorso("registra.bat"));
        // Without this check a missing batch file would pass unnoticed: the marker text from
        // leggi() would equal itself in the later comparison.
        QVERIFY(batch.startsWith("regsvr32 "));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // Set after loading, so it affects only the click on step 1. With false the fake shell
        // still records the folder but reports that it did not open.
        amb->shell.esito = aperta;
        clic("lbMenuClick1");
        QCOMPARE(amb->shell.aperti, QStringList{amb->cartella() + "/"});
        // The folder is known only at run time, so the placeholder is filled in here. In the
        // "opened" row the list is empty and no box is expected.
        for (QString& t : scatole)
            t = t.arg(amb->cartella());
        QCOMPARE(ScatoleMostrate(amb->dialoghi), scatole);
        QVERIFY(w("lbFinePunto2")->isVisible());
        // Step 1 only opens the folder; the batch file written at load must stay byte for byte the
        // same.
        QCOMPARE(leggi(amb->percorso("registra.bat")), batch);
        QVERIFY(f->isVisible());
    }

    void theStepsOpenTheFolderAndShowTheQuestion() {
        apri();
        // Loading without the component has shown its box. Clearing it lets the last check speak
        // for the two steps alone.
        amb->dialoghi.azzera();
        clic("lbMenuClick1");
        clic("lbMenuClick1");
        // The click can be repeated.
        QCOMPARE(amb->shell.aperti, (QStringList{amb->cartella() + "/", amb->cartella() + "/"}));
        QVERIFY(w("lbFinePunto2")->isVisible());
        // Even two clicks on step 1 show only the link of step 2; the question waits for the click
        // on that link.
        QVERIFY(!w("chkOpt_0")->isVisible());
        clic("lbFinePunto2");
        for (const char* visibile : {"shpMenu_2", "lbFinale_3", "imgOK", "chkOpt_0", "chkOpt_1"})
            QVERIFY2(w(visibile)->isVisible(), visibile);
        // A label without a picture can still be visible, so the picture is checked separately.
        QVERIFY(!f->findChild<QLabel*>("imgOK")->pixmap().isNull());
        QCOMPARE(risultato(), QString());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void theCheckBoxesDecideTheResult() {
        amb->creaFile("e24PaymentPipe.dll");
        apri();
        clic("lbMenuClick1");
        clic("lbFinePunto2");
        amb->creaFile("e24PaymentPipe.txt", "contenuto");
        // The clicks build on each other, since each one toggles a box. Written as SI/NO the state
        // goes 0/1, 1/1, 0/1, 0/0, so the order of the rows matters.
        const QList<std::pair<const char*, const char*>> passi{
            {"chkOpt_1", "NO"}, // NO checked
            {"chkOpt_0", "SI"}, // both checked: SI wins
            {"chkOpt_0", "NO"}, // SI unchecked again
            {"chkOpt_1", ""},   // neither checked
        };
        for (const auto& [casella, atteso] : passi) {
            // The file gets its content back before each click. Otherwise the first click would
            // empty it and the later ones would pass without doing anything.
            QFile::remove(amb->percorso("e24PaymentPipe.txt"));
            amb->creaFile("e24PaymentPipe.txt", "contenuto");
            clic(casella);
            QCOMPARE(risultato(), QString(atteso));
            // Each click leaves the marker file empty.
            QCOMPARE(leggi(amb->percorso("e24PaymentPipe.txt")), QByteArray());
        }
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void theSuccessLabelsCloseTheWindowTheFailureLabelsDoNot_data() {
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<bool>("chiude");
        QTest::newRow("success link") << "chkOpt_0"
                                      << "lbAggiornamentoOK_1" << true;
        QTest::newRow("success heading") << "chkOpt_0"
                                         << "lbAggiornamentoOK_0" << true;
        QTest::newRow("failure heading") << "chkOpt_1"
                                         << "lbAggiornamentoNO_0" << false;
        QTest::newRow("failure text") << "chkOpt_1"
                                      << "lbAggiornamentoNO_1" << false;
    }
    void theSuccessLabelsCloseTheWindowTheFailureLabelsDoNot() {
        QFETCH(QString, casella);
        QFETCH(QString, etichetta);
        QFETCH(bool, chiude);
        apri();
        clic("lbMenuClick1");
        clic("lbFinePunto2");
        clic(casella);
        clic(etichetta);
        // Closing only hides the window here. The test still owns it, so its state can be read
        // afterwards.
        QCOMPARE(f->isVisible(), !chiude);
        // Accepted tells the link from the close box, which rejects, and from a dialog that never
        // finished, whose result is 0.
        if (chiude) QCOMPARE(f->result(), int(QDialog::Accepted));
    }

    void theStepOneBoxLightsUpUnderThePointer() {
        apri();
        muovi(w("lbMenuClick1"));
        QCOMPARE(ColoriVb::sfondo(w("shpMenu_0")), 0xEDD9D1u);
        // Moving over the form itself is what puts the white back; the box has no leave event of
        // its own in this test.
        muovi(f.get());
        QCOMPARE(ColoriVb::sfondo(w("shpMenu_0")), 0xFFFFFFu);
    }

    void error429OpensThisWindowOnceEvenWhenItsCreationMeets429() {
        // As the program installs it.
        Servizi::impostaFinestraRegistrazione(fmRegistra::Mostra);
        int aperture = 0;
        bool chiusa = false;
        // There is no component in the folder, so each opening of the window shows the missing box
        // once, and counting that box counts the openings.
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato& m) {
            // The error reported below shows a box too. Without this filter that box would report
            // 429 again from inside itself.
            if (m.testo != Mancante) return;
            ++aperture;
            // The window is being loaded: a component it needs cannot be created either.
            GestioneErrore(Errore::componenteNonCreabile(), "Form_Load");
            // Once shown, the user closes it with its close box.
            QTimer::singleShot(0, [&] {
                // The window is created inside the error report, so the test has no pointer to it
                // and looks it up by name. The zero timer fires only once events are processed
                // again, after the box has returned.
                for (QWidget* x : QApplication::topLevelWidgets())
                    if (x->objectName() == "fmRegistra" && x->isVisible()) {
                        // Rejecting the dialog lets the outer error report return; until then the
                        // test waits inside it.
                        static_cast<QDialog*>(x)->reject();
                        chiusa = true;
                    }
            });
        };
        // The outer 429 opens the window, whose loading shows the missing box; the inner 429 then
        // finds the window already opening and becomes a plain error box. No box names
        // "Pagamento", because the window stands in for that message.
        GestioneErrore(Errore::componenteNonCreabile(), "Pagamento");
        QCOMPARE(aperture, 1);
        QVERIFY(chiusa);
        QCOMPARE(
            amb->dialoghi.testi(),
            (QStringList{Mancante, QString::fromUtf8("Errore: 429 - Il componente ActiveX non può creare "
                                                     "l'oggetto in: Form_Load")}));
        // Closed, the window is gone; a later 429 opens it again.
        for (QWidget* x : QApplication::topLevelWidgets())
            QVERIFY(x->objectName() != "fmRegistra" || !x->isVisible());
        // Only the flag is reset; aperture goes on from 1, so 2 below means exactly one more
        // opening.
        chiusa = false;
        GestioneErrore(Errore::componenteNonCreabile(), "Pagamento");
        QCOMPARE(aperture, 2);
        QVERIFY(chiusa);
    }

    void aFolderWithoutWriteAccessIsReported() {
        // A folder in place of the batch file: it can be neither removed as a file nor written.
        amb->creaFile("e24PaymentPipe.dll");
        // The inner folder keeps registra.bat from being empty, so removing it as an empty folder
        // would fail as well.
        QVERIFY(QDir(amb->cartella()).mkpath("registra.bat/dentro"));
        apri();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Errore: 75 - Errore di accesso al percorso/file in: Form_Load"});
        // The error is reported inside Form_Load and does not leave it, so apri() goes on and
        // shows the window.
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(TestFmRegistra)
#include "tst_fmRegistra.moc"
