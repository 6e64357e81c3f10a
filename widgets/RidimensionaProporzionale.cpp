/*
 * Scales from a stored design rectangle and font instead of the last scaled values, so rounding
 * does not pile up over many resizes. A pass gathers the widgets, takes in at the previous pass's
 * scale what changed since, then applies the present scale and remembers what each widget really
 * got. Comparing with those remembered values is how the next pass tells the program's changes
 * from its own.
 */
#include "RidimensionaProporzionale.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A QFont holds its size either in pixels or in points, the other reading -1, so the unit is
// returned with the number.
qreal dimensioneFont(const QFont& f, bool& pixel) {
    pixel = f.pixelSize() > 0;
    return pixel ? f.pixelSize() : f.pointSizeF();
}

bool postoDaLayout(const QWidget* w) {
    const QWidget* padre = w->parentWidget();
    return padre && padre->layout() && padre->layout()->indexOf(w) >= 0;
}

} // namespace

RidimensionaProporzionale::RidimensionaProporzionale(QWidget* finestra)
    : QObject(finestra), finestra_(finestra), progetto_(finestra->size()) {
    QList<QWidget*> figli;
    raccogli(finestra_, figli);
    for (QWidget* w : figli)
        registra(w, 1, 1);
    finestra_->installEventFilter(this);
}

qreal RidimensionaProporzionale::scalaX() const {
    return progetto_.width() > 0 ? qreal(finestra_->width()) / progetto_.width() : 1;
}

qreal RidimensionaProporzionale::scalaY() const {
    return progetto_.height() > 0 ? qreal(finestra_->height()) / progetto_.height() : 1;
}

void RidimensionaProporzionale::escludi(QWidget* w) {
    esclusi_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] { esclusi_.remove(w); });
    // Only the descendants' states go; the one of `w` stays, since `w` itself is still scaled.
    for (QWidget* figlio : w->findChildren<QWidget*>())
        stati_.remove(figlio);
}

void RidimensionaProporzionale::raccogli(QWidget* w, QList<QWidget*>& elenco) const {
    if (esclusi_.contains(w)) return;
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        auto* figlio = static_cast<QWidget*>(o);
        // Skipping here also skips the descent, so nothing below such a child is gathered.
        if (figlio->isWindow() || postoDaLayout(figlio)) continue;
        elenco << figlio;
        raccogli(figlio, elenco);
    }
}

void RidimensionaProporzionale::registra(QWidget* w, qreal sx, qreal sy) {
    // Must be read before `stati_[w]`, which inserts the entry.
    const bool nuovo = !stati_.contains(w);
    Stato& s = stati_[w];
    const QRect g = w->geometry();
    if (nuovo || s.applicato != g) {
        // At scale 2, a widget the program put at x 100 with width 50 gets design x 50 and width
        // 25.
        s.rettangolo = QRectF(g.x() / sx, g.y() / sy, g.width() / sx, g.height() / sy);
        s.applicato = g;
    }
    bool pixel = false;
    const qreal f = dimensioneFont(w->font(), pixel);
    if (nuovo || s.fontApplicato != f || s.pixel != pixel) {
        s.pixel = pixel;
        s.font = f / std::min(sx, sy);
        s.fontApplicato = f;
    }
    if (nuovo) connect(w, &QObject::destroyed, this, [this, w] { stati_.remove(w); });
}

void RidimensionaProporzionale::applica() {
    if (applicando_) return;
    applicando_ = true;
    QList<QWidget*> figli;
    raccogli(finestra_, figli);
    // First take in what the program changed or made since the last pass, at the scale it was done at
    // (and before any font is changed here, so that an inherited font is not mistaken for a change).
    for (QWidget* w : figli)
        registra(w, scalaApplicataX_, scalaApplicataY_);
    const qreal sx = scalaX(), sy = scalaY(), sf = std::min(sx, sy);
    for (QWidget* w : figli) {
        Stato& s = stati_[w];
        const int x = int(std::lround(s.rettangolo.left() * sx));
        const int y = int(std::lround(s.rettangolo.top() * sy));
        // Edges are rounded, not sizes, so that neighbours still touch: at scale 1.5, spans 0-5
        // and 5-10 become 0-8 and 8-15, while rounded widths of 8 and 8 would end at 16.
        const int destra = int(std::lround((s.rettangolo.left() + s.rettangolo.width()) * sx));
        const int basso = int(std::lround((s.rettangolo.top() + s.rettangolo.height()) * sy));
        w->setGeometry(x, y, std::max(destra - x, 0), std::max(basso - y, 0));
        if (s.font > 0) {
            QFont f = w->font();
            if (s.pixel)
                f.setPixelSize(std::max(1, int(std::lround(s.font * sf))));
            else
                f.setPointSizeF(std::max<qreal>(1, s.font * sf));
            w->setFont(f);
        }
        bool pixel = false;
        // Read back, not copied from the request: minimum and maximum sizes may have bounded it,
        // and the difference would look like a change by the program.
        s.applicato = w->geometry();
        s.fontApplicato = dimensioneFont(w->font(), pixel);
    }
    scalaApplicataX_ = sx;
    scalaApplicataY_ = sy;
    applicando_ = false;
}

bool RidimensionaProporzionale::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_ && evento->type() == QEvent::Resize) applica();
    return QObject::eventFilter(oggetto, evento);
}
