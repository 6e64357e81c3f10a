#include "OdbcHandle.h"

#include <mutex>

OdbcHandle::OdbcHandle(SQLSMALLINT tipo, SQLHANDLE padre) : tipo_(tipo) {
    if (!odbcRiuscito(SQLAllocHandle(tipo, padre, &h_))) {
        h_ = SQL_NULL_HANDLE;
        throw Errore(ErroreDriver, "Impossibile allocare un handle ODBC");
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
    QString testo;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR stato[6] = {0};
        SQLINTEGER nativo = 0;
        SQLCHAR messaggio[2048] = {0};
        SQLSMALLINT lunghezza = 0;
        const SQLRETURN r =
            SQLGetDiagRec(tipo_, h_, i, stato, &nativo, messaggio, sizeof messaggio, &lunghezza);
        if (!odbcRiuscito(r)) break;
        if (!testo.isEmpty()) testo += ' ';
        testo += QString::fromUtf8(reinterpret_cast<const char*>(messaggio));
    }
    return testo;
}

void OdbcHandle::controlla(SQLRETURN esito, const char* operazione) const {
    if (odbcRiuscito(esito) || esito == SQL_NO_DATA) return;
    QString testo = h_ ? diagnostica() : QString();
    if (testo.isEmpty()) testo = QString("Errore ODBC in %1 (%2)").arg(operazione).arg(esito);
    throw Errore(ErroreDriver, testo);
}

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
