#pragma once

#include "Recordset.h"
#include "SchermoSopraHome.h"
#include "VistaCarrello.h"

#include <QSet>
#include <array>
#include <memory>

class CasellaCombinata;
class ComandoIndietro;
class DatabaseLocale;
class EtichettaAttiva;
class GrigliaDati;
class PannelloAttesa;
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
// change of the cart; the lines of an order in flight are tinted (the selected one too, inside bands of
// the selection's colour) and the caption lbInAttesa names it; the changes themselves go through the
// session's DbLocale (the order library's procedures). The grid's current row is the selected line.
//
// The home page is reached through PaginaIniziale only: its position, its overlay and menu when the
// screen closes (SchermoSopraHome), its cart count after every change. Keys: F10 sends the order, F11
// toggles the confidential mode (purchase prices hidden), Esc closes the quantity panel, else the
// screen.
class fmCarrello : public SchermoSopraHome, public VistaCarrello {
    Q_OBJECT

public:
    explicit fmCarrello(QWidget* parent = nullptr);
    ~fmCarrello() override;

    // Shows the screen modally over `sopra` (the home page; may be null): the screen is shown, loads
    // (Form_Load) and runs until it closes; it is gone when the call returns.
    static void mostraModale(QWidget* sopra);

    // The screen's procedures and handlers, by the names the optician's actions reach them (apri, from
    // SchermoSopraHome, shows the screen and loads it without waiting for it to close).
    void Form_Load() override;
    void imgMenu_Click(int indice);
    void GestioneConfidenziale();
    void sbFormattaColonneCarrello();
    void griCarrello_DblClick();

    // VistaCarrello: what the order procedures ask of the screen.
    void mostraRicalcoloInCorso(bool visibile) override;
    void mostraInvioInCorso(bool visibile) override;
    void aggiornaCarrello() override;
    void mostraCarrelloVuoto() override;
    void chiudi() override;

    GrigliaDati* griglia() const { return griCarrello; }
    PannelloQuantita* pannelloQuantita() const { return picQuantita; }
    // The grid's rows: the cart table as the screen last read it.
    const Recordset& righe() const { return rsCarrello_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void costruisci();
    void Form_KeyDown(int& keyCode, int shift) override;
    // Re-reads the cart table into the grid, keeping the selected line where it still exists.
    void leggiCarrello();
    // The lines of an order in flight (sent, its outcome not yet known) tinted, with a caption naming it.
    void mostraRigheInAttesa();
    void mostraTotali();
    void vistaVuota();
    void mostraMenu(bool visibile);
    void evidenziaVoce(int indice);
    void spegniEvidenze();
    void chiudiPannelloQuantita();
    // The ID and description of the selected line; false when there is none.
    bool rigaSelezionata(qint64& id, QString& descrizione) const;

    std::unique_ptr<DatabaseLocale> daoCarrello;
    Recordset rsCarrello_;
    QSet<int> righeInAttesa_; // the grid's model rows of the lines of orders in flight

    GrigliaDati* griCarrello = nullptr;
    QLabel* lbMenu = nullptr;
    QLabel* lbRicerca = nullptr;
    QLabel* imgVuoto = nullptr;
    QFrame* fondoMenu_ = nullptr;
    std::array<EtichettaAttiva*, 5> imgMenu{};     // 1..4
    std::array<EtichettaAttiva*, 5> lbTastiMenu{}; // 1..4
    ComandoIndietro* indietro_ = nullptr;
    std::array<QLabel*, 6> lbTotali{};
    QLabel* lbTotaliPz = nullptr;
    QLabel* lbTotaleValore = nullptr;
    QLabel* lbTotaleImposta = nullptr;
    QLabel* lbTotaleIvato = nullptr;
    QLabel* lbSpesaTrasporto = nullptr;
    QLabel* lbContrassegno = nullptr;
    QLabel* lbEsenteIva = nullptr;
    QLabel* lbInAttesa = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbPagamento = nullptr;
    CasellaCombinata* cbPagamento = nullptr;
    QLabel* lbNota = nullptr;
    QLineEdit* txNota = nullptr;
    PannelloAttesa* picElabInCorso = nullptr;
    PannelloAttesa* picInvioOrdine = nullptr;
    QFrame* picInvioOrdine1 = nullptr;
    PannelloQuantita* picQuantita = nullptr;
};

// The screen's design: 1003 × 690 pixels, the home page's size, so that it covers the home page.
inline constexpr int LarghezzaCarrello = 1003;
inline constexpr int AltezzaCarrello = 690;
