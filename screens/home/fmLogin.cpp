#include "fmLogin.h"

fmLogin::fmLogin(QWidget* parent) : QWidget(parent) {
    setObjectName("fmLogin");
    setWindowTitle("Lucenta - Accesso al Programma");
    resize(640, 480);
}
