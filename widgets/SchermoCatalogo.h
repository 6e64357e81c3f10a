#pragma once

#include "CondizioneArticoli.h"
#include "DettaglioArticolo.h"
#include "LayoutGriglia.h"
#include "MenuFamiglie.h"
#include "SchermoSopraHome.h"
#include "TabelleSupporto.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

class AzioniArticolo;
class CampoMascherato;
class CasellaCombinata;
class ComandoIndietro;
class ControlloDati;
class EtichettaAttiva;
class FotoArticolo;
class FotoLarga;
class GrigliaDati;
class LegendaDisponibilita;
class PannelloFlottante;
class QCheckBox;
class QFrame;
class QLabel;
class SchedeAttive;

// The frame of an article catalogue opened over the home page ("SELEZIONA ARTICOLI", 1024 × 690
// pixels): the header band `picTestata` with the title, the family menu (MenuFamiglie) and the back
// command; the search tab strip `ssTab_Principale` built from a table of tabs and filters, with the
// search button `imgCerca` in its frame `shpShape`; the article grid `griDati` bound to the screen's own
// data control `adoMarchio`; the count `cmTips`, the prompt `lbRicerca`, the photo of the current article
// (FotoArticolo), the actions "dettaglio" and "aggiungi" (images and labels `lbTastiMenu_0`, `_1`), the
// availability legend, the detail panel `picDettaglio` (its pages a table of the catalogue's), the
// enlarged photo `picFotoLarga` and the catalogue's own quantity panel `picQuantita`.
//
// A catalogue is described by its families: the family holder `cbOrd_0` (a hidden combo) holds the
// caption of the family on show; each family names its GENERE, the search tab a load selects, the filter
// lists it loads once per showing, its grid layout. The screen adds what its design makes different by
// overriding the hooks below; the procedures keep the names the screens' handlers have.
//
// The load and the search run the same steps: the data control's record source is replaced and
// refreshed (the grid follows it; a failed query leaves it empty, with no count, action images or photo
// of earlier rows, and the error goes to the procedure's trap), then the layout of the family, the
// count, the photo of the new current row, the action images (for a load), the availability colours.
//
// Modes: the list, the quantity panel open, the detail panel open. While a panel is open the family
// menu ignores clicks and the keys act by mode (Form_KeyDown). Every value reaches SQL as a bound
// parameter.
class SchermoCatalogo : public SchermoSopraHome {
    Q_OBJECT

public:
    // A filter of a search tab: a combo, a typed field or a check box, at `x` (pixels) on its page with
    // its caption above it (none when empty). Its objectName is `nome` (control arrays: name + "_" +
    // index, "cbOrd_7", "txModello_5").
    struct FiltroRicerca {
        enum class Tipo { Combo, Campo, Casella };
        Tipo tipo = Tipo::Combo;
        QString nome;
        QString didascalia; // a check box's own text
        int x = 0;
        int larghezza = 0;
        QString tipoIngresso;  // a field's input type (its tooltip): "E", "D", "I" or none
        bool nascosto = false; // built, never shown
        bool allineatoADestra = false;
        QString nomeAccessibile;
    };
    struct SchedaRicerca {
        QString caption;
        QString chiave;
        QVector<FiltroRicerca> filtri;
    };

    // One filter list a family load fills (once per showing): the distinct values of `campo` for the
    // family `genere`, or, with no `campo`, the one item "TUTTO".
    struct ElencoFiltro {
        QString combo; // objectName of the combo
        QString genere;
        QString campo;
        OpzioniElencoArticoli opzioni;
    };

    struct Famiglia {
        QString caption; // the family holder's text
        QString genere;  // GENERE of the load
        int scheda = 0;  // search tab a load selects (1-based; 0 leaves it)
        QVector<ElencoFiltro> elenchi;
        QString ordine = QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO");
        LayoutGriglia layout;
    };

    struct Descrizione {
        QString sottotitolo;
        QVector<MenuFamiglie::Voce> menu;
        bool didascalieMenuCliccabili = true;
        QString suggerimentoIndietro = QStringLiteral("Torna alla pagina iniziale");
        QString suggerimentoCerca = QStringLiteral("Cerca");
        // The tooltips of the detail and add pictures (none when empty).
        QString suggerimentoDettaglio;
        QString suggerimentoAggiungi;
        QVector<SchedaRicerca> schede;
        QVector<Famiglia> famiglie;
        // The layout of a family holder text no family has.
        LayoutGriglia layoutAltro;
        // Columns hidden in confidential mode (positions), whatever the family.
        QVector<int> colonneRiservate;
        QVector<DettaglioArticolo::Pagina> pagineDettaglio;
        QSize dimensioneDettaglio{9405, 4935}; // the detail panel, twips
        // The fixed lists sbInizializza_Dati fills: combo objectName -> items, and the text it sets.
        QVector<std::pair<QString, QStringList>> elenchiFissi;
        QVector<std::pair<QString, QString>> testiFissi;
    };

    // Family chosen on the home page, read when the screen loads.
    int16_t IndiceMenu = 0;

    // --- loading and searching ---------------------------------------------------------------------
    void sbInizializza_Dati();
    // Loads the family named by the family holder: its filter lists once per showing, its tab, its
    // query, then the steps after a load. A family holder text no family has keeps the record source.
    void sbCaricaGriglie();
    // The search with the filters of family code `codice` (sorgenteRicerca), then the steps after it.
    void sbRicaricaGriglie(const QString& codice);
    void sbFormattaGriglia(const QString& genere);
    void GestioneConfidenziale();

    // --- menu, back and action labels ----------------------------------------------------------------
    void imgMenu_Click(int indice);
    virtual void imgMenu_MouseMove(int indice);
    void lbTastiMenu_Click(int indice);
    void lbTastiMenu_MouseMove(int indice);
    void Form_MouseMove();

    // --- keys ----------------------------------------------------------------------------------------
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

    // --- photo and detail ----------------------------------------------------------------------------
    // The photo of the current article (libero5 and CODICE, FotoArticolo); nothing while the screen
    // loads or while the grid is hidden.
    void griDati_RowColChange();
    void imgFoto_Click();
    // Opens the detail panel of the current article (nothing for an empty list), or closes it.
    void imgDettaglioArticolo_Click();
    void imgDettaglioArticolo_MouseMove();
    // The add image under the pointer: its label lbTastiMenu 1 grows as under the pointer itself.
    void imgAggiungiCarrello_MouseMove();
    // Closes the detail panel: the grid and the search controls come back.
    void lbDettaglio_Click(int indice);

    // --- quantity panel ------------------------------------------------------------------------------
    // Opens the catalogue's quantity panel for the current article.
    virtual void griDati_DblClick() = 0;
    void imgAggiungiCarrello_Click();
    // The add to the cart of the open panel (F10, Enter, its button).
    virtual void lbAggiungi1_Click() = 0;

    // Screen state read by the tests.
    bool caricamentoInCorso() const { return CaricamentoInCorso; }
    ControlloDati* sorgenteArticoli() const { return adoMarchio; }
    // The family holder's text.
    QString famiglia() const;

protected:
    SchermoCatalogo(const Descrizione& descrizione, QWidget* genitore = nullptr,
                    Oscura oscura = Oscura::Nascondi);
    ~SchermoCatalogo() override;

    // The catalogue's quantity panel: made by the screen (a child of it), given once.
    void impostaPannello(PannelloFlottante* pannello);
    PannelloFlottante* pannello() const { return picQuantita_; }

    // --- hooks ---------------------------------------------------------------------------------------
    // The family holder's text a menu entry writes, after setting the screen's values that entry sets
    // (power range, ...). Errore 9 for an entry the catalogue has not.
    virtual QString famigliaDellaVoce(int indice) = 0;
    // The menu entry of the home page's IndiceMenu; nothing opens no family.
    virtual std::optional<int> voceIniziale() const = 0;
    // Prepares a family load (filter lists, tab) and gives its record source; nothing keeps the one set.
    // The default does it from the families' table.
    virtual std::optional<SorgenteArticoli> preparaFamiglia(const QString& famiglia);
    // The record source of a search of family code `codice` with the filters on screen.
    virtual SorgenteArticoli sorgenteRicerca(const QString& codice) = 0;
    // The columns hidden in confidential mode for the family on show.
    virtual QVector<int> colonneRiservate(const QString& famiglia) const;
    // The purchase prices of the panels follow confidential mode.
    virtual void applicaConfidenzialePannelli(bool confidenziale);
    // Enter while no panel is open: true when the screen used it (a search field's own Enter).
    virtual bool invioGestito() { return false; }
    // Esc with the quantity panel open.
    virtual void chiudiPannelloConEsc() = 0;
    // A filter combo's text changed (not by the program), a combo's item was chosen, a typed field lost
    // the focus: `nome` is the control's objectName.
    virtual void filtroCambiato(const QString& nome) {}
    virtual void filtroScelto(const QString& nome) {}
    virtual void filtroLasciato(const QString& nome) {}
    // Whether the keys the screen acts on are kept from the focused control (true) or go on to it.
    virtual bool consumaTasti() const { return true; }

    // The index of a control array's element from its objectName ("cbOrd_7" gives 7), -1 for another
    // array.
    static int indiceDi(const QString& nome, const QString& array);
    // The index of the model field `txModello_<n>` with the focus, -1 when none has it.
    int campoRicercaAttivo() const;
    // The detail panel has been filled for the article on show, before it opens: the screen writes its
    // own controls of the page (a notes box, ...).
    virtual void dettaglioCompilato(const QString& famiglia, const Recordset& articolo) {}

    void Form_Load() override;
    void Form_Unload() override;

    // --- building blocks the screens use -------------------------------------------------------------
    CasellaCombinata* combo(const QString& nome) const;
    CampoMascherato* campo(const QString& nome) const;
    QCheckBox* casella(const QString& nome) const;
    // A combo's text, a field's text, a check box's state by objectName (empty / false for none).
    QString testo(const QString& nome) const;
    bool spuntata(const QString& nome) const;
    // Sets a combo's text by the program without raising the screen's change handlers.
    void testoCombo(CasellaCombinata* combo, const QString& testo);
    // Loads one filter list (the screen's change handlers stay quiet meanwhile).
    void caricaElenco(const ElencoFiltro& elenco);
    const Famiglia* famigliaDi(const QString& caption) const;

    // The views.
    void mostraLatoGriglia(bool visibile);
    void mostraAzioni(bool visibile);
    // The list view while a change of filter reloads (grid and search hidden, the prompt shown) and after.
    void vistaRicarica(bool inCorso);
    // The views around the quantity panel: opened (detail panel, grid side, photo, actions hidden),
    // closed (grid side, actions as `conAzioni`, the photo of the current row).
    void vistaPannelloAperto();
    void vistaPannelloChiuso(bool conAzioni);
    bool pannelloQuantitaAperto() const;
    bool pannelloDettaglioAperto() const;
    bool pannelloAperto() const;

    // Screen state.
    bool CaricamentoInCorso = false;
    QSet<QString> elenchiCaricati_; // families whose filter lists are loaded in this showing

    // Controls.
    ControlloDati* adoMarchio = nullptr;
    QFrame* picTestata = nullptr;
    QLabel* lbTitolo = nullptr;
    QLabel* lbGenere = nullptr;
    MenuFamiglie* menu_ = nullptr;
    ComandoIndietro* indietro_ = nullptr;
    SchedeAttive* ssTab_Principale = nullptr;
    QFrame* shpShape = nullptr;
    EtichettaAttiva* imgCerca = nullptr;
    GrigliaDati* griDati = nullptr;
    QLabel* lbRicerca = nullptr;
    QLabel* cmTips = nullptr;
    FotoArticolo* foto_ = nullptr;
    EtichettaAttiva* imgDettaglioArticolo = nullptr;
    EtichettaAttiva* imgAggiungiCarrello = nullptr;
    QVector<EtichettaAttiva*> lbTastiMenu;
    LegendaDisponibilita* picLegenda = nullptr;
    DettaglioArticolo* picDettaglio = nullptr;
    FotoLarga* picFotoLarga = nullptr;

    // The search button's click.
    virtual void imgCerca_Click() = 0;

    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisciTestata();
    void costruisciSchede();
    void costruisciGriglia();
    template <class T> T* filtro(const QString& nome) const { return qobject_cast<T*>(filtri_.value(nome)); }
    void applicaSorgente(const SorgenteArticoli& sorgente);
    void dopoCaricamento(const QString& testoConteggio, bool caricamento);
    void svuotaDopoErrore();

    Descrizione descrizione_;
    QMap<QString, QWidget*> filtri_;
    PannelloFlottante* picQuantita_ = nullptr;
    AzioniArticolo* azioni_ = nullptr;
    bool cambioDaProgramma_ = false;
};
