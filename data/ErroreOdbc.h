#pragma once

#include "Errore.h"

#include <QString>

// An error of the ODBC driver: the number every driver error carries (ErroreDriver) and the driver's
// text, with the first diagnostic record's SQLSTATE and native number kept apart so that the
// connection can tell a lost connection from a refused statement.
struct ErroreOdbc : Errore {
    QString statoSql;    // "08S01", "42S02", ... (empty when the driver gave no record)
    int32_t nativo = 0;  // the server's or the client library's own number (2013, 1146, ...)
    bool inviata = true; // the statement may have reached the server (false: failed before it was sent)

    ErroreOdbc(QString testo, QString stato, int32_t numeroNativo)
        : Errore(ErroreDriver, std::move(testo)), statoSql(std::move(stato)), nativo(numeroNativo) {}

    // The connection is gone: the server went away, was restarted, or did not answer within the
    // time-out (MariaDB's 2006 and 2013, SQLSTATE 08S01 and 08003).
    bool connessionePersa() const;
};
