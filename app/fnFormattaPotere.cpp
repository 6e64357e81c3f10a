/*
 * Passes the typed text through checks in order (empty, number, type, range), then completes the
 * quarter and formats the result. An empty result means that nothing was typed or that the text
 * was refused with a message.
 */
#include "fnFormattaPotere.h"

#include "Dialoghi.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Servizi.h"

QString fnFormattaPotere(const QString& valore, const QString& tipo) {
    if (valore.isEmpty()) return {};
    if (!NumeriItaliani::eNumero(valore)) {
        Servizi::dialoghi().messaggio("Valore Errato", Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
        return {};
    }
    // Other types leave here, checked as numbers but not for range.
    if (tipo != QLatin1String("E")) return valore;

    const double numero = NumeriItaliani::aDouble(valore);
    if (numero < -50 || numero > 50) {
        Servizi::dialoghi().messaggio("Valore non valido: " + valore +
                                          " errato! Inserire un valore compreso tra -10 e +10",
                                      Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
        return {};
    }

    // A single decimal digit 2 or 7 stands for the quarter: ,2 is ,25 and ,7 is ,75.
    QString potere = valore;
    // The comma must be second to last: "1,2" becomes "1,25", while "1,20" and "12" stay as typed.
    const qsizetype n = potere.size();
    if (n >= 2 && potere[n - 2] == QLatin1Char(',') &&
        (potere[n - 1] == QLatin1Char('2') || potere[n - 1] == QLatin1Char('7')))
        potere += QLatin1Char('5');

    const QString testo = FormattaNumero(NumeriItaliani::aDouble(potere), 2);
    if (valore.contains(QLatin1Char('-'))) return testo;
    return QLatin1Char('+') + testo;
}
