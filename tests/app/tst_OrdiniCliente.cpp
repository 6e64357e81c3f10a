// The queries of the order history and the card-payment list against the tests' server: whose orders,
// in which order, the card list's filter, the lines of one order, and the numeric keys read from a grid.
#include "AmbienteProva.h"
#include "ChiaveNumerica.h"
#include "OrdiniCliente.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QtTest>

namespace {

// Keeps the ids in the order of the recordset, so one comparison checks both which rows came and
// how they were sorted. A recordset without rows gives an empty list.
QList<qint64> ids(Recordset rs) {
    QList<qint64> r;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        r << rs.value("id").toLongLong();
    return r;
}

} // namespace

// The rows are loaded once and the cases only query them, so they can share the data; the
// environment and the session's connection are set up anew before each case.
class TestOrdiniCliente : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;

private slots:
    void initTestCase() {
        // An empty text is the result that passes; with another one the setup fails and no case
        // runs. The rows go in out of id order, so a sorted result must come from the query.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_ordine_testa (id, codice_cliente, stato, pagamento, pagato, autorizza_pagamento) VALUES
              (3, 'RSS001', 'DA EVADERE', 'CARTA DI CREDITO', 'n', 'S'),
              (7, 'RSS001', 'EVASO', 'CARTA DI CREDITO', 'S', 'S'),
              (5, 'RSS001', 'DA EVADERE', 'CONTRASSEGNO', 'n', 'N'),
              (9, 'RSS001', 'IN LAVORAZIONE', 'CARTA DI CREDITO', 'n', NULL),
              (4, 'BNC002', 'DA EVADERE', 'CARTA DI CREDITO', 'n', 'S'),
              (6, 'RSS001', 'DA EVADERE', 'CARTA DI CREDITO', NULL, 'S'),
              (8, 'D''AMICO', 'DA EVADERE', 'CARTA DI CREDITO', 'n', 'S'),
              (2, 'RSS001', 'ANNULLATO', '', 'n', 'N');
            INSERT INTO lc_ordine_corpo (id, id_ordine, Genere, descrizione) VALUES
              (10, 3, 'Montatura', 'montatura'), (11, 3, 'Contattologia', 'lenti A'), (12, 3, 'Marchio', 'liquido'),
              (13, 3, 'Contattologia', 'lenti B'), (14, 3, NULL, 'senza genere'), (15, 4, 'Marchio', 'altro ordine');
        )"),
                 QString());
    }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
    }
    // Runs after a failed case too, so the next one doesn't start while the old environment
    // exists.
    void cleanup() { amb.reset(); }

    void theHistoryListsOnlyTheOpticiansOrdersNewestFirst() {
        // Newest first means by falling id. State and payment play no part: the cancelled order 2
        // is listed as well.
        QCOMPARE(ids(ElencoOrdiniCliente("RSS001")), (QList<qint64>{9, 7, 6, 5, 3, 2}));
        // The apostrophe must arrive as part of the code; put bare into the SQL text it would end
        // the string.
        QCOMPARE(ids(ElencoOrdiniCliente("D'AMICO")), (QList<qint64>{8}));
        QCOMPARE(ids(ElencoOrdiniCliente("NESSUNO")), (QList<qint64>{}));
        // Every column of the header comes back, in the table's order.
        const Recordset rs = ElencoOrdiniCliente("BNC002");
        QCOMPARE(rs.fieldName(0), QString("id"));
        QVERIFY(rs.haCampo("note_variazione"));
        QVERIFY(rs.haCampo("totale_ivato"));
    }

    // Neither state nor authorisation filters the list: order 9 is IN LAVORAZIONE with a NULL
    // autorizza_pagamento and is still shown.
    void theCardListShowsOnlyUnpaidCardOrdersOfTheOptician() {
        // 7 is paid, 5 and 2 are not by card, 6 has no paid flag, 4 and 8 are another optician's.
        QCOMPARE(ids(OrdiniDaPagareConCarta("RSS001")), (QList<qint64>{9, 3}));
        QCOMPARE(ids(OrdiniDaPagareConCarta("D'AMICO")), (QList<qint64>{8}));
    }

    void anOrdersLinesComeByFamilyThenId() {
        // The NULL family comes first (14), then Contattologia (11, 13), Marchio (12) and
        // Montatura (10).
        QCOMPARE(ids(RigheOrdine(qint64(3))), (QList<qint64>{14, 11, 13, 12, 10}));
        QCOMPARE(ids(RigheOrdine(qint64(9))), (QList<qint64>{}));
        // A fractional key matches no order: it gives no rows, and isn't rounded to 1 or 2.
        QCOMPARE(ids(RigheOrdine(1.5)), (QList<qint64>{}));
    }

    void numericKeys_data() {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QVariant>("chiave"); // invalid: no key
        QTest::newRow("integer") << QVariant(qint64(1234)) << QVariant(qint64(1234));
        QTest::newRow("text") << QVariant("1234") << QVariant(qint64(1234));
        QTest::newRow("blanks around") << QVariant(" 12 ") << QVariant(qint64(12));
        // The comma is read as the decimal sign and the key stays a double; the whole 7.0 in the
        // next row becomes a qint64.
        QTest::newRow("decimal comma") << QVariant("1,5") << QVariant(1.5);
        QTest::newRow("double") << QVariant(7.0) << QVariant(qint64(7));
        QTest::newRow("letters") << QVariant("12a") << QVariant();
        QTest::newRow("empty") << QVariant("") << QVariant();
        QTest::newRow("Null") << QVariant() << QVariant();
    }
    void numericKeys() {
        QFETCH(QVariant, valore);
        QFETCH(QVariant, chiave);
        const std::optional<QVariant> c = ChiaveNumerica(valore);
        QCOMPARE(c.has_value(), chiave.isValid());
        if (!c) return;
        // QVariant's comparison converts between numeric types, so a double 7 would equal a qint64
        // 7. The type therefore gets its own check.
        QCOMPARE(c->metaType(), chiave.metaType());
        QCOMPARE(*c, chiave);
    }
};

QTEST_MAIN(TestOrdiniCliente)
#include "tst_OrdiniCliente.moc"
