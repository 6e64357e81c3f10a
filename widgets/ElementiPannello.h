#pragma once

#include "PannelloFlottante.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

#include <cstdint>

class CasellaCombinata;
class QPushButton;
class QWidget;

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
