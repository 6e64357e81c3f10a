#pragma once

#include "Dialoghi.h"

#include <QList>
#include <QQueue>

// The dialogs service of the tests: records every box and answers from a script. An unscripted question
// is answered No (or Annulla where offered); an unscripted input box is cancelled.
class DialoghiFinti : public Dialoghi {
public:
    struct Mostrato {
        QString titolo;
        QString testo;
        Pulsanti pulsanti;
        Icona icona;
    };

    Risposta messaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo) override;
    std::optional<QString> inputBox(const QString& richiesta, const QString& titolo,
                                    const QString& predefinito) override;

    void rispondi(Risposta r) { risposte_.enqueue(r); }
    void rispondiInput(std::optional<QString> testo) { input_.enqueue(std::move(testo)); }

    const QList<Mostrato>& mostrati() const { return mostrati_; }
    QStringList testi() const;
    QString ultimo() const { return mostrati_.isEmpty() ? QString() : mostrati_.last().testo; }
    void azzera() {
        mostrati_.clear();
        risposte_.clear();
        input_.clear();
    }

    // Called for every box before it is answered (a test may look at the screen from here).
    std::function<void(const Mostrato&)> allaComparsa;

private:
    QList<Mostrato> mostrati_;
    QQueue<Risposta> risposte_;
    QQueue<std::optional<QString>> input_;
};
