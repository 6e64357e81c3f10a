/*
 * Ties an ODBC handle to an object's lifetime and turns failed ODBC calls into exceptions. A
 * handle is allocated under a parent, passed to ODBC through get, and each call's result goes to
 * controlla, which reads the diagnostics from that same handle. The parent is not stored, so the
 * caller must keep it alive. Connections take their parent from ambiente, which is shared by the
 * whole process.
 */
#include "OdbcHandle.h"

#include <mutex>

namespace {

struct Diagnostica {
    QString testo;
    QString stato;
    SQLINTEGER nativo = 0;
};

// The diagnostic records of a handle: their texts joined by a space, the first one's SQLSTATE and number.
Diagnostica leggiDiagnostica(SQLSMALLINT tipo, SQLHANDLE h) {
    Diagnostica d;
    // ODBC numbers diagnostic records from 1, and the loop ends at the first one it cannot get. A
    // null handle gives an empty result.
    for (SQLSMALLINT i = 1; h; ++i) {
        SQLCHAR stato[6] = {0};
        SQLINTEGER nativo = 0;
        SQLCHAR messaggio[2048] = {0};
        SQLSMALLINT lunghezza = 0;
        // A message longer than the buffer is cut and reported as SQL_SUCCESS_WITH_INFO, which
        // counts as success, so its beginning is kept.
        const SQLRETURN r =
            SQLGetDiagRec(tipo, h, i, stato, &nativo, messaggio, sizeof messaggio, &lunghezza);
        if (!odbcRiuscito(r)) break;
        if (i == 1) {
            d.stato = QString::fromLatin1(reinterpret_cast<const char*>(stato));
            d.nativo = nativo;
        }
        if (!d.testo.isEmpty()) d.testo += ' ';
        d.testo += QString::fromUtf8(reinterpret_cast<const char*>(messaggio));
    }
    return d;
}

} // namespace

OdbcHandle::OdbcHandle(SQLSMALLINT tipo, SQLHANDLE padre) : tipo_(tipo) {
    if (!odbcRiuscito(SQLAllocHandle(tipo, padre, &h_))) {
        h_ = SQL_NULL_HANDLE;
        // The failed allocation left no handle to ask, so the reason is read from the parent: the
        // connection for a statement, the environment for a connection. Other types get the
        // general text.
        const SQLSMALLINT tipoPadre = tipo == SQL_HANDLE_STMT  ? SQL_HANDLE_DBC
                                      : tipo == SQL_HANDLE_DBC ? SQL_HANDLE_ENV
                                                               : 0;
        Diagnostica d = tipoPadre ? leggiDiagnostica(tipoPadre, padre) : Diagnostica{};
        if (d.testo.isEmpty()) d.testo = "Impossibile allocare un handle ODBC";
        ErroreOdbc e(d.testo, d.stato, d.nativo);
        e.inviata = false;
        throw e;
    }
}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& o) noexcept {
    if (this != &o) {
        libera();
        tipo_ = o.tipo_;
        h_ = o.h_;
        o.h_ = SQL_NULL_HANDLE;
    }
    return *this;
}

void OdbcHandle::libera() {
    if (h_ != SQL_NULL_HANDLE) {
        SQLFreeHandle(tipo_, h_);
        h_ = SQL_NULL_HANDLE;
    }
}

QString OdbcHandle::diagnostica() const {
    return leggiDiagnostica(tipo_, h_).testo;
}

void OdbcHandle::controlla(SQLRETURN esito, const char* operazione) const {
    // SQL_NO_DATA passes without an error, so a caller that fetches rows must test for it itself.
    if (odbcRiuscito(esito) || esito == SQL_NO_DATA) return;
    Diagnostica d = leggiDiagnostica(tipo_, h_);
    // Some failures leave no record, such as an invalid handle, reported as "(-2)" after the
    // operation's name.
    if (d.testo.isEmpty()) d.testo = QString("Errore ODBC in %1 (%2)").arg(operazione).arg(esito);
    throw ErroreOdbc(d.testo, d.stato, d.nativo);
}

// The first call creates the environment, under call_once so that threads cannot create two. A
// failure is not retried: later calls throw as well. The ODBC version is set at once because
// connections cannot be allocated before it.
SQLHENV OdbcHandle::ambiente() {
    static SQLHENV env = SQL_NULL_HANDLE;
    static std::once_flag una;
    std::call_once(una, [] {
        if (!odbcRiuscito(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
            env = SQL_NULL_HANDLE;
        else
            SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    });
    if (env == SQL_NULL_HANDLE) throw Errore(ErroreDriver, "Gestore dei driver ODBC non disponibile");
    return env;
}
