#pragma once

#include "ElencoCombo.h"

#include <QComboBox>
#include <QString>

// The combo of the screens: an editable combo whose text is its own, apart from its list. Emptying the
// list leaves the text as it was; adding items never changes it; the text need not be one of the items.
// Two notifications, kept apart:
//   - `testoCambiato`: the text changed, by typing, by choosing an item, or by the program
//     (`impostaTesto`, `selezionaIndice`); raised at once, inside the call that changed it, and only when
//     the text is really different from what it was;
//   - `voceScelta`: an item was chosen, from the list by the user or by the program (`selezionaIndice`);
//     raised after `testoCambiato`.
// The selected item is the one whose text the combo shows: typing another text leaves no item
// selected; setting a text that equals an item (exactly), or adding the item that equals the text while
// none is selected, selects that item.
//
// It draws its own drop-down arrow, whatever the style sheet of its screen makes of the drop-down
// button, and its list opens at least as wide as its longest item. The accessibility tools name it by
// its caption, not by its text (AccessibileCasellaCombinata).
class CasellaCombinata : public QComboBox, public ElencoCombo {
    Q_OBJECT

public:
    explicit CasellaCombinata(QWidget* parent = nullptr);

    void svuotaElenco() override;
    void aggiungiVoce(const QString& voce) override;
    int numeroVoci() const override { return count(); }
    // The item at `indice`; empty text outside the list.
    QString voce(int indice) const override { return itemText(indice); }
    int indiceSelezionato() const override;
    // Selects the item at `indice` (its text becomes the combo's text); -1 clears the selection and keeps
    // the text. Errore 380 for any other position outside the list.
    void selezionaIndice(int indice) override;
    QString testo() const override { return currentText(); }
    void impostaTesto(const QString& testo) override;

    // A combo whose text cannot be typed, only chosen from the list or set by the program.
    void impostaSoloElenco(bool soloElenco);

    void showPopup() override;

signals:
    void testoCambiato();
    void voceScelta(int indice);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // Runs a change of the underlying combo without notifications, then raises `testoCambiato` when the
    // text differs from the one last notified.
    template <class Modifica> void silenzioso(Modifica&& modifica);
    void notificaSeCambiato();

    bool silenzio_ = false;
    QString ultimoTesto_;
};
