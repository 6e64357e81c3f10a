#pragma once

#include "MenuFamiglie.h"

#include <QString>
#include <QVector>

class ComandoIndietro;
class QFrame;
class QLabel;

// The header band of a catalogue screen: `picTestata` across the top of the screen (its width, 86
// pixels high, tracking the pointer), the title `lbTitolo` "SELEZIONA ARTICOLI" with the catalogue's
// subtitle below it, the family menu with the entries `voci`, and the back command with its caption
// "INDIETRO" at the right end. The screen connects the menu's and the back command's signals to its
// own handlers.
struct TestataCatalogo {
    QFrame* picTestata = nullptr;
    QLabel* lbTitolo = nullptr;
    MenuFamiglie* menu = nullptr;
    ComandoIndietro* indietro = nullptr;

    static TestataCatalogo crea(QWidget* schermo, const QString& sottotitolo,
                                const QVector<MenuFamiglie::Voce>& voci, bool didascalieCliccabili,
                                const QString& suggerimentoIndietro);
};
