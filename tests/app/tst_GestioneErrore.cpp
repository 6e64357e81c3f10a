// The error report and the payment-component registration it starts for error 429.
#include "AmbienteProva.h"
#include "GestioneErrore.h"
#include "ScatoleMostrate.h"
#include "Servizi.h"
#include "VersioneSistema.h"

#include <QtTest>

// Checks what the user is shown when an error is reported, and which of two roads the registration
// takes: a window opened through a hook in Servizi, or a batch file handed to the shell. Each test
// that shows something first builds an AmbienteProva, then sets its answers or the hook, makes the
// call and reads the recorded boxes and shell requests back from it. The version tests belong here
// because the system's name decides between the two roads.
class TestGestioneErrore : public QObject {
    Q_OBJECT

private slots:
    void theReportShowsNumberDescriptionAndProcedure_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QStringList>("atteso");
        // Number 0 means that nothing went wrong, so no box appears.
        QTest::newRow("no error") << 0 << "" << QStringList{};
        QTest::newRow("overflow") << 6 << "Overflow" << QStringList{"Errore: 6 - Overflow in: ApriCarrello"};
        QTest::newRow("driver error")
            << -2147467259 << "[ma-3.1.15]Table 'x' doesn't exist"
            << QStringList{"Errore: -2147467259 - [ma-3.1.15]Table 'x' doesn't exist in: ApriCarrello"};
        // Error 481 has a text of its own, without number, description or procedure name.
        QTest::newRow("picture") << 481 << "Immagine non valida"
                                 << QStringList{"Attenzione, immagine non riconosciuta."};
    }
    void theReportShowsNumberDescriptionAndProcedure() {
        QFETCH(int, numero);
        QFETCH(QString, descrizione);
        QFETCH(QStringList, atteso);
        AmbienteProva ambiente;
        GestioneErrore(Errore(numero, descrizione), "ApriCarrello");
        QCOMPARE(ambiente.dialoghi.testi(), atteso);
        // For the row without an error the list is empty and this loop checks nothing; the
        // comparison above has already covered it.
        for (const auto& m : ambiente.dialoghi.mostrati()) {
            QCOMPARE(m.titolo, QString("Praxilo"));
            QCOMPARE(m.icona, Dialoghi::Icona::Nessuna);
            QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
        }
    }

    // Trappa runs the body and keeps its exceptions from reaching the caller: it reports them
    // under the given name and returns false, or returns true when the body came to its end. The
    // counter shows how far each body got: the first throws before its increment, so only the
    // third adds to it and the total is 1.
    void theTrapReportsUnderTheProcedureNameAndTellsWhetherTheBodyEnded() {
        AmbienteProva ambiente;
        int dopo = 0;
        QVERIFY(!Trappa("Apri_Databas", [&] {
            throw Errore::divisionePerZero();
            ++dopo;
        }));
        // An exception that is not an Errore carries no number; it is reported as 5 with its
        // what() text.
        QVERIFY(!Trappa("Altro", [] { throw std::runtime_error("guasto"); }));
        QVERIFY(Trappa("Nulla", [&] { ++dopo; }));
        QCOMPARE(dopo, 1);
        // The parentheses around the list are needed: QCOMPARE is a macro, and the comma between
        // the braces would otherwise split its argument.
        QCOMPARE(ambiente.dialoghi.testi(), (QStringList{"Errore: 11 - Divisione per zero in: Apri_Databas",
                                                         "Errore: 5 - guasto in: Altro"}));
    }

    void error429OpensTheRegistrationWindowOnce() {
        AmbienteProva ambiente;
        int aperture = 0;
        Servizi::impostaFinestraRegistrazione([&] {
            ++aperture;
            // The window itself meets 429 again while it is being created: no second registration.
            GestioneErrore(Errore::componenteNonCreabile(), "fmRegistra");
        });
        // The outer 429 opens the window and shows no box itself. The nested one, raised while the
        // window is opening, finds a registration under way and is reported as ordinary text, so
        // the single box names fmRegistra and not PagaOrdine.
        GestioneErrore(Errore::componenteNonCreabile(), "PagaOrdine");
        QCOMPARE(aperture, 1);
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{"Errore: 429 - Il componente ActiveX non può creare l'oggetto in: fmRegistra"});
        // A later 429 starts the registration again.
        GestioneErrore(Errore::componenteNonCreabile(), "PagaOrdine");
        // The mark of a registration under way must be cleared when the window returns; if it
        // stayed set, the count would remain at 1.
        QCOMPARE(aperture, 2);
    }

    void onThisSystemTheRegistrationWindowIsShownNotTheBatchFile() {
        AmbienteProva ambiente;
        // A precondition of the rest: on Windows XP the batch file would be the expected road and
        // the checks below would not hold.
        QVERIFY(GetWindowsVersion().toUpper() != "WINDOWS XP");
        QVERIFY(!GetWindowsVersion().isEmpty());
        bool aperta = false;
        Servizi::impostaFinestraRegistrazione([&] { aperta = true; });
        RegistraControlli();
        QVERIFY(aperta);
        QVERIFY(ambiente.shell.aperti.isEmpty());
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    // The Windows XP road: registra.bat handed to the shell on Yes; a shell that could not open it is
    // told with the file's path, and no success is claimed then.
    void theBatchFileRoadTellsAFileTheShellCouldNotOpen_data() {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QStringList>("dopo"); // the boxes after the question
        // The shell's result does not matter in this row, since after No it is not asked.
        QTest::newRow("No") << false << true << QStringList{};
        QTest::newRow("opened") << true << true
                                << QStringList{
                                       "Praxilo | nessuna | ok | Aggiornamento eseguito con successo."};
        QTest::newRow("not opened")
            << true << false
            << QStringList{"Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire il file "
                           "dell'aggiornamento: %1/registra.bat"};
    }
    void theBatchFileRoadTellsAFileTheShellCouldNotOpen() {
        QFETCH(bool, si);
        QFETCH(bool, aperto);
        QFETCH(QStringList, dopo);
        AmbienteProva ambiente;
        ambiente.shell.esito = aperto;
        // The answer is queued before the call because the question is asked inside it.
        ambiente.dialoghi.rispondi(si ? Dialoghi::Risposta::Si : Dialoghi::Risposta::No);
        RegistraConFileBatch();
        QStringList attese{"Praxilo | domanda | sì no | Attenzione, è necessario installare un aggiornamento "
                           "per poter continuare, al termine dell'aggiornamento disporre nuovamente il "
                           "pagamento."};
        // The rows are built before the program folder is known, so they carry %1 and the folder
        // is filled in here; a text without %1 stays as it is.
        for (const QString& d : dopo)
            attese << d.arg(ambiente.cartella());
        QCOMPARE(ScatoleMostrate(ambiente.dialoghi), attese);
        // The request is recorded even when the shell reports failure, so both Yes rows expect the
        // path.
        QCOMPARE(ambiente.shell.aperti,
                 si ? QStringList{ambiente.cartella() + "/registra.bat"} : QStringList{});
        QVERIFY(ambiente.shell.avviati.isEmpty());
    }

    void versionNames_data() {
        QTest::addColumn<bool>("letta");
        QTest::addColumn<int>("piattaforma");
        QTest::addColumn<int>("maggiore");
        QTest::addColumn<int>("minore");
        QTest::addColumn<QString>("atteso");
        // The numbers are those of XP on purpose: a failed query must win over whatever the fields
        // hold.
        QTest::newRow("failed query")
            << false << 2 << 5 << 1 << "Unable to identify your version of Windows.";
        QTest::newRow("win32s") << true << 0 << 3 << 1 << "Win32s on Windows 3.1";
        QTest::newRow("95") << true << 1 << 4 << 0 << "Windows 95";
        QTest::newRow("me") << true << 1 << 4 << 90 << "Windows Me";
        QTest::newRow("98") << true << 1 << 4 << 10 << "Windows 98";
        // Version 3.51 is named 3.5, so the minor number is not copied into this name.
        QTest::newRow("nt 3.5") << true << 2 << 3 << 51 << "Windows NT 3.5";
        QTest::newRow("nt 4") << true << 2 << 4 << 0 << "Windows NT 4.0";
        QTest::newRow("2000") << true << 2 << 5 << 0 << "Windows 2000";
        QTest::newRow("xp") << true << 2 << 5 << 1 << "Windows XP";
        QTest::newRow("2003") << true << 2 << 5 << 2 << "Windows Server 2003";
        QTest::newRow("vista") << true << 2 << 6 << 0 << "Windows Vista/Server 2008";
        QTest::newRow("7") << true << 2 << 6 << 1 << "Windows 7/Server 2008 R2";
        // NT versions without a name of their own, such as 6.2 and 10.0, fall back to the plain
        // family name.
        QTest::newRow("8") << true << 2 << 6 << 2 << "Windows NT";
        QTest::newRow("10") << true << 2 << 10 << 0 << "Windows NT";
    }
    void versionNames() {
        QFETCH(bool, letta);
        QFETCH(int, piattaforma);
        QFETCH(int, maggiore);
        QFETCH(int, minore);
        QFETCH(QString, atteso);
        // Filled by hand, so that names of systems other than the running one can be checked.
        VersioneSistema v;
        v.letta = letta;
        v.piattaforma = piattaforma;
        v.maggiore = maggiore;
        v.minore = minore;
        QCOMPARE(NomeVersione(v), atteso);
    }
};

QTEST_GUILESS_MAIN(TestGestioneErrore)
#include "tst_GestioneErrore.moc"
