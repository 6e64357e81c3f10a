#pragma once

#include "PannelloFlottante.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

#include <cstdint>

class CasellaCombinata;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SelettoreQuantita;

// The building blocks of the catalogues' quantity panels (PannelloFlottante): the rounded sub-panels of
// the pickers, the pickers with their heading, the "+" and "-" buttons of a stepper, and the style
// sheet that draws them (the panel adds it to its own).

// The dark colour of the panels' captions on their light gradient (0xBBGGRR).
inline constexpr uint32_t TestoPannelloQuantita = 0x33271D;

// The look of a catalogue's quantity panel: 560 pixels wide, a title bar of 30 with the caption
// "QUANTITA' DA AGGIUNGERE AL CARRELLO" in 9.5 points, the dark frame and blue border; `altezzaInterno`
// pixels of inner area.
PannelloFlottante::Aspetto AspettoPannelloQuantita(int altezzaInterno);

// The style of the blocks below: sub-panels, headings, fields, combos, buttons and unit options.
QString FoglioStilePannello();

// A sub-panel of the pickers at `posto` of `genitore` (a rounded translucent box), named `nome`;
// hidden.
QWidget* NuovoSottopannello(QWidget* genitore, const QString& nome, QRect posto);

// A picker: the combo `nome` (its list only) at `posto` of `genitore`, with its heading `intestazione`
// above it at the top of `genitore` (objectName "lb" + nome).
CasellaCombinata* NuovoSelettore(QWidget* genitore, const QString& nome, const QString& intestazione,
                                 QRect posto);

// The "+" (index 0, at `piu`) and "-" (index 1, at `meno`) buttons of a stepper, named nome + "_" +
// index, in bold of `punti` points, out of the focus chain; a click calls `clic` with the index.
QVector<QPushButton*> NuoviPiuMeno(QWidget* genitore, const QString& nome, QRect piu, QRect meno,
                                   double punti, const std::function<void(int)>& clic);

// The foot of a quantity panel, from the height `y` of `genitore` (`larghezza` wide): the heading
// "Quantità" over the quantity stepper (a text that is no number stops it), the unit price `lbAcquisto1`
// and the total `lbTotale1` right-aligned beside it, the note's caption and the note field `txNotaRiga`
// (no more bytes than a line's note holds on the server). Captions in `colore` (0xBBGGRR).
struct PiedeQuantita {
    SelettoreQuantita* quantita = nullptr;
    QLabel* lbAcquisto1 = nullptr;
    QLabel* lbTotale1 = nullptr;
    QLineEdit* txNotaRiga = nullptr;
};
PiedeQuantita NuovoPiedeQuantita(QWidget* genitore, int y, int larghezza, uint32_t colore);

// The head of a quantity panel on `genitore` (`larghezza` wide), made in this order: the model's title
// `lbModello1` (white, word-wrapped), the three price lines `lbConfid_0`..`_2` (white, `testoPrezzi`
// each, only the first shown), the hidden cost and multiplier `lbCosto` and `lbMoltiplicatore` ("0", in
// `colore`, 0xBBGGRR), the caption "Totale" `lbConfidienz_2` over the total `lbTotale`, both
// right-aligned at the right end.
struct TestaQuantita {
    QLabel* lbModello1 = nullptr;
    QVector<QLabel*> lbConfid;
    QLabel* lbCosto = nullptr;
    QLabel* lbMoltiplicatore = nullptr;
    QLabel* lbConfidienz2 = nullptr;
    QLabel* lbTotale = nullptr;
};
TestaQuantita NuovaTestaQuantita(QWidget* genitore, int larghezza, const QString& testoPrezzi,
                                 uint32_t colore);
