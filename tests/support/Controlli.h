#pragma once

#include "Errore.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

// Small helpers every test uses.

// The descendant of `dove` named `nome` (its objectName), of type T. A test that looks for a control the
// screen does not have stops there, naming it.
template <class T = QWidget> T* Controllo(const QObject* dove, const QString& nome) {
    T* w = dove ? dove->findChild<T*>(nome) : nullptr;
    if (!w) qFatal("no control %s", qPrintable(nome));
    return w;
}

// The number of the Errore that `f` throws, 0 when it throws none.
inline int NumeroErrore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.numero;
    }
    return 0;
}
