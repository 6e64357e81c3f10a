#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QVector>

class EtichettaAttiva;
class QLabel;
class Recordset;
class SchedeAttive;

// The lens catalogue's detail panel `picDettaglio` (9405 × 4935 twips): a title row ("DETTAGLIO
// ARTICOLO" and "X", white on black; a click on either raises `chiusura`), and the page control
// `ssTabDettaglio` with one page per family, each with its captions (`lbArticoloDettaglio`), its value
// labels (`lbDettaglioLac`, `lbDettaglioLiq`, `lbDettaglioLof`, objectName name + "_" + index) and its
// photo (`imgDettaglio1` to 3, 3465 × 2445 twips). Hidden when made; the screen shows, hides and places it.
class DettaglioArticolo : public QFrame {
    Q_OBJECT

public:
    explicit DettaglioArticolo(QWidget* parent = nullptr);

    // Selects the page of `famiglia` (the family caption: "LENTI A CONTATTO FIRMATO", "LIQUIDI FIRMATO",
    // "LENTI"; any other text changes nothing) and writes its value labels from the current row of
    // `articolo`, top to bottom: each column's value as text in the Italian format, a Null value as an
    // empty label (never the text of an article shown before), the prices then as amounts with two
    // decimals when they are numbers; `foto` (the picture of the screen's photo, empty when it shows
    // none) goes into the page's photo. A column missing from the row (or no current row) throws its
    // Errore; the labels written before it keep their new text.
    void compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto);

    // Confidential mode: the purchase-price values hidden (their captions stay), shown otherwise.
    void applicaConfidenziale(bool confidenziale);

signals:
    // A click on the title or on its "X".
    void chiusura();

private:
    // One page as built: its family caption, and its value labels in the order of the page's rows.
    struct Pagina {
        QString famiglia;
        QLabel* foto = nullptr;
        QVector<QLabel*> valori;
    };

    QVector<EtichettaAttiva*> lbDettaglio;
    SchedeAttive* ssTabDettaglio = nullptr;
    QVector<Pagina> pagine_;
};
