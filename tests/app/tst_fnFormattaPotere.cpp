// The typed power of the contact-lens search fields, normalised when the field is left.
#include "AmbienteProva.h"
#include "fnFormattaPotere.h"

#include <QtTest>

// Feeds typed values and a type code to the formatter, one table row per case, and checks both the
// returned text and the dialog shown. The rows fix the order of the rules: empty text passes
// silently, text that is no number is refused for either type, and only type E goes on to quarter
// completion, the range check and the signed two-decimal form. A refused value comes back as empty
// text with one message, an accepted one without any.
class TestFnFormattaPotere : public QObject {
    Q_OBJECT

private slots:
    void potere_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("risultato");
        QTest::addColumn<QString>("messaggio");
        const QString errato = "Valore Errato";
        auto fuori = [](const QString& v) {
            return "Valore non valido: " + v + " errato! Inserire un valore compreso tra -10 e +10";
        };
        // Empty text is a cleared field, not an error, so it gives no message; a single blank,
        // tested below, is refused.
        QTest::newRow("empty") << ""
                               << "E"
                               << ""
                               << "";
        QTest::newRow("no number") << "abc"
                                   << "E"
                                   << "" << errato;
        // The number check comes before the type is looked at, so type D does not let letters
        // through.
        QTest::newRow("no number of another type") << "abc"
                                                   << "D"
                                                   << "" << errato;
        QTest::newRow("blank is no number") << " "
                                            << "E"
                                            << "" << errato;
        // 90 lies beyond the limit for type E, yet type D returns it as typed, with no range
        // check, sign or decimals.
        QTest::newRow("other type unchanged") << "90"
                                              << "D"
                                              << "90"
                                              << "";
        // The same ending ,2 would become ,25 under type E; here not even the missing decimal is
        // added.
        QTest::newRow("other type keeps its form") << "1,2"
                                                   << "D"
                                                   << "1,2"
                                                   << "";
        // Both limits are inclusive: 50 and -50 are accepted, while a quarter step further, 50,25
        // or -50,25, is refused.
        QTest::newRow("upper bound") << "50"
                                     << "E"
                                     << "+50,00"
                                     << "";
        QTest::newRow("lower bound") << "-50"
                                     << "E"
                                     << "-50,00"
                                     << "";
        QTest::newRow("above the range") << "50,25"
                                         << "E"
                                         << "" << fuori("50,25");
        QTest::newRow("below the range") << "-50,25"
                                         << "E"
                                         << "" << fuori("-50,25");
        QTest::newRow("one character") << "2"
                                       << "E"
                                       << "+2,00"
                                       << "";
        // Zero takes the plus sign too, so an accepted type E value always starts with a sign.
        QTest::newRow("zero") << "0"
                              << "E"
                              << "+0,00"
                              << "";
        // A single decimal 2 or 7 is read as a quarter step cut short and gets its 5: 1,2 becomes
        // 1,25 and -0,7 becomes -0,75.
        QTest::newRow("quarter from ,2") << "1,2"
                                         << "E"
                                         << "+1,25"
                                         << "";
        QTest::newRow("quarter from ,7") << "-0,7"
                                         << "E"
                                         << "-0,75"
                                         << "";
        QTest::newRow("bare ,2") << ",2"
                                 << "E"
                                 << "+0,25"
                                 << "";
        QTest::newRow("bare ,7") << ",7"
                                 << "E"
                                 << "+0,75"
                                 << "";
        // The minus must survive although no digit stands before the comma: -,2 gives -0,25.
        QTest::newRow("negative bare ,2") << "-,2"
                                          << "E"
                                          << "-0,25"
                                          << "";
        // Completion is not rounding: 1,27 already has two decimals and stays off the quarter
        // grid.
        QTest::newRow("two decimals kept") << "1,27"
                                           << "E"
                                           << "+1,27"
                                           << "";
        QTest::newRow("quarter already") << "4,75"
                                         << "E"
                                         << "+4,75"
                                         << "";
        // The final 2 counts only after a comma. Appending a 5 here would turn -12 into -125,
        // which is out of range.
        QTest::newRow("whole number ending in 2 stays") << "-12"
                                                        << "E"
                                                        << "-12,00"
                                                        << "";
        QTest::newRow("whole number ending in 7 stays") << "17"
                                                        << "E"
                                                        << "+17,00"
                                                        << "";
        // As short as ,7 but with a sign in place of the comma, so length and last digit alone
        // cannot decide the completion.
        QTest::newRow("short whole number stays") << "-7"
                                                  << "E"
                                                  << "-7,00"
                                                  << "";
        // The completed value, 49,75, is still under 50 and must be accepted.
        QTest::newRow("near the bound completed inside it") << "49,7"
                                                            << "E"
                                                            << "+49,75"
                                                            << "";
        // The comma is the decimal separator, so the point is dropped and 1.2 reads as 12; its
        // final 2 gets no 5 either.
        QTest::newRow("point is grouping") << "1.2"
                                           << "E"
                                           << "+12,00"
                                           << "";
    }
    void potere() {
        QFETCH(QString, valore);
        QFETCH(QString, tipo);
        QFETCH(QString, risultato);
        QFETCH(QString, messaggio);
        // Built anew for each row before the call, so the dialogs read below come from this row
        // alone.
        AmbienteProva ambiente;
        QCOMPARE(fnFormattaPotere(valore, tipo), risultato);
        if (messaggio.isEmpty()) {
            QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
        } else {
            // Comparing the whole list also proves that exactly one dialog appeared, which first()
            // below relies on.
            QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio});
            const auto& box = ambiente.dialoghi.mostrati().first();
            QCOMPARE(box.icona, Dialoghi::Icona::Esclamazione);
            QCOMPARE(box.pulsanti, Dialoghi::Pulsanti::Ok);
            QCOMPARE(box.titolo, QString("Praxilo"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFnFormattaPotere)
#include "tst_fnFormattaPotere.moc"
