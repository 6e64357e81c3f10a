#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class Recordset;

// One run of one server: which server it is and when it started. A connection never outlives the run
// it was opened on (a server that stops ends every connection to it), so what a connection reads of it
// holds for as long as the connection stays open; what needs to know whether the server it sees now is
// the one of an earlier moment (an order whose COMMIT got no answer, a session to be ended) keeps the
// run read then and compares it with the run read now.
struct EsecuzioneServer {
    // What the server says it is, readable by an account with no global right: its server_id, host name
    // and port, as "server_id/hostname/port". Empty when the server did not tell.
    QString identita;
    // The instant it started, in whole seconds since 1970 (UTC): its clock less its uptime, read in one
    // statement. The server counts its uptime from that very instant on the same clock, so the reading is
    // exact: every reading within one run gives the same number. Nothing when the server did not tell.
    std::optional<qint64> avvio;
    // Its uptime at the reading, in seconds: how long it had been up when this was read.
    std::optional<qint64> attivaDa;

    bool operator==(const EsecuzioneServer&) const = default;

    // How long a server must have been up at a reading for a later run of it to read another start: a
    // server started again after the reading starts at the reading's instant or later, that is at least
    // `attivaDa` seconds after the run read (one second of it left for a clock set back meanwhile).
    static constexpr qint64 MargineSecondi = 2;

    enum class Confronto {
        Stessa,  // the same server, and no run of it since could read the same start
        Altra,   // another server, or another start of it
        Incerta, // cannot be told: a reading lacks a value, or this one was taken within MargineSecondi
                 // of the start (a server started again within that second may read the same start)
    };
    // How the run read now (`ora`, on a connection open now) stands to this one, read earlier.
    Confronto confronta(const EsecuzioneServer& ora) const;

    // The run as the server tells it, through `interroga`, which runs a statement on the connection to be
    // read and gives its rows. A server that does not tell a value leaves it unknown; what `interroga`
    // throws for a lost connection is thrown.
    static EsecuzioneServer leggi(const std::function<Recordset(const QString&)>& interroga);
    // The same from a statement that read it with the columns of LettoColonne, from column `prima` on,
    // in the current row of `rs`.
    static EsecuzioneServer daRiga(const Recordset& rs, int prima);
    // The columns that read the run, from information_schema.GLOBAL_STATUS named `s`: the identity's
    // three values, the start and the uptime.
    static const char* const LettoColonne;
};
