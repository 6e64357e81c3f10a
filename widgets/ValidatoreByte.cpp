#include "ValidatoreByte.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <limits>

ValidatoreByte::ValidatoreByte(int limiteByte, QObject* parent) : QValidator(parent), limite_(limiteByte) {}

QValidator::State ValidatoreByte::validate(QString& testo, int& posizione) const {
    qsizetype eccesso = testo.toUtf8().size() - limite_;
    if (eccesso <= 0) return Acceptable;

    // Whole characters go from just before the cursor, where the new text went in, until it fits.
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    confini.setPosition(posizione);
    int inizio = posizione;
    do {
        const qsizetype precedente = confini.toPreviousBoundary();
        if (precedente < 0) return Invalid;
        eccesso -= testo.mid(precedente, inizio - precedente).toUtf8().size();
        inizio = int(precedente);
    } while (eccesso > 0);
    testo.remove(inizio, posizione - inizio);
    posizione = inizio;
    return Acceptable;
}

void ValidatoreByte::applica(QLineEdit* campo, int limiteByte) {
    // The field's own limit, in UTF-16 units, cuts a long paste before the validator sees it, maybe in
    // the middle of a character. A unit takes at least one byte, so a text cut at twice the byte limit
    // is still too long, and the validator takes its end away, the torn character first.
    campo->setMaxLength(limiteByte > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max()
                                                                         : limiteByte * 2);
    campo->setValidator(new ValidatoreByte(limiteByte, campo));
}
