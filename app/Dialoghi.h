#pragma once

#include <QString>
#include <optional>

// Message boxes and input boxes. Every box the client shows goes through the one installed service,
// so that tests can answer questions and read what was shown.
class Dialoghi {
public:
    enum class Pulsanti { Ok, SiNo, OkAnnulla, SiNoAnnulla };
    enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
    enum class Risposta { Ok, Si, No, Annulla };

    static inline const QString TitoloProgramma = QStringLiteral("Praxilo");

    virtual ~Dialoghi() = default;

    // A modal message box; the title is the program's unless one is named.
    virtual Risposta messaggio(const QString& testo, Pulsanti pulsanti = Pulsanti::Ok,
                               Icona icona = Icona::Nessuna, const QString& titolo = TitoloProgramma) = 0;
    // A modal input box; nothing when the user cancels.
    virtual std::optional<QString> inputBox(const QString& richiesta, const QString& titolo = TitoloProgramma,
                                            const QString& predefinito = {}) = 0;

    // A plain box: OK only, no icon, the program's title.
    void avviso(const QString& testo) { messaggio(testo); }
    // A Yes/No question with the question icon; true only for an explicit Yes.
    bool domanda(const QString& testo, const QString& titolo = TitoloProgramma) {
        return messaggio(testo, Pulsanti::SiNo, Icona::Domanda, titolo) == Risposta::Si;
    }
};
