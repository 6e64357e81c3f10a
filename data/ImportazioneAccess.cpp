/*
 * Reads the requested tables out of an Access file, writes them to a SQLite file under a temporary
 * name, and then gives that file its final name. `importa` drives the work: it holds all the
 * tables in memory before creating anything, then calls `copiaTabella` for each one inside a
 * single transaction. The commit and the close must come before the link, so that the final name
 * only ever refers to a finished database. `fileAccess` and `percorsoCopia` stand apart from this
 * path and change nothing on disk.
 */
#include "ImportazioneAccess.h"

#include "DatabaseLocale.h"
#include "Errore.h"
#include "LettoreAccessSeparato.h"
#include "ProtezionePassword.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <unistd.h>

namespace {

QString tipoSqlite(const LetturaAccess::Colonna& c, bool chiave) {
    if (chiave) return "INTEGER PRIMARY KEY AUTOINCREMENT";
    switch (c.tipo) {
    case TabellaDati::Tipo::Intero:
        return "INTEGER";
    case TabellaDati::Tipo::Decimale:
    case TabellaDati::Tipo::Reale:
        return "REAL";
    case TabellaDati::Tipo::Booleano:
        return "BOOLEAN";
    case TabellaDati::Tipo::Data:
    case TabellaDati::Tipo::DataOra:
    case TabellaDati::Tipo::Ora:
        return "DATETIME";
    case TabellaDati::Tipo::Binario:
        return "BLOB";
    case TabellaDati::Tipo::Testo:
        break;
    }
    return "TEXT";
}

} // namespace

namespace ImportazioneAccess {

void copiaTabella(const QString& nome, const QVector<LetturaAccess::Colonna>& colonne,
                  const TabellaDati& dati, DatabaseLocale& db, const ProtezionePassword& protezione) {
    // Only a lone counter becomes the primary key: SQLite rejects a table with two PRIMARY KEY
    // columns, so with two counters both keep their plain type.
    int contatori = 0;
    for (const auto& c : colonne)
        contatori += c.contatore ? 1 : 0;
    QStringList definizioni, nomi, segnaposto;
    // Stays -1, which matches no column index, unless the table is `configurazione` and has a
    // `password` column.
    int colonnaPassword = -1;
    for (int i = 0; i < colonne.size(); ++i) {
        const auto& c = colonne[i];
        definizioni << DatabaseLocale::identificatore(c.nome) + ' ' +
                           tipoSqlite(c, c.contatore && contatori == 1);
        nomi << DatabaseLocale::identificatore(c.nome);
        segnaposto << "?";
        if (nome.compare("configurazione", Qt::CaseInsensitive) == 0 &&
            c.nome.compare("password", Qt::CaseInsensitive) == 0)
            colonnaPassword = i;
    }
    db.esegui(
        QString("CREATE TABLE %1 (%2)").arg(DatabaseLocale::identificatore(nome), definizioni.join(", ")));
    // Built once and run for every row; three columns give `VALUES (?, ?, ?)`. Values are bound by
    // position, so `dati` must have its columns in the order of `colonne`.
    const QString inserimento =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(DatabaseLocale::identificatore(nome), nomi.join(", "), segnaposto.join(", "));
    for (int r = 0; r < dati.righe(); ++r) {
        QVariantList valori;
        for (int c = 0; c < dati.colonne(); ++c) {
            QVariant v = dati.valore(r, c);
            // A Null password stays Null.
            if (c == colonnaPassword && v.isValid()) v = protezione.proteggi(v.toString());
            // Dates go over as the text the reader gave them, not through QDateTime's own format.
            if (v.isValid() && (dati.colonna(c).tipo == TabellaDati::Tipo::DataOra)) v = dati.testo(r, c);
            valori << v;
        }
        db.esegui(inserimento, valori);
    }
}

bool fileAccess(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray inizio = f.read(20);
    // The lengths are explicit because the literals contain zero bytes: 4 bytes, then 15
    // characters and their terminator, make the 20 read. A shorter file is refused.
    return inizio.size() == 20 && inizio.mid(0, 4) == QByteArray("\x00\x01\x00\x00", 4) &&
           (inizio.mid(4, 16) == QByteArray("Standard Jet DB\0", 16) ||
            inizio.mid(4, 16) == QByteArray("Standard ACE DB\0", 16));
}

QString percorsoCopia(const QString& percorsoAccess) {
    return percorsoAccess + ".sqlite";
}

void importa(const QString& percorsoAccess, const QString& destinazione, const QStringList& tabelle) {
    const QVector<TabellaAccess> lette = LettoreAccessSeparato().leggi(percorsoAccess, tabelle);

    // A suffix on `destinazione` keeps both names in one directory, as a hard link cannot cross
    // file systems. The number is padded to 16 hex digits: 255 ends in `00000000000000ff`.
    const QString provvisorio =
        destinazione +
        QString(".importazione-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QChar('0'));
    {
        // An empty file is an empty SQLite database.
        QFile f(provvisorio);
        if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
            throw Errore(ErroreLocale::FileNonApribile,
                         QString("Impossibile creare il file '%1': %2").arg(provvisorio, f.errorString()));
    }
    try {
        DatabaseLocale db;
        db.apri(provvisorio);
        // The key file is named after the final database, since the temporary name disappears.
        const ProtezionePassword protezione(destinazione + ".chiave");
        db.iniziaTransazione();
        for (const TabellaAccess& t : lette)
            copiaTabella(t.nome, t.colonne, t.dati, db, protezione);
        db.conferma();
        db.chiudi();
        // link() never replaces: a copy another process finished first is the one kept.
        if (::link(QFile::encodeName(provvisorio).constData(), QFile::encodeName(destinazione).constData()) !=
                0 &&
            errno != EEXIST)
            throw Errore(ErroreLocale::FileNonApribile,
                         QString("Impossibile creare il file '%1'.").arg(destinazione));
        // After the link both names share one file, so this drops only the spare name; if the
        // destination already existed, it discards this copy.
        QFile::remove(provvisorio);
    } catch (...) {
        // Unwinding has already destroyed `db` here.
        QFile::remove(provvisorio);
        QFile::remove(provvisorio + "-journal");
        throw;
    }
}

} // namespace ImportazioneAccess
