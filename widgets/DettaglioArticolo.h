#pragma once

#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class EtichettaAttiva;
class QLabel;
class Recordset;
class SchedeAttive;

// The detail panel `picDettaglio` of a catalogue: a picture box of `twips` (9405 × 4935 unless the
// catalogue says otherwise) whose back colour &H400000 shows as a 30-twip frame around the title row
// ("DETTAGLIO ARTICOLO" and "X", white on black; a click on either raises `chiusura`) and the page
// control `ssTabDettaglio` below it, with the pages of the catalogue's table. A page is grey (&H808080)
// or covered by its named picture box (`picDettaglio1`), which `apri` paints with a gradient from
// &H808080 at its left edge to &HE0E0E0 at its right one. On a page stand its captions (black; one
// array `lbArticoloDettaglio` over the pages: on the first page a caption's index is its value label's,
// on a later one that index past the indexes of the pages before), its value labels (the page's control
// array, objectName name
// + "_" + index, white on &H808080, amounts right-aligned) and its photo on the right.
//
// Rows run top to bottom: the headline (the first row, 435 twips high at 360), then one row every
// 330 twips from 810. A row hidden for good takes no room; a value hidden in confidential mode keeps
// its row and its caption. Hidden when made; the screen fills it, opens and closes it.
class DettaglioArticolo : public QFrame {
    Q_OBJECT

public:
    // One row of a page, top to bottom (the first is the wide headline row): its caption (none when
    // empty), the index of its value label in the page's array and what it shows of the article: the
    // column `colonna`, or what `valore` makes of the row.
    struct Riga {
        QString caption;
        int indice = 0;
        QString colonna;
        bool importo = false;   // a number is shown as an amount with two decimals, right-aligned
        bool riservato = false; // hidden in confidential mode (its caption stays)
        bool nascosta = false;  // caption and value never shown (the value is written all the same)
        bool grassetto = false; // the value in bold
        int larghezza = 0;      // the value label's width in twips (0: the page's own for its kind)
        std::function<QVariant(const Recordset&)> valore;
    };
    struct Pagina {
        QStringList famiglie; // the family captions the page serves
        QString valori;       // the value labels' array name ("lbDettaglioLac")
        QString foto;         // the photo's objectName ("imgDettaglio1"); none when empty
        QVector<Riga> righe;
        // The picture box covering the page, painted with the gradient at each opening
        // ("picDettaglio1"); none when empty: the page is plain grey.
        QString sfondo;
    };

    DettaglioArticolo(const QVector<Pagina>& pagine, QWidget* parent = nullptr, QSize twips = {9405, 4935});

    // Selects the page of `famiglia` (a family no page serves changes nothing and gives false) and
    // writes its value labels from the current row of `articolo`, top to bottom: each value as text in
    // the Italian format, a Null value as an empty label (never the text of an article shown before),
    // the amounts then as amounts with two decimals when they are numbers; `foto` (the screen's photo,
    // empty when it shows none) goes into the page's photo. A column missing from the row (or no
    // current row) throws its Errore; the labels written before it keep their new text.
    bool compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto);

    // Centres the panel in a window whose outer size is `finestra`, paints the pages' picture boxes
    // with their gradient, shows the panel and brings it to the front.
    void apri(QSize finestra);

    // Confidential mode: the reserved values hidden (their captions stay), shown otherwise.
    void applicaConfidenziale(bool confidenziale);

    // Where the controls of the table's page `indice` stand (its picture box, or the page itself): the
    // screen adds its own controls there. A value label of it, and the room that page leaves free below
    // its rows and left of its photo, in that widget's pixels.
    QWidget* pagina(int indice) const;
    QLabel* valore(int pagina, int indice) const;
    QRect spazioLibero(int pagina) const;

signals:
    // A click on the title or on its "X".
    void chiusura();

private:
    struct Costruita {
        QWidget* widget = nullptr; // the page in the page control
        QFrame* sfondo = nullptr;  // the grey or painted box covering it, parent of its controls
        QLabel* foto = nullptr;
        QVector<QLabel*> valori; // in the order of the page's rows
        int fineRighe = 0;       // pixels: the bottom of the last row shown
    };

    QVector<Pagina> descrizioni_;
    QVector<EtichettaAttiva*> lbDettaglio;
    SchedeAttive* ssTabDettaglio = nullptr;
    QVector<Costruita> pagine_;
};
