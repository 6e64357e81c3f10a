/*
 * Turns a menu entry into an article family, readies that family's filters and shapes the queries
 * whose rows SchermoCatalogo shows. famigliaDellaVoce prepares the combos and names the family,
 * preparaFamiglia fills the filters and gives the source to list, and sorgenteRicerca shapes a
 * search from the texts the controls hold at that moment. Frames and stock share the same combos,
 * so two flags record whose entries are in them. Opening an article, adding it and closing by Esc
 * are passed on to the quantity panel, which works on the same StatoShowRoom as the window.
 */
#include "fmShowRoom.h"

#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "ControlloDati.h"
#include "DescrizioneShowroom.h"
#include "Errore.h"
#include "FamiglieShowroom.h"
#include "FormatoItaliano.h"
#include "FotoLarga.h"
#include "GestioneErrore.h"
#include "LegendaDisponibilita.h"
#include "MenuFamiglie.h"
#include "PannelloShowroom.h"
#include "Recordset.h"
#include "SchedeAttive.h"
#include "Sessione.h"
#include "StatoShowRoom.h"
#include "Tavolozza.h"

#include <QFrame>
#include <QLabel>

namespace {

// Both a filter's starting text and the first entry of the family combo, so the two have to stay
// the same text.
const QString Tutto = QStringLiteral("TUTTO");
// Used in two roles: an entry of cbOrd_2 and the genre under which caricaFiltriMontature loads its
// lists. Changing it changes both.
const QString GenereMontature = QStringLiteral("MONTATURE");

// The design's colours (0x00BBGGRR): the menu frames' border, the search frame's, the prompt's text and
// the large photo window's back colour.
constexpr uint32_t BordoCornici = 0xC00000;
// A grey reads the same in either byte order; the order matters for a value such as 0xC00000,
// which is the blue #0000c0 and not a red.
constexpr uint32_t BordoCerca = 0xE0E0E0;
constexpr uint32_t ColoreRicerca = 0xC0C0C0;
constexpr uint32_t SfondoFotoLarga = 0xE0E0E0;

} // namespace

// `stato` is kept by reference and handed on to the quantity panel, so it must outlive the window.
// mostraModale passes the program's static object, which does.
fmShowRoom::fmShowRoom(StatoShowRoom& stato, QWidget* parent)
    : SchermoCatalogo(DescrizioneShowroom(), parent, Oscura::Lascia), stato_(stato) {
    setObjectName(QStringLiteral("fmShowRoom"));
    // The design's texts of the filters that no family load fills.
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        testoCombo(combo(QStringLiteral("cbOrd_%1").arg(k)), Tutto);

    // Brings back the highlight of the previous window, since this menu has just been built and
    // knows nothing of it.
    menu_->impostaUltimoEvidenziato(stato_.UltimoMenuEvidenziato);

    // The design's looks: the menu frames, the search button's frame, the prompt in the list's place,
    // the legend's green and the large photo window.
    menu_->impostaCornice(BordoCornici);
    // The #shpShape selector keeps the border and background on this widget; without it the rule
    // would also reach its child widgets.
    shpShape->setStyleSheet(
        QStringLiteral("#shpShape { background: #ffffff; border: 1px solid %1; border-radius: 6px; }")
            .arg(ColoriVb::qt(BordoCerca).name()));
    lbRicerca->setStyleSheet(
        QStringLiteral("font-size: 18pt; font-weight: bold; color: %1; background: transparent;")
            .arg(ColoriVb::qt(ColoreRicerca).name()));
    picLegenda->impostaVerde(Tavolozza::ProprioMagazzino);
    picFotoLarga->impostaAspetto({6975, 5235}, SfondoFotoLarga);

    // The instruments' technical notes: a box of the accessory page, below its rows.
    QWidget* pagina = picDettaglio->pagina(PaginaDettaglioAccessori);
    // Owned by the accessory page through Qt's parent link, so nothing here deletes it.
    lbNoteTecniche = new QLabel(pagina);
    lbNoteTecniche->setObjectName(QStringLiteral("lbDettaglioAcc_5"));
    lbNoteTecniche->setProperty("valore", true);
    // The notes come from the database: plain text shows a "<" or "&" in them literally, where the
    // automatic format could take it for markup.
    lbNoteTecniche->setTextFormat(Qt::PlainText);
    lbNoteTecniche->setWordWrap(true);
    lbNoteTecniche->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbNoteTecniche->setFont(CarattereSchermo(9));
    lbNoteTecniche->setStyleSheet(QStringLiteral("border: 1px solid #c0c0c0; padding: 4px;"));
    lbNoteTecniche->setGeometry(picDettaglio->spazioLibero(PaginaDettaglioAccessori));
    lbNoteTecniche->hide();

    // The panel is a child of the window and dies with it. Its two signals drive the list view:
    // `chiusura` carries whether the action images come back, which differs between the close by
    // the title and the one by Esc.
    picQuantita = new PannelloShowroom(this, stato_);
    impostaPannello(picQuantita);
    connect(picQuantita, &PannelloShowroom::apertura, this, [this] { vistaPannelloAperto(); });
    connect(picQuantita, &PannelloShowroom::chiusura, this,
            [this](bool conAzioni) { vistaPannelloChiuso(conAzioni); });
}

fmShowRoom::~fmShowRoom() = default;

// The index is written before the window is built, because voceIniziale reads it from the state
// and not from an argument. The window lives on the stack, so it is destroyed as soon as
// apriModale returns, while the state stays for the next opening.
void fmShowRoom::mostraModale(QWidget* sopra, int16_t indiceMenu) {
    StatoShowRoom& stato = StatoShowRoom::delProgramma();
    stato.IndiceMenu = indiceMenu;
    fmShowRoom schermo(stato, sopra);
    schermo.apriModale();
}

// --- opening and activation ----------------------------------------------------------------------------

void fmShowRoom::Form_Load() {
    // Cleared before the base load runs, so that a family loaded from there finds its filters
    // marked as not yet filled.
    SupportoMontatureCaricato = false;
    SupportoStockCaricato = false;
    SchermoCatalogo::Form_Load();
}

void fmShowRoom::Form_Activate() {
    // The next load of frames or stock fills its filters again.
    SupportoMontatureCaricato = false;
    SupportoStockCaricato = false;
}

void fmShowRoom::imgMenu_MouseMove(int indice) {
    SchermoCatalogo::imgMenu_MouseMove(indice);
    // The entry highlighted last outlives the window.
    stato_.UltimoMenuEvidenziato = menu_->ultimoEvidenziato();
}

// --- families ----------------------------------------------------------------------------------------

std::optional<int> fmShowRoom::voceIniziale() const {
    // An index without a family gives no entry at all. The optional is needed because 0 is itself
    // a valid entry (the frames) and could not stand for "none".
    if (!FamigliaDaIndiceMenu(stato_.IndiceMenu)) return std::nullopt;
    return stato_.IndiceMenu;
}

// Prepares the combos for the chosen entry and returns the family's text; the filter lists
// themselves are filled in preparaFamiglia. An index without a family throws, but voceIniziale
// tests with the same function, so the opening entry does not end here.
QString fmShowRoom::famigliaDellaVoce(int indice) {
    const std::optional<FamigliaShowroom> f = FamigliaDaIndiceMenu(indice);
    if (!f) throw Errore::indiceFuoriIntervallo();
    switch (*f) {
    case FamigliaShowroom::Montature: {
        // Choosing the frames entry puts the full range back, whatever the power stepper had left
        // in it: 1 to 3,5 by 0,25 makes eleven powers. They are texts with a decimal comma, to be
        // kept in that form.
        stato_.PotereMin = QStringLiteral("1");
        stato_.PotereMax = QStringLiteral("3,5");
        stato_.PassoPotere = QStringLiteral("0,25");
        CasellaCombinata* famiglia = combo(QStringLiteral("cbOrd_2"));
        // The list is emptied first because a stock load leaves only MONTATURE in it, and a second
        // choice of the frames would otherwise add the three entries again.
        famiglia->svuotaElenco();
        for (const QString& voce : {Tutto, GenereMontature, QStringLiteral("PREMONTATI")})
            famiglia->aggiungiVoce(voce);
        break;
    }
    case FamigliaShowroom::StockFirmato:
        combo(QStringLiteral("cbOrd_2"))->setEnabled(false);
        combo(QStringLiteral("cbOrd_1"))->setEnabled(false);
        break;
    case FamigliaShowroom::Accessori:
    case FamigliaShowroom::Strumentazione:
        break;
    }
    return TestoFamiglia(*f);
}

// Each pair ties a combo to the article column whose values fill it. cbOrd_2 is not among them:
// its entries are fixed texts, written by famigliaDellaVoce or by the stock branch of
// preparaFamiglia.
void fmShowRoom::caricaFiltriMontature(bool stock) {
    OpzioniElencoArticoli opzioni;
    opzioni.soloStock = stock;
    const std::pair<const char*, const char*> filtri[] = {
        {"cbOrd_1", "LINEA"},     {"cbOrd_3", "COLORE"},    {"cbOrd_4", "CALIBRO"},
        {"cbOrd_5", "TIPOLENTE"}, {"cbOrd_6", "PORTATORE"}, {"cbOrd_13", "MATERIALE"}};
    for (const auto& [nome, colonna] : filtri) {
        // The stock fixes its line.
        if (stock && QLatin1String(nome) == QLatin1String("cbOrd_1")) continue;
        caricaElenco({QString::fromLatin1(nome), GenereMontature, QString::fromLatin1(colonna), opzioni});
    }
}

std::optional<SorgenteArticoli> fmShowRoom::preparaFamiglia(const QString& famiglia) {
    CasellaCombinata* famiglie = combo(QStringLiteral("cbOrd_2"));
    CasellaCombinata* linea = combo(QStringLiteral("cbOrd_1"));
    // Enabled before the text is examined, so a text that names no family leaves both combos
    // usable and returns no source.
    famiglie->setEnabled(true);
    linea->setEnabled(true);
    const std::optional<FamigliaShowroom> f = FamigliaDaTesto(famiglia);
    if (!f) return std::nullopt;
    switch (*f) {
    case FamigliaShowroom::Montature:
        // The flag spares a reload while the same family stays on show. Example: frames set the
        // flags to true/false; frames again skip the filling; stock then refills the shared combos
        // and turns them to false/true, so the next frames load fills them once more.
        if (!SupportoMontatureCaricato) {
            caricaFiltriMontature(false);
            SupportoMontatureCaricato = true;
            SupportoStockCaricato = false;
        }
        ssTab_Principale->selezionaScheda(2);
        break;
    case FamigliaShowroom::StockFirmato:
        if (!SupportoStockCaricato) {
            // Line and family are reduced to one entry each and selected, so that filtri() reads
            // STOCK and MONTATURE from them like any other choice.
            linea->svuotaElenco();
            linea->aggiungiVoce(QStringLiteral("STOCK"));
            testoCombo(linea, QStringLiteral("STOCK"));
            famiglie->svuotaElenco();
            famiglie->aggiungiVoce(GenereMontature);
            testoCombo(famiglie, GenereMontature);
            famiglie->setEnabled(false);
            linea->setEnabled(false);
            caricaFiltriMontature(true);
            SupportoStockCaricato = true;
            SupportoMontatureCaricato = false;
        }
        ssTab_Principale->selezionaScheda(2);
        break;
    case FamigliaShowroom::Accessori:
    case FamigliaShowroom::Strumentazione:
        // Accessories and instruments share this tab and have no filter lists to fill, so the two
        // flags stay as they are.
        ssTab_Principale->selezionaScheda(6);
        break;
    }
    return SorgenteCaricamentoShowroom(*f, sessione().EsclusivoOttico);
}

// The same single column for each known family, and none for a text that names no family.
QVector<int> fmShowRoom::colonneRiservate(const QString& famiglia) const {
    if (!FamigliaDaTesto(famiglia)) return {};
    return {15};
}

// --- search ------------------------------------------------------------------------------------------

FiltriShowroom fmShowRoom::filtri() const {
    // Copies the controls' texts as they stand, for all the lens and article kinds at once. TUTTO
    // is not translated here: it travels on as text, like any other choice.
    FiltriShowroom f;
    f.famiglia = testo(QStringLiteral("cbOrd_2"));
    f.linea = testo(QStringLiteral("cbOrd_1"));
    f.colore = testo(QStringLiteral("cbOrd_3"));
    f.calibro = testo(QStringLiteral("cbOrd_4"));
    f.tipoLente = testo(QStringLiteral("cbOrd_5"));
    f.portatore = testo(QStringLiteral("cbOrd_6"));
    f.materiale = testo(QStringLiteral("cbOrd_13"));
    f.modelloMontature = testo(QStringLiteral("txModello_0"));
    f.modelloLac = testo(QStringLiteral("txModello_1"));
    f.tipoLac = testo(QStringLiteral("cbOrd_14"));
    f.materialeLof = testo(QStringLiteral("cbOrd_7"));
    f.indiceLof = testo(QStringLiteral("cbOrd_8"));
    f.trattamentoLof = testo(QStringLiteral("cbOrd_9"));
    f.diametroLof = testo(QStringLiteral("cbOrd_10"));
    f.sferoLof = testo(QStringLiteral("cbOrd_11"));
    f.cilindroLof = testo(QStringLiteral("cbOrd_12"));
    f.modelloAccessori = testo(QStringLiteral("txModello_3"));
    return f;
}

SorgenteArticoli fmShowRoom::sorgenteRicerca(const QString& codice) {
    return SorgenteRicercaShowroom(codice, filtri(), sessione().EsclusivoOttico);
}

// The family on show decides the search code. With a family text that is not recognised nothing is
// searched, yet the confidential view is still applied again.
void fmShowRoom::imgCerca_Click() {
    Trappa(QStringLiteral("imgCerca_Click"), [&] {
        if (const std::optional<FamigliaShowroom> f = FamigliaDaTesto(famiglia()))
            sbRicaricaGriglie(CodiceRicercaFamiglia(*f));
        GestioneConfidenziale();
    });
}

// Gets the number out of the control's name, "cbOrd_13" giving 13; a negative result means the
// control is not one of these combos and the change is ignored.
void fmShowRoom::filtroCambiato(const QString& nome) {
    const int indice = indiceDi(nome, QStringLiteral("cbOrd"));
    if (indice >= 0) cbOrd_Change(indice);
}

void fmShowRoom::cbOrd_Change(int indice) {
    Trappa(QStringLiteral("cbOrd_Change"), [&] {
        // The panel goes first, as it shows an article of the list about to be replaced.
        if (picQuantita->aperto()) picQuantita->hide();
        vistaRicarica(true);
        // Index 0 is the family holder and asks for a whole family load; the other indices only
        // search again. 1 to 6 and 13 search in the family on show, 14 lists LAC and 7 to 12 list
        // LOF. 13 belongs with the frames filters in spite of its number.
        if (indice == 0)
            sbCaricaGriglie();
        else if ((indice >= 1 && indice <= 6) || indice == 13)
            sbRicaricaGriglie(famiglia());
        else if (indice == 14)
            sbRicaricaGriglie(QStringLiteral("LAC"));
        else if (indice >= 7 && indice <= 12)
            sbRicaricaGriglie(QStringLiteral("LOF"));
        vistaRicarica(false);
        // The photo of the new current row: the list was hidden while it was searched.
        griDati_RowColChange();
        // Comes last, so that it acts on the rows and the photo just loaded.
        GestioneConfidenziale();
    });
}

bool fmShowRoom::invioGestito() {
    // A negative value means that no model field has the focus; returning false then leaves Enter
    // to the caller.
    const int campo = campoRicercaAttivo();
    // Enter in a model field runs the search, and only the search.
    if (campo < 0) return false;
    txModello_KeyDown(campo, 13);
    return true;
}

// The field's index is ignored: whichever model field receives Enter (13), the search follows the
// family on show and reads the fields through filtri().
void fmShowRoom::txModello_KeyDown(int, int keyCode) {
    if (keyCode == 13) imgCerca_Click();
}

// --- panels ------------------------------------------------------------------------------------------

void fmShowRoom::griDati_DblClick() {
    // Hands over the list's recordset on its current row together with the family text; whether a
    // panel opens, and with what, is decided there.
    picQuantita->griDati_DblClick(adoMarchio->recordset(), famiglia());
}

void fmShowRoom::lbAggiungi1_Click() {
    picQuantita->lbAggiungi1_Click();
}

void fmShowRoom::chiudiPannelloConEsc() {
    picQuantita->chiudiConEsc();
}

void fmShowRoom::applicaConfidenzialePannelli(bool confidenziale) {
    SchermoCatalogo::applicaConfidenzialePannelli(confidenziale);
    picQuantita->impostaConfidenziale(confidenziale);
}

// The text is written for instruments alone. A hidden box may keep an old note, but the next
// instrument overwrites it, with the empty text if need be, before it can be read as its own.
void fmShowRoom::dettaglioCompilato(const QString& famiglia, const Recordset& articolo) {
    // The notes of an instrument, the empty text for none; an accessory hides the box whatever it holds.
    const bool strumento = famiglia == TestoFamiglia(FamigliaShowroom::Strumentazione);
    lbNoteTecniche->setVisible(strumento);
    if (strumento) lbNoteTecniche->setText(articolo.textOrEmpty(QStringLiteral("note_tecniche")));
}
