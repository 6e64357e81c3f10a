#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class EtichettaAttiva;
class QFrame;
class QLabel;
class QWidget;

// The back command of the screens and windows around the home page: the round "back" picture
// `imgBack` (a click raises `clic`), its hover underline `lineEsci` (hidden; shown while the pointer is
// over the picture, hidden again by `spegni`, which the screen's own surface calls on a pointer move)
// and, when the design has one, a caption under the picture. Positions are pixels of the parent.
class ComandoIndietro : public QObject {
    Q_OBJECT

public:
    struct Aspetto {
        QRect immagine{20, 18, 44, 44};
        QRect linea{20, 66, 44, 2};
        QString suggerimento = QStringLiteral("Torna alla Home Page");
        QColor anello = QColor(0xdf, 0xe6, 0xff); // the picture's ring and arrow
        QColor fondo = QColor(0x7a, 0xa2, 0xff, 56);
        QString coloreLinea = QStringLiteral("#dfe6ff");
        // A caption under the picture (`lbIndietro`), none when empty.
        QString didascalia;
        QRect postoDidascalia;
    };

    ComandoIndietro(QWidget* genitore, const Aspetto& aspetto);

    // The look of the small windows around the home page (configuration, picture upload): the picture
    // at the top left of their title band, its amber underline below it.
    static Aspetto finestra();

    EtichettaAttiva* immagine() const { return imgBack_; }
    QFrame* linea() const { return lineEsci_; }

    // The underline hidden.
    void spegni();

signals:
    void clic();

private:
    EtichettaAttiva* imgBack_;
    QFrame* lineEsci_;
};
