// The cart totals on a real local database: four-decimal currency, halves to even, the strict
// "above 100" rule of the cash-on-delivery fee, the fixed 22% on the fees, VAT exemption, Null rates,
// and the overflow of the piece count, which leaves every total as it was.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "DatabaseLocaleProva.h"
#include "RigaCarrello.h"
#include "Sessione.h"

#include <QtTest>

namespace {

// These tests fill the Carrello table, set the optician's fees and VAT exemption in the session,
// call ApriCarrello and read the totals it leaves in the session. ApriCarrello takes no arguments
// and returns nothing here, so the session is both its input and its output, and failures show up
// as recorded dialogs. Lines and fees must be in place before the call, because the totals are not
// refreshed until the next one. Amounts are mostly compared as four-decimal text, which makes
// rounding differences visible.
Valuta v(const char* testo) {
    return Valuta::daTestoSql(testo).value();
}

// One line of a case: quantity, line total after the discount rules, VAT rate (-1 = Null).
struct Linea {
    // The quantity feeds the piece count and does not multiply the amount: a line of {2, "60", 22}
    // adds 2 pieces and 60 to the goods, not 120.
    int quantita;
    QString totale;
    int aliquota;
};

} // namespace

// QtTest carries data columns as QVariant, so the list type has to be known to the meta-type
// system. The macro must stand at global scope, outside the unnamed namespace that holds Linea.
Q_DECLARE_METATYPE(QList<Linea>)

class TestApriCarrello : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    QString file;

    // A negative rate takes a direct INSERT that fills three columns and stores Null. Other lines
    // go through AggiungiRigaCarrello, the program's own writer, so the totals are tested on rows
    // stored the way the program stores them. Both amounts of the row get the same value, as no
    // discount is being tested here.
    void aggiungi(const Linea& l) {
        if (l.aliquota < 0) {
            // No writer leaves the rate Null; an older file or the cart screen's edits may.
            sessione().DbLocale->esegui(
                "INSERT INTO Carrello (Quantita, totale_acquisto_variaz, aliquota_iva) "
                "VALUES (?, ?, NULL)",
                {l.quantita, l.totale.toDouble()});
            return;
        }
        RigaCarrello r;
        r.genere_articolo = 3;
        r.codice = "ART";
        r.Quantita = l.quantita;
        r.totale_acquisto = r.totale_acquisto_variaz = v(l.totale.toLatin1().constData());
        r.aliquota_iva = int16_t(l.aliquota);
        r.udm = "PZ";
        AggiungiRigaCarrello(r);
    }

    struct Totali {
        int16_t pezzi;
        Valuta trasporto, contrassegno, totale, imposta, ivato;
    };
    // Returns copies of the six totals, so a snapshot taken before a second ApriCarrello keeps the
    // old values for stessiTotali to compare.
    static Totali totali() {
        const auto& s = sessione();
        return {s.TotalePezziCarrello, s.SpesaTrasportoCarrello, s.SpesaContrassegnoCarrello,
                s.TotaleCarrello,      s.TotaleImpostaCarrello,  s.TotaleIvatoCarrello};
    }
    static void stessiTotali(const Totali& a, const Totali& b) {
        QCOMPARE(a.pezzi, b.pezzi);
        QCOMPARE(a.trasporto.testoSql(), b.trasporto.testoSql());
        QCOMPARE(a.contrassegno.testoSql(), b.contrassegno.testoSql());
        QCOMPARE(a.totale.testoSql(), b.totale.testoSql());
        QCOMPARE(a.imposta.testoSql(), b.imposta.testoSql());
        QCOMPARE(a.ivato.testoSql(), b.ivato.testoSql());
    }

private slots:
    void init() {
        amb = std::make_unique<AmbienteProva>();
        file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
        // The database is opened straight into the session's handle, since ApriCarrello finds it
        // there and is not given one. Without this step it would report error 91, as the last test
        // shows.
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
    }
    void cleanup() { amb.reset(); }

    void totals_data() {
        QTest::addColumn<QList<Linea>>("linee");
        QTest::addColumn<double>("trasporto");
        QTest::addColumn<double>("contrassegno");
        QTest::addColumn<bool>("esente");
        QTest::addColumn<int>("pezzi");
        QTest::addColumn<QString>("contrassegnoCarrello");
        QTest::addColumn<QString>("totale");
        QTest::addColumn<QString>("imposta");
        QTest::addColumn<QString>("ivato");

        // No goods means that the 100 limit is not passed, so both fees stay: 7.50 + 5.99 = 13.49.
        // VAT on them is 13.49 x 0.22 = 2.9678, kept to four decimals, and the final 16.4578 is
        // rounded to cents, 16.46.
        QTest::newRow("empty cart keeps both fees")
            << QList<Linea>{} << 7.50 << 5.99 << false << 0 << "5.9900"
            << "13.4900"
            << "2.9678"
            << "16.4600";
        // The limit is tested on goods rounded to cents, while the total keeps 100.0040 + 5. VAT
        // is 22.00 for the line, rounded from 22.00088, plus 1.10 on the fee. The sum 128.1040
        // becomes 128.10.
        QTest::newRow("goods 100.004 round to 100.00: fee kept")
            << QList<Linea>{{1, "100.004", 22}} << 0.0 << 5.0 << false << 1 << "5.0000"
            << "105.0040"
            << "23.1000"
            << "128.1000";
        // Two halves are rounded here. Goods of 100.005 go to the even 100.00 and keep the fee;
        // the final 105.0050 + 23.1000 = 128.1050 goes to the even 128.10. Rounding halves up
        // would give 100.01, drop the fee and change every later figure.
        QTest::newRow("goods 100.005 round to 100.00 (half to even): fee kept")
            << QList<Linea>{{1, "100.005", 22}} << 0.0 << 5.0 << false << 1 << "5.0000"
            << "105.0050"
            << "23.1000"
            << "128.1000";
        // Goods of 100.01 are above 100, so the fee and its VAT both vanish. That leaves 100.0060
        // + 22.0000 = 122.0060, rounded to 122.01.
        QTest::newRow("goods 100.006 round to 100.01: fee dropped")
            << QList<Linea>{{1, "100.006", 22}} << 0.0 << 5.0 << false << 1 << "0.0000"
            << "100.0060"
            << "22.0000"
            << "122.0100";
        // Goods are 60 + 40 = 100, which is not above the limit. VAT is 22.00 on the goods and 8 x
        // 0.22 = 1.76 on the two fees, giving 23.76.
        QTest::newRow("goods of exactly 100 still pay the fee")
            << QList<Linea>{{2, "60", 22}, {1, "40", 22}} << 3.0 << 5.0 << false << 3 << "5.0000"
            << "108.0000"
            << "23.7600"
            << "131.7600";
        // The exemption removes the VAT on the fees as well as on the goods, so the total with VAT
        // equals the total without it.
        QTest::newRow("VAT-exempt optician")
            << QList<Linea>{{1, "50", 22}} << 7.50 << 5.99 << true << 1 << "5.9900"
            << "63.4900"
            << "0.0000"
            << "63.4900";
        QTest::newRow("rates 22 and 4 each count")
            << QList<Linea>{{2, "50", 22}, {3, "25", 4}} << 0.0 << 0.0 << false << 5 << "0.0000"
            << "75.0000"
            << "12.0000"
            << "87.0000";
        // The line with the Null rate still counts as a piece and adds its 40 to the total. VAT
        // comes from the other line alone, 10 x 0.22 = 2.20, and the Null must not turn the whole
        // sum into Null.
        QTest::newRow("a Null rate adds no VAT")
            << QList<Linea>{{1, "40", -1}, {1, "10", 22}} << 0.0 << 0.0 << false << 2 << "0.0000"
            << "50.0000"
            << "2.2000"
            << "52.2000";
        QTest::newRow("fees 7.50 and 5.99 with goods of 50 keep four decimals")
            << QList<Linea>{{1, "50", 22}} << 7.50 << 5.99 << false << 1 << "5.9900"
            << "63.4900"
            << "13.9678"
            << "77.4600";
        // 32000 + 767 = 32767 is the largest value of the 16-bit piece count, so this is the last
        // cart that can be totalled. The overflow test below starts beyond it.
        QTest::newRow("32767 pieces fit")
            << QList<Linea>{{32000, "1", 0}, {767, "1", 0}} << 0.0 << 0.0 << false << 32767 << "0.0000"
            << "2.0000"
            << "0.0000"
            << "2.0000";
    }
    void totals() {
        QFETCH(QList<Linea>, linee);
        QFETCH(double, trasporto);
        QFETCH(double, contrassegno);
        QFETCH(bool, esente);
        QFETCH(int, pezzi);
        QFETCH(QString, contrassegnoCarrello);
        QFETCH(QString, totale);
        QFETCH(QString, imposta);
        QFETCH(QString, ivato);
        for (const Linea& l : linee)
            aggiungi(l);
        auto& s = sessione();
        s.SpesaTrasportoOttico = trasporto;
        s.SpesaContrassegnoOttico = contrassegno;
        s.EsenteIva = esente;

        ApriCarrello();

        // Comparing the texts with an empty list, before the figures, makes an unexpected error
        // report print its message instead of a puzzling wrong total.
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QCOMPARE(int(s.TotalePezziCarrello), pezzi);
        QCOMPARE(s.SpesaTrasportoCarrello, Valuta::daDouble(trasporto));
        QCOMPARE(s.SpesaContrassegnoCarrello.testoSql(), contrassegnoCarrello);
        QCOMPARE(s.TotaleCarrello.testoSql(), totale);
        QCOMPARE(s.TotaleImpostaCarrello.testoSql(), imposta);
        QCOMPARE(s.TotaleIvatoCarrello.testoSql(), ivato);
    }

    // ApriCarrello also writes the VAT back into the rows: 50 at 22% gives 11.0 and 25 at 4% gives
    // 1.0. The line without a rate keeps a Null, not a zero. The coalesce is needed because
    // group_concat skips Nulls, and the line would otherwise disappear from the result.
    void eachLineGetsItsOwnVat() {
        aggiungi({1, "50", 22});
        aggiungi({1, "25", 4});
        aggiungi({1, "40", -1});
        ApriCarrello();
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT group_concat(coalesce(imposta, 'NULL'), ' ') FROM "
                                                   "(SELECT imposta FROM Carrello ORDER BY ID)"),
                 QString("11.0 1.0 NULL"));
    }

    // Totals are worked out again from the table and not added to the earlier ones: the second
    // call gives 3 pieces, not 2 + 3. No fees are set in this test, so the goods alone make 30 +
    // 80 = 110 and an emptied cart goes back to zero.
    void theCartChangesAreFollowed() {
        aggiungi({2, "30", 22});
        ApriCarrello();
        QCOMPARE(int(sessione().TotalePezziCarrello), 2);
        aggiungi({1, "80", 22});
        ApriCarrello();
        QCOMPARE(int(sessione().TotalePezziCarrello), 3);
        QCOMPARE(sessione().TotaleCarrello, v("110"));
        QCOMPARE(sessione().SpesaContrassegnoCarrello, Valuta());
        sessione().DbLocale->esegui("DELETE FROM Carrello");
        ApriCarrello();
        QCOMPARE(int(sessione().TotalePezziCarrello), 0);
        QCOMPARE(sessione().TotaleCarrello, Valuta());
    }

    // More than 32767 pieces overflow the piece count: the overflow is reported and no total moves, not
    // even the fees (which the optician's new values would otherwise change).
    void tooManyPiecesLeaveEveryTotalAsItWas_data() {
        QTest::addColumn<QList<Linea>>("linee");
        QTest::newRow("32768") << QList<Linea>{{32000, "10", 22}, {768, "10", 22}};
        QTest::newRow("35000") << QList<Linea>{{20000, "10", 22}, {15000, "10", 22}};
    }
    void tooManyPiecesLeaveEveryTotalAsItWas() {
        QFETCH(QList<Linea>, linee);
        auto& s = sessione();
        s.SpesaTrasportoOttico = 7.50;
        s.SpesaContrassegnoOttico = 5.99;
        // This valid cart of 3 pieces stays in the table, so the overflowing calls really count
        // 32771 and 35003 pieces. The goods reach just 20 + 10 + 10 = 40, below the limit, so the
        // new fees of 9 and 4 would show if any total were stored before the overflow is found.
        aggiungi({3, "20", 22});
        ApriCarrello();
        const Totali prima = totali();
        QCOMPARE(int(prima.pezzi), 3);
        QCOMPARE(prima.contrassegno, v("5.99"));

        for (const Linea& l : linee)
            aggiungi(l);
        s.SpesaTrasportoOttico = 9.0;
        s.SpesaContrassegnoOttico = 4.0;
        ApriCarrello();

        QCOMPARE(amb->dialoghi.testi(), QStringList({"Errore: 6 - Overflow in: ApriCarrello"}));
        stessiTotali(totali(), prima);
    }

    void aFailingUpdateIsReportedAndChangesNothing() {
        aggiungi({1, "10", 22});
        ApriCarrello();
        const Totali prima = totali();
        // Renaming the table makes statements on Carrello fail while the database stays open. One
        // dialog is expected, so the calculation must stop at the first failure, and the earlier
        // totals must survive it.
        sessione().DbLocale->esegui("ALTER TABLE Carrello RENAME TO CarrelloVecchio");
        ApriCarrello();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY(amb->dialoghi.ultimo().startsWith("Errore: 3265 - "));
        QVERIFY(amb->dialoghi.ultimo().endsWith(" in: ApriCarrello"));
        stessiTotali(totali(), prima);
    }

    void noLocalDatabaseIsReported() {
        sessione().DbLocale.reset();
        ApriCarrello();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({"Errore: 91 - Variabile oggetto o variabile del blocco With non impostata in: "
                              "ApriCarrello"}));
    }
};

QTEST_GUILESS_MAIN(TestApriCarrello)
#include "tst_ApriCarrello.moc"
