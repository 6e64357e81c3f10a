#include "ConnessioneServer.h"

#include "ErroreOdbc.h"
#include "IstruzioneOdbc.h"
#include "OdbcHandle.h"

#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

using SessioneSulServer = ConnessioneServer::SessioneSulServer;

struct ConnessioneServer::Impl {
    OdbcHandle dbc;
    bool aperta = false;    // opened by apri, not closed by chiudi
    bool persa = false;     // found lost: opened again before the next statement
    bool riapribile = true; // not senzaRiapertura
    TimeOut timeOut;
    QString host; // the connection string's server, read once at the opening
    int riaperture = 0;
    SessioneSulServer sessione;    // of the open connection
    QElapsedTimer esecuzioneLetta; // since the run of `sessione` was read
    // The form of the statement reading the run to start from: the first the server has not refused for
    // good on this connection (EsecuzioneServer::leggiCon); the first again once it is opened again.
    int formaEsecuzione = 0;
};

ConnessioneServer::TimeOut ConnessioneServer::TimeOut::entroComando() const {
    TimeOut t = *this;
    if (t.comandoSecondi > 0 && (t.connessioneSecondi <= 0 || t.comandoSecondi < t.connessioneSecondi))
        t.connessioneSecondi = t.comandoSecondi;
    return t;
}

ConnessioneServer::ConnessioneServer() : d_(std::make_unique<Impl>()) {}

ConnessioneServer::~ConnessioneServer() {
    chiudi();
}

namespace {

// The error of a statement that needs the connection opened: MariaDB's server-side prepare refuses it.
constexpr int32_t NonPreparabile = 1295;

// The servers that lately let a wait of the whole time-out pass without an answer, by host: until when
// nothing more is sent to them, so that the statements that follow (the rest of a screen's loading, a
// catalogue's own connection) fail at once instead of each waiting as long again. Any answer from a
// server clears it.
//
// Never destroyed: a statement may still be waiting in the driver when the program ends (a photo's
// fetch left to the process's end, ScaricamentoFoto.cpp), and whatever it does once it wakes, after the
// static objects are gone, passes through here.
struct SenzaRisposta {
    std::mutex m;
    std::map<QString, std::pair<std::chrono::steady_clock::time_point, int>> server;
};
SenzaRisposta& senzaRisposta() {
    static auto* const s = new SenzaRisposta;
    return *s;
}

// The host of a connection string (its SERVER attribute, braces taken off), in lower case.
QString hostDi(const QString& stringa) {
    const int inizio = stringa.indexOf(QLatin1String("SERVER="), 0, Qt::CaseInsensitive);
    if (inizio < 0) return {};
    const int da = inizio + 7;
    QString host;
    if (da < stringa.size() && stringa[da] == '{') {
        for (int i = da + 1; i < stringa.size(); ++i) {
            if (stringa[i] == '}') {
                if (i + 1 < stringa.size() && stringa[i + 1] == '}') {
                    host += '}';
                    ++i;
                    continue;
                }
                break;
            }
            host += stringa[i];
        }
    } else {
        const int fine = stringa.indexOf(';', da);
        host = stringa.mid(da, fine < 0 ? -1 : fine - da);
    }
    return host.toLower();
}

// Whether the wait timed by `tempo` lasted the whole time-out of `secondi` (within the driver's rounding):
// the server let it pass without an answer.
bool attesoTuttoIlTempo(const QElapsedTimer& tempo, int secondi) {
    return secondi > 0 && tempo.elapsed() >= qint64(secondi) * 900;
}

// The server `host` let a wait of `secondi` pass without an answer.
void segnaSenzaRisposta(const QString& host, int secondi) {
    if (secondi <= 0) return;
    SenzaRisposta& s = senzaRisposta();
    std::lock_guard lock(s.m);
    s.server[host] = {std::chrono::steady_clock::now() + std::chrono::seconds(secondi), secondi};
}

void segnaRisposta(const QString& host) {
    SenzaRisposta& s = senzaRisposta();
    std::lock_guard lock(s.m);
    s.server.erase(host);
}

// Throws, at once, while `host` is not waited for again.
void controllaRisposta(const QString& host) {
    SenzaRisposta& s = senzaRisposta();
    std::lock_guard lock(s.m);
    const auto it = s.server.find(host);
    if (it == s.server.end()) return;
    if (std::chrono::steady_clock::now() >= it->second.first) {
        s.server.erase(it);
        return;
    }
    ErroreOdbc e(QString("Il server %1 non ha risposto entro %2 secondi").arg(host).arg(it->second.second),
                 QStringLiteral("08S01"), 0);
    e.inviata = false;
    throw e;
}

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

// A new connection handle opened with `stringa`, the driver's read and write time-outs added. A server
// `host` (the string's own) that lets the whole login time-out pass is not waited for again for one
// command time-out.
OdbcHandle connetti(const QString& stringa, const QString& host, ConnessioneServer::TimeOut timeOut) {
    controllaRisposta(host);
    const int pausa = timeOut.comandoSecondi > 0 ? timeOut.comandoSecondi : timeOut.connessioneSecondi;
    QElapsedTimer tempo;
    tempo.start();
    QString testo = stringa;
    if (timeOut.comandoSecondi > 0)
        testo += QString(";READ_TIMEOUT=%1;WRITE_TIMEOUT=%1").arg(timeOut.comandoSecondi);
    auto tentativo = std::make_shared<Tentativo>();
    tentativo->dbc = OdbcHandle(SQL_HANDLE_DBC, OdbcHandle::ambiente());
    SQLHDBC dbc = tentativo->dbc.get();
    const auto secondi = [](int s) {
        return reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, s)));
    };
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, secondi(timeOut.connessioneSecondi), 0);
    std::thread([tentativo, testo = testo.toUtf8()]() mutable {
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
            segnaSenzaRisposta(host, pausa);
            throw Errore(
                ErroreDriver,
                QString("Il server non ha risposto entro %1 secondi").arg(timeOut.connessioneSecondi));
        }
    } else {
        tentativo->cv.wait(lock, finito);
    }
    if (!odbcRiuscito(tentativo->esito) && attesoTuttoIlTempo(tempo, timeOut.connessioneSecondi))
        segnaSenzaRisposta(host, pausa);
    tentativo->dbc.controlla(tentativo->esito, "SQLDriverConnect");
    segnaRisposta(host);
    return std::move(tentativo->dbc);
}

// The session of the connection `dbc` on the server, with the run of the server; what the server does
// not tell stays unknown. One statement where the server allows it.
SessioneSulServer sessioneDi(SQLHDBC dbc, int timeoutSecondi) {
    const auto interroga = [&](const QString& sql) {
        IstruzioneOdbc i(dbc, timeoutSecondi);
        i.esegui(sql, {});
        return Recordset(i.leggiTutto());
    };
    SessioneSulServer s;
    try {
        const Recordset rs =
            interroga(QString("SELECT p.ID, p.HOST, %1 FROM information_schema.PROCESSLIST p, "
                              "information_schema.GLOBAL_STATUS s WHERE p.ID = CONNECTION_ID() AND "
                              "UPPER(s.VARIABLE_NAME) = 'UPTIME'")
                          .arg(QLatin1String(EsecuzioneServer::LettoColonne)));
        if (rs.recordCount() == 1)
            return {rs.value(0).toLongLong(), rs.textOrEmpty("HOST"), EsecuzioneServer::daRiga(rs, 2)};
    } catch (const Errore&) {
    }
    try {
        const Recordset rs =
            interroga("SELECT ID, HOST FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()");
        if (rs.recordCount() == 1) s = {rs.value(0).toLongLong(), rs.textOrEmpty("HOST"), {}};
        s.esecuzione = EsecuzioneServer::leggi(interroga);
    } catch (const Errore&) {
        // A connection lost at once: its next statement finds it so.
    }
    return s;
}

void chiudiHandle(OdbcHandle& dbc) {
    if (dbc) SQLDisconnect(dbc.get());
    dbc.libera();
}

} // namespace

void ConnessioneServer::apri(const QString& stringaConnessione, TimeOut timeOut) {
    chiudi();
    stringa_ = stringaConnessione;
    d_->timeOut = timeOut;
    d_->host = hostDi(stringaConnessione);
    d_->dbc = connetti(stringaConnessione, d_->host, timeOut);
    d_->sessione = sessioneDi(d_->dbc.get(), timeOut.comandoSecondi);
    d_->esecuzioneLetta.start();
    d_->formaEsecuzione = 0;
    d_->aperta = true;
    d_->persa = false;
}

bool ConnessioneServer::aperta() const {
    return d_->aperta;
}

ConnessioneServer::TimeOut ConnessioneServer::timeOut() const {
    return d_->timeOut;
}

int ConnessioneServer::riaperture() const {
    return d_->riaperture;
}

void ConnessioneServer::chiudi() {
    if (d_->aperta && inTransazione_) terminaTransazione(SQL_ROLLBACK);
    chiudiHandle(d_->dbc);
    d_->aperta = false;
    d_->persa = false;
}

void ConnessioneServer::riapri() const {
    chiudiHandle(d_->dbc);
    // Opening again is part of running a statement.
    const TimeOut t = d_->timeOut.entroComando();
    d_->dbc = connetti(stringa_, d_->host, t);
    d_->sessione = sessioneDi(d_->dbc.get(), t.comandoSecondi);
    d_->esecuzioneLetta.start();
    d_->formaEsecuzione = 0;
    d_->persa = false;
    ++d_->riaperture;
}

void ConnessioneServer::segnaSePersa(const ErroreOdbc& e) const {
    if (e.connessionePersa()) d_->persa = true;
}

// Runs `corpo` on the connection, opened again first when it was found lost, and once more on a new
// connection when it failed on a lost one and may be tried again (see the class's comment).
// `lettura`: the statement only reads.
template <class Corpo> auto ConnessioneServer::conRipresa(bool lettura, Corpo&& corpo) const {
    if (!d_->aperta) throw Errore(3704, "Operazione non consentita se l'oggetto è chiuso.");
    const QString& host = d_->host;
    for (int tentativo = 0;; ++tentativo) {
        controllaRisposta(host);
        if (d_->persa && !d_->riapribile) {
            ErroreOdbc e(QStringLiteral("Connessione al server persa"), QStringLiteral("08003"), 0);
            e.inviata = false;
            throw e;
        }
        if (d_->persa && !inTransazione_) riapri();
        QElapsedTimer tempo;
        tempo.start();
        try {
            if constexpr (std::is_void_v<decltype(corpo())>) {
                corpo();
                segnaRisposta(host);
                return;
            } else {
                auto risultato = corpo();
                segnaRisposta(host);
                return risultato;
            }
        } catch (const ErroreOdbc& e) {
            if (!e.connessionePersa()) {
                segnaRisposta(host);
                throw;
            }
            d_->persa = true;
            const int limite = d_->timeOut.comandoSecondi;
            const bool senzaRisposta = attesoTuttoIlTempo(tempo, limite);
            if (senzaRisposta) segnaSenzaRisposta(host, limite);
            const bool senzaEffetto = !e.inviata || lettura;
            if (tentativo > 0 || inTransazione_ || senzaRisposta || !senzaEffetto || !d_->riapribile) throw;
        }
    }
}

Recordset ConnessioneServer::interroga(const QString& sql, const QVariantList& parametri) const {
    return conRipresa(true, [&] {
        IstruzioneOdbc istruzione(d_->dbc.get(), d_->timeOut.comandoSecondi);
        istruzione.esegui(sql, parametri);
        return Recordset(istruzione.leggiTutto());
    });
}

qint64 ConnessioneServer::esegui(const QString& sql, const QVariantList& parametri) const {
    return conRipresa(false, [&] {
        IstruzioneOdbc istruzione(d_->dbc.get(), d_->timeOut.comandoSecondi);
        // Prepared first even without parameters: a lost connection then shows before the statement
        // is sent, and the statement can be sent again on a new connection.
        try {
            istruzione.prepara(sql);
        } catch (const ErroreOdbc& e) {
            if (e.nativo != NonPreparabile) throw;
            istruzione.esegui(sql, {});
            return istruzione.righeModificate();
        }
        istruzione.eseguiPreparata(parametri);
        return istruzione.righeModificate();
    });
}

ConnessioneServer::Preparata ConnessioneServer::prepara(const QString& sql) const {
    return conRipresa(false, [&] {
        auto istruzione = std::make_unique<IstruzioneOdbc>(d_->dbc.get(), d_->timeOut.comandoSecondi);
        istruzione->prepara(sql);
        return Preparata(this, std::move(istruzione));
    });
}

ConnessioneServer::Preparata::Preparata(const ConnessioneServer* cn,
                                        std::unique_ptr<IstruzioneOdbc> istruzione)
    : cn_(cn), istruzione_(std::move(istruzione)) {}
ConnessioneServer::Preparata::~Preparata() = default;
ConnessioneServer::Preparata::Preparata(Preparata&&) noexcept = default;
ConnessioneServer::Preparata& ConnessioneServer::Preparata::operator=(Preparata&&) noexcept = default;

void ConnessioneServer::Preparata::eseguiRighe(const QList<QVariantList>& righe) {
    try {
        istruzione_->eseguiPreparata(righe);
    } catch (const ErroreOdbc& e) {
        cn_->segnaSePersa(e);
        throw;
    }
}

qint64 ConnessioneServer::Preparata::esegui(const QVariantList& parametri) {
    try {
        istruzione_->eseguiPreparata(parametri);
        return istruzione_->righeModificate();
    } catch (const ErroreOdbc& e) {
        cn_->segnaSePersa(e);
        throw;
    }
}

void ConnessioneServer::iniziaTransazione() {
    // Turning autocommit off changes nothing on the server: it may be tried again as a read.
    conRipresa(true, [&] {
        d_->dbc.controlla(SQLSetConnectAttr(d_->dbc.get(), SQL_ATTR_AUTOCOMMIT,
                                            reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
                          "SQL_ATTR_AUTOCOMMIT");
    });
    inTransazione_ = true;
}

// Ends the open transaction with `fine` (SQL_COMMIT or SQL_ROLLBACK) and turns autocommit on again.
// The error of the end itself, when it failed; nothing otherwise. An end that waited the whole command
// time-out for its answer marks the server as any statement does.
std::optional<ErroreOdbc> ConnessioneServer::terminaTransazione(short fine) {
    inTransazione_ = false;
    std::optional<ErroreOdbc> errore;
    QElapsedTimer tempo;
    tempo.start();
    try {
        d_->dbc.controlla(SQLEndTran(SQL_HANDLE_DBC, d_->dbc.get(), fine), "SQLEndTran");
        segnaRisposta(d_->host);
    } catch (const ErroreOdbc& e) {
        segnaSePersa(e);
        errore = e;
        const int limite = d_->timeOut.comandoSecondi;
        if (!e.connessionePersa())
            segnaRisposta(d_->host);
        else if (attesoTuttoIlTempo(tempo, limite))
            segnaSenzaRisposta(d_->host, limite);
    }
    if (!d_->persa)
        SQLSetConnectAttr(d_->dbc.get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                          0);
    return errore;
}

void ConnessioneServer::conferma() {
    if (auto errore = terminaTransazione(SQL_COMMIT)) throw *errore;
}

void ConnessioneServer::annulla() {
    auto errore = terminaTransazione(SQL_ROLLBACK);
    if (errore && !errore->connessionePersa()) throw *errore;
}

namespace {

// Whether the server's process list shows the session with its id and the client's address and port, and
// the id of the session that asks, read with the run of the server in one statement.
const char* const SessionePresente =
    "(SELECT count(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND HOST = ?), CONNECTION_ID()";

} // namespace

// Whether the server lists the session `altra` as another than this connection's own, and (with
// `termina`) ends it when it is known to be of the run of the server that the check itself reads: one
// check, then the KILL, on the connection opened again first if it was found lost (a connection that has
// outlived the run it was opened on shows it here, when the check fails on it). No: not known, not
// listed, this connection's own, or of another run (gone with it, and what the server lists with its id
// and host is another session). NonTerminabile: listed, but recorded within the margin of the server's
// start, so that it cannot be told from a session of another run started in the same second, or recorded
// with a start that this one check could not read (its status refused this once): neither ended nor
// taken for gone. A session whose run is not known (the server does not tell it, or the record keeps
// none) is ended by its id and host alone.
ConnessioneServer::Elencata ConnessioneServer::terminaSeElencata(const SessioneSulServer& altra,
                                                                 bool termina) const {
    if (altra.id <= 0 || altra.host.isEmpty()) return Elencata::No;
    return conRipresa(!termina, [&] {
        std::pair<Recordset, EsecuzioneServer> letto;
        try {
            letto = EsecuzioneServer::leggiCon(
                [&](const QString& sql) {
                    IstruzioneOdbc chiede(d_->dbc.get(), d_->timeOut.comandoSecondi);
                    chiede.esegui(sql, {altra.id, altra.host});
                    return Recordset(chiede.leggiTutto());
                },
                SessionePresente, &d_->formaEsecuzione);
        } catch (ErroreOdbc& e) {
            // Nothing ended yet: the check may be asked again on a new connection.
            e.inviata = false;
            throw;
        }
        const Recordset& rs = letto.first;
        if (rs.recordCount() != 1 || rs.value(0).toLongLong() == 0) return Elencata::No;
        // This connection's own session, which the check has just shown alive.
        if (rs.value(1).toLongLong() == altra.id && altra.host == d_->sessione.host) return Elencata::No;
        switch (altra.esecuzione.confronta(letto.second)) {
        case EsecuzioneServer::Confronto::Altra:
            return Elencata::No;
        case EsecuzioneServer::Confronto::Incerta:
            return Elencata::NonTerminabile;
        case EsecuzioneServer::Confronto::Ignota:
            // A server that tells its start, whose status this one check was refused (a time limit, a
            // proxy): a record that keeps a start cannot be told from a session of another run this time.
            if (altra.esecuzione.avvio && !letto.second.avvio &&
                d_->formaEsecuzione < EsecuzioneServer::FormeConStato)
                return Elencata::NonTerminabile;
            break;
        case EsecuzioneServer::Confronto::Stessa:
            break;
        }
        if (!termina) return Elencata::Terminata;
        // The id is the server's own number, not outside input.
        IstruzioneOdbc fine(d_->dbc.get(), d_->timeOut.comandoSecondi);
        try {
            fine.esegui(QString("KILL CONNECTION %1").arg(altra.id), {});
        } catch (const ErroreOdbc& e) {
            // Gone meanwhile (unknown thread), or not ours to end.
            if (e.connessionePersa()) throw;
        }
        return Elencata::Terminata;
    });
}

bool ConnessioneServer::congedaSessione(const SessioneSulServer& vecchia) const {
    if (vecchia.id <= 0) return true;
    switch (terminaSeElencata(vecchia, true)) {
    case Elencata::No:
        return true;
    case Elencata::NonTerminabile:
        return false;
    case Elencata::Terminata:
        break;
    }
    QElapsedTimer attesa;
    attesa.start();
    const qint64 limite = qint64(std::max(1, d_->timeOut.comandoSecondi)) * 1000;
    while (terminaSeElencata(vecchia, false) != Elencata::No) {
        if (attesa.elapsed() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

SessioneSulServer ConnessioneServer::sessioneSulServer() const {
    return d_->sessione;
}

SessioneSulServer ConnessioneServer::sessioneDaRegistrare() const {
    const EsecuzioneServer& e = d_->sessione.esecuzione;
    const bool giovane = e.avvio && e.attivaDa && *e.attivaDa < EsecuzioneServer::MargineSecondi;
    // Read again only once the server may have been up the margin since; until then a reading would
    // be as young.
    if (giovane && d_->aperta && !d_->persa &&
        d_->esecuzioneLetta.elapsed() >= (EsecuzioneServer::MargineSecondi - *e.attivaDa) * 1000) {
        try {
            const EsecuzioneServer ora = EsecuzioneServer::leggiCon(
                                             [&](const QString& sql) {
                                                 IstruzioneOdbc i(d_->dbc.get(), d_->timeOut.comandoSecondi);
                                                 i.esegui(sql, {});
                                                 return Recordset(i.leggiTutto());
                                             },
                                             {}, &d_->formaEsecuzione)
                                             .second;
            // Read on this very connection, which cannot outlive its run: the same run, now older. A
            // reading that told no start (a form refused for this statement only) is tried again by the
            // next record at once.
            if (ora.processo() == e.processo() && ora.avvio == e.avvio) {
                d_->sessione.esecuzione = ora;
                d_->esecuzioneLetta.start();
            }
        } catch (const ErroreOdbc& errore) {
            segnaSePersa(errore);
            if (errore.connessionePersa()) throw;
        } catch (const Errore&) {
        }
    }
    return d_->sessione;
}

EsecuzioneServer ConnessioneServer::leggiEsecuzione() const {
    return EsecuzioneServer::leggi([this](const QString& sql) { return interroga(sql); });
}

void ConnessioneServer::terminaSessione(const SessioneSulServer& altra) const {
    terminaSeElencata(altra, true);
}

void ConnessioneServer::senzaRiapertura() {
    d_->riapribile = false;
}

qint64 ConnessioneServer::ultimoIdInserito() const {
    Recordset rs = interroga("SELECT LAST_INSERT_ID()");
    return rs.value(0).toLongLong();
}
