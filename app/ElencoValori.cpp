/*
 * Fills a picker from an article's "|" separated list and checks a typed power against such a
 * list. The two treat an empty item differently: it ends the filling, but the check passes over
 * it.
 */
#include "ElencoValori.h"

#include "ElencoCombo.h"
#include "NumeriItaliani.h"

#include <QStringList>

int RiempiDaElenco(ElencoCombo& picker, const QVariant& lista) {
    if (!lista.isValid() || lista.isNull()) return 0;
    const QString testo = lista.toString();
    if (testo.isEmpty()) return 0;
    int aggiunte = 0;
    for (const QString& voce : testo.split(QLatin1Char('|'))) {
        if (voce.isEmpty()) break;
        picker.aggiungiVoce(voce);
        ++aggiunte;
    }
    return aggiunte;
}

bool PotereLACSelezionatoCorretto(const QVariant& sfero, const QString& potere) {
    using NumeriItaliani::aValuta;
    using NumeriItaliani::eNumero;
    // This comes before the test of potere, so with a Null list even a text that is not a number
    // is accepted.
    if (!sfero.isValid() || sfero.isNull()) return true;
    if (!eNumero(potere)) return false;
    const Valuta cercato = aValuta(potere);
    for (const QString& voce : sfero.toString().split(QLatin1Char('|')))
        if (eNumero(voce) && aValuta(voce) == cercato) return true;
    return false;
}
