#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The descendant of `dove` named `nome` (its objectName), of type T. A test that looks for a control the
// screen does not have stops there, naming it.
template <class T = QWidget> T* Controllo(const QObject* dove, const QString& nome) {
    T* w = dove ? dove->findChild<T*>(nome) : nullptr;
    if (!w) qFatal("no control %s", qPrintable(nome));
    return w;
}
