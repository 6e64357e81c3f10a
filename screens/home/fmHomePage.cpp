/*
 * Runs the program's main window: a frameless page with a menu, category tiles, a list of
 * promotions and an embedded browser for their pages. The constructor builds the controls,
 * connects them, registers the page with Servizi and then loads it through Form_Load, step by
 * step. Clicks go to handlers that open other screens or hand an address to the shell, and most of
 * them finish with Form_Activate, which rewrites the header from the session. The session is the
 * shared state: what it holds decides which tiles, captions and buttons appear. At start the first
 * promotion may be shown under a lock, BloccoPubblicita, which Timer2 counts down and
 * timer_blocco_Timer lifts. Handler bodies run inside Trappa under the handler's name.
 */
#include "fmHomePage.h"

#include "AperturaDatabase.h"
#include "AperturaSchermi.h"
#include "ApriCarrello.h"
#include "BrowserIncorporato.h"
#include "CarattereSchermo.h"
#include "CentraForm.h"
#include "CnAperta.h"
#include "ColoriVb.h"
#include "ConfigurazioneLocale.h"
#include "Dialoghi.h"
#include "EtichettaAttiva.h"
#include "Forma.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Navigazione.h"
#include "Percorsi.h"
#include "PubblicazioneVersione.h"
#include "RidimensionaProporzionale.h"
#include "Servizi.h"
#include "Sessione.h"
#include "SfondoScuro.h"
#include "Shell.h"
#include "TrascinaFinestra.h"
#include "Twips.h"
#include "fnAvviaControlloRemoto.h"
#include "ggiornaAccesso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace {

// One flag for the whole program, not one per page; it is read at each timeout, so a change takes
// effect from the next tick.
bool timerAutomatici = true;

// The window's design size: 15048 × 10356 twips.
constexpr int Larghezza = 1003;
// At 15 twips to the pixel, 15048 / 15 = 1003.2 and 10356 / 15 = 690.4, both cut to whole pixels.
// The positions given while building are in this 1003 × 690 space, and paintEvent divides the
// current size by these two numbers to get its scale.
constexpr int Altezza = 690;

// Prefix of the pictures in the Qt resources; immagine() adds the bare file name to it.
const QString Disegni = QStringLiteral(":/home/immagini/");
const QString TestoPubblicita = QStringLiteral("M E S S A G G I O   P U B B L I C I T A R I O");

// Text flags count only when they equal "S" exactly.
bool sede() {
    return sessione().connIni.sede == QLatin1String("S");
}
bool ipad() {
    return sessione().connIni.ipad == QLatin1String("S");
}

// A session value that may hold the database Null.
bool nullo(const QVariant& v) {
    // An invalid QVariant (no value at all) and a valid one holding a null both count as Null
    // here.
    return !v.isValid() || v.isNull();
}

// Each tile: caption, the MenuVisibile flag that shows it (0 = always), its picture (imgMenu index, or
// -1 for imgCategorie(8), 0 = none).
struct Tessera {
    // The position of an entry in Tessere is the tile's number everywhere else: the index of
    // lbCategorie, shpContorno and shpCategoria, and the case taken in imgCategorie_Click.
    const char* didascalia;
    // Index into MenuVisibile, which does not follow the tile number: tile 8 has flag 10 and tile
    // 10 has flag 9. The 0 of tile 9 is not looked up, because Form_Load passes over that tile.
    int flag;
    // The positive values run from 5 to 13, clear of imgMenu 0 to 4, which belong to the menu
    // entries.
    int immagine;
    const char* disegno;
};
// The order of the rows must not change: tiles 8 and 9 are handled by number in several methods,
// and OrdineTessere refers to these positions.
const std::array<Tessera, 11> Tessere{{
    {"Montature Private Label", 1, 5, "montature_private_label.svg"},
    {"Montature Occasione", 2, 6, "montature_occasione.svg"},
    {"Lenti a Contatto", 3, 7, "lenti_contatto.svg"},
    {"Liquidi per L.a.c.", 4, 8, "liquidi.svg"},
    {"Accessori", 5, 9, "accessori.svg"},
    {"Strumentazione", 6, 10, "strumentazione.svg"},
    {"Firmato Scontato", 7, 12, "firmato_scontato.svg"},
    {"Firmato Collezione", 8, 11, "firmato_collezione.svg"},
    {"Laboratorio", 10, -1, "laboratorio.svg"},
    {"SCARICA CATALOGO", 0, 0, nullptr},
    {"Assortimento Lenti Oftalmiche", 9, 13, "lenti_oftalmiche.svg"},
}};

// The grid of the tiles: five columns, two rows, the catalogue download as a bar below. Each tile has
// its cell in this order (frames, designer frames and accessories first, then lenses, instruments and
// the laboratory); the tiles shown fill the first cells, so that no hole is left where one is hidden.
constexpr std::array<int, 10> OrdineTessere{0, 1, 7, 6, 4, 2, 3, 10, 5, 8};

// Design rectangle of a cell, counted from 0 along the rows. Cell 7 gives c = 2 and r = 1, so x =
// 20 + 288 = 308 and y = 190 + 192 = 382. The steps of 144 and 192 leave gaps of 12 and 14 pixels
// between tiles, and the fifth column ends at 728, the right edge of the bar below.
QRect rettangoloCella(int cella) {
    const int c = cella % 5, r = cella / 5;
    return {20 + c * 144, 190 + r * 192, 132, 178};
}

// The cell of a tile is its position in OrdineTessere: tile 10 stands at position 7 and so gets
// cell 7. Tile 9 is not in that table, where the search would end at position 10, a third row, so
// it has its own rectangle.
QRect rettangoloTessera(int k) {
    if (k == 9) return {20, 572, 708, 44};
    return rettangoloCella(
        int(std::find(OrdineTessere.begin(), OrdineTessere.end(), k) - OrdineTessere.begin()));
}

QFont carattere(int pixel, bool grassetto = false) {
    return CarattereSchermoPixel(pixel, grassetto);
}

// The original's Forms collection: every window of the program that is loaded now.
QList<QWidget*> finestreCaricate() {
    // A snapshot of the windows visible at this moment. Tooltips, popups and the desktop are also
    // top-level widgets to Qt and are left out.
    QList<QWidget*> elenco;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = w->windowType();
        if (w->isVisible() && tipo != Qt::ToolTip && tipo != Qt::Popup && tipo != Qt::Desktop) elenco << w;
    }
    return elenco;
}

// Hands `indirizzo` to the shell; when it could not open it (no browser, no program for the type), says
// what (`cosa`, with its article) and the address (`mostrato`, free of credentials).
void apriIndirizzo(const QString& indirizzo, const QString& cosa, const QString& mostrato) {
    if (!Servizi::shell().apri(indirizzo))
        Servizi::dialoghi().avviso("Attenzione, non è stato possibile aprire " + cosa + ": " + mostrato);
}

} // namespace

// Turning this off does not stop the timers: they go on ticking and the connections made in
// collega drop the ticks. Timer1_Timer, Timer2_Timer and timer_blocco_Timer still work when called
// directly.
void fmHomePage::impostaTimerAutomatici(bool automatici) {
    timerAutomatici = automatici;
}

// The order matters. collega connects controls that costruisci has made, and the page is
// registered before Form_Load because loading can already run event loops and open other screens,
// which must find this page as the home page.
fmHomePage::fmHomePage(QWidget* genitore) : QWidget(genitore, Qt::FramelessWindowHint | Qt::Window) {
    setObjectName("fmHomePage");
    setWindowTitle(QStringLiteral("Praxilo - Ordini on Line"));
    // Without tracking Qt reports pointer moves only while a button is held, and mouseMoveEvent
    // could not clear the highlights as the pointer passes over the background.
    setMouseTracking(true);
    setFont(carattere(13));
    resize(Larghezza, Altezza);
    costruisci();
    resizeKit_ = new RidimensionaProporzionale(this);
    // The browser is kept out of the proportional resizing; lbPromo_Click gives it the size of the
    // window each time a page is opened.
    resizeKit_->escludi(WebBrowser1);
    collega();
    Servizi::impostaPaginaIniziale(this);
    Form_Load();
}

// The registration is cleared only if it still names this page: another home page may have
// registered itself in the meantime, and it must stay.
fmHomePage::~fmHomePage() {
    if (Servizi::paginaIniziale() == this) Servizi::impostaPaginaIniziale(nullptr);
}

// Null for a number out of range and for tile 9, which has no picture, so callers must deal with 9
// beforehand. Tile 4 gives imgMenu[9]; tile 8, whose entry is -1, gives imgCategorie[8].
QWidget* fmHomePage::immagineTessera(int tessera) const {
    if (tessera < 0 || tessera > 10) return nullptr;
    const int n = Tessere[tessera].immagine;
    if (n < 0) return imgCategorie[8];
    return n ? imgMenu[n] : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Construction

void fmHomePage::costruisci() {
    // Controls with the same parent are stacked in the order they are made, so this sequence is
    // also the order of depth. The panels come last because the browser, the advertising band and
    // picOscura have to cover the menu, the tiles and the promotions.
    costruisciIntestazione();
    costruisciMenu();
    costruisciTessere();
    costruisciPromozioni();
    costruisciPannelli();
}

namespace {

// The position is in design pixels, relative to the parent given, which also owns the label and
// deletes it.
EtichettaAttiva* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto,
                           uint32_t colore, const QFont& f,
                           Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* e = new EtichettaAttiva(testo, genitore);
    e->setObjectName(nome);
    e->setGeometry(posto);
    e->impostaColore(colore);
    e->setFont(f);
    e->setAlignment(allineamento);
    return e;
}

// The tiles pass an empty rectangle here and get their real place from posizionaTessera.
EtichettaAttiva* immagine(QWidget* genitore, const QString& nome, const QString& disegno, QRect posto) {
    auto* i = new EtichettaAttiva({}, genitore);
    i->impostaDisegno(Disegni + disegno);
    i->setObjectName(nome);
    i->setGeometry(posto);
    return i;
}

} // namespace

void fmHomePage::costruisciIntestazione() {
    imgVerde = immagine(this, "imgVerde", "verde.svg", {22, 30, 56, 56});
    // The green picture and the first imgAffittasi share this corner. Form_Load shows one or the
    // other according to MagazzinoOtticoTesto.
    imgAffittasi[0] = immagine(this, "imgAffittasi_0", "affittasi.svg", {22, 28, 160, 64});
    imgAffittasi[1] = immagine(this, "imgAffittasi_1", "affittasi.svg", {196, 28, 160, 64});
    for (EtichettaAttiva* i : imgAffittasi)
        i->hide();

    // The shadow of the title: the same text two pixels further right and down, made first so that
    // lbTitolo lies over it.
    lbOmbreggiato = etichetta(this, "lbOmbreggiato", "PRAXILO - Ordini on line", {90, 32, 520, 40}, 0x808080,
                              carattere(30, true));
    lbTitolo = etichetta(this, "lbTitolo", "PRAXILO - Ordini on line", {88, 30, 520, 40}, 0xFFC0C0,
                         carattere(30, true));
    // Until visualizzaMenu(true) shows lbTitolo, the shadow alone carries the title. Both can drag
    // the window, so either state works.
    lbTitolo->hide();
    lbRagioneSociale = etichetta(this, "lbRagioneSociale_0", {}, {90, 72, 760, 24}, 0xFFECE6, carattere(16));
    lbDemo = etichetta(this, "lbDemo", "versione dimostrativa", {752, 150, 231, 22}, 0x47B3FF, carattere(13),
                       Qt::AlignCenter);
    {
        QFont f = lbDemo->font();
        f.setItalic(true);
        lbDemo->setFont(f);
    }
    lbDemo->hide();

    Image1 = immagine(this, "Image1", "minimizza.svg", {872, 32, 28, 28});
    Image1->setToolTip(QStringLiteral("Minimizza Finestra"));
    Image2 = immagine(this, "Image2", "massimizza.svg", {906, 32, 28, 28});
    Image2->setToolTip(QStringLiteral("Schermo Intero / Normale"));
    // EXIT is drawn twice as well, with this copy one pixel off as the shadow of the next. Both
    // copies answer the click, since the edge of this one sticks out from under the other.
    lbChiudi[0] = etichetta(this, "lbChiudi_0", "EXIT", {941, 33, 48, 28}, 0x2A1005, carattere(15, true),
                            Qt::AlignCenter);
    lbChiudi[1] = etichetta(this, "lbChiudi_1", "EXIT", {940, 32, 48, 28}, 0x9A8AFF, carattere(15, true),
                            Qt::AlignCenter);
    lbChiudi[1]->setToolTip(QStringLiteral("Esci dal programma"));
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Image2, lbChiudi[0], lbChiudi[1]})
        w->setCursor(Qt::PointingHandCursor);
}

void fmHomePage::costruisciMenu() {
    struct Voce {
        const char* testo;
        const char* disegno;
        // Horizontal centre of the entry. The tiles span 708 pixels from x = 20, so a fifth is
        // 141.6 and the first centre is 20 + 70.8 = 90.8, rounded to 91; the others follow at 232,
        // 374, 516 and 657. The picture starts 19 pixels to the left of it, the caption half its
        // own width.
        int centro;
        int larghezza;
    };
    // Five entries spread evenly over the width of the tiles.
    static const std::array<Voce, 5> voci{{{"teleassis.", "teleassistenza.svg", 91, 110},
                                           {"configura", "configura.svg", 232, 120},
                                           {"storico ordini", "storico.svg", 374, 120},
                                           {"carrello", "carrello.svg", 516, 100},
                                           {"area ris.", "area_riservata.svg", 657, 110}}};
    for (int k = 0; k < 5; ++k) {
        const Voce& v = voci[k];
        imgMenu[k] = immagine(this, QString("imgMenu_%1").arg(k), v.disegno, {v.centro - 19, 112, 38, 36});
        lbMenu[k] = etichetta(this, QString("lbMenu_%1").arg(k), v.testo,
                              {v.centro - v.larghezza / 2, 150, v.larghezza, 20}, 0xFFE6DF, carattere(13),
                              Qt::AlignCenter);
        imgMenu[k]->setCursor(Qt::PointingHandCursor);
        lbMenu[k]->setCursor(Qt::PointingHandCursor);
    }
    lbQtaCarrello =
        etichetta(this, "lbQtaCarrello", "( 0pz )", {540, 118, 76, 22}, 0x47B3FF, carattere(14, true));
    lbQtaCarrello->setCursor(Qt::PointingHandCursor);
    // The second cart picture and count lie exactly over the cart entry and its count; the pointer
    // passes through them to the controls below.
    imgMenuCarrello = immagine(this, "imgMenuCarrello", "carrello.svg", imgMenu[3]->geometry());
    // Only its geometry and starting text are set here; later texts arrive through the connection
    // to lbQtaCarrello made in collega.
    lbQtaCarrello2 = etichetta(this, "lbQtaCarrello2", "( 0pz )", lbQtaCarrello->geometry(), 0x47B3FF,
                               carattere(14, true));
    imgMenuCarrello->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbQtaCarrello2->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void fmHomePage::costruisciTessere() {
    for (int k = 0; k < 11; ++k) {
        const Tessera& t = Tessere[k];
        // Each tile is built from the back to the front: outline, highlight, picture, caption.
        // Making them in another order would put the filled shapes over the picture or take the
        // pointer away from the caption.
        shpContorno[k] = new Forma(this);
        shpContorno[k]->setObjectName(QString("shpContorno_%1").arg(k));
        shpContorno[k]->impostaContorno(QColor(0x7a, 0xa2, 0xff, 120), 1.5);
        shpContorno[k]->impostaRiempimento(QColor(255, 255, 255, 22), QColor(255, 255, 255, 6));
        shpContorno[k]->impostaRaggio(12);
        shpCategoria[k] = new Forma(this);
        shpCategoria[k]->setObjectName(QString("shpCategoria_%1").arg(k));
        shpCategoria[k]->impostaContorno(QColor(0xd6, 0xe2, 0xff, 230), 2);
        shpCategoria[k]->impostaRiempimento(QColor(0x7a, 0xa2, 0xff, 80), QColor(0x7a, 0xa2, 0xff, 30));
        shpCategoria[k]->impostaRaggio(12);
        shpCategoria[k]->hide();
        // A negative number sends the picture to imgCategorie[8], which opens its tile when
        // clicked. A positive one goes to imgMenu, and 0 makes no picture.
        if (t.immagine < 0) {
            imgCategorie[8] = immagine(this, "imgCategorie_8", t.disegno, {});
            imgCategorie[8]->setCursor(Qt::PointingHandCursor);
        } else if (t.immagine > 0) {
            imgMenu[t.immagine] = immagine(this, QString("imgMenu_%1").arg(t.immagine), t.disegno, {});
        }
        lbCategorie[k] = etichetta(this, QString("lbCategorie_%1").arg(k), t.didascalia, {}, 0xFF8080,
                                   carattere(k == 9 ? 16 : 14), Qt::AlignCenter);
        lbCategorie[k]->setWordWrap(true);
        lbCategorie[k]->setCursor(Qt::PointingHandCursor);
        posizionaTessera(k, rettangoloTessera(k));
    }
}

// Places the parts of tile `k` inside `r`. For the first cell (20, 190, 132 × 178) the picture
// goes to (34, 202) with size 104 × 102 and the caption to (24, 308) with size 124 × 54, ending 6
// pixels above the lower edge. Tile 9 is only a bar with text and must leave before the picture is
// used, since it has none.
void fmHomePage::posizionaTessera(int k, const QRect& r) {
    shpContorno[k]->setGeometry(r);
    shpCategoria[k]->setGeometry(r);
    if (k == 9) {
        lbCategorie[k]->setGeometry(r.adjusted(4, 2, -4, -2));
        return;
    }
    immagineTessera(k)->setGeometry(r.x() + 14, r.y() + 12, r.width() - 28, 102);
    lbCategorie[k]->setGeometry(r.x() + 4, r.y() + 118, r.width() - 8, 54);
}

// Closes the gaps left by hidden tiles: it walks OrdineTessere and takes a new cell only for a
// tile that is shown. With tiles 1 and 7 hidden, tile 0 keeps cell 0 and tile 6 moves up to cell
// 1. It must run after the visibility of the captions has been set. Tile 9 is not in the table and
// does not move.
void fmHomePage::disponiTessere() {
    // The cells are in design pixels, so they are multiplied by the current scale; otherwise tiles
    // laid out in a resized window would fall back to their design places.
    const qreal sx = resizeKit_->scalaX(), sy = resizeKit_->scalaY();
    int cella = 0;
    for (int k : OrdineTessere) {
        // isHidden, not isVisible: while loading, the window itself is not on screen yet, so
        // isVisible would be false for every caption and no tile would be placed.
        if (lbCategorie[k]->isHidden()) continue;
        const QRect r = rettangoloCella(cella++);
        posizionaTessera(k, QRect(qRound(r.x() * sx), qRound(r.y() * sy), qRound(r.width() * sx),
                                  qRound(r.height() * sy)));
    }
}

void fmHomePage::costruisciPromozioni() {
    // The card is only a background. The title, the separator and the promotions are children of
    // the window made after it, so they lie over it and use window coordinates.
    auto* scheda = new Forma(this);
    scheda->setObjectName("picPromozioni");
    scheda->setGeometry(752, 190, 231, 426);
    scheda->impostaContorno(QColor(0xd6, 0xe2, 0xff), 1);
    scheda->impostaRiempimento(QColor(0xf6, 0xf7, 0xfd), QColor(0xe6, 0xea, 0xf7));
    scheda->impostaRaggio(12);
    picPromozioni = scheda;
    lbPromozioni[1] = etichetta(this, "lbPromozioni_1", "COMUNICAZIONI", {766, 200, 203, 26}, 0x572C1B,
                                carattere(15, true), Qt::AlignCenter);
    auto* separatore = new Forma(this);
    separatore->setObjectName("lineaPromozioni");
    separatore->setGeometry(776, 230, 183, 2);
    separatore->impostaContorno(Qt::transparent, 0);
    separatore->impostaRiempimento(QColor(0xc0, 0x00, 0xc0, 110));
    // Shown in the card while no promotion is listed.
    lbNessunaPromozione =
        etichetta(this, "lbNessunaPromozione", "Nessuna comunicazione al momento.", {764, 246, 207, 40},
                  0xA0908C, carattere(12), Qt::AlignHCenter | Qt::AlignTop);
    {
        QFont f = lbNessunaPromozione->font();
        f.setItalic(true);
        lbNessunaPromozione->setFont(f);
        lbNessunaPromozione->setWordWrap(true);
    }
    for (int i = 0; i < 10; ++i) {
        lbPromo[i] = etichetta(this, QString("lbPromo_%1").arg(i), {}, {764, 238 + i * 37, 207, 35}, 0xC000C0,
                               carattere(12));
        lbPromo[i]->setWordWrap(true);
        lbPromo[i]->setCursor(Qt::PointingHandCursor);
        lbPromo[i]->hide();
    }

    // A panel that no operation shows.
    picPromo = new QWidget(this);
    picPromo->setObjectName("picPromo");
    picPromo->setGeometry(752, 190, 231, 426);
    picPromo->setMouseTracking(true);
    lbPromozioni[0] = etichetta(picPromo, "lbPromozioni_0", "AREA PROMOZIONI ", {12, 10, 207, 26}, 0x572C1B,
                                carattere(15, true), Qt::AlignCenter);
    picPromo->hide();
}

void fmHomePage::costruisciPannelli() {
    lbVersione = etichetta(this, "lbVersione", {}, {20, 652, 460, 22}, 0xD8B09F, carattere(12));
    lbTest = etichetta(this, "lbTest", "ATTENZIONE, AMBIENTE DI TEST ATTIVO", {752, 106, 231, 44}, 0x735DFF,
                       carattere(14, true), Qt::AlignCenter);
    lbTest->setWordWrap(true);
    lbTest->hide();
    imgUpload = immagine(this, "imgUpload", "upload.svg", {900, 644, 36, 36});
    imgUpload->setToolTip(QStringLiteral("Upload immagini"));
    imgAggiorna = immagine(this, "imgAggiorna", "aggiorna.svg", {946, 644, 36, 36});
    imgAggiorna->setToolTip(QStringLiteral("Pubblica versione"));
    imgUpload->setCursor(Qt::PointingHandCursor);
    imgAggiorna->setCursor(Qt::PointingHandCursor);
    // Both buttons stay hidden unless Form_Load finds ModalitaMaster set.
    imgUpload->hide();
    imgAggiorna->hide();

    // Made before the advertising band and the close picture, so that both lie over the browser
    // when it fills the window.
    WebBrowser1 = BrowserIncorporato::crea(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setGeometry(0, 0, Larghezza, Altezza - PixelDaTwips(20));
    WebBrowser1->hide();
    lbPagineNonMostrabili =
        etichetta(this, "lbPagineNonMostrabili",
                  QStringLiteral("Le pagine delle comunicazioni non possono essere mostrate: il modulo del "
                                 "browser manca o non si carica."),
                  {490, 644, 400, 36}, 0x47B3FF, carattere(12), Qt::AlignCenter);
    lbPagineNonMostrabili->setWordWrap(true);
    lbPagineNonMostrabili->hide();

    // The advertising band: 300 twips high across the top.
    picPubblicita = new QWidget(this);
    picPubblicita->setObjectName("picPubblicita");
    picPubblicita->setGeometry(0, 0, Larghezza, PixelDaTwips(300));
    {
        auto* fondo = new Forma(picPubblicita);
        fondo->setGeometry(0, 0, Larghezza, PixelDaTwips(300));
        fondo->impostaContorno(Qt::transparent, 0);
        fondo->impostaRiempimento(QColor(0xd9, 0x48, 0x0f), QColor(0xb0, 0x2a, 0x4a));
    }
    lbTesto = etichetta(picPubblicita, "lbTesto", TestoPubblicita, {0, 0, Larghezza, PixelDaTwips(300)},
                        0xFFFFFF, carattere(12, true), Qt::AlignCenter);

    picEsciBrowser = new QWidget(this);
    picEsciBrowser->setObjectName("picEsciBrowser");
    picEsciBrowser->setGeometry(939, 30, 48, 48);
    imgEsciBrowser = immagine(picEsciBrowser, "imgEsciBrowser", "esci_browser.svg", {0, 0, 48, 48});
    imgEsciBrowser->setToolTip(QStringLiteral("Torna alla Home Page"));
    imgEsciBrowser->setCursor(Qt::PointingHandCursor);
    picEsciBrowser->hide();

    // A translucent cover over the whole page, raised before another screen is opened. Its alpha
    // of 175 out of 255 lets about a third of the page shine through.
    picOscura = new QWidget(this);
    picOscura->setObjectName("picOscura");
    picOscura->setGeometry(0, 0, Larghezza, Altezza);
    picOscura->setAutoFillBackground(true);
    {
        QPalette p = picOscura->palette();
        p.setColor(QPalette::Window, QColor(4, 9, 24, 175));
        picOscura->setPalette(p);
    }
    picOscura->hide();

    // The busy panel of the version publishing: grey gradient from &H808080 to &HE0E0E0, top to bottom.
    picAggiornamento = new QWidget(this);
    picAggiornamento->setObjectName("picAggiornamento");
    // Centred in the design size: (1003 - 320) / 2 = 341.5 and (690 - 90) / 2 = 300.
    picAggiornamento->setGeometry(341, 300, 320, 90);
    {
        auto* fondo = new Forma(picAggiornamento);
        fondo->setGeometry(0, 0, 320, 90);
        fondo->impostaContorno(QColor(0x40, 0x40, 0x40), 1.5);
        fondo->impostaRiempimento(ColoriVb::qt(0x808080), ColoriVb::qt(0xE0E0E0));
        fondo->impostaRaggio(10);
    }
    lbAggiorna = etichetta(picAggiornamento, "lbAggiorna", "upload in corso...", {0, 0, 320, 90}, 0x202020,
                           carattere(18, true), Qt::AlignCenter);
    picAggiornamento->hide();

    // Only the intervals are set here: a minute, a second and eight seconds. Form_Load starts
    // Timer1 and Timer2, and Timer2_Timer starts timer_blocco.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(60000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    timer_blocco = new QTimer(this);
    timer_blocco->setObjectName("timer_blocco");
    timer_blocco->setInterval(8000);
}

void fmHomePage::collega() {
    // The window has no frame and so no title bar to drag; the title, its shadow and the
    // optician's name take over that part.
    auto trascina = [this](Qt::MouseButtons pulsanti, QPointF globale) {
        Trappa("lbTitolo_MouseMove", [&] { TrascinaFinestra(pulsanti, this, globale); });
    };
    connect(lbTitolo, &EtichettaAttiva::movimento, this, trascina);
    connect(lbOmbreggiato, &EtichettaAttiva::movimento, this, trascina);
    connect(lbRagioneSociale, &EtichettaAttiva::movimento, this, trascina);

    for (int k = 0; k < 11; ++k) {
        connect(lbCategorie[k], &EtichettaAttiva::clic, this, [this, k] { lbCategorie_Click(k); });
        connect(lbCategorie[k], &EtichettaAttiva::movimento, this, [this, k] { lbCategorie_MouseMove(k); });
    }
    // The picture of tile 8 behaves like its caption. The other tile pictures are in imgMenu, and
    // their clicks end in the default case of imgMenu_Click.
    connect(imgCategorie[8], &EtichettaAttiva::clic, this, [this] { imgCategorie_Click(8); });
    connect(imgCategorie[8], &EtichettaAttiva::movimento, this, [this] { lbCategorie_MouseMove(8); });
    // Slots 0 to 4 are filled by the menu and 5 to 13 by the pictures named in Tessere. The null
    // test matters only if a row of that table stops naming a slot.
    for (int k = 0; k < 14; ++k)
        if (imgMenu[k]) connect(imgMenu[k], &EtichettaAttiva::clic, this, [this, k] { imgMenu_Click(k); });
    for (int k = 0; k < 5; ++k) {
        connect(lbMenu[k], &EtichettaAttiva::clic, this, [this, k] { lbMenu_Click(k); });
        connect(lbMenu[k], &EtichettaAttiva::movimento, this, [this, k] { lbMenu_MouseMove(k); });
    }
    for (int i = 0; i < 10; ++i) {
        connect(lbPromo[i], &EtichettaAttiva::clic, this, [this, i] { lbPromo_Click(i); });
        connect(lbPromo[i], &EtichettaAttiva::movimento, this, [this, i] { lbPromo_MouseMove(i); });
    }
    // lbQtaCarrello_Change: the second count follows the first.
    connect(lbQtaCarrello, &EtichettaAttiva::testoCambiato, this, [this](const QString& testo) {
        Trappa("lbQtaCarrello_Change", [&] { lbQtaCarrello2->impostaTesto(testo); });
    });
    connect(lbQtaCarrello, &EtichettaAttiva::clic, this, &fmHomePage::lbQtaCarrello_Click);
    connect(Image1, &EtichettaAttiva::clic, this, &fmHomePage::Image1_Click);
    connect(Image2, &EtichettaAttiva::clic, this, &fmHomePage::Image2_Click);
    for (int k = 0; k < 2; ++k)
        connect(lbChiudi[k], &EtichettaAttiva::clic, this, [this, k] { lbChiudi_Click(k); });
    connect(lbVersione, &EtichettaAttiva::doppioClic, this, &fmHomePage::lbVersione_DblClick);
    connect(imgUpload, &EtichettaAttiva::clic, this, &fmHomePage::imgUpload_Click);
    connect(imgAggiorna, &EtichettaAttiva::clic, this, &fmHomePage::imgAggiorna_Click);
    connect(imgEsciBrowser, &EtichettaAttiva::clic, this, &fmHomePage::imgEsciBrowser_Click);

    connect(Timer1, &QTimer::timeout, this, [this] {
        if (timerAutomatici) Timer1_Timer();
    });
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (timerAutomatici) Timer2_Timer();
    });
    connect(timer_blocco, &QTimer::timeout, this, [this] {
        if (timerAutomatici) timer_blocco_Timer();
    });
}

// ---------------------------------------------------------------------------------------------------
// Loading, activation, closing

void fmHomePage::Form_Load() {
    // Errors 75 (path or file access) and 426 are passed over and loading goes on with the next step;
    // any other error is reported and the remaining steps are skipped.
    bool continua = true;
    // An error drops the rest of its own step only; `continua` decides whether the next steps run
    // at all. A step may also clear it itself to end loading without any message, as the
    // promotions step does. The timers are started outside passo, so they run even when loading
    // stops early.
    auto passo = [&](auto&& corpo) {
        if (!continua) return;
        try {
            corpo();
        } catch (const Errore& e) {
            if (e.numero == 75 || e.numero == 426) return;
            GestioneErrore(e, "Form_Load");
            continua = false;
        } catch (const std::exception& e) {
            GestioneErrore(ErroreDa(e), "Form_Load");
            continua = false;
        }
    };
    Sessione& s = sessione();

    Timer1->start();

    passo([&] { CentraForm(this); });
    passo([&] {
        lbVersione->impostaTesto(
            "Versione " + s.VersioneProgramma + " " +
            (sede() ? QStringLiteral("- CON FUNZIONALITA' PER SEDE CENTRALE") : QString()));
    });
    passo([&] {
        imgUpload->setVisible(s.ModalitaMaster);
        imgAggiorna->setVisible(s.ModalitaMaster);
    });
    passo([&] {
        QString sql = QStringLiteral("Select * from Carrello");
        Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    });
    passo([&] { ApriCarrello(); });
    passo([&] { lbQtaCarrello->impostaTesto("( " + QString::number(s.TotalePezziCarrello) + "pz )"); });
    passo([&] {
        // An existing folder and a failed mkdir both raise error 75, which passo lets go. Loading
        // therefore goes on with or without the folder, and no message appears.
        if (QFileInfo::exists(PercorsoProgramma("pdf")) || !QDir(CartellaProgramma()).mkdir("pdf"))
            throw Errore(75, "Errore di accesso al percorso/file");
    });
    passo([&] { lbTest->setVisible(s.ModalitaTest); });
    passo([&] {
        // Four outcomes. The central office gets no promotions, and its second menu entry becomes
        // the change of optician. With promotions listed, the kiosk and the master hide the band,
        // while the others open the first promotion under the lock. With none listed, the band
        // stays until Timer2 has counted down.
        if (sede()) {
            picPubblicita->hide();
            lbMenu[1]->impostaTesto("cambia ottico");
        } else if (ApriPromozioni()) {
            if (ipad()) {
                picPubblicita->hide();
                continua = false; // the kiosk keeps every tile, without the warehouse rule
            } else if (!s.ModalitaMaster) {
                picEsciBrowser->hide();
                QCoreApplication::processEvents();
                // The lock must be set before lbPromo_Click, which reads it to decide whether the
                // close picture appears. Set afterwards, the page could be closed at once.
                BloccoPubblicita = true;
                lbPromo_Click(0);
            } else {
                picPubblicita->hide();
            }
        }
    });
    passo([&] {
        for (int k = 0; k < 11; ++k) {
            if (k == 9) continue;
            // The flag comes from the table, not from the tile number: for tile 8 this reads
            // MenuVisibile[10].
            const bool visibile = s.MenuVisibile[Tessere[k].flag];
            lbCategorie[k]->setVisible(visibile);
            shpContorno[k]->setVisible(visibile);
            shpCategoria[k]->setVisible(visibile);
            immagineTessera(k)->setVisible(visibile);
        }
        // Runs after the loop because it gives cells only to the captions that the loop has left
        // shown.
        disponiTessere();
    });
    passo([&] {
        // With this value the two imgAffittasi pictures take the place of the title, its shadow
        // and the green picture.
        if (s.MagazzinoOtticoTesto == QLatin1String("7")) {
            imgAffittasi[0]->show();
            imgAffittasi[1]->show();
            lbTitolo->hide();
            lbOmbreggiato->hide();
            imgVerde->hide();
        }
    });
    // The countdown starts once loading is over: a message box shown while loading runs its own event
    // loop, in which the countdown would end before the advertising page takes its lock, leaving the
    // page locked with no way back.
    Timer2->start();
}

void fmHomePage::Form_Activate() {
    // Safe to repeat, since it only derives texts from the session; it runs when the window is
    // shown, when it is activated and after a screen has been opened. The missing name is tested
    // first, so the central office sees that warning too. ModalitaAmministratore decides whether
    // the demonstration label shows.
    Trappa("Form_Activate", [this] {
        const Sessione& s = sessione();
        lbDemo->setVisible(s.ModalitaAmministratore);
        if (s.RagioneSociale.isEmpty())
            lbRagioneSociale->impostaTesto(QStringLiteral("Attenzione, ragione sociale Ottico non trovata."));
        else if (sede())
            lbRagioneSociale->impostaTesto("SEDE CENTRALE - Inserimento Ordini abilitato per: " +
                                           s.RagioneSociale.toUpper());
        else
            lbRagioneSociale->impostaTesto("Bentornato " + s.RagioneSociale.toUpper());
    });
}

// Returns true when the window may close. The question is asked only at the central office with at
// least one piece in the cart. `resta` becomes true only on a refusal, so an error in here does
// not keep the window open.
bool fmHomePage::Form_Unload() {
    bool resta = false;
    Trappa("Form_Unload", [&] {
        const Sessione& s = sessione();
        if (sede() && s.TotalePezziCarrello >= 1 &&
            !Servizi::dialoghi().domanda(
                QStringLiteral("Attenzione, ci sono degli articoli nel carrello, vuoi uscire comunque?"))) {
            resta = true;
            return;
        }
        // The exit is recorded only after the question has been passed, so a refused closing
        // leaves no entry, and only while the session is connected.
        if (s.Connesso) ggiornaAccesso("uscita");
    });
    return !resta;
}

void fmHomePage::closeEvent(QCloseEvent* e) {
    // Once the page has been unloaded, a further close is accepted at once; otherwise the question
    // would come up again and the exit be recorded twice.
    if (scaricato_) {
        e->accept();
        return;
    }
    if (!Form_Unload()) {
        e->ignore();
        return;
    }
    scaricato_ = true;
    // A closed window may live on as an object, and its timers would go on ticking: the keep-alive
    // query would still be sent and the countdown would still act on the page.
    Timer1->stop();
    Timer2->stop();
    timer_blocco->stop();
    if (Servizi::paginaIniziale() == this) Servizi::impostaPaginaIniziale(nullptr);
    e->accept();
}

void fmHomePage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Key preview: the window's own keys are seen before the control that has the focus (the browser
    // included), once each, at the level of the window system's window.
    if (QWindow* w = windowHandle(); w && w != finestraTasti_) {
        // Qt can give the widget a new native window. The filter then moves to it, so that a key
        // press is not handled for both.
        if (finestraTasti_) finestraTasti_->removeEventFilter(this);
        finestraTasti_ = w;
        w->installEventFilter(this);
    }
    Form_Activate();
}

bool fmHomePage::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

bool fmHomePage::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestraTasti_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        // Form_KeyDown expects 27 for Esc and 122 for F11, so those two Qt codes are translated;
        // the other keys pass with their Qt code. The base class returns false, and the key still
        // reaches the control that has the focus.
        Form_KeyDown(tasto == Qt::Key_Escape ? 27 : tasto == Qt::Key_F11 ? 122 : tasto);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void fmHomePage::Form_KeyDown(int keyCode) {
    Trappa("Form_KeyDown", [&] {
        if (keyCode == 27) {
            // Esc closes the browser only when the advertising lock is off; during the lock the
            // key does nothing.
            if (!BloccoPubblicita && !WebBrowser1->isHidden()) {
                picEsciBrowser->hide();
                WebBrowser1->hide();
            }
        } else if (keyCode == 122) {
            // F11 switches the confidential mode on and off for the whole session, not just for
            // this page.
            sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
        }
    });
}

void fmHomePage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Kept at full size even while hidden, so that it covers the page whenever it is shown. The
    // resize in the constructor comes before picOscura exists, but Qt holds back the resize event
    // of a hidden window until it is shown, when the controls are there.
    Trappa("Form_Resize", [this] { picOscura->setGeometry(0, 0, width(), height()); });
}

void fmHomePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Brings design coordinates to the current size, so that the painted lines follow the controls
    // as they are resized. In a window 2006 pixels wide sx is 2, and the line that starts at x =
    // 20 starts at 40.
    const qreal sx = qreal(width()) / Larghezza, sy = qreal(height()) / Altezza;
    DipingiSfondoScuro(p, rect(), QPointF(width() * 0.18, height() * 0.05), width() * 0.55, 70);

    // Two soft arcs in the lower right corner.
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 26), 40 * sy));
    // Outlines only: a brush left set by the background painting would fill the ellipses.
    p.setBrush(Qt::NoBrush);
    // The centre lies beyond the lower right corner, so only a part of each ellipse falls inside
    // the window. At the design size it is about (1023, 759), with radii of 321 and 345.
    p.drawEllipse(QPointF(width() * 1.02, height() * 1.1), width() * 0.32, height() * 0.5);
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 16), 18 * sy));
    p.drawEllipse(QPointF(width() * 1.02, height() * 1.1), width() * 0.44, height() * 0.68);

    // The menu band and the lines that part the header, the menu and the tiles.
    const QRectF banda(12 * sx, 104 * sy, 724 * sx, 72 * sy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawRoundedRect(banda, 10 * sy, 10 * sy);
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 60), 1));
    // The line at 182 runs between the menu band, which ends at 176, and the tiles, which start at
    // 190. The one at 636 runs between the download bar, which ends at 616, and the version text
    // at 652.
    p.drawLine(QPointF(20 * sx, 182 * sy), QPointF(983 * sx, 182 * sy));
    p.drawLine(QPointF(20 * sx, 636 * sy), QPointF(983 * sx, 636 * sy));
}

void fmHomePage::mouseMoveEvent(QMouseEvent* e) {
    // Form_MouseMove: only the window's own background, not a control lying over it.
    if (!childAt(e->position().toPoint())) AzzeraEvidenziazioni();
    QWidget::mouseMoveEvent(e);
}

// ---------------------------------------------------------------------------------------------------
// PaginaIniziale

QPoint fmHomePage::posizione() const {
    return pos();
}

// Entry 3, the cart, is left out of both loops on purpose: it stays on the page, with its count,
// when a tile hides the rest of the menu.
void fmHomePage::visualizzaMenu(bool visibile) {
    for (int k : {0, 1, 2, 4})
        lbMenu[k]->setVisible(visibile);
    lbOmbreggiato->setVisible(visibile);
    lbVersione->setVisible(visibile);
    lbTitolo->setVisible(visibile);
    for (int k : {0, 1, 2, 4})
        imgMenu[k]->setVisible(visibile);
}

// The menu handlers show the cover before opening a screen and do not remove it themselves; this
// call does.
void fmHomePage::nascondiOscura() {
    picOscura->hide();
}

// Only the first count is written; its change of text carries the same words over to
// lbQtaCarrello2.
void fmHomePage::scriviQuantitaCarrello(const QString& testo) {
    lbQtaCarrello->impostaTesto(testo);
}

QString fmHomePage::quantitaCarrello() const {
    return lbQtaCarrello->text();
}

// ---------------------------------------------------------------------------------------------------
// Tiles and menu

void fmHomePage::imgCategorie_Click(int index) {
    Trappa("imgCategorie_Click", [&] {
        if (index < 0 || index > 10) return;
        Sessione& s = sessione();
        // The tiles that open a screen leave only the cart entry of the menu in view. Tiles 8 and
        // 9 only hand an address to the shell, so the page stays as it is and they return before
        // Form_Activate.
        if (index != 8 && index != 9) {
            imgMenuCarrello->show();
            lbQtaCarrello2->show();
            visualizzaMenu(false);
        }
        switch (index) {
        case 0:
            MostraShowRoom(this, 0);
            break;
        case 1:
            MostraShowRoom(this, 1);
            break;
        case 2:
            MostraContattologia(this, 0);
            break;
        case 3:
            MostraContattologia(this, 1);
            break;
        case 4:
            MostraShowRoom(this, 4);
            break;
        case 5:
            MostraShowRoom(this, 5);
            break;
        case 6:
            MostraMontatureFirmate(this, 1, 1);
            break;
        case 7:
            MostraMontatureFirmate(this, 1, 0);
            break;
        case 10:
            MostraContattologia(this, 2);
            break;
        case 8: {
            // The optician's portal credentials go into the link percent-encoded; the session keeps the
            // link with its placeholders, so that the next optician's click fills in their own.
            QString indirizzo = s.LinkLaboratorio;
            // Both values are needed: if either is Null, the link goes out with both placeholders
            // still in it.
            if (!nullo(s.UtentePortale) && !nullo(s.PasswordPortale)) {
                // Encoding keeps characters with a meaning in an address from breaking the link: a
                // user name a&b goes in as a%26b.
                indirizzo.replace(QStringLiteral("<varno_user>"),
                                  QString::fromLatin1(QUrl::toPercentEncoding(s.UtentePortale.toString())));
                indirizzo.replace(QStringLiteral("<varno_pass>"),
                                  QString::fromLatin1(QUrl::toPercentEncoding(s.PasswordPortale.toString())));
            }
            // The link told is the session's, with its placeholders: no credential is shown.
            apriIndirizzo(indirizzo, QStringLiteral("il portale del laboratorio"), s.LinkLaboratorio);
            return;
        }
        case 9:
            if (Servizi::dialoghi().domanda(QStringLiteral("Desideri scaricare il catalogo Quorvia?"))) {
                const QString catalogo = ImpostazioniInstallazione::valore(
                    "LinkCatalogo", QStringLiteral("https://catalogo.lucenta.example/catalogoCC.pdf"));
                apriIndirizzo(catalogo, QStringLiteral("il catalogo Quorvia"), catalogo);
            }
            return;
        }
        Form_Activate();
    });
}

void fmHomePage::imgMenu_Click(int index) {
    Trappa("imgMenu_Click", [&] {
        Sessione& s = sessione();
        switch (index) {
        case 0:
            fnAvviaControlloRemoto();
            return;
        case 1:
            // At the central office this entry changes the optician instead of opening the
            // configuration; Form_Load has given it the matching caption.
            if (sede()) {
                // Change of optician: back to the login screen, the cart kept.
                if (s.TotalePezziCarrello > 0 &&
                    !Servizi::dialoghi().domanda(QStringLiteral(
                        "Attenzione, ci sono degli articoli nel carrello, vuoi cambiare cliente comunque?")))
                    return;
                // The login screen follows at once: closing this window must not end the program. It
                // follows only when this window really closed (its closing question may keep it), so
                // that one home page runs at a time.
                const bool chiudeConUltima = QGuiApplication::quitOnLastWindowClosed();
                QGuiApplication::setQuitOnLastWindowClosed(false);
                // close() runs closeEvent, and with it Form_Unload, which asks its own question
                // about the cart. A refusal there returns false, and this page stays without a
                // login screen.
                const bool chiusa = close();
                if (chiusa) MostraLogin();
                // The previous value is put back whether the window has closed or not; left at
                // false, the program would go on running after its last window had closed.
                QGuiApplication::setQuitOnLastWindowClosed(chiudeConUltima);
                return;
            }
            imgMenuCarrello->hide();
            lbQtaCarrello2->hide();
            picOscura->show();
            // Controls such as picEsciBrowser may have been raised above the cover since it was
            // made, so it is brought to the front each time.
            picOscura->raise();
            MostraConfigura(this);
            break;
        case 2:
        // The history and the reserved area prepare the page in the same way and differ only in
        // the screen opened.
        case 4:
            imgMenuCarrello->hide();
            lbQtaCarrello2->hide();
            picOscura->show();
            picOscura->raise();
            if (index == 2)
                MostraStorico(this);
            else
                MostraAreaRiservata(this);
            break;
        case 3:
            imgMenuCarrello->show();
            lbQtaCarrello2->show();
            picOscura->show();
            picOscura->raise();
            // Set before the cart opens, so that the flag is already there when that screen reads
            // the session.
            s.CarrelloDaRicalcolare = true;
            MostraCarrello(this);
            break;
        default:
            return; // the tile pictures: a tile opens from its caption
        }
        Form_Activate();
    });
}

void fmHomePage::lbQtaCarrello_Click() {
    // Opens the cart as menu entry 3 does, but leaves CarrelloDaRicalcolare and the second cart
    // picture as they are.
    Trappa("lbQtaCarrello_Click", [this] {
        picOscura->show();
        picOscura->raise();
        MostraCarrello(this);
        Form_Activate();
    });
}

// ---------------------------------------------------------------------------------------------------
// Hover

void fmHomePage::lbCategorie_MouseMove(int index) {
    Trappa("lbCategorie_MouseMove", [&] {
        if (index < 0 || index > 10) return;
        // Lights the tile under the pointer without clearing another. The 12 pixels of background
        // between two tiles do that: passing over them calls AzzeraEvidenziazioni.
        shpCategoria[index]->show();
        lbCategorie[index]->impostaGrassetto(true);
        lbCategorie[index]->impostaColore(0xFFFFFF);
    });
}

void fmHomePage::lbMenu_MouseMove(int index) {
    Trappa("lbMenu_MouseMove", [&] {
        // Move events keep coming while the pointer is over the caption; the test avoids setting
        // the bold font again at each one.
        if (index >= 0 && index < 5 && !lbMenu[index]->grassetto()) lbMenu[index]->impostaGrassetto(true);
    });
}

void fmHomePage::lbPromo_MouseMove(int index) {
    Trappa("lbPromo_MouseMove", [&] {
        if (index >= 0 && index < 10) lbPromo[index]->impostaSottolineato(true);
    });
}

void fmHomePage::AzzeraEvidenziazioni() {
    // The way back from the three hover handlers. Bold or underline is itself the mark that a text
    // was highlighted, so texts at rest are not touched. The colour put back here must stay equal
    // to the one given in costruisciTessere, or captions would change colour after the first
    // hover.
    Trappa("AzzeraEvidenziazioni", [this] {
        for (int k = 0; k < 11; ++k) {
            shpCategoria[k]->hide();
            if (lbCategorie[k]->grassetto()) {
                lbCategorie[k]->impostaGrassetto(false);
                lbCategorie[k]->impostaColore(0xFF8080);
            }
        }
        for (EtichettaAttiva* m : lbMenu)
            if (m->grassetto()) m->impostaGrassetto(false);
        for (EtichettaAttiva* p : lbPromo)
            if (p->sottolineato()) p->impostaSottolineato(false);
    });
}

// ---------------------------------------------------------------------------------------------------
// Window handling

void fmHomePage::Image1_Click() {
    Trappa("Image1_Click", [this] { showMinimized(); });
}

void fmHomePage::Image2_Click() {
    // The window fills its screen's work area and goes back to its normal place and size; it does so
    // itself, since a borderless window is not maximised by every window manager (nor without one).
    Trappa("Image2_Click", [this] {
        if (ingrandita_) {
            ingrandita_ = false;
            // Clears a maximised state that the window manager may have set on its own; the saved
            // geometry can then take effect.
            setWindowState(windowState() & ~Qt::WindowMaximized);
            setGeometry(geometriaNormale_);
        } else {
            // The geometry has to be saved before the window grows, since it is the only record of
            // where to go back to.
            geometriaNormale_ = geometry();
            ingrandita_ = true;
            const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
            setGeometry(schermo->availableGeometry());
        }
    });
}

void fmHomePage::lbChiudi_Click(int) {
    Trappa("lbChiudi_Click", [this] {
        // Every loaded window in turn, this one first; a window that refuses stays, the others go.
        QList<QWidget*> finestre = finestreCaricate();
        // Moves this page to the head of the list, so that its question about the cart comes
        // before the other windows start to close.
        finestre.removeAll(this);
        finestre.prepend(this);
        for (QWidget* w : finestre)
            w->close();
    });
}

void fmHomePage::lbVersione_DblClick() {
    Trappa("lbVersione_DblClick", [] {
        const QString visore = ImpostazioniInstallazione::valore(
            "LinkVisore360", QStringLiteral("https://visore.lucenta.example/360/m1.html"));
        apriIndirizzo(visore, QStringLiteral("il visore 360"), visore);
    });
}

void fmHomePage::imgUpload_Click() {
    Trappa("imgUpload_Click", [this] { MostraUploadImmagini(this); });
}

void fmHomePage::imgAggiorna_Click() {
    Trappa("imgAggiorna_Click", [this] {
        // PubblicaVersione calls back with true to show the busy panel and with false to hide it.
        // repaint() draws at once instead of waiting for the event loop, so the panel can be seen
        // even if the publishing keeps the thread busy.
        PubblicaVersione([this](bool attesa) {
            picAggiornamento->setVisible(attesa);
            if (attesa) {
                picAggiornamento->raise();
                repaint();
            }
        });
    });
}

// ---------------------------------------------------------------------------------------------------
// Timers

void fmHomePage::Timer1_Timer() {
    Trappa("Timer1_Timer", [this] {
        // While the report of a failed keep-alive is open, the ticks wait for it.
        if (segnalazioneKeepAlive_ || !sessione().Connesso) return;
        // Starting from 0, four ticks only raise the counter and the fifth sends the query: one
        // every five minutes at 60 seconds a tick. While the session is not connected the counter
        // stands still.
        if (ContatoreKeepAlive != 4) {
            ++ContatoreKeepAlive;
            return;
        }
        ConnessioneAttivaMySql();
    });
}

void fmHomePage::ConnessioneAttivaMySql() {
    // Raised before the query because Trappa reports a failure before it returns; Timer1 can tick
    // while that message is open and would otherwise send a second query.
    segnalazioneKeepAlive_ = true;
    const bool riuscita = Trappa("ConnessioneAttivaMySql", [] {
        // The answer is thrown away: the query serves only to keep the connection in use, so it
        // does not matter whether a row is found.
        CnAperta().interroga(QStringLiteral("Select indirizzo from lc_ottici where codice_ottico = 'aaa'"));
    });
    segnalazioneKeepAlive_ = false;
    // A failed query leaves the counter at 4: the next tick tries again.
    if (riuscita) ContatoreKeepAlive = 0;
}

void fmHomePage::Timer2_Timer() {
    Trappa("Timer2_Timer", [this] {
        // With the band hidden there is nothing to count, so the tick changes neither the text nor
        // the tag.
        if (picPubblicita->isHidden()) return;
        const QString base = TestoPubblicita + QStringLiteral("  -  ");
        // The tag holds the step reached. From 0 the ticks write 3, 2 and 1 seconds, and the third
        // also ends the lock by calling timer_blocco_Timer directly, about three seconds after
        // Timer2 was started. That call stops both timers, so no further step follows.
        if (tagPubblicita_ == QLatin1String("0")) {
            lbTesto->impostaTesto(base + "3 secondi...");
            tagPubblicita_ = QStringLiteral("1");
        } else if (tagPubblicita_ == QLatin1String("1")) {
            lbTesto->impostaTesto(base + "2 secondi...");
            tagPubblicita_ = QStringLiteral("2");
        } else if (tagPubblicita_ == QLatin1String("2")) {
            lbTesto->impostaTesto(base + "1 secondi...");
            tagPubblicita_ = QStringLiteral("3");
            timer_blocco->start();
            timer_blocco_Timer();
        }
    });
}

void fmHomePage::timer_blocco_Timer() {
    Trappa("timer_blocco_Timer", [this] {
        // No close control over the home page when its browser can show no page to close.
        picEsciBrowser->setVisible(WebBrowser1->mostraPagine());
        // Raised because the browser covers the window: the picture has to lie over it to be
        // clicked.
        picEsciBrowser->raise();
        picEsciBrowser->repaint();
        // From here on Esc closes the browser again, and lbPromo_Click shows the close picture
        // together with the page.
        BloccoPubblicita = false;
        picPubblicita->hide();
        timer_blocco->stop();
        Timer2->stop();
    });
}

// ---------------------------------------------------------------------------------------------------
// Promotions and the embedded browser

bool fmHomePage::ApriPromozioni() {
    bool riempita = false;
    Trappa("ApriPromozioni", [&] {
        Sessione& s = sessione();
        QString sql;
        QVariantList parametri;
        // The value 1 sees every visible promotion; any other value sees only the rows whose
        // `esclusivo` equals it. The newest come first, so the first label holds the latest one.
        if (s.EsclusivoOttico == 1) {
            sql = QStringLiteral("Select * from lc_promozioni where visibile = true order by id desc");
        } else {
            sql = QStringLiteral(
                "Select * from lc_promozioni where esclusivo = ? and visibile = true order by id desc");
            parametri << int(s.EsclusivoOttico);
        }
        Recordset rs = CnAperta().interroga(sql, parametri);
        for (int i = 0; !rs.eof() && i != 10; ++i) {
            // Set before the row's fields are read, so the method returns true even if an error
            // ends the list at this very row. Form_Load relies on the result to decide whether to
            // open the first promotion.
            riempita = true;
            lbNessunaPromozione->hide();
            lbPromo[i]->show();
            lbPromo[i]->impostaTesto("- " + rs.textOrEmpty("descrizione"));
            // The link is kept in the label's tag, where lbPromo_Click picks it up as the address
            // to open.
            lbPromo[i]->impostaTag(rs.text("link")); // a Null link stops the list here
            rs.moveNext();
        }
        rs.chiudi();
    });
    return riempita;
}

void fmHomePage::lbPromo_Click(int index) {
    Trappa("lbPromo_Click", [&] {
        if (index < 0 || index > 9) return;
        // The browser takes no part in the proportional resizing, so it gets the window's present
        // size just before it is shown.
        WebBrowser1->setGeometry(0, 0, width(), height() - PixelDaTwips(20));
        QCoreApplication::processEvents();
        WebBrowser1->naviga(lbPromo[index]->tag());
        // Asked after naviga, for the current state of the browser. When it cannot show pages, the
        // notice takes its place and the browser stays hidden, so no empty panel covers the home
        // page.
        const bool pagine = WebBrowser1->mostraPagine();
        lbPagineNonMostrabili->setVisible(!pagine);
        if (!pagine) return;
        WebBrowser1->show();
        QCoreApplication::processEvents();
        // Under the advertising lock the page opens without a way to close it; timer_blocco_Timer
        // brings the picture back when the lock ends.
        picEsciBrowser->setVisible(!BloccoPubblicita);
    });
}

void fmHomePage::imgEsciBrowser_Click() {
    Trappa("imgEsciBrowser_Click", [this] {
        // BloccoPubblicita needs no test here: while it is set, picEsciBrowser, which contains
        // this picture, is hidden.
        WebBrowser1->hide();
        picEsciBrowser->hide();
    });
}

// ---------------------------------------------------------------------------------------------------

void fmHomePage::CheckConfigurazione() {
    Trappa("CheckConfigurazione", [this] {
        Sessione& s = sessione();
        ApriConfigurazione();
        Recordset& rs = s.RsConfigurazione;
        // With no row there is nothing to copy into the session; menu entry 1 is opened instead
        // and the session fields below keep their values.
        if (rs.recordCount() == 0) {
            imgMenu_Click(1);
            return;
        }
        rs.moveFirst();
        const QString codice = rs.textOrEmpty("codice_cliente");
        const QString password =
            s.DbLocale ? LeggiPasswordConfigurazione(*s.DbLocale, rs) : rs.textOrEmpty("password");
        s.RagioneSociale = rs.textOrEmpty("ragione_sociale");
        const QString amministratore = ImpostazioniInstallazione::valore("CodiceAmministratore");
        // The code and the password are compared without outer spaces and without regard to case,
        // so " admin " counts as ADMIN. The test for an empty setting matters: without it, an
        // installation that has no administrator code would accept an empty password.
        if (codice.trimmed().toUpper() == QLatin1String("ADMIN") && !amministratore.isEmpty() &&
            password.trimmed().toUpper() == amministratore.toUpper()) {
            s.ModalitaAmministratore = true;
            s.CodiceCliente = QStringLiteral("ADMIN");
        } else {
            // Written explicitly, so that a session that was in administrator mode leaves it when
            // the row names an ordinary optician. The code is stored as read from the row, not
            // trimmed.
            s.ModalitaAmministratore = false;
            s.CodiceCliente = codice;
        }
    });
}
