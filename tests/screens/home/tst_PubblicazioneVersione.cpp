// Version publishing from a maintenance station, against the tests' real server: the rows it writes
// (in one transaction, with the signature), what it refuses, and that a client then accepts the update.
#include "AggiornamentoProgramma.h"
#include "AmbienteProva.h"
#include "Avvio.h"
#include "FirmaAggiornamento.h"
#include "InfoProgramma.h"
#include "OtticiProva.h"
#include "PubblicazioneVersione.h"
#include "ServerProva.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace OtticiProva;

namespace {

// The dialogs fake, also noting the text an input box proposes.
class DialoghiConProposta : public DialoghiFinti {
public:
    // Each input box overwrites this, so it holds the proposal of the latest one only.
    QString proposta;
    std::optional<QString> inputBox(const QString& richiesta, const QString& titolo,
                                    const QString& predefinito) override {
        // Noted before the base class answers, so the scripted replies and the log of shown
        // dialogs work as in the plain fake.
        proposta = predefinito;
        return DialoghiFinti::inputBox(richiesta, titolo, predefinito);
    }
};

// The client row and its signature row are what a publication replaces; the 'altro' row belongs to
// another program and must come through every test unchanged.
const char* const RighePrecedenti =
    "insert into lc_versioni (programma, versione, file_binario) values ('client', '1.60.0', 'vecchio'), "
    "('client.firma', '1.60.0', 'vecchia firma'), ('altro', '9', 'resta');";

} // namespace

class TestPubblicazioneVersione : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    DialoghiConProposta dialoghi;
    FirmaAggiornamento::CoppiaChiavi chiavi;
    // The calls the publication makes to its wait panel, in order: true shows it, false hides it.
    // An empty list means the panel was never touched.
    QList<bool> attese;
    // Whether the panel was up when the latest dialog appeared; each dialog overwrites it.
    bool pannelloAlMessaggio = false;
    // Script text followed by 200000 bytes of 0xFE, a value that never occurs in valid UTF-8, so a
    // passage through text anywhere between disk, server and client would change the content and
    // fail the comparisons.
    const QByteArray file = QByteArray("#!/bin/sh\necho nuovo\n") + QByteArray(200000, '\xfe');

    bool pubblica() {
        return PubblicaVersione([this](bool mostra) { attese << mostra; });
    }
    QStringList versioni() { return righe("select programma, versione from lc_versioni order by programma"); }
    // The "(manca)" answer keeps a missing row apart from a row whose column is empty. The program
    // name is bound as a parameter.
    QByteArray colonna(const QString& programma) {
        const Recordset rs = ServerProva::connessione()->interroga(
            "select file_binario from lc_versioni where programma = ?", {programma});
        return rs.recordCount() ? rs.value("file_binario").toByteArray() : QByteArray("(manca)");
    }
    // The server still holds exactly the rows of RighePrecedenti. A failed QCOMPARE leaves only
    // this helper, not the test that called it, though the test is still marked as failed.
    void nessunCambio() {
        QCOMPARE(versioni(), (QStringList{"altro|9", "client|1.60.0", "client.firma|1.60.0"}));
        QCOMPARE(colonna("client"), QByteArray("vecchio"));
    }

private slots:
    // Each test, and each data row, starts from recreated tables, a new folder and a new key pair.
    // The files and settings are written before Main runs, and Main must leave the session
    // connected because the publication writes through the server.
    void init() {
        QCOMPARE(ServerProva::ricrea(RighePrecedenti), QString());
        amb = std::make_unique<AmbienteProva>();
        dialoghi.azzera();
        // The version question comes before any panel call, so the list can be empty here and
        // last() must not be reached. At the final message the list is {true} and the flag becomes
        // true.
        dialoghi.allaComparsa = [this](const DialoghiFinti::Mostrato&) {
            pannelloAlMessaggio = !attese.isEmpty() && attese.last();
        };
        Servizi::impostaDialoghi(&dialoghi);
        chiavi = FirmaAggiornamento::generaCoppia();
        FirmaAggiornamento::scriviChiavePrivata(amb->percorso("distributore.key"), chiavi.privata);
        QDir(amb->cartella()).mkdir("pubblicare");
        QFile f(amb->percorso("pubblicare/aggiorna_lc.exe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        amb->scriviConnIniProva();
        // The private key is given as a path and the public key as Base64 text, both from the same
        // pair, so what is signed here can be verified later.
        amb->scriviImpostazioni(
            {{"PercorsoAggiornamento", amb->percorso("pubblicare/aggiorna_lc.exe")},
             {"ChiavePrivataAggiornamenti", amb->percorso("distributore.key")},
             {"ChiavePubblicaAggiornamenti", QString::fromLatin1(chiavi.pubblica.toBase64())}});
        // The presence of this file is what makes the folder a maintenance station;
        // aClientAcceptsWhatWasPublished removes it to play a shop.
        amb->creaFile("master.txt");
        Main(PassiAvvio{});
        QVERIFY(sessione().Connesso);
        // Dialogs shown during the start could have set the flag, so both are cleared before the
        // test proper.
        attese.clear();
        pannelloAlMessaggio = false;
    }
    // The windows are closed while the dialogs fake and the environment still exist, and the
    // environment goes last. ripristina undoes the program version that one test imposes, which
    // would otherwise carry over to the next.
    void cleanup() {
        chiudiFinestre();
        Servizi::impostaDialoghi(nullptr);
        InfoProgramma::ripristina();
        amb.reset();
    }

    // The version goes both into the rows and into the signed data; the apostrophe shows that it
    // is stored as typed and does not end an SQL string.
    void theVersionIsPublishedSigned_data() {
        QTest::addColumn<QString>("versione");
        QTest::newRow("plain") << "1.68.0";
        QTest::newRow("with an apostrophe") << "1.68.0 'rc1'";
    }
    void theVersionIsPublishedSigned() {
        QFETCH(QString, versione);
        dialoghi.rispondiInput(versione);
        QVERIFY(pubblica());
        const auto& m = dialoghi.mostrati();
        // One question and one final message: nothing else may be shown on the successful path.
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].testo, QString("inserisci versione"));
        QCOMPARE(m[0].titolo, QString("Versione"));
        QCOMPARE(dialoghi.proposta, QString("1.x.x"));
        QCOMPARE(m[1].testo, QString("Upload completato."));
        QCOMPARE(m[1].icona, Dialoghi::Icona::Nessuna);
        // The panel was still up while the message was shown and was hidden afterwards: true at
        // the message, then {true, false} once the call returned.
        QVERIFY(pannelloAlMessaggio);
        QCOMPARE(attese, (QList<bool>{true, false}));
        // Both old 1.60.0 rows are gone, not just joined by new ones, and the unrelated row is
        // still there.
        QCOMPARE(versioni(), (QStringList{"altro|9", "client|" + versione, "client.firma|" + versione}));
        QCOMPARE(colonna("client"), file);
        // The signature is checked over the program name, the version and the bytes together,
        // using the signature as the server returns it.
        QVERIFY(
            FirmaAggiornamento::verifica(chiavi.pubblica, "client", versione, file, colonna("client.firma")));
    }

    void aClientAcceptsWhatWasPublished() {
        dialoghi.rispondiInput("1.68.0");
        QVERIFY(pubblica());
        // A shop station running 1.67.0 with the distributor's public key.
        QVERIFY(QFile::remove(amb->percorso("master.txt")));
        // The session of the publishing station is cleared so that the second Main starts as a
        // separate program would.
        azzeraSessione();
        dialoghi.azzera();
        // Lower than the published 1.68.0, so the check finds an update to offer; the scripted Yes
        // accepts it.
        InfoProgramma::imposta({1, 67, 0, "Praxilo"});
        dialoghi.rispondi(Dialoghi::Risposta::Si);
        PassiAvvio passi;
        // init starts with default steps; here the real version check is plugged in, as it is the
        // part under test.
        passi.controllaVersione = ControllaVersione;
        Main(passi);
        QCOMPARE(dialoghi.testi().size(), 1);
        QCOMPARE(amb->shell.avviati.size(), 1);
        // This is the copy the client writes in its own folder. The published source lies in
        // "pubblicare", so the comparison cannot pass by reading the original file.
        QFile scritto(amb->percorso("aggiorna_lc.exe"));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), file);
        QVERIFY(amb->terminato);
    }

    // Cancel arrives as nullopt and ends without a message, unlike an empty answer, which refusals
    // expects to be reported.
    void aCancelledQuestionDoesNothing() {
        dialoghi.rispondiInput(std::nullopt);
        QVERIFY(!pubblica());
        QCOMPARE(dialoghi.testi(), QStringList{"inserisci versione"});
        QVERIFY(attese.isEmpty());
        nessunCambio();
    }

    // "guasto" names what the test breaks beforehand, empty for nothing. "pannello" is false where
    // the answer itself is refused, since that happens before the panel is shown.
    void refusals_data() {
        QTest::addColumn<QString>("versione");
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("inizio"); // of the message
        QTest::addColumn<bool>("pannello");
        QTest::newRow("empty answer") << ""
                                      << ""
                                      << "Attenzione, versione non indicata" << false;
        QTest::newRow("blank answer") << "   "
                                      << ""
                                      << "Attenzione, versione non indicata" << false;
        QTest::newRow("no updater file") << "1.68.0"
                                         << "file"
                                         << "Attenzione, impossibile leggere il file" << true;
        QTest::newRow("no private key") << "1.68.0"
                                        << "chiave"
                                        << "Attenzione, impossibile firmare" << true;
        QTest::newRow("the server refuses the second row")
            << "1.68.0"
            << "server"
            << "Attenzione, pubblicazione non riuscita (" << true;
    }
    void refusals() {
        QFETCH(QString, versione);
        QFETCH(QString, guasto);
        QFETCH(QString, inizio);
        QFETCH(bool, pannello);
        if (guasto == "file") QVERIFY(QFile::remove(amb->percorso("pubblicare/aggiorna_lc.exe")));
        if (guasto == "chiave") QVERIFY(QFile::remove(amb->percorso("distributore.key")));
        // The trigger lets the 'client' row pass and rejects only its signature, so the failure
        // comes in the middle of the publication. nessunCambio then proves that the first part was
        // rolled back. The delimiter is changed because the trigger body contains semicolons.
        if (guasto == "server")
            QCOMPARE(ServerProva::eseguiComeAmministratore(
                         "DELIMITER //\n"
                         "CREATE TRIGGER nessuna_firma BEFORE INSERT ON lc_versioni FOR EACH ROW BEGIN\n"
                         "  IF NEW.programma = 'client.firma' THEN\n"
                         "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'firma rifiutata';\n"
                         "  END IF;\n"
                         "END//\n"
                         "DELIMITER ;\n"),
                     QString());
        dialoghi.rispondiInput(versione);
        QVERIFY(!pubblica());
        const QStringList testi = dialoghi.testi();
        QCOMPARE(testi.size(), 2);
        QVERIFY2(testi[1].startsWith(inizio), qPrintable(testi[1]));
        QVERIFY(testi[1].endsWith("."));
        QCOMPARE(dialoghi.mostrati()[1].icona, Dialoghi::Icona::Esclamazione);
        QVERIFY(!testi.contains("Upload completato."));
        // After a failure the panel must be hidden again too, otherwise it would stay over the
        // screen.
        QCOMPARE(attese, (pannello ? QList<bool>{true, false} : QList<bool>{}));
        nessunCambio();
        // The server's own text has to reach the operator within the message.
        if (guasto == "server") QVERIFY2(testi[1].contains("firma rifiutata"), qPrintable(testi[1]));
    }
};

// Supplies main() and runs the private slots. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPubblicazioneVersione)
#include "tst_PubblicazioneVersione.moc"
