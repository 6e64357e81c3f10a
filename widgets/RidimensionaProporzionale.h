#pragma once

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSize>

class QWidget;

// Keeps every child of a window in proportion to the window: when the window's size changes, each
// child (at any depth) gets its place and size, and its font, scaled from the window's design size to
// the present one — horizontally by the ratio of the widths, vertically by the ratio of the heights,
// fonts by the smaller of the two. The design is what the window and its children look like when the
// helper is made; a child that the program places or re-fonts later, or that is made later, takes its
// new geometry as its design at the present scale. Children placed by a layout, windows, and the
// children of a widget passed to `escludi` are left alone.
class RidimensionaProporzionale : public QObject {
    Q_OBJECT
public:
    explicit RidimensionaProporzionale(QWidget* finestra);

    QSize dimensioneProgetto() const { return progetto_; }
    qreal scalaX() const;
    qreal scalaY() const;

    // `w`'s own children are left to it (a widget that places them itself).
    void escludi(QWidget* w);

    // Scales every child to the window's present size (the window's resize does it by itself).
    void applica();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Stato {
        QRectF rettangolo; // in design units, in the parent's coordinates
        qreal font = 0;    // design size: pixels when `pixel`, else points
        bool pixel = false;
        QRect applicato; // the geometry this helper gave last
        qreal fontApplicato = 0;
    };

    void raccogli(QWidget* w, QList<QWidget*>& elenco) const;
    void registra(QWidget* w, qreal sx, qreal sy);

    QWidget* finestra_;
    QSize progetto_;
    QHash<QWidget*, Stato> stati_;
    QSet<QWidget*> esclusi_;
    qreal scalaApplicataX_ = 1; // the scale of the last pass: what the program did since was done at it
    qreal scalaApplicataY_ = 1;
    bool applicando_ = false;
};
