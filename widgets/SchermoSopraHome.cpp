#include "SchermoSopraHome.h"

#include "GestioneErrore.h"
#include "PaginaIniziale.h"

#include <QCloseEvent>
#include <QKeyEvent>

SchermoSopraHome::SchermoSopraHome(QWidget* genitore, Oscura oscura, Qt::WindowFlags tipo)
    : QDialog(genitore, tipo), oscura_(oscura) {}

void SchermoSopraHome::mettiSopraHome() {
    if (PaginaIniziale* home = Servizi::paginaIniziale()) move(home->posizione());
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

void SchermoSopraHome::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Escape:
        evento->accept();
        imgBack_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}
