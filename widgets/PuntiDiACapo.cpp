/*
 * Copies a text for display and adds invisible break points to its overlong words, going through
 * it as alternating runs of blanks and words. A second pass changes nothing, since the added
 * spaces already count as breaks.
 */
#include "PuntiDiACapo.h"

#include <QTextBoundaryFinder>

namespace {

constexpr QChar SpazioSenzaLarghezza(0x200B);

// Where a word-wrapping label may already break: a blank or the zero-width space itself.
bool interruzione(QChar c) {
    // Tested separately because isSpace() does not count the zero-width space as a blank.
    return c.isSpace() || c == SpazioSenzaLarghezza;
}

} // namespace

QString PuntiDiACapo(const QString& testo) {
    QString mostrato;
    QTextBoundaryFinder caratteri(QTextBoundaryFinder::Grapheme, testo);
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = inizio;
        if (interruzione(testo[inizio])) {
            while (fine < testo.size() && interruzione(testo[fine]))
                ++fine;
            mostrato += QStringView(testo).sliced(inizio, fine - inizio);
            inizio = fine;
            continue;
        }
        while (fine < testo.size() && !interruzione(testo[fine]))
            ++fine;
        const QStringView parola = QStringView(testo).sliced(inizio, fine - inizio);
        // The size is in UTF-16 units: 40 plain letters stay whole, while 41 get 40 break points.
        if (parola.size() <= ParolaLungaMassima) {
            mostrato += parola;
        } else {
            // Between the characters as they are seen.
            caratteri.setPosition(inizio);
            qsizetype da = inizio;
            // Stopping before fine leaves the last character to the append below, so no break
            // point trails the word.
            for (qsizetype a = caratteri.toNextBoundary(); a != -1 && a < fine;
                 a = caratteri.toNextBoundary()) {
                mostrato += QStringView(testo).sliced(da, a - da);
                mostrato += SpazioSenzaLarghezza;
                da = a;
            }
            mostrato += QStringView(testo).sliced(da, fine - da);
        }
        inizio = fine;
    }
    return mostrato;
}
