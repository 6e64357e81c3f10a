#pragma once

#include "LayoutGriglia.h"
#include "PulsanteCerca.h"
#include "Recordset.h"
#include "SchermoSopraHome.h"

#include <QDate>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

class AzioniArticolo;
class CampoMascherato;
class CasellaCombinata;
class ComandoIndietro;
class ControlloDati;
class DettaglioArticolo;
class EtichettaAttiva;
class FotoArticolo;
class FotoLarga;
class GrigliaDati;
class MenuFamiglie;
class PannelloOcchiali;
class QCheckBox;
class QFrame;
class QLabel;
class SchedeAttive;

// The designer-frames catalogue ("SELEZIONA ARTICOLI"), opened over the home page by its tiles "Firmato
// Collezione" (IndiceMenu 0) and "Firmato Scontato" (IndiceMenu 1), always with IndiceScheda 1. Two tabs
// on `ssTabArticoli`:
//   - 1, the frames collection: the search panel `picCerca` over the stock table T_Magazzini (genre,
//     line, model, colour, colour number, sizes, "Solo con Foto", "Disponibile"), run on the session's
//     connection Cn into the screen's own result `rsOcchiali`, shown in `griDatiOcchiali`;
//   - 2, the designer stock: the filter combos of `picCercaStock` over lc_articoli, run by the screen's
//     data control `adoMarchio` (its own connection; the test account in test mode), shown in `griDati`.
// Rows are tinted by their availability; the quantity panel (PannelloOcchiali) adds the current row to the
// cart; the detail panel, the photo of the current row with its enlarged window and the export of the
// visible grid to an Excel 97-2003 workbook act on the tab shown. Confidential mode is on from loading to
// closing (F11 only switches it on): no purchase price is shown, in the grids, the panel or the detail.
//
// Which search panel is shown is the screen's notion of the current tab. Every search field and tick box
// carries its caption as its accessible name (the caption its buddy); the search button's caption and
// frame go with its picture. Every value reaches SQL as a bound parameter. Controls carry the design's names as objectName, control arrays as name + "_" + index
// ("cbDati_2", "txDati_6", "lbRicerca_0", "cbOrd_13").
class fmMontatureFirmate : public SchermoSopraHome {
    Q_OBJECT

public:
    explicit fmMontatureFirmate(QWidget* parent = nullptr);
    ~fmMontatureFirmate() override;

    // Shows the screen modally over `sopra` with the home page's values and returns when the optician has
    // gone back to the home page.
    static void mostraModale(QWidget* sopra, int16_t indiceScheda, int16_t indiceMenu);

    int16_t IndiceScheda = 0;
    int16_t IndiceMenu = 0;

    // --- menu, tabs, keys, confidential mode -------------------------------------------------------
    void imgMenu_Click(int indice);
    // Selects tab `scheda` as the tab strip does: the tab switch runs first when the tab changes.
    void selezionaScheda(int scheda);
    void ssTabArticoli_BeforeTabClick();
    void Form_KeyDown(int& keyCode, int shift) override;
    void GestioneConfidenziale();
    void lbTastiMenu_Click(int indice);
    void lbTastiMenu_MouseMove(int indice);
    void Form_MouseMove();

    // --- searches ------------------------------------------------------------------------------------
    void imgCerca_Click();
    void sbCerca();
    void FormattaGrigliaOcchiali();
    void sbCercaStock();
    void cbOrd_Change(int indice);
    void sbFormattaGriglia(const QString& genere);

    // --- availability --------------------------------------------------------------------------------
    void ImpostaDisponibilita();
    void griDatiOcchiali_Click();

    // --- quantity panel ------------------------------------------------------------------------------
    void griDatiOcchiali_DblClick();
    void griDati_DblClick();
    void imgAggiungiCarrello_Click();
    void lbAggiungi1_Click();
    void lbQuantitaCarrello_Click(int indice);
    void cmdPiuMeno_Click(int indice);

    // --- detail, photos, export ----------------------------------------------------------------------
    void imgDettaglioArticolo_Click();
    void lbDettaglio_Click(int indice);
    void griDatiOcchiali_RowColChange();
    void griDati_RowColChange();
    void imgFotoOcchiali_Click();
    void imgFoto_Click();
    void sbEsporta_Excel();

    // Today, for the export's file name (tests set another day).
    std::function<QDate()> dataOdierna = [] { return QDate::currentDate(); };

    // Screen state read by the tests.
    const Recordset& risultatoOcchiali() const { return rsOcchiali; }
    ControlloDati* sorgenteStock() const { return adoMarchio; }
    PannelloOcchiali* pannelloQuantita() const { return picQuantita; }
    // The tab the search panels stand for: 1 frames, 2 stock.
    int schedaAttiva() const;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisciTestata();
    void costruisciRicerche();
    void costruisciSchede();
    void costruisciAzioni();
    QFrame* pannelloRicerca(const char* nome);
    CasellaCombinata* nuovaCombo(QWidget* dove, const QString& nome, int x, int larghezza);
    CampoMascherato* nuovoCampo(QWidget* dove, const QString& nome, int x, int larghezza);
    void caricaElenchi();
    void testoCombo(CasellaCombinata* combo, const QString& testo);

    // The views.
    void mostraAzioni(bool visibili);
    void vistaPannelloChiuso();
    bool pannelloDettaglioAperto() const;
    bool cercaOcchiali() const; // the frames search panel is shown
    void escRicerca();

    // Screen state.
    Recordset rsOcchiali;
    QString SqlBaseOcchiali;
    bool CaricamentoInCorso = false;
    bool cambioDaProgramma_ = false;
    int schedaMostrata_ = 1;

    // Controls.
    ControlloDati* adoMarchio = nullptr;
    MenuFamiglie* menu_ = nullptr;
    ComandoIndietro* indietro_ = nullptr;
    QFrame* picTestata = nullptr;
    QFrame* picCerca = nullptr;
    QFrame* picCercaStock = nullptr;
    QVector<CasellaCombinata*> cbDati; // 0 .. 3
    QVector<CampoMascherato*> txDati;  // 1 .. 6 (element 0 unused)
    QCheckBox* chkFotoDisp = nullptr;
    QCheckBox* chkOccDispo = nullptr;
    QMap<int, CasellaCombinata*> cbOrd;   // 1 .. 6 and 13
    CampoMascherato* txModello = nullptr; // txModello(0)
    PulsanteCerca cerca_;                 // imgCerca with its caption, in its frame shpShape
    SchedeAttive* ssTabArticoli = nullptr;
    GrigliaDati* griDatiOcchiali = nullptr;
    GrigliaDati* griDati = nullptr;
    QVector<QLabel*> lbRicerca; // 0 frames, 1 stock
    FotoArticolo* fotoOcchiali_ = nullptr;
    FotoArticolo* fotoStock_ = nullptr;
    QLabel* lbArticoliTrovati = nullptr;
    QLabel* lbMenuArticoli = nullptr;
    AzioniArticolo* azioni_ = nullptr;
    EtichettaAttiva* imgExport = nullptr;
    DettaglioArticolo* picDettaglio = nullptr;
    QLabel* lbDisp = nullptr;
    FotoLarga* picFotoLarga = nullptr;
    PannelloOcchiali* picQuantita = nullptr;
};
