#pragma once

class QFrame;
class QObject;
class QToolButton;
class QWidget;

// The back command of the small windows around the home page: the round "back" picture `imgBack` at the
// top left (tooltip "Torna alla Home Page") and its hover underline `lineEsci`, hidden. The window's
// event filter `filtro` receives the picture's events (it shows the underline on hover); the caller
// connects the click.
struct ComandoIndietro {
    QToolButton* imgBack = nullptr;
    QFrame* lineEsci = nullptr;
};

ComandoIndietro CreaComandoIndietro(QWidget* finestra, QObject* filtro);
