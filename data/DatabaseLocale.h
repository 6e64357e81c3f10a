#pragma once

#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

// The numbers of the Access database engine that the local database reports for SQLite's failures, so
// that the callers compare what the engine used to report.
namespace ErroreLocale {
inline constexpr int32_t FileNonTrovato = 3024;           // the file does not exist
inline constexpr int32_t DiscoPieno = 3026;               // no space left on the disk
inline constexpr int32_t FileInUso = 3045;                // another program holds the file exclusively
inline constexpr int32_t FileNonApribile = 3051;          // the file exists but cannot be opened
inline constexpr int32_t CampoEsistente = 3191;           // a column of that name exists already
inline constexpr int32_t TabellaInUso = 3211;             // the table cannot be locked for writing
inline constexpr int32_t TabellaBloccataEsclusiva = 3261; // another user holds the file exclusively
inline constexpr int32_t TabellaNonBloccabile = 3262;     // a table lock of another connection
inline constexpr int32_t ElementoNonTrovato = 3265;       // no table of that name
inline constexpr int32_t FormatoNonRiconosciuto = 3343;   // the file is not a database (or is damaged)
} // namespace ErroreLocale

// The local database of a shop station: one SQLite file (Qt's QSQLITE driver, a connection of its own
// per instance) holding the tables `configurazione` and `Carrello`. The file is never created here:
// opening a path that does not exist fails with 3024. An Access file (.mdb/.accdb) at the path is read
// once and its two tables copied into a SQLite file beside it (percorso + ".sqlite"), which is used
// from then on.
//
// Every value outside the SQL text is a bound parameter: QVariant() is Null, QString, integers, bool,
// double, Valuta (stored as REAL), QDate/QDateTime/QTime (stored as ISO text), QByteArray (BLOB).
// Failures throw Errore: the engine numbers above where one fits, otherwise ErroreDriver and SQLite's
// own text. One thread uses an instance.
class DatabaseLocale {
public:
    struct Opzioni {
        bool soloLettura = false;
        // Held for this handle alone until it closes: no other connection reads or writes the file.
        bool esclusivo = false;
        // How long a statement waits for another connection's lock before failing, in milliseconds.
        int attesaBloccoMs = 2000;
    };

    DatabaseLocale();
    ~DatabaseLocale();
    DatabaseLocale(const DatabaseLocale&) = delete;
    DatabaseLocale& operator=(const DatabaseLocale&) = delete;

    // Opens the existing database at `percorso` (a handle already open is closed first). A file that
    // SQLite does not recognise fails with 3343.
    void apri(const QString& percorso, Opzioni opzioni);
    void apri(const QString& percorso) { apri(percorso, Opzioni{}); }
    bool aperto() const { return !nomeConnessione_.isEmpty(); }
    void chiudi();

    // The path as given to `apri`.
    const QString& percorso() const { return percorso_; }
    // The SQLite file in use: the given path, or the copy beside an Access file.
    const QString& percorsoFile() const { return percorsoFile_; }
    // The owner-only key file beside the database, which protects the stored password.
    QString percorsoChiave() const;
    bool soloLettura() const { return opzioni_.soloLettura; }
    bool esclusivo() const { return opzioni_.esclusivo; }

    // Runs a statement that returns rows and fetches them all. Column types come from the declared
    // types (INTEGER, REAL, TEXT, BLOB, BOOLEAN), or from the values for an expression.
    Recordset interroga(const QString& sql, const QVariantList& parametri = {}) const;
    // Runs a statement that returns no rows; the number of rows it changed.
    qint64 esegui(const QString& sql, const QVariantList& parametri = {}) const;

    // `scrittura`: the write lock is taken at once (waiting for other connections as a statement
    // does), so that no other connection changes the file until `conferma` or `annulla`.
    void iniziaTransazione(bool scrittura = false);
    void conferma();
    void annulla();
    bool inTransazione() const { return inTransazione_; }
    // Runs `corpo` in a transaction: committed when it ends, rolled back when it (or the commit)
    // throws; the error thrown is the first one, a rollback that fails too is not reported over it.
    template <class Corpo> void transazione(Corpo&& corpo, bool scrittura = false) {
        iniziaTransazione(scrittura);
        try {
            corpo();
            conferma();
        } catch (...) {
            if (inTransazione_) {
                try {
                    annulla();
                } catch (...) {
                }
            }
            throw;
        }
    }

    // The key (rowid) of the row most recently inserted through this handle.
    qint64 ultimoIdInserito() const;

    // The tables of the file, in the order they were created (SQLite's own tables left out).
    QStringList tabelle() const;
    // The columns of `tabella` in order, its name compared without regard to case; 3265 when there is
    // no such table.
    QStringList colonne(const QString& tabella) const;
    // Appends a nullable column of the SQL type `tipoSql` (INTEGER, REAL, TEXT, ...); 3191 when the
    // table has a column of that name already, 3265 when there is no such table.
    void aggiungiColonna(const QString& tabella, const QString& colonna, const QString& tipoSql);

    // A name between double quotes, for identifiers that cannot be parameters.
    static QString identificatore(const QString& nome);

private:
    void apriFile(const QString& file);

    QString nomeConnessione_;
    QString percorso_;
    QString percorsoFile_;
    Opzioni opzioni_;
    bool inTransazione_ = false;
};
