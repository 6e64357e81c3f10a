// The showroom's panel caption and cart line, built from articles read from the tests' server.
#include "AmbienteProva.h"
#include "RigaCarrelloShowroom.h"
#include "ServerProva.h"

#include <QtTest>

namespace {

// F1 a frame, FN a frame without line and colour, P1 a pre-mounted glass, S1 a second-chance frame, A1 an
// accessory without VAT and public price, AN one without model, I1 an instrument, GN a frame row whose
// GENERE is Null.
const char* Articoli = R"SQL(
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, FORNITORE, CONF, PUBB, IVA) VALUES
('MONTATURE', 'F1', 'TONDO', 'CLASSIC', '50', 'NERO', 'LUCENTA', 31.5, 89.9, 22),
('MONTATURE', 'FN', 'TONDO', NULL, '50', NULL, NULL, 31.5, 89.9, 22),
('PREMONTATI', 'P1', 'LETTURA', 'READ', '50', 'NERO', 'LUCENTA', 8, 19, 22),
('MONTATURE', 'S1', 'RIVIERA', 'STOCK', '52', 'AVANA', 'OCCASIONI', 20, 120, 22),
('ACCESSORI', 'A1', 'PANNO', NULL, NULL, NULL, NULL, 1.2, NULL, NULL),
('ACCESSORI', 'AN', NULL, NULL, NULL, NULL, NULL, 1, 2, 22),
('STRUMENTAZIONE', 'I1', 'OTTOTIPO', NULL, NULL, NULL, 'STRUMENTI', 250, 400, 4),
(NULL, 'GN', 'SENZA GENERE', 'CLASSIC', '50', 'NERO', NULL, 10, 20, 22);
)SQL";

} // namespace

// The articles are inserted once and then just read; the environment, which records the dialogs
// shown, is new for each test, so the counts of dialogs start from none.
class TestRigaCarrelloShowroom : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;
    std::shared_ptr<ConnessioneServer> cn;

    // Returns the recordset standing on the article's row, ready to be read. A missing code is a
    // mistake in the test data and stops the whole program: QVERIFY cannot be used here, because
    // on failure it returns without a value.
    Recordset articolo(const QString& codice) {
        Recordset rs = cn->interroga("Select * from lc_articoli where CODICE = ?", {codice});
        if (rs.eof()) qFatal("no article %s", qPrintable(codice));
        return rs;
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(Articoli), QString());
        cn = ServerProva::connessione();
    }
    void init() { ambiente = std::make_unique<AmbienteProva>(); }
    void cleanup() { ambiente.reset(); }

    // The family is the one chosen in the showroom and is passed apart from the article, whose own
    // GENERE can differ. The rows show which of the two each kind of caption uses.
    void didascalia_data() {
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("frame: genre, line, model, colour, size") << "MONTATURE"
                                                                 << "F1"
                                                                 << "MONTATURE CLASSIC TONDO NERO 50";
        QTest::newRow("Null line and colour leave no double blank") << "MONTATURE"
                                                                    << "FN"
                                                                    << "MONTATURE TONDO 50";
        // The family passed is MONTATURE, yet the caption begins with PREMONTATI: for frames and
        // glasses the first word is the article's GENERE.
        QTest::newRow("pre-mounted glass") << "MONTATURE"
                                           << "P1"
                                           << "PREMONTATI READ LETTURA NERO 50";
        // STOCK here is the article's line, not the family: the caption is again GENERE, line,
        // model, colour and size.
        QTest::newRow("second-chance frame") << "STOCK FIRMATO"
                                             << "S1"
                                             << "MONTATURE STOCK RIVIERA AVANA 52";
        QTest::newRow("accessory: two blanks after the colon") << "ACCESSORI"
                                                               << "A1"
                                                               << "ACCESSORI:  PANNO";
        // The fixed part is the family with a colon and one blank; a model adds a blank of its own
        // before it, which is why the row above has two.
        QTest::newRow("accessory without model") << "ACCESSORI"
                                                 << "AN"
                                                 << "ACCESSORI: ";
        QTest::newRow("instrument") << "STRUMENTAZIONE"
                                    << "I1"
                                    << "STRUMENTAZIONE:  OTTOTIPO";
        // F1 has all its values, but for a family that is not one of the handled ones none of them
        // is used, and just the fixed part remains.
        QTest::newRow("another family") << "LIQUIDI"
                                        << "F1"
                                        << "LIQUIDI: ";
    }
    void didascalia() {
        QFETCH(QString, famiglia);
        QFETCH(QString, codice);
        QFETCH(QString, attesa);
        QCOMPARE(CreaDescrizioneOcchiale(famiglia, articolo(codice)), attesa);
        // Null columns must be passed over quietly; a caption that came out right after an error
        // dialog would still fail here.
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    void didascaliaSenzaGenere() {
        // A Null GENERE, unlike a Null line or colour, raises error 94. It is shown and not thrown
        // on, and the caption falls back to the family with its colon and blank, without the
        // model.
        QCOMPARE(CreaDescrizioneOcchiale("MONTATURE", articolo("GN")), QString("MONTATURE: "));
        QCOMPARE(ambiente->dialoghi.mostrati().size(), 1);
        // Just the number and the name of the routine are compared, so the wording of the message
        // between them may vary.
        QVERIFY(ambiente->dialoghi.ultimo().startsWith("Errore: 94 - "));
        QVERIFY(ambiente->dialoghi.ultimo().endsWith(" in: CreaDescrizioneOcchiale"));
    }

    void rigaDiUnaMontatura() {
        const Recordset a = articolo("F1");
        SceltaShowroom s;
        s.famiglia = "MONTATURE";
        // The caption goes into the choice and becomes the start of the line's description, to
        // which the type is added, so it must be made from the same article and family as the
        // line.
        s.didascalia = CreaDescrizioneOcchiale(s.famiglia, a);
        s.tipo = "Montatura Completa";
        s.potere = "+2,50"; // not part of a frame's line
        s.quantita = 2;
        // Valuta counts in ten-thousandths: 315000 is 31.5, the article's CONF, and the total
        // below is 2 x 31.5 = 63.
        s.costo = Valuta::daUnita(315000);
        s.totale = Valuta::daIntero(63);
        s.nota = "  consegna l'8  ";
        const RigaCarrello r = RigaCarrelloShowroom(a, s);
        // The showroom's lines carry 3 here, where those of the designer-frames catalogue carry 1.
        QCOMPARE(r.genere_articolo, 3);
        QCOMPARE(r.codice, std::optional<QString>("F1"));
        QCOMPARE(r.fornitore, std::optional<QString>("LUCENTA"));
        QCOMPARE(r.descrizione,
                 std::optional<QString>("MONTATURE CLASSIC TONDO NERO 50 TIPO: Montatura Completa"));
        QCOMPARE(r.Quantita, 2);
        QCOMPARE(r.acquisto, Valuta::daUnita(315000));
        // With no variation the varied cost and total repeat the plain ones.
        QCOMPARE(r.acquisto_variaz, Valuta::daUnita(315000));
        QCOMPARE(r.variazione, Valuta());
        QCOMPARE(r.Categoria, std::optional<QString>("MONTATURE"));
        // The public price is not part of the choice: it is read from the article, whose PUBB of
        // 89.9 is 899000 ten-thousandths.
        QCOMPARE(r.pubblico, Valuta::daUnita(899000));
        QCOMPARE(r.udm, std::optional<QString>("PZ"));
        QCOMPARE(r.totale_acquisto, Valuta::daIntero(63));
        QCOMPARE(r.totale_acquisto_variaz, Valuta::daIntero(63));
        QCOMPARE(r.linea, std::optional<QString>("CLASSIC"));
        QCOMPARE(r.modello, std::optional<QString>("TONDO"));
        QCOMPARE(r.CALIBRO, std::optional<QString>("50"));
        QCOMPARE(r.colore, std::optional<QString>("NERO"));
        QCOMPARE(r.aliquota_iva, int16_t(22));
        QCOMPARE(r.altro3, std::optional<QString>("  consegna l'8  ")); // as typed
        // The columns a showroom line does not fill must be without a value, not hold an empty
        // text, so that they can be told from text that was given.
        for (const auto& libero : {r.ponte, r.asta, r.Utente, r.Materiale, r.nr_colore, r.altro1})
            QVERIFY(!libero);
        QVERIFY(!r.altro2);
    }

    void descrizioni_data() {
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("variante");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("categoria");
        // The power is added after the type when the article is a pre-mounted glass and the family
        // is MONTATURE; the frame in rigaDiUnaMontatura() has the same family and power, and its
        // line leaves the power out.
        QTest::newRow("pre-mounted glass: type and power")
            << "MONTATURE"
            << "P1"
            << ""
            << "PREMONTATI READ LETTURA NERO 50 TIPO: Aste Sostituzione +2,50"
            << "PREMONTATI";
        // The article and the power are those of the row above and just the family differs: the
        // type stays, the power goes. GENERE alone is therefore not enough to decide.
        QTest::newRow("a pre-mounted glass in the stock family: no power")
            << "STOCK FIRMATO"
            << "P1"
            << ""
            << "PREMONTATI READ LETTURA NERO 50 TIPO: Aste Sostituzione"
            << "PREMONTATI";
        // The category is the article's GENERE, MONTATURE, and not the family STOCK FIRMATO under
        // which it was chosen.
        QTest::newRow("second-chance frame") << "STOCK FIRMATO"
                                             << "S1"
                                             << ""
                                             << "MONTATURE STOCK RIVIERA AVANA 52 TIPO: Aste Sostituzione"
                                             << "MONTATURE";
        // Accessories and instruments take the variant after " - " and ignore the type and the
        // power, although descrizioni() sets both for them too.
        QTest::newRow("accessory with a variant") << "ACCESSORI"
                                                  << "A1"
                                                  << "GRIGIO"
                                                  << "ACCESSORI:  PANNO - GRIGIO"
                                                  << "ACCESSORI";
        // An empty variant leaves out the separator as well, so the description is the caption
        // alone.
        QTest::newRow("accessory without variant") << "ACCESSORI"
                                                   << "A1"
                                                   << ""
                                                   << "ACCESSORI:  PANNO"
                                                   << "ACCESSORI";
        QTest::newRow("instrument with a variant") << "STRUMENTAZIONE"
                                                   << "I1"
                                                   << "LED"
                                                   << "STRUMENTAZIONE:  OTTOTIPO - LED"
                                                   << "STRUMENTAZIONE";
        QTest::newRow("instrument without variant") << "STRUMENTAZIONE"
                                                    << "I1"
                                                    << ""
                                                    << "STRUMENTAZIONE:  OTTOTIPO"
                                                    << "STRUMENTAZIONE";
    }
    void descrizioni() {
        QFETCH(QString, famiglia);
        QFETCH(QString, codice);
        QFETCH(QString, variante);
        QFETCH(QString, descrizione);
        QFETCH(QString, categoria);
        const Recordset a = articolo(codice);
        SceltaShowroom s;
        s.famiglia = famiglia;
        s.didascalia = CreaDescrizioneOcchiale(famiglia, a);
        // Type and power are the same for all the rows, whether the article uses them or not, so a
        // row also proves that they are left out where they do not belong.
        s.tipo = "Aste Sostituzione";
        s.potere = "+2,50";
        s.variante = variante;
        s.quantita = 1;
        const RigaCarrello r = RigaCarrelloShowroom(a, s);
        // The optional is deduced as one of QString, the type of the field; QCOMPARE wants the
        // same type on both sides.
        QCOMPARE(r.descrizione, std::optional(descrizione));
        QCOMPARE(r.Categoria, std::optional(categoria));
        QCOMPARE(r.udm, std::optional<QString>("PZ"));
    }

    void valoriMancanti() {
        // Caption, type and costs are left at their defaults, because this test looks just at what
        // comes from the article and at the note.
        SceltaShowroom s;
        s.famiglia = "ACCESSORI";
        s.quantita = 1;
        s.nota = "   ";
        const RigaCarrello a = RigaCarrelloShowroom(articolo("A1"), s);
        // A1 has neither public price nor VAT: numbers that are Null become zero, while the Null
        // line and supplier below stay without a value.
        QCOMPARE(a.pubblico, Valuta());
        QCOMPARE(a.aliquota_iva, int16_t(0));
        QVERIFY(!a.altro3); // blanks only: no note
        QVERIFY(!a.linea);
        QVERIFY(!a.fornitore);
        // The same choice is used again with another family, so that the frame's columns are read;
        // its size is there while line and colour are Null.
        s.famiglia = "MONTATURE";
        const RigaCarrello f = RigaCarrelloShowroom(articolo("FN"), s);
        QVERIFY(!f.linea);
        QVERIFY(!f.colore);
        QCOMPARE(f.CALIBRO, std::optional<QString>("50"));
        // The line is copied from the article as it is, even where it reads STOCK and the family
        // is MONTATURE.
        QCOMPARE(RigaCarrelloShowroom(articolo("S1"), s).linea, std::optional<QString>("STOCK"));
    }
};

QTEST_GUILESS_MAIN(TestRigaCarrelloShowroom)
#include "tst_RigaCarrelloShowroom.moc"
