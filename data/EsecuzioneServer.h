#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class Recordset;

// One run of one server: which server process it is and when it started. A connection never outlives
// the run it was opened on (a server that stops ends every connection to it), but the client learns
// that its connection has outlived a run only when it next sends something on it: a reading kept from
// a connection's opening may be stale. So what needs to know whether the server it sees now is the one
// of an earlier moment (an order whose COMMIT got no answer, a session to be ended) keeps the run read
// then and compares it with a run read by the very statement that decides, or on a connection that
// statement has just shown alive.
struct EsecuzioneServer {
    // What the server says it is, readable by an account with no global right: its server_id, host name
    // and port, as "server_id/hostname/port". Empty when the server told neither its host name nor its
    // port; the server_id part alone is empty when only that was not told. The host name and port tell
    // one server process from another; the server_id is a setting, which an administrator may change on
    // a running server (as when a replica is added).
    QString identita;
    // The instant it started, in whole seconds since 1970 (UTC): its clock less its uptime, read in one
    // statement. The server counts its uptime from that very instant on the same clock, so the reading is
    // exact: every reading within one run gives the same number. Nothing when the server did not tell.
    std::optional<qint64> avvio;
    // Its uptime at the reading, in seconds: how long it had been up when this was read.
    std::optional<qint64> attivaDa;

    bool operator==(const EsecuzioneServer&) const = default;

    // The process part of the identity, "hostname/port"; empty when not told.
    QString processo() const;
    // The server_id part of the identity; empty when not told.
    QString idServer() const;

    // How long a server must have been up at a reading for a later run of it to read another start: a
    // server started again after the reading starts at the reading's instant or later, that is at least
    // `attivaDa` seconds after the run read (one second of it left for a clock set back meanwhile).
    static constexpr qint64 MargineSecondi = 2;

    enum class Confronto {
        Stessa,  // the same server process, and no run of it since could read the same start
        Altra,   // another server process, or another start of it
        Incerta, // cannot be told: this reading was taken within MargineSecondi of the start (a server
                 // started again within that second may read the same start)
        Ignota,  // nothing to compare: a reading lacks the process or the start (a server that does not
                 // tell them, a record that keeps none)
    };
    // How the run read now (`ora`) stands to this one, read earlier. The server_id plays no part: it
    // tells no process from another.
    Confronto confronta(const EsecuzioneServer& ora) const;

    // The run as the server tells it, through `interroga`, which runs a statement on the connection to be
    // read and gives its rows. A server that does not tell a value leaves it unknown; what `interroga`
    // throws for a lost connection is thrown.
    static EsecuzioneServer leggi(const std::function<Recordset(const QString&)>& interroga);
    // One statement that reads `colonne` (a select list, which may hold parameters) together with the run
    // of the server, so that the run is the one of that very moment: the row read, whose first columns
    // are `colonne`, and the run. The forms of the statement a server refuses (its status not readable,
    // its identity not told) or whose status has no uptime (no row) are passed over, down to `colonne`
    // alone (the run then unknown). `forma` is the form to try first, and is given the form to try first
    // the next time: the first the server has not refused for good (no such table, column, variable or
    // function, no right to read it, a status with no uptime, all of which last as long as the
    // connection). A refusal that may not come again (a statement time limit, an interruption, a proxy's
    // own error) passes over its form for this statement only. Throws what the last form throws, and at
    // once what `interroga` throws for a lost connection.
    // The forms of leggiCon before this one read the server's status, and so its start: a form to try
    // first below it means that the server tells its start, even where one statement was refused it.
    static constexpr int FormeConStato = 2;
    static std::pair<Recordset, EsecuzioneServer>
    leggiCon(const std::function<Recordset(const QString&)>& interroga, const QString& colonne, int* forma);
    // The same from a statement that read it with the columns of LettoColonne, from column `prima` on,
    // in the current row of `rs`.
    static EsecuzioneServer daRiga(const Recordset& rs, int prima);
    // The columns that read the run, from information_schema.GLOBAL_STATUS named `s`: the identity's
    // three values, the start and the uptime.
    static const char* const LettoColonne;
};
