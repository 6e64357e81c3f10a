#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class EtichettaAttiva;
class QLabel;
class Recordset;
class SchedeAttive;

// The detail panel `picDettaglio` of a catalogue (9405 × 4935 twips): a title row ("DETTAGLIO
// ARTICOLO" and "X", white on black; a click on either raises `chiusura`), and the page control
// `ssTabDettaglio` with the pages of the catalogue's table, each with its captions
// (`lbArticoloDettaglio`), its value labels (the page's control array, objectName name + "_" + index)
// and its photo. Hidden when made; the screen shows, hides and places it.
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
        bool importo = false;   // a number is shown as an amount with two decimals
        bool riservato = false; // hidden in confidential mode (its caption stays)
        bool nascosta = false;  // caption and value never shown (the value is written all the same)
        bool grassetto = false; // the value in bold
        std::function<QVariant(const Recordset&)> valore;
    };
    struct Pagina {
        QStringList famiglie; // the family captions the page serves
        QString valori;       // the value labels' array name ("lbDettaglioLac")
        QString foto;         // the photo's objectName ("imgDettaglio1"); none when empty
        QVector<Riga> righe;
    };

    DettaglioArticolo(const QVector<Pagina>& pagine, QWidget* parent = nullptr);

    // Selects the page of `famiglia` (a family no page serves changes nothing and gives false) and
    // writes its value labels from the current row of `articolo`, top to bottom: each value as text in
    // the Italian format, a Null value as an empty label (never the text of an article shown before),
    // the amounts then as amounts with two decimals when they are numbers; `foto` (the screen's photo,
    // empty when it shows none) goes into the page's photo. A column missing from the row (or no
    // current row) throws its Errore; the labels written before it keep their new text.
    bool compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto);

    // Confidential mode: the reserved values hidden (their captions stay), shown otherwise.
    void applicaConfidenziale(bool confidenziale);

    // The page built for the table's entry `indice` (the screen adds its own controls to it) and a value
    // label of it.
    QWidget* pagina(int indice) const;
    QLabel* valore(int pagina, int indice) const;

signals:
    // A click on the title or on its "X".
    void chiusura();

private:
    struct Costruita {
        QWidget* widget = nullptr;
        QLabel* foto = nullptr;
        QVector<QLabel*> valori; // in the order of the page's rows
    };

    QVector<Pagina> descrizioni_;
    QVector<EtichettaAttiva*> lbDettaglio;
    SchedeAttive* ssTabDettaglio = nullptr;
    QVector<Costruita> pagine_;
};
