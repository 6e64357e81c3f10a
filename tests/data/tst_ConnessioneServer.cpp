// The ODBC layer against the tests' real MariaDB server: types, Null, parameters, errors, transactions.
#include "ConnessioneServer.h"
#include "Errore.h"
#include "ServerProva.h"
#include "Valuta.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

class TestConnessioneServer : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

private slots:
    void init() {
        QCOMPARE(ServerProva::ricrea("CREATE TABLE prova (id INT AUTO_INCREMENT PRIMARY KEY, t VARCHAR(50), "
                                     "n INT, d DECIMAL(12,4), r DOUBLE, g DATE, dt DATETIME, b LONGBLOB, "
                                     "lungo MEDIUMTEXT);"),
                 QString());
        cn = ServerProva::connessione();
    }

    void nullApartFromEmptyText() {
        cn->esegui("INSERT INTO prova (t, n) VALUES ('', NULL), (NULL, 0)");
        Recordset rs = cn->interroga("SELECT t, n FROM prova ORDER BY id");
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY(!rs.isNull("t"));
        QCOMPARE(rs.text("T"), QString(""));
        QVERIFY(rs.isNull("n"));
        rs.moveNext();
        QVERIFY(rs.isNull("t"));
        QCOMPARE(rs.textOrEmpty("t"), QString());
        QCOMPARE(rs.value("n").toLongLong(), 0LL);
        try {
            rs.text("t");
            QFAIL("Null read as text must fail");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 94);
        }
        rs.moveNext();
        QVERIFY(rs.eof());
        try {
            rs.value("t");
            QFAIL("no current record");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3021);
        }
        try {
            rs.moveFirst();
            rs.value("nessuna");
            QFAIL("missing field");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3265);
        }
    }

    void parametersOfEveryTypeRoundTrip() {
        const QByteArray binario("\x00\x01\xff\x7f binario", 12);
        const QString accentato = QString::fromUtf8("Ottica Sù l'Età \\ 100% ☺");
        cn->esegui("INSERT INTO prova (t, n, d, r, g, dt, b) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {accentato, 42, QVariant::fromValue(Valuta::daTestoSql("1234.5678").value()), 0.1,
                    QDate(2026, 12, 15), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), binario});
        cn->esegui("INSERT INTO prova (t, n) VALUES (?, ?)", {QVariant(), QVariant()});
        Recordset rs = cn->interroga("SELECT * FROM prova WHERE t = ?", {accentato});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("t"), accentato);
        QCOMPARE(rs.value("n").toLongLong(), 42LL);
        QCOMPARE(rs.valuta("d"), Valuta::daTestoSql("1234.5678").value());
        QCOMPARE(rs.value("r").toDouble(), 0.1);
        QCOMPARE(rs.value("g").toDate(), QDate(2026, 12, 15));
        QCOMPARE(rs.value("dt").toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(rs.value("b").toByteArray(), binario);
        QCOMPARE(cn->interroga("SELECT COUNT(*) FROM prova WHERE t IS NULL AND n IS NULL").value(0).toInt(),
                 1);
    }

    void boundTextIsComparedAsItself_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("apostrophe") << "a' OR 1=1 -- ";
        QTest::newRow("backslash") << "a\\' OR 1=1 -- ";
        QTest::newRow("quote") << "\"x\"";
    }
    void boundTextIsComparedAsItself() {
        QFETCH(QString, testo);
        cn->esegui("INSERT INTO prova (t) VALUES ('altro')");
        QCOMPARE(cn->interroga("SELECT * FROM prova WHERE t = ?", {testo}).recordCount(), 0);
        cn->esegui("INSERT INTO prova (t) VALUES (?)", {testo});
        Recordset rs = cn->interroga("SELECT t FROM prova WHERE t = ?", {testo});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("t"), testo);
    }

    void longValuesAreFetchedWhole() {
        const QByteArray grande(3 * 1024 * 1024 + 7, 'x');
        const QString lungo(70000, QChar(0x00e8));
        cn->esegui("INSERT INTO prova (b, lungo) VALUES (?, ?)", {grande, lungo});
        Recordset rs = cn->interroga("SELECT b, lungo FROM prova");
        QCOMPARE(rs.value("b").toByteArray(), grande);
        QCOMPARE(rs.text("lungo"), lungo);
    }

    void manyRowsInBlocks() {
        cn->esegui("INSERT INTO prova (t, n) SELECT CONCAT('riga', seq), seq FROM seq_1_to_5000");
        Recordset rs = cn->interroga("SELECT id, t, n FROM prova ORDER BY n");
        QCOMPARE(rs.recordCount(), 5000);
        rs.moveLast();
        QCOMPARE(rs.text("t"), QString("riga5000"));
        rs.vaiA(1233);
        QCOMPARE(rs.value("n").toInt(), 1234);
    }

    void driverErrorsCarryANegativeNumberAndTheDriverText() {
        try {
            cn->interroga("SELECT * FROM tabella_che_non_esiste");
            QFAIL("must fail");
        } catch (const Errore& e) {
            QVERIFY(e.numero < 0);
            QVERIFY2(e.descrizione.contains("tabella_che_non_esiste"), qPrintable(e.descrizione));
        }
    }

    void transactionRollsBackAndCommits() {
        cn->iniziaTransazione();
        cn->esegui("INSERT INTO prova (t) VALUES ('annullata')");
        const qint64 id = cn->ultimoIdInserito();
        QVERIFY(id > 0);
        cn->annulla();
        QCOMPARE(ServerProva::connessione()->interroga("SELECT * FROM prova").recordCount(), 0);
        cn->iniziaTransazione();
        cn->esegui("INSERT INTO prova (t) VALUES ('confermata')");
        cn->conferma();
        QCOMPARE(ServerProva::connessione()->interroga("SELECT * FROM prova").recordCount(), 1);
        QCOMPARE(cn->esegui("UPDATE prova SET n = 1"), 1LL);
    }

    void aServerThatNeverAnswersGivesUpWithinTheTimeOut() {
        // A listener that takes the connection and never sends the server's greeting.
        QTcpServer muto;
        QVERIFY(muto.listen(QHostAddress(ServerProva::indirizzoMuto()), 3306));
        ConnessioneServer c;
        QElapsedTimer t;
        t.start();
        try {
            c.apri("DRIVER={MySQL ODBC 5.1 Driver};SERVER=" + ServerProva::indirizzoMuto() +
                       ";DATABASE=dblucenta;UID=x;PWD=y;OPTION=18475",
                   {2, 2});
            QFAIL("must not connect");
        } catch (const Errore& e) {
            QVERIFY(e.numero < 0);
        }
        QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!c.aperta());
    }
};

QTEST_GUILESS_MAIN(TestConnessioneServer)
#include "tst_ConnessioneServer.moc"
