#pragma once

#include <QString>

// What the procedures of the core ask of a combo box: its list of items and its text. The combo of the
// screens implements it. The text is the combo's own: emptying the list leaves it as it was, and setting
// it does not need a matching item. Items are counted from 0; -1 is no selection.
class ElencoCombo {
public:
    virtual ~ElencoCombo() = default;

    // Empties the list; the text stays.
    virtual void svuotaElenco() = 0;
    // Appends one item at the end of the list.
    virtual void aggiungiVoce(const QString& voce) = 0;
    virtual int numeroVoci() const = 0;
    // The item at `indice` (0 .. numeroVoci() - 1).
    virtual QString voce(int indice) const = 0;

    // The selected item's position, -1 when none is selected.
    virtual int indiceSelezionato() const = 0;
    // Selects an item (its text becomes the combo's text); -1 clears the selection.
    virtual void selezionaIndice(int indice) = 0;

    virtual QString testo() const = 0;
    virtual void impostaTesto(const QString& testo) = 0;
};
