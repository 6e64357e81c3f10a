#pragma once

#include "SchermoCatalogo.h"
#include "SorgenteShowroom.h"

#include <QString>
#include <cstdint>

class PannelloShowroom;
class QLabel;
struct StatoShowRoom;

// The showroom catalogue ("SELEZIONA ARTICOLI"), a SchermoCatalogo over the home page: private-label
// frames with the pre-mounted reading glasses, second-chance frames of the line STOCK, accessories and
// instruments, listed from lc_articoli under the optician's exclusivity group. The home page opens it
// modally on a menu entry (mostraModale: 0 frames, 1 stock, 4 accessories, 5 instruments); the back
// picture and Esc go back to the home page, whose menu comes back and whose dark overlay stays as it was.
//
// One StatoShowRoom lives for the whole run and carries what outlives a closing (the entry highlighted
// last, the power range); the window is built at every opening. The family holder cbOrd_0 holds
// "MONTATURE", "STOCK FIRMATO", "ACCESSORI" or "STRUMENTAZIONE"; any other text shapes no query. A family
// load fills the frames filters once per family (frames and stock refill each other's; the flags are
// cleared at the load and at every activation of the screen), selects the tab "Montature" or
// "Accessori", lists the family, lays the grid out, shows the count, the photo and the actions, colours
// the rows. A change of a filter combo searches again (the lens-type combo lists contact lenses, the
// ophthalmic ones ophthalmic lenses, in the family's layout); Enter in a model field and the search
// picture search the family on show. Every value reaches SQL as a bound parameter.
//
// The quantity panel is PannelloShowroom; the detail panel has a frame page and an accessory page, the
// latter with the technical notes of an instrument. The keys the screen acts on (Enter, F10, F11, Esc)
// also reach the focused control. Controls carry the design's names as objectName, control arrays as
// name + "_" + index ("cbOrd_13", "txModello_3", "lbMenu_4").
class fmShowRoom : public SchermoCatalogo {
    Q_OBJECT

public:
    explicit fmShowRoom(StatoShowRoom& stato, QWidget* parent = nullptr);
    ~fmShowRoom() override;

    // Shows the screen modally over `sopra` on the menu entry `indiceMenu` (the program's StatoShowRoom)
    // and returns when the optician has gone back to the home page.
    static void mostraModale(QWidget* sopra, int16_t indiceMenu);

    // --- the screen's own handlers -----------------------------------------------------------------
    void imgMenu_MouseMove(int indice) override;
    void cbOrd_Change(int indice);
    void imgCerca_Click() override;
    void txModello_KeyDown(int indice, int keyCode);
    void griDati_DblClick() override;
    void lbAggiungi1_Click() override;

    // Screen state read by the tests.
    bool supportoMontatureCaricato() const { return SupportoMontatureCaricato; }
    bool supportoStockCaricato() const { return SupportoStockCaricato; }
    StatoShowRoom& stato() const { return stato_; }
    PannelloShowroom* pannelloQuantita() const { return picQuantita; }

protected:
    QString famigliaDellaVoce(int indice) override;
    std::optional<int> voceIniziale() const override;
    std::optional<SorgenteArticoli> preparaFamiglia(const QString& famiglia) override;
    SorgenteArticoli sorgenteRicerca(const QString& codice) override;
    QVector<int> colonneRiservate(const QString& famiglia) const override;
    void applicaConfidenzialePannelli(bool confidenziale) override;
    bool invioGestito() override;
    void chiudiPannelloConEsc() override;
    void filtroCambiato(const QString& nome) override;
    bool consumaTasti() const override { return false; }
    void dettaglioCompilato(const QString& famiglia, const Recordset& articolo) override;

    void Form_Load() override;
    void Form_Activate() override;

private:
    FiltriShowroom filtri() const;
    // The frames filters of the genre MONTATURE (of the line STOCK only when `stock`).
    void caricaFiltriMontature(bool stock);

    StatoShowRoom& stato_;
    bool SupportoMontatureCaricato = false;
    bool SupportoStockCaricato = false;

    PannelloShowroom* picQuantita = nullptr;
    QLabel* lbNoteTecniche = nullptr; // lbDettaglioAcc_5, the instruments' notes in the detail panel
};
