#pragma once

// The world of the showroom tests: the tests' server with a small catalogue of the four families (and a
// few contact and ophthalmic lenses for the lens tabs), a fresh session logged in as an optician
// (exclusivity group and warehouse chosen by the test), the session's connection Cn open, the catalogue
// data control pointed at the tests' server, a real local cart, the dialog and shell fakes, a recorded
// home page and the screen's run-long state.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "CatalogoProva.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "FamiglieShowroom.h"
#include "FotoProva.h"
#include "GrigliaDati.h"
#include "PaginaInizialeFinta.h"
#include "PannelloShowroom.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "StatoShowRoom.h"
#include "fmShowRoom.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

// F01..F05 frames (F02 in warehouse 2 only and with an empty photo name; F03 out of the collection with
// its parts orderable, an apostrophe and a backslash in its model, no colour, price or VAT; F04 of group 3
// and sold out altogether; F05 without a price, "s" in lower case); P01 and AD1 pre-mounted glasses; S01,
// S02 second-chance frames (S02 of group 3), D01 designer stock; A01..A03 accessories (A01 with variants,
// a Null one among them; A03 without code); I01, I02 instruments (I01 with technical notes, I02 with
// variants); L01, L02 contact lenses; O01, O02 ophthalmic lenses. Warehouses: F01 in 1 and 2, F02 in 2,
// P01 in 1, S01 in 3, A01 in 10.
inline const char* CatalogoShowroom = R"SQL(
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, TIPOLENTE, PORTATORE,
  INDICE, TRATTAMENTO, SFERO, FORNITORE, CONF, LISTINO, PUBB, IVA, ESCLUSIVO, ORDINAMENTO, libero5,
  note_tecniche, tipo_lac, DISPONIBILITA, Esaurito, Maga1, Maga2, Maga3) VALUES
('MONTATURE', 'F01', 'TONDO', 'CLASSIC', '50', 'NERO', 'ACETATO', 'VISTA', 'UOMO', NULL, NULL, NULL,
  'LUCENTA', 31.5, NULL, 89.9, 22, 1, 1, 'f01.jpg', NULL, NULL, 'S', 'N', 'S', 'S', 'N'),
('MONTATURE', 'F02', 'GOCCIA', 'CLASSIC', '52', 'BLU', 'ACETATO', 'VISTA', 'DONNA', NULL, NULL, NULL,
  'LUCENTA', 45.5, NULL, 120, 22, 1, 2, '', NULL, NULL, 'S', 'N', 'N', 'S', 'N'),
('MONTATURE', 'F03', 'D''ORO A\\B', 'SPORT', '54', NULL, 'METALLO', 'SOLE', 'UNISEX', NULL, NULL, NULL,
  'LUCENTA', 40, NULL, NULL, NULL, 1, 3, NULL, NULL, NULL, 'S', 'S', 'N', 'N', 'N'),
('MONTATURE', 'F04', 'GATTO', 'CLASSIC', '48', 'ROSSO', 'ACETATO', 'VISTA', 'DONNA', NULL, NULL, NULL,
  'LUCENTA', 30, NULL, 80, 22, 3, 1, NULL, NULL, NULL, 'N', 'S', 'N', 'N', 'N'),
('MONTATURE', 'F05', 'OVALE', 'CLASSIC', '50', 'ORO', 'TITANIO', 'VISTA', 'UOMO', NULL, NULL, NULL,
  'LUCENTA', NULL, NULL, 99, 22, 1, 4, NULL, NULL, NULL, 'N', 's', 'N', 'N', 'N'),
('PREMONTATI', 'P01', 'LETTURA', 'READ', '50', 'NERO', 'PLASTICA', 'LETTURA', 'UNISEX', NULL, NULL, NULL,
  'LUCENTA', 7.9, NULL, 19.9, 22, 1, 1, NULL, NULL, NULL, 'S', 'N', 'S', 'N', 'N'),
('PREMONTATI', 'AD1', 'PIEGHEVOLE', 'READ', '48', 'BLU', 'METALLO', 'LETTURA', 'UNISEX', NULL, NULL, NULL,
  'LUCENTA', 11.5, NULL, 29, 22, 1, 2, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('MONTATURE', 'S01', 'MILANO', 'STOCK', '52', 'NERO', 'ACETATO', 'VISTA', 'UOMO', NULL, NULL, NULL,
  'OCCASIONI', 25, 119, 69, 22, 1, 1, 's01.jpg', NULL, NULL, 'S', 'N', 'N', 'N', 'S'),
('MONTATURE', 'S02', 'RIVIERA', 'STOCK', '55', 'AVANA', 'ACETATO', 'SOLE', 'DONNA', NULL, NULL, NULL,
  'OCCASIONI', 29, 149, 79, 22, 3, 1, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('STOCK_FIRMATO', 'D01', 'FIRMATO', 'STOCK', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, 50, NULL, 150, 22, 1, 1, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('ACCESSORI', 'A01', 'ASTUCCIO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  'LUCENTA', 2.5, NULL, 8, 22, 1, 1, 'a01.jpg', 'non mostrate', NULL, 'S', 'N', 'N', 'N', 'N'),
('ACCESSORI', 'A02', 'PANNO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  'LUCENTA', 0.6, NULL, 2.5, 22, 3, 2, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('ACCESSORI', NULL, 'CACCIAVITE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, 3.2, NULL, 7.5, NULL, 1, 3, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('STRUMENTAZIONE', 'I01', 'FRONTIFOCOMETRO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  'STRUMENTI', 890, NULL, NULL, 22, 1, 1, 'i01.jpg', 'Campo da -25 a +25 diottrie.', NULL, 'S', 'N',
  'N', 'N', 'N'),
('STRUMENTAZIONE', 'I02', 'PINZA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  'STRUMENTI', 18, NULL, 32, 4, 1, 2, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('LAC', 'L01', 'GIORNALIERA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '-1,00|-0,75|+1,00',
  'AQUAVISTA', 10, NULL, 20, 22, 1, 1, NULL, NULL, 'S', 'S', 'N', 'N', 'N', 'N'),
('LAC', 'L02', 'TORICA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '-2,00',
  'AQUAVISTA', 15, NULL, 30, 22, 1, 2, NULL, NULL, 'T', 'S', 'N', 'N', 'N', 'N'),
('LOF', 'O01', 'MONOFOCALE 1.50', NULL, NULL, NULL, 'ORGANICO', NULL, NULL, '1,50', 'AR', NULL,
  'LUCENTA LAB', 14, NULL, NULL, 4, 1, 1, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N'),
('LOF', 'O02', 'MONOFOCALE 1.60', NULL, NULL, NULL, 'ORGANICO', NULL, NULL, '1,60', 'AR', NULL,
  'LUCENTA LAB', 24, NULL, NULL, 4, 1, 2, NULL, NULL, NULL, 'S', 'N', 'N', 'N', 'N');
UPDATE lc_articoli SET Maga10 = 'S' WHERE CODICE = 'A01';
INSERT INTO lc_articoli_varianti (codice, variante) VALUES
  ('A01', 'NERO'), ('A01', NULL), ('A01', 'BLU'), ('I02', 'PICCOLA'), ('I02', 'GRANDE');
)SQL";

class ShowroomProva {
public:
    explicit ShowroomProva(int16_t esclusivo = 1, const QString& magazzino = QStringLiteral("1")) {
        AccediComeOtticoProva(ambiente, esclusivo, magazzino);
        Sessione& s = sessione();
        const QString file = ambiente.percorso(QStringLiteral("locale.db"));
        if (!DatabaseLocaleProva::crea(file).isEmpty()) qFatal("no local database");
        if (Apri_Databas(s.DbLocale, file, QStringLiteral("SI"), QStringLiteral("SI")) != 1)
            qFatal("the local database did not open");
        s.connIni.dbmaster = file;
    }
    ~ShowroomProva() { schermo.reset(); }

    // The screen as the home page opens it: IndiceMenu set in the run-long state, then a new window
    // opened (shown and loaded), the photo of its first row come.
    fmShowRoom& apri(int indiceMenu) {
        schermo.reset();
        stato.IndiceMenu = int16_t(indiceMenu);
        schermo = std::make_unique<fmShowRoom>(stato);
        schermo->apri();
        PortaInPrimoPiano(schermo.get());
        FotoFerme(schermo.get());
        return *schermo;
    }

    template <class T = QWidget> T* c(const QString& nome) const { return Controllo<T>(schermo.get(), nome); }
    GrigliaDati& griglia() const { return *c<GrigliaDati>(QStringLiteral("griDati")); }

    // The codes of the grid's rows, in order.
    QStringList codici() const { return CodiciGriglia(griglia()); }

    // The text of the label `nome`.
    QString testo(const QString& nome) const { return c<QLabel>(nome)->text(); }

    // The quantity panel of `codice` opened on the menu entry `voce`: the screen opened for it unless it
    // is on show, the family changed when another is loaded, the row made current and double-clicked.
    PannelloShowroom& apriPannello(int voce, const QString& codice) {
        if (!schermo || schermo->isHidden())
            apri(voce);
        else if (schermo->famiglia() != TestoFamiglia(*FamigliaDaIndiceMenu(voce)))
            schermo->imgMenu_Click(voce);
        vaiA(codice);
        schermo->griDati_DblClick();
        return *schermo->pannelloQuantita();
    }

    // Makes the article `codice` the grid's current row, as a click on it does, and waits for its photo.
    void vaiA(const QString& codice) const {
        const int riga = codici().indexOf(codice);
        if (riga < 0) qFatal("no row %s", qPrintable(codice));
        griglia().impostaRecordCorrente(riga);
        FotoFerme(schermo.get());
    }

    // The columns on show, in order: "position heading:width" (width in twips).
    QStringList colonneVisibili() const { return ColonneVisibiliGriglia(griglia(), true); }

    // A cell of the local cart's only (or last) row, as the sqlite3 command prints it.
    QString carrello(const QString& colonna) const {
        return DatabaseLocaleProva::valore(sessione().connIni.dbmaster,
                                           "SELECT " + colonna + " FROM Carrello ORDER BY ID DESC LIMIT 1");
    }
    int righeCarrello() const {
        return DatabaseLocaleProva::valore(sessione().connIni.dbmaster, "SELECT COUNT(*) FROM Carrello")
            .toInt();
    }

    AmbienteProva ambiente;
    PaginaInizialeFinta home;
    StatoShowRoom stato;
    std::unique_ptr<fmShowRoom> schermo;
};

// The catalogue of the showroom tests on the tests' server, with the photos of F01 (red), S01 (blue) and
// A01 (red); i01.jpg is stored for another code only, so I01 has no photo.
inline QString PreparaCatalogoShowroom() {
    const QString errore = ServerProva::ricrea(CatalogoShowroom);
    if (!errore.isEmpty()) return errore;
    auto cn = ServerProva::connessione();
    const QString foto = "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?)";
    cn->esegui(foto, {QString("F01"), QString("f01.jpg"), JpegProva(Qt::red)});
    cn->esegui(foto, {QString("S01"), QString("s01.jpg"), JpegProva(Qt::blue)});
    cn->esegui(foto, {QString("A01"), QString("a01.jpg"), JpegProva(Qt::red)});
    cn->esegui(foto, {QString("I99"), QString("i01.jpg"), JpegProva(Qt::blue)});
    return {};
}
