#pragma once

// The floor of any fetch over ODBC with this driver: the same connection string as the client's, the
// statement run directly, every column bound as text in blocks of rows (as the data layer binds them),
// and every cell walked once, with nothing of ours in between: no table filled, no value kept. Two
// figures: the execution alone (the driver runs the statement and stores the whole result, no row
// fetched), and the execution with the fetch of every row.
#include "ClienteCApi.h"
#include "OdbcHandle.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

class ClienteOdbcNudo {
public:
    // Connects with `stringa`; `aperto` says whether it succeeded (the driver's text on stderr when not).
    explicit ClienteOdbcNudo(const QString& stringa) : dbc_(SQL_HANDLE_DBC, OdbcHandle::ambiente()) {
        QByteArray testo = stringa.toUtf8();
        const SQLRETURN r = SQLDriverConnect(dbc_.get(), nullptr, reinterpret_cast<SQLCHAR*>(testo.data()),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        aperto_ = odbcRiuscito(r);
        if (!aperto_) std::fprintf(stderr, "odbc: %s\n", qPrintable(dbc_.diagnostica()));
    }
    ~ClienteOdbcNudo() {
        if (aperto_) SQLDisconnect(dbc_.get());
    }
    ClienteOdbcNudo(const ClienteOdbcNudo&) = delete;
    ClienteOdbcNudo& operator=(const ClienteOdbcNudo&) = delete;

    bool aperto() const { return aperto_; }

    // One run of `sql`, its rows fetched and walked when `leggi`; in nanoseconds, -1 on an error. The
    // statement is freed after, outside the time.
    qint64 esegui(const QByteArray& sql, bool leggi, ClienteCApi::Giro* giro = nullptr) {
        ClienteCApi::Giro g;
        QElapsedTimer t;
        t.start();
        OdbcHandle stmt(SQL_HANDLE_STMT, dbc_.get());
        SQLHSTMT s = stmt.get();
        SQLSetStmtAttr(s, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
        QByteArray testo = sql;
        if (!odbcRiuscito(SQLExecDirect(s, reinterpret_cast<SQLCHAR*>(testo.data()), SQL_NTS)))
            return errore(stmt);
        SQLLEN righe = 0;
        SQLRowCount(s, &righe);
        if (!leggi) {
            const qint64 ns = t.nsecsElapsed();
            g.righe = righe;
            if (giro) *giro = g;
            return ns;
        }
        SQLSMALLINT n = 0;
        SQLNumResultCols(s, &n);
        std::vector<SQLLEN> larghezze(static_cast<size_t>(n));
        for (SQLUSMALLINT c = 1; c <= n; ++c) {
            SQLLEN ottetti = 0, visualizzazione = 0, dimensione = 0;
            SQLColAttribute(s, c, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &ottetti);
            SQLColAttribute(s, c, SQL_DESC_DISPLAY_SIZE, nullptr, 0, nullptr, &visualizzazione);
            SQLColAttribute(s, c, SQL_DESC_LENGTH, nullptr, 0, nullptr, &dimensione);
            larghezze[c - 1] = std::max<SQLLEN>({ottetti, visualizzazione, dimensione, 40}) + 1;
        }
        constexpr SQLULEN Blocco = 64;
        std::vector<std::vector<char>> valori(static_cast<size_t>(n));
        std::vector<std::vector<SQLLEN>> indicatori(static_cast<size_t>(n), std::vector<SQLLEN>(Blocco));
        SQLULEN lette = 0;
        SQLSetStmtAttr(s, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
        SQLSetStmtAttr(s, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(Blocco), 0);
        SQLSetStmtAttr(s, SQL_ATTR_ROWS_FETCHED_PTR, &lette, 0);
        for (SQLUSMALLINT c = 0; c < SQLUSMALLINT(n); ++c) {
            valori[c].resize(size_t(larghezze[c]) * Blocco);
            if (!odbcRiuscito(SQLBindCol(s, SQLUSMALLINT(c + 1), SQL_C_CHAR, valori[c].data(), larghezze[c],
                                         indicatori[c].data())))
                return errore(stmt);
        }
        for (;;) {
            const SQLRETURN r = SQLFetchScroll(s, SQL_FETCH_NEXT, 0);
            if (r == SQL_NO_DATA) break;
            if (!odbcRiuscito(r)) return errore(stmt);
            for (SQLULEN i = 0; i < lette; ++i) {
                for (SQLSMALLINT c = 0; c < n; ++c) {
                    const SQLLEN ind = indicatori[size_t(c)][i];
                    if (ind == SQL_NULL_DATA) continue;
                    ++g.celle;
                    g.byte += ind;
                    if (ind > 0)
                        g.somma ^= static_cast<unsigned char>(valori[size_t(c)][i * larghezze[c] + ind - 1]);
                }
                ++g.righe;
            }
        }
        const qint64 ns = t.nsecsElapsed();
        SQLSetStmtAttr(s, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        if (giro) *giro = g;
        return ns;
    }

private:
    static qint64 errore(const OdbcHandle& stmt) {
        std::fprintf(stderr, "odbc: %s\n", qPrintable(stmt.diagnostica()));
        return -1;
    }

    OdbcHandle dbc_;
    bool aperto_ = false;
};
