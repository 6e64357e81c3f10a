// The cart lines of the designer-frames catalogue, built from rows the searches return from the tests'
// server and written to a real local cart: every column of a frame of the collection and of an article
// of the designer stock, Null prices, the type "Altro", the note as typed or left out, a Null VAT, the
// availability flag by warehouse; the descriptions of the quantity panel.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "DescrizioneOcchiale.h"
#include "Errore.h"
#include "MontatureProva.h"
#include "RigaCarrelloOcchiali.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QtTest>

namespace {

// The cart's only line, column by column ("<Null>" for Null), ID left out.
QStringList rigaScritta() {
    // Reads back through the session's local database, which init() opens. Selecting every column
    // means that one added to the cart table makes the exact comparisons fail until the expected
    // lists name it.
    Recordset rs = sessione().DbLocale->interroga("Select * from Carrello");
    // With no line, or more than one, the result is a single entry such as "lines: 0", so the
    // caller's comparison fails and prints the count instead of a misleading row.
    if (rs.recordCount() != 1) return {QStringLiteral("lines: %1").arg(rs.recordCount())};
    QStringList colonne;
    for (int c = 0; c < rs.fieldCount(); ++c) {
        if (rs.fieldName(c) == QLatin1String("ID")) continue;
        const QVariant v = rs.value(c);
        // Null is written apart from an empty text: a note left out reads "altro3=<Null>", an
        // empty one would read "altro3=".
        colonne << rs.fieldName(c) + "=" +
                       (v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("<Null>"));
    }
    return colonne;
}

// Fills the choice an optician makes in the quantity panel. altro stays without a value unless
// given, as just the type "Altro" test does.
SceltaOcchiale scelta(const QString& descrizione, const QString& tipo, int quantita, const QString& nota,
                      std::optional<QString> altro = std::nullopt) {
    SceltaOcchiale s;
    s.descrizione = descrizione;
    s.tipo = tipo;
    s.quantita = quantita;
    s.nota = nota;
    s.altro = std::move(altro);
    return s;
}

} // namespace

// The server's data are recreated once, since the tests just read frames and articles from there,
// while the environment and the local cart are made anew for each test: rigaScritta() counts on
// finding the one line its own test added.
class TestRigaCarrelloOcchiali : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::shared_ptr<ConnessioneServer> cn;

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql()), QString());
        cn = ServerProva::connessione();
    }
    void init() {
        // The environment comes first because it supplies the path; the file must then be created
        // before it can be opened into the session.
        amb = std::make_unique<AmbienteProva>();
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
        // 1 is the answer expected of a successful opening. On a failure init() ends here and the
        // test function is not run.
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
    }
    // Done here rather than left to the next init(), where the new environment would be built
    // before the assignment destroyed the old one, and the two would overlap.
    void cleanup() { amb.reset(); }

    void occhialeDellaCollezione() {
        const Recordset o = MontatureProva::occhiale(*cn, "8001");
        const QString descrizione = DescrizioneOcchiale(o);
        QCOMPARE(descrizione, QString("Occhiale:  VISTA ALPHA AURORA TONDO 52 001 NERO 52 18 140"));
        // The description made from the row is handed back in as part of the choice; the line adds
        // the type to it. Availability is worked out apart, from the same row and the optician's
        // warehouse.
        AggiungiRigaCarrello(RigaCarrelloOcchiale(
            o, scelta(descrizione, "Mont. Completa", 2, "nota dell'ottico"), DisponibilitaDi(o, "2")));
        // The lists are compared by position, so the cart's column order counts too. The totals
        // are 2 x 45.5 = 91, and the varied amounts equal the plain ones because variazione is 0.
        // The warehouse "2" gives altro1 "S" for this frame.
        QCOMPARE(
            rigaScritta(),
            (QStringList{"genere_articolo=1",
                         "codice=8001",
                         "fornitore=ALPHA",
                         "descrizione=Occhiale:  VISTA ALPHA AURORA TONDO 52 001 NERO 52 18 140 TIPO: Mont. "
                         "Completa",
                         "Quantita=2",
                         "acquisto=45.5",
                         "acquisto_variaz=45.5",
                         "variazione=0",
                         "Categoria=MONTFIRM",
                         "pubblico=120",
                         "udm=PZ",
                         "totale_acquisto=91",
                         "totale_acquisto_variaz=91",
                         "linea=AURORA",
                         "modello=TONDO 52",
                         "CALIBRO=52",
                         "colore=NERO",
                         "ponte=18",
                         "asta=140",
                         "Utente=UOMO",
                         "Materiale=ACETATO",
                         "nr_colore=001",
                         "altro1=S",
                         "altro2=<Null>",
                         "altro3=nota dell'ottico",
                         "aliquota_iva=22",
                         "imposta=<Null>"}));
        // Nothing in this test sets the flag itself: it has to come from building or adding the
        // line, and tells the session that the cart's totals are out of date.
        QVERIFY(sessione().CarrelloDaRicalcolare);
    }

    // Null prices and Null material and wearer, the type "Altro" with its text, a note of blanks, an
    // optician without a warehouse for a frame in stock in warehouse 10.
    void occhialeSenzaPrezzi() {
        const Recordset o = MontatureProva::occhiale(*cn, "8005");
        // The text of "Altro" follows the type after a blank, giving "TIPO: Altro lente sinistra".
        // The warehouse "0" gives availability "A" where the first test has "S".
        AggiungiRigaCarrello(RigaCarrelloOcchiale(
            o, scelta(DescrizioneOcchiale(o), "Altro", 1, "   ", QString("lente sinistra")),
            DisponibilitaDi(o, "0")));
        // Null is treated by kind of column: the Null prices become 0, and so do the totals, while
        // the Null wearer and material stay Null. The note of three blanks is stored as Null, not
        // as blanks.
        QCOMPARE(rigaScritta(),
                 (QStringList{
                     "genere_articolo=1",
                     "codice=8005",
                     "fornitore=BETA",
                     "descrizione=Occhiale:  VISTA BETA D'ORO MOD'A 004 ROSSO 51 17 140 TIPO: Altro lente "
                     "sinistra",
                     "Quantita=1",
                     "acquisto=0",
                     "acquisto_variaz=0",
                     "variazione=0",
                     "Categoria=MONTFIRM",
                     "pubblico=0",
                     "udm=PZ",
                     "totale_acquisto=0",
                     "totale_acquisto_variaz=0",
                     "linea=D'ORO",
                     "modello=MOD'A",
                     "CALIBRO=51",
                     "colore=ROSSO",
                     "ponte=17",
                     "asta=140",
                     "Utente=<Null>",
                     "Materiale=<Null>",
                     "nr_colore=004",
                     "altro1=A",
                     "altro2=<Null>",
                     "altro3=<Null>",
                     "aliquota_iva=22",
                     "imposta=<Null>"}));
    }

    void descrizioneSenzaValori() {
        const Recordset o = MontatureProva::occhiale(*cn, "8006");
        // Values that are Null are left out together with their separator, so the text ends at
        // "50" with no trailing blanks. The model is A\B, with a single backslash.
        QCOMPARE(DescrizioneOcchiale(o), QString("Occhiale:  VISTA BETA BOREALE A\\B 50"));
    }

    void articoloDelloStock() {
        const Recordset a = MontatureProva::articolo(*cn, "SF1");
        const QString descrizione = DescrizioneOcchialeStock(a);
        // Unlike a frame of the collection, the text begins with the article's GENERE and has no
        // "Occhiale:" before it. The first 52 belongs to the model "TONDO 52", the second is the
        // size.
        QCOMPARE(descrizione, QString("STOCK_FIRMATO AURORA TONDO 52 NERO 52"));
        // No availability is passed for the designer stock, so altro1 stays Null, as do bridge,
        // temple and colour number. The category is the article's GENERE instead of MONTFIRM, the
        // totals are 3 x 30 = 90, and the empty note becomes Null.
        AggiungiRigaCarrello(RigaCarrelloStock(a, scelta(descrizione, "Mont. Completa", 3, "")));
        QCOMPARE(rigaScritta(),
                 (QStringList{"genere_articolo=1",
                              "codice=SF1",
                              "fornitore=ALPHA",
                              "descrizione=STOCK_FIRMATO AURORA TONDO 52 NERO 52 TIPO: Mont. Completa",
                              "Quantita=3",
                              "acquisto=30",
                              "acquisto_variaz=30",
                              "variazione=0",
                              "Categoria=STOCK_FIRMATO",
                              "pubblico=60",
                              "udm=PZ",
                              "totale_acquisto=90",
                              "totale_acquisto_variaz=90",
                              "linea=AURORA",
                              "modello=TONDO 52",
                              "CALIBRO=52",
                              "colore=NERO",
                              "ponte=<Null>",
                              "asta=<Null>",
                              "Utente=UOMO",
                              "Materiale=ACETATO",
                              "nr_colore=<Null>",
                              "altro1=<Null>",
                              "altro2=<Null>",
                              "altro3=<Null>",
                              "aliquota_iva=22",
                              "imposta=<Null>"}));
    }

    // Null conf, pubb and IVA; the model's leading blank kept; the note as typed.
    void articoloSenzaPrezzi() {
        const Recordset a = MontatureProva::articolo(*cn, "SF2");
        // This note has text between its blanks, so it is stored untrimmed; just a note with
        // nothing but blanks, or an empty one, becomes Null.
        AggiungiRigaCarrello(RigaCarrelloStock(
            a, scelta(DescrizioneOcchialeStock(a), "Aste Sostituzione", 1, " l'asta destra ")));
        // The two blanks before TONDO are the separator and the model's own first character. The
        // Null IVA is stored as 0, while the fields this kind of line does not fill stay Null.
        QCOMPARE(rigaScritta(),
                 (QStringList{"genere_articolo=1",
                              "codice=SF2",
                              "fornitore=ALPHA",
                              "descrizione=STOCK_FIRMATO AURORA  TONDO D'ORO 49 TIPO: Aste Sostituzione",
                              "Quantita=1",
                              "acquisto=0",
                              "acquisto_variaz=0",
                              "variazione=0",
                              "Categoria=STOCK_FIRMATO",
                              "pubblico=0",
                              "udm=PZ",
                              "totale_acquisto=0",
                              "totale_acquisto_variaz=0",
                              "linea=AURORA",
                              "modello= TONDO",
                              "CALIBRO=49",
                              "colore=D'ORO",
                              "ponte=<Null>",
                              "asta=<Null>",
                              "Utente=DONNA",
                              "Materiale=METALLO",
                              "nr_colore=<Null>",
                              "altro1=<Null>",
                              "altro2=<Null>",
                              "altro3= l'asta destra ",
                              "aliquota_iva=0",
                              "imposta=<Null>"}));
    }

    void descrizioneStockSenzaGenere() {
        // The row is built in memory, with no query, to give the function a Null GENERE. The cells
        // are added in the order of the columns, so the Null one is GENERE.
        auto t = std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>{
            {"GENERE", TabellaDati::Tipo::Testo}, {"MODELLO", TabellaDati::Tipo::Testo}});
        t->cellaNulla();
        t->cella("TONDO", 5);
        // The error does not reach the caller: a fixed text comes back, written with a blank and
        // not with the underscore of the family's value, and the model is dropped although it is
        // there.
        QCOMPARE(DescrizioneOcchialeStock(Recordset(t)), QString("STOCK FIRMATO"));
        // Comparing the whole list also proves that the error was shown once and that nothing else
        // was.
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{"Errore: 94 - Utilizzo non valido di Null in: CreaDescrizioneOcchialeStock"});
    }
};

QTEST_GUILESS_MAIN(TestRigaCarrelloOcchiali)
#include "tst_RigaCarrelloOcchiali.moc"
