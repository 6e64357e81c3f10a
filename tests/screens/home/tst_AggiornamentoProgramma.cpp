// The version check of start-up and the download of the updater, against the tests' real server: when
// the update is offered, what a No does, and that only an updater signed with the installation's key is
// written and started (a small script that leaves a marker file).
#include "AggiornamentoProgramma.h"
#include "AmbienteProva.h"
#include "Avvio.h"
#include "CollegamentoProva.h"
#include "FirmaAggiornamento.h"
#include "InfoProgramma.h"
#include "OtticiProva.h"
#include "ServerProva.h"
#include "Servizi.h"
#include "Sessione.h"
#include "ShellQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace OtticiProva;

namespace {

// The exact question expected when 1.66.0 is published. The version comes from the server row and
// the name from the InfoProgramma set in init(), so changing either there means changing this text
// too. The space before the comma is part of the comparison.
const QString Domanda166 =
    "E' disponibile la versione 1.66.0 di Praxilo , per poter continuare a usare il programma è "
    "necessario aggiornarsi adesso, continuo?";

// The real shell, noting what it started and whether the download window was on screen then.
class ShellRegistrata : public ShellQt {
public:
    // Programs in the order they were started; the arguments are not kept.
    QStringList avviati;
    // Overwritten at each start, so it tells the state at the latest one.
    bool downloadVisibile = false;
    // Notes are taken before the base class is called, so they describe the screen at the moment
    // of the start. The call is then passed on, so the program really runs and the caller gets the
    // real outcome.
    bool avvia(const QString& programma, const QStringList& argomenti) override {
        avviati << programma;
        downloadVisibile = finestraAperta("fmDownload");
        return ShellQt::avvia(programma, argomenti);
    }
};

// A file that cannot be opened gives "(manca)" instead of empty bytes. This keeps a missing file
// apart from an empty one and lets a test poll for a file that does not exist yet.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(manca)");
}

} // namespace

// Each test publishes rows in lc_versioni, queues the answer to the question, runs the start-up
// with avvia() and then compares the dialogs, the started programs, the updater on disk and
// whether the login was reached. Rows, settings and answers must be in place before avvia(),
// because the whole check happens inside that call.
class TestAggiornamentoProgramma : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Generated once with the test object and shared by its tests. init() writes the public half
    // to the settings, so whatever is signed with the private half is accepted unless a test
    // changes the settings.
    FirmaAggiornamento::CoppiaChiavi chiavi = FirmaAggiornamento::generaCoppia();
    bool loginMostrato = false;

    // The marker's path lies in the current test's folder, so this needs the environment made by
    // init(). Within one test repeated calls give the same bytes, which lets a test compare the
    // written file with a fresh call.
    QByteArray script() const {
        return "#!/bin/sh\n# updater of the tests\necho avviato > \"" +
               amb->percorso("avviato.txt").toUtf8() + "\"\n";
    }
    QString destinazione() const { return amb->percorso("aggiorna_lc.exe"); }

    // Publishes a row for "client" and, when `firma` is given, its signature row (an invalid QVariant is
    // a Null signature).
    void pubblica(const QVariant& versione, const QVariant& file, const std::optional<QVariant>& firma = {}) {
        auto cn = ServerProva::connessione();
        cn->esegui("insert into lc_versioni (programma, versione, file_binario) values ('client', ?, ?)",
                   {versione, file});
        // An empty optional inserts no signature row, while an optional holding an invalid
        // QVariant inserts one with Null: pubblica("1.66.0", file) leaves one row,
        // pubblica("1.66.0", file, QVariant()) leaves two.
        if (firma)
            cn->esegui(
                "insert into lc_versioni (programma, versione, file_binario) values ('client.firma', ?, ?)",
                {versione, *firma});
    }
    // The signature is made over the program name, the version and the bytes together, so the same
    // three values must be the ones published.
    void pubblicaFirmato(const QString& versione, const QByteArray& file) {
        pubblica(versione, file,
                 QVariant(FirmaAggiornamento::firma(chiavi.privata, "client", versione, file)));
    }
    // Runs Main with the real version check and a login step that only raises a flag. The flag is
    // cleared first, so it tells about this run alone.
    void avvia() {
        loginMostrato = false;
        PassiAvvio passi;
        passi.controllaVersione = ControllaVersione;
        passi.mostraLogin = [this] { loginMostrato = true; };
        Main(passi);
    }
    void impostazioni(const QMap<QString, QString>& altre = {}) {
        QMap<QString, QString> v{
            {"ChiavePubblicaAggiornamenti", QString::fromLatin1(chiavi.pubblica.toBase64())}};
        // Entries with the same key replace the default, so passing ChiavePubblicaAggiornamenti
        // puts another value in place of the fixture's key; other keys are added beside it.
        for (auto it = altre.begin(); it != altre.end(); ++it)
            v[it.key()] = it.value();
        amb->scriviImpostazioni(v);
    }

private slots:
    void init() {
        QCOMPARE(ServerProva::ricrea(), QString());
        amb = std::make_unique<AmbienteProva>();
        amb->scriviConnIniProva();
        impostazioni();
        // The running version is fixed at 1.67.0, which is what the published versions of the
        // tests are measured against.
        InfoProgramma::imposta({1, 67, 0, "Praxilo"});
    }
    void cleanup() {
        // Windows go first, while the environment they were opened in still exists; the
        // environment is destroyed last.
        chiudiFinestre();
        InfoProgramma::ripristina();
        amb.reset();
    }

    void theCheck_data() {
        QTest::addColumn<QString>("pubblicata"); // "(nessuna)" no row, "(null)" a Null version
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("master");
        // An empty question or warning means that dialog must not appear. The last column also
        // decides the login, which is expected exactly when the program does not end.
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<bool>("termina");
        const QString nonTrovata = "Attenzione, controllo di versione non trovata sul server.";
        QTest::newRow("the same") << "1.67.0" << false << false << ""
                                  << "" << false;
        // An older published version is offered as well: what counts is that it differs from the
        // running one, not that it is newer.
        QTest::newRow("older, No") << "1.66.0" << false << false << Domanda166 << "" << true;
        // With master.txt present the same No leads to the login instead of ending the program.
        QTest::newRow("older, No on a maintenance station")
            << "1.66.0" << false << true << Domanda166 << "" << false;
        // Versions are compared as texts: 1.67 is not taken as equal to 1.67.0, so the question
        // appears.
        QTest::newRow("1.67 against 1.67.0, No") << "1.67" << false << false
                                                 << "E' disponibile la versione 1.67 di Praxilo , per poter "
                                                    "continuare a usare il programma è necessario "
                                                    "aggiornarsi adesso, continuo?"
                                                 << "" << true;
        // A row whose version is Null is not the same as no row: neither question nor warning is
        // expected.
        QTest::newRow("null version") << "(null)" << false << false << ""
                                      << "" << false;
        QTest::newRow("no row") << "(nessuna)" << false << false << "" << nonTrovata << false;
        // With test.txt present the missing row passes without the warning.
        QTest::newRow("no row in test mode") << "(nessuna)" << true << false << ""
                                             << "" << false;
    }
    void theCheck() {
        QFETCH(QString, pubblicata);
        QFETCH(bool, test);
        QFETCH(bool, master);
        QFETCH(QString, domanda);
        QFETCH(QString, avviso);
        QFETCH(bool, termina);
        if (pubblicata == "(null)")
            pubblica(QVariant(), QByteArray("x"));
        else if (pubblicata != "(nessuna)")
            pubblicaFirmato(pubblicata, script());
        // Both modes are switched on by the mere presence of a file, which has to exist before
        // avvia().
        if (test) amb->creaFile("test.txt");
        if (master) amb->creaFile("master.txt");
        // Queued in every row, including those where no question is expected.
        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        avvia();
        const auto& m = amb->dialoghi.mostrati();
        QStringList attesi;
        if (!domanda.isEmpty()) attesi << domanda;
        if (!avviso.isEmpty()) attesi << avviso;
        // Comparing the whole list checks the order too and catches any extra dialog. QCOMPARE
        // leaves the function on failure, so m[0] and m.last() below are read only when those
        // dialogs exist.
        QCOMPARE(amb->dialoghi.testi(), attesi);
        if (!domanda.isEmpty()) {
            QCOMPARE(m[0].pulsanti, Dialoghi::Pulsanti::SiNo);
            QCOMPARE(m[0].icona, Dialoghi::Icona::Domanda);
            QCOMPARE(m[0].titolo, QString("Praxilo"));
        }
        if (!avviso.isEmpty()) QCOMPARE(m.last().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(amb->terminato, termina);
        QCOMPARE(loginMostrato, !termina);
        // Nothing may be started or written in any row, since no row answers Yes.
        QVERIFY(amb->shell.avviati.isEmpty());
        QVERIFY(!QFile::exists(destinazione()));
    }

    void aSignedUpdaterIsWrittenStartedAndEndsTheProgram() {
        // The marker file appears only if the script really runs, so this test installs a shell
        // that forwards the start to ShellQt.
        ShellRegistrata shell;
        Servizi::impostaShell(&shell);
        // An earlier updater already sits at the destination; the later comparison of its bytes
        // proves that it was replaced.
        amb->creaFile("aggiorna_lc.exe", "un aggiornamento precedente");
        const QByteArray file = script();
        pubblicaFirmato("1.66.0", file);
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        QCOMPARE(amb->dialoghi.testi(), QStringList{Domanda166});
        QCOMPARE(shell.avviati, QStringList{destinazione()});
        // The download window must still be open when the updater starts and be gone once Main has
        // returned.
        QVERIFY(shell.downloadVisibile);
        QVERIFY(!finestraAperta("fmDownload"));
        QCOMPARE(leggi(destinazione()), file);
        // Without the owner's execute permission the system would refuse to run the script.
        QVERIFY(QFileInfo(destinazione()).permissions() & QFileDevice::ExeOwner);
        // The script runs in a process of its own and may finish after avvia() returns, so the
        // marker is polled for up to ten seconds. The line break comes from echo.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(amb->percorso("avviato.txt")), QByteArray("avviato\n"), 10000);
        QVERIFY(amb->terminato);
        QVERIFY(!loginMostrato);
    }

    // A symbolic link at the updater's name (to a file of the test's own, or to no file) is replaced by
    // the updater: what it points to is never written.
    void aLinkAtTheUpdatersNameIsReplaced_data() {
        QTest::addColumn<bool>("bersaglioEsiste");
        QTest::newRow("to a file") << true;
        // Here the link's target does not exist, so writing through the link would create it.
        QTest::newRow("dangling") << false;
    }
    void aLinkAtTheUpdatersNameIsReplaced() {
        QFETCH(bool, bersaglioEsiste);
        ShellRegistrata shell;
        Servizi::impostaShell(&shell);
        const CollegamentoProva collegamento(destinazione(), bersaglioEsiste);
        // The link must be in place before the start-up runs, otherwise the test would pass
        // without having tried anything.
        QVERIFY(collegamento.pronto());
        const QByteArray file = script();
        pubblicaFirmato("1.66.0", file);
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        QCOMPARE(shell.avviati, QStringList{destinazione()});
        // The check returns a text, and an empty one is the expected result; comparing it with
        // QCOMPARE prints the text on failure.
        QCOMPARE(collegamento.difetto(file), QString());
        QTRY_COMPARE_WITH_TIMEOUT(leggi(amb->percorso("avviato.txt")), QByteArray("avviato\n"), 10000);
        QVERIFY(amb->terminato);
    }

    void aRefusedUpdaterIsNeverWritten_data() {
        QTest::addColumn<QString>("caso");
        // Only the first part of the warning; the test appends the ending common to all cases.
        QTest::addColumn<QString>("messaggio");
        const QString nonFirmato =
            "Attenzione, l'aggiornamento pubblicato sul server non è firmato: non verrà installato.";
        const QString firmaErrata = "Attenzione, la firma dell'aggiornamento pubblicato sul server non è "
                                    "valida: non verrà installato.";
        const QString senzaChiave =
            "Attenzione, l'aggiornamento non può essere verificato perché manca la chiave "
            "pubblica degli aggiornamenti nelle impostazioni dell'installazione: non verrà "
            "installato.";
        QTest::newRow("no signature row") << "nessuna firma" << nonFirmato;
        // A Null signature is treated as a missing one, not as a wrong one.
        QTest::newRow("null signature") << "firma nulla" << nonFirmato;
        QTest::newRow("signed with another key") << "altra chiave" << firmaErrata;
        QTest::newRow("signature of another version") << "altra versione" << firmaErrata;
        QTest::newRow("file changed after signing") << "file cambiato" << firmaErrata;
        QTest::newRow("signature bytes changed") << "firma cambiata" << firmaErrata;
        QTest::newRow("no public key in the settings") << "nessuna chiave" << senzaChiave;
        // An unusable key gives the same message as an absent key, since in both cases nothing can
        // be verified.
        QTest::newRow("a public key that is no key") << "chiave sbagliata" << senzaChiave;
    }
    void aRefusedUpdaterIsNeverWritten() {
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        const QByteArray file = script();
        QByteArray firma = FirmaAggiornamento::firma(chiavi.privata, "client", "1.66.0", file);
        // Each case spoils one thing and leaves the rest valid. A signature for 1.65.0 is
        // published with 1.66.0, a line is added to the file after signing, or the first signature
        // byte becomes "B" if it was "A" and "A" otherwise, so it always changes. The final branch
        // publishes a correct pair, because the two key cases differ only in the settings.
        if (caso == "nessuna firma")
            pubblica("1.66.0", file);
        else if (caso == "firma nulla")
            pubblica("1.66.0", file, QVariant());
        else if (caso == "altra chiave")
            pubblica("1.66.0", file,
                     FirmaAggiornamento::firma(FirmaAggiornamento::generaCoppia().privata, "client", "1.66.0",
                                               file));
        else if (caso == "altra versione")
            pubblica("1.66.0", file, FirmaAggiornamento::firma(chiavi.privata, "client", "1.65.0", file));
        else if (caso == "file cambiato")
            pubblica("1.66.0", file + "echo aggiunto\n", firma);
        else if (caso == "firma cambiata")
            pubblica("1.66.0", file, firma.replace(0, 1, firma.at(0) == 'A' ? "B" : "A"));
        else
            pubblica("1.66.0", file, firma);
        if (caso == "nessuna chiave") impostazioni({{"ChiavePubblicaAggiornamenti", ""}});
        if (caso == "chiave sbagliata") impostazioni({{"ChiavePubblicaAggiornamenti", "QUJD"}});
        amb->creaFile("aggiorna_lc.exe", "un aggiornamento precedente");
        // The user accepts, so if nothing is installed it is the verification that stopped it.
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        const QString coda =
            " Il programma prosegue con la versione attuale; se il problema persiste contattare "
            "l'assistenza Praxilo.";
        // The question comes first and the refusal second: the signature is judged only after the
        // user has said Yes.
        QCOMPARE(amb->dialoghi.testi(), (QStringList{Domanda166, messaggio + coda}));
        QCOMPARE(amb->dialoghi.mostrati()[1].icona, Dialoghi::Icona::Esclamazione);
        // The earlier file must keep its content, which shows that the refused bytes never reached
        // the destination, not even for a moment before a removal.
        QCOMPARE(leggi(destinazione()), QByteArray("un aggiornamento precedente"));
        QVERIFY(amb->shell.avviati.isEmpty());
        QVERIFY(!finestraAperta("fmDownload"));
        QVERIFY(!amb->terminato);
        // A refused updater lets the user go on to the login, whereas answering No to the same
        // question ends the program.
        QVERIFY(loginMostrato);
    }

    void anUpdaterThatCannotBeWrittenIsToldAndStartUpGoesOn() {
        // Correctly signed, so the verification passes and the failure can only come from saving.
        pubblicaFirmato("1.66.0", script());
        QVERIFY(QDir(amb->cartella()).mkdir("aggiorna_lc.exe")); // a folder where the file should go
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        QCOMPARE(amb->dialoghi.testi().size(), 2);
        // Only the beginning, up to the path, is compared; the rest of the message is left open
        // and printed if the check fails.
        QVERIFY2(amb->dialoghi.testi()[1].startsWith("Attenzione, impossibile salvare l'aggiornamento in " +
                                                     destinazione()),
                 qPrintable(amb->dialoghi.testi()[1]));
        QVERIFY(amb->shell.avviati.isEmpty());
        QVERIFY(!amb->terminato);
        QVERIFY(loginMostrato);
    }

    void anUpdaterThatCannotBeStartedIsToldAndTheClientEndsAllTheSame() {
        const QByteArray file = script();
        pubblicaFirmato("1.66.0", file);
        // Makes the environment's shell report that the start failed.
        amb->shell.esito = false;
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        QCOMPARE(
            amb->dialoghi.testi(),
            (QStringList{Domanda166, "Attenzione, impossibile avviare l'aggiornamento " + destinazione() +
                                         ". Il programma verrà chiuso: avviare l'aggiornamento a mano "
                                         "o contattare l'assistenza Praxilo."}));
        QCOMPARE(amb->dialoghi.mostrati()[1].icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(amb->shell.avviati.size(), 1);
        // The verified file stays on disk, because the message asks the user to start it by hand.
        QCOMPARE(leggi(destinazione()), file);
        QVERIFY(!finestraAperta("fmDownload"));
        // Once the updater has been saved the program ends even if it could not be started; when
        // saving fails it goes on to the login.
        QVERIFY(amb->terminato);
        QVERIFY(!loginMostrato);
    }

    void aNullUpdaterShowsTheBareErrorAndStartUpGoesOn() {
        // The signature is filler. The expected error is about the Null file, not about the
        // signature, and comes without the usual closing advice.
        pubblica("1.66.0", QVariant(), QByteArray(64, 'x'));
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        QCOMPARE(amb->dialoghi.testi(), (QStringList{Domanda166, "Utilizzo non valido di Null"}));
        QVERIFY(!QFile::exists(destinazione()));
        QVERIFY(loginMostrato);
    }

    void theSigningToolPublishesWhatClientsAccept_data() {
        QTest::addColumn<bool>("firmato");
        QTest::newRow("signed") << true;
        QTest::newRow("published with -") << false;
    }
    void theSigningToolPublishesWhatClientsAccept() {
        QFETCH(bool, firmato);
        // Found relative to the test's executable, so the tool must be built in the same tree; the
        // next check prints the path if it is missing.
        const QString strumento =
            QCoreApplication::applicationDirPath() + "/../tools/firma_aggiornamento/firma_aggiornamento";
        QVERIFY2(QFile::exists(strumento), qPrintable(strumento));
        const QString chiave = amb->percorso("distributore.key");
        QProcess genera;
        genera.start(strumento, {"genera", chiave});
        QVERIFY(genera.waitForFinished());
        QCOMPARE(genera.exitCode(), 0);
        // The tool writes the private key to the given path and prints the public one, trimmed
        // here of its line end. This local name hides the pubblica() method for the rest of the
        // test.
        const QString pubblica = QString::fromLatin1(genera.readAllStandardOutput()).trimmed();
        impostazioni({{"ChiavePubblicaAggiornamenti", pubblica}});
        // Masks the read bits of group and others and expects none of them, since the file holds
        // the private key.
        QCOMPARE(QFileInfo(chiave).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        amb->creaFile("nuovo.sh", script());
        QProcess sql;
        // A "-" in place of the key file asks for SQL without a signature. The quotes in the
        // version check that the tool escapes its values, as an unescaped quote would end the SQL
        // text early.
        sql.start(strumento, {"sql", firmato ? chiave : "-", "1.68.0 'beta'", amb->percorso("nuovo.sh")});
        QVERIFY(sql.waitForFinished());
        QCOMPARE(sql.exitCode(), 0);
        // The tool's output is run as it stands; an empty result means the server accepted it.
        QCOMPARE(ServerProva::eseguiComeAmministratore(QString::fromLatin1(sql.readAllStandardOutput())),
                 QString());
        const QStringList righeAttese =
            firmato ? QStringList{"client|1.68.0 'beta'", "client.firma|1.68.0 'beta'"}
                    : QStringList{"client|1.68.0 'beta'"};
        QCOMPARE(righe("select programma, versione from lc_versioni order by programma"), righeAttese);

        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        avvia();
        // Signed, only the question appears and the updater starts; unsigned, the refusal follows
        // as a second dialog and nothing is written.
        QCOMPARE(amb->dialoghi.testi().size(), firmato ? 1 : 2);
        QCOMPARE(amb->shell.avviati.size(), firmato ? 1 : 0);
        QCOMPARE(leggi(destinazione()), firmato ? script() : QByteArray("(manca)"));
        QCOMPARE(amb->terminato, firmato);
    }
};

// Supplies main() with the application object the windows need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestAggiornamentoProgramma)
#include "tst_AggiornamentoProgramma.moc"
