/*
 * Runs a modal search screen with two tabs, frames and designer stock, from the filter fields
 * through query, grid and photo to the detail and quantity panels. The filter panel on show
 * decides which search, grid and recordset a command works on, so the tab handler swaps the panels
 * before other code asks. Frames rows live in rsOcchiali and stock rows in adoMarchio. A double
 * click hands the current row to picQuantita and hides the grid; the panel's chiusura signal
 * brings it back. Purchase prices are hidden again after each search, since laying out a grid can
 * show them.
 */
#include "fmMontatureFirmate.h"

#include "AzioniArticolo.h"
#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "CnAperta.h"
#include "ColoraGrigliaDisponibilita.h"
#include "ColoraGrigliaOcchiali.h"
#include "ColoriVb.h"
#include "ComandoIndietro.h"
#include "ControlloDati.h"
#include "DettaglioArticolo.h"
#include "DettaglioOcchiale.h"
#include "Dialoghi.h"
#include "Didascalia.h"
#include "Disegni.h"
#include "DisponibilitaOcchiale.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FoglioStileCatalogo.h"
#include "FotoArticolo.h"
#include "FotoLarga.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LegendaDisponibilita.h"
#include "NomeEsportazione.h"
#include "OperazioniFocus.h"
#include "PannelloOcchiali.h"
#include "Percorsi.h"
#include "PulsanteCerca.h"
#include "RicercaOcchiali.h"
#include "RicercaStock.h"
#include "RidisegnaOra.h"
#include "SchedeAttive.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Shell.h"
#include "StileColonna.h"
#include "TabelleSupporto.h"
#include "TestataCatalogo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <tuple>

namespace {

// The texts behind the grids, spaced out letter by letter.
const QString TestoEffettuare = QStringLiteral("E f f e t t u a r e    u n a   r i c e r c a");
// Written when the frames page is built. Once the user has switched tabs, an unsearched tab gets
// TestoEffettuare instead, which differs by its capital letter.
const QString TestoEffettuareIniziale = QStringLiteral("e f f e t t u a r e    u n a   r i c e r c a");
// Set when a search has found rows: the grid then covers the label, so the text can be read only
// while the grid is hidden, for example behind an open panel.
const QString TestoRisultato = QStringLiteral("R i c e r c a     i n   c o r s o ...");
const QString TestoAttesa = QStringLiteral("R i c e r c a    i n    c o r s o ...");
const QString TestoNessuno = QStringLiteral("N e s s u n    o c c h i a l e    t r o v a t o");
const QString Tutto = QStringLiteral("TUTTO");

// The family holder of the detail panel's one page, which serves both tabs.
const QString PaginaDettaglio = QStringLiteral("FIRMATO");

// The selectors depend on the object names and on the properties "didascalia" and "casella" set
// while the controls are built. A control renamed there without a change here silently loses its
// style.
const char* FoglioStile = R"(
#picCerca, #picCercaStock { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; }
QLabel[didascalia="true"] { font-size: 7pt; font-weight: bold; color: #5a6674; }
QLabel[casella="true"] { font-size: 7.5pt; color: #3a4654; }
#lbRicerca_0, #lbRicerca_1 { font-size: 13pt; color: #8a97a8; }
#lbArticoliTrovati { font-size: 8pt; font-weight: bold; color: #1f3f7a; }
#lbMenuArticoli { font-size: 8pt; font-weight: bold; color: #8080ff; }
#lbEsporta_2 { font-size: 7pt; font-weight: bold; color: #1f3f7a; }
#imgFotoOcchiali { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; }
#lbNonDisp2 { font-size: 17pt; font-weight: bold; color: #c0c0c0; border: 1px dashed #d0d6de;
              border-radius: 4px; }
)";

QVector<MenuFamiglie::Voce> vociMenu() {
    QVector<MenuFamiglie::Voce> voci;
    const QString caption[] = {QStringLiteral("FIRMATO COLLEZIONE"), QStringLiteral("FIRMATO SCONTATO")};
    const QString suggerimento[] = {QStringLiteral("click per selezionare le Montature"),
                                    QStringLiteral("click per selezionare lo stock firmato")};
    const QPixmap disegno[] = {Disegni::Montature(48), Disegni::MontatureScontate(48)};
    for (int i = 0; i < 2; ++i) {
        // Entries are 140 pixels apart and 132 wide: entry 0 starts at 372 and entry 1 at 512. The
        // 48 pixel picture is centred by the offset 42, which is (132 - 48) / 2, and the dividing
        // line at x + 136 falls in the middle of the 8 pixel gap.
        const int x = 372 + i * 140;
        MenuFamiglie::Voce v;
        v.indice = i;
        v.caption = caption[i];
        v.disegno = disegno[i];
        v.suggerimento = suggerimento[i];
        v.immagine = {x + 42, PixelDaTwips(180), 48, 48};
        v.didascalia = {x, 60, 132, 16};
        v.cornice = {x, 5, 132, 76};
        v.linea = {x + 136, 16, 1, 54};
        voci << v;
    }
    return voci;
}

// A caption's colour (0x00BBGGRR), kept in its property "colore".
void coloraTesto(QLabel* etichetta, uint32_t colore) {
    // setStyleSheet replaces the label's whole own sheet, so repeated calls leave one colour rule,
    // the last. The background must be given again each time for the same reason.
    etichetta->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(colore).name()));
    etichetta->setProperty("colore", colore);
}

// A search field's caption above it, named as the design's label array (lbDati_<i>, lbFor_<i>).
QLabel* didascalia(QWidget* dove, const QString& nome, const QString& testo, int x, int larghezza) {
    auto* l = new QLabel(testo, dove);
    l->setObjectName(nome);
    l->setProperty("didascalia", true);
    // The caption ends at y 26 and the fields of nuovaCombo and nuovoCampo start at y 28, so the
    // two heights have to move together.
    l->setGeometry(x, 10, larghezza, 16);
    return l;
}

// `campo` takes its caption as its accessible name, and the caption names it as its buddy: the label the
// accessibility tools relate to it.
void intitola(QWidget* campo, QLabel* didascalia) {
    didascalia->setBuddy(campo);
    campo->setAccessibleName(didascalia->text());
}

// The detail page: the frame's or the stock article's values (ValoriDettaglio), top to bottom, on the
// painted picture box picDettaglio1; widths in twips.
QVector<DettaglioArticolo::Pagina> pagineDettaglio() {
    using Riga = DettaglioArticolo::Riga;
    // `indice` is a position in the list ValoriDettaglio returns, not the row's place on the page:
    // "Modello" comes first on the page and reads value 4. Positions 9 and 10, the public and the
    // purchase price, are marked as amounts.
    auto riga = [](const char* caption, int indice, int larghezza, bool grassetto = false) {
        Riga r;
        r.caption = QString::fromLatin1(caption);
        r.indice = indice;
        r.grassetto = grassetto;
        r.larghezza = larghezza;
        r.importo = indice == 9 || indice == 10;
        r.valore = [indice](const Recordset& rs) -> QVariant {
            // The presence of the barcode column tells a frames row from a stock row, so one page
            // can serve both recordsets. The list is built anew for each row shown, and at() needs
            // it to hold more than `indice` values, up to position 10 here.
            return ValoriDettaglio(rs, rs.haCampo(QStringLiteral("Codice a Barre"))).at(indice);
        };
        return r;
    };
    // The purchase price is the one row marked riservato. GestioneConfidenziale passes the mode on
    // to this panel, so another confidential value added to the page needs the same mark.
    Riga acquisto = riga("Acquisto", 10, 1185, true);
    acquisto.riservato = true;
    Riga fornitore = riga("Fornitore", 2, 2505);
    fornitore.nascosta = true;
    // There is one page, filed under PaginaDettaglio. imgDettaglioArticolo_Click fills it with
    // that same key for both tabs, and costruisciAzioni puts the availability label on page 0, so
    // a page added in front would take the label.
    return {{{PaginaDettaglio},
             QStringLiteral("lbDettaglioOccihale"),
             {},
             {riga("Modello", 4, 5505, true), riga("Genere", 1, 1785), riga("Linea", 3, 2505),
              riga("Codice a Barre", 0, 1785), riga("Calibro / Ponte / Asta", 5, 2505),
              riga("Colore", 6, 2505), riga("Utente", 7, 2505), riga("Materiale", 8, 2505),
              riga("Pubblico", 9, 1185, true), acquisto, fornitore},
             QStringLiteral("picDettaglio1")}};
}

} // namespace

// The order of the building steps matters. costruisciSchede binds the stock grid to adoMarchio,
// which must exist by then, and costruisciAzioni ends by clearing the hover marks of both the
// action buttons and the back command made in costruisciTestata.
fmMontatureFirmate::fmMontatureFirmate(QWidget* parent) : SchermoSopraHome(parent) {
    setObjectName(QStringLiteral("fmMontatureFirmate"));
    setWindowTitle(QStringLiteral("SELEZIONA ARTICOLI"));
    setFixedSize(1024, 690);
    setMouseTracking(true);
    setFont(CarattereSchermo(8));
    setStyleSheet(FoglioStileCatalogo(QStringLiteral("fmMontatureFirmate")) + QString::fromUtf8(FoglioStile));

    adoMarchio = new ControlloDati(this);
    adoMarchio->setObjectName(QStringLiteral("adoMarchio"));
    // A starting query; sbCercaStock replaces it, with its own parameters, before it refreshes the
    // source.
    adoMarchio->setRecordSource(QStringLiteral("select * from lc_articoli where genere = 'aaa'"));

    costruisciTestata();
    costruisciRicerche();
    costruisciSchede();
    costruisciAzioni();
}

fmMontatureFirmate::~fmMontatureFirmate() = default;

// Both indices are set before the screen opens because Form_Load reads them: the first decides
// whether the lists are loaded, the second which menu entry is run. The screen is a local object
// and is destroyed when apriModale returns.
void fmMontatureFirmate::mostraModale(QWidget* sopra, int16_t indiceScheda, int16_t indiceMenu) {
    fmMontatureFirmate schermo(sopra);
    schermo.IndiceScheda = indiceScheda;
    schermo.IndiceMenu = indiceMenu;
    schermo.apriModale();
}

// --- construction --------------------------------------------------------------------------------------

void fmMontatureFirmate::costruisciTestata() {
    const TestataCatalogo testata = TestataCatalogo::crea(
        this, QStringLiteral("Montature firmate"), vociMenu(), false, QStringLiteral("Torna alla Home Page"));
    picTestata = testata.picTestata;
    // Mouse moves over the header are caught by eventFilter, which compares the sender with
    // picTestata and clears the hover marks there too.
    picTestata->installEventFilter(this);
    menu_ = testata.menu;
    // The caption of the second entry is the design's lbMenu(4).
    menu_->didascalia(1)->setObjectName(QStringLiteral("lbMenu_4"));
    connect(menu_, &MenuFamiglie::clic, this, [this](int i) { imgMenu_Click(i); });
    connect(menu_, &MenuFamiglie::sopra, this, [this](int i) { menu_->evidenzia(i); });
    indietro_ = testata.indietro;
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });
}

// Both search panels get this same rectangle, so one must be hidden whenever the other is on show.
// That state is also what cercaOcchiali reads.
QFrame* fmMontatureFirmate::pannelloRicerca(const char* nome) {
    auto* p = new QFrame(this);
    p->setObjectName(QString::fromLatin1(nome));
    p->setGeometry(8, 94, 891, 100);
    return p;
}

CasellaCombinata* fmMontatureFirmate::nuovaCombo(QWidget* dove, const QString& nome, int x, int larghezza) {
    auto* c = new CasellaCombinata(dove);
    c->setObjectName(nome);
    c->setGeometry(x, 28, larghezza, 24);
    return c;
}

CampoMascherato* fmMontatureFirmate::nuovoCampo(QWidget* dove, const QString& nome, int x, int larghezza) {
    auto* t = new CampoMascherato(dove);
    t->setObjectName(nome);
    t->setGeometry(x, 28, larghezza, 24);
    return t;
}

// Leaves picCerca unhidden and picCercaStock hidden, so cercaOcchiali answers true from
// construction on, before the first tab change.
void fmMontatureFirmate::costruisciRicerche() {
    // The frames search: genre, (supplier), line, model, colour number, colour, sizes, the two ticks.
    picCerca = pannelloRicerca("picCerca");
    // Each entry holds the number in the label's name, its text, x and width. The numbers follow
    // the names, not the order on screen, and skip 3 and 4, which the captions of the two ticks
    // take further down.
    const std::tuple<int, const char*, int, int> didascalie[] = {
        {0, "Categoria", 12, 96}, {1, "Fornitore", 0, 10},  {2, "Linea", 116, 170},
        {5, "Modello", 294, 150}, {9, "NrColore", 452, 62}, {10, "Colore", 522, 100},
        {6, "Calib", 630, 46},    {7, "Ponte", 684, 46},    {8, "Asta", 738, 46}};
    QMap<int, QLabel*> lbDati;
    for (const auto& [indice, testo, x, larghezza] : didascalie)
        lbDati[indice] = didascalia(picCerca, QStringLiteral("lbDati_%1").arg(indice),
                                    QString::fromLatin1(testo), x, larghezza);
    // The position in the list equals the number in the name, so the two combos that are hidden
    // below still keep their places. sbCerca counts on this: it reads the line from position 2 and
    // the colour list from position 3.
    cbDati = {nuovaCombo(picCerca, "cbDati_0", 12, 96), nuovaCombo(picCerca, "cbDati_1", 0, 10),
              nuovaCombo(picCerca, "cbDati_2", 116, 170), nuovaCombo(picCerca, "cbDati_3", 0, 10)};
    cbDati[0]->impostaSoloElenco(true);
    // The supplier list is loaded but takes no part in the search; the second colour list is never filled.
    for (int i : {1, 3})
        cbDati[i]->hide();
    lbDati[1]->hide();
    // Position 0 is null so that each field's position matches the number in its name. Loops that
    // use the fields must therefore start at 1, as the one that installs the event filter does.
    txDati = {nullptr,
              nuovoCampo(picCerca, "txDati_1", 452, 62),
              nuovoCampo(picCerca, "txDati_2", 294, 150),
              nuovoCampo(picCerca, "txDati_3", 630, 46),
              nuovoCampo(picCerca, "txDati_4", 684, 46),
              nuovoCampo(picCerca, "txDati_5", 738, 46),
              nuovoCampo(picCerca, "txDati_6", 522, 100)};
    // Each field's caption: the genre, supplier and line combos; number, model, sizes and colour.
    const std::pair<QWidget*, int> intitolati[] = {{cbDati[0], 0}, {cbDati[1], 1}, {cbDati[2], 2},
                                                   {txDati[1], 9}, {txDati[2], 5}, {txDati[3], 6},
                                                   {txDati[4], 7}, {txDati[5], 8}, {txDati[6], 10}};
    for (const auto& [campo, indice] : intitolati)
        intitola(campo, lbDati[indice]);
    // The two ticks with their captions beside them; a click on a caption ticks as on the box.
    auto spunta = [this](const char* nome, int indice, const char* testo, int y) {
        auto* k = new QCheckBox(picCerca);
        k->setObjectName(QString::fromLatin1(nome));
        k->setGeometry(796, y, 18, 20);
        auto* l = new EtichettaAttiva(QString::fromLatin1(testo), picCerca);
        l->setObjectName(QStringLiteral("lbDati_%1").arg(indice));
        l->setProperty("casella", true);
        l->setGeometry(816, y, 72, 20);
        connect(l, &EtichettaAttiva::clic, k, &QCheckBox::toggle);
        intitola(k, l);
        return k;
    };
    chkFotoDisp = spunta("chkFotoDisp", 3, "Solo con Foto", 20);
    chkOccDispo = spunta("chkOccDispo", 4, "Disponibile", 48);
    for (CasellaCombinata* c : cbDati)
        c->installEventFilter(this);
    // Only the combos and text fields of the frames search are watched for focus changes; the
    // ticks and the stock panel's fields do not get the focus colours through this filter.
    for (int i = 1; i <= 6; ++i)
        txDati[i]->installEventFilter(this);

    // The designer-stock search, behind it at first.
    picCercaStock = pannelloRicerca("picCercaStock");
    struct Filtro {
        int indice; // of cbOrd; 0: the model field txModello(0)
        const char* testo;
        int x, larghezza;
    };
    // The family holds "STOCK_FIRMATO" whole once the tab is entered.
    const Filtro filtri[] = {{2, "Famiglia", 12, 140},  {1, "Linea", 160, 100},    {0, "Modello", 268, 110},
                             {3, "Colore", 386, 94},    {4, "Calibro", 488, 76},   {5, "Tipo lente", 572, 94},
                             {6, "Portatore", 674, 94}, {13, "Materiale", 776, 96}};
    // `k` numbers the captions and f.indice numbers the combos, and the two differ: the last entry
    // makes lbFor_7 and cbOrd_13. The map cbOrd is keyed by f.indice, which caricaElenchi and
    // sbCercaStock use to find each combo.
    for (int k = 0; k < 8; ++k) {
        const Filtro& f = filtri[k];
        QLabel* lbFor = didascalia(picCercaStock, QStringLiteral("lbFor_%1").arg(k),
                                   QString::fromLatin1(f.testo), f.x, f.larghezza);
        if (f.indice == 0) {
            txModello = nuovoCampo(picCercaStock, QStringLiteral("txModello_0"), f.x, f.larghezza);
            intitola(txModello, lbFor);
            continue;
        }
        CasellaCombinata* c =
            nuovaCombo(picCercaStock, QStringLiteral("cbOrd_%1").arg(f.indice), f.x, f.larghezza);
        intitola(c, lbFor);
        c->impostaSoloElenco(true);
        // The index is copied into the handler because `f` refers to a local array that is gone
        // when the signal comes. The flag keeps text written by the program, as in caricaElenchi
        // or testoCombo, from starting a search for each change.
        connect(c, &CasellaCombinata::testoCambiato, this, [this, i = f.indice] {
            if (!cambioDaProgramma_) cbOrd_Change(i);
        });
        cbOrd.insert(f.indice, c);
    }
    picCercaStock->hide();

    // One button serves both searches; imgCerca_Click picks the search from the panel on show.
    cerca_ = PulsanteCerca::crea(this, {912, 102, 104, 86}, QStringLiteral("Avvia Ricerca"));
    connect(cerca_.imgCerca, &EtichettaAttiva::clic, this, [this] { imgCerca_Click(); });
}

// Builds both pages in one loop, 0 for the frames and 1 for the stock, then binds the grids and
// connects the signals. The tab signal is connected after both pages are in, so adding them cannot
// run the tab handler on a half-built screen.
void fmMontatureFirmate::costruisciSchede() {
    ssTabArticoli = new SchedeAttive(this);
    ssTabArticoli->setObjectName(QStringLiteral("ssTabArticoli"));
    ssTabArticoli->setGeometry(8, 198, 1008, 378);
    const QPixmap disegno[] = {Disegni::Montature(20), Disegni::MontatureScontate(20)};
    const QString suggerimento[] = {QStringLiteral("Firmato Collezione"), QStringLiteral("Firmato Scontato")};
    const char* griglia[] = {"griDatiOcchiali", "griDati"};
    for (int t = 0; t < 2; ++t) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("picScheda_%1").arg(t + 1));
        // Without tracking, Qt reports moves only while a button is held down. The hover marks on
        // the form are cleared by plain moves, so the pages track them too.
        pagina->setMouseTracking(true);
        auto* testo = new QLabel(t == 0 ? TestoEffettuareIniziale : QString(), pagina);
        testo->setObjectName(QStringLiteral("lbRicerca_%1").arg(t));
        testo->setAlignment(Qt::AlignCenter);
        testo->setGeometry(4, 150, 668, 40);
        lbRicerca << testo;
        auto* g = new GrigliaDati(pagina);
        g->setObjectName(QString::fromLatin1(griglia[t]));
        g->setGeometry(4, 4, 668, 336);
        // The look is read, changed in two values and written back, so the grid keeps its other
        // settings.
        AspettoGriglia aspetto = g->aspetto();
        aspetto.puntiIntestazione = 7;
        aspetto.margineIntestazione = 1;
        g->impostaAspetto(aspetto);
        // The grid is made after the label and covers it, so hiding the grid is what brings the
        // message into view. It stays hidden until there are rows to show.
        g->hide();
        FotoArticolo* foto =
            t == 0 ? new FotoArticolo(pagina, {678, 4, PixelDaTwips(4875), PixelDaTwips(3825)},
                                      QStringLiteral("imgFotoOcchiali"), QStringLiteral("lbNonDisp2"))
                   : new FotoArticolo(pagina, {678, 4, PixelDaTwips(4875), PixelDaTwips(3825)});
        (t == 0 ? griDatiOcchiali : griDati) = g;
        (t == 0 ? fotoOcchiali_ : fotoStock_) = foto;
        // aggiungiScheda numbers the tabs from 1, as selezionaScheda does, while the icon and
        // tooltip calls count from 0: the first page returns 1 and its icon goes to 0.
        const int k = ssTabArticoli->aggiungiScheda(pagina, QString());
        ssTabArticoli->setTabIcon(k - 1, disegno[t]);
        ssTabArticoli->setTabToolTip(k - 1, suggerimento[t]);
    }
    // The grid keeps the address of the member, so sbCerca can assign a new result to rsOcchiali
    // without binding again. It must then call reBind for the grid to read the new rows.
    griDatiOcchiali->setDataSource(&rsOcchiali);
    griDati->setDataSource(adoMarchio);
    connect(griDatiOcchiali, &GrigliaDati::dblClick, this, [this] { griDatiOcchiali_DblClick(); });
    connect(griDatiOcchiali, &GrigliaDati::clicked, this, [this] { griDatiOcchiali_Click(); });
    connect(griDatiOcchiali, &GrigliaDati::rowColChange, this, [this] { griDatiOcchiali_RowColChange(); });
    connect(griDati, &GrigliaDati::dblClick, this, [this] { griDati_DblClick(); });
    connect(griDati, &GrigliaDati::rowColChange, this, [this] { griDati_RowColChange(); });
    connect(fotoOcchiali_, &FotoArticolo::clic, this, [this] { imgFotoOcchiali_Click(); });
    connect(fotoStock_, &FotoArticolo::clic, this, [this] { imgFoto_Click(); });
    connect(ssTabArticoli, &SchedeAttive::schedaCambiata, this, [this](int scheda) {
        // A signal for the tab already on show is dropped; otherwise the handler would take it for
        // a departure from that tab and swap the search panels the wrong way.
        if (scheda == schedaMostrata_) return;
        ssTabArticoli_BeforeTabClick();
        // Updated after the handler, which reads schedaMostrata_ as the tab being left.
        schedaMostrata_ = scheda;
    });
}

void fmMontatureFirmate::costruisciAzioni() {
    lbArticoliTrovati = new QLabel(this);
    lbArticoliTrovati->setObjectName(QStringLiteral("lbArticoliTrovati"));
    lbArticoliTrovati->setGeometry(12, 604, 400, 20);
    lbMenuArticoli =
        new QLabel(QStringLiteral("SELEZIONA GLI ARTICOLI DA INSERIRE NEL CARRELLO (doppio click)"), this);
    lbMenuArticoli->setObjectName(QStringLiteral("lbMenuArticoli"));
    lbMenuArticoli->setGeometry(12, 580, 560, 20);
    lbMenuArticoli->hide();

    azioni_ = new AzioniArticolo(this, {735, 486}, {913, 486}, QStringLiteral("Dettaglio Articolo"),
                                 QStringLiteral("Aggiungi Articolo al Carrello"));
    connect(azioni_, &AzioniArticolo::clic, this, [this](int i) { lbTastiMenu_Click(i); });
    connect(azioni_, &AzioniArticolo::sopra, this, [this](int i) { lbTastiMenu_MouseMove(i); });
    // The detail and cart buttons act on a current row, so they stay hidden until a search has
    // found some.
    mostraAzioni(false);

    imgExport = new EtichettaAttiva({}, this);
    imgExport->setObjectName(QStringLiteral("imgExport"));
    imgExport->setPixmap(Disegni::Esporta(40));
    imgExport->setGeometry(610, 586, 40, 40);
    imgExport->setToolTip(QStringLiteral("Esporta"));
    imgExport->setCursor(Qt::PointingHandCursor);
    connect(imgExport, &EtichettaAttiva::clic, this, [this] { sbEsporta_Excel(); });
    auto* esporta = new QLabel(QStringLiteral("ESPORTA"), this);
    esporta->setObjectName(QStringLiteral("lbEsporta_2"));
    esporta->setAlignment(Qt::AlignCenter);
    esporta->setGeometry(590, 628, 80, 14);

    auto* legenda = new LegendaDisponibilita(this);
    legenda->setGeometry(691, 588, 325, 68);

    // The panels over the grids, above every other control.
    picDettaglio = new DettaglioArticolo(pagineDettaglio(), this);
    connect(picDettaglio, &DettaglioArticolo::chiusura, this, [this] { lbDettaglio_Click(0); });
    // A child of the detail page, so it goes away with the panel. Text and colour given here are
    // starting values: ImpostaDisponibilita writes both before a frame's details are shown, and
    // the label is hidden for a stock article.
    lbDisp = NuovaDidascalia(picDettaglio->pagina(0), QStringLiteral("lbDisp"), QStringLiteral("DISPONIBILE"),
                             {PixelDaTwips(5190), PixelDaTwips(1620), PixelDaTwips(4065), PixelDaTwips(1185)},
                             CarattereSchermo(18, true), 0x26B73C, Qt::AlignCenter);
    lbDisp->setWordWrap(true);
    picFotoLarga = new FotoLarga(this);
    picQuantita = new PannelloOcchiali(this);
    connect(picQuantita, &PannelloOcchiali::chiusura, this, [this] { vistaPannelloChiuso(); });
    Form_MouseMove();
}

// --- loading and closing -------------------------------------------------------------------------------

void fmMontatureFirmate::testoCombo(CasellaCombinata* combo, const QString& testo) {
    // The earlier value is put back rather than false, so a call made while the flag is already up
    // does not lower it for the caller.
    const bool prima = cambioDaProgramma_;
    cambioDaProgramma_ = true;
    combo->impostaTesto(testo);
    cambioDaProgramma_ = prima;
}

void fmMontatureFirmate::caricaElenchi() {
    // The flag stays up while the lists are filled. Each text set on a stock combo could otherwise
    // reach cbOrd_Change and run a query with the remaining combos still unfilled.
    const bool prima = cambioDaProgramma_;
    cambioDaProgramma_ = true;
    cbDati[0]->svuotaElenco();
    for (const char* v : {"SOLE", "VISTA", "TUTTI"})
        cbDati[0]->aggiungiVoce(QString::fromLatin1(v));
    cbDati[0]->impostaTesto(QStringLiteral("TUTTI"));
    sbCarica_Combo_Personalizzata(
        *cbDati[1], QStringLiteral("SELECT descrizione FROM lc_disp_fornitori order by descrizione"));
    sbCarica_Combo_Personalizzata(
        *cbDati[2], QStringLiteral("SELECT DESCRIZIONE FROM lc_disp_linee order by descrizione"));
    // The numbers are the keys under which costruisciRicerche stored the combos. Each list is
    // loaded for the genre GenereStockFirmato; the family, key 2, has fixed entries instead and is
    // filled below.
    const std::pair<int, const char*> colonne[] = {{1, "LINEA"},     {3, "COLORE"},    {4, "CALIBRO"},
                                                   {5, "TIPOLENTE"}, {6, "PORTATORE"}, {13, "MATERIALE"}};
    for (const auto& [indice, campo] : colonne)
        Carica_Tabelle_Supporto(GenereStockFirmato, QString::fromLatin1(campo), *cbOrd[indice]);
    cbOrd[2]->svuotaElenco();
    for (const char* v : {"TUTTO", "MONTATURE", "PREMONTATI"})
        cbOrd[2]->aggiungiVoce(QString::fromLatin1(v));
    // A first value only: entering the stock tab replaces it with the genre GenereStockFirmato.
    cbOrd[2]->impostaTesto(Tutto);
    cambioDaProgramma_ = prima;
}

void fmMontatureFirmate::Form_Load() {
    // While this flag is up both row-change handlers return at once, so no photo is looked up
    // before the screen is ready.
    CaricamentoInCorso = true;
    Trappa(QStringLiteral("Form_Load"), [&] {
        if (sessione().ModalitaTest)
            adoMarchio->setConnectionString(ControlloDati::stringaConnessioneModalitaTest());
        picFotoLarga->move(PixelDaTwips(3015), PixelDaTwips(1200));
        // The lists are loaded for this value alone; opened with another one, the screen leaves
        // the combos without entries.
        if (IndiceScheda == 1) {
            picCercaStock->hide();
            picCerca->show();
            picCerca->raise();
            selezionaScheda(IndiceScheda);
            caricaElenchi();
        }
        // Set in the session each time the screen loads, whatever it was before, and applied to
        // the columns and panels by the GestioneConfidenziale call below.
        sessione().ModalitaConfidenziale = true;
        // Lowered before the menu entry is run, because entry 1 searches the stock at once and the
        // photo handler has to react to the rows it finds.
        CaricamentoInCorso = false;
        imgMenu_Click(IndiceMenu);
        GestioneConfidenziale();
        mettiSopraHome();
    });
    // Repeated outside the trapped block for a load that stops before the line above that lowers
    // the flag; left up, it would keep both photo handlers silent.
    CaricamentoInCorso = false;
}

void fmMontatureFirmate::Form_Unload() {
    rsOcchiali.chiudi();
    // Binding again after the close makes the grid let go of the rows of the closed recordset.
    griDatiOcchiali->reBind();
}

// --- menu, tabs ----------------------------------------------------------------------------------------

void fmMontatureFirmate::imgMenu_Click(int indice) {
    // Entry 0 shows the frames tab without searching, while entry 1 also runs the stock search.
    // Any other index does nothing.
    if (indice == 0) {
        selezionaScheda(1);
        menu_->incornicia(0);
    } else if (indice == 1) {
        selezionaScheda(2);
        menu_->incornicia(1);
        // The tab is selected first because entering it writes the stock genre into the family
        // combo, which this search reads. If the stock tab was already on show, the tab handler
        // does not run and the family the user chose is kept.
        sbCercaStock();
    }
}

int fmMontatureFirmate::schedaAttiva() const {
    return cercaOcchiali() ? 1 : 2;
}

bool fmMontatureFirmate::cercaOcchiali() const {
    // isHidden tells whether the panel itself was hidden, whatever its parents do. isVisible would
    // also be false while the form is not yet on screen, and Form_Load would then work on the
    // wrong tab.
    return !picCerca->isHidden();
}

void fmMontatureFirmate::selezionaScheda(int scheda) {
    ssTabArticoli->selezionaScheda(scheda);
}

// Brings the page up to date with what its last search left, without querying. It runs when the
// tab has changed but schedaMostrata_ still holds the old one: 2 means the frames are coming into
// view, any other value the stock.
void fmMontatureFirmate::ssTabArticoli_BeforeTabClick() {
    Trappa(QStringLiteral("ssTabArticoli_BeforeTabClick"), [&] {
        lbArticoliTrovati->clear();
        if (schedaMostrata_ == 2) {
            picCerca->show();
            picCercaStock->hide();
            const bool aperto = rsOcchiali.aperto();
            const bool righe = aperto && rsOcchiali.recordCount() > 0;
            griDatiOcchiali->setVisible(righe);
            lbMenuArticoli->setVisible(righe);
            // Three cases: rows found, so the grid covers the text; a search made with no result;
            // no search yet, which shows as a recordset that is not open.
            lbRicerca[0]->setText(righe ? TestoRisultato : aperto ? TestoNessuno : TestoEffettuare);
            mostraAzioni(righe);
            menu_->incornicia(0);
            return;
        }
        const bool righe = adoMarchio->recordset().recordCount() > 0;
        griDati->setVisible(righe);
        lbMenuArticoli->setVisible(righe);
        lbRicerca[1]->setText(righe ? TestoRisultato : TestoEffettuare);
        mostraAzioni(righe);
        picCerca->hide();
        picCercaStock->show();
        // Not one of the family's items: the stock search then filters on that genre.
        testoCombo(cbOrd[2], GenereStockFirmato);
        menu_->incornicia(1);
    });
}

// --- keys ----------------------------------------------------------------------------------------------

void fmMontatureFirmate::Form_KeyDown(int& keyCode, int) {
    // Kept aside because keyCode is set to 0 for the handled keys, while the switch still needs
    // the original code.
    const int tasto = keyCode;
    // The keys the screen acts on are kept from the focused control: each acts once.
    if (tasto == 107 || tasto == 109 || tasto == 13 || tasto == 121 || tasto == 122 || tasto == 27)
        keyCode = 0;
    Trappa(QStringLiteral("Form_KeyDown"), [&] {
        // The codes are Windows virtual keys: 107 and 109 are plus and minus on the numeric pad,
        // 13 is Enter, 121 F10, 122 F11 and 27 Esc. A key added here must join the condition above
        // as well, or the focused control will also act on it.
        switch (tasto) {
        case 107:
            cmdPiuMeno_Click(0);
            break;
        case 109:
            cmdPiuMeno_Click(1);
            break;
        case 13:
            // Enter does the next step: add when the quantity panel is open, open that panel when
            // the frames grid is visible, search otherwise. With the frames' detail panel open the
            // grid is hidden, so Enter searches and sbCerca closes the panel. On the stock tab
            // Enter repeats the search even with rows on show.
            if (picQuantita->aperto())
                lbAggiungi1_Click();
            else if (griDatiOcchiali->isVisible())
                griDatiOcchiali_DblClick();
            else
                imgCerca_Click();
            break;
        case 121:
            if (picQuantita->aperto()) lbAggiungi1_Click();
            break;
        case 122:
            // F11 only switches confidential mode on, never off, on this screen.
            sessione().ModalitaConfidenziale = true;
            GestioneConfidenziale();
            break;
        case 27:
            escRicerca();
            break;
        default:
            break;
        }
    });
}

// Esc undoes one layer for each press: the detail panel first, then the quantity panel, and with
// neither open it runs the back command.
void fmMontatureFirmate::escRicerca() {
    if (pannelloDettaglioAperto())
        lbDettaglio_Click(1);
    else if (picQuantita->aperto())
        lbQuantitaCarrello_Click(1);
    else
        imgBack_Click();
}

// --- confidential mode ---------------------------------------------------------------------------------

void fmMontatureFirmate::GestioneConfidenziale() {
    // Reads the mode from the session, so it can be called again after anything that may have
    // shown a price. The columns are given by position: a change in the order of either query's
    // columns must be followed here, or a purchase price stays in view.
    Trappa(QStringLiteral("GestioneConfidenziale"), [&] {
        const bool confidenziale = sessione().ModalitaConfidenziale;
        // Every purchase price on both tabs: the frames' Acquisto (column 10), the stock's CONF (15).
        NascondiColonne(*griDatiOcchiali, {10}, confidenziale);
        NascondiColonne(*griDati, {15}, confidenziale);
        picQuantita->impostaConfidenziale(confidenziale);
        picDettaglio->applicaConfidenziale(confidenziale);
    });
}

// --- hover marks -----------------------------------------------------------------------------------------

void fmMontatureFirmate::lbTastiMenu_Click(int indice) {
    if (indice == 0)
        imgDettaglioArticolo_Click();
    else
        imgAggiungiCarrello_Click();
}

void fmMontatureFirmate::lbTastiMenu_MouseMove(int indice) {
    azioni_->evidenzia(indice);
}

// The marks are set when the mouse enters a button, and a move over the form or the header is what
// clears them.
void fmMontatureFirmate::Form_MouseMove() {
    azioni_->spegni();
    indietro_->spegni();
}

void fmMontatureFirmate::mouseMoveEvent(QMouseEvent* evento) {
    SchermoSopraHome::mouseMoveEvent(evento);
    Form_MouseMove();
}

bool fmMontatureFirmate::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove && oggetto == picTestata) {
        Form_MouseMove();
    } else if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        // The search fields of the frames tab: the focus colours.
        auto* w = qobject_cast<QWidget*>(oggetto);
        const bool campo = cbDati.contains(qobject_cast<CasellaCombinata*>(oggetto)) ||
                           txDati.contains(qobject_cast<CampoMascherato*>(oggetto));
        // CambioDiFuoco has the last word on whether a focus event changes the colours. The event
        // is not consumed either way: the base class receives it below.
        if (w && campo && CambioDiFuoco(w, *static_cast<QFocusEvent*>(evento))) {
            if (evento->type() == QEvent::FocusIn)
                sbOperazioni_su_GotFocus(w);
            else
                sbOperazioni_su_LostFocus(w);
        }
    }
    return SchermoSopraHome::eventFilter(oggetto, evento);
}

// --- frames search ---------------------------------------------------------------------------------------

void fmMontatureFirmate::imgCerca_Click() {
    if (cercaOcchiali())
        sbCerca();
    else
        sbCercaStock();
}

// Checks, queries, lays out the grid and then shows it, in that order. A search refused for a
// missing line leaves rsOcchiali and its rows as the last search left them.
void fmMontatureFirmate::sbCerca() {
    Trappa(QStringLiteral("sbCerca"), [&] {
        // With the quantity panel open the grid and buttons are hidden on purpose; a search would
        // show them again beneath the panel.
        if (picQuantita->aperto()) return;
        picDettaglio->hide();
        FiltriOcchiali f;
        f.genere = cbDati[0]->testo();
        f.linea = cbDati[2]->testo();
        f.coloreLista = cbDati[3]->testo();
        f.numeroColore = txDati[1]->text();
        f.modello = txDati[2]->text();
        f.calibro = txDati[3]->text();
        f.ponte = txDati[4]->text();
        f.asta = txDati[5]->text();
        f.colore = txDati[6]->text();
        f.soloConFoto = chkFotoDisp->isChecked();
        f.soloDisponibili = chkOccDispo->isChecked();
        // The member and the free function share a name; without the leading colons the member
        // would be found and the call would not compile.
        SqlBaseOcchiali = ::SqlBaseOcchiali(f.soloConFoto);
        if (LineaMancante(f)) {
            Servizi::dialoghi().messaggio(
                QStringLiteral("Selezionare una linea prima di effettuare la ricerca."));
            cbDati[2]->setFocus();
            return;
        }
        // Besides clearing the view, hiding the grid silences griDatiOcchiali_RowColChange while
        // the rows are being replaced, since that handler returns for a hidden grid.
        griDatiOcchiali->hide();
        RidisegnaOra(this);
        lbRicerca[0]->setText(TestoAttesa);
        // The query runs in this same call and holds up normal painting, so the waiting text has
        // to be painted now to be seen.
        RidisegnaOra(this);

        const IstruzioneSql istruzione = IstruzioneRicercaOcchiali(f);
        rsOcchiali.chiudi();
        rsOcchiali = CnAperta().interroga(istruzione.sql, istruzione.parametri);
        // The grid takes the new rows (none included): no row of an earlier search stays behind it.
        griDatiOcchiali->reBind();
        const int righe = rsOcchiali.recordCount();
        // The layout ends by colouring the rows; a second colouring would give the same colours.
        if (righe > 0) FormattaGrigliaOcchiali();
        // The purchase prices are hidden before the grid shows them and before anything (the photo's
        // report, say) can stop the search with the new grid on show.
        GestioneConfidenziale();
        lbArticoliTrovati->setText(QStringLiteral("Occhiali trovati: %1").arg(righe));
        RidisegnaOra(this);
        // Must come before the row-change call at the end: that handler returns while the grid is
        // hidden, and the photo would stay that of an earlier frame.
        griDatiOcchiali->setVisible(righe > 0);
        lbMenuArticoli->setVisible(righe > 0);
        lbRicerca[0]->setText(righe > 0 ? TestoRisultato : TestoNessuno);
        mostraAzioni(righe > 0);
        // The photo follows the new current frame; no photo of a frame of an earlier search stays.
        if (righe > 0)
            griDatiOcchiali_RowColChange();
        else
            fotoOcchiali_->nonDisponibile(false);
    });
}

void fmMontatureFirmate::FormattaGrigliaOcchiali() {
    // The layout is a list of partial settings, each for one column found by name. A column may
    // appear several times: "Acquisto" gets its bold type, its width and its currency format from
    // three entries.
    LayoutGriglia layout;
    // Hidden columns stay in the recordset: the photo lookup and the detail page still read the
    // barcode from it, so it must not be dropped from the query.
    for (const char* nome : {"Codice a Barre", "Materiale", "Utente"})
        layout.colonne.append({.nascosta = true, .chiave = QString::fromLatin1(nome)});
    for (int k = 1; k <= 10; ++k)
        layout.colonne.append({.nascosta = true, .chiave = QStringLiteral("Maga%1").arg(k)});
    layout.colonne.append({.chiave = QStringLiteral("Acquisto"), .grassetto = true});
    // Widths are percentages of the grid's width in twips and add up to 93, which leaves 7 percent
    // unassigned. Multiplying before dividing matters with integers: for a width of 10000 a share
    // of 16 gives 1600, while 16 / 100 first would give 0.
    const int w = TwipsDaPixel(griDatiOcchiali->width());
    const std::pair<const char*, int> larghezze[] = {
        {"Categoria", 7}, {"Fornitore", 10}, {"Linea", 16}, {"Modello", 16}, {"nr_col", 6},  {"colore", 9},
        {"Cal", 4},       {"Pon", 4},        {"Ast", 4},    {"Acquisto", 9}, {"Pubblico", 8}};
    for (const auto& [nome, percento] : larghezze)
        layout.colonne.append({.larghezza = w * percento / 100, .chiave = QString::fromLatin1(nome)});
    layout.colonne.append({.caption = QStringLiteral("Categ."), .chiave = QStringLiteral("Categoria")});
    for (const char* nome : {"Acquisto", "Pubblico"})
        layout.colonne.append({.formato = QStringLiteral("Currency"), .chiave = QString::fromLatin1(nome)});
    ApplicaLayout(*griDatiOcchiali, layout);
    griDatiOcchiali->viewport()->update();
    ColoraGrigliaOcchiali(*griDatiOcchiali);
}

// --- stock search --------------------------------------------------------------------------------------

void fmMontatureFirmate::sbCercaStock() {
    Trappa(QStringLiteral("sbCercaStock"), [&] {
        // The numbers are the keys of cbOrd given when the fields were built, not positions on
        // screen. The family combo holds either one of its entries or the genre written when the
        // tab was entered.
        FiltriStock f;
        f.famiglia = cbOrd[2]->testo();
        f.linea = cbOrd[1]->testo();
        f.colore = cbOrd[3]->testo();
        f.calibro = cbOrd[4]->testo();
        f.tipoLente = cbOrd[5]->testo();
        f.portatore = cbOrd[6]->testo();
        f.materiale = cbOrd[13]->testo();
        f.modello = txModello->text();
        const IstruzioneSql istruzione = IstruzioneRicercaStock(f, sessione().EsclusivoOttico);
        // Setting the source only prepares the query and its parameters; the refresh that follows
        // runs it and fills the recordset the grid is bound to.
        adoMarchio->setRecordSource(istruzione.sql, istruzione.parametri);
        adoMarchio->refresh();
        sbFormattaGriglia(GenereStockFirmato);
        ColoraGrigliaDisponibilita(*griDati);
        // The picture of an article from the earlier rows must not stay beside the new ones.
        fotoStock_->immagine()->hide();
        const int righe = adoMarchio->recordset().recordCount();
        // Has to follow sbFormattaGriglia, which shows the grid whatever the number of rows; this
        // line hides it again when nothing was found.
        griDati->setVisible(righe > 0);
        lbMenuArticoli->setVisible(righe > 0);
        lbRicerca[1]->setText(righe > 0 ? QString() : TestoNessuno);
        mostraAzioni(righe > 0);
        lbArticoliTrovati->setText(QStringLiteral("Occhiali trovati: %1").arg(righe));
        // The layout shows the purchase price (CONF) again: confidential mode hides it on every search.
        GestioneConfidenziale();
    });
}

// The index is not used: a change in one combo searches again with the values of them all. An open
// quantity panel is hidden first, and the search button is out of reach until the search is done.
void fmMontatureFirmate::cbOrd_Change(int) {
    Trappa(QStringLiteral("cbOrd_Change"), [&] {
        if (picQuantita->aperto()) picQuantita->hide();
        griDati->hide();
        cerca_.mostra(false);
        sbCercaStock();
        griDati->show();
        cerca_.mostra(true);
        GestioneConfidenziale();
    });
}

void fmMontatureFirmate::sbFormattaGriglia(const QString&) {
    Trappa(QStringLiteral("sbFormattaGriglia"), [&] {
        // Each entry gives position, hidden flag, width, caption, format and alignment, with empty
        // braces where it has nothing to set. Columns are found by position here, unlike in the
        // frames grid, so a column inserted in the stock query shifts all that follow.
        LayoutGriglia layout;
        // Order counts, as a later entry corrects an earlier one: position 33 lies in the first
        // hidden range, 27 to 34, and is shown again further down together with its caption.
        layout.colonne = PosizioniNascoste(27, 34) + PosizioniNascoste(37, 50);
        for (int k : {1, 2, 7})
            layout.colonne.append({k, true});
        for (int k : {3, 4, 5, 6, 8, 9, 15, 35})
            layout.colonne.append({k, false});
        // The two ranges stop on either side of position 15, the purchase price, which this layout
        // shows. That is why sbCercaStock and cbOrd_Change apply confidential mode after it.
        layout.colonne += PosizioniNascoste(10, 14) + PosizioniNascoste(16, 26);
        for (int k : {15, 16, 17})
            layout.colonne.append({k, {}, 800});
        layout.colonne.append({19, {}, 0});
        for (int k : {35, 33})
            layout.colonne.append({k, {}, 900});
        layout.colonne.append({5, {}, 500, QStringLiteral("Cal.")});
        layout.colonne.append({6, {}, 1400, QStringLiteral("Col.")});
        layout.colonne.append({15, {}, {}, QStringLiteral("Confid.")});
        layout.colonne.append({33, false, {}, QStringLiteral("Prz Listino"), QStringLiteral("Currency")});
        for (int k : {35, 16, 17, 19, 15})
            layout.colonne.append({k, {}, {}, {}, QStringLiteral("Currency")});
        for (int k : {33, 15, 16, 17, 19, 35})
            layout.colonne.append({k, {}, {}, {}, {}, sgAlignRightCenter});
        for (int k : {5, 6, 36})
            layout.colonne.append({k, {}, {}, {}, {}, sgAlignCenterCenter});
        layout.colonne.append({35, {}, {}, QStringLiteral("Pubbl.")});
        ApplicaLayout(*griDati, layout);
        griDati->show();
        ColoraGrigliaDisponibilita(*griDati);
    });
}

// --- availability ----------------------------------------------------------------------------------------

void fmMontatureFirmate::ImpostaDisponibilita() {
    Trappa(QStringLiteral("ImpostaDisponibilita"), [&] {
        // Worked out from the current frames row and the session's warehouse. The labels of the
        // quantity panel and of the detail page both take their text and colour from this one
        // result, so they cannot disagree.
        const DisponibilitaOcchiale d = DisponibilitaDi(rsOcchiali, sessione().MagazzinoOtticoTesto);
        for (QLabel* l : {picQuantita->disponibilita(), lbDisp})
            l->setText(d.testo());
        for (QLabel* l : {picQuantita->disponibilita(), lbDisp})
            coloraTesto(l, d.coloreTesto());
    });
}

void fmMontatureFirmate::griDatiOcchiali_Click() {
    ColoraGrigliaOcchiali(*griDatiOcchiali);
}

// --- quantity panel ------------------------------------------------------------------------------------

void fmMontatureFirmate::griDatiOcchiali_DblClick() {
    Trappa(QStringLiteral("griDatiOcchiali_DblClick"), [&] {
        // Enter and the cart button lead here as well as the mouse, so an empty result has to be
        // caught before the current row is read.
        if (rsOcchiali.recordCount() == 0) return;
        if (pannelloDettaglioAperto()) {
            // Only the detail panel closes, its grid shown again.
            lbDettaglio_Click(1);
            return;
        }
        ImpostaDisponibilita();
        picQuantita->apriOcchiale(rsOcchiali, DisponibilitaDi(rsOcchiali, sessione().MagazzinoOtticoTesto),
                                  IndiceScheda);
        // Hidden after the panel has taken its copy of the row. The search and action buttons go
        // too, so that no other command starts meanwhile; vistaPannelloChiuso brings all of them
        // back.
        griDatiOcchiali->hide();
        cerca_.mostra(false);
        mostraAzioni(false);
    });
}

void fmMontatureFirmate::griDati_DblClick() {
    Trappa(QStringLiteral("griDatiOcchiali_DblClick"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        if (articolo.recordCount() == 0) return;
        // Both conditions are needed to refuse an article. One marked "S" in Esaurito whose
        // Disponibilita is not "N" goes on to the panel.
        if (articolo.textOrEmpty(QStringLiteral("Esaurito")) == QLatin1String("S") &&
            articolo.textOrEmpty(QStringLiteral("Disponibilita")) == QLatin1String("N")) {
            Servizi::dialoghi().messaggio(QStringLiteral("Attenzione, Articolo completamente esaurito."),
                                          Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
            return;
        }
        // Unlike the frames handler, which closes the detail panel and stops, this one closes it
        // and goes on to open the quantity panel. The grid shown here is hidden again just below.
        if (pannelloDettaglioAperto()) {
            picDettaglio->hide();
            griDati->show();
            cerca_.mostra(true);
        }
        picQuantita->apriStock(articolo, IndiceScheda);
        griDati->hide();
        cerca_.mostra(false);
        // The picture is shown again by vistaPannelloChiuso when the panel closes.
        fotoStock_->immagine()->hide();
        mostraAzioni(false);
    });
}

void fmMontatureFirmate::imgAggiungiCarrello_Click() {
    if (cercaOcchiali())
        griDatiOcchiali_DblClick();
    else
        griDati_DblClick();
}

// This handler and the two after it only pass the call on to the panel, which holds the article
// and the quantity. Form_KeyDown and escRicerca use them to reach the panel from the keyboard.
void fmMontatureFirmate::lbAggiungi1_Click() {
    picQuantita->lbAggiungi1_Click();
}

void fmMontatureFirmate::lbQuantitaCarrello_Click(int indice) {
    picQuantita->lbQuantitaCarrello_Click(indice);
}

void fmMontatureFirmate::cmdPiuMeno_Click(int indice) {
    picQuantita->cmdPiuMeno_Click(indice);
}

// Undoes what the two double-click handlers hid. No count of rows is needed, since those handlers
// open the panel only when the recordset has some.
void fmMontatureFirmate::vistaPannelloChiuso() {
    if (cercaOcchiali()) {
        griDatiOcchiali->show();
    } else {
        griDati->show();
        fotoStock_->immagine()->show();
    }
    cerca_.mostra(true);
    mostraAzioni(true);
}

// --- detail panel --------------------------------------------------------------------------------------

bool fmMontatureFirmate::pannelloDettaglioAperto() const {
    return !picDettaglio->isHidden();
}

// Works as a switch: with the panel open it closes it and shows the grid again, otherwise it fills
// and opens it. Nothing happens unless the screen was opened with IndiceScheda 1.
void fmMontatureFirmate::imgDettaglioArticolo_Click() {
    if (IndiceScheda != 1) return;
    Trappa(QStringLiteral("imgDettaglioArticolo_Click"), [&] {
        const bool occhiali = cercaOcchiali();
        const Recordset& sorgente = occhiali ? rsOcchiali : adoMarchio->recordset();
        GrigliaDati* griglia = occhiali ? griDatiOcchiali : griDati;
        if (sorgente.recordCount() == 0) return;
        if (pannelloDettaglioAperto()) {
            picDettaglio->hide();
            griglia->show();
            return;
        }
        picDettaglio->compila(PaginaDettaglio, sorgente, QPixmap());
        // The availability is computed from rsOcchiali, so on the stock tab the label would speak
        // of a frame that is not the article shown.
        lbDisp->setVisible(occhiali);
        if (occhiali) ImpostaDisponibilita();
        griglia->hide();
        picDettaglio->apri(frameGeometry().size());
    });
}

// The index makes no difference: the panel's own closing passes 0 and Esc passes 1, and both hide
// the panel and show the grid of the current tab.
void fmMontatureFirmate::lbDettaglio_Click(int) {
    picDettaglio->hide();
    if (IndiceScheda != 1) return;
    // The grid of the tab shown, when its last search found rows.
    if (cercaOcchiali())
        griDatiOcchiali->setVisible(rsOcchiali.recordCount() > 0);
    else
        griDati->setVisible(adoMarchio->recordset().recordCount() > 0);
}

// --- photos --------------------------------------------------------------------------------------------

void fmMontatureFirmate::griDatiOcchiali_RowColChange() {
    // Row changes while loading, or while a search is refilling the hidden grid, are ignored;
    // sbCerca calls this handler itself once the new rows are on show.
    if (CaricamentoInCorso || griDatiOcchiali->isHidden()) return;
    Trappa(QStringLiteral("griDati_RowcolChange"), [&] {
        // No current frame reads as a Null barcode.
        const bool riga = !rsOcchiali.eof() && !rsOcchiali.bof();
        const QVariant codice = riga ? rsOcchiali.value(QStringLiteral("Codice a Barre")) : QVariant();
        if (!codice.isValid() || codice.isNull()) {
            fotoOcchiali_->nonDisponibile(false);
            return;
        }
        const QString barre = codice.toString();
        // The photo file is named after the barcode: a frame with code 123 asks for 123.jpg and
        // passes 123 as the second value.
        fotoOcchiali_->mostraArticolo(barre + QStringLiteral(".jpg"), barre);
    });
}

void fmMontatureFirmate::griDati_RowColChange() {
    if (CaricamentoInCorso || griDati->isHidden()) return;
    Trappa(QStringLiteral("griDati_RowcolChange"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        const bool riga = !articolo.eof() && !articolo.bof();
        // The picture comes from the field libero5 rather than from the article code. With no
        // current row the call is still made, with an invalid value and an empty code, so that the
        // old photo is not simply left as it was.
        fotoStock_->mostraArticolo(riga ? articolo.value(QStringLiteral("libero5")) : QVariant(),
                                   riga ? articolo.textOrEmpty(QStringLiteral("codice")) : QString());
    });
}

void fmMontatureFirmate::imgFotoOcchiali_Click() {
    // The enlarged view reuses the photo already loaded. The model is read only when there is a
    // current row; otherwise the title is empty.
    const bool riga = !rsOcchiali.eof() && !rsOcchiali.bof();
    picFotoLarga->mostra(fotoOcchiali_->foto(),
                         riga ? rsOcchiali.textOrEmpty(QStringLiteral("Modello")) : QString());
}

void fmMontatureFirmate::imgFoto_Click() {
    const Recordset& articolo = adoMarchio->recordset();
    const bool riga = !articolo.eof() && !articolo.bof();
    picFotoLarga->mostra(fotoStock_->foto(),
                         riga ? articolo.textOrEmpty(QStringLiteral("modello")) : QString());
}

// --- export --------------------------------------------------------------------------------------------

void fmMontatureFirmate::sbEsporta_Excel() {
    Trappa(QStringLiteral("sbEsporta_Excel"), [&] {
        const QString file = PercorsoProgramma(NomeFileEsportazione(dataOdierna()));
        try {
            (cercaOcchiali() ? griDatiOcchiali : griDati)->exportData(file);
        } catch (const Errore& e) {
            // Error 75 alone is turned into a message here; any other goes on to Trappa around the
            // whole export.
            if (e.numero != 75) throw;
            // The workbook could not be written (a folder that is not writable, a file in use): nothing
            // of it was left behind.
            Servizi::dialoghi().messaggio(QStringLiteral("Attenzione, esportazione non riuscita. ") +
                                              e.descrizione,
                                          Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
            return;
        }
        // The workbook is already written at this point, so a failure to open it does not undo the
        // export, and the message tells the user where the file is.
        if (!Servizi::shell().apri(file))
            Servizi::dialoghi().messaggio(
                QStringLiteral("Attenzione, non è stato possibile aprire il file esportato.\nIl file è stato "
                               "salvato in:\n") +
                    file,
                Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
    });
}

// --- views ---------------------------------------------------------------------------------------------

void fmMontatureFirmate::mostraAzioni(bool visibili) {
    azioni_->mostra(visibili);
}
