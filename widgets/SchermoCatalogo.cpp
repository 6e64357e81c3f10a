/*
 * Builds the catalogue window from a description table and runs its loads, searches, views and
 * keys. A family reaches the grid by one path: its caption goes into the hidden combo `cbOrd_0`,
 * `preparaFamiglia` turns it into a record source, `applicaSorgente` refreshes the data control,
 * and `dopoCaricamento` brings layout, count, photo and colours into line. A search joins that
 * path at `applicaSorgente`. The filter controls live in `filtri_` under their object names, and
 * `cambioDaProgramma_` tells the program's changes of text from the user's. The photo step does
 * nothing while the grid is hidden or the screen loads, so the grid must be shown first.
 */
#include "SchermoCatalogo.h"

#include "AnteprimaTasti.h"
#include "AzioniArticolo.h"
#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "ColoraGrigliaDisponibilita.h"
#include "ComandoIndietro.h"
#include "ControlloDati.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FiltroTasti.h"
#include "FoglioStileCatalogo.h"
#include "FormatoItaliano.h"
#include "FotoArticolo.h"
#include "FotoLarga.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LegendaDisponibilita.h"
#include "OperazioniFocus.h"
#include "PannelloFlottante.h"
#include "PulsanteCerca.h"
#include "SchedeAttive.h"
#include "Sessione.h"
#include "TestataCatalogo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Both the single item and the text that `caricaElenco` gives a combo whose list has no field to
// read.
const QString Tutto = QStringLiteral("TUTTO");

// Captions share one object name and are not entered in `filtri_`, so they cannot be looked up.
// Placed at y 10 and 16 high, a caption ends at 26, just above the controls at 28.
QLabel* didascalia(const QString& testo, QWidget* parent, int x, int y, int w) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QStringLiteral("didascalia"));
    l->setGeometry(x, y, w, 16);
    return l;
}

} // namespace

// Keeps its own copy of the description, which later loads go on reading. The building steps call
// no virtual hook, because the derived screen does not exist yet; lists and the first family wait
// for `Form_Load`.
SchermoCatalogo::SchermoCatalogo(const Descrizione& descrizione, QWidget* genitore, Oscura oscura)
    : SchermoSopraHome(genitore, oscura), descrizione_(descrizione) {
    setWindowTitle(QStringLiteral("SELEZIONA ARTICOLI"));
    setFixedSize(1024, 690);
    // Without tracking, Qt reports moves only while a button is held, and the highlights would not
    // go out as the pointer passes over the bare screen.
    setMouseTracking(true);
    setFont(CarattereSchermo(8));
    setStyleSheet(FoglioStileCatalogo(QStringLiteral("SchermoCatalogo")));

    adoMarchio = new ControlloDati(this);
    adoMarchio->setObjectName(QStringLiteral("adoMarchio"));
    // The starting record source. It stays until `applicaSorgente` replaces it, so a load whose
    // caption matches no family would run this one.
    adoMarchio->setRecordSource(QStringLiteral("select * from lc_articoli where genere = 'aaa'"));

    // The order matters: the grid can be bound only once it is built, and Qt stacks later siblings
    // on top, so the floating panels are created at the end of `costruisciGriglia`.
    costruisciTestata();
    costruisciSchede();
    costruisciGriglia();
    griDati->setDataSource(adoMarchio);
}

SchermoCatalogo::~SchermoCatalogo() = default;

// --- construction --------------------------------------------------------------------------------------

void SchermoCatalogo::costruisciTestata() {
    const TestataCatalogo testata =
        TestataCatalogo::crea(this, descrizione_.sottotitolo, descrizione_.menu,
                              descrizione_.didascalieMenuCliccabili, descrizione_.suggerimentoIndietro);
    picTestata = testata.picTestata;
    // Moves over the header band are seen through `eventFilter`, which puts out the highlights
    // just as moves over the screen do.
    picTestata->installEventFilter(this);
    lbTitolo = testata.lbTitolo;

    lbGenere = new QLabel(this);
    lbGenere->setObjectName(QStringLiteral("lbGenere"));
    lbGenere->hide();

    menu_ = testata.menu;
    connect(menu_, &MenuFamiglie::clic, this, [this](int i) { imgMenu_Click(i); });
    connect(menu_, &MenuFamiglie::sopra, this, [this](int i) { imgMenu_MouseMove(i); });
    indietro_ = testata.indietro;
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });

    // The family holder: a hidden combo whose text is the family caption.
    auto* famiglia = new CasellaCombinata(this);
    // `famiglia()` and `imgMenu_Click` look this name up and use the result unchecked, so the
    // combo must exist under exactly this name.
    famiglia->setObjectName(QStringLiteral("cbOrd_0"));
    famiglia->hide();
    filtri_.insert(famiglia->objectName(), famiglia);
    connect(famiglia, &CasellaCombinata::testoCambiato, this, [this] {
        if (!cambioDaProgramma_) filtroCambiato(QStringLiteral("cbOrd_0"));
    });
}

void SchermoCatalogo::costruisciSchede() {
    ssTab_Principale = new SchedeAttive(this);
    ssTab_Principale->setObjectName(QStringLiteral("ssTab_Principale"));
    ssTab_Principale->setGeometry(8, 94, 891, 100);

    // Tabs are added in table order, which fixes their 1-based positions; `Famiglia::scheda`
    // counts on it. Reordering `schede` means renumbering the families.
    for (const SchedaRicerca& scheda : descrizione_.schede) {
        auto* pagina = new QWidget;
        pagina->setMouseTracking(true);
        for (const FiltroRicerca& f : scheda.filtri) {
            QLabel* sopra = nullptr;
            // A check box draws its own caption, so a label above it would show the text twice.
            if (!f.didascalia.isEmpty() && f.tipo != FiltroRicerca::Tipo::Casella)
                sopra = didascalia(f.didascalia, pagina, f.x, 10, f.larghezza);
            QWidget* w = nullptr;
            switch (f.tipo) {
            case FiltroRicerca::Tipo::Combo: {
                auto* c = new CasellaCombinata(pagina);
                c->impostaSoloElenco(true);
                c->setGeometry(f.x, 28, f.larghezza, 24);
                // The handlers capture a copy of the name and do not depend on the loop's
                // reference.
                const QString nome = f.nome;
                connect(c, &CasellaCombinata::testoCambiato, this, [this, nome] {
                    if (!cambioDaProgramma_) filtroCambiato(nome);
                });
                // Unlike the change of text, a chosen item is not checked against
                // `cambioDaProgramma_`: whatever raises `voceScelta` reaches `filtroScelto`.
                connect(c, &CasellaCombinata::voceScelta, this, [this, nome] { filtroScelto(nome); });
                // Combos and typed fields are watched for focus changes; check boxes are not, and
                // `eventFilter` leaves them out as well.
                c->installEventFilter(this);
                w = c;
                break;
            }
            case FiltroRicerca::Tipo::Campo: {
                auto* t = new CampoMascherato(f.tipoIngresso, pagina);
                t->setGeometry(f.x, 28, f.larghezza, 24);
                if (f.allineatoADestra) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                t->installEventFilter(this);
                w = t;
                break;
            }
            case FiltroRicerca::Tipo::Casella: {
                auto* k = new QCheckBox(f.didascalia, pagina);
                k->setGeometry(f.x, 30, f.larghezza, 20);
                w = k;
                break;
            }
            }
            // The object name and the key in `filtri_` must be the same string, because
            // `eventFilter` finds the control again by its object name.
            w->setObjectName(f.nome);
            // The field's name for the accessibility tools is its caption, and the caption its label.
            w->setAccessibleName(f.nomeAccessibile.isEmpty() ? f.didascalia : f.nomeAccessibile);
            if (sopra) sopra->setBuddy(w);
            // A hidden filter is still entered in `filtri_`, so `testo` and `spuntata` read it and
            // the program can use it to hold a value.
            if (f.nascosto) w->hide();
            // Names must be unique across all tabs: a second insert under the same name replaces
            // the first, whose control would stay on its page but no longer be found.
            filtri_.insert(f.nome, w);
        }
        ssTab_Principale->aggiungiScheda(pagina, scheda.caption, scheda.chiave);
    }

    // The search button in its frame.
    const PulsanteCerca cerca =
        PulsanteCerca::crea(this, {912, 102, 104, 86}, descrizione_.suggerimentoCerca);
    shpShape = cerca.shpShape;
    imgCerca = cerca.imgCerca;
    connect(imgCerca, &EtichettaAttiva::clic, this, [this] { imgCerca_Click(); });
}

void SchermoCatalogo::costruisciGriglia() {
    griDati = new GrigliaDati(this);
    griDati->setObjectName(QStringLiteral("griDati"));
    griDati->setGeometry(8, 204, 677, 430);
    // The appearance is taken as a copy, changed and handed back, so the settings not named here
    // keep their values.
    AspettoGriglia aspetto = griDati->aspetto();
    // The design's narrow money columns (800 twips) hold their headings.
    aspetto.puntiIntestazione = 7;
    aspetto.margineIntestazione = 1;
    griDati->impostaAspetto(aspetto);
    connect(griDati, &GrigliaDati::dblClick, this, [this] { griDati_DblClick(); });
    connect(griDati, &GrigliaDati::rowColChange, this, [this] { griDati_RowColChange(); });

    lbRicerca = new QLabel(QStringLiteral("s e l e z i o n a r e   u n a   t i p o l o g i a "), this);
    lbRicerca->setObjectName(QStringLiteral("lbRicerca"));
    lbRicerca->setAlignment(Qt::AlignCenter);
    // The prompt lies inside the grid's rectangle (y 380 to 420 within 204 to 634), so the views
    // show one and hide the other.
    lbRicerca->setGeometry(8, 380, 677, 40);
    lbRicerca->hide();

    cmTips = new QLabel(this);
    cmTips->setObjectName(QStringLiteral("cmTips"));
    cmTips->setGeometry(10, 642, 673, 20);
    cmTips->hide();

    // At 15 twips a pixel, 4875 by 3825 gives 325 by 255 pixels: as wide as the legend below, and
    // ending at y 459, above the actions at 474.
    foto_ = new FotoArticolo(this, {691, 204, PixelDaTwips(4875), PixelDaTwips(3825)});
    connect(foto_, &FotoArticolo::clic, this, [this] { imgFoto_Click(); });

    azioni_ = new AzioniArticolo(this, {735, 474}, {913, 474}, descrizione_.suggerimentoDettaglio,
                                 descrizione_.suggerimentoAggiungi);
    imgDettaglioArticolo = azioni_->dettaglio();
    imgAggiungiCarrello = azioni_->aggiungi();
    lbTastiMenu = azioni_->etichette();
    connect(azioni_, &AzioniArticolo::clic, this, [this](int i) { lbTastiMenu_Click(i); });
    connect(azioni_, &AzioniArticolo::sopra, this, [this](int i) { lbTastiMenu_MouseMove(i); });
    // Starts with the actions and the back command unlit, then hidden with the count until a load
    // finds rows.
    Form_MouseMove();
    mostraAzioni(false);

    picLegenda = new LegendaDisponibilita(this);
    picLegenda->setGeometry(691, 566, 325, 68);

    // The panels over the grid, above every other control.
    picDettaglio =
        new DettaglioArticolo(descrizione_.pagineDettaglio, this, descrizione_.dimensioneDettaglio);
    // The panel's own close signal takes the same way out as Esc, so the grid side comes back in
    // both cases.
    connect(picDettaglio, &DettaglioArticolo::chiusura, this, [this] { lbDettaglio_Click(0); });
    picFotoLarga = new FotoLarga(this);
}

void SchermoCatalogo::impostaPannello(PannelloFlottante* pannello) {
    picQuantita_ = pannello;
}

// --- controls of the search tabs ---------------------------------------------------------------------

CasellaCombinata* SchermoCatalogo::combo(const QString& nome) const {
    // Null when no control has the name or when it is of another type, since the cast checks the
    // class. Callers that take names from tables rely on this to tell the kinds apart.
    return filtro<CasellaCombinata>(nome);
}

CampoMascherato* SchermoCatalogo::campo(const QString& nome) const {
    return filtro<CampoMascherato>(nome);
}

QCheckBox* SchermoCatalogo::casella(const QString& nome) const {
    return filtro<QCheckBox>(nome);
}

QString SchermoCatalogo::testo(const QString& nome) const {
    // Tries the combo first, then the typed field. The name of a check box matches neither and
    // gives an empty text.
    if (const CasellaCombinata* c = combo(nome)) return c->testo();
    if (const CampoMascherato* t = campo(nome)) return t->text();
    return {};
}

bool SchermoCatalogo::spuntata(const QString& nome) const {
    const QCheckBox* k = casella(nome);
    return k && k->isChecked();
}

void SchermoCatalogo::testoCombo(CasellaCombinata* combo, const QString& testo) {
    // The former value is kept rather than assuming false, so a call made while the flag is
    // already up does not lower it early. The catch restores it too; otherwise one failure would
    // silence the user's later changes.
    const bool prima = cambioDaProgramma_;
    cambioDaProgramma_ = true;
    try {
        combo->impostaTesto(testo);
    } catch (...) {
        cambioDaProgramma_ = prima;
        throw;
    }
    cambioDaProgramma_ = prima;
}

void SchermoCatalogo::caricaElenco(const ElencoFiltro& elenco) {
    CasellaCombinata* c = combo(elenco.combo);
    // A list naming a combo that no tab has is an error in the description. It is raised before
    // the flag or any list is touched.
    if (!c) throw Errore::indiceFuoriIntervallo();
    const bool prima = cambioDaProgramma_;
    // Emptying and refilling change the combo's text; with the flag up, those changes do not reach
    // `filtroCambiato` as if the user had made them.
    cambioDaProgramma_ = true;
    if (elenco.campo.isEmpty()) {
        c->svuotaElenco();
        c->aggiungiVoce(Tutto);
        c->impostaTesto(Tutto);
    } else {
        Carica_Tabelle_Supporto(elenco.genere, elenco.campo, *c, elenco.opzioni);
    }
    cambioDaProgramma_ = prima;
}

const SchermoCatalogo::Famiglia* SchermoCatalogo::famigliaDi(const QString& caption) const {
    // The match is exact, case included, and the first family with the caption wins. The pointer
    // leads into `descrizione_`: the caller does not own it.
    for (const Famiglia& f : descrizione_.famiglie)
        if (f.caption == caption) return &f;
    return nullptr;
}

QString SchermoCatalogo::famiglia() const {
    return combo(QStringLiteral("cbOrd_0"))->testo();
}

// --- opening and closing -----------------------------------------------------------------------------

void SchermoCatalogo::Form_Load() {
    Trappa(QStringLiteral("Form_Load"), [&] {
        // While this is set `griDati_RowColChange` returns at once, so filling the lists does not
        // set off photo work.
        CaricamentoInCorso = true;
        sbInizializza_Dati();
        picFotoLarga->move(PixelDaTwips(3015), PixelDaTwips(1200));
        // Must be cleared before the first family is loaded below, or the photo step of that load
        // would be skipped.
        CaricamentoInCorso = false;
        // The mode belongs to the session, not to the screen. It is switched off at loading and
        // then applied, so reserved columns do not start in the state an earlier screen left.
        sessione().ModalitaConfidenziale = false;
        GestioneConfidenziale();
        mettiSopraHome();
        // With no entry chosen, the screen opens without loading a family.
        if (const std::optional<int> voce = voceIniziale()) imgMenu_Click(*voce);
    });
}

void SchermoCatalogo::sbInizializza_Dati() {
    Trappa(QStringLiteral("sbInizializza_Dati"), [&] {
        // The connection has to be set before the first refresh, which comes later in `Form_Load`.
        if (sessione().ModalitaTest)
            adoMarchio->setConnectionString(ControlloDati::stringaConnessioneModalitaTest());
        for (const auto& [nome, voci] : descrizione_.elenchiFissi) {
            // The result is used unchecked: names in `elenchiFissi` and `testiFissi` must belong
            // to combos already built from the tabs.
            CasellaCombinata* c = combo(nome);
            c->svuotaElenco();
            for (const QString& v : voci)
                c->aggiungiVoce(v);
        }
        for (const auto& [nome, t] : descrizione_.testiFissi)
            testoCombo(combo(nome), t);
    });
}

void SchermoCatalogo::Form_Unload() {
    // The filter lists are read again at the next showing.
    elenchiCaricati_.clear();
}

// --- loading and searching ---------------------------------------------------------------------------

std::optional<SorgenteArticoli> SchermoCatalogo::preparaFamiglia(const QString& caption) {
    // Nothing is returned for an unknown caption, and neither lists nor tab are touched;
    // `sbCaricaGriglie` then keeps the record source already set.
    const Famiglia* f = famigliaDi(caption);
    if (!f) return std::nullopt;
    if (!elenchiCaricati_.contains(caption)) {
        for (const ElencoFiltro& e : f->elenchi)
            caricaElenco(e);
        // Marked only after its lists have all been filled. If one of them throws, the family
        // stays unmarked and the next load reads them again.
        elenchiCaricati_.insert(caption);
    }
    // Positions count from 1, so 0 can mean "stay on the present tab". A number above the count of
    // tabs raises an error.
    if (f->scheda > 0) ssTab_Principale->selezionaScheda(f->scheda);
    return SorgenteFamiglia(f->genere, sessione().EsclusivoOttico, f->ordine);
}

void SchermoCatalogo::sbCaricaGriglie() {
    Trappa(QStringLiteral("sbCaricaGriglie"), [&] {
        const QString f = famiglia();
        const std::optional<SorgenteArticoli> s = preparaFamiglia(f);
        // Even when the source is kept, it is set again with its parameters and refreshed, so the
        // rows are read anew.
        applicaSorgente(s ? *s : SorgenteArticoli{adoMarchio->recordSource(), adoMarchio->parametri()});
        dopoCaricamento(f, true);
    });
}

void SchermoCatalogo::sbRicaricaGriglie(const QString& codice) {
    Trappa(QStringLiteral("sbRicaricaGriglie"), [&] {
        // `codice` chooses the query and heads the count, while the layout still comes from the
        // family holder. Passing false leaves the visibility of actions and count as it was.
        applicaSorgente(sorgenteRicerca(codice));
        dopoCaricamento(codice, false);
    });
}

void SchermoCatalogo::applicaSorgente(const SorgenteArticoli& s) {
    adoMarchio->setRecordSource(s.sql, s.parametri);
    try {
        // The grid follows the data control: it rebinds to the new rows, or to none when this fails.
        adoMarchio->refresh();
    } catch (...) {
        svuotaDopoErrore();
        // Rethrown so that `dopoCaricamento` is not reached: it would write a count and colours
        // for rows that were not read.
        throw;
    }
}

void SchermoCatalogo::svuotaDopoErrore() {
    // The text is emptied as well as hidden, so a later view that shows the label again cannot
    // bring back the old count.
    mostraAzioni(false);
    cmTips->setText(QString());
    cmTips->hide();
    foto_->immagine()->clear();
    foto_->avviso()->show();
}

void SchermoCatalogo::dopoCaricamento(const QString& testoConteggio, bool caricamento) {
    // The layout comes first because it also shows the grid; with the grid hidden, the photo step
    // further down would return without doing anything.
    sbFormattaGriglia(famiglia());
    const int righe = adoMarchio->recordset().recordCount();
    // A load of a family "X" with 12 rows reads "X disponibili: 12"; a search puts its code in
    // place of the caption.
    cmTips->setText(testoConteggio + QStringLiteral(" disponibili: ") + QString::number(righe));
    // The photo follows the new current row (a search too: no photo of an earlier article stays).
    griDati_RowColChange();
    // A load that finds no rows hides the actions and also the count, which `mostraAzioni` treats
    // as one with them.
    if (caricamento) mostraAzioni(righe > 0);
    ColoraGrigliaDisponibilita(*griDati);
}

void SchermoCatalogo::sbFormattaGriglia(const QString& genere) {
    Trappa(QStringLiteral("sbFormattaGriglia"), [&] {
        const Famiglia* f = famigliaDi(genere);
        // An empty or unknown caption falls back to `layoutAltro`, so the grid gets a layout in
        // either case.
        ApplicaLayout(*griDati, f ? f->layout : descrizione_.layoutAltro);
        // A load can start from the reloading view, where grid and photo are hidden and the prompt
        // is up; these lines undo that.
        griDati->show();
        foto_->immagine()->show();
        foto_->avviso()->hide();
        lbRicerca->hide();
    });
}

QVector<int> SchermoCatalogo::colonneRiservate(const QString&) const {
    // The default gives the same columns whatever the family; a screen whose layouts place them
    // differently overrides this.
    return descrizione_.colonneRiservate;
}

void SchermoCatalogo::GestioneConfidenziale() {
    Trappa(QStringLiteral("GestioneConfidenziale"), [&] {
        // The flag is passed on whether set or not, so the same procedure serves switching the
        // mode on and off.
        const bool confidenziale = sessione().ModalitaConfidenziale;
        // A grid not yet bound (or left empty by a failed query) has none of these columns: the step is
        // skipped, as the layout skips it.
        NascondiColonne(*griDati, colonneRiservate(famiglia()), confidenziale);
        applicaConfidenzialePannelli(confidenziale);
    });
}

void SchermoCatalogo::applicaConfidenzialePannelli(bool confidenziale) {
    picDettaglio->applicaConfidenziale(confidenziale);
}

// --- views -------------------------------------------------------------------------------------------

void SchermoCatalogo::mostraAzioni(bool visibile) {
    azioni_->mostra(visibile);
    cmTips->setVisible(visibile);
}

void SchermoCatalogo::mostraLatoGriglia(bool visibile) {
    // Grid, tabs, search button and its frame go together. Photo and actions are left out because
    // the detail panel keeps them while it hides this side.
    griDati->setVisible(visibile);
    ssTab_Principale->setVisible(visibile);
    shpShape->setVisible(visibile);
    imgCerca->setVisible(visibile);
}

void SchermoCatalogo::vistaRicarica(bool inCorso) {
    mostraLatoGriglia(!inCorso);
    if (inCorso) {
        foto_->immagine()->hide();
        foto_->avviso()->hide();
    } else {
        // The photo's notice is not brought back here: it depends on the article, which the load
        // decides.
        foto_->immagine()->show();
    }
    lbRicerca->setVisible(inCorso);
}

void SchermoCatalogo::vistaPannelloAperto() {
    // The detail panel is closed first so that two panels are not open together; the keys and the
    // menu guard count on one mode at a time.
    picDettaglio->hide();
    mostraLatoGriglia(false);
    foto_->immagine()->hide();
    foto_->avviso()->hide();
    mostraAzioni(false);
}

void SchermoCatalogo::vistaPannelloChiuso(bool conAzioni) {
    // The grid must be visible again before the photo step below, which ignores a hidden grid.
    mostraLatoGriglia(true);
    mostraAzioni(conAzioni);
    // The photo of the current article (the grid's row has not changed meanwhile).
    griDati_RowColChange();
}

bool SchermoCatalogo::pannelloQuantitaAperto() const {
    // A screen that has not yet given its panel counts as having it closed.
    return picQuantita_ && picQuantita_->aperto();
}

bool SchermoCatalogo::pannelloDettaglioAperto() const {
    // Tests the panel's own hidden state. `isVisible` would also be false whenever the screen
    // itself is not on show.
    return !picDettaglio->isHidden();
}

bool SchermoCatalogo::pannelloAperto() const {
    return pannelloQuantitaAperto() || pannelloDettaglioAperto();
}

// --- family menu and action labels -------------------------------------------------------------------

void SchermoCatalogo::imgMenu_Click(int indice) {
    Trappa(QStringLiteral("imgMenu_Click"), [&] {
        if (pannelloAperto()) return;
        // An entry the menu does not have stops here, before the family holder or the rows change.
        if (!menu_->incornicia(indice)) throw Errore::indiceFuoriIntervallo();
        const QString f = famigliaDellaVoce(indice);
        // The text is written before the load because `sbCaricaGriglie` reads the family from the
        // combo. It goes through `testoCombo` so that `filtroCambiato` does not run as well.
        testoCombo(combo(QStringLiteral("cbOrd_0")), f);
        lbGenere->setText(f);
        sbCaricaGriglie();
        mostraLatoGriglia(true);
        foto_->immagine()->show();
        lbRicerca->hide();
        // Comes after the load, so that the mode is applied to the columns of the layout just set.
        GestioneConfidenziale();
    });
}

void SchermoCatalogo::imgMenu_MouseMove(int indice) {
    menu_->evidenzia(indice);
}

void SchermoCatalogo::lbTastiMenu_Click(int indice) {
    // Index 0 is the detail action; any other index adds to the cart.
    if (indice == 0)
        imgDettaglioArticolo_Click();
    else
        imgAggiungiCarrello_Click();
}

void SchermoCatalogo::lbTastiMenu_MouseMove(int indice) {
    azioni_->evidenzia(indice);
}

void SchermoCatalogo::Form_MouseMove() {
    // Both pointers start null and are filled at different steps of the construction, so a call in
    // between must be harmless.
    if (azioni_) azioni_->spegni();
    if (indietro_) indietro_->spegni();
}

void SchermoCatalogo::mouseMoveEvent(QMouseEvent* evento) {
    SchermoSopraHome::mouseMoveEvent(evento);
    Form_MouseMove();
}

bool SchermoCatalogo::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseMove && oggetto == picTestata) {
        Form_MouseMove();
    } else if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        // The search fields and combos: the field left is read first (a typed power is normalised), then
        // the focus colours follow its text.
        auto* w = qobject_cast<QWidget*>(oggetto);
        // Comparing the pointer as well as the name leaves out a control that merely shares a
        // filter's name. `CambioDiFuoco` stands last, so it is asked only about real filters.
        const bool filtro = w && !qobject_cast<QCheckBox*>(w) && filtri_.value(w->objectName()) == w &&
                            CambioDiFuoco(w, *static_cast<QFocusEvent*>(evento));
        if (filtro && tipo == QEvent::FocusIn) {
            sbOperazioni_su_GotFocus(w);
        } else if (filtro) {
            if (qobject_cast<CampoMascherato*>(w)) filtroLasciato(w->objectName());
            sbOperazioni_su_LostFocus(w);
        }
    }
    // The event is watched, not consumed: the base class decides whether it goes on to the
    // control.
    return SchermoSopraHome::eventFilter(oggetto, evento);
}

// --- keys --------------------------------------------------------------------------------------------

void SchermoCatalogo::Form_KeyDown(int& keyCode, int) {
    Trappa(QStringLiteral("Form_KeyDown"), [&] {
        // The code is copied because the next line may set `keyCode` to 0 to keep the key from the
        // focused control, while the switch still needs the original.
        const int tasto = keyCode;
        if (consumaTasti() && (tasto == 13 || tasto == 121 || tasto == 122 || tasto == 27)) keyCode = 0;
        switch (tasto) {
        case 13:
            // Enter (13) confirms an open quantity panel, then is offered to the screen's own
            // fields, and only then opens the panel for the current row. With the detail panel
            // open the grid is hidden, so that last step is not reached.
            if (pannelloQuantitaAperto())
                lbAggiungi1_Click();
            else if (invioGestito())
                break;
            else if (griDati->isVisible())
                griDati_DblClick();
            break;
        case 121:
            if (pannelloQuantitaAperto()) lbAggiungi1_Click();
            break;
        case 122:
            // Flips the session's mode and applies it at once to the grid on show and to the
            // panels.
            sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
            GestioneConfidenziale();
            break;
        case 27:
            // Esc (27) closes one thing at a time: the detail panel, else the quantity panel, else
            // the screen goes back.
            if (pannelloDettaglioAperto())
                lbDettaglio_Click(1);
            else if (pannelloQuantitaAperto())
                chiudiPannelloConEsc();
            else
                imgBack_Click();
            break;
        default:
            break;
        }
    });
}

void SchermoCatalogo::Form_KeyPress(int& keyAscii) {
    // The active control's tooltip doubles as its input type, so changing a field's tooltip
    // changes which characters it accepts.
    keyAscii = TastoFiltrato(keyAscii, anteprima()->tooltipControlloAttivo());
}

// --- photo and detail panel --------------------------------------------------------------------------

void SchermoCatalogo::griDati_RowColChange() {
    // `isHidden` is true for a grid hidden on purpose, but not for one whose screen is merely not
    // on show yet, so a load made before the first showing still sets the photo.
    if (CaricamentoInCorso || griDati->isHidden()) return;
    Trappa(QStringLiteral("griDati_RowcolChange"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        // No current row reads as a Null photo name; a Null code as the empty one (no photo is stored
        // for it).
        const bool riga = !articolo.eof() && !articolo.bof();
        foto_->mostraArticolo(riga ? articolo.value(QStringLiteral("libero5")) : QVariant(),
                              riga ? articolo.textOrEmpty(QStringLiteral("CODICE")) : QString());
    });
}

void SchermoCatalogo::imgFoto_Click() {
    Trappa(QStringLiteral("imgFoto_Click"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        // Without a current article (or with a Null model) the caption stays empty.
        QString modello;
        if (!articolo.eof() && !articolo.bof()) modello = articolo.textOrEmpty(QStringLiteral("MODELLO"));
        // Enlarges the photo that `foto_` already holds instead of fetching it again.
        picFotoLarga->mostra(foto_->foto(), modello);
    });
}

void SchermoCatalogo::imgDettaglioArticolo_Click() {
    Trappa(QStringLiteral("imgDettaglioArticolo_Click"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        if (articolo.recordCount() == 0) return;
        // The same action opens and closes: a second click while the panel is open takes this
        // branch.
        if (pannelloDettaglioAperto()) {
            lbDettaglio_Click(1);
            return;
        }
        picDettaglio->compila(famiglia(), articolo, foto_->foto());
        // The screen's own controls are written after the common ones and before the panel opens,
        // so it appears complete.
        dettaglioCompilato(famiglia(), articolo);
        mostraLatoGriglia(false);
        picDettaglio->apri(frameGeometry().size());
    });
}

void SchermoCatalogo::imgDettaglioArticolo_MouseMove() {
    lbTastiMenu_MouseMove(0);
}

void SchermoCatalogo::imgAggiungiCarrello_MouseMove() {
    lbTastiMenu_MouseMove(1);
}

// The index is ignored: the panel's close signal passes 0, Esc and the second click pass 1, and
// the effect is the same.
void SchermoCatalogo::lbDettaglio_Click(int) {
    picDettaglio->hide();
    mostraLatoGriglia(true);
}

void SchermoCatalogo::imgAggiungiCarrello_Click() {
    griDati_DblClick();
}

int SchermoCatalogo::indiceDi(const QString& nome, const QString& array) {
    // The underscore is part of the test, so "txModelloBis_1" is not taken for an element of
    // "txModello".
    if (!nome.startsWith(array + QLatin1Char('_'))) return -1;
    bool ok = false;
    // For "txModello_12" and "txModello" the array name has 9 characters, so the text from
    // position 10 is "12" and gives 12. "txModello_" leaves an empty text, which is no number and
    // gives -1.
    const int i = nome.mid(array.size() + 1).toInt(&ok);
    return ok ? i : -1;
}

int SchermoCatalogo::campoRicercaAttivo() const {
    const auto* campo = qobject_cast<const CampoMascherato*>(anteprima()->controlloAttivo());
    // No active control, or one that is not a typed field, ends here; a typed field of another
    // array gets its -1 from `indiceDi`.
    if (!campo) return -1;
    return indiceDi(campo->objectName(), QStringLiteral("txModello"));
}
