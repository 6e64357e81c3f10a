// The price-list rules against the tests' server and a real local cart: every kind, sign and value form,
// the range test, solutions counted by the piece, the order TUTTI then the customer and ARTICOLO, GENERE,
// LINEA, the four messages, the list price given back to lines whose discount no longer holds, and what
// a failure leaves. Every case checks the three priced columns of every line.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ApplicaSconto.h"
#include "DatabaseLocaleProva.h"
#include "RicalcolaCarrello.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QtTest>

using namespace RigheProva;

namespace {

// The columns a rule of a case gives, in this order.
const QString ColonneRegola =
    "INSERT INTO lc_prezzario (id, cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, "
    "Prezzo, Sconto) VALUES ";

// The warnings end with the id of the rule they concern, so the expected text is the fixed part
// followed directly by that number.
QString messaggio(const char* testo, int id) {
    return QString::fromUtf8(testo) + QString::number(id);
}

} // namespace

// Runs RicalcolaCarrello() on a cart file built for the test and on rules written to the server,
// then reads back the prices and the messages shown. rules() and pricesAreExactCurrency() are
// driven by tables; the methods after them cover runs that are repeated, need no rules or fail.
// The session is the shared state: init() sets connection, customer and environment before each
// row, and preparaCarrello() opens the cart there, so the cart and the rules must both be in place
// before the call under test.
class TestRicalcolaCarrello : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Kept for the whole run and used to write the rules, since some tests drop or close the
    // session's own connection.
    std::shared_ptr<ConnessioneServer> server;

    // Builds the cart database from scratch and opens it as the session's local one. altroSql goes
    // ahead of the inserts, so a trigger given there already exists when the lines arrive; one on
    // updates does not react to them.
    void preparaCarrello(const QList<RigaProva>& righe, const QString& altroSql = {}) {
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, altroSql + inserimenti(righe)), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
    }
    // Replaces the whole price list. The server's tables are recreated only once per run, so
    // without the DELETE the rules of the previous row would still apply. valori holds one or more
    // bracketed tuples in the column order of ColonneRegola; an empty text leaves no rule.
    void preparaRegole(const QString& valori) {
        server->esegui("DELETE FROM lc_prezzario");
        if (!valori.isEmpty()) server->esegui(ColonneRegola + valori);
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(), QString());
        server = ServerProva::connessione();
    }
    // Qt Test calls this before every data row, so each row starts with a new environment and a
    // session connected again, whatever the previous test did to the connection.
    void init() {
        amb = std::make_unique<AmbienteProva>();
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
        sessione().CodiceCliente = "RSS001";
    }
    void cleanup() { amb.reset(); }

    void rules_data() {
        QTest::addColumn<QList<RigaProva>>("righe");
        QTest::addColumn<QString>("regole"); // (id, cliente, TipoSconto, Categoria, linea, Articolo, qta_min,
                                             // qta_max, segno, Prezzo, Sconto)
        QTest::addColumn<QStringList>(
            "attesi"); // per line: acquisto_variaz totale_acquisto_variaz variazione
        QTest::addColumn<QStringList>("messaggi");

        const RigaProva lac{.codice = "A1", .categoria = "LAC", .acquisto = "10"};
        // A line of q pieces at list price 10 with the matching total: lacDa(4) has total 40.
        auto lacDa = [&](int q) {
            RigaProva r = lac;
            r.quantita = q;
            r.totale = QString::number(10 * q);
            return r;
        };
        const RigaProva lenti{
            .codice = "L1", .categoria = "LENTI", .quantita = 1, .acquisto = "50", .totale = "50"};

        // 4 + 6 = 10 pieces reach the lower bound together, though neither line does alone. The
        // price becomes 10 - 2 = 8, the totals 32 and 48, and variazione is the new total less the
        // list total: 32 - 40 = -8, 48 - 60 = -12.
        QTest::newRow("family rule, 4 + 6 pieces in 10-99: both lines repriced, other family untouched")
            << QList<RigaProva>{lacDa(4), lacDa(6), lenti}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',2,0)"
            << QStringList{"8 32 -8", "8 48 -12", "50 50 0"} << QStringList{};
        QTest::newRow("family rule, 4 + 5 pieces: neither line")
            << QList<RigaProva>{lacDa(4), lacDa(5)} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',2,0)"
            << QStringList{"10 40 0", "10 50 0"} << QStringList{};
        {
            // 99 pieces sit on the upper bound, while the other line has a range of 10 to 10. 51 x
            // 99 = 5049, which is 99 above the list total 4950.
            RigaProva tante = lenti;
            tante.quantita = 99;
            tante.totale = "4950";
            QTest::newRow("both bounds are inclusive")
                << QList<RigaProva>{lacDa(10), tante}
                << "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,10,'-',1,0),"
                   "(2,'TUTTI','GENERE','LENTI',NULL,NULL,1,99,'+',1,0)"
                << QStringList{"9 90 -10", "51 5049 99"} << QStringList{};
        }
        QTest::newRow("amount: - 2 on 10 x 3")
            << QList<RigaProva>{lacDa(3)} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',2,0)"
            << QStringList{"8 24 -6"} << QStringList{};
        QTest::newRow("percentage when Prezzo is 0: + 10% on 10 x 3")
            << QList<RigaProva>{lacDa(3)} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+',0,10)"
            << QStringList{"11 33 3"} << QStringList{};
        {
            RigaProva r{.codice = "P1", .categoria = "LAC", .quantita = 2, .acquisto = "12", .totale = "24"};
            QTest::newRow("percentage when Prezzo is Null: - 25% on 12 x 2")
                << QList<RigaProva>{r} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',NULL,25)"
                << QStringList{"9 18 -6"} << QStringList{};
        }
        {
            RigaProva cartoni{.codice = "S12",
                              .categoria = "LIQUIDI_FIRMATO",
                              .udm = "CARTONE",
                              .quantita = 2,
                              .altro2 = 12,
                              .acquisto = "9",
                              .totale = "216"};
            // 2 cartons of 12 are 24 pieces, inside 20-30; the bare quantity 2 would miss the
            // range. The price is per piece: 7.5 x 24 = 180, and 180 - 216 = -36.
            QTest::newRow("fixed price 7.5 on 2 cartons of 12: range and total in pieces")
                << QList<RigaProva>{cartoni}
                << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,20,30,'=',7.5,0)"
                << QStringList{"7.5 180 -36"} << QStringList{};
        }
        {
            RigaProva cartoni{.codice = "S6",
                              .categoria = "LIQUIDI",
                              .udm = "CARTONE",
                              .quantita = 3,
                              .altro2 = 6,
                              .acquisto = "10",
                              .totale = "180"};
            // The range 18-18 admits only 3 x 6 pieces. 20% off 10 gives 8, and 8 x 18 = 144.
            QTest::newRow("percentage on 3 cartons of 6: the total scales with the cartons")
                << QList<RigaProva>{cartoni} << "(1,'TUTTI','GENERE','LIQUIDI',NULL,NULL,18,18,'-',0,20)"
                << QStringList{"8 144 -36"} << QStringList{};
        }
        {
            RigaProva cartone{.codice = "S24",
                              .categoria = "LIQUIDI_FIRMATO",
                              .udm = "CARTONE",
                              .quantita = 1,
                              .altro2 = 24,
                              .acquisto = "2",
                              .totale = "48"};
            QTest::newRow("amount on one carton of 24")
                << QList<RigaProva>{cartone} << "(1,'TUTTI','ARTICOLO',NULL,NULL,'S24',24,24,'-',0.5,0)"
                << QStringList{"1.5 36 -12"} << QStringList{};
        }
        {
            // Sold by the piece, so altro2 must not multiply: this line counts 2 pieces, not 4,
            // beside the 12 of the carton.
            RigaProva pezzi{.codice = "SP",
                            .categoria = "LIQUIDI_FIRMATO",
                            .udm = "PZ",
                            .quantita = 2,
                            .altro2 = 2,
                            .acquisto = "5",
                            .totale = "10"};
            RigaProva cartone{.codice = "SC",
                              .categoria = "LIQUIDI_FIRMATO",
                              .udm = "CARTONE",
                              .quantita = 1,
                              .altro2 = 12,
                              .acquisto = "4.5",
                              .totale = "54"};
            // 2 + 12 = 14 just reaches the lower bound. Each total uses its own line's pieces: 4.5
            // x 2 = 9 and 4 x 12 = 48.
            QTest::newRow("solutions by the piece first, then by the carton: each line counts its own pieces")
                << QList<RigaProva>{pezzi, cartone}
                << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,14,100,'-',0.5,0)"
                << QStringList{"4.5 9 -1", "4 48 -6"} << QStringList{};
            // The range 14-14 fails if either line is miscounted, and the swapped order shows that
            // the first line's unit does not decide for the group.
            QTest::newRow("solutions by the carton first, then by the piece")
                << QList<RigaProva>{cartone, pezzi}
                << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,14,14,'-',0.5,0)"
                << QStringList{"4 48 -6", "4.5 9 -1"} << QStringList{};
            // Counting quantities as they stand would give 1 + 2 = 3 and apply the rule; the 14
            // real pieces are outside 1-3.
            QTest::newRow("the carton's pieces keep a group out of a range by cartons")
                << QList<RigaProva>{cartone, pezzi}
                << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,1,3,'-',0.5,0)"
                << QStringList{"4.5 54 0", "5 10 0"} << QStringList{};
        }
        // Discounts do not add up: each rule starts from the list price and the last one applied
        // stands. The result is 10 - 3 = 7, not 8 - 3 = 5, and the customer's rule comes last even
        // though it has the lower id.
        QTest::newRow(
            "everyone's rule, then the customer's: the customer's stands; another customer's is not read")
            << QList<RigaProva>{lacDa(3)}
            << "(1,'RSS001','GENERE','LAC',NULL,NULL,1,99,'-',3,0),"
               "(2,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',2,0),"
               "(3,'BNC002','GENERE','LAC',NULL,NULL,1,99,'=',1,0)"
            << QStringList{"7 21 -9"} << QStringList{};
        {
            RigaProva a1{.codice = "A1", .categoria = "LAC", .linea = "L1", .acquisto = "10", .totale = "10"};
            RigaProva a2{.codice = "A2", .categoria = "LAC", .linea = "L2", .acquisto = "10", .totale = "10"};
            RigaProva a3{.codice = "A3", .categoria = "LENTI", .acquisto = "50", .totale = "50"};
            // A1 gets 11 from GENERE and then 9 from LINEA, counted from the list price 10. A2
            // gets 5 from ARTICOLO and then 11 from GENERE, so the article's price is overwritten.
            // A3 keeps 40, as no later rule covers it. In id order A1 would end at 11 and A2 at 5.
            QTest::newRow("ARTICOLO, then GENERE, then LINEA, whatever their ids")
                << QList<RigaProva>{a1, a2, a3}
                << "(1,'TUTTI','LINEA','LAC','L1',NULL,1,99,'-',1,0),"
                   "(2,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+',1,0),"
                   "(3,'TUTTI','ARTICOLO',NULL,NULL,'A2',1,99,'=',5,0),"
                   "(4,'TUTTI','ARTICOLO',NULL,NULL,'A3',1,99,'=',40,0)"
                << QStringList{"9 9 -1", "11 11 1", "40 40 -10"} << QStringList{};
            // Whose rule it is weighs more than its kind: 9 from everyone's LINEA rule is replaced
            // by the customer's 6. Sorting by kind first would end at 9.
            QTest::newRow("the customer's article rule comes after everyone's line rule")
                << QList<RigaProva>{a1}
                << "(1,'RSS001','ARTICOLO',NULL,NULL,'A1',1,99,'=',6,0),"
                   "(2,'TUTTI','LINEA','LAC','L1',NULL,1,99,'-',1,0)"
                << QStringList{"6 6 -4"} << QStringList{};
        }
        {
            RigaProva x{.codice = "X1", .categoria = "LENTI", .linea = "X", .acquisto = "50", .totale = "50"};
            // The last three rules would set the LAC price to 1 if they ran, so 9 shows they were
            // passed over.
            QTest::newRow("kinds in any letter case apply; other kinds are skipped without a message")
                << QList<RigaProva>{lacDa(1), x}
                << "(1,'TUTTI','genere','LAC',NULL,NULL,1,99,'-',1,0),"
                   "(2,'TUTTI','Linea','LENTI','X',NULL,1,99,'-',5,0),"
                   "(3,'TUTTI','FAMIGLIA','LAC',NULL,NULL,1,99,'=',1,0),"
                   "(4,'TUTTI','','LAC',NULL,NULL,1,99,'=',1,0),"
                   "(5,'TUTTI',NULL,'LAC',NULL,NULL,1,99,'=',1,0)"
                << QStringList{"9 9 -1", "45 45 -5"} << QStringList{};
        }
        {
            // The doubled apostrophes in the rules are SQL quoting, so the stored values are A'1
            // and l'oro; they must match a'1 and L'Oro in the cart.
            RigaProva apice{.codice = "a'1", .categoria = "LAC", .acquisto = "10", .totale = "10"};
            RigaProva oro{
                .codice = "B2", .categoria = "Lac", .linea = "L'Oro", .acquisto = "10", .totale = "10"};
            QTest::newRow(
                "codes, families and lines compared without regard to case, apostrophes as themselves")
                << QList<RigaProva>{apice, oro}
                << "(1,'TUTTI','ARTICOLO',NULL,NULL,'A''1',1,99,'=',5,0),"
                   "(2,'TUTTI','LINEA','LAC','l''oro',NULL,1,99,'-',1,0)"
                << QStringList{"5 5 -5", "9 9 -1"} << QStringList{};
        }
        {
            // Both lines arrive already discounted. 3 pieces no longer reach 10, and no rule at
            // all covers the second line; both must return to the list price with variazione 0.
            RigaProva scontata = lacDa(3);
            scontata.unitarioVar = "8";
            scontata.totaleVar = "24";
            scontata.variazione = "-6";
            RigaProva vecchia = lenti;
            vecchia.unitarioVar = "45";
            vecchia.totaleVar = "45";
            vecchia.variazione = "-5";
            QTest::newRow("a discount whose condition no longer holds gives way to the list price")
                << QList<RigaProva>{scontata, vecchia} << "(1,'TUTTI','GENERE','LAC',NULL,NULL,10,99,'-',2,0)"
                << QStringList{"10 30 0", "50 50 0"} << QStringList{};
        }
        // 5 pieces satisfy the one bound each rule does have, so a Null read as no limit would
        // change the price.
        QTest::newRow("a Null bound skips the rule")
            << QList<RigaProva>{lacDa(5)}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,NULL,99,'-',1,0),"
               "(2,'TUTTI','GENERE','LAC',NULL,NULL,1,NULL,'-',1,0)"
            << QStringList{"10 50 0"} << QStringList{};
        // 0 pieces lie within 0-99, so the range test alone would accept these groups; the absence
        // of lines has to decide.
        QTest::newRow("a group with no cart line is skipped, even from 0 pieces")
            << QList<RigaProva>{lacDa(5)}
            << "(1,'TUTTI','GENERE','MONTFIRM',NULL,NULL,0,99,'=',1,0),"
               "(2,'TUTTI','ARTICOLO',NULL,NULL,'ZZ',0,99,'=',1,0),"
               "(3,'TUTTI','LINEA','LAC','L9',NULL,0,99,'=',1,0)"
            << QStringList{"10 50 0"} << QStringList{};
        // Rule 11 has an unknown sign too but stays silent, because 1 piece is outside 50-99: the
        // sign is judged only for a rule in range. Rule 10 shows that a trailing blank makes a
        // sign unknown. Rule 8 still applies, 10 - 2 = 8.
        QTest::newRow("unknown signs: one message each, the rule skipped, the next ones applied")
            << QList<RigaProva>{lacDa(1)}
            << "(7,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'*',1,0),"
               "(8,'RSS001','GENERE','LAC',NULL,NULL,1,99,'-',2,0),"
               "(9,'TUTTI','GENERE','LAC',NULL,NULL,1,99,NULL,1,0),"
               "(10,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+ ',1,0),"
               "(11,'TUTTI','GENERE','LAC',NULL,NULL,50,99,'*',1,0)"
            << QStringList{"8 8 -2"}
            << QStringList{messaggio(MessaggiSconto::SegnoSconosciuto, 7),
                           messaggio(MessaggiSconto::SegnoSconosciuto, 9),
                           messaggio(MessaggiSconto::SegnoSconosciuto, 10)};
        // Rule 6 gets the message for a wrong value because -2 is not above 0, so Sconto is taken
        // instead, and that is Null.
        QTest::newRow("a value of 0 or no value: their messages, the line untouched")
            << QList<RigaProva>{lacDa(2)}
            << "(4,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',0,0),"
               "(5,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+',NULL,NULL),"
               "(6,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',-2,NULL)"
            << QStringList{"10 20 0"}
            << QStringList{messaggio(MessaggiSconto::ValoreZero, 4),
                           messaggio(MessaggiSconto::ValoreErrato, 5),
                           messaggio(MessaggiSconto::ValoreErrato, 6)};
        // Sconto here is a usable 10, 5 or 2, so the value check passes; a percentage cannot stand
        // in for a fixed price, and the line keeps 10.
        QTest::newRow("a fixed price that is not above 0: its message, never a price of 0")
            << QList<RigaProva>{lacDa(2)}
            << "(11,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',0,10),"
               "(12,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',NULL,5),"
               "(13,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',-1,2)"
            << QStringList{"10 20 0"}
            << QStringList{messaggio(MessaggiSconto::PrezzoFissoErrato, 11),
                           messaggio(MessaggiSconto::PrezzoFissoErrato, 12),
                           messaggio(MessaggiSconto::PrezzoFissoErrato, 13)};
        // Rule 16 falls back from -1 to Sconto 0 and reports a zero value; no second message about
        // the fixed price follows, so each rule gives one message.
        QTest::newRow("a fixed price rule's value is checked first: Sconto stands for a Prezzo not above 0")
            << QList<RigaProva>{lacDa(2)}
            << "(14,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',0,0),"
               "(15,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',NULL,NULL),"
               "(16,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'=',-1,0)"
            << QStringList{"10 20 0"}
            << QStringList{messaggio(MessaggiSconto::ValoreZero, 14),
                           messaggio(MessaggiSconto::ValoreErrato, 15),
                           messaggio(MessaggiSconto::ValoreZero, 16)};
    }
    void rules() {
        QFETCH(QList<RigaProva>, righe);
        QFETCH(QString, regole);
        QFETCH(QStringList, attesi);
        QFETCH(QStringList, messaggi);
        preparaCarrello(righe);
        preparaRegole(regole);

        RicalcolaCarrello();

        QCOMPARE(prezziCarrello(), prezzi(attesi));
        QCOMPARE(amb->dialoghi.testi(), messaggi);
        for (const auto& m : amb->dialoghi.mostrati()) {
            QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
            QCOMPARE(m.icona, Dialoghi::Icona::Nessuna);
        }
    }

    // The rules compute in currency: each line's unit price has four decimals, its total is that price
    // times its pieces exactly, and what is stored is those amounts, with no binary remainder (so the
    // cart's totals and the order sent agree on every line).
    void pricesAreExactCurrency_data() {
        QTest::addColumn<RigaProva>("riga");
        QTest::addColumn<QString>("regola");
        QTest::addColumn<QString>("attesi"); // acquisto_variaz totale_acquisto_variaz variazione
        // As doubles 0.1 + 0.2 is 0.30000000000000004, which the equality check in the test would
        // catch.
        QTest::newRow("0,1 + 0,2 on 3 pieces")
            << RigaProva{.codice = "A", .categoria = "LAC", .quantita = 3, .acquisto = "0.1", .totale = "0.3"}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'+',0.2,0)"
            << "0.3 0.9 0.6";
        // The unit price 0.86625 is stored as 0.8662, and 0.8662 x 70 = 60.634; rounding only the
        // total would give 60.6375.
        QTest::newRow("12,5% off 0,99 on 70 pieces: the unit price rounded, then times the pieces")
            << RigaProva{.codice = "A",
                         .categoria = "LAC",
                         .quantita = 70,
                         .acquisto = "0.99",
                         .totale = "69.3"}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',0,12.5)"
            << "0.8662 60.634 -8.666";
        QTest::newRow("33,3333% off 10 on 3 pieces")
            << RigaProva{.codice = "A", .categoria = "LAC", .quantita = 3, .acquisto = "10", .totale = "30"}
            << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',0,33.3333)"
            << "6.6667 20.0001 -9.9999";
        // 0.5% of 26.9899 is 0.1349495. Rounding first to 0.13495 and then to four decimals would
        // take off 0.135 and leave 26.8549.
        QTest::newRow("0,5% of 26,9899 rounded once") << RigaProva{.codice = "A",
                                                                   .categoria = "LAC",
                                                                   .quantita = 1,
                                                                   .acquisto = "26.9899",
                                                                   .totale = "26.9899"}
                                                      << "(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',0,0.5)"
                                                      << "26.855 26.855 -0.1349";
        QTest::newRow("a fixed 0,7 on 3 cartons of 12")
            << RigaProva{.codice = "S",
                         .categoria = "LIQUIDI_FIRMATO",
                         .udm = "CARTONE",
                         .quantita = 3,
                         .altro2 = 12,
                         .acquisto = "0.8",
                         .totale = "28.8"}
            << "(1,'TUTTI','GENERE','LIQUIDI_FIRMATO',NULL,NULL,1,99,'=',0.7,0)"
            << "0.7 25.2 -3.6";
    }
    void pricesAreExactCurrency() {
        QFETCH(RigaProva, riga);
        QFETCH(QString, regola);
        QFETCH(QString, attesi);
        preparaCarrello({riga});
        preparaRegole(regola);
        RicalcolaCarrello();
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QCOMPARE(prezziCarrello(), QStringList{prezzi(attesi)});
        // Stored as the doubles of those very amounts.
        QVariantList valori;
        for (const QString& a : attesi.split(' '))
            valori << Valuta::daTestoSql(a)->toDouble();
        // The database itself compares for equality, with no tolerance, because a price turned
        // into text could hide a remainder. The cart has one line, so one row answers; the values
        // are bound in the order of the columns.
        const Recordset esatti = sessione().DbLocale->interroga(
            "SELECT acquisto_variaz = ? AND totale_acquisto_variaz = ? AND variazione = ? AS esatti "
            "FROM Carrello",
            valori);
        QCOMPARE(esatti.value("esatti").toInt(), 1);
    }

    // No state may survive from one run to the next that would silence a rule already reported.
    void aWrongRuleSpeaksAgainAtEveryRun() {
        RigaProva r{.codice = "A1", .categoria = "LAC", .quantita = 1, .acquisto = "10", .totale = "10"};
        preparaCarrello({r});
        preparaRegole("(3,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',0,0)");
        RicalcolaCarrello();
        RicalcolaCarrello();
        QCOMPARE(amb->dialoghi.testi(), QStringList(2, messaggio(MessaggiSconto::ValoreZero, 3)));
    }

    // With no line there are no prices to check, so the dropped connection is what would reveal a
    // needless read.
    void anEmptyCartReadsNoRule() {
        preparaCarrello({});
        sessione().Cn.reset(); // a rule read would fail and be reported
        RicalcolaCarrello();
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    // The rules cannot be read: the report names the procedure and no line changes, not even back to its
    // list price.
    void rulesThatCannotBeReadLeaveTheLinesAsTheyWere() {
        RigaProva r{.codice = "A1",
                    .categoria = "LAC",
                    .quantita = 3,
                    .acquisto = "10",
                    .totale = "30",
                    .unitarioVar = "8",
                    .totaleVar = "24",
                    .variazione = "-6"};
        preparaCarrello({r});
        preparaRegole("(1,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',1,0)");
        // Closed only after the rules are written. The price 8 tells the outcomes apart: the rule
        // would give 9, a return to the list price 10.
        sessione().Cn->chiudi();
        RicalcolaCarrello();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{
                     "Errore: 3704 - Operazione non consentita se l'oggetto è chiuso. in: RicalcolaCarrelo"});
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"8 24 -6"}));
    }

    // A rule whose statement the local database refuses is reported under its own procedure's name;
    // the rules after it still apply.
    void aRuleTheLocalDatabaseRefusesIsReportedAndTheNextApplies() {
        RigaProva a1{.codice = "A1", .categoria = "LAC", .acquisto = "10", .totale = "10"};
        RigaProva a2{.codice = "A2", .categoria = "LAC", .acquisto = "10", .totale = "10"};
        // The trigger refuses only the price 5, which rule 1 alone sets. That update is undone and
        // A1 still gets 9 from rule 2, as A2 does.
        preparaCarrello({a1, a2},
                        "CREATE TRIGGER niente5 BEFORE UPDATE ON Carrello WHEN NEW.acquisto_variaz = 5 "
                        "BEGIN SELECT RAISE(ABORT, 'prezzo rifiutato'); END;\n");
        preparaRegole("(1,'TUTTI','ARTICOLO',NULL,NULL,'A1',1,99,'=',5,0),"
                      "(2,'TUTTI','GENERE','LAC',NULL,NULL,1,99,'-',1,0)");
        RicalcolaCarrello();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().endsWith(" in: ApplicaSconto"), qPrintable(amb->dialoghi.ultimo()));
        QVERIFY(amb->dialoghi.ultimo().contains("prezzo rifiutato"));
        QCOMPARE(prezziCarrello(), prezzi(QStringList{"9 9 -1", "9 9 -1"}));
    }
};

QTEST_GUILESS_MAIN(TestRicalcolaCarrello)
#include "tst_RicalcolaCarrello.moc"
