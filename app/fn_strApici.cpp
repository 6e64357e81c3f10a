/*
 * Doubles the apostrophes in a value's text: "dell'arco" becomes "dell''arco".
 */
#include "fn_strApici.h"

#include "Errore.h"
#include "FormatoItaliano.h"

QString fn_strApici(const QVariant& valore) {
    if (!valore.isValid() || valore.isNull()) return {};
    QString testo = TestoValore(valore);
    if (!testo.contains(QLatin1Char('\''))) return testo;
    // Measured before doubling, so the result itself may be longer.
    if (testo.size() > 32767) throw Errore::overflow();
    return testo.replace(QLatin1Char('\''), QStringLiteral("''"));
}
