// The stream in which the separate Access reader hands over what it read: a table goes across whole
// (Null apart from empty text, binary bytes, every column's definition), the reader's error comes back
// as it was met, and a stream cut short, lengthened or lying about its counts is refused.
#include "DatabaseLocale.h"
#include "Errore.h"
#include "FlussoTabelleAccess.h"
#include "NumeroErrore.h"

#include <QtEndian>
#include <QtTest>

namespace {

using T = TabellaDati::Tipo;

// Tables and errors are written to a stream and read back by leggi, then streams are damaged or
// built by hand to see them refused. The two tables made here serve both the whole crossing and
// the cuts at every length. erroreDelFlusso turns a refusal into its number, so the refusal tests
// all compare against FormatoNonRiconosciuto. The last test puts its streams together from a
// header, little-endian counts and the record letters T, E and F, without using scrivi.
QVector<TabellaAccess> tabelle() {
    TabellaAccess carrello{
        "Carrello",
        {{"ID", 4, T::Intero, true}, {"codice", 10, T::Testo, false}, {"foto", 11, T::Binario, false}},
        TabellaDati({{"ID", T::Intero}, {"codice", T::Testo}, {"foto", T::Binario}})};
    // Cells are added row by row, three to a row here: the first three calls fill row 0 and the
    // next three row 1.
    carrello.dati.cella("7", 1);
    carrello.dati.cella("", 0);
    // The length is given because the value starts with a NUL, where a C string would end.
    carrello.dati.cella("\0\1\xff", 3);
    carrello.dati.cella("8", 1);
    carrello.dati.cellaNulla();
    carrello.dati.cellaNulla();
    TabellaAccess vuota{
        "configurazione", {{"password", 10, T::Testo, false}}, TabellaDati({{"password", T::Testo}})};
    return {carrello, vuota};
}

int erroreDelFlusso(QByteArrayView flusso) {
    return numeroErrore([&] { FlussoTabelleAccess::leggi(flusso, "locale.mdb"); });
}

} // namespace

class TestFlussoTabelleAccess : public QObject {
    Q_OBJECT

private slots:
    void tablesGoAcrossWhole() {
        const QVector<TabellaAccess> lette =
            FlussoTabelleAccess::leggi(FlussoTabelleAccess::scrivi(tabelle()), "x");
        QCOMPARE(lette.size(), 2);
        const TabellaAccess& c = lette[0];
        QCOMPARE(c.nome, QString("Carrello"));
        QCOMPARE(c.colonne.size(), 3);
        QCOMPARE(c.colonne[0].nome, QString("ID"));
        QCOMPARE(c.colonne[0].tipoAccess, 4);
        QCOMPARE(c.colonne[0].tipo, T::Intero);
        QVERIFY(c.colonne[0].contatore);
        QCOMPARE(c.colonne[2].tipo, T::Binario);
        QVERIFY(!c.colonne[2].contatore);
        QCOMPARE(c.dati.righe(), 2);
        // The cell went in as the text "7"; its column's type Intero makes valore give a number.
        QCOMPARE(c.dati.valore(0, 0), QVariant(7LL));
        // QString holds a null and an empty string equal, so the text compared below could not
        // tell Null from empty by itself.
        QVERIFY(!c.dati.nullo(0, 1));
        QCOMPARE(c.dati.testo(0, 1), QString(""));
        QCOMPARE(c.dati.valore(0, 2).toByteArray(), QByteArray("\0\1\xff", 3));
        QVERIFY(c.dati.nullo(1, 1));
        QVERIFY(c.dati.nullo(1, 2));
        QCOMPARE(lette[1].nome, QString("configurazione"));
        QCOMPARE(lette[1].dati.righe(), 0);
        // No tables at all is a good stream: an empty list comes back, not an error.
        QVERIFY(FlussoTabelleAccess::leggi(FlussoTabelleAccess::scrivi({}), "x").isEmpty());
    }

    void theReadersErrorComesBackAsItWasMet() {
        const QByteArray flusso =
            FlussoTabelleAccess::scriviErrore(Errore(3024, "Impossibile trovare il file."));
        try {
            FlussoTabelleAccess::leggi(flusso, "locale.mdb");
            // Reached only if leggi returns, which would hide the reader's error behind a list of
            // tables.
            QFAIL("no error");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3024);
            QCOMPARE(e.descrizione, QString("Impossibile trovare il file."));
        }
    }

    void everyStreamCutShortOrLengthenedIsRefused() {
        for (const QByteArray& intero :
             {FlussoTabelleAccess::scrivi(tabelle()), FlussoTabelleAccess::scriviErrore(Errore(3343, "x"))}) {
            // Each n from 0 to one less than the size is tried, so the cuts also fall between
            // records, where all that was read is whole and only the end is lacking.
            for (qsizetype n = 0; n < intero.size(); ++n)
                QVERIFY2(erroreDelFlusso(intero.first(n)) == ErroreLocale::FormatoNonRiconosciuto,
                         qPrintable(QString::number(n)));
            QCOMPARE(erroreDelFlusso(intero + '\0'), ErroreLocale::FormatoNonRiconosciuto);
        }
    }

    void countsAndCodesOutOfRangeAreRefused_data() {
        QTest::addColumn<QByteArray>("flusso");
        const QByteArray testa("PRAXILO-ACCESS 1\n");
        // The counts are laid down in little-endian order whatever the machine's own order is.
        auto u32 = [](uint32_t v) {
            QByteArray b(4, '\0');
            qToLittleEndian(v, b.data());
            return b;
        };
        auto u64 = [](uint64_t v) {
            QByteArray b(8, '\0');
            qToLittleEndian(v, b.data());
            return b;
        };
        // A text is its length and then its bytes. After colonna's name and Access type, the rows
        // below add two more bytes, the first being the column's type.
        const QByteArray nome = u32(1) + "t";
        const QByteArray colonna = u32(1) + "c" + u32(10);
        // An end counting 0 tables would be right for an empty stream, so only the digit in the
        // header is wrong.
        QTest::newRow("another header") << QByteArray("PRAXILO-ACCESS 2\nF") + u32(0);
        QTest::newRow("end counting a table that is not there") << testa + "F" + u32(1);
        QTest::newRow("unknown record") << testa + "X" + "F" + u32(1);
        // The length claims 4,294,967,295 bytes and none follow: it has to be held against what is
        // left of the stream.
        QTest::newRow("text longer than the stream") << testa + "T" + u32(0xffffffff);
        QTest::newRow("more columns than bytes") << testa + "T" + nome + u32(0x10000000);
        // The count is the largest 64-bit value, which becomes -1 if taken as signed, and one byte
        // of cells follows it.
        QTest::newRow("more rows than bytes")
            << testa + "T" + nome + u32(1) + colonna + '\0' + '\0' + u64(~0ull) + '\0' + "F" + u32(1);
        // Rows without cells take no bytes, so holding the row count against the bytes left cannot
        // bound it; 5 rows of 0 columns need a rule of their own.
        QTest::newRow("rows without columns") << testa + "T" + nome + u32(0) + u64(5) + "F" + u32(1);
        QTest::newRow("column type out of range")
            << testa + "T" + nome + u32(1) + colonna + '\x63' + '\0' + u64(0) + "F" + u32(1);
        // One row of one column, with the end counting its one table: the mark 2 is what is out of
        // place.
        QTest::newRow("cell mark out of range")
            << testa + "T" + nome + u32(1) + colonna + '\0' + '\0' + u64(1) + '\2' + "F" + u32(1);
        // The end counts 2 and there are two records, so the count gives no ground for the
        // refusal.
        QTest::newRow("an error after a table")
            << testa + "T" + nome + u32(0) + u64(0) + "E" + u32(5) + u32(0) + "F" + u32(2);
        QTest::newRow("an error numbered 0") << testa + "E" + u32(0) + u32(0) + "F" + u32(1);
    }
    void countsAndCodesOutOfRangeAreRefused() {
        QFETCH(QByteArray, flusso);
        QCOMPARE(erroreDelFlusso(flusso), ErroreLocale::FormatoNonRiconosciuto);
    }
};

QTEST_GUILESS_MAIN(TestFlussoTabelleAccess)
#include "tst_FlussoTabelleAccess.moc"
