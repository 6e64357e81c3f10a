#pragma once

#include <QObject>
#include <QPoint>
#include <QVector>

class EtichettaAttiva;
class QWidget;

// The two actions on a catalogue's current article: the pictures `imgDettaglioArticolo` (detail) and
// `imgAggiungiCarrello` (add to the cart), 44 pixels square, each with its caption below it,
// `lbTastiMenu_0` "dettaglio" and `lbTastiMenu_1` "aggiungi" (120 × 24, centred under the picture). A
// click on a picture or on its caption raises `clic` (0 detail, 1 add); the pointer over either raises
// `sopra` with the same index. `evidenzia` sets a caption bold at 13 points, `spegni` puts both back to
// regular at 12 points. Shown when made; the screen shows and hides them with its views.
class AzioniArticolo : public QObject {
    Q_OBJECT

public:
    // The pictures' top-left corners, in pixels of `schermo`.
    AzioniArticolo(QWidget* schermo, QPoint dettaglio, QPoint aggiungi,
                   const QString& suggerimentoDettaglio = {}, const QString& suggerimentoAggiungi = {});

    EtichettaAttiva* dettaglio() const { return imgDettaglioArticolo_; }
    EtichettaAttiva* aggiungi() const { return imgAggiungiCarrello_; }
    const QVector<EtichettaAttiva*>& etichette() const { return lbTastiMenu_; }

    void evidenzia(int indice);
    void spegni();
    void mostra(bool visibili);

signals:
    void clic(int indice);
    void sopra(int indice);

private:
    EtichettaAttiva* imgDettaglioArticolo_;
    EtichettaAttiva* imgAggiungiCarrello_;
    QVector<EtichettaAttiva*> lbTastiMenu_;
};
