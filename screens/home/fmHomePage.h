#pragma once

#include "PaginaIniziale.h"

#include <QWidget>

#include <array>
#include <cstdint>

class BrowserIncorporato;
class EtichettaAttiva;
class Forma;
class QTimer;
class RidimensionaProporzionale;

// The home page: the hub from which every other screen is reached. A borderless window of 15048 × 10356
// twips (1003 × 690 pixels) with its own move, minimise, maximise and exit controls; every child keeps
// its proportions when the window is resized. It greets the optician, shows the catalogue tiles that the
// optician's warehouse allows, the menu bar, the cart count, the promotions with the advertising page
// and its countdown, and on maintenance stations the picture upload and version publishing commands. It
// runs the keep-alive of the server connection. While it is open it is the session's home page
// (Servizi::paginaIniziale) for the screens it opens.
//
// The controls carry the names the screens and the tests know them by (objectName, with "(k)" for the
// element k of an array). "Visible" below means the control's own flag (not hidden), whether or not the
// window is on screen. Every handler traps its errors and hands them to the error report.
class fmHomePage : public QWidget, public PaginaIniziale {
    Q_OBJECT
public:
    // Builds the window and loads it (Form_Load): call with the session filled by the login.
    explicit fmHomePage(QWidget* genitore = nullptr);
    ~fmHomePage() override;

    // The timers fire by themselves unless this is switched off before the window is made (tests drive
    // the tick handlers themselves; the timers are still started and stopped as the window says).
    static void impostaTimerAutomatici(bool automatici);

    // PaginaIniziale.
    QPoint posizione() const override;
    void visualizzaMenu(bool visibile) override;
    void nascondiOscura() override;
    void scriviQuantitaCarrello(const QString& testo) override;
    QString quantitaCarrello() const override;

    // Handlers, named control_event.
    void Form_Activate();
    void Form_KeyDown(int keyCode);
    void AzzeraEvidenziazioni();
    void imgCategorie_Click(int index);
    void lbCategorie_Click(int index) { imgCategorie_Click(index); }
    void imgMenu_Click(int index);
    void lbMenu_Click(int index) { imgMenu_Click(index); }
    void lbCategorie_MouseMove(int index);
    void lbMenu_MouseMove(int index);
    void lbPromo_MouseMove(int index);
    void lbQtaCarrello_Click();
    void Image1_Click();
    void Image2_Click();
    void lbChiudi_Click(int index);
    void lbVersione_DblClick();
    void imgUpload_Click();
    void imgAggiorna_Click();
    void Timer1_Timer();
    // The keep-alive's count of Timer1 ticks: the query runs at the fifth.
    int16_t ContatoreKeepAlive = 0;
    void Timer2_Timer();
    void timer_blocco_Timer();
    void lbPromo_Click(int index);
    void imgEsciBrowser_Click();
    // Fills the promotion labels from lc_promozioni; true when at least one was filled.
    bool ApriPromozioni();
    // Re-reads the remembered login of the local database (no screen calls it).
    void CheckConfigurazione();

    bool bloccoPubblicita() const { return BloccoPubblicita; }
    // True while the window fills its screen (Image2).
    bool ingrandita() const { return ingrandita_; }
    // The countdown state of the advertising band: "0" at start, then "1", "2", "3" (ended).
    QString tagPubblicita() const { return tagPubblicita_; }
    RidimensionaProporzionale* ridimensionamento() const { return resizeKit_; }

    // Controls (owned by the window).
    EtichettaAttiva* lbRagioneSociale = nullptr;
    EtichettaAttiva* lbDemo = nullptr;
    EtichettaAttiva* lbTest = nullptr;
    EtichettaAttiva* lbVersione = nullptr;
    EtichettaAttiva* lbTitolo = nullptr;
    EtichettaAttiva* lbOmbreggiato = nullptr;
    std::array<EtichettaAttiva*, 11> lbCategorie{};
    std::array<Forma*, 11> shpContorno{};
    std::array<Forma*, 11> shpCategoria{};
    std::array<EtichettaAttiva*, 14> imgMenu{};     // 0..4 menu bar, 5..13 tile pictures
    std::array<EtichettaAttiva*, 9> imgCategorie{}; // only 8, the laboratory, exists
    std::array<EtichettaAttiva*, 5> lbMenu{};
    EtichettaAttiva* lbQtaCarrello = nullptr;
    EtichettaAttiva* imgMenuCarrello = nullptr;
    EtichettaAttiva* lbQtaCarrello2 = nullptr;
    QWidget* picOscura = nullptr;
    std::array<EtichettaAttiva*, 2> lbChiudi{};
    EtichettaAttiva* Image1 = nullptr;
    EtichettaAttiva* Image2 = nullptr;
    EtichettaAttiva* imgUpload = nullptr;
    EtichettaAttiva* imgAggiorna = nullptr;
    QWidget* picAggiornamento = nullptr;
    EtichettaAttiva* lbAggiorna = nullptr;
    EtichettaAttiva* imgVerde = nullptr;
    std::array<EtichettaAttiva*, 2> imgAffittasi{};
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* timer_blocco = nullptr;
    QWidget* picPubblicita = nullptr;
    EtichettaAttiva* lbTesto = nullptr;
    std::array<EtichettaAttiva*, 10> lbPromo{};
    std::array<EtichettaAttiva*, 2> lbPromozioni{};
    EtichettaAttiva* lbNessunaPromozione = nullptr; // "Nessuna comunicazione al momento." in the empty card
    QWidget* picPromozioni = nullptr;               // the card behind the promotion list
    BrowserIncorporato* WebBrowser1 = nullptr;
    // Said in the page's place, over no control, once a page was asked of a browser that cannot show any
    // (its module missing): the home page stays as it is, no empty page over it.
    EtichettaAttiva* lbPagineNonMostrabili = nullptr;
    QWidget* picEsciBrowser = nullptr;
    EtichettaAttiva* imgEsciBrowser = nullptr;
    QWidget* picPromo = nullptr;

    // The pictures of the tiles: tile k → imgMenu(n) or imgCategorie(8).
    QWidget* immagineTessera(int tessera) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciIntestazione();
    void costruisciMenu();
    void costruisciTessere();
    void costruisciPromozioni();
    void costruisciPannelli();
    // Places tile k's frame, highlight, picture and caption in the rectangle `r` (window pixels).
    void posizionaTessera(int k, const QRect& r);
    // The tiles shown take the first cells of the grid, in the grid's order.
    void disponiTessere();
    void collega();
    void Form_Load();
    // Form_Unload: false when the window must stay loaded.
    bool Form_Unload();
    void ConnessioneAttivaMySql();

    bool BloccoPubblicita = false;
    QString tagPubblicita_ = QStringLiteral("0");
    bool segnalazioneKeepAlive_ = false;
    bool scaricato_ = false;
    bool ingrandita_ = false; // filling the screen (Image2)
    QRect geometriaNormale_;  // the place and size to go back to
    RidimensionaProporzionale* resizeKit_ = nullptr;
    class QWindow* finestraTasti_ = nullptr;
};
