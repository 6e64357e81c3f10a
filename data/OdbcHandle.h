#pragma once

#include "ErroreOdbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QString>

// Owns one ODBC handle and frees it when it goes.
class OdbcHandle {
public:
    OdbcHandle() = default;
    // Allocates a handle of `tipo` under `padre`; a failure throws the parent's diagnostics (a statement
    // on a connection that is no longer open: "Connection not open", SQLSTATE 08003).
    OdbcHandle(SQLSMALLINT tipo, SQLHANDLE padre);
    ~OdbcHandle() { libera(); }
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    OdbcHandle(OdbcHandle&& o) noexcept : tipo_(o.tipo_), h_(o.h_) { o.h_ = SQL_NULL_HANDLE; }
    OdbcHandle& operator=(OdbcHandle&& o) noexcept;

    SQLHANDLE get() const { return h_; }
    SQLSMALLINT tipo() const { return tipo_; }
    explicit operator bool() const { return h_ != SQL_NULL_HANDLE; }
    void libera();

    // Throws the driver's diagnostics as ErroreOdbc when `esito` is not a success.
    void controlla(SQLRETURN esito, const char* operazione) const;
    // The driver's diagnostic records of this handle, joined by a space.
    QString diagnostica() const;

    // The process's one ODBC environment (ODBC 3 behaviour).
    static SQLHENV ambiente();

private:
    SQLSMALLINT tipo_ = 0;
    SQLHANDLE h_ = SQL_NULL_HANDLE;
};

inline bool odbcRiuscito(SQLRETURN r) {
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}
