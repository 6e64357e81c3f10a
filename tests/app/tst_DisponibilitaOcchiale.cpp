// The availability of a designer frame from its warehouse columns, for the optician's own warehouse
// (2, 5, 10), for an optician without one (0) and for a warehouse without a column (11): the state, its
// text and colours and the cart flag.
#include "DisponibilitaOcchiale.h"
#include "Errore.h"
#include "MontatureProva.h"
#include "Recordset.h"
#include "TabellaDati.h"

#include <QtTest>

namespace {

using Stato = DisponibilitaOcchiale::Stato;

} // namespace

// Derives the availability of a frame from one row of warehouse columns and the number of the
// optician's warehouse, then checks what each state shows. The first test builds a row from a
// small map and compares the state alone; the second starts from the state, without a row, and
// checks texts, colours and flag. The last asks for the state where there is no current row. Stato
// travels through the test data as a QVariant, so it is declared as a metatype, outside the
// namespace as the macro requires.
Q_DECLARE_METATYPE(Stato)

class TestDisponibilitaOcchiale : public QObject {
    Q_OBJECT

private slots:
    void stato_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QVariantMap>("celle");
        QTest::addColumn<Stato>("atteso");
        // The keys are warehouse numbers and the values the text of their cells; only an
        // upper-case S counts as stock.
        const QVariantMap dueECinque{{"2", "S"}, {"5", "S"}}, soloCinque{{"5", "S"}},
            nessuno{{"2", "N"}, {"3", ""}};
        const QVariantMap minuscola{{"2", "s"}}, soloDieci{{"10", "S"}};
        // Stock in the optician's own warehouse wins over stock elsewhere, whichever column comes
        // first.
        QTest::newRow("2: in its own and in another") << "2" << dueECinque << Stato::ProntaConsegna;
        QTest::newRow("2: in another only") << "2" << soloCinque << Stato::AltroMagazzino;
        QTest::newRow("2: nowhere") << "2" << nessuno << Stato::NonDisponibile;
        QTest::newRow("2: a lower-case s is no stock") << "2" << minuscola << Stato::NonDisponibile;
        QTest::newRow("5: in its own") << "5" << dueECinque << Stato::ProntaConsegna;
        QTest::newRow("5: in its own only") << "5" << soloCinque << Stato::ProntaConsegna;
        // The number must be matched whole: looking in column 1 for warehouse 10 would find
        // nothing there and report another warehouse.
        QTest::newRow("10: its own is Maga10, not Maga1") << "10" << soloDieci << Stato::ProntaConsegna;
        // Without a warehouse of its own the best possible answer is AltroMagazzino, even with two
        // columns in stock.
        QTest::newRow("0: in stock somewhere") << "0" << dueECinque << Stato::AltroMagazzino;
        QTest::newRow("0: nowhere") << "0" << nessuno << Stato::NonDisponibile;
        // A number without a column is no error: the other columns still decide.
        QTest::newRow("11: no column of its own") << "11" << soloDieci << Stato::AltroMagazzino;
        QTest::newRow("11: nowhere") << "11" << QVariantMap() << Stato::NonDisponibile;
    }
    void stato() {
        QFETCH(QString, magazzino);
        QFETCH(QVariantMap, celle);
        QFETCH(Stato, atteso);
        // The map below holds bare pointers, so these byte arrays must outlive it. Appending may
        // move the QByteArray objects in the list, but not the characters they point to.
        QList<QByteArray> testi;
        QMap<int, const char*> m;
        for (auto it = celle.cbegin(); it != celle.cend(); ++it) {
            testi << it.value().toString().toUtf8();
            m.insert(it.key().toInt(), testi.last().constData());
        }
        QCOMPARE(DisponibilitaDi(Recordset(MontatureProva::magazzini({m})), magazzino).stato, atteso);
    }

    void testiEColori_data() {
        QTest::addColumn<Stato>("stato");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<uint>("coloreTesto");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("colorata");
        QTest::addColumn<uint>("coloreRiga");
        // The u suffixes matter: the columns are declared uint and Test Qt insists on the exact
        // type of each value.
        QTest::newRow("own warehouse") << Stato::ProntaConsegna << "OCCHIALE IN PRONTA CONSEGNA" << 0x26B73Cu
                                       << "S" << true << 0x00C000u;
        QTest::newRow("another warehouse") << Stato::AltroMagazzino << "OCCHIALE DISP IN ALTRO MAGAZZINO"
                                           << 0x004080u << "A" << true << 0x80C0FFu;
        // Without stock the row has no colour of its own; the 0u only fills the column and is not
        // compared.
        QTest::newRow("none") << Stato::NonDisponibile << "OCCHIALE NON DISPONIBILE" << 0x0000FFu << "N"
                              << false << 0u;
    }
    void testiEColori() {
        QFETCH(Stato, stato);
        DisponibilitaOcchiale d{stato};
        QTEST(d.testo(), "testo");
        QTEST(uint(d.coloreTesto()), "coloreTesto");
        QTEST(d.flag(), "flag");
        QTEST(d.haColoreRiga(), "colorata");
        // The row colour is asked for only when haColoreRiga says there is one.
        if (d.haColoreRiga()) QTEST(uint(d.coloreRiga()), "coloreRiga");
    }

    void senzaRigaCorrente() {
        Recordset rs(MontatureProva::magazzini({{}}));
        // Steps past the rows so that none is current. The function must then raise error 3021
        // instead of answering that the frame is not available.
        rs.moveNext();
        try {
            DisponibilitaDi(rs, "2");
            QFAIL("no error");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 3021);
        }
    }
};

QTEST_GUILESS_MAIN(TestDisponibilitaOcchiale)
#include "tst_DisponibilitaOcchiale.moc"
