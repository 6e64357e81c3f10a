// Access files are read in a separate process of ours with limits: a damaged file on which libmdb
// crashes ends that process only, a reader that stalls, spins, grows or floods is stopped, and what it
// writes is taken only when it is a whole stream. A reader that never started is told apart from a file
// it cannot read. A good file reads as it reads in this process.
#include "DatabaseLocale.h"
#include "Errore.h"
#include "FlussoTabelleAccess.h"
#include "LettoreAccessProva.h"
#include "LettoreAccessSeparato.h"
#include "LetturaAccess.h"
#include "NumeroErrore.h"
#include "ServerProva.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixture(const QString& nome) {
    return ServerProva::cartellaSorgenti() + "/tests/fixtures/access/" + nome;
}

} // namespace

class TestLettoreAccessSeparato : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { ImpostaLettoreAccessProva(); }

    void aGoodFileReadsAsItReadsHere() {
        const QVector<TabellaAccess> lette =
            LettoreAccessSeparato().leggi(fixture("DateTestDatabase.mdb"), {"datetest", "Carrello"});
        QCOMPARE(lette.size(), 1);
        LetturaAccess mdb;
        mdb.apri(fixture("DateTestDatabase.mdb"));
        const TabellaDati qui = mdb.leggi("DateTest");
        const TabellaAccess& t = lette[0];
        QCOMPARE(t.nome, QString("DateTest"));
        QCOMPARE(t.colonne.size(), mdb.colonne("DateTest").size());
        for (int c = 0; c < t.colonne.size(); ++c) {
            QCOMPARE(t.colonne[c].nome, mdb.colonne("DateTest")[c].nome);
            QCOMPARE(t.colonne[c].tipo, mdb.colonne("DateTest")[c].tipo);
        }
        QCOMPARE(t.dati.righe(), qui.righe());
        for (int r = 0; r < qui.righe(); ++r)
            for (int c = 0; c < qui.colonne(); ++c) {
                QCOMPARE(t.dati.nullo(r, c), qui.nullo(r, c));
                QCOMPARE(t.dati.grezzo(r, c), qui.grezzo(r, c));
            }
    }

    void whatTheReaderMeetsInTheFileComesBack() {
        const QString testo = dir.filePath("testo.mdb");
        QFile f(testo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("questo non è un archivio\n");
        f.close();
        QCOMPARE(numeroErrore([&] { LettoreAccessSeparato().leggi(testo, {"Carrello"}); }), 3343);
        QCOMPARE(
            numeroErrore([&] { LettoreAccessSeparato().leggi(dir.filePath("manca.mdb"), {"Carrello"}); }),
            3024);
        QCOMPARE(numeroErrore([&] {
                     LettoreAccessSeparato({dir.filePath("nessun_lettore")}).leggi(testo, {"Carrello"});
                 }),
                 53);
    }

    // The reader program under a limit it cannot start under: the reading fails as a reader that did not
    // start, never as a file that is not an archive.
    void aReaderThatCannotStartIsNoUnreadableFile() {
        LettoreAccessSeparato::Limiti limiti;
        limiti.memoria = qint64(4) << 20;
        const LettoreAccessSeparato lettore({ProgrammaLettoreAccessProva()}, limiti);
        QCOMPARE(numeroErrore([&] { lettore.leggi(fixture("DateTestDatabase.mdb"), {"DateTest"}); }), 53);
        QCOMPARE(numeroErrore([&] { lettore.leggi(fixture("damaged/segv.mdb"), {"Carrello"}); }), 53);
    }

    // segv.mdb makes libmdb crash while it reads the catalogue.
    void aFileThatCrashesTheReaderIsAnUnreadableFile() {
        const QString access = dir.filePath("segv.mdb");
        QVERIFY(QFile::copy(fixture("damaged/segv.mdb"), access));
        QCOMPARE(numeroErrore([&] {
                     LettoreAccessSeparato().leggi(access, {"Carrello", "configurazione"});
                 }),
                 ErroreLocale::FormatoNonRiconosciuto);
        DatabaseLocale db;
        QCOMPARE(numeroErrore([&] { db.apri(access); }), ErroreLocale::FormatoNonRiconosciuto);
        QVERIFY(!db.aperto());
        QCOMPARE(QDir(dir.path()).entryList({"segv*"}, QDir::Files), QStringList{"segv.mdb"});
    }

    // Stand-ins for a reader that runs away, each writing its start signal first and a whole stream in the
    // end (so that only the limit stops it): `flusso` is a file holding one. A reader that ends before its
    // start signal never started: that is no unreadable file.
    void aReaderPastItsLimitsIsStopped_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("errore");
        QTest::addColumn<int>("entroMs");
        const QString avvio =
            "printf '%s\\n' " + QString::fromLatin1(LettoreAccessSeparato::SegnaleAvvio).trimmed() + "; ";
        const int illeggibile = ErroreLocale::FormatoNonRiconosciuto;
        QTest::newRow("within the limits") << avvio + "cat \"$FLUSSO\"" << 0 << 5000;
        QTest::newRow("stalls") << avvio + "sleep 60; cat \"$FLUSSO\"" << illeggibile << 5000;
        QTest::newRow("spins") << avvio +
                                      "i=0; while [ $i -lt 2000000000 ]; do i=$((i+1)); done; cat \"$FLUSSO\""
                               << illeggibile << 15000;
        QTest::newRow("grows") << avvio + "x=$(head -c 400000000 /dev/zero | tr '\\0' a); cat \"$FLUSSO\""
                               << illeggibile << 15000;
        QTest::newRow("floods") << avvio + "cat \"$GRANDE\"" << illeggibile << 5000;
        QTest::newRow("crashes") << avvio + "kill -SEGV $$; cat \"$FLUSSO\"" << illeggibile << 5000;
        QTest::newRow("fails") << avvio + "cat \"$FLUSSO\"; exit 3" << illeggibile << 5000;
        QTest::newRow("ends before starting") << "exit 1" << 53 << 5000;
        QTest::newRow("crashes before starting") << "kill -SEGV $$" << 53 << 5000;
        QTest::newRow("a stream without the start signal") << "cat \"$FLUSSO\"" << 53 << 5000;
    }
    void aReaderPastItsLimitsIsStopped() {
        QFETCH(QString, comando);
        QFETCH(int, errore);
        QFETCH(int, entroMs);
        const TabellaDati vuota({{"x", TabellaDati::Tipo::Testo}});
        const auto scrivi = [&](const QString& nome, const QByteArray& contenuto) {
            QFile f(dir.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
        };
        scrivi("flusso",
               FlussoTabelleAccess::scrivi({{"T", {{"x", 10, TabellaDati::Tipo::Testo, false}}, vuota}}));
        TabellaAccess grande{"T", {{"x", 10, TabellaDati::Tipo::Testo, false}}, vuota};
        const QByteArray cella(1 << 20, 'a');
        for (int i = 0; i < 3; ++i)
            grande.dati.cella(cella.constData(), cella.size());
        scrivi("grande", FlussoTabelleAccess::scrivi({grande}));
        qputenv("FLUSSO", QFile::encodeName(dir.filePath("flusso")));
        qputenv("GRANDE", QFile::encodeName(dir.filePath("grande")));

        LettoreAccessSeparato::Limiti limiti;
        limiti.memoria = qint64(64) << 20;
        limiti.processoreSecondi = 1;
        limiti.attesaMs = 1500;
        limiti.uscitaMassima = qint64(2) << 20;
        if (QTest::currentDataTag() != QLatin1String("stalls")) limiti.attesaMs = 30000;
        const LettoreAccessSeparato lettore({"/bin/sh", "-c", comando, "lettore"}, limiti);
        QElapsedTimer tempo;
        tempo.start();
        int numero = 0;
        QVector<TabellaAccess> lette;
        try {
            lette = lettore.leggi(dir.filePath("locale.mdb"), {"T"});
        } catch (const Errore& e) {
            numero = e.numero;
        }
        QVERIFY2(tempo.elapsed() < entroMs, qPrintable(QString::number(tempo.elapsed())));
        QCOMPARE(numero, errore);
        QCOMPARE(lette.size(), errore == 0 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestLettoreAccessSeparato)
#include "tst_LettoreAccessSeparato.moc"
