#pragma once

#include "SchermoCatalogo.h"

#include <QString>
#include <cstdint>

class PannelloAcquisto;
struct FiltriArticoli;

// The catalogue screen of branded contact lenses, branded lens-care solutions and ophthalmic lenses
// ("SELEZIONA ARTICOLI"), a SchermoCatalogo. The home page sets IndiceMenu and shows it modally
// (mostraModale); it opens at the home page's position, loads the family IndiceMenu names (0 contact
// lenses, 1 solutions, 2 ophthalmic lenses; any other value opens an empty grid) and stays until the
// optician leaves it with the back image, Esc or the window's close button, which all go back to the
// home page.
//
// Its families, their filter lists (loaded once per showing), search tabs and grid layouts are the
// tables of the screen's description; the article grid is bound to the data control adoMarchio (the
// test account in test mode), the filter lists are read on the session's connection Cn. The purchase
// panel is PannelloAcquisto. Controls carry the names of the original screen as their objectName,
// control arrays as name + "_" + index ("cbOrd_7", "txModello_5", "lbMenu_1").
class fmContattologia : public SchermoCatalogo {
    Q_OBJECT

public:
    explicit fmContattologia(QWidget* parent = nullptr);
    ~fmContattologia() override;

    // Shows the screen modally over `sopra` for the family of a home-page tile (IndiceMenu) and returns
    // when the optician has gone back to the home page.
    static void mostraModale(QWidget* sopra, int16_t indiceMenu);

    // --- the screen's own handlers -----------------------------------------------------------------
    void cbOrd_Change(int indice);
    void cbCerca_Seleziona(int indice);
    void imgCerca_Click() override;
    void AvviaLostFocus();
    void txModello_KeyDown(int indice, int keyCode);
    void txModello_KeyPress(int indice, int& keyAscii);
    void txModello_LostFocus(int indice);

    // --- purchase panel (PannelloAcquisto) -----------------------------------------------------------
    // Opened for the current article by the grid's double click and Enter on the grid
    // (griDati_DblClick), the add image and lbTastiMenu 1 (imgAggiungiCarrello_Click); Enter and F10
    // while it is open add to the cart (lbAggiungi1_Click), Esc closes it leaving the action images
    // hidden; the family menu does nothing while it is open.
    void griDati_DblClick() override;
    void lbAggiungi1_Click() override;

    // Screen state read by the tests.
    const QString& potereMin() const { return PotereMin; }
    const QString& potereMax() const { return PotereMax; }
    const QString& passoPotere() const { return PassoPotere; }
    PannelloAcquisto* pannelloAcquisto() const { return picQuantita; }

protected:
    QString famigliaDellaVoce(int indice) override;
    std::optional<int> voceIniziale() const override;
    SorgenteArticoli sorgenteRicerca(const QString& codice) override;
    void applicaConfidenzialePannelli(bool confidenziale) override;
    bool invioGestito() override;
    void chiudiPannelloConEsc() override;
    void filtroCambiato(const QString& nome) override;
    void filtroScelto(const QString& nome) override;
    void filtroLasciato(const QString& nome) override;

private:
    FiltriArticoli filtri() const;
    // The index of the search field `txModello_<n>` with the focus, -1 when none has it.

    // Screen state.
    QString PotereMin, PotereMax, PassoPotere;
    bool inLostFocus_ = false;

    PannelloAcquisto* picQuantita = nullptr;
};
