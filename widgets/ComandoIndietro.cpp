#include "ComandoIndietro.h"

#include "DisegniFinestre.h"

#include <QFrame>
#include <QToolButton>

ComandoIndietro CreaComandoIndietro(QWidget* finestra, QObject* filtro) {
    ComandoIndietro c;
    c.imgBack = new QToolButton(finestra);
    c.imgBack->setObjectName("imgBack");
    c.imgBack->setToolTip("Torna alla Home Page");
    c.imgBack->setIcon(DisegniFinestre::Indietro(88, Qt::white));
    c.imgBack->setIconSize(QSize(40, 40));
    c.imgBack->setGeometry(20, 20, 44, 44);
    c.imgBack->setCursor(Qt::PointingHandCursor);
    c.imgBack->setFocusPolicy(Qt::NoFocus);
    c.imgBack->setMouseTracking(true);
    c.imgBack->installEventFilter(filtro);
    c.lineEsci = new QFrame(finestra);
    c.lineEsci->setObjectName("lineEsci");
    c.lineEsci->setGeometry(24, 68, 36, 3);
    c.lineEsci->hide();
    return c;
}
