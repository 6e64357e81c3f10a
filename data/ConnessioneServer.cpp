#include "ConnessioneServer.h"

#include "IstruzioneOdbc.h"
#include "OdbcHandle.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct ConnessioneServer::Impl {
    OdbcHandle dbc;
    bool aperta = false;
    int timeoutComando = 4000;
};

ConnessioneServer::ConnessioneServer() : d_(std::make_unique<Impl>()) {}

ConnessioneServer::~ConnessioneServer() {
    chiudi();
}

namespace {

// One connection attempt, run apart so that the caller can stop waiting when the server takes the
// connection but never answers (the driver bounds only the TCP connect by its login time-out). An
// attempt given up frees its own handle when the driver returns.
struct Tentativo {
    std::mutex m;
    std::condition_variable cv;
    bool finito = false;
    bool abbandonato = false;
    OdbcHandle dbc;
    SQLRETURN esito = SQL_ERROR;
};

} // namespace

void ConnessioneServer::apri(const QString& stringaConnessione, TimeOut timeOut) {
    chiudi();
    stringa_ = stringaConnessione;
    d_->timeoutComando = timeOut.comandoSecondi;
    auto tentativo = std::make_shared<Tentativo>();
    tentativo->dbc = OdbcHandle(SQL_HANDLE_DBC, OdbcHandle::ambiente());
    SQLHDBC dbc = tentativo->dbc.get();
    const auto secondi = [](int s) {
        return reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, s)));
    };
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, secondi(timeOut.connessioneSecondi), 0);
    std::thread([tentativo, testo = stringaConnessione.toUtf8()]() mutable {
        SQLCHAR completa[2048];
        SQLSMALLINT lunghezza = 0;
        const SQLRETURN r =
            SQLDriverConnect(tentativo->dbc.get(), nullptr, reinterpret_cast<SQLCHAR*>(testo.data()), SQL_NTS,
                             completa, sizeof completa, &lunghezza, SQL_DRIVER_NOPROMPT);
        std::lock_guard lock(tentativo->m);
        tentativo->esito = r;
        tentativo->finito = true;
        if (tentativo->abbandonato) {
            if (odbcRiuscito(r)) SQLDisconnect(tentativo->dbc.get());
            tentativo->dbc.libera();
        }
        tentativo->cv.notify_all();
    }).detach();

    std::unique_lock lock(tentativo->m);
    const auto finito = [&] { return tentativo->finito; };
    if (timeOut.connessioneSecondi > 0) {
        if (!tentativo->cv.wait_for(lock, std::chrono::seconds(timeOut.connessioneSecondi), finito)) {
            tentativo->abbandonato = true;
            throw Errore(
                ErroreDriver,
                QString("Il server non ha risposto entro %1 secondi").arg(timeOut.connessioneSecondi));
        }
    } else {
        tentativo->cv.wait(lock, finito);
    }
    tentativo->dbc.controlla(tentativo->esito, "SQLDriverConnect");
    d_->dbc = std::move(tentativo->dbc);
    d_->aperta = true;
}

bool ConnessioneServer::aperta() const {
    return d_->aperta;
}

void ConnessioneServer::chiudi() {
    if (d_->aperta) {
        if (inTransazione_) annulla();
        SQLDisconnect(d_->dbc.get());
    }
    d_->aperta = false;
    d_->dbc.libera();
}

Recordset ConnessioneServer::interroga(const QString& sql, const QVariantList& parametri) const {
    if (!d_->aperta) throw Errore(3704, "Operazione non consentita se l'oggetto è chiuso.");
    IstruzioneOdbc istruzione(d_->dbc.get(), d_->timeoutComando);
    istruzione.esegui(sql, parametri);
    return Recordset(istruzione.leggiTutto());
}

qint64 ConnessioneServer::esegui(const QString& sql, const QVariantList& parametri) const {
    if (!d_->aperta) throw Errore(3704, "Operazione non consentita se l'oggetto è chiuso.");
    IstruzioneOdbc istruzione(d_->dbc.get(), d_->timeoutComando);
    istruzione.esegui(sql, parametri);
    return istruzione.righeModificate();
}

void ConnessioneServer::iniziaTransazione() {
    d_->dbc.controlla(SQLSetConnectAttr(d_->dbc.get(), SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
                      "SQL_ATTR_AUTOCOMMIT");
    inTransazione_ = true;
}

void ConnessioneServer::conferma() {
    const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, d_->dbc.get(), SQL_COMMIT);
    d_->dbc.controlla(r, "SQLEndTran");
    inTransazione_ = false;
    SQLSetConnectAttr(d_->dbc.get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

void ConnessioneServer::annulla() {
    inTransazione_ = false;
    const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, d_->dbc.get(), SQL_ROLLBACK);
    SQLSetConnectAttr(d_->dbc.get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    d_->dbc.controlla(r, "SQLEndTran");
}

qint64 ConnessioneServer::ultimoIdInserito() const {
    Recordset rs = interroga("SELECT LAST_INSERT_ID()");
    return rs.value(0).toLongLong();
}
