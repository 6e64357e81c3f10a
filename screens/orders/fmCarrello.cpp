/*
 * Runs the cart screen around one recordset, `rsCarrello_`, which the grid shows and leggiCarrello
 * replaces. The constructor builds the widgets; Form_Load opens the database, reads the lines and
 * chooses the filled or the empty view. Menu clicks, F10 and double clicks end in imgMenu_Click or
 * griCarrello_DblClick, and the commands that send, delete or empty receive the screen itself. The
 * totals shown come from the session, not from the grid. Opening the quantity panel disables the
 * grid, and the panel's `grigliaLibera` signal enables it again.
 */
#include "fmCarrello.h"

#include "ApriCarrello.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "ComandoIndietro.h"
#include "DatabaseLocale.h"
#include "DelegatoGriglia.h"
#include "Dialoghi.h"
#include "Didascalia.h"
#include "EliminaRigaCarrello.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "InviaOrdine.h"
#include "InvioInSospeso.h"
#include "PaginaIniziale.h"
#include "PannelloAttesa.h"
#include "PannelloQuantita.h"
#include "RicalcolaCarrello.h"
#include "Servizi.h"
#include "Sessione.h"
#include "SfondoScuro.h"
#include "SvuotaCarrello.h"
#include "Tavolozza.h"
#include "Twips.h"
#include "ValidatoreByte.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Where the cart's grid and the controls around it lie, in pixels of the screen.
constexpr QRect PostoGriglia{20, 154, 963, 302};
// At 15 twips per pixel this is 391 pixels.
constexpr int AltezzaElaborazione = 5865; // twips, the busy panel's height

constexpr uint32_t TestoChiaro = Tavolozza::TestoChiaro;
constexpr uint32_t TestoMenu = Tavolozza::TestoPulsante; // menu captions
constexpr uint32_t TestoVuoto = 0xC0C0C0;                // the empty cart's caption

const char* const DomandaElimina = "Confermi l'eliminazione dell'articolo: ";
const char* const DomandaSvuota = "Confermi l'eliminazione di tutti gli articoli nel carrello?";
const char* const CartaDiCredito = "CARTA DI CREDITO";

// The lines of an order in flight: their tint (light amber, 0x00BBGGRR) and the caption that says why.
constexpr uint32_t TintaInAttesa = 0x9FE3FF;
// %1 the order numbers.
const char* const RigheInAttesa =
    "Gli articoli evidenziati sono già stati inviati con l'ordine numero %1, non ancora confermato dal "
    "server: non verranno inviati di nuovo.";

// The height of the bands of the selection's colour that mark the selected line among waiting ones.
constexpr int BandaSelezione = 3;

// Gives the "#rrggbb" form that style sheets need. The bytes come in the opposite order: 0x9FE3FF
// becomes "#ffe39f".
QString colore(uint32_t vb) {
    return ColoriVb::qt(vb).name();
}

// The cart grid's cells: a line of an order in flight keeps its tint also when it is the selected line;
// the selection is then shown by bands of its colour along the top and bottom of the row.
class DelegatoCarrello : public DelegatoGriglia {
public:
    // `inAttesa`: the grid's model rows of the waiting lines, kept by the screen.
    DelegatoCarrello(QObject* genitore, const QSet<int>* inAttesa, uint32_t selezione)
        : DelegatoGriglia(genitore), inAttesa_(inAttesa), selezione_(ColoriVb::qt(selezione)) {}

    // Ordinary cells go straight to the base class. For a selected waiting line the base class is
    // told that the cell is not selected, so that it paints the tint, and the selection is then
    // added on top as two bands.
    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
               const QModelIndex& indice) const override {
        // The set holds model rows, which count from 0, so the index's row is looked up without an
        // offset.
        if (!(opzione.state & QStyle::State_Selected) || !inAttesa_->contains(indice.row())) {
            DelegatoGriglia::paint(pittore, opzione, indice);
            return;
        }
        // The option arrives const, so the selected flag is cleared in a copy.
        QStyleOptionViewItem tinta = opzione;
        tinta.state &= ~QStyle::State_Selected;
        DelegatoGriglia::paint(pittore, tinta, indice);
        const QRect r = opzione.rect;
        pittore->fillRect(QRect(r.left(), r.top(), r.width(), BandaSelezione), selezione_);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. A cell with top 100
        // and height 20 has bottom 119, and the band starts at 117 and covers rows 117 to 119.
        pittore->fillRect(QRect(r.left(), r.bottom() + 1 - BandaSelezione, r.width(), BandaSelezione),
                          selezione_);
    }

private:
    // Not owned. The delegate looks into the screen's set at each paint, so a refill needs only a
    // repaint to be seen.
    const QSet<int>* inAttesa_;
    QColor selezione_;
};

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto, uint32_t vb,
                  const QFont& carattere, Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
    return NuovaDidascalia(genitore, nome, testo, posto, carattere, vb, allineamento);
}

// The grid's design-time layout: these columns in this order, so that `unitario_var` is column 10 and
// `totale_acq_var` column 11. Widths in twips; the unit and the two prices shown are a little wider
// than the original layout's, so that "CARTONE" and "€ 1.234,50" fit in their cells.
QVector<ColonnaProgetto> colonneCarrello() {
    // The positions count from 1 and GestioneConfidenziale uses 10 and 11 as plain numbers: a
    // column inserted before `unitario_var` would make it hide the wrong ones.
    // sbFormattaColonneCarrello finds `qta` and `udm` by key instead, so those may move but not
    // change name.
    return {
        {"id", "id", "id", 1200, true, ""},
        {"genere", "genere_articolo", "genere", 1200, true, ""},
        {"codice", "codice", "codice", 1392, true, ""},
        {"descrizione", "descrizione", "descrizione", 9000, false, ""},
        {"qta", "Quantita", "qta", 456, false, ""},
        {"udm", "udm", "um", 1100, false, ""},
        {"unitario", "acquisto", "unitario", 1008, true, ""},
        {"totale", "totale_acquisto", "totale", 1008, true, ""},
        {"variazione", "variazione", "variazione", 1200, true, "Currency"},
        {"unitario_var", "acquisto_variaz", "unitario", 1200, false, "Currency"},
        {"totale_acq_var", "totale_acquisto_variaz", "totale", 1200, false, "Currency"},
        {"note_riga", "altro3", "note", 1200, false, ""},
    };
}

AspettoGriglia aspettoCarrello() {
    AspettoGriglia a;
    a.sfondoIntestazione = 0xC00000;
    a.testoIntestazione = 0xFFFFFF;
    a.rigaPrima = 0xE0E0E0;   // rows 1, 3, 5, ...
    a.rigaSeconda = 0xFFC0C0; // rows 2, 4, 6, ...
    a.selezione = 0xC87A3A;
    a.testoSelezione = 0xFFFFFF;
    a.puntiCelle = 9;
    a.puntiIntestazione = 8.4;
    return a;
}

// A panel of the busy kind: a frame with a border, whose own background the gradient paints.
PannelloAttesa* pannello(QWidget* genitore, const QString& nome, QRect posto) {
    auto* p = new PannelloAttesa(genitore, nome);
    p->setGeometry(posto);
    p->setFrameStyle(QFrame::Box | QFrame::Plain);
    p->setLineWidth(1);
    QPalette tinte = p->palette();
    // A plain QFrame box is drawn in the palette's WindowText colour, so this sets the border and
    // not a text.
    tinte.setColor(QPalette::WindowText, QColor(0x7a, 0xa2, 0xff));
    p->setPalette(tinte);
    return p;
}

// A caption of a busy panel, as `etichetta` makes it.
void rigaAttesa(PannelloAttesa* p, QWidget* dove, const QString& nome, const QString& testo, QRect posto,
                double punti, bool grassetto) {
    QLabel* l = p->rigaIn(nome, testo, posto, dove);
    l->setFont(CarattereSchermo(punti, grassetto));
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(colore(Tavolozza::TestoScuro)));
}

} // namespace

// Only builds the screen; the database and the session's values wait for Form_Load.
fmCarrello::fmCarrello(QWidget* parent)
    : SchermoSopraHome(parent, Oscura::Nascondi, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("fmCarrello"));
    setWindowTitle(QStringLiteral("Praxilo - Carrello"));
    setFixedSize(LarghezzaCarrello, AltezzaCarrello);
    // Moves over the bare window must arrive with no button held, since they put out the menu's
    // highlights.
    setMouseTracking(true);
    costruisci();
}

fmCarrello::~fmCarrello() = default;

// The order of creation matters, because later siblings are stacked above earlier ones. The empty
// cart's picture and caption come before the grid that covers them, and the busy panels and the
// quantity panel come last, to lie over everything else.
void fmCarrello::costruisci() {
    // Title row: back to the home page, the screen's title, the VAT exemption.
    ComandoIndietro::Aspetto indietro;
    indietro.coloreLinea = colore(TestoChiaro);
    indietro_ = new ComandoIndietro(this, indietro);
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });

    lbMenu = etichetta(this, "lbMenu", "ELENCO ARTICOLI NEL CARRELLO", {80, 18, 640, 44}, 0xFFC0C0,
                       CarattereSchermo(20, true));
    lbEsenteIva = etichetta(this, "lbEsenteIva", "ESENTE IVA", {843, 24, 140, 32}, 0x3A1A0B,
                            CarattereSchermo(11, true), Qt::AlignCenter);
    lbEsenteIva->setStyleSheet(QStringLiteral("color: #0b1a3a; background: #ffc857; border-radius: 8px;"));
    // Stays hidden until Form_Load has read the session's exemption flag.
    lbEsenteIva->hide();
    lbInAttesa = etichetta(this, "lbInAttesa", QString(), {590, 78, 393, 64}, Tavolozza::TestoScuro,
                           CarattereSchermo(9, true), Qt::AlignLeft | Qt::AlignVCenter);
    lbInAttesa->setWordWrap(true);
    lbInAttesa->setContentsMargins(10, 4, 10, 4);
    // The background is TintaInAttesa written for a style sheet, so the notice matches the rows it
    // speaks of; the two must change together.
    lbInAttesa->setStyleSheet(QStringLiteral("color: #0b1a3a; background: #ffe39f; border-radius: 8px;"));
    lbInAttesa->hide();

    // The menu: four entries, each a picture with its tooltip and a caption below it.
    fondoMenu_ = new QFrame(this);
    QFrame* fondoMenu = fondoMenu_;
    fondoMenu->setObjectName(QStringLiteral("fondoMenu"));
    fondoMenu->setGeometry(12, 76, 560, 68);
    fondoMenu->setStyleSheet(QStringLiteral(
        "#fondoMenu { background: rgba(122, 162, 255, 28); border: 1px solid rgba(122, 162, 255, 60);"
        " border-radius: 10px; }"));
    // The entries are siblings of this frame and not its children. It goes to the bottom so as not
    // to cover them, and mostraMenu has to show and hide them one by one.
    fondoMenu->lower();
    struct Voce {
        const char* disegno;
        const char* didascalia;
        const char* suggerimentoImmagine;
        const char* suggerimentoDidascalia;
    };
    // Entry 0 is a blank, so that the index of an entry is also the number imgMenu_Click expects,
    // from 1 to 4.
    const Voce voci[5] = {
        {},
        {"invia_ordine", "invia ordine", "Invia Ordine", "F10 - Invia Ordine"},
        {"elimina_articolo", "articolo", "Elimina Articolo Selezionato", ""},
        {"svuota_carrello", "svuota", "Vuota il carrello", ""},
        {"modifica_articolo", "modifica", "Modifica Articolo nel carrello", ""},
    };
    for (int i = 1; i <= 4; ++i) {
        // The entries start at 20, 158, 296 and 434. Each caption is 124 wide, which leaves a gap
        // of 14 pixels of bare window between neighbours.
        const int x = 20 + (i - 1) * 138;
        auto* img = new EtichettaAttiva({}, this);
        img->setObjectName(QStringLiteral("imgMenu_%1").arg(i));
        // 45 + 34 + 45 = 124, so the picture is centred over its caption.
        img->setGeometry(x + 45, 80, 34, 34);
        img->impostaDisegno(QStringLiteral(":/orders/immagini/%1.svg").arg(voci[i].disegno), {34, 34});
        img->setToolTip(QString::fromUtf8(voci[i].suggerimentoImmagine));
        img->setCursor(Qt::PointingHandCursor);
        auto* lb = new EtichettaAttiva(QString::fromUtf8(voci[i].didascalia), this);
        lb->setObjectName(QStringLiteral("lbTastiMenu_%1").arg(i));
        lb->setGeometry(x, 114, 124, 26);
        lb->setAlignment(Qt::AlignCenter);
        lb->setFont(CarattereSchermo(12));
        lb->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colore(TestoMenu)));
        lb->setCursor(Qt::PointingHandCursor);
        // Tests the first character: an empty string sets no tooltip.
        if (*voci[i].suggerimentoDidascalia)
            lb->setToolTip(QString::fromUtf8(voci[i].suggerimentoDidascalia));
        // Picture and caption get the same handlers, so the pair behaves as one button.
        for (EtichettaAttiva* e : {img, lb}) {
            connect(e, &EtichettaAttiva::clic, this, [this, i] { imgMenu_Click(i); });
            connect(e, &EtichettaAttiva::entrata, this, [this, i] { evidenziaVoce(i); });
            // Besides the entry, a move also lights the caption, so a highlight put out while the
            // pointer stayed inside comes back without leaving and entering again.
            connect(e, &EtichettaAttiva::movimento, this, [this, i] { evidenziaVoce(i); });
        }
        imgMenu[i] = img;
        lbTastiMenu[i] = lb;
    }

    // The empty cart's caption lies under the grid, which covers it while it is shown.
    imgVuoto = new QLabel(this);
    imgVuoto->setObjectName(QStringLiteral("imgCarrelloVuoto"));
    // The centre of the grid's place is (20 + 982) / 2 = 501, so the 96-pixel picture starts at
    // 453.
    imgVuoto->setGeometry(PostoGriglia.center().x() - 48, PostoGriglia.top() + 70, 96, 96);
    {
        auto* disegno = new EtichettaAttiva({}, imgVuoto);
        disegno->setGeometry(0, 0, 96, 96);
        disegno->impostaDisegno(QStringLiteral(":/orders/immagini/carrello_vuoto.svg"), {96, 96});
        disegno->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lbRicerca = etichetta(this, "lbRicerca", "i l    c a r r e l l o   è   v u o t o ",
                          {PostoGriglia.left(), PostoGriglia.top() + 170, PostoGriglia.width(), 44},
                          TestoVuoto, CarattereSchermo(18, true), Qt::AlignCenter);

    griCarrello = new GrigliaDati(this);
    griCarrello->setObjectName(QStringLiteral("griCarrello"));
    griCarrello->setGeometry(PostoGriglia);
    griCarrello->impostaAspetto(aspettoCarrello());
    // The delegate takes the address of `righeInAttesa_` and the same selection colour as the
    // grid, so the bands on waiting lines match the full selection of the others.
    griCarrello->setItemDelegate(
        new DelegatoCarrello(griCarrello, &righeInAttesa_, aspettoCarrello().selezione));
    griCarrello->impostaColonneProgetto(colonneCarrello());
    // The grid is given the member's address once. leggiCarrello assigns new rows to the same
    // object and binds again.
    griCarrello->setDataSource(&rsCarrello_);
    connect(griCarrello, &GrigliaDati::dblClick, this, [this] { griCarrello_DblClick(); });

    // Payment mode and order note.
    const QFont didascalie = CarattereSchermo(9, true);
    lbPagamento = etichetta(this, "lbPagamento", "SELEZIONA LA MODALITA' DI PAGAMENTO", {20, 472, 560, 20},
                            TestoChiaro, didascalie);
    cbPagamento = new CasellaCombinata(this);
    cbPagamento->setObjectName(QStringLiteral("cbPagamento"));
    cbPagamento->setGeometry(20, 494, 300, 32);
    cbPagamento->setFont(CarattereSchermo(10, true));
    cbPagamento->impostaSoloElenco(true);
    cbPagamento->setStyleSheet(QStringLiteral(
        "QComboBox { background: #f6f7fd; color: #0b1a3a; border: 1px solid #7aa2ff; border-radius: 6px;"
        " padding: 0 8px; }"
        "QComboBox::drop-down { border: none; width: 28px; }"
        "QComboBox::down-arrow { image: url(:/orders/immagini/freccia_giu.svg); width: 12px; height: 8px; }"
        "QComboBox QAbstractItemView { background: #f6f7fd; color: #0b1a3a; selection-background-color: "
        "#c0c0ff;"
        " selection-color: #0b1a3a; }"));
    lbNota = etichetta(this, "lbNota", "INSERISCI QUI UNA NOTA PER L'ORDINE", {20, 540, 560, 20}, TestoChiaro,
                       didascalie);
    txNota = new QLineEdit(this);
    txNota->setObjectName(QStringLiteral("txNota"));
    ValidatoreByte::applica(txNota, LimiteNotaOrdineByte);
    txNota->setGeometry(20, 562, 580, 34);
    txNota->setFont(CarattereSchermo(10));
    txNota->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #f6f7fd; color: #0b1a3a; border: 1px solid #7aa2ff; border-radius: 6px;"
        " padding: 0 8px; }"));

    // The totals: a card on the right, captions on the left of their values.
    auto* scheda = new QFrame(this);
    scheda->setObjectName(QStringLiteral("schedaTotali"));
    scheda->setGeometry(640, 468, 343, 174);
    scheda->setStyleSheet(QStringLiteral(
        "#schedaTotali { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7fd, stop:1 #e6eaf7);"
        " border: 1px solid #d6e2ff; border-radius: 10px; }"));
    const char* const didascalieTotali[6] = {"Totale Pezzi", "Imponibile", "Imposta",
                                             "Totale Ivato", "Trasporto",  "Contrassegno"};
    const char* const nomiValori[6] = {"lbTotaliPz",    "lbTotaleValore",   "lbTotaleImposta",
                                       "lbTotaleIvato", "lbSpesaTrasporto", "lbContrassegno"};
    // Rows of the card, top to bottom: pieces, fees, taxable amount, VAT, and the total with VAT.
    const int rigaDi[6] = {0, 3, 4, 5, 1, 2};
    // The arrays are indexed by meaning, not by place on the card: `rigaDi` alone decides the row.
    // Reordering the card means changing `rigaDi`, while reordering the names would break the
    // assignments after the loop.
    QLabel* valori[6] = {};
    for (int k = 0; k < 6; ++k) {
        const bool finale = k == 3;
        // Rows are 26 pixels apart, and the total with VAT gets 4 more to clear the separator: 8 +
        // 5 × 26 + 4 = 142.
        const int y = 8 + rigaDi[k] * 26 + (finale ? 4 : 0);
        const QFont f = CarattereSchermo(finale ? 11 : 10, finale);
        const uint32_t tinta = finale ? 0xC00000 : 0x3A1A0B;
        lbTotali[k] = etichetta(scheda, QStringLiteral("lbTotali_%1").arg(k), didascalieTotali[k],
                                {14, y, 150, 24}, tinta, f);
        valori[k] = etichetta(scheda, nomiValori[k], "0", {160, y, 169, 24}, tinta,
                              CarattereSchermo(finale ? 12 : 10, true), Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* separatore = new QFrame(scheda);
    // Lies at 139, between the VAT row, which ends at 112 + 24 = 136, and the total, which starts
    // at 142.
    separatore->setGeometry(14, 8 + 5 * 26 + 1, 315, 1);
    separatore->setStyleSheet(QStringLiteral("background: #9fb4e8;"));
    // The indices follow `nomiValori`; 3 is also the one styled as the final total.
    lbTotaliPz = valori[0];
    lbTotaleValore = valori[1];
    lbTotaleImposta = valori[2];
    lbTotaleIvato = valori[3];
    lbSpesaTrasporto = valori[4];
    lbContrassegno = valori[5];

    Label1 =
        etichetta(this, "Label1",
                  "*** CON UN ACQUISTO MINIMO DI 100 EURO VERRANNO AZZERATE LE SPESE DI CONTRASSEGNO ***",
                  {20, 652, 963, 24}, 0x57C8FF, CarattereSchermo(9, true), Qt::AlignCenter);

    // The busy panel of the discount rules.
    picElabInCorso = pannello(this, "picElabInCorso",
                              {LarghezzaCarrello / 2 - 320, 150, 640, PixelDaTwips(AltezzaElaborazione)});
    picElabInCorso->impostaSfumatura(Tavolozza::SfumaturaAttesa, Tavolozza::SfumaturaFine);
    rigaAttesa(picElabInCorso, nullptr, "lbElab_0",
               "R I C A L C O L O    C A R R E L L O   I N    C O R S O  . . .", {0, 150, 640, 40}, 13, true);
    rigaAttesa(picElabInCorso, nullptr, "lbElab_1", "a t t e n d e r e   q u a l c h e   s e c o n d o",
               {0, 196, 640, 30}, 10, false);

    // The sending panel: a title row and its inner area with the gradient.
    picInvioOrdine = pannello(this, "picInvioOrdine", {0, 0, 600, 196});
    picInvioOrdine->setStyleSheet(
        QStringLiteral("#picInvioOrdine { background: #0000c0; border: 1px solid #7aa2ff; }"));
    etichetta(picInvioOrdine, "lbQuantitaCarrello_2", "INVIO ORDINE", {12, 1, 560, 31}, 0xFFFFFF,
              CarattereSchermo(10, true));
    picInvioOrdine1 = new QFrame(picInvioOrdine);
    picInvioOrdine1->setObjectName(QStringLiteral("picInvioOrdine1"));
    // Leaves the panel's one-pixel border visible: 1 + 598 = 599 of 600 across and 32 + 163 = 195
    // of 196 down.
    picInvioOrdine1->setGeometry(1, 32, 598, 163);
    // The gradient goes to the inner frame, so the title row keeps the blue of the style sheet.
    picInvioOrdine->impostaSfumatura(Tavolozza::SfumaturaAttesa, Tavolozza::SfumaturaFine, picInvioOrdine1);
    rigaAttesa(picInvioOrdine, picInvioOrdine1, "lbInvio_0", "I N V I O   O R D I N E   I N  C O R S O",
               {0, 44, 598, 36}, 13, true);
    rigaAttesa(picInvioOrdine, picInvioOrdine1, "lbInvio_1", "a t t e n d e r e   g r a z i e....",
               {0, 86, 598, 30}, 10, false);

    picQuantita = new PannelloQuantita(this);
    // After a written update the panel emits this signal first and `grigliaLibera` second, so the
    // lines are read again before the grid accepts input.
    connect(picQuantita, &PannelloQuantita::aggiornata, this, [this] { aggiornaCarrello(); });
    connect(picQuantita, &PannelloQuantita::grigliaLibera, this, [this] { griCarrello->setEnabled(true); });
}

// --- showing and loading ---------------------------------------------------------------------------

void fmCarrello::mostraModale(QWidget* sopra) {
    // A new screen for each call, on the stack: its connection, rows and typed note go when it
    // closes.
    fmCarrello schermo(sopra);
    schermo.apriModale();
}

void fmCarrello::Form_Load() {
    Trappa("Form_LOAD", [&] {
        Sessione& s = sessione();
        // Set before the database is opened, so it is right even when the opening fails.
        lbEsenteIva->setVisible(s.EsenteIva);

        daoCarrello = std::make_unique<DatabaseLocale>();
        DatabaseLocale::Opzioni opzioni;
        // This connection serves only to read the lines shown; the screen's changes go through the
        // separate cart commands.
        opzioni.soloLettura = true;
        daoCarrello->apri(s.connIni.dbmaster, opzioni);
        // The lines must be in `rsCarrello_` before the count below can choose the view.
        leggiCarrello();

        if (rsCarrello_.recordCount() == 0) {
            vistaVuota();
        } else {
            mostraMenu(true);
            griCarrello->show();
            sbFormattaColonneCarrello();
            ApriCarrello();
            mostraTotali();
        }

        // Comes after the first view is in place and hands over the screen, which can then show
        // its busy panel and take the new totals.
        if (s.CarrelloDaRicalcolare) RicalcolaCarrelloConAttesa(this);

        // Each opening starts with the prices shown, even if confidential mode was on before, and
        // the call below applies it to the columns and labels.
        s.ModalitaConfidenziale = false;
        GestioneConfidenziale();

        // Emptied first, so that loading again does not add the entries twice.
        cbPagamento->svuotaElenco();
        if (s.PagamentoOnline) {
            cbPagamento->aggiungiVoce(QString::fromUtf8(CartaDiCredito));
            cbPagamento->aggiungiVoce(QStringLiteral("CONTRASSEGNO"));
            cbPagamento->aggiungiVoce(QString());
            // Card payment is preselected; the other entries must be chosen by hand.
            cbPagamento->impostaTesto(QString::fromUtf8(CartaDiCredito));
            cbPagamento->show();
            lbPagamento->show();
        } else {
            cbPagamento->aggiungiVoce(QString());
            // The box is hidden here but imgMenu_Click still reads its text for the order, so the
            // text is reset as well.
            cbPagamento->impostaTesto(QString());
            lbPagamento->hide();
            cbPagamento->hide();
        }

        mettiSopraHome();
    });
    // Outside the trap on purpose of order: a step that fails above still ends with the busy panel
    // down.
    picElabInCorso->hide();
}

// --- the cart table --------------------------------------------------------------------------------

void fmCarrello::leggiCarrello() {
    // Does nothing until Form_Load has opened the connection, so a refresh that comes too early
    // keeps the present rows.
    if (!daoCarrello || !daoCarrello->aperto()) return;
    qint64 id = 0;
    QString descrizione;
    // Remembered by ID and before the rows are replaced, because positions shift. With IDs 4, 7
    // and 9 and 7 selected, deleting 4 moves the selection's row from 1 to 0.
    const bool selezionata = rigaSelezionata(id, descrizione);
    rsCarrello_ = daoCarrello->interroga(QStringLiteral("Select * from Carrello order by ID"));
    rsCarrello_.moveFirst();
    if (selezionata) {
        // The search moves a copy, so the bound recordset jumps only on a match. If the line is
        // gone, the first one stays current.
        for (Recordset r = rsCarrello_; !r.eof(); r.moveNext()) {
            if (r.value("ID").toLongLong() == id) {
                rsCarrello_.vaiA(r.riga());
                break;
            }
        }
    }
    // Binding comes before the tints, which are set on the rows of the newly bound grid.
    griCarrello->reBind();
    mostraRigheInAttesa();
    // Binding scrolls to the top: the selected line comes back into sight.
    if (const int r = griCarrello->recordCorrente(); r > 0) griCarrello->impostaRecordCorrente(r);
}

void fmCarrello::mostraRigheInAttesa() {
    // Maps the ID of a waiting line to the number of the order it was sent with.
    const QMap<qint64, qint64> inAttesa = InviiInSospeso::righeInAttesa(*daoCarrello);
    QStringList ordini;
    // Emptied on each call, or rows that no longer wait would keep their mark.
    righeInAttesa_.clear();
    // A copy again: walking the bound recordset would move the grid's current line.
    Recordset riga = rsCarrello_;
    int r = 1;
    for (riga.moveFirst(); !riga.eof(); riga.moveNext(), ++r) {
        const auto it = inAttesa.constFind(riga.value("ID").toLongLong());
        if (it == inAttesa.constEnd()) continue;
        StileRiga stile = griCarrello->rowStyle(r);
        stile.setBackColor(TintaInAttesa);
        stile.setBackColor2(TintaInAttesa);
        // The grid's rows count from 1 and the model's from 0: the third line has r = 3 and is
        // stored as 2, the number the delegate looks up.
        righeInAttesa_.insert(r - 1);
        // Several lines can belong to one order, so its number is listed once: lines of orders 12,
        // 12 and 15 give "12, 15".
        if (!ordini.contains(QString::number(*it))) ordini << QString::number(*it);
    }
    // Changing the set tells the grid nothing, so the visible cells are repainted explicitly.
    griCarrello->viewport()->update();
    lbInAttesa->setText(QString::fromUtf8(RigheInAttesa).arg(ordini.join(", ")));
    lbInAttesa->setVisible(!ordini.isEmpty());
}

// Returns false and leaves both outputs untouched when no valid line is current, so callers must
// test the result before using them.
bool fmCarrello::rigaSelezionata(qint64& id, QString& descrizione) const {
    const int r = griCarrello->recordCorrente();
    // Covers a negative position, an empty cart and a grid position beyond the rows now held.
    if (r < 0 || r >= rsCarrello_.recordCount()) return false;
    Recordset riga = rsCarrello_;
    riga.vaiA(r);
    id = riga.value("ID").toLongLong();
    descrizione = riga.textOrEmpty("descrizione");
    return true;
}

// Copies the session's figures as they stand and computes nothing, so whatever changes the cart
// must have updated the session before this runs.
void fmCarrello::mostraTotali() {
    const Sessione& s = sessione();
    lbTotaliPz->setText(QString::number(s.TotalePezziCarrello));
    lbTotaleValore->setText(FormattaImporto(s.TotaleCarrello));
    lbTotaleImposta->setText(FormattaImporto(s.TotaleImpostaCarrello));
    lbTotaleIvato->setText(FormattaImporto(s.TotaleIvatoCarrello));
    lbSpesaTrasporto->setText(FormattaImporto(s.SpesaTrasportoCarrello));
    lbContrassegno->setText(FormattaImporto(s.SpesaContrassegnoCarrello));
}

void fmCarrello::vistaVuota() {
    // Hiding the grid uncovers the empty cart's picture and caption. It also acts as the mark of
    // an empty cart: the delete and empty commands return at once when the grid is hidden.
    griCarrello->hide();
    mostraMenu(false);
    // The zeros are written directly, without asking the session for its totals.
    for (QLabel* l :
         {lbTotaliPz, lbTotaleValore, lbTotaleImposta, lbTotaleIvato, lbSpesaTrasporto, lbContrassegno})
        l->setText(QStringLiteral("0"));
}

void fmCarrello::mostraMenu(bool visibile) {
    fondoMenu_->setVisible(visibile);
    for (int i = 1; i <= 4; ++i) {
        imgMenu[i]->setVisible(visibile);
        lbTastiMenu[i]->setVisible(visibile);
    }
}

void fmCarrello::sbFormattaColonneCarrello() {
    // Looked up by key and applied to cells and headings alike, so the text lines up in both.
    for (const char* chiave : {"qta", "udm"}) {
        griCarrello->columns(QString::fromLatin1(chiave)).style().setTextAlignment(sgAlignCenterCenter);
        griCarrello->columns(QString::fromLatin1(chiave))
            .headingStyle()
            .setTextAlignment(sgAlignCenterCenter);
    }
}

// Applies the session's flag and does not change it. It must run after each change, because
// columns, label and quantity panel each keep their own visibility.
void fmCarrello::GestioneConfidenziale() {
    Trappa("GestioneConfidenziale", [&] {
        const bool confidenziale = sessione().ModalitaConfidenziale;
        griCarrello->columns(10).setHidden(confidenziale);
        griCarrello->columns(11).setHidden(confidenziale);
        lbTotaleValore->setVisible(!confidenziale);
        picQuantita->impostaConfidenziale(confidenziale);
    });
}

// --- VistaCarrello ---------------------------------------------------------------------------------

void fmCarrello::mostraRicalcoloInCorso(bool visibile) {
    if (!visibile) {
        picElabInCorso->hide();
        return;
    }
    picElabInCorso->resize(picElabInCorso->width(), PixelDaTwips(AltezzaElaborazione));
    picElabInCorso->mostra();
}

void fmCarrello::mostraInvioInCorso(bool visibile) {
    if (!visibile) {
        picInvioOrdine->hide();
        return;
    }
    // Placed again at each showing, by half the difference between the sizes of screen and panel.
    picInvioOrdine->move(width() / 2 - picInvioOrdine->width() / 2,
                         height() / 2 - picInvioOrdine->height() / 2);
    picInvioOrdine->mostra();
}

void fmCarrello::aggiornaCarrello() {
    // Only the reading is trapped: if it fails, the old lines stay and the totals are still
    // brought up to date.
    Trappa("daoCarrello_Refresh", [&] { leggiCarrello(); });
    mostraTotali();
}

void fmCarrello::mostraCarrelloVuoto() {
    // The open panel refers to a line that no longer exists, so it is closed before the rows are
    // read again.
    if (!picQuantita->isHidden()) chiudiPannelloQuantita();
    Trappa("daoCarrello_Refresh", [&] { leggiCarrello(); });
    vistaVuota();
}

void fmCarrello::chiudi() {
    imgBack_Click();
}

// --- menu, keys, back ------------------------------------------------------------------------------

void fmCarrello::imgMenu_Click(int indice) {
    Dialoghi& dialoghi = Servizi::dialoghi();
    switch (indice) {
    case 1:
        ComandoInviaOrdine(txNota->text(), cbPagamento->testo(), this);
        break;
    case 2: {
        // A hidden grid means an empty cart, so there is nothing to ask about.
        if (griCarrello->isHidden()) return;
        qint64 id = 0;
        QString descrizione;
        // The ID is taken before the question, so the line deleted is the one named in it.
        if (!rigaSelezionata(id, descrizione)) return;
        if (!dialoghi.domanda(QString::fromUtf8(DomandaElimina) + descrizione)) return;
        // The panel's line may be the one that goes.
        if (!picQuantita->isHidden()) chiudiPannelloQuantita();
        EliminaRigaCarrello(id, this);
        break;
    }
    case 3:
        if (griCarrello->isHidden()) return;
        if (!dialoghi.domanda(QString::fromUtf8(DomandaSvuota))) return;
        // Closed only after the answer is yes; a refusal leaves the open panel and what was typed
        // in it.
        if (!picQuantita->isHidden()) chiudiPannelloQuantita();
        SvuotaCarrello(this);
        ApriCarrello();
        ScriviQuantitaCarrelloHome();
        break;
    case 4:
        // Shares the double click's handler, so this entry also closes the quantity panel when it
        // is open.
        griCarrello_DblClick();
        break;
    default:
        break;
    }
}

void fmCarrello::griCarrello_DblClick() {
    Trappa("griCarrello_DblClick", [&] {
        // Works as a switch: with the panel open, the call closes it without writing and does not
        // go on to open another line.
        if (!picQuantita->isHidden()) {
            chiudiPannelloQuantita();
            return;
        }
        // The heading counts as a row, so 1 means no lines.
        if (griCarrello->rowCount() <= 1) return;
        const int r = griCarrello->recordCorrente();
        if (r < 0 || r >= rsCarrello_.recordCount()) return;
        // The panel reads from a copy placed on the chosen line, and the bound recordset does not
        // move.
        Recordset riga = rsCarrello_;
        riga.vaiA(r);
        picQuantita->mostra();
        // Disabled before the line is read, so the selection cannot change under the open panel.
        // If carica throws, the panel is already up, and closing it with Esc enables the grid
        // again.
        griCarrello->setEnabled(false);
        picQuantita->carica(riga);
    });
}

void fmCarrello::chiudiPannelloQuantita() {
    // Goes through chiudi and not hide, because chiudi emits the signal that enables the grid;
    // hiding the panel directly would leave the grid disabled.
    picQuantita->chiudi();
}

void fmCarrello::Form_KeyDown(int& keyCode, int) {
    switch (keyCode) {
    case 121: // F10
        // The key is cleared before the command runs, so it counts as handled whatever the command
        // does.
        keyCode = 0;
        imgMenu_Click(1);
        break;
    case 122: // F11
        keyCode = 0;
        // Changed first, then applied: GestioneConfidenziale reads the flag from the session.
        sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
        GestioneConfidenziale();
        break;
    case 27: // Esc
        keyCode = 0;
        // Esc works in two steps: the first closes an open quantity panel, the next leaves the
        // screen.
        if (!picQuantita->isHidden())
            chiudiPannelloQuantita();
        else
            imgBack_Click();
        break;
    default:
        break;
    }
}

// --- hover and look --------------------------------------------------------------------------------

void fmCarrello::evidenziaVoce(int indice) {
    EtichettaAttiva* lb = lbTastiMenu[indice];
    // The bold font doubles as the mark of a lit entry, so repeated moves over it do not set the
    // font again.
    if (lb->font().bold()) return;
    lb->setFont(CarattereSchermo(13, true));
}

void fmCarrello::spegniEvidenze() {
    // Puts out the four entries without asking which is lit; the size returns from 13 to 12 and
    // the bold goes, which lets evidenziaVoce light them again.
    for (int i = 1; i <= 4; ++i)
        lbTastiMenu[i]->setFont(CarattereSchermo(12));
    indietro_->spegni();
}

void fmCarrello::mouseMoveEvent(QMouseEvent* evento) {
    // A move that reaches the window itself means the pointer is off the entries, for example in
    // the gap between two of them.
    spegniEvidenze();
    SchermoSopraHome::mouseMoveEvent(evento);
}

void fmCarrello::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DipingiSfondoScuro(p, rect(), QPointF(width() * 0.85, height() * 0.05), width() * 0.6, 60);
    // Thin separators under the title and above the note of the order.
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 60), 1));
    // The .5 puts the one-pixel line exactly on pixel row 148 and keeps antialiasing from
    // spreading it over two.
    p.drawLine(QPointF(20, 148.5), QPointF(width() - 20, 148.5));
    p.drawLine(QPointF(20, 462.5), QPointF(width() - 20, 462.5));
    p.setPen(QPen(QColor(0x7a, 0xa2, 0xff, 90), 1));
    // Inset by half a pixel, so the whole width of the border falls inside the window.
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}
