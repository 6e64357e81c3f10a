#pragma once

#include "PannelloQuantitaCatalogo.h"
#include "PrezzoShowroom.h"
#include "Recordset.h"

class CasellaCombinata;
class QLabel;
struct StatoShowRoom;

// The showroom's quantity panel (`picQuantita`, "QUANTITA' DA AGGIUNGERE AL CARRELLO"), a
// PannelloQuantitaCatalogo over the screen: the article's caption, its price line, the frame type of a frame
// (`cbTipo`: a frame out of the collection offers its replacement parts only, under "F U O R I   C A M P I
// O N A R I O"), the power of a pre-mounted glass with its stepper (`txPotere`, `cmdPotere`), the
// variant of an accessory or instrument (`cbVarianti`), the quantity with its stepper, the totals, the
// line note and the add to the cart ("F10 - Aggiungi al Carrello"). The unit options, the cylinder and
// the toric and multifocal sub-panels exist but no family shows them.
//
// The article is the screen's current row when the panel opens (its copy is kept, read by column name);
// the family is the screen's family holder text. Every article is priced by the piece at its CONF
// (PrezzoShowroom); a Null CONF is shown "non disp." and the add refuses it. The power range lives in
// the screen's StatoShowRoom: the frames entry writes it, the power stepper rewrites it for a
// pre-mounted glass.
//
// The add checks the panel in a fixed order (power, quantity 1 to 32767, the power range of a
// pre-mounted glass, a contact lens's own power list, the price) and stops at the first failure with its
// message; the same power and quantity added twice in a row asks first. It appends the cart line
// (RigaCarrelloShowroom, AggiungiAlCarrello: the totals and the home page's count follow every add that
// passed the checks); a pre-mounted glass keeps the panel open with the last power added, any other
// article closes it. A failed write changes nothing else. A click or key while an add runs is ignored.
// Every handler traps its errors and reports them under its own name.
class PannelloShowroom : public PannelloQuantitaCatalogo {
    Q_OBJECT

public:
    PannelloShowroom(QWidget* schermo, StatoShowRoom& stato);

    // Opens the panel for the current row of `articolo` of family `famiglia`: nothing for an empty list;
    // a sold-out article (Esaurito "S" and DISPONIBILITA "N") gets its message only. Raises `apertura`
    // when the panel has opened.
    void griDati_DblClick(const Recordset& articolo, const QString& famiglia);

    // The add to the cart (the button, F10 and Enter while open).
    void lbAggiungi1_Click() override;
    // The close by the title or its "X": the list view with its action images comes back.
    void lbQuantitaCarrello_Click(int indice) override;
    // The close by Esc: as the title's, the action images staying hidden.
    void chiudiConEsc();

    // Confidential mode: the price lines, the totals and the total's caption hidden while on.
    void impostaConfidenziale(bool confidenziale);

    // The panel's own handlers.
    void txQuantita1_Change() override;
    void CalcolaTotaleOcchiali();
    void cmdPotere_Click(int indice);

private:
    void costruisci();
    // Hides the panel (emptying the last-added memory when `memoria`) and raises `chiusura`.
    void chiudi(bool conAzioni, bool memoria);
    void scriviPrezzi(const QString& quantita);
    // The add's own steps: the checks in their order, the repeat question, the cart line, and what
    // follows a stored line.
    bool sceltaValida();
    RigaCarrello rigaCarrello() const;
    void dopoAggiunta();
    QString genere() const;

    StatoShowRoom& stato_;
    PrezzoShowroom prezzi_;

    // The showroom panel's own controls.
    QLabel* lbFuoriCamp = nullptr;
    QWidget* picTipo = nullptr;
    CasellaCombinata* cbTipo = nullptr;
    QWidget* picMultifocali = nullptr;
};
