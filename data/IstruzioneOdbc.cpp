#include "IstruzioneOdbc.h"

#include "MemoriaGrezza.h"
#include "Valuta.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <malloc.h>
#include <vector>

namespace {

constexpr SQLLEN LimiteColonnaBreve = 64 * 1024;
constexpr size_t ByteBloccoMassimi = 256 * 1024; // small blocks stay in the processor's cache
constexpr SQLULEN RigheBloccoMassime = 1024;
// From these bytes of cells a fetched result is large (see ~IstruzioneOdbc).
constexpr qint64 ByteRisultatoGrande = 1 << 20;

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

IstruzioneOdbc::IstruzioneOdbc(SQLHDBC connessione, int timeoutSecondi)
    : stmt_(SQL_HANDLE_STMT, connessione) {
    SQLSetStmtAttr(stmt_.get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, timeoutSecondi))), 0);
    // The result is read once, front to back, into rows of our own (the static cursor is ours): the
    // driver need not keep its place for scrolling.
    SQLSetStmtAttr(stmt_.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY),
                   0);
}

IstruzioneOdbc::~IstruzioneOdbc() {
    stmt_.libera();
    // The driver lets go of its copy of the result with the statement: the copy of a large one lies
    // free in the heap then, below memory still in use, where the C library would keep it resident for
    // good. Its pages go back to the system.
    if (risultatoGrande_) malloc_trim(0);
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

namespace {

// How a column of parameters is bound: by the first value that is not Null; Null values bind as Null.
enum class Genere { Nullo, Intero, Reale, Decimale, Binario, Testo };

Genere genereDi(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Genere::Nullo;
    const int id = v.typeId();
    if (id == qMetaTypeId<Valuta>()) return Genere::Decimale;
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return Genere::Intero;
    case QMetaType::Double:
    case QMetaType::Float:
        return Genere::Reale;
    case QMetaType::QByteArray:
        return Genere::Binario;
    default:
        return Genere::Testo;
    }
}

// The bytes the driver receives for a value bound as text, decimal or binary.
QByteArray byteDi(const QVariant& v, Genere g) {
    if (g == Genere::Decimale) return v.value<Valuta>().testoSql().toLatin1();
    if (g == Genere::Binario) return v.toByteArray();
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString("yyyy-MM-dd").toLatin1();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toLatin1();
    return v.toString().toUtf8();
}

// One parameter's values for every row of a run, in the buffers bound to the driver.
struct ColonnaParametri {
    Genere genere = Genere::Nullo;
    std::vector<SQLBIGINT> interi;
    std::vector<double> reali;
    std::vector<char> byte; // rows of `larghezza` bytes each
    SQLLEN larghezza = 1;
    std::vector<SQLLEN> indicatori;
};

} // namespace

void IstruzioneOdbc::eseguiPreparata(const QVariantList& parametri) {
    eseguiPreparata(QList<QVariantList>{parametri});
}

void IstruzioneOdbc::eseguiPreparata(const QList<QVariantList>& righe) {
    if (righe.isEmpty()) return;
    parametri_ = righe.first();
    const size_t n = size_t(righe.size());
    const int quanti = int(righe.first().size());
    std::vector<ColonnaParametri> colonne(static_cast<size_t>(quanti));
    std::vector<SQLUSMALLINT> stati(n, SQL_PARAM_UNUSED);
    SQLULEN elaborate = 0;
    SQLHSTMT s = stmt_.get();
    // The driver must not keep pointers into this frame once it is gone, however the execution ends.
    struct Scollega {
        SQLHSTMT s;
        ~Scollega() {
            SQLFreeStmt(s, SQL_RESET_PARAMS);
            SQLSetStmtAttr(s, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
            SQLSetStmtAttr(s, SQL_ATTR_PARAM_STATUS_PTR, nullptr, 0);
            SQLSetStmtAttr(s, SQL_ATTR_PARAMS_PROCESSED_PTR, nullptr, 0);
        }
    } scollega{s};
    primaDellInvio([&] {
        if (n > 1) {
            stmt_.controlla(SQLSetStmtAttr(s, SQL_ATTR_PARAM_BIND_TYPE,
                                           reinterpret_cast<SQLPOINTER>(SQL_PARAM_BIND_BY_COLUMN), 0),
                            "SQL_ATTR_PARAM_BIND_TYPE");
            stmt_.controlla(SQLSetStmtAttr(s, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(n), 0),
                            "SQL_ATTR_PARAMSET_SIZE");
            SQLSetStmtAttr(s, SQL_ATTR_PARAM_STATUS_PTR, stati.data(), 0);
            SQLSetStmtAttr(s, SQL_ATTR_PARAMS_PROCESSED_PTR, &elaborate, 0);
        }
        for (int c = 0; c < quanti; ++c) {
            ColonnaParametri& col = colonne[size_t(c)];
            for (const QVariantList& riga : righe)
                if ((col.genere = genereDi(riga.value(c))) != Genere::Nullo) break;
            col.indicatori.assign(n, SQL_NULL_DATA);
            SQLSMALLINT tipoC = SQL_C_CHAR, tipoSql = SQL_VARCHAR, decimali = 0;
            SQLULEN dimensione = 1;
            SQLPOINTER dato = nullptr;
            SQLLEN lunghezzaBuffer = 0;
            // A column of numbers: one value a row in `valori`, Null rows left to their indicator.
            const auto numeri = [&](auto& valori, auto converti) {
                valori.assign(n, {});
                for (size_t r = 0; r < n; ++r) {
                    const QVariant v = righe[qsizetype(r)].value(c);
                    if (genereDi(v) == Genere::Nullo) continue;
                    valori[r] = converti(v);
                    col.indicatori[r] = 0;
                }
                return static_cast<SQLPOINTER>(valori.data());
            };
            if (col.genere == Genere::Intero) {
                dato = numeri(col.interi, [](const QVariant& v) { return SQLBIGINT(v.toLongLong()); });
                tipoC = SQL_C_SBIGINT;
                tipoSql = SQL_BIGINT;
            } else if (col.genere == Genere::Reale) {
                dato = numeri(col.reali, [](const QVariant& v) { return v.toDouble(); });
                tipoC = SQL_C_DOUBLE;
                tipoSql = SQL_DOUBLE;
            } else {
                std::vector<QByteArray> testi(n);
                for (size_t r = 0; r < n; ++r) {
                    const QVariant v = righe[qsizetype(r)].value(c);
                    if (genereDi(v) == Genere::Nullo) continue;
                    testi[r] = byteDi(v, col.genere);
                    col.indicatori[r] = testi[r].size();
                    col.larghezza = std::max<SQLLEN>(col.larghezza, testi[r].size());
                }
                col.byte.assign(n * size_t(col.larghezza), 0);
                for (size_t r = 0; r < n; ++r)
                    std::copy(testi[r].begin(), testi[r].end(),
                              col.byte.begin() + qsizetype(r) * col.larghezza);
                dato = col.byte.data();
                lunghezzaBuffer = col.larghezza;
                dimensione = SQLULEN(col.larghezza);
                if (col.genere == Genere::Decimale) {
                    tipoSql = SQL_DECIMAL;
                    dimensione = 19;
                    decimali = 4;
                } else if (col.genere == Genere::Binario) {
                    tipoC = SQL_C_BINARY;
                    tipoSql = SQL_LONGVARBINARY;
                } else if (col.larghezza > 8000) {
                    tipoSql = SQL_LONGVARCHAR;
                }
            }
            stmt_.controlla(SQLBindParameter(s, SQLUSMALLINT(c + 1), SQL_PARAM_INPUT, tipoC, tipoSql,
                                             dimensione, decimali, dato, lunghezzaBuffer,
                                             col.indicatori.data()),
                            "SQLBindParameter");
        }
    });
    stmt_.controlla(SQLExecute(s), "SQLExecute");
    // A run of many rows reports a row that failed in its status, not always in the result.
    if (n > 1) {
        const bool tutte = elaborate == 0 || elaborate == n;
        if (!tutte || std::find(stati.begin(), stati.end(), SQLUSMALLINT(SQL_PARAM_ERROR)) != stati.end())
            stmt_.controlla(SQL_ERROR, "SQLExecute");
    }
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
    auto dati = leggiRighe();
    dati->compatta();
    risultatoGrande_ = risultatoGrande_ || dati->byteCelle() >= ByteRisultatoGrande;
    return dati;
}

std::shared_ptr<TabellaDati> IstruzioneOdbc::leggiRighe() {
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

    // The bound values of a block, column after column, in one allocation that the driver writes; its
    // room is taken whole before the columns are bound, so that the addresses given to the driver stay.
    struct Legame {
        const char* valori;
        SQLLEN larghezza, spazio; // bytes of one value in the buffer, and of its data at most
        const SQLLEN* indicatori;
    };
    std::vector<Legame> legami(size_t(colonne_.size()));
    MemoriaGrezza<char> buffer;
    buffer.reserve(size_t(larghezzaRiga) * righeBlocco);
    MemoriaGrezza<SQLLEN> indicatori;
    indicatori.reserve(size_t(colonne_.size()) * righeBlocco);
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
        const Colonna& col = colonne_[c];
        Legame& l = legami[size_t(c)];
        l.larghezza = col.larghezza;
        l.spazio = col.larghezza - (col.tipoC == SQL_C_CHAR ? 1 : 0);
        char* valori = buffer.allunga(size_t(col.larghezza) * righeBlocco);
        SQLLEN* ind = indicatori.allunga(righeBlocco);
        l.valori = valori;
        l.indicatori = ind;
        stmt_.controlla(SQLBindCol(s, SQLUSMALLINT(c + 1), col.tipoC, valori, col.larghezza, ind),
                        "SQLBindCol");
    }
    // The driver has the whole result: its rows are known, its bytes guessed from the first block.
    SQLLEN totale = 0;
    SQLRowCount(s, &totale);
    if (totale > 0) dati.riserva(int(totale), 0);
    for (bool primo = true;; primo = false) {
        const SQLRETURN r = SQLFetchScroll(s, SQL_FETCH_NEXT, 0);
        if (r == SQL_NO_DATA) break;
        stmt_.controlla(r, "SQLFetchScroll");
        for (SQLULEN i = 0; i < lette; ++i) {
            if (stati[i] == SQL_ROW_ERROR) stmt_.controlla(SQL_ERROR, "SQLFetchScroll");
            for (const Legame& l : legami) {
                const SQLLEN ind = l.indicatori[i];
                if (ind == SQL_NULL_DATA) {
                    dati.cellaNulla();
                    continue;
                }
                if (ind == SQL_NO_TOTAL || ind > l.spazio) return false;
                dati.cella(l.valori + size_t(l.larghezza) * i, ind);
            }
        }
        if (primo && totale > SQLLEN(lette) && lette > 0)
            dati.riserva(int(totale), dati.byteCelle() / qsizetype(lette) * qsizetype(totale) * 11 / 10);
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
