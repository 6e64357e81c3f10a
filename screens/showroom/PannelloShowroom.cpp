/*
 * Runs the quantity panel that opens over the showroom when an article is double-clicked. Opening
 * takes the article and its family, shows the options that fit them and prices one piece; each
 * later change of quantity prices again. The latest result stays in prezzi_, from which the
 * labels, the checks and the cart line are all fed. Adding goes through the checks first and
 * builds the line afterwards, an order the line depends on because it reads optional values
 * without testing them. The power limits are kept in stato_, where the steppers write them and the
 * checks read them.
 */
#include "PannelloShowroom.h"

#include "AggiungiAlCarrello.h"
#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "Didascalia.h"
#include "ElementiPannello.h"
#include "ElencoValori.h"
#include "Errore.h"
#include "FamiglieShowroom.h"
#include "GestioneErrore.h"
#include "IntervalloPotere.h"
#include "NumeriItaliani.h"
#include "QuantitaIntera.h"
#include "RigaCarrelloShowroom.h"
#include "SelettoreQuantita.h"
#include "Sessione.h"
#include "StatoShowRoom.h"
#include "TabelleSupporto.h"
#include "Tavolozza.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Sizes in pixels.
constexpr int AltezzaInterno = 380;

// Compared with GENERE as it stands, capitals included, so a value in another case gets neither
// the power picker nor the range check.
const QString Premontati = QStringLiteral("PREMONTATI");
const QString PotereIniziale = QStringLiteral("+1,00");

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto, double punti,
                  bool grassetto, uint32_t colore) {
    return NuovaDidascalia(genitore, nome, testo, posto, CarattereSchermo(punti, grassetto), colore);
}

// A number text read as a double; a text that is no number (an empty bound the menu has not set) counts 0.
double numeroOZero(const QString& testo) {
    // With both bounds empty the range shrinks to 0 alone, and a power such as "+1,00" then counts
    // as above the maximum.
    return NumeriItaliani::doubleSeNumero(testo).value_or(0);
}

} // namespace

PannelloShowroom::PannelloShowroom(QWidget* schermo, StatoShowRoom& stato)
    : PannelloQuantitaCatalogo(schermo, AltezzaInterno), stato_(stato) {
    costruisci();
}

void PannelloShowroom::costruisci() {
    // The sub-panels are laid over each other at fixed places, so at most one per place may be
    // visible. picVariante reaches from 180 to 480 and would also cover the start of picCilindro
    // at 430.
    QFrame* const picQuantita1 = interno();
    const int w = picQuantita1->width();
    const uint32_t scuro = TestoPannelloQuantita;

    costruisciTesta(QStringLiteral("e. 99,99"));
    lbFuoriCamp = etichetta(picQuantita1, "lbFuoriCamp", QStringLiteral("F U O R I   C A M P I O N A R I O"),
                            {20, 104, 400, 18}, 9, true, 0x4040FF);
    lbFuoriCamp->hide();

    // The left end of the pickers' row: the power (the unit options share its place).
    picPotere = NuovoSottopannello(picQuantita1, QStringLiteral("picPotere"), {20, 124, 150, 58});
    auto* lbPotere =
        etichetta(picPotere, "lbPotere", QStringLiteral("POTERE"), {8, 4, 100, 16}, 7, true, scuro);
    lbPotere->setProperty("intestazione", true);
    txPotere = new CampoMascherato(QStringLiteral("E"), picPotere);
    txPotere->setObjectName(QStringLiteral("txPotere"));
    txPotere->setText(QStringLiteral("+0,00"));
    txPotere->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txPotere->setFont(CarattereSchermo(8.5, true));
    txPotere->setGeometry(8, 24, 76, 26);
    cmdPotere = NuoviPiuMeno(picPotere, QStringLiteral("cmdPotere"), {88, 24, 26, 26}, {118, 24, 26, 26}, 10,
                             [this](int i) { cmdPotere_Click(i); });
    picUm = NuovoSottopannello(picQuantita1, QStringLiteral("picUm"), {20, 124, 150, 58});
    for (int i = 0; i < 2; ++i) {
        // Radio buttons with the same parent exclude each other in Qt, so checking one clears the
        // other.
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("Pezzi") : QStringLiteral("Cartone"), picUm);
        o->setObjectName(QStringLiteral("optUM_%1").arg(i));
        o->setGeometry(8, 6 + 24 * i, 130, 22);
        o->setChecked(i == 0);
        optUM << o;
    }

    // Its middle: the frame type or the variant (the toric and multifocal sub-panels share it).
    picTipo = NuovoSottopannello(picQuantita1, QStringLiteral("picTipo"), {180, 124, 240, 58});
    cbTipo = NuovoSelettore(picTipo, QStringLiteral("cbTipo"), QStringLiteral("Tipo"), {6, 24, 228, 26});
    picVariante = NuovoSottopannello(picQuantita1, QStringLiteral("picVariante"), {180, 124, 300, 58});
    cbVarianti = NuovoSelettore(picVariante, QStringLiteral("cbVarianti"), QStringLiteral("Varianti"),
                                {6, 24, 288, 26});
    picTorica = NuovoSottopannello(picQuantita1, QStringLiteral("picTorica"), {180, 124, 240, 58});
    picMultifocali = NuovoSottopannello(picQuantita1, QStringLiteral("picMultifocali"), {180, 124, 240, 58});
    // The cylinder with its stepper, which no family shows: its buttons are never within reach.
    picCilindro = NuovoSottopannello(picQuantita1, QStringLiteral("picCilindro"), {430, 124, 150, 58});
    txCilindro = new CampoMascherato(QStringLiteral("E"), picCilindro);
    txCilindro->setObjectName(QStringLiteral("txCilindro"));
    txCilindro->setText(QStringLiteral("+0,00"));
    txCilindro->setGeometry(8, 24, 76, 26);
    NuoviPiuMeno(picCilindro, QStringLiteral("cmdCilindro"), {88, 24, 26, 26}, {118, 24, 26, 26}, 10,
                 [](int) {});

    // Quantity and totals.
    costruisciPiede(194, {20, 306, w - 40, 36}, 12, {20, 350, w - 40, 18}, 0xC0);
}

QString PannelloShowroom::genere() const {
    return articolo_.textOrEmpty(QStringLiteral("GENERE"));
}

void PannelloShowroom::impostaConfidenziale(bool confidenziale) {
    mostraPrezzi(confidenziale);
}

// --- opening -----------------------------------------------------------------------------------------

void PannelloShowroom::griDati_DblClick(const Recordset& articolo, const QString& famiglia) {
    Trappa(QStringLiteral("griDatiOcchiali_DblClick"), [&] {
        // An empty list is left quietly. This test must come first, since the next one turns a
        // missing current row into an error, meant for a list that has rows.
        if (articolo.recordCount() == 0) return;
        if (articolo.eof() || articolo.bof()) throw Errore::nessunRecordCorrente();
        // A refusal here leaves the panel as it was. From this point on the code reads articolo_
        // and famiglia_, not the parameters.
        if (!prendiArticolo(articolo, famiglia)) return;

        // The panel is reused from article to article, so everything optional is hidden before the
        // branches below show what this one needs. None of them shows picUm, so the unit stays at
        // "Pezzi", checked again below.
        for (QWidget* p : {picUm, picPotere, picCilindro, picTipo, picVariante, picTorica, picMultifocali})
            p->hide();
        lbFuoriCamp->hide();
        lbConfid[1]->hide();
        lbConfid[2]->hide();
        optUM[0]->setChecked(true);
        lbCosto->setText(QStringLiteral("0"));
        lbMoltiplicatore->setText(QStringLiteral("0"));

        // A null CONF is passed on as no value, which keeps a missing price apart from a price of
        // zero.
        const std::optional<Valuta> conf = articolo_.isNull(QStringLiteral("CONF"))
                                               ? std::nullopt
                                               : std::optional(articolo_.valuta(QStringLiteral("CONF")));
        const QString prezzo = PrezzaShowroom(conf, QStringLiteral("1")).prezzoUnitario;
        // A text that is no showroom family gives no value: both branches are skipped and no
        // option panel is shown.
        const std::optional<FamigliaShowroom> f = FamigliaDaTesto(famiglia_);
        if (f && FamigliaDiMontature(*f)) {
            lbConfid[0]->setText(QStringLiteral("costo occhiale: ") + prezzo);
            picTipo->show();
            cbTipo->svuotaElenco();
            // "s" and "S" both count. Such a frame can be ordered only as spare parts, so the
            // complete frame is not offered and the choice opens on the temples.
            const bool fuoriCampionario = articolo_.textOrEmpty(QStringLiteral("Esaurito")).toUpper() == "S";
            if (!fuoriCampionario) cbTipo->aggiungiVoce(QStringLiteral("Montatura Completa"));
            cbTipo->aggiungiVoce(QStringLiteral("Aste Sostituzione"));
            cbTipo->aggiungiVoce(QStringLiteral("Ponte Sostituzione"));
            cbTipo->impostaTesto(fuoriCampionario ? QStringLiteral("Aste Sostituzione")
                                                  : QStringLiteral("Montatura Completa"));
            lbFuoriCamp->setVisible(fuoriCampionario);
            if (genere() == Premontati) {
                picPotere->show();
                svuotaMemoria();
                // The power left from the glass before stays when it is within the range; anything else
                // (below, above, empty, no number) opens at +1,00.
                const std::optional<double> potere = NumeriItaliani::doubleSeNumero(txPotere->text());
                // Both bounds belong to the range. With limits of +1,00 and +3,50 a power left at
                // "+2,00" or "+3,50" stays, while "+4,00" goes back to "+1,00".
                if (!potere || *potere < numeroOZero(stato_.PotereMin) ||
                    *potere > numeroOZero(stato_.PotereMax))
                    txPotere->setText(PotereIniziale);
            }
        } else if (f) {
            // List and text are emptied first, so a variant chosen for the article before cannot
            // remain selected for this one.
            cbVarianti->svuotaElenco();
            cbVarianti->impostaTesto(QString());
            CaricaVarianti(articolo_.value(QStringLiteral("CODICE")), *cbVarianti);
            picVariante->show();
            lbConfid[0]->setText(QStringLiteral("costo accessorio: ") + prezzo);
        }
        if (f) {
            lbConfid[1]->clear();
            lbConfid[2]->clear();
        }
        impostaConfidenziale(sessione().ModalitaConfidenziale);

        apriCentrato(Tavolozza::SfumaturaAcquisto);
        lbModello1->setText(CreaDescrizioneOcchiale(famiglia_, articolo_));
        quantita_->impostaTesto(QStringLiteral("1"));
        // Called directly because the field may already hold "1" from the article before; setting
        // the same text need not report a change, and the old prices would stay.
        scriviPrezzi(QStringLiteral("1"));
        emit apertura();
        txQuantita1->setFocus();
        // With the "1" selected, the first digit typed replaces it instead of being added after
        // it.
        txQuantita1->selectAll();
    });
}

// --- prices --------------------------------------------------------------------------------------------

void PannelloShowroom::scriviPrezzi(const QString& quantita) {
    const std::optional<Valuta> conf = articolo_.isNull(QStringLiteral("CONF"))
                                           ? std::nullopt
                                           : std::optional(articolo_.valuta(QStringLiteral("CONF")));
    // Stored before the labels are written: CalcolaTotaleOcchiali takes its two texts from
    // prezzi_, not from a parameter.
    prezzi_ = PrezzaShowroom(conf, quantita);
    lbCosto->setText(prezzi_.testoCosto);
    lbMoltiplicatore->setText(prezzi_.moltiplicatore);
    lbTotale->setText(prezzi_.testoTotale);
    CalcolaTotaleOcchiali();
}

void PannelloShowroom::txQuantita1_Change() {
    Trappa(QStringLiteral("txquantita1_change"), [&] {
        switch (quantita_->leggiTesto()) {
        case TestoQuantita::Numero:
        case TestoQuantita::NonQuantita: // priced as no number: no total
            break;
        case TestoQuantita::InCorso:
            // A number being typed ("-" before its digits): the totals wait for it.
            return;
        case TestoQuantita::SenzaCifre:
            // The field has taken "1", which ran this handler again.
            return;
        }
        // For a text that is no showroom family nothing is priced again; the stored result is only
        // written to the labels once more.
        if (!FamigliaDaTesto(famiglia_)) {
            CalcolaTotaleOcchiali();
            return;
        }
        // Priced from the field's own text, the same source sceltaValida and rigaCarrello use, so
        // label and cart line agree.
        scriviPrezzi(txQuantita1->text());
    });
}

void PannelloShowroom::CalcolaTotaleOcchiali() {
    Trappa(QStringLiteral("CalcolaTotaleOcchiali"), [&] {
        lbAcquisto1->setText(prezzi_.acquisto);
        lbTotale1->setText(prezzi_.totaleRiga);
    });
}

// --- steppers ------------------------------------------------------------------------------------------

void PannelloShowroom::cmdPotere_Click(int indice) {
    Trappa(QStringLiteral("cmdPotere_Click"), [&] {
        // PotereSuccessivo needs a number to start from, so an empty or half-typed power counts as
        // 0.
        if (!NumeriItaliani::eNumero(txPotere->text())) txPotere->setText(QStringLiteral("0"));
        if (genere() == Premontati) {
            // The article's own step and limits are read on each click and left in stato_, where
            // sceltaValida finds them when the article is added. Other articles step within the
            // limits already there.
            const IntervalloPotere r =
                IntervalloPerArticolo(Premontati, articolo_.value(QStringLiteral("CODICE")), {});
            stato_.PassoPotere = r.passo;
            stato_.PotereMin = r.minimo;
            stato_.PotereMax = r.massimo;
        }
        // The limits go in as minimum, maximum, step, not in the order in which they are assigned
        // above. Any index but 0 counts as 1.
        txPotere->setText(PotereSuccessivo(txPotere->text(), indice == 0 ? 0 : 1,
                                           {stato_.PotereMin, stato_.PotereMax, stato_.PassoPotere}));
    });
}

// --- add to the cart -----------------------------------------------------------------------------------

void PannelloShowroom::lbAggiungi1_Click() {
    // The totals and the home page's count follow every add that passed the checks; a line that was not
    // stored changes nothing else (its error has been shown).
    aggiungi({.controlla = [this] { return sceltaValida() && (!ugualeAllUltima() || ConfermaRipetizione()); },
              .riga = [this] { return rigaCarrello(); },
              .totali = TotaliDopoAggiunta::Sempre,
              .dopo = [this] { dopoAggiunta(); }});
}

RigaCarrello PannelloShowroom::rigaCarrello() const {
    SceltaShowroom s;
    s.famiglia = famiglia_;
    s.didascalia = lbModello1->text();
    s.potere = txPotere->text();
    s.tipo = cbTipo->testo();
    s.variante = cbVarianti->testo();
    // The three optionals are read without a test, which is undefined when one is empty. Call this
    // only after sceltaValida has returned true for the same quantity: it checks the quantity and
    // refreshes and checks both prices.
    s.quantita = *QuantitaIntera(txQuantita1->text());
    s.costo = *prezzi_.costo;
    s.totale = *prezzi_.totale;
    s.pezzi = optUM[0]->isChecked();
    s.nota = txNotaRiga->text();
    return RigaCarrelloShowroom(articolo_, s);
}

void PannelloShowroom::dopoAggiunta() {
    // With the power picker in view the panel stays open, so the same glasses can be added in
    // another power, say "+1,50" and then "+2,00". Otherwise it closes and leaves the memory
    // alone.
    if (mostrato(picPotere))
        ricordaRiga();
    else
        chiudi(true, false);
}

bool PannelloShowroom::sceltaValida() {
    using NumeriItaliani::eNumero;
    const QString potere = txPotere->text();
    // Only a visible power is checked here; for other articles the field may hold a leftover text
    // that does not matter.
    if (mostrato(picPotere) && !eNumero(potere)) {
        rifiuta(QStringLiteral("Attezione, potere errato."), txPotere);
        return false;
    }
    if (!QuantitaIntera(txQuantita1->text())) {
        rifiuta(QStringLiteral("Attezione, quantita errata"));
        return false;
    }
    if (genere() == Premontati) {
        const std::optional<double> p = NumeriItaliani::doubleSeNumero(potere);
        // The same inclusive range as at opening, tested again because the power may have been
        // typed by hand since: with a maximum of +3,50, "+3,75" is refused.
        if (!p || *p < numeroOZero(stato_.PotereMin) || *p > numeroOZero(stato_.PotereMax)) {
            rifiuta(QStringLiteral("Attezione, potere errato"));
            return false;
        }
    }
    if (genere() == QLatin1String("LAC")) {
        // A contact lens listed through the lens-type filter: its power is checked against its own list.
        if (!eNumero(potere)) {
            rifiuta(QStringLiteral("Attezione, potere errato"));
            return false;
        }
        if (!PotereLACSelezionatoCorretto(articolo_.value(QStringLiteral("SFERO")), potere)) {
            rifiuta(QStringLiteral("Attezione, il potere selezionato non è disponibile"));
            return false;
        }
    }
    // The prices of the quantity as it stands now; no line without its price, nor with one below zero.
    scriviPrezzi(txQuantita1->text());
    // A cost of exactly zero passes. Both values must exist because rigaCarrello dereferences
    // them.
    if (!prezzi_.costo || !prezzi_.totale || *prezzi_.costo < Valuta()) {
        rifiuta(QStringLiteral("Attenzione, prezzo non disponibile: l'articolo non può essere aggiunto al "
                               "carrello."),
                txQuantita1);
        return false;
    }
    return true;
}

// --- closing -----------------------------------------------------------------------------------------

void PannelloShowroom::chiudi(bool conAzioni, bool memoria) {
    // Hidden and cleared before the signal, so whoever receives it finds the panel already closed.
    // The first argument only travels with the signal: true after an add or a click on the cart
    // count, false after Esc. The second is false only after an add.
    hide();
    if (memoria) svuotaMemoria();
    emit chiusura(conAzioni);
}

void PannelloShowroom::lbQuantitaCarrello_Click(int) {
    chiudi(true, true);
}

void PannelloShowroom::chiudiConEsc() {
    chiudi(false, true);
}
