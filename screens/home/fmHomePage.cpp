#include "fmHomePage.h"

fmHomePage::fmHomePage(QWidget* parent) : QWidget(parent) {
    setObjectName("fmHomePage");
    setWindowTitle("Praxilo - Ordini on Line");
    resize(1003, 690);
}
