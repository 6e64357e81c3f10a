// The frames-collection search on the tests' server: the statement as the screen sends it, the frames it
// finds and their order, the contains search of the model against the exact one of the other fields,
// wildcards, apostrophes and backslashes, the genre, the availability tick, the photo join that lists a
// frame once however many photos it has, and the line requirement.
#include "MontatureProva.h"
#include "Recordset.h"
#include "RicercaOcchiali.h"
#include "ServerProva.h"

#include <QtTest>
#include <functional>

// Checks the frame search in two ways: the exact SQL text and parameters for a few filter sets,
// and the bar codes that such statements find on the server. A FiltriOcchiali goes through
// IstruzioneRicercaOcchiali(), whose statement and parameters codiciTrovati() runs. The tables are
// filled once in initTestCase() and the tests only read them, so they need no fixed order among
// themselves. This declaration lets the filter set be a column of the test table.
Q_DECLARE_METATYPE(FiltriOcchiali)

namespace {

// Compared character by character with the built statement, blanks and letter case included. The
// aliases are also the field names of the result, so a change here goes together with the list of
// names in istruzioneDellEsempio().
const QString Base =
    "SELECT `Genere Magazzino` as Categoria,Fornitore,Linea,Modello, `Numero Colore` as nr_col,colore, "
    "Calibro as "
    "Cal, Ponte as Pon , Asta as Ast, `Costo Listino EURO` as Acquisto, `Prezzo Vendita Euro` as Pubblico,"
    "`Codice a Barre`,Materiale, Utente, Maga1,Maga2,Maga3,Maga4,Maga5,Maga6,Maga7,Maga8,Maga9,Maga10 ";
const QString Ordine = " order by `GENERE MAGAZZINO`,Fornitore,Linea,Modello";

FiltriOcchiali filtri(std::function<void(FiltriOcchiali&)> imposta) {
    FiltriOcchiali f;
    imposta(f);
    return f;
}

} // namespace

class TestRicercaOcchiali : public QObject {
    Q_OBJECT
    std::shared_ptr<ConnessioneServer> cn;

    // Returns the codes in the order the server sends them, without sorting, so comparing the list
    // checks the ORDER BY too.
    QStringList codiciTrovati(const FiltriOcchiali& f) {
        Recordset rs =
            cn->interroga(IstruzioneRicercaOcchiali(f).sql, IstruzioneRicercaOcchiali(f).parametri);
        QStringList codici;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codici << rs.text("Codice a Barre");
        return codici;
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(MontatureProva::sql()), QString());
        cn = ServerProva::connessione();
    }

    // A line chosen, a model typed, the genre VISTA, the availability tick, no photo tick.
    void istruzioneDellEsempio() {
        const FiltriOcchiali f = filtri([](FiltriOcchiali& f) {
            f.linea = "AURORA";
            f.modello = "TONDO";
            f.genere = "VISTA";
            f.soloDisponibili = true;
        });
        const IstruzioneSql i = IstruzioneRicercaOcchiali(f);
        QCOMPARE(i.sql, Base + "From T_Magazzini " + " where Disponibile = 'S' and " +
                            "`Modello` LIKE ? AND `Linea` LIKE ? and `Genere Magazzino` = ?" + Ordine);
        // The parameters follow the order of the question marks, model before line, not the order
        // in which the filters were set. Only the model is wrapped in % signs.
        QCOMPARE(i.parametri, (QVariantList{"%TONDO%", "AURORA", "VISTA"}));

        Recordset rs = cn->interroga(i.sql, i.parametri);
        QStringList campi;
        for (int c = 0; c < rs.fieldCount(); ++c)
            campi << rs.fieldName(c);
        QCOMPARE(campi,
                 (QStringList{"Categoria", "Fornitore", "Linea", "Modello",  "nr_col",   "colore",
                              "Cal",       "Pon",       "Ast",   "Acquisto", "Pubblico", "Codice a Barre",
                              "Materiale", "Utente",    "Maga1", "Maga2",    "Maga3",    "Maga4",
                              "Maga5",     "Maga6",     "Maga7", "Maga8",    "Maga9",    "Maga10"}));
        // The line is matched exactly (AURORA SPORT's TONDINO is not found); TONDO 49 before TONDO 52.
        QCOMPARE(codiciTrovati(f), (QStringList{"8002", "8001"}));
    }

    void soloDisponibiliSenzaLinea() {
        const FiltriOcchiali f = filtri([](FiltriOcchiali& f) { f.soloDisponibili = true; });
        const IstruzioneSql i = IstruzioneRicercaOcchiali(f);
        // With no genre chosen, the pattern '%' takes the place of the genre condition and gives
        // the 'and' before it something to join.
        QCOMPARE(i.sql, Base + "From T_Magazzini " + " where Disponibile = 'S' and " +
                            "`Genere Magazzino` like '%'" + Ordine);
        QCOMPARE(i.parametri, QVariantList());
        QCOMPARE(codiciTrovati(f), (QStringList{"8002", "8001", "8004", "8007", "8006", "8005"}));
    }

    void occhialiTrovati_data() {
        QTest::addColumn<FiltriOcchiali>("filtri");
        QTest::addColumn<QStringList>("codici");
        auto caso = [](const char* nome, std::function<void(FiltriOcchiali&)> imposta, QStringList codici) {
            QTest::newRow(nome) << filtri(imposta) << codici;
        };
        // 8003 is the SOLE frame and comes first because the genre is the first sort key.
        caso("a line: every genre, sold out too, by genre, supplier, line, model",
             [](FiltriOcchiali& f) { f.linea = "AURORA"; }, {"8003", "8002", "8001"});
        caso("the genre SOLE", [](FiltriOcchiali& f) { f.linea = "AURORA", f.genere = "SOLE"; }, {"8003"});
        caso("the model contains the text, across lines",
             [](FiltriOcchiali& f) { f.modello = "OND", f.soloDisponibili = true; },
             {"8002", "8001", "8004"});
        caso("a trailing blank stays part of the model",
             [](FiltriOcchiali& f) { f.modello = "TONDO ", f.soloDisponibili = true; }, {"8002", "8001"});
        // The line is compared with LIKE and the typed signs act as wildcards: AURORA% also takes
        // in AURORA SPORT, frame 8004.
        caso("a typed % in the line is a wildcard", [](FiltriOcchiali& f) { f.linea = "AURORA%"; },
             {"8003", "8002", "8001", "8004"});
        // LIKE itself knows no *, so it has to be turned into % before the search.
        caso("a typed * too", [](FiltriOcchiali& f) { f.linea = "AUR*"; }, {"8003", "8002", "8001", "8004"});
        caso("a typed _ matches one character", [](FiltriOcchiali& f) { f.linea = "AUROR_"; },
             {"8003", "8002", "8001"});
        caso("apostrophes compared as themselves",
             [](FiltriOcchiali& f) { f.linea = "D'ORO", f.modello = "D'A"; }, {"8005"});
        // The C++ literal stands for A\B. LIKE commonly treats a backslash as an escape sign, so
        // it has to be escaped to match itself.
        caso("a backslash matches itself", [](FiltriOcchiali& f) { f.linea = "BOREALE", f.modello = "A\\B"; },
             {"8006"});
        caso("colour, colour number, size, bridge and temple",
             [](FiltriOcchiali& f) {
                 f.soloDisponibili = true, f.colore = "NERO", f.numeroColore = "001", f.calibro = "52",
                 f.ponte = "18", f.asta = "140";
             },
             {"8001"});
        // Size 52 would be found if this were a contains search like the model's.
        caso("sizes are compared as typed",
             [](FiltriOcchiali& f) { f.soloDisponibili = true, f.calibro = "5"; }, {});
        caso("a field of blanks adds nothing",
             [](FiltriOcchiali& f) { f.linea = "BOREALE", f.modello = "   ", f.asta = " "; },
             {"8007", "8006"});
        caso("only with a photo: a frame with two photos listed once",
             [](FiltriOcchiali& f) { f.soloDisponibili = true, f.soloConFoto = true; }, {"8002", "8001"});
        caso("nothing found", [](FiltriOcchiali& f) { f.linea = "NESSUNA"; }, {});
    }
    void occhialiTrovati() {
        // This local name hides the helper function filtri() inside the method.
        QFETCH(FiltriOcchiali, filtri);
        QFETCH(QStringList, codici);
        QCOMPARE(codiciTrovati(filtri), codici);
    }

    // DISTINCT leaves one row per code in the joined table; joining the photos directly would
    // repeat a frame for each photo.
    void baseConLeFoto() {
        QCOMPARE(
            SqlBaseOcchiali(true),
            Base +
                "From T_Magazzini INNER JOIN (SELECT DISTINCT codice FROM lc_articoli_foto) lc_articoli_foto "
                "ON lc_articoli_foto.CODICE = T_Magazzini.`Codice a Barre` ");
    }

    void lineaRichiesta_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("disponibili");
        QTest::addColumn<bool>("mancante");
        QTest::newRow("no line") << "" << false << true;
        QTest::newRow("no line, availability tick") << "" << true << false;
        QTest::newRow("a line") << "AURORA" << false << false;
        // A blank line counts as given here, unlike the blank model and temple above, which add no
        // condition to the search.
        QTest::newRow("a line of blanks counts") << " " << false << false;
    }
    void lineaRichiesta() {
        QFETCH(QString, linea);
        QFETCH(bool, disponibili);
        QFETCH(bool, mancante);
        FiltriOcchiali f;
        f.linea = linea;
        f.soloDisponibili = disponibili;
        // A model alone does not stand in for the line: it is set in every row, and the answer
        // depends on the other two filters.
        f.modello = "TONDO";
        QCOMPARE(LineaMancante(f), mancante);
    }
};

QTEST_GUILESS_MAIN(TestRicercaOcchiali)
#include "tst_RicercaOcchiali.moc"
