#include "EsecuzioneServer.h"

#include "ErroreOdbc.h"
#include "Recordset.h"

#include <cmath>

const char* const EsecuzioneServer::LettoColonne =
    "@@server_id, @@hostname, @@port, UNIX_TIMESTAMP() - s.VARIABLE_VALUE, s.VARIABLE_VALUE";

EsecuzioneServer::Confronto EsecuzioneServer::confronta(const EsecuzioneServer& ora) const {
    if (!identita.isEmpty() && !ora.identita.isEmpty() && identita != ora.identita) return Confronto::Altra;
    if (avvio && ora.avvio && *avvio != *ora.avvio) return Confronto::Altra;
    if (identita.isEmpty() || ora.identita.isEmpty() || !avvio || !ora.avvio || !attivaDa ||
        *attivaDa < MargineSecondi)
        return Confronto::Incerta;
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

} // namespace

EsecuzioneServer EsecuzioneServer::daRiga(const Recordset& rs, int prima) {
    EsecuzioneServer e;
    if (rs.recordCount() != 1 || rs.fieldCount() < prima + 3) return e;
    e.identita =
        QString("%1/%2/%3")
            .arg(rs.value(prima).toString(), rs.value(prima + 1).toString(), rs.value(prima + 2).toString());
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

EsecuzioneServer EsecuzioneServer::leggi(const std::function<Recordset(const QString&)>& interroga) {
    // MySQL 5.7 and later keep their status in performance_schema; a server whose status cannot be read
    // still tells who it is.
    const QString conStato = QString("SELECT %1 FROM %2 s WHERE UPPER(s.VARIABLE_NAME) = 'UPTIME'");
    for (const QString& sql : {conStato.arg(LettoColonne, "information_schema.GLOBAL_STATUS"),
                               conStato.arg(LettoColonne, "performance_schema.global_status"),
                               QString("SELECT @@server_id, @@hostname, @@port")}) {
        try {
            const EsecuzioneServer e = daRiga(interroga(sql), 0);
            if (!e.identita.isEmpty()) return e;
        } catch (const ErroreOdbc& e) {
            if (e.connessionePersa()) throw;
        } catch (const Errore&) {
        }
    }
    return {};
}
