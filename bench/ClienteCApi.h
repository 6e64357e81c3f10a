#pragma once

// The floor the data layer's fetch is compared with: the same rows fetched by MariaDB's own C library
// (libmariadb, Debian libmariadb-dev, linked by the benchmarks only) on a connection with compression, as
// the client's connection string asks, and every cell walked once. Two roads: the text protocol
// (mysql_real_query, mysql_store_result, every row's cells and lengths) and the binary protocol the
// ODBC driver uses for every result (mariadb_stmt_execute_direct, mysql_stmt_store_result, every cell
// fetched as text into a bound buffer).
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mysql.h>
#include <vector>

class ClienteCApi {
public:
    // Connects as the account dblucenta to `host`, port 3306; `aperto` says whether it succeeded (the
    // library's message on stderr when not).
    ClienteCApi(const QString& host, const QString& password) : mysql_(mysql_init(nullptr)) {
        mysql_options(mysql_, MYSQL_OPT_COMPRESS, nullptr);
        mysql_options(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        const QByteArray h = host.toUtf8(), p = password.toUtf8();
        aperto_ = mysql_real_connect(mysql_, h.constData(), "dblucenta", p.constData(), "dblucenta", 3306,
                                     nullptr, 0) != nullptr;
        if (!aperto_) std::fprintf(stderr, "libmariadb: %s\n", mysql_error(mysql_));
    }
    ~ClienteCApi() { mysql_close(mysql_); }
    ClienteCApi(const ClienteCApi&) = delete;
    ClienteCApi& operator=(const ClienteCApi&) = delete;

    bool aperto() const { return aperto_; }

    // What a walk of the cells saw: rows, cells that were not Null, and their bytes.
    struct Giro {
        qint64 righe = 0, celle = 0, byte = 0;
        unsigned char somma = 0; // a byte of every cell folded in, so that the walk cannot be left out
    };

    // One text-protocol fetch of `sql` with a walk of its cells, in nanoseconds (the result freed
    // after, outside the time); -1 on an error.
    qint64 testo(const QByteArray& sql, Giro* giro = nullptr) {
        Giro g;
        QElapsedTimer t;
        t.start();
        if (mysql_real_query(mysql_, sql.constData(), sql.size()) != 0) return errore();
        MYSQL_RES* res = mysql_store_result(mysql_);
        if (!res) return errore();
        const unsigned int n = mysql_num_fields(res);
        while (MYSQL_ROW riga = mysql_fetch_row(res)) {
            const unsigned long* lunghezze = mysql_fetch_lengths(res);
            for (unsigned int c = 0; c < n; ++c)
                conta(g, riga[c], riga[c] ? lunghezze[c] : 0);
            ++g.righe;
        }
        const qint64 ns = t.nsecsElapsed();
        mysql_free_result(res);
        if (giro) *giro = g;
        return ns;
    }

    // One binary-protocol run of `sql` as the ODBC driver makes it for a statement run directly
    // (prepared and executed in one round trip), the result stored, every row fetched with each cell
    // bound as text; in nanoseconds, -1 on an error.
    qint64 binario(const QByteArray& sql, Giro* giro = nullptr) {
        Giro g;
        QElapsedTimer t;
        t.start();
        MYSQL_STMT* stmt = mysql_stmt_init(mysql_);
        const std::unique_ptr<MYSQL_STMT, decltype(&mysql_stmt_close)> chiudi(stmt, mysql_stmt_close);
        if (mariadb_stmt_execute_direct(stmt, sql.constData(), size_t(sql.size())) != 0 ||
            mysql_stmt_store_result(stmt) != 0)
            return erroreStmt(stmt);
        const unsigned int n = mysql_stmt_field_count(stmt);
        MYSQL_RES* meta = mysql_stmt_result_metadata(stmt);
        std::vector<MYSQL_BIND> bind(n);
        std::vector<unsigned long> lunghezze(n);
        std::vector<my_bool> nulli(n), troncati(n);
        std::vector<std::vector<char>> buffer(n);
        for (unsigned int c = 0; c < n; ++c) {
            const MYSQL_FIELD* f = mysql_fetch_field_direct(meta, c);
            buffer[c].resize(std::clamp<size_t>(f->length, 64, 64 * 1024) + 1);
            std::memset(&bind[c], 0, sizeof bind[c]);
            bind[c].buffer_type = MYSQL_TYPE_STRING;
            bind[c].buffer = buffer[c].data();
            bind[c].buffer_length = buffer[c].size();
            bind[c].length = &lunghezze[c];
            bind[c].is_null = &nulli[c];
            bind[c].error = &troncati[c];
        }
        mysql_free_result(meta);
        if (mysql_stmt_bind_result(stmt, bind.data()) != 0) return erroreStmt(stmt);
        int esito = 0;
        while ((esito = mysql_stmt_fetch(stmt)) == 0 || esito == MYSQL_DATA_TRUNCATED) {
            for (unsigned int c = 0; c < n; ++c)
                conta(g, nulli[c] ? nullptr : buffer[c].data(), nulli[c] ? 0 : lunghezze[c]);
            ++g.righe;
        }
        const qint64 ns = t.nsecsElapsed();
        if (esito != MYSQL_NO_DATA) return erroreStmt(stmt);
        if (giro) *giro = g;
        return ns;
    }

private:
    static void conta(Giro& g, const char* cella, unsigned long lunghezza) {
        if (!cella) return;
        ++g.celle;
        g.byte += qint64(lunghezza);
        if (lunghezza > 0) g.somma ^= static_cast<unsigned char>(cella[lunghezza - 1]);
    }
    qint64 errore() {
        std::fprintf(stderr, "libmariadb: %s\n", mysql_error(mysql_));
        return -1;
    }
    static qint64 erroreStmt(MYSQL_STMT* stmt) {
        std::fprintf(stderr, "libmariadb: %s\n", mysql_stmt_error(stmt));
        return -1;
    }

    MYSQL* mysql_;
    bool aperto_ = false;
};
