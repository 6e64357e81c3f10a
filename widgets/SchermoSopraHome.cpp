#include "SchermoSopraHome.h"

#include "AnteprimaTasti.h"
#include "CentraForm.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"

#include <QCloseEvent>
#include <QKeyEvent>

SchermoSopraHome::SchermoSopraHome(QWidget* genitore, Oscura oscura, Qt::WindowFlags tipo)
    : QDialog(genitore, tipo), oscura_(oscura) {
    // The handlers are the screen's own (virtual): they run only once the screen is built. A key still
    // on its way when the screen has closed reaches neither.
    anteprima_ = new AnteprimaTasti(
        this,
        [this](int& keyCode, int shift) {
            if (!chiuso_) Form_KeyDown(keyCode, shift);
        },
        [this](int& keyAscii) {
            if (!chiuso_) Form_KeyPress(keyAscii);
        });
}

SchermoSopraHome::~SchermoSopraHome() {
    // A screen destroyed while on show (the tests' screens) is hidden first: its focused control loses
    // the focus while the screen is still a screen of ours, not in the middle of the dialog's own end.
    hide();
}

void SchermoSopraHome::mettiSopraHome() {
    if (PaginaIniziale* home = Servizi::paginaIniziale()) MettiNelloSchermo(this, home->posizione());
}

void SchermoSopraHome::apri() {
    chiuso_ = false;
    mettiSopraHome();
    show();
    Form_Load();
}

void SchermoSopraHome::apriModale() {
    setWindowModality(Qt::ApplicationModal);
    apri();
    if (!chiuso_) exec();
}

void SchermoSopraHome::imgBack_Click() {
    if (chiuso_) return;
    chiuso_ = true;
    Trappa(QStringLiteral("imgBack_Click"), [&] {
        ChiusuraVersoHome(oscura_ == Oscura::Lascia);
        Form_Unload();
    });
    inChiusura_ = true;
    QDialog::done(QDialog::Accepted);
    inChiusura_ = false;
}

bool SchermoSopraHome::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate && !chiuso_) Form_Activate();
    return QDialog::event(evento);
}

void SchermoSopraHome::done(int risultato) {
    if (!inChiusura_ && !chiuso_) {
        imgBack_Click();
        return;
    }
    QDialog::done(risultato);
}

void SchermoSopraHome::closeEvent(QCloseEvent* evento) {
    // Closed by the window system: the same way back as the back command.
    imgBack_Click();
    evento->accept();
}

void SchermoSopraHome::Form_KeyDown(int& keyCode, int) {
    if (keyCode != 27) return;
    keyCode = 0;
    imgBack_Click();
}

void SchermoSopraHome::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The screen's key handler has had the key already (key preview) and left it to the control,
        // which did not use it: the window does nothing more with it.
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}
