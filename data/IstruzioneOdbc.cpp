#include "IstruzioneOdbc.h"

#include "Valuta.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <vector>

namespace {

constexpr SQLLEN LimiteColonnaBreve = 64 * 1024;
constexpr size_t ByteBloccoMassimi = 256 * 1024; // small blocks stay in the processor's cache
constexpr SQLULEN RigheBloccoMassime = 1024;

TabellaDati::Tipo tipoDi(SQLSMALLINT t) {
    switch (t) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return TabellaDati::Tipo::Intero;
    case SQL_BIT:
        return TabellaDati::Tipo::Booleano;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return TabellaDati::Tipo::Decimale;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return TabellaDati::Tipo::Reale;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return TabellaDati::Tipo::Data;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return TabellaDati::Tipo::DataOra;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return TabellaDati::Tipo::Ora;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return TabellaDati::Tipo::Binario;
    default:
        return TabellaDati::Tipo::Testo;
    }
}

} // namespace

struct IstruzioneOdbc::Parametro {
    QByteArray byte;
    SQLBIGINT intero = 0;
    double reale = 0;
    SQLLEN indicatore = 0;
};

IstruzioneOdbc::IstruzioneOdbc(SQLHDBC connessione, int timeoutSecondi)
    : stmt_(SQL_HANDLE_STMT, connessione) {
    SQLSetStmtAttr(stmt_.get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, timeoutSecondi))), 0);
}

namespace {

// Runs `passo`; an ODBC error it throws is marked as met before anything was sent to the server.
template <class Passo> void primaDellInvio(Passo&& passo) {
    try {
        passo();
    } catch (ErroreOdbc& e) {
        e.inviata = false;
        throw;
    }
}

} // namespace

void IstruzioneOdbc::esegui(const QString& sql, const QVariantList& parametri) {
    if (parametri.isEmpty()) {
        sql_ = sql;
        parametri_ = {};
        QByteArray testo = sql.toUtf8();
        stmt_.controlla(SQLExecDirect(stmt_.get(), reinterpret_cast<SQLCHAR*>(testo.data()), SQL_NTS),
                        "SQLExecDirect");
        return;
    }
    prepara(sql);
    eseguiPreparata(parametri);
}

void IstruzioneOdbc::prepara(const QString& sql) {
    sql_ = sql;
    QByteArray testo = sql.toUtf8();
    primaDellInvio([&] {
        stmt_.controlla(SQLPrepare(stmt_.get(), reinterpret_cast<SQLCHAR*>(testo.data()), SQL_NTS),
                        "SQLPrepare");
    });
}

void IstruzioneOdbc::eseguiPreparata(const QVariantList& parametri) {
    parametri_ = parametri;
    std::vector<Parametro> valori(parametri.size());
    // The driver must not keep pointers into `valori` once it is gone, however the execution ends.
    struct Scollega {
        SQLHSTMT s;
        ~Scollega() { SQLFreeStmt(s, SQL_RESET_PARAMS); }
    } scollega{stmt_.get()};
    primaDellInvio([&] {
        for (int i = 0; i < parametri.size(); ++i) {
            const QVariant& v = parametri[i];
            Parametro& p = valori[i];
            SQLSMALLINT tipoC = SQL_C_CHAR;
            SQLSMALLINT tipoSql = SQL_VARCHAR;
            SQLULEN dimensione = 0;
            SQLSMALLINT decimali = 0;
            SQLPOINTER dato = nullptr;
            SQLLEN lunghezzaBuffer = 0;
            const int id = v.typeId();
            if (!v.isValid() || v.isNull()) {
                p.indicatore = SQL_NULL_DATA;
                dimensione = 1;
            } else if (id == qMetaTypeId<Valuta>()) {
                p.byte = v.value<Valuta>().testoSql().toLatin1();
                tipoSql = SQL_DECIMAL;
                dimensione = 19;
                decimali = 4;
            } else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
                       id == QMetaType::Short || id == QMetaType::UShort || id == QMetaType::Bool ||
                       id == QMetaType::ULongLong || id == QMetaType::Long) {
                p.intero = v.toLongLong();
                tipoC = SQL_C_SBIGINT;
                tipoSql = SQL_BIGINT;
                dato = &p.intero;
            } else if (id == QMetaType::Double || id == QMetaType::Float) {
                p.reale = v.toDouble();
                tipoC = SQL_C_DOUBLE;
                tipoSql = SQL_DOUBLE;
                dato = &p.reale;
            } else if (id == QMetaType::QByteArray) {
                p.byte = v.toByteArray();
                tipoC = SQL_C_BINARY;
                tipoSql = SQL_LONGVARBINARY;
            } else if (id == QMetaType::QDate) {
                p.byte = v.toDate().toString("yyyy-MM-dd").toLatin1();
            } else if (id == QMetaType::QDateTime) {
                p.byte = v.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toLatin1();
            } else {
                p.byte = v.toString().toUtf8();
                if (p.byte.size() > 8000) tipoSql = SQL_LONGVARCHAR;
            }
            if (p.indicatore != SQL_NULL_DATA && dato == nullptr) {
                dato = p.byte.data();
                p.indicatore = p.byte.size();
                lunghezzaBuffer = p.byte.size();
                dimensione = std::max<SQLULEN>(1, p.byte.size());
            }
            stmt_.controlla(SQLBindParameter(stmt_.get(), SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, tipoC,
                                             tipoSql, dimensione, decimali, dato, lunghezzaBuffer,
                                             &p.indicatore),
                            "SQLBindParameter");
        }
    });
    stmt_.controlla(SQLExecute(stmt_.get()), "SQLExecute");
}

qint64 IstruzioneOdbc::righeModificate() const {
    SQLLEN n = 0;
    stmt_.controlla(SQLRowCount(stmt_.get(), &n), "SQLRowCount");
    return n;
}

void IstruzioneOdbc::descriviColonne() {
    SQLSMALLINT numero = 0;
    stmt_.controlla(SQLNumResultCols(stmt_.get(), &numero), "SQLNumResultCols");
    colonne_.clear();
    for (SQLUSMALLINT c = 1; c <= numero; ++c) {
        SQLCHAR nome[512] = {0};
        SQLSMALLINT lunghezzaNome = 0, tipo = 0, decimali = 0, annullabile = 0;
        SQLULEN dimensione = 0;
        stmt_.controlla(SQLDescribeCol(stmt_.get(), c, nome, sizeof nome, &lunghezzaNome, &tipo, &dimensione,
                                       &decimali, &annullabile),
                        "SQLDescribeCol");
        SQLLEN ottetti = 0, visualizzazione = 0;
        SQLColAttribute(stmt_.get(), c, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &ottetti);
        SQLColAttribute(stmt_.get(), c, SQL_DESC_DISPLAY_SIZE, nullptr, 0, nullptr, &visualizzazione);
        Colonna col;
        col.descrizione.nome = QString::fromUtf8(reinterpret_cast<const char*>(nome));
        col.descrizione.tipo = tipoDi(tipo);
        col.tipoSql = tipo;
        const bool binaria = col.descrizione.tipo == TabellaDati::Tipo::Binario;
        col.tipoC = binaria ? SQL_C_BINARY : SQL_C_CHAR;
        const SQLLEN misura = std::max<SQLLEN>({ottetti, visualizzazione, SQLLEN(dimensione)});
        col.lunga = tipo == SQL_LONGVARCHAR || tipo == SQL_LONGVARBINARY || tipo == SQL_WLONGVARCHAR ||
                    misura <= 0 || misura > LimiteColonnaBreve;
        // Room for the text form of numbers and dates, and for the terminator of character data.
        col.larghezza = std::max<SQLLEN>(misura, 40) + (binaria ? 0 : 1);
        colonne_.push_back(col);
    }
}

std::shared_ptr<TabellaDati> IstruzioneOdbc::leggiTutto() {
    descriviColonne();
    QVector<TabellaDati::Colonna> descrizioni;
    for (const auto& c : colonne_)
        descrizioni.push_back(c.descrizione);
    auto dati = std::make_shared<TabellaDati>(descrizioni);
    if (colonne_.isEmpty()) return dati;
    const bool lunghe =
        std::any_of(colonne_.begin(), colonne_.end(), [](const Colonna& c) { return c.lunga; });
    if (!lunghe) {
        if (leggiABlocchi(*dati)) return dati;
        // A value was longer than its described size: run the statement again, value by value.
        SQLHSTMT s = stmt_.get();
        SQLFreeStmt(s, SQL_CLOSE);
        SQLFreeStmt(s, SQL_UNBIND);
        SQLSetStmtAttr(s, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
        SQLSetStmtAttr(s, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(s, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        esegui(sql_, parametri_);
        dati = std::make_shared<TabellaDati>(descrizioni);
    }
    leggiValorePerValore(*dati);
    return dati;
}

bool IstruzioneOdbc::leggiABlocchi(TabellaDati& dati) {
    SQLLEN larghezzaRiga = 0;
    for (const auto& c : colonne_)
        larghezzaRiga += c.larghezza + SQLLEN(sizeof(SQLLEN));
    const SQLULEN righeBlocco =
        std::clamp<SQLULEN>(ByteBloccoMassimi / std::max<SQLLEN>(1, larghezzaRiga), 1, RigheBloccoMassime);

    std::vector<std::vector<char>> buffer(colonne_.size());
    std::vector<std::vector<SQLLEN>> indicatori(colonne_.size());
    SQLULEN lette = 0;
    std::vector<SQLUSMALLINT> stati(righeBlocco);
    SQLHSTMT s = stmt_.get();
    stmt_.controlla(
        SQLSetStmtAttr(s, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
        "SQL_ATTR_ROW_BIND_TYPE");
    stmt_.controlla(SQLSetStmtAttr(s, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(righeBlocco), 0),
                    "SQL_ATTR_ROW_ARRAY_SIZE");
    SQLSetStmtAttr(s, SQL_ATTR_ROWS_FETCHED_PTR, &lette, 0);
    SQLSetStmtAttr(s, SQL_ATTR_ROW_STATUS_PTR, stati.data(), 0);
    // The driver must not keep pointers into this frame once it is gone.
    struct Scollega {
        SQLHSTMT s;
        ~Scollega() {
            SQLSetStmtAttr(s, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
            SQLSetStmtAttr(s, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
            SQLFreeStmt(s, SQL_UNBIND);
        }
    } scollega{s};
    for (int c = 0; c < colonne_.size(); ++c) {
        buffer[c].resize(size_t(colonne_[c].larghezza) * righeBlocco);
        indicatori[c].resize(righeBlocco);
        stmt_.controlla(SQLBindCol(s, SQLUSMALLINT(c + 1), colonne_[c].tipoC, buffer[c].data(),
                                   colonne_[c].larghezza, indicatori[c].data()),
                        "SQLBindCol");
    }
    SQLLEN totale = 0;
    SQLRowCount(s, &totale);
    if (totale > 0) dati.riserva(int(totale), qsizetype(totale) * colonne_.size() * 8);
    for (;;) {
        const SQLRETURN r = SQLFetchScroll(s, SQL_FETCH_NEXT, 0);
        if (r == SQL_NO_DATA) break;
        stmt_.controlla(r, "SQLFetchScroll");
        for (SQLULEN i = 0; i < lette; ++i) {
            if (stati[i] == SQL_ROW_ERROR) stmt_.controlla(SQL_ERROR, "SQLFetchScroll");
            for (int c = 0; c < colonne_.size(); ++c) {
                const SQLLEN ind = indicatori[c][i];
                if (ind == SQL_NULL_DATA) {
                    dati.cellaNulla();
                    continue;
                }
                const SQLLEN spazio = colonne_[c].larghezza - (colonne_[c].tipoC == SQL_C_CHAR ? 1 : 0);
                if (ind == SQL_NO_TOTAL || ind > spazio) return false;
                dati.cella(buffer[c].data() + size_t(colonne_[c].larghezza) * i, ind);
            }
        }
    }
    return true;
}

void IstruzioneOdbc::leggiValorePerValore(TabellaDati& dati) {
    SQLHSTMT s = stmt_.get();
    std::vector<char> pezzo(64 * 1024);
    QByteArray valore;
    for (;;) {
        const SQLRETURN r = SQLFetch(s);
        if (r == SQL_NO_DATA) break;
        stmt_.controlla(r, "SQLFetch");
        for (int c = 0; c < colonne_.size(); ++c) {
            valore.clear();
            bool nullo = false;
            const bool carattere = colonne_[c].tipoC == SQL_C_CHAR;
            for (;;) {
                SQLLEN ind = 0;
                const SQLRETURN g = SQLGetData(s, SQLUSMALLINT(c + 1), colonne_[c].tipoC, pezzo.data(),
                                               SQLLEN(pezzo.size()), &ind);
                if (g == SQL_NO_DATA) break;
                stmt_.controlla(g, "SQLGetData");
                if (ind == SQL_NULL_DATA) {
                    nullo = true;
                    break;
                }
                const SQLLEN capienza = SQLLEN(pezzo.size()) - (carattere ? 1 : 0);
                const SQLLEN n = (ind == SQL_NO_TOTAL || ind > capienza) ? capienza : ind;
                valore.append(pezzo.data(), n);
                if (g == SQL_SUCCESS) break;
            }
            if (nullo)
                dati.cellaNulla();
            else
                dati.cella(valore.constData(), valore.size());
        }
    }
}
