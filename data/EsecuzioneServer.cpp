#include "EsecuzioneServer.h"

#include "ErroreOdbc.h"
#include "Recordset.h"

#include <algorithm>
#include <cmath>

const char* const EsecuzioneServer::LettoColonne =
    "@@server_id, @@hostname, @@port, UNIX_TIMESTAMP() - s.VARIABLE_VALUE, s.VARIABLE_VALUE";

QString EsecuzioneServer::processo() const {
    // A record of an earlier version may keep "//" for a server that told nothing.
    const QString host = identita.section('/', 1, 1), porta = identita.section('/', 2);
    if (host.isEmpty() || porta.isEmpty()) return {};
    return host + "/" + porta;
}

QString EsecuzioneServer::idServer() const {
    if (identita.isEmpty()) return {};
    return identita.section('/', 0, 0);
}

EsecuzioneServer::Confronto EsecuzioneServer::confronta(const EsecuzioneServer& ora) const {
    const QString qui = processo(), la = ora.processo();
    if (!qui.isEmpty() && !la.isEmpty() && qui != la) return Confronto::Altra;
    if (avvio && ora.avvio && *avvio != *ora.avvio) return Confronto::Altra;
    if (qui.isEmpty() || la.isEmpty() || !avvio || !ora.avvio) return Confronto::Ignota;
    if (!attivaDa || *attivaDa < MargineSecondi) return Confronto::Incerta;
    return Confronto::Stessa;
}

namespace {

std::optional<qint64> secondi(const Recordset& rs, int colonna) {
    const QVariant v = rs.value(colonna);
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool numero = false;
    const double d = v.toDouble(&numero);
    if (!numero || !std::isfinite(d)) return std::nullopt;
    return qint64(std::llround(d));
}

// The value of `colonna` as text; empty when Null.
QString testo(const Recordset& rs, int colonna) {
    const QVariant v = rs.value(colonna);
    return !v.isValid() || v.isNull() ? QString() : v.toString().trimmed();
}

// The forms of the statement that reads the run with `colonne` before it, the most telling first: with
// the server's status (MySQL 5.7 and later keep it in performance_schema), with its identity alone, with
// neither. With each, how many of its columns read the run.
constexpr int Forme = 4;
std::pair<QString, int> forma(int f, const QString& colonne) {
    const QString prima = colonne.isEmpty() ? QString() : colonne + ", ";
    const QString conStato = "SELECT " + prima + EsecuzioneServer::LettoColonne +
                             " FROM %1 s WHERE UPPER(s.VARIABLE_NAME) = 'UPTIME'";
    switch (f) {
    case 0:
        return {conStato.arg("information_schema.GLOBAL_STATUS"), 5};
    case 1:
        return {conStato.arg("performance_schema.global_status"), 5};
    case EsecuzioneServer::FormeConStato:
        return {"SELECT " + prima + "@@server_id, @@hostname, @@port", 3};
    default:
        return {colonne.isEmpty() ? QString() : "SELECT " + colonne, 0};
    }
}

// Whether the server refused a form of the statement for good, for as long as the connection lasts: it
// keeps no such table or column, does not know the variable or function, or lets this account not read
// them. Any other refusal (a statement time limit, an interruption, a lock, a proxy's own error) may not
// come again, and passes over the form for that statement only. MariaDB's and MySQL's own numbers.
bool rifiutataPerSempre(const ErroreOdbc& e) {
    switch (e.nativo) {
    case 1044: // access denied to the database
    case 1054: // unknown column
    case 1064: // a syntax the server does not know
    case 1109: // unknown table in information_schema (MySQL 8 keeps no status there)
    case 1142: // SELECT denied on the table
    case 1143: // SELECT denied on the column
    case 1146: // no such table
    case 1193: // unknown system variable
    case 1227: // a global right needed (PROCESS, ...)
    case 1305: // no such function
    case 3167: // the information_schema status turned off (MySQL 5.7, show_compatibility_56)
        return true;
    default:
        return e.statoSql == QLatin1String("42S02") || e.statoSql == QLatin1String("42S22");
    }
}

} // namespace

EsecuzioneServer EsecuzioneServer::daRiga(const Recordset& rs, int prima) {
    EsecuzioneServer e;
    if (rs.recordCount() != 1 || rs.fieldCount() < prima + 3) return e;
    const QString host = testo(rs, prima + 1), porta = testo(rs, prima + 2);
    // A process is told by its host name and its port together; a server that keeps either to itself
    // tells none.
    if (!host.isEmpty() && !porta.isEmpty()) e.identita = testo(rs, prima) + "/" + host + "/" + porta;
    if (rs.fieldCount() >= prima + 5) {
        const std::optional<qint64> avvio = secondi(rs, prima + 3);
        const std::optional<qint64> attiva = secondi(rs, prima + 4);
        if (avvio && *avvio > 0 && attiva && *attiva >= 0) {
            e.avvio = avvio;
            e.attivaDa = attiva;
        }
    }
    return e;
}

std::pair<Recordset, EsecuzioneServer>
EsecuzioneServer::leggiCon(const std::function<Recordset(const QString&)>& interroga, const QString& colonne,
                           int* prova) {
    const int prima = prova ? std::clamp(*prova, 0, Forme - 1) : 0;
    // The first form from `prima` on that the server has not refused for good.
    int tenuta = prima;
    const auto tieni = [&] {
        if (prova) *prova = tenuta;
    };
    for (int f = prima;; ++f) {
        const auto [sql, colonneEsecuzione] = forma(f, colonne);
        if (sql.isEmpty()) {
            tieni();
            return {};
        }
        try {
            Recordset rs = interroga(sql);
            if (rs.recordCount() == 1 || f == Forme - 1) {
                tieni();
                EsecuzioneServer e = colonneEsecuzione > 0 ? daRiga(rs, rs.fieldCount() - colonneEsecuzione)
                                                           : EsecuzioneServer();
                if (rs.recordCount() == 1) rs.moveFirst();
                return {std::move(rs), std::move(e)};
            }
            // A status that has no uptime gives no row: the next form tells what it can. A status table
            // keeps its variables for the whole run of the server (performance_schema's is empty for a run
            // started without it), and a connection does not outlive its run: that is for good.
            if (tenuta == f) tenuta = f + 1;
        } catch (const ErroreOdbc& e) {
            if (e.connessionePersa() || f == Forme - 1) {
                tieni();
                throw;
            }
            if (tenuta == f && rifiutataPerSempre(e)) tenuta = f + 1;
        } catch (const Errore&) {
            if (f == Forme - 1) {
                tieni();
                throw;
            }
        }
    }
}

EsecuzioneServer EsecuzioneServer::leggi(const std::function<Recordset(const QString&)>& interroga) {
    try {
        return leggiCon(interroga, {}, nullptr).second;
    } catch (const ErroreOdbc& e) {
        if (e.connessionePersa()) throw;
    } catch (const Errore&) {
    }
    return {};
}
