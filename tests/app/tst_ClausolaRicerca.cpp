// Quoting of texts and the search condition built from tagged fields, run for real on the tests' server.
#include "AmbienteProva.h"
#include "ClausolaRicerca.h"
#include "Errore.h"
#include "ServerProva.h"
#include "fn_strApici.h"

#include <QtTest>

// Checks the escaping of apostrophes and the building of a search condition, first as text and
// then by what it finds. initTestCase loads nine rows once and leaves the connection in cn, which
// trovati uses for each search. Each row of clausola_data gives the fields, the expected SQL with
// its ? marks, the values bound to them in the same order, and the ids to be found. Test Qt
// carries the field list from the data function to the test as a QVariant, hence the metatype
// declared here.
Q_DECLARE_METATYPE(QList<CampoRicerca>)

class TestClausolaRicerca : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

    // The ids of the rows of `occhiali` that the condition finds.
    QList<int> trovati(const ClausolaRicerca& c) {
        // The condition goes right after WHERE, so it must not be empty: a bare WHERE is not valid
        // SQL. Sorting by id lets the result be compared as a plain list.
        Recordset rs =
            cn->interroga("SELECT id FROM occhiali WHERE " + c.clausola + " ORDER BY id", c.parametri);
        QList<int> ids;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ids << rs.value("id").toInt();
        return ids;
    }

private slots:
    void initTestCase() {
        // Each row separates two readings of a condition: 3 tells an equal colour from one that
        // merely begins the same, 2 tells a contained model from an equal one. The raw string
        // passes both backslashes on and the server's literal folds them, so row 7 holds A\B; rows
        // 8 and 9 would show a backslash taken as a wildcard or dropped.
        QCOMPARE(ServerProva::ricrea(R"(
            CREATE TABLE occhiali (id INT PRIMARY KEY, Modello VARCHAR(100), Colore VARCHAR(100),
                                   `Numero Colore` INT);
            INSERT INTO occhiali VALUES
              (1, 'TONDO', 'NERO', 10), (2, 'MINI TONDO XL', 'NERO', 11), (3, 'TONDO', 'NERO OPACO', 12),
              (4, 'QUADRO', 'NERO', 12), (5, 'TONDO', 'BLU', 13), (6, 'L''ORO', 'ORO', 14),
              (7, 'A\\B', 'ORO', 15), (8, 'AXB', 'ORO', 16), (9, 'AB', 'ORO', 17);
        )"),
                 QString());
        cn = ServerProva::connessione();
    }

    void apici_data() {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QString>("testo");
        // A Null gives empty text, not an error.
        QTest::newRow("null") << QVariant() << "";
        QTest::newRow("one apostrophe") << QVariant("L'OTTICA") << "L''OTTICA";
        QTest::newRow("two apostrophes") << QVariant("''") << "''''";
        // Only apostrophes are doubled; the backslash and the percent sign pass unchanged.
        QTest::newRow("none") << QVariant("OTTICA \\ 100%") << "OTTICA \\ 100%";
        QTest::newRow("empty") << QVariant("") << "";
        // A number is turned into text with a decimal comma before the quoting.
        QTest::newRow("number as Italian text") << QVariant(1.5) << "1,5";
    }
    void apici() {
        QFETCH(QVariant, valore);
        QFETCH(QString, testo);
        QCOMPARE(fn_strApici(valore), testo);
    }

    void apiciOltreIlContatore() {
        const QString lungo(40000, QChar('a'));
        // Length alone is no obstacle: without an apostrophe to double, 40000 characters come back
        // as they are.
        QCOMPARE(fn_strApici(lungo), lungo);
        try {
            // Here the apostrophe stands at position 40001, beyond 32767, and the call must end
            // with error 6.
            fn_strApici(lungo + "'");
            QFAIL("a long text with an apostrophe overflows the counter");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 6);
        }
        // The last position that still works: 32766 letters put the apostrophe at 32767, and
        // doubling it gives 32768 characters. The limit is on the position, not on the length of
        // the result.
        const QString limite = QString(32766, QChar('a')) + "'";
        QCOMPARE(fn_strApici(limite).size(), 32768);
    }

    void clausola_data() {
        QTest::addColumn<QList<CampoRicerca>>("campi");
        QTest::addColumn<QString>("clausola");
        QTest::addColumn<QVariantList>("parametri");
        QTest::addColumn<QList<int>>("righe");
        // Modello is searched as contained text, so its value gets a % on both sides; Colore is
        // bound as typed, and LIKE without wildcards then leaves out NERO OPACO in row 3.
        QTest::newRow("model contains, colour equals")
            << QList<CampoRicerca>{{"S Modello", "TONDO"}, {"S Colore", "NERO"}}
            << "`Modello` LIKE ? AND `Colore` LIKE ?" << QVariantList{"%TONDO%", "NERO"} << QList<int>{1, 2};
        QTest::newRow("control order decides the order of the terms")
            << QList<CampoRicerca>{{"S Colore", "NERO"}, {"S Modello", "TONDO"}}
            << "`Colore` LIKE ? AND `Modello` LIKE ?" << QVariantList{"NERO", "%TONDO%"} << QList<int>{1, 2};
        // A field counts only with a known tag, a column name after it and a value that is not
        // blank. Four of these five fail one of the three, which leaves QUADRO and row 4.
        QTest::newRow("blank, untagged and other kinds add nothing")
            << QList<CampoRicerca>{{"S Colore", "   "},
                                   {"", "NERO"},
                                   {"X Colore", "BLU"},
                                   {"S", "ORO"},
                                   {"S Modello", "QUADRO"}}
            << "`Modello` LIKE ?" << QVariantList{"%QUADRO%"} << QList<int>{4};
        // Blanks serve to recognise an empty field but are not trimmed from a filled one, so "
        // NERO" matches no stored colour.
        QTest::newRow("leading blanks are kept")
            << QList<CampoRicerca>{{"S Colore", " NERO"}} << "`Colore` LIKE ?" << QVariantList{" NERO"}
            << QList<int>{};
        // A typed * becomes %, and the contains search then adds its own pair: TON* gives %TON%%.
        // NERO% is left as typed and also reaches NERO OPACO.
        QTest::newRow("typed wildcards") << QList<CampoRicerca>{{"S Colore", "NERO%"}, {"S Modello", "TON*"}}
                                         << "`Colore` LIKE ? AND `Modello` LIKE ?"
                                         << QVariantList{"NERO%", "%TON%%"} << QList<int>{1, 2, 3};
        QTest::newRow("apostrophe as itself")
            << QList<CampoRicerca>{{"S Modello", "L'ORO"}} << "`Modello` LIKE ?" << QVariantList{"%L'ORO%"}
            << QList<int>{6};
        // One typed backslash is bound as two, because LIKE takes a single one as its escape:
        // %A\B% would look for AB and find row 9 instead of row 7.
        QTest::newRow("backslash as itself")
            << QList<CampoRicerca>{{"S Modello", "A\\B"}} << "`Modello` LIKE ?" << QVariantList{"%A\\\\B%"}
            << QList<int>{7};
        // The comparison with the name Modello minds the case, while the server finds the column
        // either way. The value is therefore bound without % and row 2, MINI TONDO XL, stays out.
        QTest::newRow("only the exact name Modello is a contains search")
            << QList<CampoRicerca>{{"S modello", "TONDO"}} << "`modello` LIKE ?" << QVariantList{"TONDO"}
            << QList<int>{1, 3, 5};
        // The tag ends at the first blank and the rest is the column name, blanks included. The
        // value is bound as a number, with = instead of LIKE: 12 finds rows 3 and 4, and TONDO
        // keeps row 3.
        QTest::newRow("numeric column with a blank in its name")
            << QList<CampoRicerca>{{"N Numero Colore", "12"}, {"S Modello", "TONDO"}}
            << "`Numero Colore` = ? AND `Modello` LIKE ?" << QVariantList{12.0, "%TONDO%"} << QList<int>{3};
        // The comma is the decimal sign and the exponent is accepted: 1,4E1 is 1.4 times 10, that
        // is 14.
        QTest::newRow("Italian number") << QList<CampoRicerca>{{"N Numero Colore", "1,4E1"}}
                                        << "`Numero Colore` = ?" << QVariantList{14.0} << QList<int>{6};
    }
    void clausola() {
        QFETCH(QList<CampoRicerca>, campi);
        QFETCH(QString, clausola);
        QFETCH(QVariantList, parametri);
        QFETCH(QList<int>, righe);
        // Set up before the call, so that a dialog raised by it is recorded here and can be
        // checked at the end.
        AmbienteProva ambiente;
        const ClausolaRicerca c = fn_strGenera_Clausola_per_Ricerche(campi);
        QCOMPARE(c.clausola, clausola);
        QCOMPARE(c.parametri, parametri);
        QCOMPARE(trovati(c), righe);
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void nessunCampoNessunaCondizione() {
        AmbienteProva ambiente;
        // With nothing to search for, the result is an empty condition without parameters and
        // without a message; the caller has to check vuota() before writing a WHERE.
        const ClausolaRicerca c = fn_strGenera_Clausola_per_Ricerche({{"S Modello", ""}, {"S Colore", " "}});
        QVERIFY(c.vuota());
        QVERIFY(c.parametri.isEmpty());
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void numeroErratoRiportatoEClausolaVuota() {
        AmbienteProva ambiente;
        // The first field is valid and comes first, yet nothing of it may remain: a condition on
        // the model alone would find more rows than were asked for. The error does not reach the
        // caller as an exception, it is shown in one dialog.
        const ClausolaRicerca c =
            fn_strGenera_Clausola_per_Ricerche({{"S Modello", "TONDO"}, {"N Numero Colore", "dodici"}});
        QVERIFY(c.vuota());
        QVERIFY(c.parametri.isEmpty());
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{"Errore: 13 - Tipo non corrispondente in: fn_strGenera_Clausola_per_Ricerche"});
    }
};

QTEST_GUILESS_MAIN(TestClausolaRicerca)
#include "tst_ClausolaRicerca.moc"
