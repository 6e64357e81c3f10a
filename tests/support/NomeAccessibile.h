#pragma once

#include <QString>

class QWidget;

// The name a screen reader gives a control. Through AT-SPI, as the reader itself asks for it, when this
// program's accessibility bridge is on an AT-SPI bus (tools/con-atspi.sh runs a test so); else through
// QAccessible, the interface that the bridge reads it from. Under PRAXILO_ATSPI=1 the AT-SPI bus is
// required: a bridge that cannot be reached there is an error, never a quiet step back to QAccessible.
struct NomeAccessibile {
    QString nome;
    QString via;    // "AT-SPI" or "QAccessible"
    QString errore; // why the name could not be read; empty when it was
};

NomeAccessibile NomeAccessibileDi(QWidget* w);
