/*
 * Runs SQL on one SQLite file through a named Qt connection and gives the results back as
 * recordsets held in memory. A call to `interroga` or `esegui` goes through `prepara`, which binds
 * the parameters with `parametroSqlite` and executes; a failure passes through `erroreDa`, which
 * turns it into an engine number. A connection must first be opened with `apri`: a non-empty
 * `nomeConnessione_` is what marks the instance as open, and without it both calls throw.
 * `inTransazione_` follows BEGIN, COMMIT and ROLLBACK, so that `chiudi` knows whether work must be
 * rolled back first.
 */
#include "DatabaseLocale.h"

#include "Errore.h"
#include "ImportazioneAccess.h"
#include "TabellaDati.h"
#include "Valuta.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QUrl>
#include <atomic>
#include <vector>

namespace {

// SQLite's primary result codes met here.
constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteFull = 13;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

// What a statement was doing when it failed: the same SQLite code stands for different engine errors.
enum class Fase { Apertura, Lettura, Scrittura };

// Gives each opening its own connection name. Qt keeps connections in a registry by name, and
// adding a name already there would replace the connection in use under it.
std::atomic<quint64> contatoreConnessioni{0};

QString testoDriver(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    return t;
}

// Chooses the error by SQLite code, then by phase or message. A code that is missing or not a
// number becomes 0 and ends in the generic ErroreDriver with the driver's text.
Errore erroreDa(const QSqlError& e, Fase fase, const QString& file) {
    const int codice = e.nativeErrorCode().toInt();
    const QString testo = testoDriver(e);
    const QString nomeFile = QFileInfo(file).fileName();
    switch (codice) {
    case SqliteNotADb:
    case SqliteCorrupt:
        return Errore(ErroreLocale::FormatoNonRiconosciuto,
                      QString("Formato di database '%1' non riconosciuto.").arg(nomeFile));
    // The same busy code has three meanings: 3045 while opening, 3261 while reading, 3211 while
    // writing.
    case SqliteBusy:
        if (fase == Fase::Apertura)
            return Errore(ErroreLocale::FileInUso,
                          QString("Impossibile utilizzare '%1'. File già in uso.").arg(nomeFile));
        if (fase == Fase::Lettura)
            return Errore(ErroreLocale::TabellaBloccataEsclusiva,
                          "Tabella bloccata esclusivamente da un altro utente. Impossibile leggere o "
                          "modificare i dati.");
        return Errore(ErroreLocale::TabellaInUso,
                      "Il motore di database non è riuscito a bloccare la tabella perché è già in uso da "
                      "parte di un altro utente o processo.");
    case SqliteFull:
        return Errore(ErroreLocale::DiscoPieno, "Spazio su disco insufficiente.");
    case SqliteLocked:
        return Errore(ErroreLocale::TabellaNonBloccabile,
                      "Impossibile bloccare la tabella. È attualmente in uso da parte di un altro utente.");
    case SqliteCantOpen:
        if (!QFileInfo::exists(file))
            return Errore(ErroreLocale::FileNonTrovato,
                          QString("Impossibile trovare il file '%1'.").arg(file));
        return Errore(
            ErroreLocale::FileNonApribile,
            QString("Il motore di database non è riuscito ad aprire il file '%1'. %2").arg(file, testo));
    // Code 1 covers many unrelated failures, so only the message tells them apart. "no such table:
    // Carrello" yields the name "Carrello"; a message not recognised here goes on to the generic
    // error.
    case SqliteError:
        if (testo.startsWith("duplicate column name", Qt::CaseInsensitive))
            return Errore(ErroreLocale::CampoEsistente, "Impossibile definire il campo più di una volta.");
        if (testo.startsWith("no such table", Qt::CaseInsensitive))
            return Errore::elementoNonTrovato(testo.section(':', 1).trimmed());
        break;
    default:
        break;
    }
    return Errore(ErroreDriver, testo.isEmpty() ? QString("Errore del database locale") : testo);
}

// A parameter as QSQLITE binds it: Null stays Null, a null QString is empty text (Null is QVariant()).
QVariant parametroSqlite(const QVariant& v) {
    if (!v.isValid()) return QVariant();
    // Tested before the switch because the type id of Valuta is assigned at run time and cannot be
    // a case label.
    if (v.metaType() == QMetaType::fromType<Valuta>()) return v.value<Valuta>().toDouble();
    switch (v.metaType().id()) {
    case QMetaType::QString: {
        const QString s = v.toString();
        return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
    }
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        // Milliseconds are dropped. The fixed-width form, year first, makes text order the same as
        // time order in SQL comparisons.
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss");
    default:
        return v;
    }
}

// Testo also stands for "not known": `interroga` takes it as the cue to look at the values
// themselves.
TabellaDati::Tipo tipoDaCampo(QMetaType::Type t) {
    switch (t) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return TabellaDati::Tipo::Intero;
    case QMetaType::Double:
        return TabellaDati::Tipo::Reale;
    case QMetaType::Bool:
        return TabellaDati::Tipo::Booleano;
    case QMetaType::QByteArray:
        return TabellaDati::Tipo::Binario;
    default:
        return TabellaDati::Tipo::Testo;
    }
}

void cellaDa(TabellaDati& t, const QVariant& v) {
    if (v.isNull()) {
        t.cellaNulla();
        return;
    }
    QByteArray b;
    switch (v.metaType().id()) {
    case QMetaType::Double:
        // The shortest digits that read back as the same double, never with an exponent: 0.1 gives
        // "0.1", not a longer expansion.
        b = QByteArray::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        b = QByteArray::number(v.toLongLong());
        break;
    case QMetaType::QByteArray:
        b = v.toByteArray();
        break;
    default:
        b = v.toString().toUtf8();
        break;
    }
    // The size is passed along because a blob may contain zero bytes, which would otherwise look
    // like the end of the text.
    t.cella(b.constData(), b.size());
}

// Prepares, binds by position and executes in one go. The query comes back already run and placed
// before its first row, so the caller must call next() to reach data. `fase` and `file` serve only
// to word an error.
QSqlQuery prepara(const QSqlDatabase& db, const QString& sql, const QVariantList& parametri, Fase fase,
                  const QString& file) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw erroreDa(q.lastError(), fase, file);
    for (const QVariant& p : parametri)
        q.addBindValue(parametroSqlite(p));
    if (!q.exec()) throw erroreDa(q.lastError(), fase, file);
    return q;
}

} // namespace

DatabaseLocale::DatabaseLocale() = default;

DatabaseLocale::~DatabaseLocale() {
    chiudi();
}

QString DatabaseLocale::identificatore(const QString& nome) {
    QString t = nome;
    // A quote inside the name is doubled, so that it does not end the identifier: a"b becomes
    // "a""b".
    t.replace('"', "\"\"");
    return '"' + t + '"';
}

QString DatabaseLocale::percorsoChiave() const {
    // Built on the SQLite file in use, so after an Access import the key lies beside the copy, not
    // named after the Access file.
    return percorsoFile_ + ".chiave";
}

void DatabaseLocale::apri(const QString& percorso, Opzioni opzioni) {
    // The old handle is closed before the new path is checked, so a failed opening leaves the
    // instance closed.
    chiudi();
    const QFileInfo info(percorso);
    if (!info.exists() || info.isDir())
        throw Errore(ErroreLocale::FileNonTrovato,
                     QString("Impossibile trovare il file '%1'.").arg(percorso));
    QString file = percorso;
    if (ImportazioneAccess::fileAccess(percorso)) {
        file = ImportazioneAccess::percorsoCopia(percorso);
        // Imported only when no copy exists; later openings use the copy and do not see changes
        // made to the Access file since.
        if (!QFileInfo::exists(file)) ImportazioneAccess::importa(percorso, file);
    }
    // Must be set before `apriFile`, which reads the options.
    opzioni_ = opzioni;
    percorso_ = percorso;
    apriFile(file);
}

void DatabaseLocale::apriFile(const QString& file) {
    const QString nome = QString("DatabaseLocale-%1").arg(++contatoreConnessioni);
    QString errore;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nome);
        // mode=rw / mode=ro: SQLite never creates a missing file.
        const QString assoluto = QFileInfo(file).absoluteFilePath();
        // The name is a URI, so characters such as ? and # must be encoded or they would end the
        // path: /dati/a#b.db becomes file:/dati/a%23b.db?mode=rw. The slashes are kept.
        db.setDatabaseName("file:" + QString::fromLatin1(QUrl::toPercentEncoding(assoluto, "/")) +
                           (opzioni_.soloLettura ? "?mode=ro" : "?mode=rw"));
        QString opzioniDriver =
            QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(opzioni_.attesaBloccoMs);
        if (opzioni_.soloLettura) opzioniDriver += ";QSQLITE_OPEN_READONLY";
        db.setConnectOptions(opzioniDriver);
        try {
            if (!db.open()) throw erroreDa(db.lastError(), Fase::Apertura, file);
            if (opzioni_.esclusivo) prepara(db, "PRAGMA locking_mode=EXCLUSIVE", {}, Fase::Apertura, file);
            // SQLite reads the file only now: a file that is no database fails here.
            prepara(db, "SELECT count(*) FROM sqlite_master", {}, Fase::Apertura, file).next();
            if (opzioni_.esclusivo && !opzioni_.soloLettura) {
                // In exclusive locking mode the write lock taken here is kept until the handle closes.
                prepara(db, "BEGIN EXCLUSIVE", {}, Fase::Apertura, file);
                prepara(db, "COMMIT", {}, Fase::Apertura, file);
            }
        } catch (const Errore&) {
            db.close();
            // Qt expects no QSqlDatabase copy to be alive when a connection is removed, so the
            // local one is emptied first. On the normal path the end of the block does this.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome);
            throw;
        }
    }
    // Set only after every check has passed, so `aperto` stays false when an opening fails.
    nomeConnessione_ = nome;
    percorsoFile_ = file;
}

void DatabaseLocale::chiudi() {
    if (nomeConnessione_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
        // This rollback reports failure by its return value instead of throwing as `annulla` does,
        // which matters because the destructor comes through here.
        if (inTransazione_) db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConnessione_);
    nomeConnessione_.clear();
    inTransazione_ = false;
}

Recordset DatabaseLocale::interroga(const QString& sql, const QVariantList& parametri) const {
    if (!aperto()) throw Errore::oggettoNonImpostato();
    QSqlQuery q = prepara(QSqlDatabase::database(nomeConnessione_, false), sql, parametri, Fase::Lettura,
                          percorsoFile_);
    // Taken before the first next(), so the columns are known even when the result has no rows.
    const QSqlRecord record = q.record();
    const int n = record.count();
    std::vector<QVariant> valori;
    int righe = 0;
    while (q.next()) {
        for (int c = 0; c < n; ++c)
            valori.push_back(q.value(c));
        ++righe;
    }
    // next() returns false both at the end and on a failure midway; without this check a partial
    // result would pass for a whole one.
    if (q.lastError().isValid()) throw erroreDa(q.lastError(), Fase::Lettura, percorsoFile_);

    QVector<TabellaDati::Colonna> colonne;
    for (int c = 0; c < n; ++c) {
        const QSqlField campo = record.field(c);
        TabellaDati::Tipo tipo = tipoDaCampo(QMetaType::Type(campo.metaType().id()));
        // A count(*) thus becomes Intero from its first value; a column with nothing but Nulls
        // stays Testo.
        if (tipo == TabellaDati::Tipo::Testo) {
            // A declared type SQLite's driver does not name, or an expression: the first value decides.
            for (int r = 0; r < righe; ++r) {
                const QVariant& v = valori[size_t(r) * n + c];
                if (!v.isNull()) {
                    tipo = tipoDaCampo(QMetaType::Type(v.metaType().id()));
                    break;
                }
            }
        }
        colonne.push_back({campo.name(), tipo});
    }
    auto dati = std::make_shared<TabellaDati>(colonne);
    dati->riserva(righe, 0);
    for (const QVariant& v : valori)
        cellaDa(*dati, v);
    dati->compatta();
    return Recordset(dati);
}

qint64 DatabaseLocale::esegui(const QString& sql, const QVariantList& parametri) const {
    if (!aperto()) throw Errore::oggettoNonImpostato();
    QSqlQuery q = prepara(QSqlDatabase::database(nomeConnessione_, false), sql, parametri, Fase::Scrittura,
                          percorsoFile_);
    // SQLite updates this count only for INSERT, UPDATE and DELETE; after other statements, such
    // as BEGIN, it means nothing.
    return q.numRowsAffected();
}

void DatabaseLocale::iniziaTransazione(bool scrittura) {
    // Plain BEGIN takes no lock until a statement needs one, so a busy error can still come at the
    // first write; BEGIN IMMEDIATE meets it here. The flag is set only if this succeeds.
    esegui(scrittura ? "BEGIN IMMEDIATE" : "BEGIN");
    inTransazione_ = true;
}

void DatabaseLocale::conferma() {
    // When COMMIT throws, the flag stays true, and `transazione` relies on that to roll back.
    esegui("COMMIT");
    inTransazione_ = false;
}

void DatabaseLocale::annulla() {
    // Cleared before the statement, because SQLite may already have rolled back by itself after a
    // serious error, and ROLLBACK then fails with no transaction left.
    inTransazione_ = false;
    esegui("ROLLBACK");
}

qint64 DatabaseLocale::ultimoIdInserito() const {
    return interroga("SELECT last_insert_rowid()").value(0).toLongLong();
}

QStringList DatabaseLocale::tabelle() const {
    // The underscore is escaped because LIKE takes a bare one as any character, which would also
    // hide a table named sqliteX.
    Recordset rs =
        interroga("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                  "ESCAPE '\\' ORDER BY rowid");
    QStringList nomi;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        nomi << rs.text("name");
    return nomi;
}

QStringList DatabaseLocale::colonne(const QString& tabella) const {
    Recordset rs = interroga("SELECT name FROM pragma_table_info(?) ORDER BY cid", {tabella});
    if (rs.recordCount() == 0) throw Errore::elementoNonTrovato(tabella);
    QStringList nomi;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        nomi << rs.text("name");
    return nomi;
}

void DatabaseLocale::aggiungiColonna(const QString& tabella, const QString& colonna, const QString& tipoSql) {
    // The three values are put in by a single arg() call, so a %2 inside a table name is not
    // replaced in turn. `tipoSql` goes in as it stands and must be valid SQL; the two names are
    // quoted.
    esegui(QString("ALTER TABLE %1 ADD COLUMN %2 %3")
               .arg(identificatore(tabella), identificatore(colonna), tipoSql));
}
