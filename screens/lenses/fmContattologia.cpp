/*
 * Gives the base class SchermoCatalogo the tables of one catalogue screen (menu, search tabs,
 * families, grid layouts, detail pages) and answers its virtual calls. Controls are reached by
 * object name, so a name in the tables must match the one used in filtri() and the handlers. A
 * filter event goes by its name to the cbOrd, cbCerca or txModello handler; the combos reload the
 * grid, for which sorgenteRicerca turns the control texts into the article source. Some menu
 * entries also set the power limits that a double click hands to the purchase panel.
 */
#include "fmContattologia.h"

#include "AnteprimaTasti.h"
#include "CampoMascherato.h"
#include "CasellaCombinata.h"
#include "ControlloDati.h"
#include "Disegni.h"
#include "Errore.h"
#include "FamiglieContattologia.h"
#include "FiltroTasti.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "PannelloAcquisto.h"
#include "Sessione.h"
#include "SorgenteRicerca.h"
#include "StileColonna.h"
#include "Twips.h"
#include "fnFormattaPotere.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");

using Filtro = SchermoCatalogo::FiltroRicerca;
using Tipo = SchermoCatalogo::FiltroRicerca::Tipo;

// The family menu: entry 0 (frames) exists but is never shown.
QVector<MenuFamiglie::Voce> vociMenu() {
    const QStringList caption{QStringLiteral("MONTATURE"), QStringLiteral("LENTI CORNEALI"),
                              QStringLiteral("LIQUIDI"), QStringLiteral("LENTI OFTALM.")};
    const QPixmap disegni[] = {Disegni::Montature(48), Disegni::LentiCorneali(48), Disegni::Liquidi(48),
                               Disegni::LentiOftalmiche(48)};
    QVector<MenuFamiglie::Voce> voci;
    for (int i = 0; i < 4; ++i) {
        // Entries stand 124 apart, counted from entry 1 because entry 0 is hidden: x is 372, 496
        // and 620 for entries 1 to 3.
        const int x = 372 + (i - 1) * 124;
        MenuFamiglie::Voce v;
        v.indice = i;
        v.caption = caption[i];
        v.disegno = disegni[i];
        v.immagine = {x + 34, PixelDaTwips(180), 48, 48};
        v.didascalia = {x, 60, 116, 16};
        v.cornice = {x, 5, 116, 76};
        v.linea = {x + 120, 16, 1, 54};
        v.nascosta = i == 0;
        voci << v;
    }
    return voci;
}

Filtro combo(const char* nome, const char* didascalia, int x, int larghezza) {
    return {Tipo::Combo, QString::fromLatin1(nome), QString::fromUtf8(didascalia), x, larghezza};
}

// A non-empty `tipo` is kept in the filter and also right-aligns the field: "E" for base curve to
// cylinder, "D" for the axis. Model fields pass none.
Filtro campo(const char* nome, const char* didascalia, int x, int larghezza, const char* tipo = "") {
    Filtro f{Tipo::Campo, QString::fromLatin1(nome), QString::fromUtf8(didascalia), x,
             larghezza,   QString::fromLatin1(tipo)};
    f.allineatoADestra = *tipo != 0;
    return f;
}

Filtro casella(const char* nome, int x, bool nascosta = false) {
    Filtro f{Tipo::Casella, QString::fromLatin1(nome), QStringLiteral("Dispon."), x, 80};
    f.nascosto = nascosta;
    return f;
}

// Without caption, place or width, yet still a control with a text: filtri() reads the hidden
// diameter, sphere and cylinder combos like the others. The accessible name stands in for the
// missing caption.
Filtro comboNascosta(const char* nome, const char* accessibile) {
    Filtro f{Tipo::Combo, QString::fromLatin1(nome), {}, 0, 0};
    f.nascosto = true;
    f.nomeAccessibile = QString::fromLatin1(accessibile);
    return f;
}

// The names given here are keys: filtri() reads the texts by them, and the number after the
// underscore reaches the handlers as the control's index. The order of the tabs counts too, since
// the 3, 4 and 5 in famiglie() equal the one-based places of the LAC, LIQ and LOF tabs.
QVector<SchermoCatalogo::SchedaRicerca> schede() {
    return {
        {QStringLiteral("Carrello"), QStringLiteral("CAR"), {}},
        {QStringLiteral("Montature"),
         QStringLiteral("MON"),
         {combo("cbOrd_2", "Famiglia", 12, 140), combo("cbOrd_1", "Linea", 164, 140),
          campo("txModello_0", "Modello", 316, 180), combo("cbOrd_3", "Colore", 508, 130),
          combo("cbOrd_4", "Calibro", 650, 100)}},
        // Supplier, model, then base curve, diameter, sphere, cylinder and axis.
        {QStringLiteral("Lenti a Contatto"),
         QStringLiteral("LAC"),
         {combo("cbCerca_0", "Fornitore", 12, 180), campo("txModello_1", "Modello", 204, 180),
          campo("txModello_5", "R.B.", 400, 66, "E"), campo("txModello_6", "diam.", 472, 66, "E"),
          campo("txModello_7", "sfero", 544, 66, "E"), campo("txModello_8", "cilindro", 616, 66, "E"),
          campo("txModello_9", "asse", 688, 66, "D"), casella("chkLacDisp", 770)}},
        // chkOccDispo: a check box of the design that filters nothing, kept out of sight.
        {QStringLiteral("Liquidi"),
         QStringLiteral("LIQ"),
         {combo("cbCerca_1", "Fornitore", 12, 220), campo("txModello_2", "Modello", 244, 240),
          casella("chkLiqDisp", 500), casella("chkOccDispo", 590, true)}},
        // Material, index, treatment, model; diameter, sphere and cylinder hidden.
        {QStringLiteral("Lenti Oftalmiche"),
         QStringLiteral("LOF"),
         {combo("cbOrd_7", "Materiale", 12, 170), combo("cbOrd_8", "Indice", 194, 100),
          combo("cbOrd_9", "Trattamento", 306, 190), campo("txModello_4", "Modello", 508, 220),
          comboNascosta("cbOrd_10", "Diametro"), comboNascosta("cbOrd_11", "Sfero"),
          comboNascosta("cbOrd_12", "Cilindro")}},
        {QStringLiteral("Accessori"), QStringLiteral("ACC"), {campo("txModello_3", "Modello", 12, 260)}},
    };
}

// The price columns every layout formats: money, right-aligned; sizes and colours centred; the public
// price headed "Pubbl.".
QVector<ColonnaLayout> colonneComuni(std::initializer_list<int> mostrate, bool conVisibilita) {
    // The flag means hidden, so it is true for a column missing from `mostrate`: with {3, 15, 35,
    // 16}, column 16 gets false and 17 gets true. Without `conVisibilita` the flag stays unset and
    // the entry carries the format alone.
    auto visibilita = [&](int k) -> std::optional<bool> {
        if (!conVisibilita) return std::nullopt;
        return std::find(mostrate.begin(), mostrate.end(), k) == mostrate.end();
    };
    QVector<ColonnaLayout> c;
    for (int k : {35, 16, 17, 19, 15})
        c.append({k, visibilita(k), {}, {}, QStringLiteral("Currency"), sgAlignRightCenter});
    for (int k : {5, 6})
        c.append({k, visibilita(k), {}, {}, {}, sgAlignCenterCenter});
    c.append({36, {}, {}, {}, {}, sgAlignCenterCenter});
    // Column 35 already has an entry with its format; this one adds the heading alone. A column
    // may therefore appear several times in the list, with entries that fill different fields.
    c.append({35, {}, {}, QStringLiteral("Pubbl.")});
    for (int k : mostrate)
        c.append({k, false});
    return c;
}

// A family's layout: the columns `mostrate` among positions 1 to 26 and 35, every other position up to
// 50 hidden, then the family's own widths and headings.
LayoutGriglia layoutFamiglia(std::initializer_list<int> mostrate, const QVector<ColonnaLayout>& proprie) {
    LayoutGriglia l;
    l.nascondiAltreFinoA = 50;
    // The family's own entries follow the shared ones and leave visibility unset, so a column is
    // shown by naming it in `mostrate`: 17 has a width and a heading among the contact lens
    // entries but is marked hidden by the shared part.
    l.colonne = colonneComuni(mostrate, true) + proprie;
    return l;
}

QVector<SchermoCatalogo::Famiglia> famiglie() {
    OpzioniElencoArticoli lenti;
    lenti.tutto = OpzioniElencoArticoli::Tutto::Primo;
    lenti.ordinato = false;
    lenti.senzaVuoti = false;
    // Each filter list names its combo, a family code and a column; cbOrd_10 to cbOrd_12, the
    // hidden combos, are named alone. The family code is the same text imgCerca_Click passes to
    // the search, so the two must stay in step.
    return {
        {FamigliaLac,
         QStringLiteral("LAC_FIRMATO"),
         3,
         {{QStringLiteral("cbCerca_0"), QStringLiteral("LAC_FIRMATO"), QStringLiteral("FORNITORE"), lenti}},
         QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"),
         layoutFamiglia({3, 15, 35, 16}, {{3, {}, 5000},
                                          {15, {}, 800, QStringLiteral("Conf 1p")},
                                          {16, {}, 800, QStringLiteral("Conf 12p")},
                                          {17, {}, 800, QStringLiteral("Conf 36p")},
                                          {35, {}, 800},
                                          {19, {}, 0}})},
        {FamigliaLiquidi,
         QStringLiteral("LIQUIDI_FIRMATO"),
         4,
         {{QStringLiteral("cbCerca_1"), QStringLiteral("LIQUIDI_FIRMATO"), QStringLiteral("FORNITORE"),
           lenti}},
         QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"),
         layoutFamiglia({3, 15, 35, 18, 19}, {{18, {}, 500, QStringLiteral("P.P.C"), {}, sgAlignCenterCenter},
                                              {19, {}, 1400, QStringLiteral("Conf. Cartone")},
                                              {15, {}, 1000, QStringLiteral("Confid.")},
                                              {3, {}, 5000},
                                              {16, {}, 0},
                                              {17, {}, 0},
                                              {35, {}, 1000}})},
        {FamigliaLenti,
         QStringLiteral("LENTI"),
         5,
         {{QStringLiteral("cbOrd_7"), QStringLiteral("LENTI"), QStringLiteral("MATERIALE"), lenti},
          {QStringLiteral("cbOrd_8"), QStringLiteral("LENTI"), QStringLiteral("INDICE"), lenti},
          {QStringLiteral("cbOrd_9"), QStringLiteral("LENTI"), QStringLiteral("TRATTAMENTO"), lenti},
          {QStringLiteral("cbOrd_12")},
          {QStringLiteral("cbOrd_10")},
          {QStringLiteral("cbOrd_11")}},
         QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"),
         layoutFamiglia({3, 7, 10, 11, 15, 16, 17}, {{3, {}, 3000},
                                                     {7, {}, 1500},
                                                     {10, {}, 600},
                                                     {11, {}, 1500},
                                                     {15, {}, 800, QStringLiteral("conf 10pz")},
                                                     {16, {}, 800, QStringLiteral("conf 50pz")},
                                                     {17, {}, 800, QStringLiteral("conf 100pz")},
                                                     {19, {}, 0}})},
    };
}

// The detail panel's pages: one per family.
QVector<DettaglioArticolo::Pagina> pagineDettaglio() {
    using Riga = DettaglioArticolo::Riga;
    return {
        {{FamigliaLac},
         QStringLiteral("lbDettaglioLac"),
         QStringLiteral("imgDettaglio1"),
         {Riga{QStringLiteral("Modello"), 3, QStringLiteral("MODELLO")},
          Riga{QStringLiteral("Codice"), 0, QStringLiteral("CODICE")},
          Riga{QStringLiteral("Acquisto 1pz"), 13, QStringLiteral("CONF"), true, true},
          Riga{QStringLiteral("Acquisto 12pz"), 14, QStringLiteral("CONF_12PZ"), true, true},
          Riga{QStringLiteral("Acquisto 36pz"), 15, QStringLiteral("CONF_36PZ"), true, true}}},
        {{FamigliaLiquidi},
         QStringLiteral("lbDettaglioLiq"),
         QStringLiteral("imgDettaglio2"),
         {Riga{QStringLiteral("Modello"), 2, QStringLiteral("MODELLO")},
          Riga{QStringLiteral("Codice"), 0, QStringLiteral("CODICE")},
          Riga{{}, 4, QStringLiteral("CONF"), true, true},
          Riga{QStringLiteral("Confidenziale Cartone"), 5, QStringLiteral("CONF_CARTONE"), true, true},
          Riga{QStringLiteral("Pezzi per Cartone"), 6, QStringLiteral("PEZZI_CARTONE")}}},
        {{FamigliaLenti},
         QStringLiteral("lbDettaglioLof"),
         QStringLiteral("imgDettaglio3"),
         {Riga{QStringLiteral("Modello"), 2, QStringLiteral("MODELLO")},
          Riga{QStringLiteral("Codice"), 0, QStringLiteral("CODICE")},
          Riga{{}, 4, QStringLiteral("CONF"), true, true}}},
    };
}

SchermoCatalogo::Descrizione descrizione() {
    SchermoCatalogo::Descrizione d;
    d.sottotitolo = QStringLiteral("Lenti a contatto, liquidi e lenti oftalmiche");
    d.menu = vociMenu();
    d.schede = schede();
    d.famiglie = famiglie();
    // Columns 35 and 36 are left out of the hidden ranges because the shared entries format them.
    // Visibility must stay unset here: with an empty `mostrate`, passing true would mark all the
    // money columns hidden.
    d.layoutAltro.colonne = PosizioniNascoste(27, 34) + PosizioniNascoste(37, 50) + colonneComuni({}, false);
    d.colonneRiservate = {16, 17, 19, 15};
    d.pagineDettaglio = pagineDettaglio();
    d.elenchiFissi = {{QStringLiteral("cbOrd_2"),
                       {QStringLiteral("TUTTO"), QStringLiteral("MONTATURE"), QStringLiteral("PREMONTATI")}},
                      {QStringLiteral("cbOrd_0"),
                       {QStringLiteral("MONTATURE"), QStringLiteral("LENTI A CONTATTO"),
                        QStringLiteral("ACCESSORI"), QStringLiteral("LIQUIDI FIRMATO"),
                        QStringLiteral("LENTI A CONTATTO FIRMATO"), QStringLiteral("LAC FIRMATO")}}};
    d.testiFissi = {{QStringLiteral("cbOrd_2"), Tutto}};
    return d;
}

} // namespace

fmContattologia::fmContattologia(QWidget* parent) : SchermoCatalogo(descrizione(), parent) {
    setObjectName(QStringLiteral("fmContattologia"));
    // The design's texts of the frames filters, which this screen never fills.
    for (const char* nome : {"cbOrd_1", "cbOrd_3", "cbOrd_4"})
        testoCombo(combo(QString::fromLatin1(nome)), Tutto);

    // The panel is a child widget, so Qt deletes it with the screen. Its opening and closing are
    // passed on to the base class, and `conAzioni` travels with the closing unchanged.
    picQuantita = new PannelloAcquisto(this);
    impostaPannello(picQuantita);
    connect(picQuantita, &PannelloAcquisto::apertura, this, [this] { vistaPannelloAperto(); });
    connect(picQuantita, &PannelloAcquisto::chiusura, this,
            [this](bool conAzioni) { vistaPannelloChiuso(conAzioni); });
}

fmContattologia::~fmContattologia() = default;

void fmContattologia::mostraModale(QWidget* sopra, int16_t indiceMenu) {
    // The screen object lives for one showing, so filters and power limits start afresh each time.
    // IndiceMenu has to be set before apriModale(), because voceIniziale() derives the starting
    // entry from it.
    fmContattologia schermo(sopra);
    schermo.IndiceMenu = indiceMenu;
    schermo.apriModale();
}

// --- families ----------------------------------------------------------------------------------------

std::optional<int> fmContattologia::voceIniziale() const {
    // The home page does not count the frames entry, so its number is one lower than the menu's: 0
    // gives entry 1, contact lenses, and 2 gives entry 3, ophthalmic lenses.
    if (IndiceMenu >= 0 && IndiceMenu <= 2) return IndiceMenu + 1;
    return std::nullopt;
}

// Besides naming the family, entries 0 and 1 set the power range and step, as text with a decimal
// comma. The other entries leave the three values as they are, so after contact lenses and then
// solutions they still read -25, 25 and 0,25. An index outside 0 to 2 counts as ophthalmic lenses.
QString fmContattologia::famigliaDellaVoce(int indice) {
    switch (indice) {
    case 0:
        PotereMin = QStringLiteral("1");
        PotereMax = QStringLiteral("3,5");
        PassoPotere = QStringLiteral("0,25");
        return QStringLiteral("MONTATURE");
    case 1:
        PotereMin = QStringLiteral("-25");
        PotereMax = QStringLiteral("25");
        PassoPotere = QStringLiteral("0,25");
        return FamigliaLac;
    case 2:
        return FamigliaLiquidi;
    default:
        return FamigliaLenti;
    }
}

// --- search ------------------------------------------------------------------------------------------

void fmContattologia::imgCerca_Click() {
    Trappa(QStringLiteral("imgCerca_Click"), [&] {
        // The search follows the loaded family, not the control that started it. With no matching
        // family nothing is reloaded, but GestioneConfidenziale() still runs.
        const QString f = famiglia();
        if (f == FamigliaLiquidi) {
            sbRicaricaGriglie(QStringLiteral("LIQUIDI_FIRMATO"));
        } else if (f == FamigliaLenti) {
            sbRicaricaGriglie(QStringLiteral("LENTI"));
        } else if (f == FamigliaLac) {
            // Enter starts the search while the field still has the focus, so its lost-focus step
            // has not run. Without this call filtri() would read a power as typed instead of in
            // its formatted form.
            AvviaLostFocus();
            sbRicaricaGriglie(QStringLiteral("LAC_FIRMATO"));
        }
        GestioneConfidenziale();
    });
}

void fmContattologia::AvviaLostFocus() {
    Trappa(QStringLiteral("AvviaLostFocus"), [&] {
        for (int i = 1; i <= 9; ++i)
            txModello_LostFocus(i);
    });
}

// Takes the texts of all the tabs at once, whichever is in front; SorgenteRicerca then uses those
// that belong to the code it is given.
FiltriArticoli fmContattologia::filtri() const {
    FiltriArticoli f;
    f.famiglia = testo(QStringLiteral("cbOrd_2"));
    f.linea = testo(QStringLiteral("cbOrd_1"));
    f.colore = testo(QStringLiteral("cbOrd_3"));
    f.calibro = testo(QStringLiteral("cbOrd_4"));
    f.modelloMontature = testo(QStringLiteral("txModello_0"));
    f.fornitoreLac = testo(QStringLiteral("cbCerca_0"));
    f.modelloLac = testo(QStringLiteral("txModello_1"));
    f.raggioBase = testo(QStringLiteral("txModello_5"));
    f.diametro = testo(QStringLiteral("txModello_6"));
    f.sfero = testo(QStringLiteral("txModello_7"));
    f.cilindro = testo(QStringLiteral("txModello_8"));
    f.asse = testo(QStringLiteral("txModello_9"));
    f.lacDisponibili = spuntata(QStringLiteral("chkLacDisp"));
    f.fornitoreLiquidi = testo(QStringLiteral("cbCerca_1"));
    f.modelloLiquidi = testo(QStringLiteral("txModello_2"));
    f.liquidiDisponibili = spuntata(QStringLiteral("chkLiqDisp"));
    f.materiale = testo(QStringLiteral("cbOrd_7"));
    f.indice = testo(QStringLiteral("cbOrd_8"));
    f.trattamento = testo(QStringLiteral("cbOrd_9"));
    f.diametroLenti = testo(QStringLiteral("cbOrd_10"));
    f.sferoLenti = testo(QStringLiteral("cbOrd_11"));
    f.cilindroLenti = testo(QStringLiteral("cbOrd_12"));
    f.modelloLenti = testo(QStringLiteral("txModello_4"));
    return f;
}

SorgenteArticoli fmContattologia::sorgenteRicerca(const QString& codice) {
    return SorgenteRicerca(codice, filtri(), sessione().EsclusivoOttico);
}

// The three hooks react to different moments: cbOrd combos reload on a change, cbCerca combos on a
// selection, txModello fields only reformat when left. A name of another array gives a negative
// index and is ignored; "cbOrd_7" gives 7 and reloads the lenses.
void fmContattologia::filtroCambiato(const QString& nome) {
    const int indice = indiceDi(nome, QStringLiteral("cbOrd"));
    if (indice >= 0) cbOrd_Change(indice);
}

void fmContattologia::filtroScelto(const QString& nome) {
    const int indice = indiceDi(nome, QStringLiteral("cbCerca"));
    if (indice >= 0) cbCerca_Seleziona(indice);
}

void fmContattologia::filtroLasciato(const QString& nome) {
    const int indice = indiceDi(nome, QStringLiteral("txModello"));
    if (indice >= 0) txModello_LostFocus(indice);
}

void fmContattologia::cbOrd_Change(int indice) {
    Trappa(QStringLiteral("cbOrd_Change"), [&] {
        picQuantita->hide();
        vistaRicarica(true);
        bool ricarica = true;
        if (indice == 0)
            sbCaricaGriglie();
        else if (indice >= 1 && indice <= 4)
            sbRicaricaGriglie(QStringLiteral("MONTATURE"));
        else if (indice >= 7 && indice <= 12)
            sbRicaricaGriglie(QStringLiteral("LENTI"));
        else
            ricarica = false;
        if (ricarica) {
            vistaRicarica(false);
            // Gives the focus back to the combo after the reload. isVisibleTo skips the hidden
            // combos 10 to 12 and asks about visibility inside this screen, so the answer holds
            // even while the screen itself is not shown.
            CasellaCombinata* c = combo(QStringLiteral("cbOrd_%1").arg(indice));
            if (indice > 0 && c && c->isVisibleTo(this)) c->setFocus();
        }
        GestioneConfidenziale();
    });
}

void fmContattologia::cbCerca_Seleziona(int) {
    imgCerca_Click();
}

// --- keys and search fields ----------------------------------------------------------------------------

bool fmContattologia::invioGestito() {
    const int campo = campoRicercaAttivo();
    // Enter in a search field runs the search, and only the search.
    if (campo < 0) return false;
    txModello_KeyDown(campo, 13);
    return true;
}

void fmContattologia::txModello_KeyDown(int, int keyCode) {
    if (keyCode == 13) imgCerca_Click();
}

// `keyAscii` goes on by reference, so the check can change the key the caller sees. The tooltip of
// the focused control serves as the check's rule, as it does for fnFormattaPotere.
void fmContattologia::txModello_KeyPress(int, int& keyAscii) {
    sbVerifica_Tasto(keyAscii, anteprima()->tooltipControlloAttivo());
}

void fmContattologia::txModello_LostFocus(int indice) {
    CampoMascherato* campo = this->campo(QStringLiteral("txModello_%1").arg(indice));
    // One flag serves all the fields: a lost focus raised while a field is being formatted is
    // dropped, whichever field it concerns. The calls of AvviaLostFocus come one after another, so
    // each finds the flag clear again.
    if (inLostFocus_ || !campo) return;
    inLostFocus_ = true;
    Trappa(QStringLiteral("txModello_LostFocus"), [&] {
        if (!campo->toolTip().isEmpty()) campo->setText(fnFormattaPotere(campo->text(), campo->toolTip()));
    });
    inLostFocus_ = false;
}

// --- purchase panel ----------------------------------------------------------------------------------

void fmContattologia::griDati_DblClick() {
    // The panel gets the recordset behind the grid, and with it the current article, together with
    // the power limits last set by famigliaDellaVoce().
    picQuantita->griDati_DblClick(adoMarchio->recordset(), famiglia(), {PotereMin, PotereMax, PassoPotere});
}

void fmContattologia::lbAggiungi1_Click() {
    picQuantita->lbAggiungi1_Click();
}

void fmContattologia::chiudiPannelloConEsc() {
    picQuantita->chiudiConEsc();
}

void fmContattologia::applicaConfidenzialePannelli(bool confidenziale) {
    // The base class call must stay: it does the base's own part, while picQuantita is a member of
    // this class and is handled here.
    SchermoCatalogo::applicaConfidenzialePannelli(confidenziale);
    picQuantita->impostaConfidenziale(confidenziale);
}
