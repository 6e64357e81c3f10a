#pragma once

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
