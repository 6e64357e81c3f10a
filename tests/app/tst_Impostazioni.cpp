// The private-profile reader, clsIniManag, conn.ini and the marker files.
#include "AmbienteProva.h"
#include "LetturaConnIni.h"
#include "Percorsi.h"
#include "ProfiloPrivato.h"
#include "Sessione.h"
#include "clsIniManag.h"

#include <QtTest>

// Checks how settings travel from ini files to the session. clsIniManag turns a name into a path,
// then reads and writes keys in its current section; LeggiConnIni fills sessione().connIni from
// conn.ini and sets ModalitaTest from a marker file. Name and section must be set before a read or
// write, and the section stays in force until it is changed. Each test builds an AmbienteProva
// first, because bare names resolve inside its folder.
class TestImpostazioni : public QObject {
    Q_OBJECT

private slots:
    void nomeIsNormalised_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("atteso"); // "<cartella>" stands for the program folder
        // Two separate rules apply: a value without a folder is placed in the program folder, and
        // .ini is added when the value has no dot.
        QTest::newRow("bare name") << "conn"
                                   << "<cartella>/conn.ini";
        QTest::newRow("own extension") << "conn.txt"
                                       << "<cartella>/conn.txt";
        QTest::newRow("windows folder") << "C:\\cfg\\conn"
                                        << "C:\\cfg\\conn.ini";
        // The dot is looked for in the whole value, not just in the file name: the one in my.dir
        // counts as an extension, so no .ini is added.
        QTest::newRow("dot in a folder") << "C:\\my.dir\\conn"
                                         << "C:\\my.dir\\conn";
        QTest::newRow("unix folder") << "/etc/praxilo/conn"
                                     << "/etc/praxilo/conn.ini";
        QTest::newRow("unix dot in a folder") << "/opt/my.dir/conn"
                                              << "/opt/my.dir/conn";
    }
    void nomeIsNormalised() {
        QFETCH(QString, valore);
        QFETCH(QString, atteso);
        AmbienteProva ambiente;
        clsIniManag ini;
        ini.setNome(valore);
        // The placeholder is filled in here because the folder is not known when the rows are
        // built; rows with a full path pass through unchanged.
        QCOMPARE(ini.nome(), QString(atteso).replace("<cartella>", ambiente.cartella()));
    }

    void leggiFollowsTheProfileRules_data() {
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("plain") << "connessione"
                               << "server"
                               << "db.lucenta.it";
        QTest::newRow("section and key ignore case") << "CONNESSIONE"
                                                     << "Server"
                                                     << "db.lucenta.it";
        QTest::newRow("blanks around the value") << "connessione"
                                                 << "database"
                                                 << "dblucenta";
        // A key that is present with nothing after the equals sign gives an empty string; the
        // default is for a missing key, section or file.
        QTest::newRow("empty value is not the default") << "connessione"
                                                        << "ipad"
                                                        << "";
        QTest::newRow("missing key") << "connessione"
                                     << "nessuna"
                                     << "DEF";
        QTest::newRow("missing section") << "altra"
                                         << "server"
                                         << "DEF";
        QTest::newRow("first occurrence wins") << "connessione"
                                               << "username"
                                               << "primo";
        // A longer value is cut without an error, to what a 255-character buffer holds beside its
        // closing null.
        QTest::newRow("300 characters read as 254") << "connessione"
                                                    << "lungo" << QString(254, 'x');
        // The line is split at the first equals sign, so later ones belong to the value.
        QTest::newRow("value keeps inner blanks and =") << "connessione"
                                                        << "dbmaster"
                                                        << "C:\\a b\\x=y.mdb";
        QTest::newRow("other section's key") << "seconda"
                                             << "server"
                                             << "altro";
    }
    void leggiFollowsTheProfileRules() {
        QFETCH(QString, sezione);
        QFETCH(QString, chiave);
        QFETCH(QString, atteso);
        AmbienteProva ambiente;
        // One file serves all the rows. The blanks around the database key and its value, the
        // repeated username and the server key in both sections are each there for a row above;
        // tidying them up would empty those cases of meaning.
        ambiente.creaFile("prova.ini", "; commento\r\n[Connessione]\r\nserver=db.lucenta.it\r\n"
                                       "  database =   dblucenta   \r\nipad=\r\nusername=primo\r\n"
                                       "username=secondo\r\nlungo=" +
                                           QByteArray(300, 'x') +
                                           "\r\ndbmaster=C:\\a b\\x=y.mdb\r\n[seconda]\r\nserver=altro\r\n");
        clsIniManag ini;
        ini.setNome("prova");
        ini.setSezione(sezione);
        QCOMPARE(ini.leggi(chiave, "DEF"), atteso);
    }

    void aMissingFileGivesTheDefault() {
        AmbienteProva ambiente;
        clsIniManag ini;
        ini.setNome("assente");
        ini.setSezione("connessione");
        QCOMPARE(ini.leggi("server", "0"), QString("0"));
        // No default is passed here: LeggiIni supplies "0" by itself, the same text that the call
        // above had to ask for.
        QCOMPARE(LeggiIni(ambiente.percorso("assente.ini"), "connessione", "server"), QString("0"));
    }

    void scriviThenLeggi() {
        AmbienteProva ambiente;
        clsIniManag ini;
        ini.setNome("scritto");
        ini.setSezione("connessione");
        // Nothing has created the file yet, so this first write has to do it. A result other than
        // 0 means success.
        QVERIFY(ini.scrivi("server", "uno") != 0);
        // The key is matched whatever its case and its value replaced. A second line added below
        // the first would go unnoticed by the write but not by the read, which takes the first
        // occurrence and would return "uno".
        QVERIFY(ini.scrivi("SERVER", "due") != 0);
        QVERIFY(ini.scrivi("database", "db") != 0);
        ini.setSezione("altra");
        // The same key in another section is a separate entry: this write must leave "due" in
        // place under connessione.
        QVERIFY(ini.scrivi("server", "tre") != 0);
        ini.setSezione("connessione");
        QCOMPARE(ini.leggi("server", "0"), QString("due"));
        QCOMPARE(ini.leggi("database", "0"), QString("db"));
        ini.setSezione("altra");
        QCOMPARE(ini.leggi("server", "0"), QString("tre"));
    }

    void connIniFillsTheSession() {
        AmbienteProva ambiente;
        ambiente.creaFile("conn.ini",
                          "[connessione]\nserver= 10.0.0.5 \ndatabase=dblucenta\nusername=dblucenta\n"
                          "dbmaster=/dati/lucenta.mdb\nsede=s\n");
        LeggiConnIni();
        const auto& c = sessione().connIni;
        QCOMPARE(c.server, QString("10.0.0.5"));
        QCOMPARE(c.database, QString("dblucenta"));
        QCOMPARE(c.dbmaster, QString("/dati/lucenta.mdb"));
        QCOMPARE(c.sede, QString("s")); // read as written: only "S" makes a head-office station
        // Keys that the file lacks are read as "0", not as an empty string, so a test with
        // isEmpty() would not reveal them.
        QCOMPARE(c.ipad, QString("0"));
        QCOMPARE(c.sede_magazzino_nr, QString("0"));
        // The folder holds no test.txt, so the test mode stays off.
        QVERIFY(!sessione().ModalitaTest);
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void noConnIniReadsZeroEverywhere() {
        AmbienteProva ambiente;
        // A missing conn.ini is no error: the call returns normally and the fields checked below
        // get the same "0" as a missing key.
        LeggiConnIni();
        const auto& c = sessione().connIni;
        for (const QString& v :
             {c.server, c.database, c.username, c.dbmaster, c.sede, c.ipad, c.sede_magazzino_nr})
            QCOMPARE(v, QString("0"));
    }

    void markersCountOnlyInLowerCase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("prova");
        QTest::newRow("test.txt") << "test.txt" << true;
        // This must give false even on a file system that ignores case, where a plain existence
        // check for test.txt would find TEST.TXT; the name as stored is what counts.
        QTest::newRow("TEST.TXT") << "TEST.TXT" << false;
        QTest::newRow("Test.txt") << "Test.txt" << false;
        // An empty name stands for no marker: the test then creates no file.
        QTest::newRow("none") << "" << false;
    }
    void markersCountOnlyInLowerCase() {
        QFETCH(QString, file);
        QFETCH(bool, prova);
        AmbienteProva ambiente;
        if (!file.isEmpty()) ambiente.creaFile(file);
        // No conn.ini exists here, so the marker has to be looked for even when there are no
        // settings to read.
        LeggiConnIni();
        QCOMPARE(sessione().ModalitaTest, prova);
        QCOMPARE(MarcatorePresente("test.txt"), prova);
    }
};

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_Impostazioni.moc"
