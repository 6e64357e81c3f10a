#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The bank gateway's payment component, created anew for each payment start. It takes the payment's
// seventeen values as text, one by one, in the order of `Valore`; `eseguiInizializzazione` then asks the
// gateway to open a payment and returns a 16-bit status: 0 when the gateway accepted it (the payment id
// and the address of the bank's payment page can then be read), anything else when it refused or could
// not be reached (the error text can then be read). While the initialisation runs the component may
// report its progress any number of times through `StatusMessage`, on the calling thread.
//
// No text the component reports (status messages, error text) ever holds the terminal password.
class PagamentoCarta : public QObject {
    Q_OBJECT
public:
    // The values, in the order they are set.
    enum class Valore {
        IndirizzoWeb,      // the gateway's host
        Porta,             // the gateway's port
        Contesto,          // the path of the gateway's initialisation service
        IdTerminale,       // the shop terminal's id
        PasswordTerminale, // the shop terminal's password (a secret)
        Azione,            // the action code, "1" for a purchase
        Lingua,            // the language of the payment page
        UrlRisposta,       // the page the bank returns to after the payment
        UrlErrore,         // the page the bank returns to after an error
        Importo,           // the amount, with a decimal point
        Divisa,            // the currency code
        IdTraccia,         // the shop's reference of the payment
        Udf1,              // user fields 1 to 5
        Udf2,
        Udf3,
        Udf4,
        Udf5,
    };
    static constexpr int NumeroValori = 17;

    // Statuses of the initialisation. Only 0 means accepted.
    static constexpr int16_t Accettato = 0;
    static constexpr int16_t Rifiutato = -1;     // the gateway answered, and refused or answered nonsense
    static constexpr int16_t SenzaRisposta = -2; // no answer: bad address, unreachable, secure link or HTTP
    static constexpr int16_t TempoScaduto = -3;  // no answer within the component's time limit

    using Fabbrica = std::function<std::unique_ptr<PagamentoCarta>()>;

    ~PagamentoCarta() override = default;

    virtual void imposta(Valore valore, const QString& testo) = 0;
    // Synchronous: returns when the gateway answered, refused or the time limit passed; never hangs.
    virtual int16_t eseguiInizializzazione() = 0;
    // Meaningful only after a status other than 0.
    virtual QString testoErrore() const = 0;
    // Meaningful only after status 0.
    virtual QString idPagamento() const = 0;
    virtual QString paginaPagamento() const = 0;

    // A new component of the installed kind. Errore 429 (the component cannot be created) when no kind
    // is installed or the installed one cannot be created on this system.
    static std::unique_ptr<PagamentoCarta> crea();
    // Installs the kind `crea` makes; an empty one leaves none.
    static void impostaFabbrica(Fabbrica fabbrica);
    // Lets the installed kind get ready for its first payment (what it loads once for all of them) without
    // holding the caller: `preparazione` returns at once and leaves the work to a thread of its own. Does
    // nothing when none is installed.
    static void prepara();
    static void impostaPreparazione(std::function<void()> preparazione);

signals:
    void StatusMessage(const QString& messaggio);
};
