#pragma once

#include <QTabWidget>

// The tab strip of the catalogue and cart screens: tabs counted from 1 in the order they were added,
// each with an optional key ("CAR", "MON", ...). Selecting a tab by the program shows it at once and
// raises `schedaCambiata` as a click does.
class SchedeAttive : public QTabWidget {
    Q_OBJECT

public:
    explicit SchedeAttive(QWidget* parent = nullptr);

    // Appends a tab; its 1-based position.
    int aggiungiScheda(QWidget* pagina, const QString& caption, const QString& chiave = {});
    int numeroSchede() const { return count(); }

    // Shows the tab at `posizione` (1 .. numeroSchede()); Errore 9 outside that range.
    void selezionaScheda(int posizione);
    // The shown tab's position, 0 when the strip has none.
    int schedaSelezionata() const { return currentIndex() + 1; }
    // The position of the tab with that key (case-insensitive), 0 when none has it.
    int posizioneChiave(const QString& chiave) const;
    QString chiave(int posizione) const;
    // The page of the tab at `posizione`; Errore 9 outside the range.
    QWidget* pagina(int posizione) const;

    // A page control without captions: the strip of tabs hidden, the pages switched by the program.
    void impostaBarraVisibile(bool visibile);

signals:
    // The shown tab changed, by a click or by the program; its 1-based position.
    void schedaCambiata(int posizione);

private:
    void controlla(int posizione) const;
};
