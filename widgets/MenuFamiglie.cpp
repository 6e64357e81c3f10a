/*
 * Builds the widgets of a picture menu from a list of entries, then switches their looks by entry
 * number. Pictures, captions and frames are each mapped under that number for every entry, so a
 * number found in one of these maps is in the other two; separators exist only for some entries.
 * Clicks and pointer moves leave as signals and change nothing here: framing and highlighting wait
 * for the owner's calls. The widgets are children of the parent widget, which deletes them.
 */
#include "MenuFamiglie.h"

#include "ColoriVb.h"
#include "EtichettaAttiva.h"
#include "Tavolozza.h"
#include "Twips.h"

#include <QFrame>

namespace {

// The picture's top in twips, at rest and highlighted.
constexpr int TopImmagineRiposo = 180;
constexpr int TopImmagineEvidenziata = 100;

} // namespace

MenuFamiglie::MenuFamiglie(QWidget* genitore, const QVector<Voce>& voci, bool didascalieCliccabili)
    : QObject(genitore) {
    for (const Voce& v : voci) {
        const int i = v.indice;
        // Created before the picture and the caption so that it lies beneath them: later siblings
        // stack on top.
        auto* shp = new QFrame(genitore);
        shp->setObjectName(QStringLiteral("shpMenu_%1").arg(i));
        shp->setProperty("cornice", true);
        shp->setGeometry(v.cornice);
        shp->hide();
        cornici_[i] = shp;

        auto* img = new EtichettaAttiva({}, genitore);
        img->setObjectName(QStringLiteral("imgMenu_%1").arg(i));
        img->setPixmap(v.disegno);
        img->setScaledContents(true);
        img->setGeometry(v.immagine);
        img->setCursor(Qt::PointingHandCursor);
        if (!v.suggerimento.isEmpty()) img->setToolTip(v.suggerimento);
        connect(img, &EtichettaAttiva::clic, this, [this, i] { emit clic(i); });
        connect(img, &EtichettaAttiva::movimento, this, [this, i] { emit sopra(i); });
        immagini_[i] = img;

        auto* lb = new EtichettaAttiva(v.caption, genitore);
        lb->setObjectName(QStringLiteral("lbMenu_%1").arg(i));
        lb->setAlignment(Qt::AlignCenter);
        lb->setGeometry(v.didascalia);
        lb->setCursor(Qt::PointingHandCursor);
        if (didascalieCliccabili) connect(lb, &EtichettaAttiva::clic, this, [this, i] { emit clic(i); });
        didascalie_[i] = lb;
        // Finds the caption by its number, so the map must already hold it.
        stileDidascalia(i, false);

        QFrame* linea = nullptr;
        if (!v.linea.isEmpty()) {
            linea = new QFrame(genitore);
            linea->setObjectName(QStringLiteral("Line1_%1").arg(i));
            linea->setProperty("separatore", true);
            linea->setGeometry(v.linea);
            linee_[i] = linea;
        }
        if (v.nascosta) {
            img->hide();
            lb->hide();
            if (linea) linea->hide();
        }
    }
}

void MenuFamiglie::stileDidascalia(int indice, bool evidenziata) {
    didascalie_[indice]->setStyleSheet(
        QStringLiteral("font-size: 7.5pt; font-weight: bold; color: %1;")
            .arg(ColoriVb::qt(evidenziata ? Tavolozza::MenuEvidenziato : Tavolozza::MenuRiposo).name()));
}

void MenuFamiglie::impostaCornice(uint32_t bordo) {
    for (QFrame* f : std::as_const(cornici_))
        f->setStyleSheet(QStringLiteral("background: transparent; border: 1px solid %1; border-radius: 8px;")
                             .arg(ColoriVb::qt(bordo).name()));
}

bool MenuFamiglie::incornicia(int indice) {
    for (QFrame* f : std::as_const(cornici_))
        f->hide();
    // No method here shows the separators again once an entry has been framed.
    for (QFrame* l : std::as_const(linee_))
        l->hide();
    if (!cornici_.contains(indice)) return false;
    cornici_[indice]->show();
    return true;
}

// Also false while the parent is hidden, since isVisible takes the ancestors into account.
bool MenuFamiglie::incorniciata(int indice) const {
    return cornici_.contains(indice) && cornici_[indice]->isVisible();
}

void MenuFamiglie::evidenzia(int indice) {
    if (indice == ultimo_) return;
    if (immagini_.contains(indice)) {
        // Leaving before ultimo_ changes keeps the previous highlight on screen and remembered.
        if (cornici_[indice]->isVisible()) return;
        // Restyling every entry puts the previous one back to rest without looking it up.
        for (auto it = immagini_.begin(); it != immagini_.end(); ++it) {
            const bool evidenziata = it.key() == indice;
            stileDidascalia(it.key(), evidenziata);
            it.value()->move(it.value()->x(),
                             PixelDaTwips(evidenziata ? TopImmagineEvidenziata : TopImmagineRiposo));
        }
    }
    // A number the menu lacks is remembered too, with no entry redrawn.
    ultimo_ = indice;
}
