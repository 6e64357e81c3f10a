/*
 * Moves two indexes inward past the blanks and copies what lies between; a text of blanks only
 * gives an empty one.
 */
#include "SenzaSpazi.h"

QString SenzaSpazi(const QString& testo) {
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && testo[inizio] == ' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == ' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}
