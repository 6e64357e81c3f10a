// The fetch of a whole result from the tests' real MariaDB server into the fetched rows: results
// without rows, row counts around the size of a fetched block, Null and empty values in every kind of
// column (short ones fetched in blocks, long ones value by value), results of many columns, and a
// first block whose rows are much longer than the rest's.
#include "ConnessioneServer.h"
#include "ServerProva.h"

#include <QtTest>

namespace {

// The row `r` of `rs` as text, "NULL" for Null, fields apart by '|'.
QString riga(Recordset& rs, int r) {
    rs.vaiA(r);
    QStringList campi;
    for (int c = 0; c < rs.fieldCount(); ++c)
        campi << (rs.dati().nullo(r, c) ? QString("NULL") : rs.dati().testo(r, c));
    return campi.join('|');
}

} // namespace

class TestIstruzioneOdbc : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

private slots:
    void init() {
        QCOMPARE(ServerProva::ricrea(
                     "CREATE TABLE corta (id INT PRIMARY KEY, t VARCHAR(20), n INT, d DECIMAL(8,2), "
                     "g DATE);"
                     "CREATE TABLE lunga (id INT PRIMARY KEY, testo MEDIUMTEXT, b LONGBLOB, "
                     "t VARCHAR(5));"),
                 QString());
        cn = ServerProva::connessione();
    }

    void unRisultatoSenzaRigheHaLeSueColonne() {
        for (const char* tabella : {"corta", "lunga"}) {
            Recordset rs = cn->interroga(QString("SELECT * FROM %1 WHERE id < 0").arg(tabella));
            QCOMPARE(rs.recordCount(), 0);
            QVERIFY(rs.eof() && rs.bof());
            QCOMPARE(rs.fieldName(0), QString("id"));
            QCOMPARE(rs.fieldIndex("T"), rs.fieldCount() - (QByteArray(tabella) == "corta" ? 4 : 1));
        }
    }

    // Row counts on both sides of a block's 1,024 rows; every third row has Null where the others have
    // values, every fifth empty text: each row comes back in its place with its own cells.
    void righeAttornoAlBlocco_data() {
        QTest::addColumn<int>("righe");
        for (int n : {1, 1023, 1024, 1025, 2049, 5000})
            QTest::addRow("%d", n) << n;
    }
    void righeAttornoAlBlocco() {
        QFETCH(int, righe);
        cn->esegui(
            "INSERT INTO corta SELECT seq, IF(seq % 5 = 0, '', IF(seq % 3 = 0, NULL, CONCAT('r', seq))), "
            "IF(seq % 3 = 0, NULL, seq), IF(seq % 3 = 0, NULL, seq / 4), "
            "IF(seq % 3 = 0, NULL, '2026-01-31') FROM seq_1_to_" +
            QString::number(righe));
        Recordset rs = cn->interroga("SELECT id, t, n, d, g FROM corta ORDER BY id");
        QCOMPARE(rs.recordCount(), righe);
        for (int r = 0; r < righe; ++r) {
            const int id = r + 1;
            QString attesa;
            if (id % 5 == 0 && id % 3 == 0)
                attesa = QString("%1||NULL|NULL|NULL").arg(id);
            else if (id % 3 == 0)
                attesa = QString("%1|NULL|NULL|NULL|NULL").arg(id);
            else
                attesa = QString("%1|%2|%1|%3|2026-01-31")
                             .arg(id)
                             .arg(id % 5 == 0 ? QString() : QString("r%1").arg(id))
                             .arg(QString::number(id / 4.0, 'f', 2));
            QCOMPARE(riga(rs, r), attesa);
        }
    }

    // Rows that are long in the first block and short after it: the room taken after the first block's
    // row size is a mapping of several MiB, given back to the heap at the end since the rows take less
    // than 1 MiB. Every cell comes back whole.
    void unaStimaDaiPrimiBlocchiTroppoGrande() {
        const int righe = 10000, lunghe = 1024;
        cn->esegui("INSERT INTO corta (id) SELECT seq FROM seq_1_to_" + QString::number(righe));
        Recordset rs =
            cn->interroga("SELECT id, IF(id <= ?, CONCAT(id, ':', REPEAT(CHAR(65 + id % 26), 400)), "
                          "CONCAT(id, ':')) AS t FROM corta ORDER BY id",
                          {lunghe});
        QCOMPARE(rs.recordCount(), righe);
        QVERIFY(rs.dati().byteCelle() < (1 << 20));
        // The table holds just the room its rows take: the cells' bytes, each row's start, each cell's end.
        QCOMPARE(rs.dati().byteRiservati(),
                 rs.dati().byteCelle() + qint64(righe) * 8 + qint64(righe) * 2 * 4);
        for (int r = 0; r < righe; ++r) {
            const int id = r + 1;
            const QString attesa =
                QString("%1:").arg(id) + (id <= lunghe ? QString(400, QChar(65 + id % 26)) : "");
            QCOMPARE(riga(rs, r), QString("%1|%2").arg(id).arg(attesa));
        }
    }

    // Long columns come value by value: Null, empty and long values keep apart there too.
    void colonneLungheNullVuoteEPiene() {
        const QString lungo(100000, QChar(0x00e0));
        const QByteArray blob(200000, '\xfe');
        cn->esegui("INSERT INTO lunga VALUES (1, NULL, NULL, NULL), (2, '', '', ''), (3, ?, ?, 'x')",
                   {lungo, blob});
        Recordset rs = cn->interroga("SELECT * FROM lunga ORDER BY id");
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(riga(rs, 0), QString("1|NULL|NULL|NULL"));
        QCOMPARE(riga(rs, 1), QString("2|||"));
        rs.moveLast();
        QCOMPARE(rs.text("testo"), lungo);
        QCOMPARE(rs.value("b").toByteArray(), blob);
        QCOMPARE(rs.text("t"), QString("x"));
    }

    // A result of 400 columns, computed by the server: names, Null and values in each.
    void molteColonne() {
        QStringList espressioni;
        for (int c = 0; c < 400; ++c)
            espressioni << (c % 4 == 0 ? QString("NULL AS c%1").arg(c)
                                       : QString("CONCAT('v', %1 * id) AS c%1").arg(c));
        cn->esegui("INSERT INTO corta (id) VALUES (1), (2)");
        Recordset rs = cn->interroga("SELECT " + espressioni.join(", ") + " FROM corta ORDER BY id");
        QCOMPARE(rs.fieldCount(), 400);
        QCOMPARE(rs.recordCount(), 2);
        rs.moveLast();
        for (int c = 0; c < 400; ++c) {
            QCOMPARE(rs.fieldName(c), QString("c%1").arg(c));
            if (c % 4 == 0)
                QVERIFY(rs.isNull(QString("C%1").arg(c)));
            else
                QCOMPARE(rs.text(QString("C%1").arg(c)), QString("v%1").arg(2 * c));
        }
    }
};

QTEST_GUILESS_MAIN(TestIstruzioneOdbc)
#include "tst_IstruzioneOdbc.moc"
