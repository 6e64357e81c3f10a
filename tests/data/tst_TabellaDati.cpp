// The fetched rows' storage and the recordset over it, without a server: Null kept apart from empty
// text wherever it stands in a row, cells that cross the size where a block moves from the heap to a
// mapping of its own, room taken for more than the rows bring and given back, results without rows or with
// many columns, copies that stay apart, and the recordset's contract (fields by name without regard to case
// and by position, moves, row count).
#include "Errore.h"
#include "MemoriaGrezza.h"
#include "Recordset.h"
#include "TabellaDati.h"
#include "TabellaProva.h"

#include <QtTest>

namespace {

using T = TabellaDati::Tipo;

// Every cell of `t` as text, "NULL" for Null, row by row, cells apart by '|'.
QStringList celle(const TabellaDati& t) {
    QStringList righe;
    for (int r = 0; r < t.righe(); ++r) {
        QStringList riga;
        for (int c = 0; c < t.colonne(); ++c)
            riga << (t.nullo(r, c) ? QString("NULL") : QString::fromUtf8(t.grezzo(r, c)));
        righe << riga.join('|');
    }
    return righe;
}

int numeroErrore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.numero;
    }
    return 0;
}

} // namespace

class TestTabellaDati : public QObject {
    Q_OBJECT

private slots:
    // Rows of three text cells; "~" stands for Null.
    void nullRestaDistintoDalTestoVuotoInOgniPosizione_data() {
        QTest::addColumn<QList<QStringList>>("righe");
        QTest::addColumn<QStringList>("attese");
        using R = QList<QStringList>;
        QTest::newRow("Null first, empty last") << R{{"~", "b", ""}} << QStringList{"NULL|b|"};
        QTest::newRow("empty first, Null last") << R{{"", "b", "~"}} << QStringList{"|b|NULL"};
        QTest::newRow("a row all Null between two rows")
            << R{{"a", "b", "c"}, {"~", "~", "~"}, {"d", "", "f"}}
            << QStringList{"a|b|c", "NULL|NULL|NULL", "d||f"};
        QTest::newRow("a row all empty") << R{{"", "", ""}, {"x", "~", ""}} << QStringList{"||", "x|NULL|"};
        QTest::newRow("multi-byte text") << R{{QString::fromUtf8("più"), "~", QString::fromUtf8("☺")}}
                                         << QStringList{QString::fromUtf8("più|NULL|☺")};
    }
    void nullRestaDistintoDalTestoVuotoInOgniPosizione() {
        QFETCH(QList<QStringList>, righe);
        QFETCH(QStringList, attese);
        TabellaDati t({{"A", T::Testo}, {"B", T::Testo}, {"C", T::Testo}});
        for (const QStringList& riga : righe)
            for (const QString& cella : riga) {
                const QByteArray b = cella.toUtf8();
                if (cella == "~")
                    t.cellaNulla();
                else
                    t.cella(b.constData(), b.size());
            }
        QCOMPARE(celle(t), attese);
        for (int r = 0; r < t.righe(); ++r)
            for (int c = 0; c < 3; ++c) {
                const bool nullo = righe[r][c] == "~";
                QCOMPARE(t.nullo(r, c), nullo);
                QCOMPARE(t.valore(r, c).isValid(), !nullo);
                if (nullo) QCOMPARE(t.grezzo(r, c).size(), 0);
            }
    }

    // Cells from a few bytes to several MiB, so that the cells' block moves from the heap to a mapping
    // of its own and grows there, and shrinks back when filling is over: every cell keeps its bytes.
    void celleLungheEBlobConservanoIlLoroContenuto() {
        TabellaDati t({{"n", T::Intero}, {"blob", T::Binario}, {"testo", T::Testo}});
        QList<QByteArray> blob;
        for (int r = 0; r < 12; ++r) {
            QByteArray b(r % 4 == 3 ? 0 : (1 << (r + 10)) + r, '\0');
            for (qsizetype i = 0; i < b.size(); ++i)
                b[i] = char((i * 7 + r) & 0xff);
            blob << b;
            const QByteArray n = QByteArray::number(r);
            t.cella(n.constData(), n.size());
            if (r % 4 == 3)
                t.cellaNulla();
            else
                t.cella(b.constData(), b.size());
            const QByteArray testo(r * 1000, char('a' + r));
            t.cella(testo.constData(), testo.size());
        }
        t.compatta();
        QCOMPARE(t.righe(), 12);
        qint64 totale = 0;
        for (int r = 0; r < 12; ++r) {
            QCOMPARE(t.valore(r, 0).toInt(), r);
            QCOMPARE(t.nullo(r, 1), r % 4 == 3);
            QCOMPARE(t.grezzo(r, 1).toByteArray(), blob[r]);
            QCOMPARE(t.valore(r, 1).toByteArray(), blob[r]);
            QCOMPARE(t.testo(r, 2), QString(r * 1000, QChar('a' + r)));
            totale += QByteArray::number(r).size() + blob[r].size() + r * 1000;
        }
        QCOMPARE(t.byteCelle(), totale);

        // A copy holds its own rows: the original, gone, takes nothing of it along.
        auto copia = std::make_unique<TabellaDati>(t);
        t = TabellaDati();
        QCOMPARE(copia->grezzo(10, 1).toByteArray(), blob[10]);
        QCOMPARE(copia->testo(11, 2), QString(11000, QChar('l')));
    }

    // Room taken for more than the rows bring, as after a row-size estimate from a result's first block:
    // the block grows past 1 MiB into a mapping and, compacted at the end of filling, goes back to the
    // heap. Every cell keeps its bytes on the way back, for each of the table's three blocks.
    void unaStimaEccessivaTornaNelloHeapConLeCelle_data() {
        QTest::addColumn<int>("righeStimate");
        QTest::addColumn<int>("byteStimati");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("byteCella");
        QTest::newRow("the cells' bytes") << 100 << (4 << 20) << 100 << 2000;
        QTest::newRow("the rows' starts and the cells' ends") << 300000 << 0 << 3000 << 20;
        QTest::newRow("all three") << 300000 << (3 << 20) << 1000 << 300;
    }
    void unaStimaEccessivaTornaNelloHeapConLeCelle() {
        QFETCH(int, righeStimate);
        QFETCH(int, byteStimati);
        QFETCH(int, righe);
        QFETCH(int, byteCella);
        const auto cella = [&](int r, int c) {
            QByteArray b(byteCella + (r + c) % 7, char('A' + (r * 3 + c) % 26));
            b[0] = char('0' + c);
            return b;
        };
        TabellaDati t({{"a", T::Testo}, {"b", T::Testo}, {"c", T::Testo}});
        t.riserva(righeStimate, byteStimati);
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < 3; ++c) {
                if ((r + c) % 11 == 0) {
                    t.cellaNulla();
                    continue;
                }
                const QByteArray b = cella(r, c);
                t.cella(b.constData(), b.size());
            }
        QVERIFY(t.byteCelle() < (1 << 20));
        QVERIFY(t.byteRiservati() > 2 * (1 << 20));
        t.compatta();
        // The room held is just what the rows take: the cells' bytes, each row's start and each cell's end.
        QCOMPARE(t.byteRiservati(), t.byteCelle() + qint64(righe) * 8 + qint64(righe) * 3 * 4);
        QCOMPARE(t.righe(), righe);
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(t.nullo(r, c), (r + c) % 11 == 0);
                if (!t.nullo(r, c)) QCOMPARE(t.grezzo(r, c).toByteArray(), cella(r, c));
            }
    }

    // Room taken for just one more than the rows bring, in each of the table's blocks: compacted, the
    // table holds only what its rows take, down to the last free place.
    void unPostoLiberoInPiuVieneRestituito_data() {
        QTest::addColumn<int>("righeInPiu");
        QTest::addColumn<int>("byteInPiu");
        QTest::newRow("one byte of cells over") << 0 << 1;
        QTest::newRow("one row's start and its cells' ends over") << 1 << 0;
        QTest::newRow("one over in every block") << 1 << 1;
    }
    void unPostoLiberoInPiuVieneRestituito() {
        QFETCH(int, righeInPiu);
        QFETCH(int, byteInPiu);
        const int righe = 50;
        const QByteArray cella = "cella";
        TabellaDati t({{"a", T::Testo}, {"b", T::Testo}});
        t.riserva(righe + righeInPiu, righe * 2 * cella.size() + byteInPiu);
        for (int r = 0; r < righe * 2; ++r)
            t.cella(cella.constData(), cella.size());
        const qint64 giusti = t.byteCelle() + qint64(righe) * 8 + qint64(righe) * 2 * 4;
        QCOMPARE(t.byteRiservati(), giusti + byteInPiu + righeInPiu * (8 + 2 * 4));
        t.compatta();
        QCOMPARE(t.byteRiservati(), giusti);
        QCOMPARE(t.righe(), righe);
        QCOMPARE(t.testo(righe - 1, 1), QString("cella"));
    }

    void unRisultatoSenzaRighe() {
        const auto t = TabellaProva({{"Codice", T::Testo}, {"n", T::Intero}}, {});
        Recordset rs(t);
        QVERIFY(rs.aperto());
        QCOMPARE(rs.recordCount(), 0);
        QCOMPARE(rs.fieldCount(), 2);
        QCOMPARE(rs.fieldIndex("CODICE"), 0);
        QVERIFY(rs.eof());
        QVERIFY(rs.bof());
        QCOMPARE(numeroErrore([&] { rs.value("codice"); }), 3021);
        QCOMPARE(numeroErrore([&] { rs.moveNext(); }), 3021);
        QCOMPARE(t->byteCelle(), 0);
    }

    // Three hundred columns: every cell found by name (in any case) and by position.
    void molteColonne() {
        QVector<TabellaDati::Colonna> colonne;
        for (int c = 0; c < 300; ++c)
            colonne.push_back({QString("Campo%1").arg(c), c % 2 ? T::Intero : T::Testo});
        TabellaDati t(colonne);
        t.riserva(3, 0);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 300; ++c) {
                if ((r + c) % 7 == 0) {
                    t.cellaNulla();
                    continue;
                }
                const QByteArray v = QByteArray::number(r * 1000 + c);
                t.cella(v.constData(), v.size());
            }
        Recordset rs(std::make_shared<TabellaDati>(t));
        QCOMPARE(rs.recordCount(), 3);
        for (int r = 0; r < 3; ++r, rs.moveNext())
            for (int c = 0; c < 300; c += 37) {
                const QString nome = c % 3 ? QString("campo%1").arg(c) : QString("CAMPO%1").arg(c);
                QCOMPARE(rs.isNull(nome), (r + c) % 7 == 0);
                if ((r + c) % 7) {
                    QCOMPARE(rs.text(nome), QString::number(r * 1000 + c));
                    QCOMPARE(rs.value(c).toString(), QString::number(r * 1000 + c));
                } else {
                    QCOMPARE(numeroErrore([&] { rs.text(nome); }), 94);
                    QVERIFY(!rs.value(c).isValid());
                }
            }
        QVERIFY(rs.eof());
        QCOMPARE(numeroErrore([&] { rs.value(300); }), 3265);
    }

    // The cursor: moves, the ends, a copy keeping its own position over the same rows.
    void ilCursoreSiMuoveSulleRighe() {
        Recordset rs(TabellaProva({{"id", T::Intero}}, {{"1"}, {"2"}, {"3"}}));
        QCOMPARE(rs.value("ID").toInt(), 1);
        rs.moveLast();
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.moveNext();
        QVERIFY(rs.eof());
        QCOMPARE(numeroErrore([&] { rs.moveNext(); }), 3021);
        rs.movePrevious();
        const Recordset copia = rs;
        rs.moveFirst();
        rs.movePrevious();
        QVERIFY(rs.bof());
        QCOMPARE(copia.value("id").toInt(), 3);
        rs.vaiA(1);
        QCOMPARE(rs.value("id").toInt(), 2);
        rs.chiudi();
        QVERIFY(!rs.aperto());
        QCOMPARE(rs.recordCount(), 0);
    }

    // The growable block itself: growth from the heap into a mapping and back, copies and moves.
    void laMemoriaCresceSiCopiaESiRestituisce() {
        MemoriaGrezza<uint32_t> m;
        for (uint32_t i = 0; i < 600000; ++i) // 2.4 MB: past the size where the block is mapped
            m.push_back(i * 3);
        QCOMPARE(m.size(), size_t(600000));
        MemoriaGrezza<uint32_t> copia(m);
        m.compatta();
        QCOMPARE(m[599999], 599999u * 3);
        MemoriaGrezza<uint32_t> spostata(std::move(m));
        QCOMPARE(m.size(), size_t(0));
        QCOMPARE(spostata[123456], 123456u * 3);
        QCOMPARE(copia[599999], 599999u * 3);
        uint32_t* coda = copia.allunga(3);
        coda[0] = 7;
        coda[2] = 9;
        QCOMPARE(copia.size(), size_t(600003));
        QCOMPARE(copia[600002], 9u);
        copia = MemoriaGrezza<uint32_t>();
        QCOMPARE(copia.size(), size_t(0));
        MemoriaGrezza<char> piccola;
        piccola.aggiungi("abc", 3);
        piccola.compatta();
        QCOMPARE(QByteArray(piccola.data(), 3), QByteArray("abc"));
    }
};

QTEST_APPLESS_MAIN(TestTabellaDati)
#include "tst_TabellaDati.moc"
