/*
 * Runs a stored SQL text over a connection opened only when needed and keeps the rows for whoever
 * is bound to them. Setting the connection text or the record source only stores it; refresh puts
 * both to use, opening the connection through apriSeServe before it queries. Success and failure
 * both end in recordsetCambiato, so listeners can follow that one signal.
 */
#include "ControlloDati.h"

#include "Avvio.h"
#include "Errore.h"
#include "ImpostazioniInstallazione.h"
#include "Sessione.h"

namespace {

// The error the data source gave when it was refreshed with no command text.
Errore testoComandoMancante() {
    return Errore(-2147217908, "Il testo del comando non è stato impostato per l'oggetto comando.");
}

} // namespace

ControlloDati::ControlloDati(QObject* parent) : QObject(parent) {}

ControlloDati::~ControlloDati() = default;

QString ControlloDati::stringaConnessioneCatalogo() {
    return CostruisciStringaConnessione(ImpostazioniInstallazione::valore("ServerCatalogo"), "dblucenta",
                                        "dblucenta", ImpostazioniInstallazione::valore("PasswordServer"));
}

QString ControlloDati::stringaConnessioneModalitaTest() {
    return CostruisciStringaConnessione(sessione().ServerEffettivo, "dblucenta", "administrator",
                                        ImpostazioniInstallazione::valore("PasswordTest"));
}

QString ControlloDati::connectionString() const {
    return stringa_.isEmpty() ? stringaConnessioneCatalogo() : stringa_;
}

void ControlloDati::setConnectionString(const QString& testo) {
    stringa_ = testo;
}

void ControlloDati::setRecordSource(const QString& sql, const QVariantList& parametri) {
    sql_ = sql;
    parametri_ = parametri;
}

bool ControlloDati::connesso() const {
    return cn_ && cn_->aperta();
}

void ControlloDati::chiudi() {
    cn_.reset();
    stringaAperta_.clear();
}

void ControlloDati::apriSeServe() {
    const QString testo = connectionString();
    // Both conditions count: a changed text reopens even a working connection, and a closed one is
    // reopened under the same text.
    if (connesso() && testo == stringaAperta_) return;
    chiudi();
    auto cn = std::make_unique<ConnessioneServer>();
    ConnessioneServer::TimeOut t;
    t.connessioneSecondi = ImpostazioniInstallazione::intero("TimeOutConnessione", 4000);
    t.comandoSecondi = ImpostazioniInstallazione::intero("TimeOutComando", 4000);
    // Opening is part of the refresh: a server that takes the connection and never answers holds the
    // screen no longer than a statement.
    cn->apri(testo, t.entroComando());
    // Stored only once apri has succeeded. If it throws, cn_ stays null and stringaAperta_ empty,
    // so the next refresh tries again.
    cn_ = std::move(cn);
    stringaAperta_ = testo;
}

void ControlloDati::refresh() {
    rs_ = Recordset();
    try {
        // Thrown inside the try so that a blank source, spaces included, also raises the signal.
        // It comes before any connection is opened.
        if (sql_.trimmed().isEmpty()) throw testoComandoMancante();
        apriSeServe();
        rs_ = cn_->interroga(sql_, parametri_);
    } catch (...) {
        rs_ = Recordset();
        // Raised before the error travels on, so listeners already see the empty recordset when
        // the caller handles the failure.
        emit recordsetCambiato();
        throw;
    }
    emit recordsetCambiato();
}
