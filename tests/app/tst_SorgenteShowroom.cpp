// The showroom's family loads and searches, run on the tests' server: which articles each one lists, in
// which order, under the optician's exclusivity group, with every value bound.
#include "Errore.h"
#include "FamiglieShowroom.h"
#include "ServerProva.h"
#include "SorgenteShowroom.h"

#include <QtTest>

// Qt Test keeps data-table cells in QVariant, so both types must be registered before the
// addColumn and QFETCH calls below can use them.
Q_DECLARE_METATYPE(FamigliaShowroom)
Q_DECLARE_METATYPE(FiltriShowroom)

namespace {

// Frames F1..F6 (F4 of group 3, F5 with an apostrophe and an empty colour, F6 with a backslash),
// pre-mounted glasses P1 and P3 (group 3), stock S1 and S3 (group 3) and a stock line of another genre,
// accessories A1..A3 (A3 of group 3), instruments I1 and I2, contact lenses L1..L3, ophthalmic lenses
// O1, O2, a discounted designer stock article D1 and a group -2 frame N1.
const char* Catalogo = R"SQL(
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, TIPOLENTE, PORTATORE,
  INDICE, TRATTAMENTO, DIAMETRO, SFERO, CILINDRO, tipo_lac, ESCLUSIVO, ORDINAMENTO) VALUES
('MONTATURE', 'F1', 'TONDO', 'CLASSIC', '50', 'NERO', 'ACETATO', 'VISTA', 'UOMO', NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),
('MONTATURE', 'F2', 'TONDO', 'CLASSIC', '48', 'NERO', 'ACETATO', 'VISTA', 'DONNA', NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),
('MONTATURE', 'F3', 'AVIATOR', 'SPORT', '58', 'ORO', 'METALLO', 'SOLE', 'UOMO', NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('MONTATURE', 'F4', 'GATTO', 'CLASSIC', '52', 'ROSSO', 'ACETATO', 'VISTA', 'DONNA', NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),
('MONTATURE', 'F5', 'DOLCE VITA D''ORO', 'CLASSIC', '52', '', 'TITANIO', 'VISTA', 'DONNA', NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),
('MONTATURE', 'F6', 'LINEA A\\B', 'SPORT', '54', 'BLU\\NOTTE', 'METALLO', 'SOLE', 'UNISEX', NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),
('MONTATURE', 'F7', 'LINEA AXB', 'SPORT', '54', 'BLU', 'METALLO', 'SOLE', 'UNISEX', NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),
('PREMONTATI', 'P1', 'LETTURA', 'READ', '50', 'NERO', 'ACETATO', 'VISTA', 'UNISEX', NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('PREMONTATI', 'P3', 'LETTURA', 'READ', '50', 'BLU', 'ACETATO', 'VISTA', 'UNISEX', NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),
('MONTATURE', 'S1', 'RIVIERA', 'STOCK', '52', 'NERO', 'ACETATO', 'SOLE', 'UOMO', NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('MONTATURE', 'S3', 'MILANO', 'STOCK', '50', 'AVANA', 'ACETATO', 'VISTA', 'DONNA', NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),
('PREMONTATI', 'SP', 'LETTURA STOCK', 'STOCK', '50', 'NERO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('ACCESSORI', 'A1', 'PANNO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),
('ACCESSORI', 'A2', 'ASTUCCIO 100%', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('ACCESSORI', 'A3', 'ASTUCCIO 10 PEZZI', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),
('STRUMENTAZIONE', 'I1', 'OTTOTIPO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('STRUMENTAZIONE', 'I2', 'FRONTIFOCOMETRO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),
('LAC', 'L1', 'GIORNALIERA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'S', 1, 1),
('LAC', 'L2', 'TORICA MENSILE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'T', 1, 2),
('LAC', 'L3', 'TORICA GIORNALIERA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'T', 1, 3),
('LOF', 'O1', 'MONOFOCALE', NULL, NULL, NULL, 'ORGANICO', NULL, NULL, '1,50', 'AR', '65', '0', '0', NULL, 1, 1),
('LOF', 'O2', 'MONOFOCALE', NULL, NULL, NULL, 'ORGANICO', NULL, NULL, '1,60', 'AR', '70', '0', '-1', NULL, 1, 2),
('STOCK_FIRMATO', 'D1', 'FIRMATO SCONTATO', 'STOCK', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),
('MONTATURE', 'N1', 'NEGATIVO', 'CLASSIC', '50', 'NERO', 'ACETATO', 'VISTA', 'UOMO', NULL, NULL, NULL, NULL, NULL, NULL, -2, 1);
)SQL";

// Builds a filter set from name and value pairs, starting from the defaults of FiltriShowroom, so
// a field that isn't named stays unfiltered. Setting a field to an empty string is different from
// leaving it out: an empty colore selects F5 alone, while an untouched one selects every frame.
FiltriShowroom filtri(std::initializer_list<std::pair<QString, QString>> valori) {
    FiltriShowroom f;
    // The map points at the members of the local f, so writing through it changes the object
    // returned below. Keys passed by callers must match these names letter for letter, and a new
    // filter needs an entry here before a test can set it.
    const QMap<QString, QString*> campi{
        {"famiglia", &f.famiglia},       {"linea", &f.linea},
        {"colore", &f.colore},           {"tipoLente", &f.tipoLente},
        {"portatore", &f.portatore},     {"materiale", &f.materiale},
        {"calibro", &f.calibro},         {"modelloMontature", &f.modelloMontature},
        {"modelloLac", &f.modelloLac},   {"tipoLac", &f.tipoLac},
        {"indiceLof", &f.indiceLof},     {"diametroLof", &f.diametroLof},
        {"cilindroLof", &f.cilindroLof}, {"modelloAccessori", &f.modelloAccessori}};
    // Pairs are applied in order, so if a name is repeated the last value stays.
    for (const auto& [campo, valore] : valori)
        *campi.value(campo) = valore;
    return f;
}

} // namespace

// The tests share one connection and one catalogue, both set up in initTestCase. They only read
// from them, so no test depends on the rows another one leaves behind.
class TestSorgenteShowroom : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

    // Runs the statement with its bound values and returns the CODICE column in row order.
    // Comparing this list therefore checks the sorting as well as the selection. With no matching
    // row the loop doesn't run and the list is empty, which is what the group 0 case expects.
    QStringList codici(const SorgenteArticoli& s) {
        Recordset rs = cn->interroga(s.sql, s.parametri);
        QStringList r;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            r << rs.text("CODICE");
        return r;
    }

private slots:
    // Loads the catalogue before opening the connection. QCOMPARE returns from the function on a
    // mismatch, so a failed load leaves cn unset, and Qt Test then skips the test functions that
    // would use it.
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(Catalogo), QString());
        cn = ServerProva::connessione();
    }

    void famiglie() {
        // Round trip from family to text and back. The reverse lookup yields an optional, hence
        // the wrapped expected value.
        for (auto f : {FamigliaShowroom::Montature, FamigliaShowroom::StockFirmato,
                       FamigliaShowroom::Accessori, FamigliaShowroom::Strumentazione})
            QCOMPARE(FamigliaDaTesto(TestoFamiglia(f)), std::optional(f));
        // The lookup is exact: lower case and a trailing blank are both refused. STOCK_FIRMATO is
        // refused too, because it is the search code of the stock family, as checked at the end of
        // this test, and not its text.
        for (const char* altro :
             {"montature", "MONTATURE ", "STOCK_FIRMATO", "LIQUIDI", "LENTI A CONTATTO", ""})
            QVERIFY2(!FamigliaDaTesto(QString::fromLatin1(altro)), altro);
        QCOMPARE(FamigliaDaIndiceMenu(1), std::optional(FamigliaShowroom::StockFirmato));
        QCOMPARE(FamigliaDaIndiceMenu(5), std::optional(FamigliaShowroom::Strumentazione));
        // An index without a family gives an empty optional instead of a default family.
        QVERIFY(!FamigliaDaIndiceMenu(2));
        QCOMPARE(CodiceRicercaFamiglia(FamigliaShowroom::StockFirmato), QString("STOCK_FIRMATO"));
    }

    void caricamento_data() {
        QTest::addColumn<FamigliaShowroom>("famiglia");
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<QStringList>("attesi");
        // Group 1 gets no exclusivity condition, so all thirteen frames and pre-mounted glasses
        // appear, N1 of group -2 included. The sort is genre, ORDINAMENTO, line, model, colour,
        // calibre: F2 precedes F1 because they tie up to the calibre, 48 against 50, and P3
        // precedes P1 on colour, BLU against NERO.
        QTest::newRow("frames, group 1: both genres, every group")
            << FamigliaShowroom::Montature << 1
            << QStringList{"F4", "N1", "F3", "S3", "S1", "F2", "F1", "F5", "F7", "F6", "P3", "P1", "SP"};
        QTest::newRow("frames, group 3") << FamigliaShowroom::Montature << 3 << QStringList{"F4", "S3", "P3"};
        QTest::newRow("negative group") << FamigliaShowroom::Montature << -2 << QStringList{"N1"};
        // Zero is compared like any other group, not taken as "no group"; no row of the catalogue
        // carries it.
        QTest::newRow("group 0 sees none of them") << FamigliaShowroom::Montature << 0 << QStringList{};
        // SP and D1 also have the line STOCK but belong to other genres, so they stay out. S3
        // comes first because MILANO sorts before RIVIERA.
        QTest::newRow("stock: frames of the line STOCK only")
            << FamigliaShowroom::StockFirmato << 1 << QStringList{"S3", "S1"};
        QTest::newRow("stock, group 3") << FamigliaShowroom::StockFirmato << 3 << QStringList{"S3"};
        // A3 and A2 share ORDINAMENTO 1, so the model decides: after "ASTUCCIO 10" comes a blank
        // in one and a 0 in the other, and the blank sorts first. A1 follows with ORDINAMENTO 2.
        QTest::newRow("accessories by order, then model")
            << FamigliaShowroom::Accessori << 1 << QStringList{"A3", "A2", "A1"};
        QTest::newRow("instruments, group 3") << FamigliaShowroom::Strumentazione << 3 << QStringList{"I2"};
    }
    void caricamento() {
        QFETCH(FamigliaShowroom, famiglia);
        QFETCH(int, gruppo);
        QFETCH(QStringList, attesi);
        QCOMPARE(codici(SorgenteCaricamentoShowroom(famiglia, int16_t(gruppo))), attesi);
    }

    void testoDelCaricamento() {
        // Pins the exact text. The group is the only bound value, while genre and line are
        // constants written into the statement.
        const SorgenteArticoli s = SorgenteCaricamentoShowroom(FamigliaShowroom::StockFirmato, 3);
        QCOMPARE(s.sql, QString("Select * from lc_articoli where ESCLUSIVO = ? AND GENERE = 'MONTATURE' AND "
                                "LINEA = 'STOCK' ORDER BY GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO"));
        QCOMPARE(s.parametri, QVariantList{3});
        // Group 1 drops the ESCLUSIVO condition altogether, and a single-genre family sorts
        // without GENERE.
        QCOMPARE(
            SorgenteCaricamentoShowroom(FamigliaShowroom::Accessori, 1).sql,
            QString("Select * from lc_articoli where GENERE = 'ACCESSORI' ORDER BY ORDINAMENTO,MODELLO"));
    }

    // The genere column is the code handed to the search, which isn't always the genre looked up:
    // a family filter or the group can change it.
    void ricerca_data() {
        QTest::addColumn<QString>("genere");
        QTest::addColumn<FiltriShowroom>("filtri");
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<QStringList>("attesi");
        const QStringList tuttiMontatura{"F4", "N1", "F3", "S3", "S1", "F2", "F1",
                                         "F5", "F7", "F6", "P3", "P1", "SP"};
        QTest::newRow("frames, no filter") << "MONTATURE" << filtri({}) << 1 << tuttiMontatura;
        QTest::newRow("frames, group 3, no filter")
            << "MONTATURE" << filtri({}) << 3 << QStringList{"F4", "S3", "P3"};
        QTest::newRow("family PREMONTATI")
            << "MONTATURE" << filtri({{"famiglia", "PREMONTATI"}}) << 1 << QStringList{"P3", "P1", "SP"};
        QTest::newRow("family PREMONTATI, group 3")
            << "MONTATURE" << filtri({{"famiglia", "PREMONTATI"}}) << 3 << QStringList{"P3"};
        // Calibre 48 alone would already single out F2. The other five filters check that each
        // value is bound to its own column, since a swapped pair, such as line and colour, would
        // leave the list empty.
        QTest::newRow("every frames filter") << "MONTATURE"
                                             << filtri({{"linea", "CLASSIC"},
                                                        {"colore", "NERO"},
                                                        {"tipoLente", "VISTA"},
                                                        {"portatore", "DONNA"},
                                                        {"materiale", "ACETATO"},
                                                        {"calibro", "48"}})
                                             << 1 << QStringList{"F2"};
        QTest::newRow("an empty colour filters the empty colours")
            << "MONTATURE" << filtri({{"colore", ""}}) << 1 << QStringList{"F5"};
        // The C++ literal holds one backslash. The catalogue is a raw string, so its SQL carries
        // two, which the server reads as one.
        QTest::newRow("a backslash in a combo is compared as itself")
            << "MONTATURE" << filtri({{"colore", "BLU\\NOTTE"}}) << 1 << QStringList{"F6"};
        QTest::newRow("an apostrophe in the model")
            << "MONTATURE" << filtri({{"modelloMontature", "D'OR"}}) << 1 << QStringList{"F5"};
        // Where LIKE treats the backslash as its escape character, a pattern with A\B left as it
        // is would look for AB and miss F6, so the search has to escape it.
        QTest::newRow("a backslash in the model matches itself")
            << "MONTATURE" << filtri({{"modelloMontature", "A\\B"}}) << 1 << QStringList{"F6"};
        // The percent sign isn't escaped, so it covers both the X of F7 and the backslash of F6.
        QTest::newRow("a percent sign in the model is a wildcard")
            << "MONTATURE" << filtri({{"modelloMontature", "LINEA A%B"}}) << 1 << QStringList{"F7", "F6"};
        // The family filter replaces the stock code as the genre, which leaves D1 out and gives
        // the same list as loading the stock family.
        QTest::newRow("stock by the search button: family MONTATURE, line STOCK")
            << "STOCK_FIRMATO" << filtri({{"famiglia", "MONTATURE"}, {"linea", "STOCK"}}) << 1
            << QStringList{"S3", "S1"};
        // The code is written with a blank here and with an underscore in the next row; both are
        // accepted.
        QTest::newRow("stock with family TUTTO, group 1: the designer stock genre")
            << "STOCK FIRMATO" << filtri({}) << 1 << QStringList{"D1"};
        // Without a family, group 3 gets frames and pre-mounted glasses of any line: F4 is
        // CLASSIC, not STOCK.
        QTest::newRow("stock with family TUTTO, group 3: frames and pre-mounted")
            << "STOCK_FIRMATO" << filtri({}) << 3 << QStringList{"F4", "S3", "P3"};
        QTest::newRow("toric contact lenses")
            << "LAC" << filtri({{"tipoLac", "TORICHE"}}) << 1 << QStringList{"L2", "L3"};
        // The conditions are joined: GIORN matches L1 and L3, the toric type L2 and L3, so only L3
        // remains.
        QTest::newRow("contact lenses by model and type")
            << "LAC" << filtri({{"tipoLac", "TORICHE"}, {"modelloLac", "GIORN"}}) << 1 << QStringList{"L3"};
        QTest::newRow("another lens type filters nothing")
            << "LAC" << filtri({{"tipoLac", "ALTRO"}}) << 1 << QStringList{"L1", "L2", "L3"};
        QTest::newRow("ophthalmic lenses by index")
            << "LOF" << filtri({{"indiceLof", "1,60"}}) << 1 << QStringList{"O2"};
        // Accessories have a NULL line, so applying the CLASSIC filter would empty this list.
        QTest::newRow("accessories by model, frames filters ignored")
            << "ACCESSORI" << filtri({{"modelloAccessori", "ASTUCCIO"}, {"linea", "CLASSIC"}}) << 1
            << QStringList{"A3", "A2"};
        // A2 also contains 10, but no P follows it, so only A3 matches.
        QTest::newRow("accessories, model with a percent sign")
            << "ACCESSORI" << filtri({{"modelloAccessori", "10%P"}}) << 1 << QStringList{"A3"};
        QTest::newRow("instruments, group 3") << "STRUMENTAZIONE" << filtri({}) << 3 << QStringList{"I2"};
    }
    void ricerca() {
        QFETCH(QString, genere);
        // This local hides the helper function of the same name within the test body.
        QFETCH(FiltriShowroom, filtri);
        QFETCH(int, gruppo);
        QFETCH(QStringList, attesi);
        QCOMPARE(codici(SorgenteRicercaShowroom(genere, filtri, int16_t(gruppo))), attesi);
    }

    void testoDellaRicerca() {
        // Group 3, family PREMONTATI, model O'K.
        const SorgenteArticoli s = SorgenteRicercaShowroom(
            "MONTATURE", filtri({{"famiglia", "PREMONTATI"}, {"modelloMontature", "O'K"}}), 3);
        QCOMPARE(s.sql,
                 QString("Select * from lc_articoli where ESCLUSIVO = ? AND GENERE = ? and modello like ? "
                         "order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO"));
        // Values follow the order of the placeholders: group, genre, model. The genre is the
        // family chosen, not the code MONTATURE, and the model gets a percent sign on each side
        // while its apostrophe stays single, because it is bound and not written into the text.
        QCOMPARE(s.parametri, (QVariantList{3, "PREMONTATI", "%O'K%"}));
        // Group 1: a blank before the genre chosen.
        QCOMPARE(SorgenteRicercaShowroom("MONTATURE", filtri({{"famiglia", "MONTATURE"}}), 1).sql,
                 QString("Select * from lc_articoli where  GENERE = ? order by "
                         "GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO"));
    }

    // A code outside the known set must raise Errore number 5 before a source is returned. Codes
    // are case-sensitive, and text that merely begins with a valid code is refused as well.
    void codiceSconosciutoRifiutato() {
        for (const char* codice : {"LIQUIDI", "montature", "ACCESSORI' OR '1'='1", ""}) {
            try {
                SorgenteRicercaShowroom(QString::fromLatin1(codice), {}, 1);
                // Reached only if nothing was thrown; it ends the test and reports the code that
                // was accepted.
                QFAIL(codice);
            } catch (const Errore& e) {
                QCOMPARE(e.numero, 5);
            }
        }
    }
};

// The tests need no window system, so this main creates no GUI application. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSorgenteShowroom)
#include "tst_SorgenteShowroom.moc"
