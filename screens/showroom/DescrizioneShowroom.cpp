/*
 * Builds the value from which a SchermoCatalogo gets its showroom content: menu, search tabs,
 * families, grid layouts and detail pages. The helpers return plain tables that the one public
 * function assembles; no article is read here. The tables refer to each other by text and by
 * position: filter names link the tabs to the fixed lists, family texts link families to detail
 * pages, and tab numbers follow the order of the tabs. A grid layout is a chain of a common start,
 * the family's own entries and a common end.
 */
#include "DescrizioneShowroom.h"

#include "Disegni.h"
#include "FamiglieShowroom.h"
#include "Recordset.h"
#include "StileColonna.h"
#include "Twips.h"

namespace {

// Shared by the fixed lists and the starting texts of cbOrd_2 and cbOrd_14, so that the text shown
// at the start is also an entry of the list.
const QString Tutto = QStringLiteral("TUTTO");

using Filtro = SchermoCatalogo::FiltroRicerca;
using Tipo = SchermoCatalogo::FiltroRicerca::Tipo;

// The family menu: entries 0, 1, 4 and 5, as the home page numbers them. The stock picture stands a
// little higher, as in the design (90 twips against 180).
QVector<MenuFamiglie::Voce> vociMenu() {
    // The table is built on each call because it holds pixmaps, and a QPixmap needs the
    // application object to exist first.
    struct Dati {
        int indice;
        const char* caption;
        const char* suggerimento;
        QPixmap disegno;
    };
    const Dati dati[] = {
        {0, "MONTATURE", "click per selezionare le Montature", Disegni::Montature(48)},
        {1, "STOCK", "click per selezionare lo stock firmato", Disegni::MontatureOccasione(48)},
        {4, "ACCESSORI", "click per selezionare gli Accessori", Disegni::Accessori(48)},
        {5, "STRUMENTAZIONE", "click per selezionare la Strumentazione", Disegni::Strumentazione(48)},
    };
    QVector<MenuFamiglie::Voce> voci;
    // The place in the row follows k, not the entry's number, so the unused numbers 2 and 3 leave
    // no gap. For k = 2 (entry 4) x is 590: the 122-pixel frame ends at 712 and the next starts at
    // 720. The bound must follow the number of rows in the table.
    for (int k = 0; k < 4; ++k) {
        const Dati& d = dati[k];
        const int x = 330 + k * 130;
        MenuFamiglie::Voce v;
        v.indice = d.indice;
        v.caption = QString::fromLatin1(d.caption);
        v.suggerimento = QString::fromLatin1(d.suggerimento);
        v.disegno = d.disegno;
        // The offset 37 centres the picture in its frame: (122 - 48) / 2.
        v.immagine = {x + 37, PixelDaTwips(d.indice == 1 ? 90 : 180), 48, 48};
        v.didascalia = {x, 60, 122, 16};
        v.cornice = {x, 5, 122, 76};
        voci << v;
    }
    return voci;
}

Filtro combo(const char* nome, const char* didascalia, int x, int larghezza) {
    // The caption is decoded as UTF-8 and may hold accented letters; the name goes through Latin-1
    // and should stay ASCII.
    return {Tipo::Combo, QString::fromLatin1(nome), QString::fromUtf8(didascalia), x, larghezza};
}

Filtro campo(const char* nome, const char* didascalia, int x, int larghezza) {
    return {Tipo::Campo, QString::fromLatin1(nome), QString::fromUtf8(didascalia), x, larghezza};
}

// Each tab has a title, a code and its filters with x and width in the row. In "Montature" a
// filter starts 8 pixels after the one before (12 + 110 + 8 = 130), in the lens tabs 12 pixels
// after, so widening one means moving those to its right.
QVector<SchermoCatalogo::SchedaRicerca> schede() {
    return {
        {QStringLiteral("Carrello"), QStringLiteral("CAR"), {}},
        {QStringLiteral("Montature"),
         QStringLiteral("MON"),
         {combo("cbOrd_2", "Famiglia", 12, 110), combo("cbOrd_1", "Linea", 130, 116),
          campo("txModello_0", "Modello", 254, 120), combo("cbOrd_3", "Colore", 382, 100),
          combo("cbOrd_4", "Calibro", 490, 76), combo("cbOrd_5", "Tipo lente", 574, 98),
          combo("cbOrd_6", "Portatore", 680, 98), combo("cbOrd_13", "Materiale", 786, 96)}},
        {QStringLiteral("Lenti a Contatto"),
         QStringLiteral("LAC"),
         {campo("txModello_1", "Modello", 12, 240), combo("cbOrd_14", "Tipo lente", 264, 150)}},
        {QStringLiteral("Liquidi"), QStringLiteral("LIQ"), {campo("txModello_2", "Modello", 12, 260)}},
        {QStringLiteral("Lenti Oftalmiche"),
         QStringLiteral("LOF"),
         {combo("cbOrd_7", "Materiale", 12, 150), combo("cbOrd_8", "Indice", 174, 90),
          combo("cbOrd_9", "Trattamento", 276, 170), combo("cbOrd_10", "Diametro", 458, 90),
          combo("cbOrd_11", "Sfero", 560, 90), combo("cbOrd_12", "Cilindro", 662, 90)}},
        {QStringLiteral("Accessori"), QStringLiteral("ACC"), {campo("txModello_3", "Modello", 12, 260)}},
    };
}

// Entries of one kind over a list of positions.
QVector<ColonnaLayout> nascoste(std::initializer_list<int> posizioni, bool nascosta = true) {
    // Passing false gives entries that explicitly show their positions, which is how a layout
    // brings back a column hidden by an earlier entry.
    QVector<ColonnaLayout> c;
    for (int k : posizioni)
        c.append({k, nascosta});
    return c;
}
QVector<ColonnaLayout> larghezze(std::initializer_list<std::pair<int, int>> posizioni) {
    QVector<ColonnaLayout> c;
    for (auto [k, twips] : posizioni)
        c.append({k, {}, twips});
    return c;
}
QVector<ColonnaLayout> allineate(std::initializer_list<int> posizioni, int allineamento,
                                 std::optional<QString> formato = {}) {
    // The braces are positional: position, hidden, width, caption, format, alignment. Without a
    // format the entry carries an empty optional, not an empty format text.
    QVector<ColonnaLayout> c;
    for (int k : posizioni)
        c.append({k, {}, {}, {}, formato, allineamento});
    return c;
}

// Every family's start: the further fields 27 to 34 and 37 to 50 hidden.
QVector<ColonnaLayout> inizio() {
    // Positions 35 and 36 are left out on purpose of the two ranges: fine() captions 35 as a
    // price, and the frames' layout centres 36.
    return PosizioniNascoste(27, 34) + PosizioniNascoste(37, 50);
}

// Every family's end: the prices as money, right-aligned; size and colour centred; "Pubbl.".
QVector<ColonnaLayout> fine() {
    const QString valuta = QStringLiteral("Currency");
    QVector<ColonnaLayout> c;
    for (int k : {35, 16, 17, 19, 15})
        c.append({k, {}, {}, {}, valuta});
    // Positions 16, 17 and 19 are styled although both family layouts hide them: the layout for
    // other families, which is only inizio() and fine(), does not hide them.
    c += allineate({15, 16, 17, 19, 35}, sgAlignRightCenter);
    c += allineate({5, 6}, sgAlignCenterCenter);
    c.append({35, {}, {}, QStringLiteral("Pubbl.")});
    return c;
}

LayoutGriglia layoutMontature(bool stock) {
    LayoutGriglia l;
    l.colonne = inizio();
    // The ranges stop at 14 and restart at 16 because 15 is the "Confid." price, shown by the next
    // entries.
    l.colonne += nascoste({1, 2, 7}) + PosizioniNascoste(10, 14) + PosizioniNascoste(16, 26);
    l.colonne += nascoste({3, 4, 5, 6, 15, 35}, false);
    // The flag means hidden, so true for the stock hides 8 and 9, while the ordinary frames show
    // them.
    l.colonne += nascoste({8, 9}, stock);
    l.colonne += larghezze({{15, 900},
                            {16, 800},
                            {17, 800},
                            {19, 0},
                            {35, 1000},
                            {33, 1000},
                            {5, 600},
                            {6, stock ? 1200 : 600}});
    l.colonne.append({5, {}, {}, QStringLiteral("Cal.")});
    l.colonne.append({6, {}, {}, QStringLiteral("Col.")});
    l.colonne.append({15, {}, {}, QStringLiteral("Confid.")});
    l.colonne += allineate({33}, sgAlignRightCenter, QStringLiteral("Currency"));
    l.colonne += allineate({36}, sgAlignCenterCenter);
    // inizio() has hidden 33, so this entry must come later in the chain. For ordinary frames 33
    // gets its width and format above but stays hidden.
    if (stock) l.colonne.append({33, false, {}, QStringLiteral("Prz Listino")});
    l.colonne += fine();
    return l;
}

LayoutGriglia layoutAccessori() {
    LayoutGriglia l;
    l.colonne = inizio();
    // With 4 to 14 hidden, position 3 can take 5800 twips, about 387 pixels at 96 dpi.
    l.colonne += nascoste({1, 2}) + PosizioniNascoste(4, 14) + PosizioniNascoste(16, 26);
    l.colonne += nascoste({3, 15, 35}, false);
    l.colonne += larghezze({{3, 5800}, {15, 1000}, {16, 1000}, {17, 1000}, {19, 1000}, {35, 1000}});
    l.colonne.append({15, {}, {}, QStringLiteral("Confid.")});
    l.colonne += fine();
    return l;
}

// The numbers 2 and 6 match the places of "Montature" and "Accessori" in schede(), counted from
// one, so inserting or moving a tab there means changing them here. Instruments share the tab and
// the layout of the accessories.
QVector<SchermoCatalogo::Famiglia> famiglie() {
    // The filter lists and the record source of a load are the screen's own (preparaFamiglia): the
    // table gives the captions, the tabs and the layouts.
    return {
        {TestoFamiglia(FamigliaShowroom::Montature),
         QStringLiteral("MONTATURE"),
         2,
         {},
         {},
         layoutMontature(false)},
        {TestoFamiglia(FamigliaShowroom::StockFirmato),
         QStringLiteral("MONTATURE"),
         2,
         {},
         {},
         layoutMontature(true)},
        {TestoFamiglia(FamigliaShowroom::Accessori),
         QStringLiteral("ACCESSORI"),
         6,
         {},
         {},
         layoutAccessori()},
        {TestoFamiglia(FamigliaShowroom::Strumentazione),
         QStringLiteral("STRUMENTAZIONE"),
         6,
         {},
         {},
         layoutAccessori()},
    };
}

// A row that writes nothing of the article: its label is emptied.
QVariant vuoto(const Recordset&) {
    return {};
}

QVector<DettaglioArticolo::Pagina> pagineDettaglio() {
    using Riga = DettaglioArticolo::Riga;
    // The number in a row is not its place on the page: the first page uses 0 to 10 once each and
    // the second 0 to 4, while the order shown in the code is that of the lists below.
    Riga modello{QStringLiteral("Modello"), 4, QStringLiteral("modello")};
    modello.grassetto = true;
    Riga pubblico{QStringLiteral("Pubblico"), 9, QStringLiteral("pubb"), true};
    pubblico.nascosta = true;
    Riga fornitore{QStringLiteral("Fornitore"), 2, {}};
    fornitore.nascosta = true;
    fornitore.valore = vuoto;
    // Emptied like the supplier's row, but not marked hidden here.
    Riga utente{QStringLiteral("Utente"), 7, {}};
    utente.valore = vuoto;
    // The accessories have their own public price row: bold and not marked hidden, unlike the one
    // of the frames.
    Riga pubblicoAccessorio{QStringLiteral("Pubblico"), 3, QStringLiteral("pubb"), true};
    pubblicoAccessorio.grassetto = true;
    Riga fornitoreAccessorio{QStringLiteral("Fornitore"), 1, {}};
    fornitoreAccessorio.nascosta = true;
    fornitoreAccessorio.valore = vuoto;
    // The order counts: the accessories' page must stay second, because PaginaDettaglioAccessori
    // is 1.
    return {
        {{TestoFamiglia(FamigliaShowroom::Montature), TestoFamiglia(FamigliaShowroom::StockFirmato)},
         QStringLiteral("lbDettaglioOccihale"),
         QStringLiteral("imgDettaglio"),
         {modello, Riga{QStringLiteral("Genere"), 1, QStringLiteral("genere")},
          Riga{QStringLiteral("Codice"), 0, QStringLiteral("Codice")},
          Riga{QStringLiteral("Linea"), 3, QStringLiteral("linea")},
          Riga{QStringLiteral("Calibro / Ponte / Asta"), 5, QStringLiteral("calibro")},
          Riga{QStringLiteral("Colore"), 6, QStringLiteral("colore")}, utente,
          Riga{QStringLiteral("Materiale"), 8, QStringLiteral("materiale")}, pubblico,
          Riga{QStringLiteral("Acquisto"), 10, QStringLiteral("conf"), true, true}, fornitore},
         QStringLiteral("picDettaglio1")},
        {{TestoFamiglia(FamigliaShowroom::Accessori), TestoFamiglia(FamigliaShowroom::Strumentazione)},
         QStringLiteral("lbDettaglioAcc"),
         QStringLiteral("imgDettaglio4"),
         {Riga{QStringLiteral("Modello"), 2, QStringLiteral("Modello")},
          Riga{QStringLiteral("Codice"), 0, QStringLiteral("Codice")}, pubblicoAccessorio,
          Riga{QStringLiteral("Acquisto"), 4, QStringLiteral("conf"), true, true}, fornitoreAccessorio}},
    };
}

} // namespace

SchermoCatalogo::Descrizione DescrizioneShowroom() {
    SchermoCatalogo::Descrizione d;
    d.sottotitolo = QStringLiteral("Montature, stock, accessori e strumentazione");
    d.menu = vociMenu();
    // Only the pictures choose a family; a click on a caption does nothing.
    d.didascalieMenuCliccabili = false;
    d.suggerimentoIndietro = QStringLiteral("Torna alla Home Page");
    d.suggerimentoCerca = QStringLiteral("Avvia Ricerca");
    d.suggerimentoDettaglio = QStringLiteral("Dettaglio Articolo");
    d.suggerimentoAggiungi = QStringLiteral("Aggiungi Articolo al Carrello");
    d.schede = schede();
    d.famiglie = famiglie();
    // Used for a family text outside the table; without a family part in the middle, positions 1
    // to 26 are not hidden.
    d.layoutAltro.colonne = inizio() + fine();
    d.pagineDettaglio = pagineDettaglio();
    d.dimensioneDettaglio = {9435, 4965};
    // The keys must equal the filter names given in schede(). cbOrd_0 is in no tab; its list also
    // names contact lenses and liquids, which have no entry in the menu.
    d.elenchiFissi = {
        {QStringLiteral("cbOrd_2"), {Tutto, QStringLiteral("MONTATURE"), QStringLiteral("PREMONTATI")}},
        {QStringLiteral("cbOrd_0"),
         {QStringLiteral("MONTATURE"), QStringLiteral("LENTI A CONTATTO"), QStringLiteral("LIQUIDI"),
          QStringLiteral("ACCESSORI"), QStringLiteral("STOCK FIRMATO"), QStringLiteral("STRUMENTAZIONE")}},
        {QStringLiteral("cbOrd_14"),
         {QStringLiteral("SFERICHE"), QStringLiteral("TORICHE"), QStringLiteral("MULTIFOCALI"), Tutto}}};
    d.testiFissi = {{QStringLiteral("cbOrd_2"), Tutto}, {QStringLiteral("cbOrd_14"), Tutto}};
    return d;
}
