#pragma once

#include <QDialog>
#include <QString>
#include <QVector>
#include <cstdint>

class AnteprimaTasti;
class CampoMascherato;
class CasellaCombinata;
class ControlloDati;
class DettaglioArticolo;
class PannelloAcquisto;
class EtichettaAttiva;
class FotoLarga;
class GrigliaDati;
class LegendaDisponibilita;
class QCheckBox;
class QFrame;
class QLabel;
class SchedeAttive;
struct FiltriArticoli;

// The catalogue screen of branded contact lenses, branded lens-care solutions and ophthalmic lenses
// ("SELEZIONA ARTICOLI"). The home page sets IndiceMenu and shows it modally (mostraModale); it
// opens at the home page's position, loads the family IndiceMenu names (0 contact lenses, 1 solutions,
// 2 ophthalmic lenses; any other value opens an empty grid) and stays until the optician leaves it with
// the back image, Esc or the window's close button, which all go back to the home page.
//
// The article grid griDati is bound to the screen's own data control adoMarchio (a connection of its
// own, the test account in test mode); the filter lists are read on the session's connection Cn. Every
// value reaches SQL as a bound parameter. Controls carry the names of the original screen as their
// objectName, control arrays as name + "_" + index ("cbOrd_7", "txModello_5", "lbMenu_1").
//
// The procedures below are the screen's own, public so that the home page and the tests reach them;
// each event handler traps its errors (a procedure reports under its own name).
class fmContattologia : public QDialog {
    Q_OBJECT

public:
    explicit fmContattologia(QWidget* parent = nullptr);
    ~fmContattologia() override;

    // Shows the screen modally over `sopra` for the family of a home-page tile (IndiceMenu) and returns
    // when the optician has gone back to the home page.
    static void mostraModale(QWidget* sopra, int16_t indiceMenu);

    // Family chosen on the home page, read when the screen loads.
    int16_t IndiceMenu = 0;

    // --- set-up and family loading -----------------------------------------------------------------
    void Form_Load();
    void sbInizializza_Dati();
    // Loads the family named by the family holder cbOrd(0): filter lists once per showing, tab, query,
    // layout, count, photo, action images, colours. A failed query leaves the grid empty under the new
    // caption (no rows, no count, no action images, no photo).
    void sbCaricaGriglie();
    void cbOrd_Change(int indice);
    void cbCerca_Seleziona(int indice);
    void imgBack_Click();
    void Form_MouseMove();

    // --- family menu and action labels ----------------------------------------------------------------
    void imgMenu_Click(int indice);
    void imgMenu_MouseMove(int indice);
    void lbTastiMenu_Click(int indice);
    void lbTastiMenu_MouseMove(int indice);

    // --- search --------------------------------------------------------------------------------------
    void imgCerca_Click();
    void AvviaLostFocus();
    void sbRicaricaGriglie(const QString& codice);

    // --- layouts and confidential mode ---------------------------------------------------------------
    void sbFormattaGriglia(const QString& genere);
    void GestioneConfidenziale();

    // --- keys ----------------------------------------------------------------------------------------
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyPress(int& keyAscii);
    void txModello_KeyDown(int indice, int keyCode);
    void txModello_KeyPress(int indice, int& keyAscii);
    void txModello_LostFocus(int indice);

    // --- photo and detail panel ------------------------------------------------------------------------
    // The photo of the current article (libero5 with CODICE through CallFoto): "foto non disponibile"
    // for a Null or empty name and for a name with no stored photo; never the picture of an article
    // shown before. Nothing while the screen loads or while the grid is hidden.
    void griDati_RowColChange();
    // The enlarged-photo window with the photo on show and the current article's model.
    void imgFoto_Click();
    // Opens the detail panel of the current article (nothing for an empty list), or closes it when open.
    void imgDettaglioArticolo_Click();
    void imgDettaglioArticolo_MouseMove();
    // Closes the detail panel (its title and its "X"; Esc): the grid and the search controls come back.
    void lbDettaglio_Click(int indice);

    // --- purchase panel (PannelloAcquisto) ---------------------------------------------------------------
    // Opened for the current article by the grid's double click and Enter on the grid
    // (griDati_DblClick), the add image and lbTastiMenu 1 (imgAggiungiCarrello_Click); Enter and F10
    // while it is open add to the cart (lbAggiungi1_Click), Esc closes it leaving the action images
    // hidden; the family menu does nothing while it is open.
    void griDati_DblClick();
    void imgAggiungiCarrello_Click();
    // The add image under the pointer: its label lbTastiMenu 1 grows as under the pointer itself.
    void imgAggiungiCarrello_MouseMove();
    void lbAggiungi1_Click();

    // Screen state read by the tests.
    bool caricamentoInCorso() const { return CaricamentoInCorso; }
    const QString& potereMin() const { return PotereMin; }
    const QString& potereMax() const { return PotereMax; }
    const QString& passoPotere() const { return PassoPotere; }
    ControlloDati* sorgenteArticoli() const { return adoMarchio; }
    PannelloAcquisto* pannelloAcquisto() const { return picQuantita; }
    // The family holder cbOrd(0)'s text.
    QString famiglia() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciTestata();
    void costruisciSchede();
    void costruisciGriglia();
    CasellaCombinata* nuovaCombo(int indice, const QString& nome, QWidget* parent);
    CampoMascherato* nuovoCampo(int indice, const QString& tipo, QWidget* parent);
    // A filter of a search tab under its caption `testo`, at `x` (pixels) on the page.
    CasellaCombinata* comboFiltro(int indice, const QString& nome, const QString& testo, QWidget* pagina,
                                  int x, int larghezza);
    CampoMascherato* campoFiltro(int indice, const QString& testo, QWidget* pagina, int x, int larghezza);

    // The screen's own filter-list loader: "TUTTO" first, then the distinct values of `campo` for family
    // `genere` in the server's order, Null left out; reported under "Carica_Tabelle_Supporto".
    void Carica_Tabelle_Supporto(const QString& genere, const QString& campo, CasellaCombinata* combo);
    FiltriArticoli filtri() const;
    // Refreshes adoMarchio with a new record source. When the query fails the grid is left empty, with no
    // count, action images or photo of earlier rows, and the Errore goes on to the caller's trap.
    void applicaSorgente(const QString& sql, const QVariantList& parametri);
    // What a load or search leaves after its query: layout, count, colours (and for a load the photo and
    // the action images).
    void dopoCaricamento(const QString& testoConteggio, bool caricamento);
    // A load or search whose query failed: nothing of earlier rows stays on show.
    void svuotaDopoErrore();
    void mostraLatoGriglia(bool visibile);
    // The purchase panel picQuantita is on show (false until it is built).
    bool pannelloQuantitaAperto() const;
    bool pannelloDettaglioAperto() const;
    // Either panel: the family menu ignores clicks.
    bool pannelloAperto() const;
    // "foto non disponibile" with no picture; the photo box hidden too when `nascondiFoto`.
    void fotoNonDisponibile(bool nascondiFoto);
    // Esc with the purchase panel open: its close, then the action images and the count hidden.
    void chiudiQuantitaConEsc();
    // The purchase prices of the panels follow confidential mode.
    void applicaConfidenzialePannelli(bool confidenziale);
    void mostraAzioni(bool visibile);
    // Sets a combo's text by the program without raising the screen's change handlers.
    void testoCombo(CasellaCombinata* combo, const QString& testo);

    // Screen state.
    bool CaricamentoInCorso = false;
    bool TabelleCaricateLac = false;
    bool TabelleCaricateLiquidi = false;
    bool TabelleCaricateLenti = false;
    QString PotereMin, PotereMax, PassoPotere;
    int UltimoMenuEvidenziato = 0;
    bool caricato_ = false;
    bool cambioDaProgramma_ = false;
    bool inLostFocus_ = false;
    bool inChiusura_ = false;

    // Controls.
    ControlloDati* adoMarchio = nullptr;
    AnteprimaTasti* anteprima_ = nullptr;
    QFrame* picTestata = nullptr;
    QLabel* lbTitolo = nullptr;
    QVector<EtichettaAttiva*> imgMenu, lbMenu;
    QVector<QFrame*> shpMenu, Line1;
    QLabel* lbGenere = nullptr;
    EtichettaAttiva* imgBack = nullptr;
    QFrame* lineEsci = nullptr;
    SchedeAttive* ssTab_Principale = nullptr;
    QVector<CasellaCombinata*> cbOrd, cbCerca;
    QVector<CampoMascherato*> txModello;
    QCheckBox* chkLacDisp = nullptr;
    QCheckBox* chkLiqDisp = nullptr;
    QCheckBox* chkOccDispo = nullptr;
    QFrame* shpShape = nullptr;
    EtichettaAttiva* imgCerca = nullptr;
    QLabel* lbRicerca = nullptr;
    GrigliaDati* griDati = nullptr;
    QLabel* cmTips = nullptr;
    EtichettaAttiva* imgFoto = nullptr;
    QLabel* lbNonDisp = nullptr;
    EtichettaAttiva* imgDettaglioArticolo = nullptr;
    EtichettaAttiva* imgAggiungiCarrello = nullptr;
    QVector<EtichettaAttiva*> lbTastiMenu;
    LegendaDisponibilita* picLegenda = nullptr;
    DettaglioArticolo* picDettaglio = nullptr;
    PannelloAcquisto* picQuantita = nullptr;
    FotoLarga* picFotoLarga = nullptr;
};
