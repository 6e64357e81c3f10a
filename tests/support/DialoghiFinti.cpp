/*
 * Each box is recorded, then shown to `allaComparsa`, and only then answered from the front of its
 * queue, so the callback can still script the answer to the very box it is looking at.
 */
#include "DialoghiFinti.h"

Dialoghi::Risposta DialoghiFinti::messaggio(const QString& testo, Pulsanti pulsanti, Icona icona,
                                            const QString& titolo) {
    mostrati_.append({titolo, testo, pulsanti, icona});
    if (allaComparsa) allaComparsa(mostrati_.last());
    if (!risposte_.isEmpty()) return risposte_.dequeue();
    switch (pulsanti) {
    case Pulsanti::Ok:
        return Risposta::Ok;
    case Pulsanti::SiNo:
        return Risposta::No;
    default:
        return Risposta::Annulla;
    }
}

std::optional<QString> DialoghiFinti::inputBox(const QString& richiesta, const QString& titolo,
                                               const QString&) {
    mostrati_.append({titolo, richiesta, Pulsanti::OkAnnulla, Icona::Nessuna});
    if (allaComparsa) allaComparsa(mostrati_.last());
    // A queued nullopt cancels the box, just as an empty queue does; a queued empty string is an
    // answer.
    if (!input_.isEmpty()) return input_.dequeue();
    return std::nullopt;
}

QStringList DialoghiFinti::testi() const {
    QStringList t;
    for (const auto& m : mostrati_)
        t << m.testo;
    return t;
}
