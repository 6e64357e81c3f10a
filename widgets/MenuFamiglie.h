#pragma once

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>

class EtichettaAttiva;
class QFrame;

// The family menu along the top of a catalogue screen. Each entry, numbered as its screen numbers it
// (not necessarily 0, 1, 2, ...), is a picture `imgMenu_<n>`, its caption `lbMenu_<n>` below it, the
// rounded frame `shpMenu_<n>` around both (hidden; it marks the family on show) and, when the entry
// gives one, a separator `Line1_<n>`. Geometry is in pixels of the parent (the screen's header band).
//
// A click on the picture (and on the caption, when the menu is so made) raises `clic`; the pointer over
// the picture (never over the caption) raises `sopra`. The screen runs its own handlers from there:
// `incornicia` moves the frame, `evidenzia` the hover highlight (caption colour &HFF and picture top 100
// twips for the entry under the pointer, &HC00000 and 180 twips for the others; nothing while the pointer
// stays on the entry highlighted last or on the framed entry).
class MenuFamiglie : public QObject {
    Q_OBJECT

public:
    struct Voce {
        int indice = 0;
        QString caption;
        QPixmap disegno;
        QString suggerimento; // the picture's tooltip (none when empty)
        QRect immagine;
        QRect didascalia;
        QRect cornice;
        QRect linea;           // the separator after the entry; none when empty
        bool nascosta = false; // built but never shown
    };

    // `didascalieCliccabili`: a click on a caption acts as a click on its picture.
    MenuFamiglie(QWidget* genitore, const QVector<Voce>& voci, bool didascalieCliccabili);

    bool ha(int indice) const { return immagini_.contains(indice); }
    EtichettaAttiva* immagine(int indice) const { return immagini_.value(indice); }
    EtichettaAttiva* didascalia(int indice) const { return didascalie_.value(indice); }
    QFrame* cornice(int indice) const { return cornici_.value(indice); }

    // Every frame and every separator hidden, then the entry's frame shown; false (every frame hidden)
    // for an entry the menu does not have.
    bool incornicia(int indice);
    // The frame of the entry is on show.
    bool incorniciata(int indice) const;
    // The hover highlight for the entry under the pointer.
    void evidenzia(int indice);
    // The frames drawn as the screen's design draws them: a rounded border of `bordo` (0x00BBGGRR),
    // transparent inside.
    void impostaCornice(uint32_t bordo);
    // The entry highlighted last (UltimoMenuEvidenziato), 0 at first.
    int ultimoEvidenziato() const { return ultimo_; }
    void impostaUltimoEvidenziato(int indice) { ultimo_ = indice; }

signals:
    void clic(int indice);
    void sopra(int indice);

private:
    void stileDidascalia(int indice, bool evidenziata);

    QMap<int, EtichettaAttiva*> immagini_;
    QMap<int, EtichettaAttiva*> didascalie_;
    QMap<int, QFrame*> cornici_;
    QMap<int, QFrame*> linee_;
    int ultimo_ = 0;
};
