/*
 * Turns a unit price and a typed quantity into the amounts and captions of a line, leaving the
 * total empty when either is missing.
 */
#include "PrezzoShowroom.h"

#include "Errore.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"

namespace {

const QString NonDisponibile = QStringLiteral("non disp.");

// To cents, halves away from zero.
Valuta centesimi(Valuta importo) {
    const int64_t u = importo.unita();
    // The remainder keeps the sign of the amount, hence two tests. With 10000 units to one euro,
    // 45,005 is 450050: remainder 50, result 450100, or 45,01.
    const int64_t resto = u % 100;
    int64_t cent = u - resto;
    if (resto >= 50) cent += 100;
    if (resto <= -50) cent -= 100;
    return Valuta::daUnita(cent);
}

} // namespace

PrezzoShowroom PrezzaShowroom(std::optional<Valuta> conf, const QString& quantita) {
    PrezzoShowroom p;
    p.costo = conf;
    p.moltiplicatore = quantita;
    const std::optional<Valuta> q = NumeriItaliani::valutaSeNumero(quantita);
    if (conf && q) {
        try {
            // The unrounded price is multiplied: 0,125 times 2 gives 0,25, though the unit price
            // shows as 0,13.
            p.totale = centesimi(*conf * *q);
        } catch (const Errore&) {
            // A total beyond the currency range (a quantity of fifteen digits) is none.
        }
    }
    p.testoCosto = conf ? TestoNumero(*conf) : QString();
    p.prezzoUnitario = conf ? FormattaImporto(centesimi(*conf)) : NonDisponibile;
    p.testoTotale = p.totale ? FormattaImporto(*p.totale) : NonDisponibile;
    p.acquisto = QStringLiteral("Acquisto: ") + p.prezzoUnitario;
    p.totaleRiga = QStringLiteral("Totale: ") + p.testoTotale;
    return p;
}
