/*
 * Builds the header band in one call: a frame on the screen, then its labels, the family menu and
 * the back command, at fixed pixel positions. The returned struct only points to them, so dropping
 * it deletes nothing.
 */
#include "TestataCatalogo.h"

#include "ComandoIndietro.h"

#include <QFrame>
#include <QLabel>

TestataCatalogo TestataCatalogo::crea(QWidget* schermo, const QString& sottotitolo,
                                      const QVector<MenuFamiglie::Voce>& voci, bool didascalieCliccabili,
                                      const QString& suggerimentoIndietro) {
    TestataCatalogo t;
    t.picTestata = new QFrame(schermo);
    t.picTestata->setObjectName(QStringLiteral("picTestata"));
    // The width is read once, here, so the screen must already have its final width.
    t.picTestata->setGeometry(0, 0, schermo->width(), 86);
    t.picTestata->setMouseTracking(true);

    t.lbTitolo = new QLabel(QStringLiteral("SELEZIONA ARTICOLI"), t.picTestata);
    t.lbTitolo->setObjectName(QStringLiteral("lbTitolo"));
    t.lbTitolo->setGeometry(22, 18, 300, 28);
    auto* sotto = new QLabel(sottotitolo, t.picTestata);
    sotto->setObjectName(QStringLiteral("lbSottotitolo"));
    sotto->setGeometry(24, 48, 300, 16);

    t.menu = new MenuFamiglie(t.picTestata, voci, didascalieCliccabili);

    ComandoIndietro::Aspetto indietro;
    // Picture, caption and line share the centre x = 967 (947 + 40/2, 927 + 80/2, 937 + 60/2);
    // move them together.
    indietro.immagine = {947, 12, 40, 40};
    indietro.linea = {937, 72, 60, 3};
    indietro.suggerimento = suggerimentoIndietro;
    indietro.anello = Qt::white;
    indietro.fondo = QColor(0x2c, 0x5c, 0xad);
    indietro.coloreLinea = QStringLiteral("#c0392b");
    indietro.didascalia = QStringLiteral("INDIETRO");
    indietro.postoDidascalia = {927, 56, 80, 14};
    t.indietro = new ComandoIndietro(t.picTestata, indietro);
    return t;
}
