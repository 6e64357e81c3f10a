/*
 * Supplies the rows of the frames tests in two ways: as SQL text for a real server, and as a table
 * built in memory with no server at all. Over the server rows, occhiale and articolo run the
 * program's own search statements and pass the result to trova, which walks it to the wanted code.
 * A row is therefore seen with the columns and values the search gives it, and sql() must have
 * been run on the server before either is called.
 */
#include "MontatureProva.h"

#include "Errore.h"
#include "RicercaOcchiali.h"
#include "RicercaStock.h"
#include "TabellaProva.h"

QString MontatureProva::sql() {
    // Three INSERT statements in one text, so whatever runs it must accept several at once. The
    // raw literal leaves backslashes alone: MySQL receives A\\B 50 and, in its default mode,
    // stores A\B 50, while the doubled quote in D''ORO stores D'ORO. The models of 8006 and 8007
    // differ just by that backslash, so a search that loses it confuses the two. CLUB_50 likewise
    // holds an underscore, a wildcard in LIKE.
    return QStringLiteral(R"SQL(
INSERT INTO T_Magazzini (`Codice a Barre`, `Genere Magazzino`, Fornitore, Linea, Modello, `Numero Colore`, colore,
                         Calibro, Ponte, Asta, `Costo Listino EURO`, `Prezzo Vendita Euro`, Materiale, Utente,
                         Maga1, Maga2, Maga3, Maga4, Maga5, Maga6, Maga7, Maga8, Maga9, Maga10, Disponibile) VALUES
  ('8001', 'VISTA', 'ALPHA', 'AURORA', 'TONDO 52', '001', 'NERO', '52', '18', '140', 45.50, 120.00, 'ACETATO', 'UOMO',
   'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8002', 'VISTA', 'ALPHA', 'AURORA', 'TONDO 49', '002', 'AVANA', '49', '20', '145', 47.00, 125.00, 'ACETATO', 'DONNA',
   'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8003', 'SOLE', 'ALPHA', 'AURORA', 'PILOTA', '010', 'ORO', '58', '14', '135', 60.00, 150.00, 'METALLO', 'UNISEX',
   'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8004', 'VISTA', 'BETA', 'AURORA SPORT', 'TONDINO', '003', 'BLU', '50', '19', '140', 39.90, 99.00, 'NYLON', NULL,
   'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8005', 'VISTA', 'BETA', 'D''ORO', 'MOD''A', '004', 'ROSSO', '51', '17', '140', NULL, NULL, NULL, NULL,
   NULL, 's', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'S', 'S'),
  ('8006', 'VISTA', 'BETA', 'BOREALE', 'A\\B 50', NULL, NULL, NULL, NULL, NULL, 30.00, 80.00, NULL, NULL,
   'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8007', 'VISTA', 'BETA', 'BOREALE', 'AB 50', '005', 'VERDE', '53', '16', '145', 31.00, 81.00, NULL, NULL,
   'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S');
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('8001', '8001.jpg', 'foto 8001'), ('8001', '8001-retro.jpg', 'retro 8001'), ('8002', 'altra.jpg', 'foto 8002'),
  ('SF1', 'sf1.jpg', 'foto SF1');
INSERT INTO lc_articoli (CODICE, GENERE, ESCLUSIVO, ORDINAMENTO, LINEA, MODELLO, COLORE, CALIBRO, TIPOLENTE,
                         PORTATORE, MATERIALE, FORNITORE, CONF, LISTINO, PUBB, IVA, Esaurito, DISPONIBILITA,
                         Maga1, Maga2, Maga5, libero5) VALUES
  ('SF1', 'STOCK_FIRMATO', 1, 1, 'AURORA', 'TONDO 52', 'NERO', '52', 'VISTA', 'UOMO', 'ACETATO', 'ALPHA',
   30.00, 90.00, 60.00, 22, 'N', 'S', 'N', 'S', 'N', 'sf1.jpg'),
  ('SF2', 'STOCK_FIRMATO', 3, 2, 'AURORA', ' TONDO', 'D''ORO', '49', 'SOLE', 'DONNA', 'METALLO', 'ALPHA',
   NULL, NULL, NULL, NULL, 's', 'N', 'N', 'N', 'N', ''),
  ('SF3', 'STOCK_FIRMATO', 1, 3, '', 'CLUB_50', 'BLU', '50', 'VISTA', 'UNISEX', 'NYLON', 'BETA',
   20.00, 50.00, 40.00, 4, 'S', 'N', 'N', 'N', 'S', NULL),
  ('SF4', 'STOCK_FIRMATO', 1, 4, 'BOREALE', 'A\\B', 'NERO', '52', 'VISTA', 'UOMO', 'ACETATO', 'BETA',
   25.00, 70.00, 50.00, 22, 'N', 'S', 'N', 'N', 'N', NULL),
  ('MO1', 'MONTATURE', 3, 1, 'ALPHA', 'GIADA', 'NERO', '50', 'VISTA', 'DONNA', 'ACETATO', 'ALPHA',
   35.00, 95.00, 70.00, 22, 'N', 'S', 'S', 'N', 'N', NULL),
  ('MO2', 'MONTATURE', 1, 2, 'ALPHA', 'OPALE', 'NERO', '51', 'VISTA', 'UOMO', 'ACETATO', 'ALPHA',
   36.00, 96.00, 71.00, 22, 'N', 'S', 'N', 'N', 'N', NULL),
  ('PR1', 'PREMONTATI', 3, 1, 'ALPHA', 'LETTURA', 'NERO', '48', 'VISTA', 'UNISEX', 'ACETATO', 'ALPHA',
   12.00, 30.00, 25.00, 22, 'N', 'S', 'N', 'N', 'N', NULL),
  ('LC1', 'LAC_FIRMATO', 1, 1, 'AURORA', 'TONDO LAC', 'NERO', NULL, NULL, NULL, NULL, 'AQUA',
   10.00, 20.00, 15.00, 22, 'N', 'S', 'N', 'N', 'N', NULL);
)SQL");
}

namespace {

// Scans the result from its first row and returns the recordset still standing on the first match,
// so the caller can read fields at once. The comparison is exact, case included.
Recordset trova(ConnessioneServer& cn, const IstruzioneSql& istruzione, const char* campo,
                const QString& codice) {
    Recordset rs = cn.interroga(istruzione.sql, istruzione.parametri);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.text(campo) == codice) return rs;
    // Reached when no row matched, which makes a wrong code fail here instead of handing back a
    // recordset at its end.
    throw Errore(3021, "not found: " + codice);
}

} // namespace

Recordset MontatureProva::occhiale(ConnessioneServer& cn, const QString& codice) {
    FiltriOcchiali f;
    // The tick narrows the search, so a code that sql() inserts can still end in trova's error.
    f.soloDisponibili = true;
    return trova(cn, IstruzioneRicercaOcchiali(f), "Codice a Barre", codice);
}

Recordset MontatureProva::articolo(ConnessioneServer& cn, const QString& codice) {
    // Default filters leave the group number as the one choice made here.
    return trova(cn, IstruzioneRicercaStock(FiltriStock(), 1), "CODICE", codice);
}

std::shared_ptr<TabellaDati> MontatureProva::magazzini(const QList<QMap<int, const char*>>& righe) {
    QVector<TabellaDati::Colonna> colonne{{"Codice a Barre", TabellaDati::Tipo::Testo}};
    for (int k = 1; k <= 10; ++k)
        colonne.push_back({QStringLiteral("Maga%1").arg(k), TabellaDati::Tipo::Testo});
    // The cells are bare pointers into these byte arrays, so codici has to stay alive and
    // unchanged until TabellaProva has been called.
    QList<QByteArray> codici;
    QList<QList<const char*>> celle;
    // Codes follow the position in the list: the third row, r = 2, gets 8003.
    for (int r = 0; r < righe.size(); ++r)
        codici << QByteArray::number(8001 + r);
    for (int r = 0; r < righe.size(); ++r) {
        QList<const char*> riga{codici[r].constData()};
        // A row given as {{2, "S"}} becomes its code, a null pointer for Maga1, "S" for Maga2 and
        // null pointers for the other eight. Keys outside 1 to 10 are never looked up, so they are
        // dropped silently.
        for (int k = 1; k <= 10; ++k)
            riga << righe[r].value(k, nullptr);
        celle << riga;
    }
    return TabellaProva(colonne, celle);
}
