#pragma once

#include "DisponibilitaOcchiale.h"
#include "PannelloFlottante.h"
#include "Recordset.h"
#include "Valuta.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class CasellaCombinata;
class QLabel;
class QLineEdit;
class SelettoreQuantita;

// The quantity panel of the designer-frames screen (`picQuantita`, "QUANTITA' DA AGGIUNGERE AL
// CARRELLO"): the description of the article, the part type `cbTipo` in `picTipo` (with the free text
// `txAltro` for "Altro"), the quantity with its steppers, the unit purchase price and the line total
// (hidden while confidential mode is on), the availability of a frame `lbDispCarrello`, the line note
// `txNotaRiga` and the add button "F10 - Aggiungi al Carrello".
//
// It opens for the current row of a frames result or of the designer stock and keeps its own copy of
// that row: the line added is always the article the panel shows, whatever the grids do meanwhile. The
// frames row's availability is decided once from its warehouse columns when the panel opens. An add
// takes a whole quantity from 1 to 32767 ("Attezione, quantita errata" otherwise) and refuses a price
// below zero (a missing one is added at 0), then writes the cart line
// (RigaCarrelloOcchiale or RigaCarrelloStock), the cart totals and the home page's count, and closes the
// panel; a failed write is reported and leaves the panel open with nothing else changed; a second add
// while one runs is ignored. The note is stored as typed and stays for the next article.
class PannelloOcchiali : public PannelloFlottante {
    Q_OBJECT

public:
    explicit PannelloOcchiali(QWidget* schermo);

    // Opens (or writes again, when open) the panel for the current frame of `occhiale`: the type list of
    // the frames, "Mont. Completa" chosen, no free text, the availability `disponibilita` shown, the
    // description, quantity "1", prices. Placed, painted and shown only when it was hidden.
    void apriOcchiale(const Recordset& occhiale, const DisponibilitaOcchiale& disponibilita,
                      int16_t indiceScheda);
    // The same for the current article of the designer stock: no availability shown; the type list (the
    // spare parts alone for an article sold out at the supplier) is made only when the panel was hidden.
    void apriStock(const Recordset& articolo, int16_t indiceScheda);

    // The purchase price and the total hidden while `confidenziale`.
    void impostaConfidenziale(bool confidenziale);

    // The panel's handlers.
    void cbTipo_Click();
    void cmdPiuMeno_Click(int indice);
    void txQuantita1_Change();
    void CalcolaTotaleOcchiali();
    void lbAggiungi1_Click();
    void lbQuantitaCarrello_Click(int indice);

    // State read by the screen and its tests.
    bool perOcchiale() const { return occhiale_; }
    QLabel* disponibilita() const { return lbDispCarrello; }

    // The type lists: the frames', the stock's, the stock's for an article sold out at the supplier.
    static QStringList TipiOcchiale();
    static QStringList TipiStock(bool esaurito);

signals:
    // The panel closed (by its title, its "X", Esc or after an add): the screen shows its grid again.
    void chiusura();

private:
    void apri(const Recordset& riga, bool occhiale, int16_t indiceScheda, uint32_t sfumatura);
    void elencoTipi(const QStringList& tipi);
    // The add's own steps: the check of the quantity and the cart line.
    bool sceltaValida();
    RigaCarrello rigaCarrello() const;

    Recordset riga_;
    bool occhiale_ = true;
    int16_t indiceScheda_ = 1;
    DisponibilitaOcchiale disponibilita_;
    std::optional<Valuta> costo_;
    bool confidenziale_ = true;

    QLabel* lbModello1 = nullptr;
    QWidget* picTipo = nullptr;
    CasellaCombinata* cbTipo = nullptr;
    QLineEdit* txAltro = nullptr;
    SelettoreQuantita* quantita_ = nullptr;
    QLineEdit* txQuantita1 = nullptr;
    QLabel* lbAcquisto1 = nullptr;
    QLabel* lbTotale1 = nullptr;
    QLabel* lbDispCarrello = nullptr;
    QLabel* lbNotaRiga = nullptr;
    QLineEdit* txNotaRiga = nullptr;
};
