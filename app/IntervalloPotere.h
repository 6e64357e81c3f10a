#pragma once

#include <QString>
#include <QVariant>

// The range and step of the contact-lens power stepper: texts holding numbers with the decimal comma
// ("-25", "25", "0,25"), read as numbers where they are compared or added, and written back as they
// are stored when the stepper reaches a bound.
struct IntervalloPotere {
    QString minimo;
    QString massimo;
    QString passo;
};

// The range of the family menu's branded contact lenses: -25 to 25 by 0,25.
IntervalloPotere IntervalloLentiAContatto();

// The range an article's panel steps in, taken when the panel opens: pre-mounted glasses (`genere`
// "PREMONTATI") 1 to 3,5 by 0,50, by 0,25 when the code begins with "AD" (any case); every other
// article the range of its family, `famiglia`. A Null code counts as a code without "AD".
IntervalloPotere IntervalloPerArticolo(const QString& genere, const QVariant& codice,
                                       const IntervalloPotere& famiglia);

// One step of the power stepper from the text `potere`, up (`indice` 0) or down (1); any other index
// gives the text unchanged, but a text that is not a number always becomes "0" first. Up: from the
// maximum or above nothing changes; otherwise the sum with two decimals, "+" in front when above 0,
// and the maximum as stored ("+" in front) once the value so written reaches it. Down likewise with
// the minimum, which carries "+" only when above 0. Errore 13 when a bound or the step is not a
// number.
QString PotereSuccessivo(const QString& potere, int indice, const IntervalloPotere& intervallo);
