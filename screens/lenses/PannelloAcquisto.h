#pragma once

#include "IntervalloPotere.h"
#include "PannelloQuantitaCatalogo.h"
#include "Recordset.h"
#include "Valuta.h"

#include <optional>

class CasellaCombinata;
class QLabel;

// The lens catalogue's purchase panel (`picQuantita`, "QUANTITA' DA AGGIUNGERE AL CARRELLO"): one
// article of the grid with its purchase prices by quantity tier, the pickers its family needs (power,
// base curve and diameter of a contact lens, axis and cylinder of a toric one, addition of a
// multifocal one, diameter, sphere and cylinder of an ophthalmic lens, variant, pack type, unit of a
// solution), the quantity with its stepper, the totals, the line note and the add to the cart ("F10 -
// Aggiungi al Carrello"). A PannelloQuantitaCatalogo, child of the catalogue screen, hidden until the
// screen opens it; it counts as open exactly while it is not hidden.
//
// The article is the screen's current record when the panel opens (`griDati_DblClick`): the panel keeps
// its own copy of that row, read by column name, so nothing the grid does later changes the line
// added. The family is the caption of the screen's family holder ("LENTI A CONTATTO FIRMATO", "LIQUIDI
// FIRMATO", "LENTI"). Amounts are kept as currency in the panel's own state and shown in the Italian
// currency format; a Null price shows "non disp." (on its price line, and as the cost and totals while
// its tier is in use) and is never written into the cart: the add refuses it with a message. A Null
// PEZZI_CARTONE counts 1.
//
// An add (PannelloFlottante::aggiungi) appends one line to the local cart (AggiungiRigaCarrello),
// recomputes the cart totals (ApriCarrello) and writes the home page's count. Quantities are whole numbers
// from 1 to 32767. The note is stored as typed. Every message goes through the dialogs service. Each handler
// traps its errors and reports them under its own name.
//
// Controls carry the names of the original panel as objectName, control arrays as name + "_" + index
// ("lbConfid_1", "optUM_0", "cmdPiuMeno_1").
class PannelloAcquisto : public PannelloQuantitaCatalogo {
    Q_OBJECT

public:
    explicit PannelloAcquisto(QWidget* schermo);

    // Opens the panel for the current row of `articolo` (its copy is kept), of family caption
    // `famiglia`; `intervalloFamiglia` is the power range of the loaded family (pre-mounted glasses
    // take their own). Nothing happens without a current row; a sold-out article (Esaurito "S" and
    // DISPONIBILITA "N") gets its message only. When the panel was already open only the description,
    // quantity, cost and totals are written again. Raises `apertura` at the end.
    void griDati_DblClick(const Recordset& articolo, const QString& famiglia,
                          const IntervalloPotere& intervalloFamiglia);

    // Confidential mode: the price lines, the total and the purchase and total lines hidden while on.
    void impostaConfidenziale(bool confidenziale);

    // The add to the cart (the label, F10 and Enter while open). A call while an add runs is ignored.
    void lbAggiungi1_Click() override;
    // The close by the title or its "X": the grid side and the action images shown again.
    void lbQuantitaCarrello_Click(int indice) override;
    // The close by Esc: as the title's, but the action images stay hidden.
    void chiudiConEsc();

    // The panel's own handlers.
    void txQuantita1_Change() override;
    void optUM_Click(int indice);
    void cmdPotere_Click(int indice);
    QString CreaDescrizioneOcchiale() const;
    void CalcolaTotaleOcchiali();

    // State read by the screen and its tests.
    const IntervalloPotere& intervallo() const { return intervallo_; }

private:
    void costruisci();
    // Opening, step by step.
    void contenutoFamiglia();
    void righePrezzo(const QString& t0, const QString& t1, const QString& t2);
    void CaricaVarianti(const QVariant& codice);
    void CaricaPoteriToriche();
    void CaricaPoteriMultifocali();
    void CaricaPoteriLentiOftalmiche();
    void CaricaDiametroLac();
    void CaricaRaggiBase();

    // The add's own steps: the checks in their order, the repeat question, the cart line, and what
    // follows a stored line.
    bool sceltaValida();
    bool richiestaDuplicato();
    RigaCarrello rigaCarrello() const;
    void dopoAggiunta();
    QString descrizioneRiga() const;
    void chiudi(bool conAzioni);

    // The article's columns: Null gives an invalid QVariant, a Null amount 0, a Null count 1.
    QVariant campo(const char* nome) const;
    QString testoCampo(const char* nome) const;
    Valuta importo(const char* nome) const;
    Valuta pezziCartone() const;
    // A price column of the article; nothing when it is Null (the price is not available).
    std::optional<Valuta> prezzo(const char* nome) const;
    // A price as the price lines show it: the amount, or "non disp." for Null.
    QString testoImporto(const char* nome) const;

    void coloraRighe(int attiva);
    void scriviCosto(std::optional<Valuta> costo);
    void scriviMoltiplicatore(std::optional<Valuta> moltiplicatore, const QString& testo);
    void scriviTotale();
    bool pezzi() const;

    // The panel's state.
    IntervalloPotere intervallo_ = IntervalloLentiAContatto();
    bool confidenziale_ = false;
    std::optional<Valuta> costo_;          // the unit price of the tier in use (lbCosto); nothing when Null
    std::optional<Valuta> moltiplicatore_; // pieces the unit price is multiplied by (lbMoltiplicatore)
    Valuta totale_;                        // cost × multiplier, to two decimals (lbTotale)

    // The lens panel's own controls.
    CasellaCombinata* cbTipoConfezione = nullptr;
    QLabel* lbTipoConfezione = nullptr;
    CasellaCombinata* cbRbase = nullptr;
    CasellaCombinata* cbLacDiam = nullptr;
    CasellaCombinata* cbAsse = nullptr;
    CasellaCombinata* cbCilindro = nullptr;
    QWidget* picMultifocale = nullptr;
    QLabel* lbMultiCil = nullptr;
    CasellaCombinata* cbMultiCil = nullptr;
    CasellaCombinata* cbMultiAsse = nullptr;
    CasellaCombinata* cbMultiAddiz = nullptr;
    QWidget* picValoriLof = nullptr;
    CasellaCombinata* cbLofDiam = nullptr;
    CasellaCombinata* cbLofSfe = nullptr;
    CasellaCombinata* cbLofCil = nullptr;
};
