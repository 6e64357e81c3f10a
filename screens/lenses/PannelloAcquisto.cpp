/*
 * Fills and drives the purchase panel of the lens catalogue. A double-clicked article is taken
 * over first, then its family decides which picker sub-panels open and which price columns apply,
 * and the quantity or the unit of measure picks the price. The results live in costo_,
 * moltiplicatore_ and totale_, which are written together with their labels and later copied into
 * the cart line. The checks and the line's description look at which sub-panels are showing, so
 * opening an article must hide those of the article before. A missing price is kept apart from a
 * price of zero and blocks the add.
 */
#include "PannelloAcquisto.h"

#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "Didascalia.h"
#include "ElementiPannello.h"
#include "ElencoValori.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FamiglieContattologia.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"
#include "QuantitaIntera.h"
#include "RigaCarrello.h"
#include "SelettoreQuantita.h"
#include "Sessione.h"
#include "TabelleSupporto.h"
#include "Tavolozza.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Colours as 0x00BBGGRR.
constexpr uint32_t RigaAttiva = 0xC0FFFF;
constexpr uint32_t RigaInattiva = 0xE0E0E0;

// Sizes in pixels; the power sub-panel's two widths are the design's twips.
constexpr int AltezzaInterno = 432;
constexpr int LarghezzaPotere = PixelDaTwips(2388);
constexpr int LarghezzaPotereConDiametro = PixelDaTwips(3500);

// What the panel shows for a price the article does not have (a Null price column).
const QString NonDisponibile = QStringLiteral("non disp.");

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto, double punti,
                  bool grassetto, uint32_t colore) {
    return NuovaDidascalia(genitore, nome, testo, posto, CarattereSchermo(punti, grassetto), colore);
}

// Covers both a variant that was never set and a database Null.
bool nullo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

PannelloAcquisto::PannelloAcquisto(QWidget* schermo) : PannelloQuantitaCatalogo(schermo, AltezzaInterno) {
    costruisci();
}

// --- construction ----------------------------------------------------------------------------------

void PannelloAcquisto::costruisci() {
    QFrame* const picQuantita1 = interno();
    const int w = picQuantita1->width();
    const uint32_t scuro = TestoPannelloQuantita;

    costruisciTesta({});

    // Sub-panels of the pickers.
    picPotere = NuovoSottopannello(picQuantita1, QStringLiteral("picPotere"), {20, 124, LarghezzaPotere, 58});
    // NuovoSelettore builds a combo box together with its heading label inside the sub-panel.
    cbRbase = NuovoSelettore(picPotere, QStringLiteral("cbRbase"), QStringLiteral("R.B."), {6, 24, 56, 26});
    auto* lbPotere = new QLabel(QStringLiteral("POTERE"), picPotere);
    lbPotere->setProperty("intestazione", true);
    lbPotere->setFont(CarattereSchermo(7, true));
    lbPotere->setGeometry(66, 4, 84, 16);
    // Typed as the optician writes it (a point stays a point): the add reads it as a number.
    txPotere = new CampoMascherato(picPotere);
    txPotere->setObjectName(QStringLiteral("txPotere"));
    txPotere->setText(QStringLiteral("+0,00"));
    txPotere->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txPotere->setFont(CarattereSchermo(8.5, true));
    txPotere->setGeometry(66, 24, 48, 26);
    cmdPotere = NuoviPiuMeno(picPotere, QStringLiteral("cmdPotere"), {116, 24, 17, 26}, {134, 24, 17, 26}, 9,
                             [this](int i) { cmdPotere_Click(i); });
    // Out of view until the sub-panel is widened.
    cbLacDiam = NuovoSelettore(picPotere, QStringLiteral("cbLacDiam"), QStringLiteral("DIAM"),
                               {LarghezzaPotere, 24, LarghezzaPotereConDiametro - LarghezzaPotere - 6, 26});

    picCilindro = NuovoSottopannello(picQuantita1, QStringLiteral("picCilindro"), {262, 124, 120, 58});
    auto* lbCil = new QLabel(QStringLiteral("Cilindro"), picCilindro);
    lbCil->setProperty("intestazione", true);
    lbCil->setGeometry(6, 4, 100, 16);
    txCilindro = new CampoMascherato(picCilindro);
    txCilindro->setObjectName(QStringLiteral("txCilindro"));
    txCilindro->setText(QStringLiteral("+0,00"));
    txCilindro->setGeometry(6, 24, 100, 26);

    // Takes the same place as picMultifocale. The two do not meet, because one opens for tipo_lac
    // "T" and the other for "M".
    picTorica = NuovoSottopannello(picQuantita1, QStringLiteral("picTorica"), {262, 124, 200, 58});
    cbAsse = NuovoSelettore(picTorica, QStringLiteral("cbAsse"), QStringLiteral("ASSE "), {6, 24, 84, 26});
    cbCilindro =
        NuovoSelettore(picTorica, QStringLiteral("cbCilindro"), QStringLiteral("CILINDRO"), {96, 24, 98, 26});

    picMultifocale = NuovoSottopannello(picQuantita1, QStringLiteral("picMultifocale"), {262, 124, 276, 58});
    cbMultiCil = NuovoSelettore(picMultifocale, QStringLiteral("cbMultiCil"), QStringLiteral("CILINDRO"),
                                {6, 24, 84, 26});
    // The heading made by NuovoSelettore is looked up by the name derived from its combo box, then
    // renamed. The pointer is kept because CaricaPoteriMultifocali hides the heading along with
    // the box.
    lbMultiCil = picMultifocale->findChild<QLabel*>(QStringLiteral("lbcbMultiCil"));
    lbMultiCil->setObjectName(QStringLiteral("lbMultiCil"));
    cbMultiAsse = NuovoSelettore(picMultifocale, QStringLiteral("cbMultiAsse"), QStringLiteral("ASSE"),
                                 {96, 24, 84, 26});
    cbMultiAddiz = NuovoSelettore(picMultifocale, QStringLiteral("cbMultiAddiz"), QStringLiteral("ADDIZ"),
                                  {186, 24, 84, 26});

    // Shares its place with picPotere and picUm; contenutoFamiglia opens the one that belongs to
    // the family.
    picValoriLof = NuovoSottopannello(picQuantita1, QStringLiteral("picValoriLof"), {20, 124, 300, 58});
    cbLofDiam =
        NuovoSelettore(picValoriLof, QStringLiteral("cbLofDiam"), QStringLiteral("DIAM"), {6, 24, 82, 26});
    cbLofSfe =
        NuovoSelettore(picValoriLof, QStringLiteral("cbLofSfe"), QStringLiteral("SFERO"), {94, 24, 98, 26});
    cbLofCil = NuovoSelettore(picValoriLof, QStringLiteral("cbLofCil"), QStringLiteral("CILINDRO"),
                              {198, 24, 96, 26});

    picUm = NuovoSottopannello(picQuantita1, QStringLiteral("picUm"), {20, 124, 240, 58});
    auto* lbUm = new QLabel(QStringLiteral("Unità di misura"), picUm);
    lbUm->setProperty("intestazione", true);
    lbUm->setFont(CarattereSchermo(7, true));
    lbUm->setGeometry(8, 4, 200, 16);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("Pezzi") : QStringLiteral("Cartone"), picUm);
        o->setObjectName(QStringLiteral("optUM_%1").arg(i));
        o->setFont(CarattereSchermo(8.5, true));
        o->setGeometry(i == 0 ? 10 : 120, 26, 104, 24);
        // Set before the connection below. Otherwise optUM_Click would run during construction,
        // when the list optUM that pezzi() reads is not filled yet.
        o->setChecked(i == 0);
        // Raised by a click and by the program selecting an option that was not selected.
        connect(o, &QRadioButton::toggled, this, [this, i](bool scelto) {
            if (scelto) optUM_Click(i);
        });
        optUM << o;
    }
    // Needs the three lbConfid labels, so it comes after the head of the panel is built.
    coloraRighe(0);

    picVariante = NuovoSottopannello(picQuantita1, QStringLiteral("picVariante"), {20, 190, 300, 58});
    cbVarianti = NuovoSelettore(picVariante, QStringLiteral("cbVarianti"), QStringLiteral("Varianti"),
                                {6, 24, 288, 26});

    lbTipoConfezione = etichetta(picQuantita1, "lbTipoConfezione", QStringLiteral("Confezione"),
                                 {w - 220, 194, 200, 16}, 7, true, scuro);
    lbTipoConfezione->hide();
    cbTipoConfezione = new CasellaCombinata(picQuantita1);
    cbTipoConfezione->setObjectName(QStringLiteral("cbTipoConfezione"));
    // The text is taken as it stands into the end of the cart description, so the choice is
    // limited to the entries of the list.
    cbTipoConfezione->impostaSoloElenco(true);
    cbTipoConfezione->setFont(CarattereSchermo(8.5, true));
    cbTipoConfezione->setGeometry(w - 220, 214, 200, 28);
    cbTipoConfezione->aggiungiVoce(QStringLiteral("CONFEZIONE"));
    cbTipoConfezione->aggiungiVoce(QStringLiteral("CAMPIONE"));
    cbTipoConfezione->hide();

    // Quantity and totals.
    costruisciPiede(256, {20, 366, w - 40, 36}, 11, {20, 408, w - 40, 18}, scuro);
}

// --- the article's columns -----------------------------------------------------------------------------

QVariant PannelloAcquisto::campo(const char* nome) const {
    return articolo_.value(QString::fromLatin1(nome));
}

QString PannelloAcquisto::testoCampo(const char* nome) const {
    return articolo_.textOrEmpty(QString::fromLatin1(nome));
}

// A Null column reads as zero here. Use prezzo() where "no price" must stay different from "costs
// nothing".
Valuta PannelloAcquisto::importo(const char* nome) const {
    const QString n = QString::fromLatin1(nome);
    return articolo_.isNull(n) ? Valuta() : articolo_.valuta(n);
}

// A Null carton size counts as 1, which leaves the multiplier equal to the number of cartons
// instead of turning the total into zero.
Valuta PannelloAcquisto::pezziCartone() const {
    return articolo_.isNull(QStringLiteral("PEZZI_CARTONE")) ? Valuta::daIntero(1) : importo("PEZZI_CARTONE");
}

// Passes a Null on as no value; costo_ then stays empty and sceltaValida refuses the line.
std::optional<Valuta> PannelloAcquisto::prezzo(const char* nome) const {
    if (articolo_.isNull(QString::fromLatin1(nome))) return std::nullopt;
    return importo(nome);
}

QString PannelloAcquisto::testoImporto(const char* nome) const {
    return articolo_.isNull(QString::fromLatin1(nome)) ? NonDisponibile : FormattaImporto(importo(nome));
}

// The families without the unit choice count in pieces, because the opening selects this option
// again and only the solutions move away from it.
bool PannelloAcquisto::pezzi() const {
    return optUM[0]->isChecked();
}

// --- opening -----------------------------------------------------------------------------------------

void PannelloAcquisto::griDati_DblClick(const Recordset& articolo, const QString& famiglia,
                                        const IntervalloPotere& intervalloFamiglia) {
    Trappa(QStringLiteral("griDatiOcchiali_DblClick"), [&] {
        // An empty set, or a cursor before the first or after the last row, has no article to
        // open.
        if (articolo.recordCount() == 0 || articolo.eof() || articolo.bof()) return;
        if (!prendiArticolo(articolo, famiglia)) return;
        // Kept for the whole time the article is open: the plus and minus buttons step with it and
        // the PREMONTATI check in sceltaValida uses it as limits.
        intervallo_ = IntervalloPerArticolo(testoCampo("GENERE"), campo("CODICE"), intervalloFamiglia);
        impostaConfidenziale(sessione().ModalitaConfidenziale);

        lbTotale1->hide();
        cbTipoConfezione->hide();
        lbTipoConfezione->hide();
        // A sub-panel left open from the previous article would have its fields checked by
        // sceltaValida and written into the description.
        for (QWidget* p :
             {picUm, picPotere, picCilindro, picVariante, picTorica, picMultifocale, picValoriLof})
            p->hide();
        lbConfid[1]->hide();
        lbConfid[2]->hide();
        // If Cartone was selected, this runs optUM_Click(0), which writes a cost and a multiplier;
        // the two resets that follow must therefore come after it.
        optUM[0]->setChecked(true);
        scriviCosto(Valuta());
        scriviMoltiplicatore(Valuta(), QStringLiteral("0"));

        if (isHidden()) {
            contenutoFamiglia();
            apriCentrato(Tavolozza::SfumaturaAcquisto);
            if (testoCampo("tipo_lac") == QLatin1String("M")) {
                picMultifocale->show();
                CaricaPoteriMultifocali();
            }
        }

        lbModello1->setText(CreaDescrizioneOcchiale());
        txQuantita1->setText(QStringLiteral("1"));
        // True for a solution whose piece price is zero, for which contenutoFamiglia has locked
        // the option Pezzi. The Null test comes first because importo also gives zero for a Null.
        const bool soloCartone = !articolo_.isNull(QStringLiteral("CONF")) && importo("CONF") == Valuta() &&
                                 !optUM[0]->isEnabled() && famiglia_ == FamigliaLiquidi;
        scriviCosto(prezzo(soloCartone ? "CONF_CARTONE" : "CONF"));
        // When the field already reads "1", writing "1" again is no change and the quantity
        // handler does not run, so the multiplier would keep the zero written above. A carton
        // multiplier set earlier, for example 12, is left alone.
        if (!moltiplicatore_ || *moltiplicatore_ == Valuta())
            scriviMoltiplicatore(Valuta::daIntero(1), QStringLiteral("1"));
        scriviTotale();
        CalcolaTotaleOcchiali();
        emit apertura();
        // With the text selected, the first digit typed replaces the "1".
        txQuantita1->setFocus();
        txQuantita1->selectAll();
    });
}

void PannelloAcquisto::righePrezzo(const QString& t0, const QString& t1, const QString& t2) {
    lbConfid[0]->setText(t0);
    lbConfid[1]->setText(t1);
    lbConfid[2]->setText(t2);
    // No purchase price is shown in confidential mode, whatever the family.
    for (QLabel* l : lbConfid)
        l->setVisible(!confidenziale_);
}

void PannelloAcquisto::contenutoFamiglia() {
    if (famiglia_ == FamigliaLac) {
        const QVariant codice = campo("CODICE");
        if (!nullo(codice)) {
            CaricaVarianti(codice);
            // Without variants the sub-panel stays hidden, and sceltaValida then does not ask for
            // one.
            picVariante->setVisible(cbVarianti->numeroVoci() >= 1);
        }
        cbTipoConfezione->show();
        lbTipoConfezione->show();
        cbTipoConfezione->impostaTesto(QStringLiteral("CONFEZIONE"));
        picPotere->show();
        // Starts the new article without a last-added line, so its first add is not compared with
        // one of another article.
        svuotaMemoria();
        righePrezzo(QStringLiteral("per 1 pz: ") + testoImporto("CONF"),
                    QStringLiteral("per 12 pz: ") + testoImporto("CONF_12PZ"),
                    QStringLiteral("per 36 pz: ") + testoImporto("CONF_36PZ"));
        if (testoCampo("tipo_lac") == QLatin1String("T")) {
            picTorica->show();
            CaricaPoteriToriche();
        }
        // The sub-panel may still be wide from an earlier article, so it goes back to the narrow
        // size first and is widened below if this article lists diameters.
        picPotere->resize(LarghezzaPotere, picPotere->height());
        cbLacDiam->svuotaElenco();
        // descrizioneRiga writes whatever text this box holds, shown or not, so an old diameter
        // must not stay in it.
        cbLacDiam->impostaTesto({});
        if (!testoCampo("DIAMETRO").trimmed().isEmpty()) {
            CaricaDiametroLac();
            picPotere->resize(LarghezzaPotereConDiametro, picPotere->height());
        }
        CaricaRaggiBase();
    } else if (famiglia_ == FamigliaLiquidi) {
        picUm->show();
        // The article before may have locked this option, see the end of this branch.
        optUM[0]->setEnabled(true);
        righePrezzo(QStringLiteral("per 1 liquido: ") + testoImporto("CONF"),
                    QStringLiteral("per 1 cartone: ") + testoImporto("CONF_CARTONE"),
                    QStringLiteral("Pz nel cartone: ") + testoCampo("PEZZI_CARTONE"));
        // A piece price of zero, as opposed to a Null one, moves the choice to Cartone and locks
        // Pezzi. Selecting the option runs optUM_Click(1), which takes the cost from CONF_CARTONE.
        if (!articolo_.isNull(QStringLiteral("CONF")) && importo("CONF") == Valuta()) {
            optUM[1]->setEnabled(true);
            optUM[1]->setChecked(true);
            optUM[0]->setEnabled(false);
        }
    } else if (famiglia_ == FamigliaLenti) {
        // The ophthalmic lenses use the same three price columns as the contact lenses but with
        // other quantity limits, which txQuantita1_Change applies.
        righePrezzo(QStringLiteral("per 10 pz: ") + testoImporto("CONF"),
                    QStringLiteral("per 50 pz: ") + testoImporto("CONF_12PZ"),
                    QStringLiteral("per 100 pz: ") + testoImporto("CONF_36PZ"));
        CaricaPoteriLentiOftalmiche();
        picValoriLof->show();
    }
}

void PannelloAcquisto::impostaConfidenziale(bool confidenziale) {
    confidenziale_ = confidenziale;
    mostraPrezzi(confidenziale);
}

QString PannelloAcquisto::CreaDescrizioneOcchiale() const {
    // The family already ends with a blank after the colon and the model brings its own, so
    // "LENTI" with model "X1" gives "LENTI:  X1" with two. If reading the model fails, the family
    // part is still returned.
    QString r = famiglia_ + QStringLiteral(": ");
    Trappa(QStringLiteral("CreaDescrizioneOcchiale"), [&] {
        if ((famiglia_ == FamigliaLiquidi || famiglia_ == FamigliaLenti || famiglia_ == FamigliaLac) &&
            !nullo(campo("MODELLO")))
            r += QStringLiteral(" ") + testoCampo("MODELLO");
    });
    return r;
}

// --- pickers -------------------------------------------------------------------------------------------

void PannelloAcquisto::CaricaVarianti(const QVariant& codice) {
    ::CaricaVarianti(codice, *cbVarianti);
}

void PannelloAcquisto::CaricaPoteriToriche() {
    Trappa(QStringLiteral("CaricaPoteriToriche"), [&] {
        for (auto [combo, colonna] : {std::pair{cbAsse, "ASSE"}, std::pair{cbCilindro, "CILINDRO"}}) {
            combo->svuotaElenco();
            // The empty entry comes first and is selected below, so no axis or cylinder is chosen
            // for the optician; sceltaValida refuses the add while either is still empty.
            combo->aggiungiVoce({});
            RiempiDaElenco(*combo, campo(colonna));
            combo->selezionaIndice(0);
        }
    });
}

void PannelloAcquisto::CaricaPoteriMultifocali() {
    Trappa(QStringLiteral("CaricaPoteriMultifocali"), [&] {
        // An article without cylinders hides both the box and its heading, and sceltaValida asks
        // for a cylinder only while the box shows.
        const bool cilindri = !testoCampo("CILINDRO").isEmpty();
        lbMultiCil->setVisible(cilindri);
        cbMultiCil->setVisible(cilindri);
        if (cilindri) {
            cbMultiCil->svuotaElenco();
            RiempiDaElenco(*cbMultiCil, campo("CILINDRO"));
            // Clears the text after filling, so the value must be picked on purpose.
            cbMultiCil->impostaTesto({});
        }
        cbMultiAsse->svuotaElenco();
        cbMultiAddiz->svuotaElenco();
        RiempiDaElenco(*cbMultiAsse, campo("ASSE"));
        cbMultiAsse->impostaTesto({});
        RiempiDaElenco(*cbMultiAddiz, campo("addizione"));
        cbMultiAddiz->impostaTesto({});
    });
}

void PannelloAcquisto::CaricaPoteriLentiOftalmiche() {
    Trappa(QStringLiteral("CaricaPoteriLentiOftalmiche"), [&] {
        for (CasellaCombinata* c : {cbLofDiam, cbLofCil, cbLofSfe})
            c->svuotaElenco();
        // Pairs a box with its column. All three are left without a choice, and sceltaValida asks
        // for them one after the other.
        for (auto [combo, colonna] : {std::pair{cbLofDiam, "DIAMETRO"}, std::pair{cbLofCil, "CILINDRO"},
                                      std::pair{cbLofSfe, "SFERO"}}) {
            RiempiDaElenco(*combo, campo(colonna));
            combo->impostaTesto({});
        }
    });
}

void PannelloAcquisto::CaricaDiametroLac() {
    Trappa(QStringLiteral("CaricaDiametroLac"), [&] {
        cbLacDiam->svuotaElenco();
        // A list that begins with "|" fills nothing, and nothing is chosen.
        if (RiempiDaElenco(*cbLacDiam, campo("DIAMETRO")) > 0) cbLacDiam->selezionaIndice(0);
    });
}

void PannelloAcquisto::CaricaRaggiBase() {
    Trappa(QStringLiteral("CaricaRaggiBase"), [&] {
        cbRbase->svuotaElenco();
        // If the list turns out empty the box keeps this empty text, and the description of a lens
        // that is not toric then leaves the base curve out.
        cbRbase->impostaTesto({});
        if (RiempiDaElenco(*cbRbase, campo("RBASE")) > 0) cbRbase->selezionaIndice(0);
    });
}

// The new power is worked out from the text in the field, the index of the button pressed and the
// interval of the open article.
void PannelloAcquisto::cmdPotere_Click(int indice) {
    Trappa(QStringLiteral("cmdPotere_Click"),
           [&] { txPotere->setText(PotereSuccessivo(txPotere->text(), indice, intervallo_)); });
}

// --- quantity, tiers and totals ----------------------------------------------------------------------

void PannelloAcquisto::coloraRighe(int attiva) {
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = i == attiva ? RigaAttiva : RigaInattiva;
        lbConfid[i]->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(c).name()));
        // Keeps the colour's number readable from the label, next to the style sheet that paints
        // it.
        lbConfid[i]->setProperty("colore", uint(c));
    }
}

// No value means that the article has no price here. Field and label change together, so costo_
// should not be set elsewhere.
void PannelloAcquisto::scriviCosto(std::optional<Valuta> costo) {
    costo_ = costo;
    lbCosto->setText(costo ? TestoNumero(*costo) : QString());
}

// The text comes separately because it can differ from the number: typed text that is no quantity
// is shown as it is, with no multiplier behind it.
void PannelloAcquisto::scriviMoltiplicatore(std::optional<Valuta> moltiplicatore, const QString& testo) {
    moltiplicatore_ = moltiplicatore;
    lbMoltiplicatore->setText(testo);
}

void PannelloAcquisto::scriviTotale() {
    // Without a price the total is zero inside but shown as "non disp.", so that it does not look
    // like a free article.
    if (!costo_) {
        totale_ = Valuta();
        lbTotale->setText(NonDisponibile);
        return;
    }
    if (!moltiplicatore_) {
        totale_ = Valuta();
        lbTotale->setText(QStringLiteral("0"));
        return;
    }
    // Rounded to two decimals before it is stored, because this is the figure that goes into the
    // cart line: 2.50 by 12 gives 30.00.
    totale_ = (*costo_ * *moltiplicatore_).arrotondata2();
    lbTotale->setText(FormattaImporto(totale_));
}

void PannelloAcquisto::txQuantita1_Change() {
    Trappa(QStringLiteral("txquantita1_change"), [&] {
        // Taken before the field is examined, since the examination itself can put a "1" in it.
        const QString t = txQuantita1->text();
        // A text without digits becomes "1" (SelettoreQuantita).
        switch (quantita_->leggiTesto()) {
        case TestoQuantita::Numero:
            break;
        case TestoQuantita::InCorso:
            // A number being typed ("-" before its digits) stays as typed; the tier and the totals wait
            // for it, and the add refuses it unless it becomes a whole number from 1.
            return;
        case TestoQuantita::SenzaCifre:
            // The field has taken "1", which runs this handler again.
            return;
        case TestoQuantita::NonQuantita:
            // The typed text stays on show, and the missing multiplier makes scriviTotale write
            // "0".
            scriviMoltiplicatore(std::nullopt, t);
            scriviTotale();
            CalcolaTotaleOcchiali();
            return;
        }
        // Only the case Numero gets past the switch, so the value is taken without a further test.
        const Valuta q = *NumeriItaliani::valutaSeNumero(t);
        if (famiglia_ == FamigliaLac || famiglia_ == FamigliaLacSemplice || famiglia_ == FamigliaLenti) {
            const bool lenti = famiglia_ == FamigliaLenti;
            const Valuta primo = Valuta::daIntero(lenti ? 49 : 11);
            const Valuta secondoDa = Valuta::daIntero(lenti ? 50 : 12);
            const Valuta secondoA = Valuta::daIntero(lenti ? 99 : 35);
            // Contact lenses: up to 11 is row 0, 12 to 35 row 1, from 36 row 2. Ophthalmic lenses:
            // up to 49 is row 0, 50 to 99 row 1, from 100 row 2. A quantity of 12 contact lenses
            // therefore takes CONF_12PZ for the whole line, not just for the twelfth piece.
            const int linea = q <= primo ? 0 : (q >= secondoDa && q <= secondoA ? 1 : 2);
            static const char* const colonne[] = {"CONF", "CONF_12PZ", "CONF_36PZ"};
            coloraRighe(linea);
            // If this tier's column is Null the cost becomes empty, even when another tier has a
            // price.
            scriviCosto(prezzo(colonne[linea]));
            scriviMoltiplicatore(q, t);
        } else if (famiglia_ == FamigliaLiquidi) {
            if (pezzi()) {
                scriviCosto(prezzo("CONF"));
                scriviMoltiplicatore(q, t);
            } else {
                scriviCosto(prezzo("CONF_CARTONE"));
                // 3 cartons of 12 make a multiplier of 36; with CONF_CARTONE at 2.50 the total is
                // 90.00. The quantity field goes on showing 3.
                const Valuta m = q * pezziCartone();
                scriviMoltiplicatore(m, TestoNumero(m));
            }
        } else {
            // For the remaining families the quantity does not touch cost or multiplier; just the
            // two summary labels are written again.
            CalcolaTotaleOcchiali();
            return;
        }
        scriviTotale();
        CalcolaTotaleOcchiali();
    });
}

void PannelloAcquisto::optUM_Click(int indice) {
    Trappa(QStringLiteral("optUM_Click"), [&] {
        if (indice == 0) {
            coloraRighe(0);
        } else {
            // For a carton two rows light up: its price, and the third row that tells how many
            // pieces it holds.
            coloraRighe(1);
            lbConfid[2]->setStyleSheet(lbConfid[1]->styleSheet());
            lbConfid[2]->setProperty("colore", uint(RigaAttiva));
        }
        const QString t = txQuantita1->text();
        // A field that is no number gives no value. In pieces the multiplier is then missing and
        // the total reads "0"; in cartons the multiplier becomes zero.
        const std::optional<Valuta> quantita = NumeriItaliani::valutaSeNumero(t);
        if (pezzi()) {
            scriviCosto(prezzo("CONF"));
            scriviMoltiplicatore(quantita, t);
        } else {
            scriviCosto(prezzo("CONF_CARTONE"));
            const Valuta m = quantita ? *quantita * pezziCartone() : Valuta();
            scriviMoltiplicatore(m, TestoNumero(m));
        }
        // Comes after cost and multiplier are both written, since the total is built from the two
        // fields.
        scriviTotale();
        CalcolaTotaleOcchiali();
    });
}

// Writes the labels lbAcquisto1 and lbTotale1 and changes no amount. The total that reaches the
// cart is totale_, set by scriviTotale.
void PannelloAcquisto::CalcolaTotaleOcchiali() {
    Trappa(QStringLiteral("CalcolaTotaleOcchiali"), [&] {
        if (!costo_) {
            lbAcquisto1->setText(QStringLiteral("Acquisto: ") + NonDisponibile);
            lbTotale1->setText(QStringLiteral("Totale: ") + NonDisponibile);
            return;
        }
        lbAcquisto1->setText(QStringLiteral("Acquisto: ") + FormattaImporto(*costo_));
        // The label keeps its last total while a number is half typed. Cartons do not wait,
        // because their factor comes from moltiplicatore_ and not from the text.
        if (pezzi() && LeggiTestoQuantita(txQuantita1->text()) == TestoQuantita::InCorso)
            return; // the total waits for its digits
        // In pieces the factor is read straight from the field, so this total follows the text
        // even for a family whose multiplier is not updated.
        const std::optional<Valuta> fattore =
            pezzi() ? NumeriItaliani::valutaSeNumero(txQuantita1->text()) : moltiplicatore_;
        // A quantity that is no number makes no total.
        lbTotale1->setText(QStringLiteral("Totale: ") +
                           (fattore ? FormattaImporto(*costo_ * *fattore) : NonDisponibile));
    });
}

// --- add to the cart ---------------------------------------------------------------------------------

void PannelloAcquisto::lbAggiungi1_Click() {
    // The duplicate question is asked only after the choices have passed, so nobody confirms a
    // line that is then refused. The line itself is built by rigaCarrello, which relies on those
    // checks.
    aggiungi({.controlla = [this] { return sceltaValida() && richiestaDuplicato(); },
              .riga = [this] { return rigaCarrello(); },
              .dopo = [this] { dopoAggiunta(); }});
}

bool PannelloAcquisto::sceltaValida() {
    using NumeriItaliani::eNumero;
    // The checks stop at the first failure, and where a control is to blame it is handed to
    // rifiuta. Those on a sub-panel count only while it is showing.
    if (mostrato(picVariante) && cbVarianti->testo().isEmpty()) {
        rifiuta(QStringLiteral("Attezione, selezionare una variante."), cbVarianti);
        return false;
    }
    if (mostrato(picPotere) && !eNumero(txPotere->text())) {
        rifiuta(QStringLiteral("Attezione, potere errato."), txPotere);
        return false;
    }
    if (mostrato(picCilindro) && !eNumero(txCilindro->text())) {
        rifiuta(QStringLiteral("Attezione, cilindro errato."), txCilindro);
        return false;
    }
    if (mostrato(picMultifocale)) {
        // The addition is required and the axis is not: a multifocal lens without an axis passes,
        // and descrizioneRiga leaves the axis out.
        if (cbMultiAddiz->testo().isEmpty()) {
            rifiuta(QStringLiteral("Attezione, addizione mancante."), cbMultiAddiz);
            return false;
        }
        if (mostrato(cbMultiCil) && cbMultiCil->testo().isEmpty()) {
            rifiuta(QStringLiteral("Attezione, clilindro mancante."), cbMultiCil);
            return false;
        }
    }
    if (mostrato(picValoriLof)) {
        for (auto [combo, testo] : {std::pair{cbLofDiam, "Attezione, diametro mancante."},
                                    std::pair{cbLofCil, "Attezione, cilindro mancante."},
                                    std::pair{cbLofSfe, "Attezione, sfero mancante."}}) {
            if (combo->testo().isEmpty()) {
                rifiuta(QString::fromUtf8(testo), combo);
                return false;
            }
        }
    }
    if (mostrato(picTorica)) {
        if (cbAsse->testo().isEmpty()) {
            rifiuta(QStringLiteral("Attezione, asse mancante."), cbAsse);
            return false;
        }
        if (cbCilindro->testo().isEmpty()) {
            rifiuta(QStringLiteral("Attezione, cilindro mancante."), cbCilindro);
            return false;
        }
    }
    // rigaCarrello reads the result of this same conversion without testing it, so a line must not
    // be built unless this check has passed.
    if (!QuantitaIntera(txQuantita1->text())) {
        rifiuta(QStringLiteral("Attezione, quantita errata"));
        return false;
    }
    const QString genere = testoCampo("GENERE");
    const QString potere = txPotere->text();
    // Both limits are allowed: with an interval from +1,00 to +3,50 the power +3,50 passes and
    // +3,75 is refused. The number test stands first because the comparisons convert the text.
    if (genere == QLatin1String("PREMONTATI")) {
        if (!eNumero(potere) ||
            NumeriItaliani::aValuta(potere) < NumeriItaliani::aValuta(intervallo_.minimo) ||
            NumeriItaliani::aValuta(potere) > NumeriItaliani::aValuta(intervallo_.massimo)) {
            rifiuta(QStringLiteral("Attezione, potere errato"));
            return false;
        }
    }
    if (genere == QLatin1String("LAC_FIRMATO")) {
        if (!eNumero(potere)) {
            rifiuta(QStringLiteral("Attezione, potere errato"));
            return false;
        }
        // Being a number is not enough for this kind: the power is also checked against the
        // article's own SFERO column.
        if (!PotereLACSelezionatoCorretto(campo("SFERO"), potere)) {
            rifiuta(QStringLiteral("Attezione, il potere selezionato non è disponibile"));
            return false;
        }
    }
    // No line without its price: the tier in use has none for this article, or one below zero.
    if (!costo_ || *costo_ < Valuta()) {
        rifiuta(QStringLiteral("Attenzione, prezzo non disponibile per la quantità scelta: l'articolo non "
                               "può essere aggiunto al carrello."),
                txQuantita1);
        return false;
    }
    return true;
}

bool PannelloAcquisto::richiestaDuplicato() {
    bool uguali = ugualeAllUltima();
    // For a toric lens the axis and the cylinder must match as well, so the same power with axis
    // 90 after axis 180 is a new line and raises no question.
    if (mostrato(picTorica))
        uguali = uguali && cbAsse->testo() == lbUltimoAsse->text() &&
                 cbCilindro->testo() == lbUltimoCilindro->text();
    // True lets the add go on, either because the line differs from the last one or because the
    // optician confirmed the repetition.
    return !uguali || ConfermaRipetizione();
}

QString PannelloAcquisto::descrizioneRiga() const {
    QString potere = txPotere->text();
    // A power typed without a sign gets a plus, and points become commas: "2.00" is written
    // "+2,00", while "-1.50" becomes "-1,50". The field itself is not changed.
    if (!potere.isEmpty() && potere.at(0).isDigit()) potere.prepend(QLatin1Char('+'));
    potere.replace(QLatin1Char('.'), QLatin1Char(','));

    if (famiglia_ == FamigliaLac || famiglia_ == FamigliaLacSemplice) {
        QString d = lbModello1->text();
        // Shortens the family at the head of the text: "LENTI A CONTATTO FIRMATO" becomes "LAC
        // FIRMATO".
        d.replace(QStringLiteral("LENTI A CONTATTO"), QStringLiteral("LAC"));
        // Leaves out label and value together when the value is empty. The toric branch does not
        // use it and writes its labels in any case.
        auto parte = [&](const char* etichetta, const QString& valore) {
            if (!valore.isEmpty()) d += QString::fromLatin1(etichetta) + valore;
        };
        if (mostrato(picTorica)) {
            d += QStringLiteral(" RB: ") + cbRbase->testo() + QStringLiteral(" Pot. ") + potere +
                 QStringLiteral(" Cil: ") + cbCilindro->testo() + QStringLiteral(" - Ax: ") + cbAsse->testo();
        } else {
            parte(" RB: ", cbRbase->testo());
            parte(" Dia: ", cbLacDiam->testo());
            parte(" Pot: ", potere);
            if (mostrato(picMultifocale)) {
                parte(" Cil: ", cbMultiCil->testo());
                parte(" Ax: ", cbMultiAsse->testo());
                parte(" Add: ", cbMultiAddiz->testo());
            }
        }
        if (mostrato(picVariante)) parte(" Variante: ", cbVarianti->testo());
        if (!cbLacDiam->testo().trimmed().isEmpty()) d += QStringLiteral(" Diam: ") + cbLacDiam->testo();
        // Ends with the kind of package, for example " -> CAMPIONE".
        return d + QStringLiteral(" -> ") + cbTipoConfezione->testo();
    }
    if (famiglia_ == FamigliaLenti)
        return lbModello1->text() + QStringLiteral(" DIA: ") + cbLofDiam->testo() + QStringLiteral(" SFE: ") +
               cbLofSfe->testo() + QStringLiteral(" CIL: ") + cbLofCil->testo();
    return lbModello1->text();
}

RigaCarrello PannelloAcquisto::rigaCarrello() const {
    // Precondition: sceltaValida has returned true. The quantity here and the cost below are read
    // without a test, and either may be missing before that.
    const int quantita = *QuantitaIntera(txQuantita1->text());
    RigaCarrello r = RigaCarrello::daArticolo(articolo_);
    r.genere_articolo = 3;
    r.descrizione = descrizioneRiga();
    r.Quantita = quantita;
    // The plain cost and the varied cost start out equal, and so do the two totals, because a new
    // line has a variation of zero.
    r.acquisto = *costo_;
    r.acquisto_variaz = *costo_;
    r.variazione = Valuta();
    r.udm = pezzi() ? QStringLiteral("PZ") : QStringLiteral("CARTONE");
    // In cartons this already includes the pieces: with Quantita 3 and 12 pieces in a carton the
    // amount covers 36.
    r.totale_acquisto = totale_;
    r.totale_acquisto_variaz = totale_;
    // altro2 holds the quantity when solutions are sold in pieces, and the pieces of one carton
    // when they are sold in cartons: 3 cartons of 12 store 12, not 36. A Null carton size leaves
    // it as daArticolo set it.
    if (testoCampo("genere") == QLatin1String("LIQUIDI_FIRMATO")) {
        if (pezzi())
            r.altro2 = quantita;
        else if (!articolo_.isNull(QStringLiteral("pezzi_cartone")))
            r.altro2 = campo("pezzi_cartone").toInt();
    }
    // The note as typed.
    if (!txNotaRiga->text().trimmed().isEmpty()) r.altro3 = txNotaRiga->text();
    return r;
}

void PannelloAcquisto::dopoAggiunta() {
    // For ophthalmic lenses the panel stays open with its choices; the label alone tells what was
    // added last.
    if (mostrato(picValoriLof)) {
        lbUltimoArticolo->setText(QStringLiteral("ultima lente: Dia: ") + cbLofDiam->testo() +
                                  QStringLiteral(" - Sfero: ") + cbLofSfe->testo() +
                                  QStringLiteral(" Cil: ") + cbLofCil->testo() + QStringLiteral(" - Qta: ") +
                                  txQuantita1->text());
        return;
    }
    if (!mostrato(picPotere)) {
        // A solution: the panel closes by the short route, which keeps the last-added labels.
        hide();
        // Sent directly and not through chiudi, which would empty the memory of the last line.
        emit chiusura(true);
        return;
    }
    QString dettagli;
    if (mostrato(picTorica)) {
        dettagli = QStringLiteral(" - Asse: ") + cbAsse->testo() + QStringLiteral(" Cilindro: ") +
                   cbCilindro->testo();
        // richiestaDuplicato compares the next toric lens with these two labels, so they must be
        // written after an add and not before.
        lbUltimoAsse->setText(cbAsse->testo());
        lbUltimoCilindro->setText(cbCilindro->testo());
    } else if (mostrato(picMultifocale)) {
        dettagli = QStringLiteral(" - Asse: ") + cbMultiAsse->testo() + QStringLiteral(" Addizione: ") +
                   cbMultiAddiz->testo();
        lbUltimoAsse->setText(cbMultiAsse->testo());
    } else {
        // A lens without an axis leaves none behind, so a value from an earlier lens cannot match
        // a later one.
        lbUltimoAsse->clear();
        lbUltimoCilindro->clear();
    }
    ricordaRiga(dettagli);
}

// --- closing -----------------------------------------------------------------------------------------

void PannelloAcquisto::chiudi(bool conAzioni) {
    // Hidden and emptied before the signal, so that a receiver finds the panel already closed. The
    // flag is passed on unchanged: true when the cart label closes the panel, false for Esc.
    hide();
    cbVarianti->impostaTesto({});
    svuotaMemoria();
    emit chiusura(conAzioni);
}

void PannelloAcquisto::lbQuantitaCarrello_Click(int) {
    chiudi(true);
}

void PannelloAcquisto::chiudiConEsc() {
    chiudi(false);
}
