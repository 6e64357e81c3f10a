#pragma once

#include "Recordset.h"
#include "VistaCarrello.h"

#include <QDialog>
#include <array>
#include <memory>

class AnteprimaTasti;
class CasellaCombinata;
class DatabaseLocale;
class EtichettaAttiva;
class GrigliaDati;
class PannelloQuantita;
class QFrame;
class QLabel;
class QLineEdit;

// The cart screen: the lines of the local cart in a grid with the cart totals, the payment mode and
// the order note; from its menu the optician sends the order, deletes the selected line, empties the
// cart or opens the quantity panel of the selected line. Opening it applies the price-list rules when
// the cart changed since they last ran (CarrelloDaRicalcolare).
//
// The grid shows the cart table through a read-only handle of the screen's own on the local database
// file named by conn.ini's `dbmaster` ("Select * from Carrello order by ID"), read again after every
// change of the cart; the changes themselves go through the session's DbLocale (the order library's
// procedures). The grid's current row is the selected line.
//
// The home page is reached through PaginaIniziale only: its position, its overlay and menu when the
// screen closes, its cart count after every change. Keys: F10 sends the order, F11 toggles the
// confidential mode (purchase prices hidden), Esc closes the quantity panel, else the screen.
class fmCarrello : public QDialog, public VistaCarrello {
    Q_OBJECT

public:
    explicit fmCarrello(QWidget* parent = nullptr);
    ~fmCarrello() override;

    // Shows the screen modally over `sopra` (the home page; may be null): the screen is shown, loads
    // (Form_Load) and runs until it closes; it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

    // Shows the screen and loads it, without waiting for it to close (the tests drive it from here).
    void apri();

    // The screen's procedures and handlers, by the names the optician's actions reach them.
    void Form_Load();
    void imgMenu_Click(int indice);
    void imgBack_Click();
    void GestioneConfidenziale();
    void sbFormattaColonneCarrello();
    void griCarrello_DblClick();

    // VistaCarrello: what the order procedures ask of the screen.
    void mostraRicalcoloInCorso(bool visibile) override;
    void mostraInvioInCorso(bool visibile) override;
    void aggiornaCarrello() override;
    void mostraCarrelloVuoto() override;
    void chiudi() override;

    GrigliaDati* griglia() const { return griCarrello_; }
    PannelloQuantita* pannelloQuantita() const { return picQuantita_; }
    // The grid's rows: the cart table as the screen last read it.
    const Recordset& righe() const { return rsCarrello_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void costruisci();
    void Form_KeyDown(int& keyCode, int shift);
    // Re-reads the cart table into the grid, keeping the selected line where it still exists.
    void leggiCarrello();
    void mostraTotali();
    void vistaVuota();
    void mostraMenu(bool visibile);
    void evidenziaVoce(int indice);
    void spegniEvidenze();
    void chiudiPannelloQuantita();
    // The ID and description of the selected line; false when there is none.
    bool rigaSelezionata(qint64& id, QString& descrizione) const;

    std::unique_ptr<DatabaseLocale> daoCarrello_;
    Recordset rsCarrello_;
    bool chiuso_ = false;

    GrigliaDati* griCarrello_ = nullptr;
    QLabel* lbMenu_ = nullptr;
    QLabel* lbRicerca_ = nullptr;
    QLabel* imgVuoto_ = nullptr;
    QFrame* fondoMenu_ = nullptr;
    std::array<EtichettaAttiva*, 5> imgMenu_{};     // 1..4
    std::array<EtichettaAttiva*, 5> lbTastiMenu_{}; // 1..4
    EtichettaAttiva* imgBack_ = nullptr;
    QFrame* lineEsci_ = nullptr;
    std::array<QLabel*, 6> lbTotali_{};
    QLabel* lbTotaliPz_ = nullptr;
    QLabel* lbTotaleValore_ = nullptr;
    QLabel* lbTotaleImposta_ = nullptr;
    QLabel* lbTotaleIvato_ = nullptr;
    QLabel* lbSpesaTrasporto_ = nullptr;
    QLabel* lbContrassegno_ = nullptr;
    QLabel* lbEsenteIva_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* lbPagamento_ = nullptr;
    CasellaCombinata* cbPagamento_ = nullptr;
    QLabel* lbNota_ = nullptr;
    QLineEdit* txNota_ = nullptr;
    QFrame* picElabInCorso_ = nullptr;
    QFrame* picInvioOrdine_ = nullptr;
    QFrame* picInvioOrdine1_ = nullptr;
    PannelloQuantita* picQuantita_ = nullptr;
    AnteprimaTasti* anteprima_ = nullptr;
};

// The screen's design: 1003 × 690 pixels, the home page's size, so that it covers the home page.
inline constexpr int LarghezzaCarrello = 1003;
inline constexpr int AltezzaCarrello = 690;
