#pragma once

#include "PannelloFlottante.h"
#include "Recordset.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>

class CampoMascherato;
class CasellaCombinata;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SelettoreQuantita;

// What the quantity panels of the lens and showroom catalogues share (`picQuantita`, "QUANTITA' DA
// AGGIUNGERE AL CARRELLO", AspettoPannelloQuantita with the blocks' style sheet of ElementiPannello): the
// article the panel opened for (its own copy of the row, read by column name) with its family caption,
// the head, the foot with the add button "F10 - Aggiungi al Carrello",
// the memory of the last line added with a power, and the pickers both panels have, whichever of them a
// family shows. A click on the title or its "X" runs `lbQuantitaCarrello_Click`, one on the button
// `lbAggiungi1_Click`.
//
// A panel makes its controls in its own order, which is its tab order: `costruisciTesta` first, then
// its own pickers (filling the shared members it has), then `costruisciPiede`.
class PannelloQuantitaCatalogo : public PannelloFlottante {
    Q_OBJECT

public:
    // The add to the cart (the button, F10 and Enter while open).
    virtual void lbAggiungi1_Click() = 0;
    // The close by the title or its "X", whatever the index.
    virtual void lbQuantitaCarrello_Click(int indice) = 0;
    // The quantity changed (typed, stepped or written on opening).
    virtual void txQuantita1_Change() = 0;
    // The quantity stepper: "+" (0) and "-" (1).
    void cmdPiuMeno_Click(int indice);

    const Recordset& articolo() const { return articolo_; }

signals:
    // The panel opened for an article: the screen hides its list side and its detail panel.
    void apertura();
    // The panel closed; `conAzioni` false when the action images stay hidden (Esc).
    void chiusura(bool conAzioni);

protected:
    PannelloQuantitaCatalogo(QWidget* schermo, int altezzaInterno);

    // The head, made in this order: the model's title `lbModello1` (white, word-wrapped), the three
    // price lines `lbConfid_0`..`_2` (white, `testoPrezzi` each until the panel writes them, only the
    // first shown), the hidden cost and multiplier `lbCosto` and `lbMoltiplicatore` ("0"), the caption
    // "Totale" `lbConfidienz_2` over the total `lbTotale`, both right-aligned at the right end.
    void costruisciTesta(const QString& testoPrezzi);
    // The foot from the height `y`: the heading "Quantità" over the quantity stepper (a text that is no
    // number stops it), the unit price `lbAcquisto1` and the total `lbTotale1` right-aligned beside it,
    // the note's caption and the note field `txNotaRiga` (no more bytes than a line's note holds on the
    // server); the add button at `pulsante` in bold of `punti` points, and below it the line of the last
    // power added at `ultima` in `coloreUltima` (0xBBGGRR); the note follows the quantity in the tab
    // order.
    void costruisciPiede(int y, QRect pulsante, double punti, QRect ultima, uint32_t coloreUltima);

    // The article the panel opens for, of family `famiglia`: a sold-out one (Esaurito "S" and
    // DISPONIBILITA "N") gets its message and false; any other becomes the panel's copy of the row.
    bool prendiArticolo(const Recordset& articolo, const QString& famiglia);

    // The price lines, the total with its caption, the unit price and the line total hidden while
    // `confidenziale`, shown otherwise.
    void mostraPrezzi(bool confidenziale);

    // The memory of the last line added with a power: emptied; the power and quantity now in the panel
    // are those of that line, to the letter; written from the panel's power and quantity, the line
    // shown reading "ultimo potere aggiunto: " with the power, `dettagli`, " - Qta: " and the quantity.
    void svuotaMemoria();
    bool ugualeAllUltima() const;
    void ricordaRiga(const QString& dettagli = {});
    // The question of an add whose values are those of the line just added (Yes and No, question
    // icon): true to add it again.
    static bool ConfermaRipetizione();

    Recordset articolo_;
    QString famiglia_;

    // The control arrays: the head's three price lines, the power stepper's "+" and "-", the two unit
    // options.
    QVector<QLabel*> lbConfid;
    QVector<QPushButton*> cmdPotere;
    QVector<QRadioButton*> optUM;

    // The head.
    QLabel* lbModello1 = nullptr;
    QLabel* lbCosto = nullptr;
    QLabel* lbMoltiplicatore = nullptr;
    QLabel* lbTotale = nullptr;

    // The foot and the memory.
    SelettoreQuantita* quantita_ = nullptr;
    QLineEdit* txQuantita1 = nullptr;
    QLabel* lbAcquisto1 = nullptr;
    QLabel* lbTotale1 = nullptr;
    QLineEdit* txNotaRiga = nullptr;
    QLabel* lbUltimoArticolo = nullptr;
    QLabel* lbUltimoAsse = nullptr;
    QLabel* lbUltimoCilindro = nullptr;

    // The pickers both panels have, made by each in its own places: the power with its stepper, the
    // cylinder, the toric sub-panel, the variant, the unit options.
    QWidget* picPotere = nullptr;
    CampoMascherato* txPotere = nullptr;
    QWidget* picCilindro = nullptr;
    CampoMascherato* txCilindro = nullptr;
    QWidget* picTorica = nullptr;
    QWidget* picVariante = nullptr;
    CasellaCombinata* cbVarianti = nullptr;
    QWidget* picUm = nullptr;

private:
    // The total's caption, and the power and quantity of the last line added, which only the panel
    // itself reads.
    QLabel* lbConfidienz2 = nullptr;
    QLabel* lbUltimoPotere = nullptr;
    QLabel* lbUltimaQta = nullptr;
};
