/*
 * Stateless checks on one character code at a time; `TastoFiltrato` chains them, upper case first
 * and type check second.
 */
#include "FiltroTasti.h"

#include <QChar>

namespace {

bool cifra(int k) {
    return k >= '0' && k <= '9';
}

} // namespace

int fn_Filtra_Tasti(int keyAscii, const QString& tipo) {
    const bool controllo = keyAscii == 8 || keyAscii == 3;
    if (tipo == QLatin1String("I")) return controllo || cifra(keyAscii) ? keyAscii : 0;
    if (tipo == QLatin1String("D")) return controllo || keyAscii == 47 || cifra(keyAscii) ? keyAscii : 0;
    if (tipo == QLatin1String("E")) {
        if (keyAscii == 46 || keyAscii == 44) return 44;
        return controllo || cifra(keyAscii) ? keyAscii : 0;
    }
    return 0;
}

void sbVerifica_Tasto(int& keyAscii, const QString& tipo) {
    // These codes leave before the type is looked at, so an apostrophe (39) passes in a "D" field
    // although `fn_Filtra_Tasti` would give 0 for it.
    switch (keyAscii) {
    case 40:
    case 38:
    case 37:
    case 39:
    case 13:
        return;
    default:
        break;
    }
    if (tipo == QLatin1String("E")) {
        if (keyAscii != 45) keyAscii = fn_Filtra_Tasti(keyAscii, tipo);
    } else if (tipo == QLatin1String("D")) {
        keyAscii = fn_Filtra_Tasti(keyAscii, tipo);
    }
}

int TastoMaiuscolo(int keyAscii) {
    if (keyAscii <= 0 || keyAscii > 0xFFFF) return keyAscii;
    const QChar c{char16_t(keyAscii)};
    // Half of a surrogate pair is no character by itself and has no case.
    if (c.isSurrogate()) return keyAscii;
    const QChar maiuscolo = c.toUpper();
    // µ has no capital of its own: its upper case is the Greek Μ, which is not what a shop types.
    if (maiuscolo.script() != c.script()) return keyAscii;
    return maiuscolo.unicode();
}

int TastoFiltrato(int keyAscii, const QString& tipo) {
    // In an "E" field "a" goes from 97 to 65 and then to 0, while "." stays 46 and then becomes
    // 44.
    int k = TastoMaiuscolo(keyAscii);
    sbVerifica_Tasto(k, tipo);
    return k;
}
