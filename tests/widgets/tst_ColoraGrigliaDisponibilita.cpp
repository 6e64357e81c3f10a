// The availability tints of an article grid bound to the tests' server: an optician without a
// warehouse (the 32nd field), of warehouse 3 or 5 (own warehouse over another one), of a warehouse with
// no column of its own; grids too narrow, empty, and the drawing switch.
#include "AmbienteProva.h"
#include "ColoraGrigliaDisponibilita.h"
#include "ControlloDati.h"
#include "GrigliaDati.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QtTest>

namespace {

constexpr uint32_t Nessuno = 0; // no tint: the row keeps its design colour
constexpr uint32_t Proprio = 0xC000;
constexpr uint32_t Altro = 0x80C0FF;
constexpr uint32_t SenzaMagazzino = 0xC0FFC0;

} // namespace

class TestColoraGrigliaDisponibilita : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

    // The tints of the grid's rows (Nessuno where the row kept its design colour); both colours agree.
    static QList<uint32_t> tinte(GrigliaDati& g) {
        // Row 0 is skipped, so entry 0 of the result is grid row 1, the first record.
        QList<uint32_t> r;
        for (int i = 1; i < g.rowCount(); ++i) {
            // The untinted colour depends on the row's parity: odd rows carry rigaPrima, even rows
            // rigaSeconda. Comparing with the wrong one would report plain rows as tinted.
            const uint32_t disegno = i % 2 ? g.aspetto().rigaPrima : g.aspetto().rigaSeconda;
            const uint32_t c = g.rowStyle(i).backColor();
            // Two differing colours give a one-entry list that matches none of the expected lists,
            // so the caller's comparison fails.
            if (g.rowStyle(i).backColor2() != c) return {0xFFFFFFFF};
            r << (c == disegno ? Nessuno : c);
        }
        return r;
    }

private slots:
    // ORDINAMENTO runs 1 to 5 in step with A1 to A5, so the expected lists below read in that
    // order. An empty text from ricrea is the result the test needs to go on.
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, CODICE, ORDINAMENTO, DISPONIBILITA, Maga1, Maga2, Maga3, Maga5, Maga7)
            VALUES ('LAC_FIRMATO', 'A1', 1, 'S', 'N', 'S', 'N', 'S', 'N'),
                   ('LAC_FIRMATO', 'A2', 2, 'N', 'S', 'N', 'N', 'N', 'S'),
                   ('LAC_FIRMATO', 'A3', 3, 'S', 'N', 'N', 'N', 'N', 'N'),
                   ('LAC_FIRMATO', 'A4', 4, 'N', NULL, NULL, NULL, NULL, NULL),
                   ('LAC_FIRMATO', 'A5', 5, NULL, 'N', 'N', 'S', 'N', 'N');
        )"),
                 QString());
    }
    void init() {
        ambiente = std::make_unique<AmbienteProva>();
        ambiente->scriviConnIniProva();
        ambiente->scriviImpostazioni();
    }
    // Reset here so that the old environment is gone before init builds the next; the assignment
    // in init alone would construct the new one while the old still lives.
    void cleanup() { ambiente.reset(); }

    void tintePerMagazzino_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QList<uint32_t>>("attese");
        // A1 and A3 have DISPONIBILITA 'S'. A2 stays plain despite its 'S' in Maga1 and Maga7,
        // since the warehouse columns do not count here.
        QTest::newRow("no warehouse: the 32nd field")
            << "0" << QList<uint32_t>{SenzaMagazzino, Nessuno, SenzaMagazzino, Nessuno, Nessuno};
        // A1 has 'S' in both Maga2 and Maga5, and the own warehouse wins. A3 has DISPONIBILITA 'S'
        // but no warehouse with 'S', so it stays plain.
        QTest::newRow("warehouse 5: own over another")
            << "5" << QList<uint32_t>{Proprio, Altro, Nessuno, Nessuno, Altro};
        // The same records with the roles swapped: A5, in Maga3 alone, becomes the own one, and A1
        // drops to another warehouse's tint.
        QTest::newRow("warehouse 3") << "3" << QList<uint32_t>{Altro, Altro, Nessuno, Nessuno, Proprio};
        QTest::newRow("warehouse 11 has no column of its own")
            << "11" << QList<uint32_t>{Altro, Altro, Nessuno, Nessuno, Altro};
    }
    void tintePerMagazzino() {
        QFETCH(QString, magazzino);
        QFETCH(QList<uint32_t>, attese);
        sessione().MagazzinoOtticoTesto = magazzino;
        ControlloDati c;
        GrigliaDati g;
        g.setDataSource(&c);
        c.setRecordSource("Select * from lc_articoli where GENERE = ? ORDER BY ORDINAMENTO",
                          {QString("LAC_FIRMATO")});
        // The rows arrive with the refresh, so the tinting has to come after it.
        c.refresh();
        ColoraGrigliaDisponibilita(g);
        QCOMPARE(tinte(g), attese);
        QVERIFY(g.redrawEnabled());
        QCOMPARE(ambiente->dialoghi.testi(), QStringList());
        // A new result is tinted afresh.
        c.setRecordSource("Select * from lc_articoli where CODICE = ?", {QString("A4")});
        // Row 1 was tinted in all four cases above; now it holds A4, whose warehouse columns are
        // NULL, and must show no leftover tint.
        c.refresh();
        ColoraGrigliaDisponibilita(g);
        QCOMPARE(tinte(g), QList<uint32_t>{Nessuno});
    }

    // DISPONIBILITA is present, with 'S' for A1 and A3, but as the second of four columns; no row
    // is tinted from it.
    void grigliaStrettaSenzaMagazzino() {
        sessione().MagazzinoOtticoTesto = "0";
        ControlloDati c;
        GrigliaDati g;
        g.setDataSource(&c);
        c.setRecordSource("Select CODICE, DISPONIBILITA, Maga1, Maga2 from lc_articoli ORDER BY ORDINAMENTO");
        c.refresh();
        ColoraGrigliaDisponibilita(g);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(tinte(g), (QList<uint32_t>{Nessuno, Nessuno, Nessuno, Nessuno, Nessuno}));
        QVERIFY(g.redrawEnabled());
        QCOMPARE(ambiente->dialoghi.testi(), QStringList());
    }

    void grigliaVuotaIntatta() {
        sessione().MagazzinoOtticoTesto = "3";
        ControlloDati c;
        GrigliaDati g;
        g.setDataSource(&c);
        c.setRecordSource("Select * from lc_articoli where GENERE = 'NESSUNO'");
        c.refresh();
        // Switched off beforehand so that the check can notice a call that turns drawing back on,
        // as it is after a grid with rows.
        g.setRedrawEnabled(false);
        ColoraGrigliaDisponibilita(g);
        QVERIFY(!g.redrawEnabled());
    }
};

QTEST_MAIN(TestColoraGrigliaDisponibilita)
#include "tst_ColoraGrigliaDisponibilita.moc"
