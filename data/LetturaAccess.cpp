// mdbtools' header includes GLib inside its extern "C" block: GLib comes first, outside it, and
// before Qt's keyword macros.
#include <glib.h>
#include <mdbtools.h>

#include "LetturaAccess.h"

#include "DatabaseLocale.h"
#include "Errore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Room for one value of a text or memo column (libmdb truncates longer values to it).
constexpr size_t DimensioneValore = 256 * 1024;
// libmdb's mask of a row's offset in its page (the upper bits are flags).
constexpr int MascheraInizioRiga = 0x1fff;

MdbHandle* handle(void* p) {
    return static_cast<MdbHandle*>(p);
}

// Walks the catalogue that apri loaded and compares names in lower case, so "CLIENTI" finds
// "Clienti"; the first match wins. System tables are passed over, so asking for one gives nullptr
// like a missing name. The entry belongs to the handle's catalogue: don't free it, and don't keep
// it past chiudi.
MdbCatalogEntry* voceTabella(MdbHandle* mdb, const QString& nome) {
    if (!mdb->catalog) return nullptr;
    const QString cercato = nome.toLower();
    for (unsigned i = 0; i < mdb->catalog->len; ++i) {
        auto* voce = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (voce->object_type == MDB_TABLE && mdb_is_user_table(voce) &&
            QString::fromUtf8(voce->object_name).toLower() == cercato)
            return voce;
    }
    return nullptr;
}

// A table definition read from the file, freed when it goes.
struct Definizione {
    MdbTableDef* t = nullptr;
    // t stays null when libmdb cannot read the definition, and the columns are loaded only when it
    // could. Test t before calling colonna, which goes through it unchecked.
    explicit Definizione(MdbCatalogEntry* voce) : t(mdb_read_table(voce)) {
        if (t) mdb_read_columns(t);
    }
    ~Definizione() {
        if (t) mdb_free_tabledef(t);
    }
    // A copy would free the same definition twice.
    Definizione(const Definizione&) = delete;
    Definizione& operator=(const Definizione&) = delete;
    MdbColumn* colonna(unsigned i) const { return static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i)); }
};

// Types without a case of their own, text and memo among them, become Testo. Money and numeric are
// kept apart from Reale so that their exact decimal digits are not turned into floating point.
TabellaDati::Tipo tipoDi(int tipoAccess) {
    switch (tipoAccess) {
    case MDB_BOOL:
        return TabellaDati::Tipo::Booleano;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return TabellaDati::Tipo::Intero;
    case MDB_MONEY:
    case MDB_NUMERIC:
        return TabellaDati::Tipo::Decimale;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return TabellaDati::Tipo::Reale;
    case MDB_DATETIME:
        return TabellaDati::Tipo::DataOra;
    case MDB_BINARY:
    case MDB_OLE:
        return TabellaDati::Tipo::Binario;
    default:
        return TabellaDati::Tipo::Testo;
    }
}

// The engine's date: days since 1899-12-30 in the whole part (negative before it), the time of day
// in the fraction, whose sign does not count. Rounded to the second, as the engine shows it.
QByteArray testoData(double valore) {
    // trunc, not floor, because the fraction counts forward even before the base date: -1.25 gives
    // day -1 and 0.25 of a day, which is 1899-12-29 06:00:00. floor would give day -2 and 18:00.
    double giorni = std::trunc(valore);
    qint64 secondi = std::llround(std::fabs(valore - giorni) * 86400.0);
    QDate data = QDate(1899, 12, 30).addDays(qint64(giorni));
    // Rounding can reach a full day: a fraction of 0.999999 is 86399.91 seconds and rounds to
    // 86400. addSecs would wrap that to 00:00:00 of the same date, a day too early, so the day is
    // carried by hand.
    if (secondi >= 86400) {
        data = data.addDays(1);
        secondi = 0;
    }
    return (data.toString("yyyy-MM-dd") + ' ' + QTime(0, 0).addSecs(int(secondi)).toString("HH:mm:ss"))
        .toLatin1();
}

// Fixed notation, the shortest text that reads back as the same number (the currency parser takes no
// exponent).
QByteArray testoReale(double v) {
    return QByteArray::number(v, 'f', QLocale::FloatingPointShortest);
}

// Formats the float itself, without widening it to double first: 0.1f gives "0.1", while the
// shortest text of the widened value would be 0.10000000149011612. Fixed notation of any finite
// float fits well within the 128 characters.
QByteArray testoSingolo(float v) {
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QByteArray(buf, r.ptr - buf);
}

} // namespace

LetturaAccess::LetturaAccess() = default;

LetturaAccess::~LetturaAccess() {
    chiudi();
}

// Closes the current file before checking the new one, and sets mdb_ only after every step has
// succeeded. A failed call therefore leaves the object closed, not on the earlier file.
void LetturaAccess::apri(const QString& percorso) {
    chiudi();
    const QFileInfo info(percorso);
    if (!info.exists() || info.isDir())
        throw Errore(ErroreLocale::FileNonTrovato,
                     QString("Impossibile trovare il file '%1'.").arg(percorso));
    if (!info.isReadable())
        throw Errore(ErroreLocale::FileNonApribile,
                     QString("Il motore di database non è riuscito ad aprire il file '%1'.").arg(percorso));
    MdbHandle* mdb = mdb_open(QFile::encodeName(percorso).constData(), MDB_NOFLAGS);
    // A file may open and still have no readable catalogue; both cases count as an unrecognised
    // format. The handle is not yet in mdb_, so it must be closed here before the throw.
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        if (mdb) mdb_close(mdb);
        throw Errore(ErroreLocale::FormatoNonRiconosciuto,
                     QString("Formato di database '%1' non riconosciuto.").arg(info.fileName()));
    }
    // Must agree with the buffers that leggi binds, which hold DimensioneValore + 1 bytes: raising
    // this alone would let libmdb write past their end.
    mdb_set_bind_size(mdb, DimensioneValore);
    // Makes libmdb write yes/no values as 1 and 0; leggi passes that text on as it comes.
    mdb_set_boolean_fmt_numbers(mdb);
    mdb_ = mdb;
    percorso_ = percorso;
}

// Can be called repeatedly: the pointer is cleared, so the destructor or a second call does not
// close the handle again.
void LetturaAccess::chiudi() {
    if (mdb_) mdb_close(handle(mdb_));
    mdb_ = nullptr;
}

QStringList LetturaAccess::tabelle() const {
    QStringList nomi;
    if (!mdb_) throw Errore::oggettoNonImpostato();
    MdbHandle* mdb = handle(mdb_);
    // Uses the same filter as voceTabella, so each name listed here can be passed to colonne and
    // leggi. Without a catalogue the list is empty.
    for (unsigned i = 0; mdb->catalog && i < mdb->catalog->len; ++i) {
        auto* voce = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (voce->object_type == MDB_TABLE && mdb_is_user_table(voce))
            nomi << QString::fromUtf8(voce->object_name);
    }
    return nomi;
}

QString LetturaAccess::nomeTabella(const QString& nome) const {
    if (!mdb_) throw Errore::oggettoNonImpostato();
    MdbCatalogEntry* voce = voceTabella(handle(mdb_), nome);
    return voce ? QString::fromUtf8(voce->object_name) : QString();
}

// Reads the definition afresh on each call and copies what it needs into Qt types, so the result
// stays valid after def is freed.
QVector<LetturaAccess::Colonna> LetturaAccess::colonne(const QString& tabella) const {
    if (!mdb_) throw Errore::oggettoNonImpostato();
    MdbCatalogEntry* voce = voceTabella(handle(mdb_), tabella);
    if (!voce) throw Errore::elementoNonTrovato(tabella);
    Definizione def(voce);
    if (!def.t)
        throw Errore(
            ErroreLocale::FormatoNonRiconosciuto,
            QString("Formato di database '%1' non riconosciuto.").arg(QFileInfo(percorso_).fileName()));
    QVector<Colonna> risultato;
    for (unsigned i = 0; i < def.t->num_cols; ++i) {
        MdbColumn* c = def.colonna(i);
        risultato.push_back(
            {QString::fromUtf8(c->name), c->col_type, tipoDi(c->col_type), c->is_long_auto != 0});
    }
    return risultato;
}

// Binds one text buffer per column, then fetches row by row. Each row is also split into its raw
// fields, which decide on Null and supply the bytes of dates, floating-point and binary values;
// other types use the bound text. Cells are added row after row, in column order.
TabellaDati LetturaAccess::leggi(const QString& tabella) const {
    // Also makes the checks for an open file and an existing table, throwing before anything below
    // uses the handle or the catalogue entry.
    const QVector<Colonna> definite = colonne(tabella);
    MdbHandle* mdb = handle(mdb_);
    Definizione def(voceTabella(mdb, tabella));
    const unsigned n = def.t->num_cols;

    QVector<TabellaDati::Colonna> colonneDati;
    for (const Colonna& c : definite)
        colonneDati.push_back({c.nome, c.tipo});
    TabellaDati dati(colonneDati);

    // One buffer per column, so 20 columns take about 5 MiB whatever their width. libmdb keeps the
    // addresses bound below, so neither vector may be resized while rows are fetched.
    std::vector<std::vector<char>> valori(n, std::vector<char>(DimensioneValore + 1));
    std::vector<int> lunghezze(n, 0);
    // libmdb numbers bound columns from 1, while colonna and these vectors count from 0.
    for (unsigned i = 0; i < n; ++i)
        mdb_bind_column(def.t, int(i + 1), valori[i].data(), &lunghezze[i]);

    // libmdb's bound text gives no way to tell Null from empty text: each fetched row is taken apart
    // once more for its null flags, and dates and floating-point numbers are read from their bytes.
    std::vector<MdbField> campi(n);
    // Finds a field by its column position, using the colnum it carries, so the loop below does
    // not depend on the order in which mdb_crack_row fills campi.
    std::vector<const MdbField*> perColonna(n);
    mdb_rewind_table(def.t);
    while (mdb_fetch_row(def.t)) {
        int inizio = 0;
        size_t dimensione = 0;
        // mdb_fetch_row has already moved cur_row on, so the row just fetched is cur_row - 1. The
        // start offset still carries flag bits and must be masked before use: 0x4123 becomes
        // 0x0123.
        if (mdb_find_row(mdb, int(def.t->cur_row) - 1, &inizio, &dimensione) != 0 ||
            mdb_crack_row(def.t, inizio & MascheraInizioRiga, dimensione, campi.data()) < 0)
            throw Errore(
                ErroreLocale::FormatoNonRiconosciuto,
                QString("Formato di database '%1' non riconosciuto.").arg(QFileInfo(percorso_).fileName()));
        for (unsigned i = 0; i < n; ++i)
            perColonna[unsigned(campi[i].colnum)] = &campi[i];

        for (unsigned i = 0; i < n; ++i) {
            MdbColumn* col = def.colonna(i);
            const MdbField& campo = *perColonna[i];
            // Must come before the null test, which would otherwise store one of the two yes/no
            // values as Null.
            if (col->col_type == MDB_BOOL) {
                // A yes/no value lives in the null bit and is never Null.
                dati.cella(valori[i].data(), lunghezze[i]);
                continue;
            }
            if (campo.is_null) {
                dati.cellaNulla();
                continue;
            }
            QByteArray testo;
            switch (col->col_type) {
            case MDB_DATETIME:
                testo = testoData(mdb_get_double(mdb->pg_buf, campo.start));
                break;
            case MDB_DOUBLE:
                testo = testoReale(mdb_get_double(mdb->pg_buf, campo.start));
                break;
            case MDB_FLOAT:
                testo = testoSingolo(mdb_get_single(mdb->pg_buf, campo.start));
                break;
            // Takes the length from the field, so zero bytes inside the value are kept.
            case MDB_BINARY:
                testo = QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + campo.start, campo.siz);
                break;
            // The bytes come in a block that the caller owns; QByteArray copies it before it is
            // released with free.
            case MDB_OLE: {
                size_t dim = 0;
                void* blob = mdb_ole_read_full(mdb, col, &dim);
                testo = QByteArray(static_cast<const char*>(blob), qsizetype(dim));
                std::free(blob);
                break;
            }
            // Integers, currency, decimals, text and memo keep libmdb's own text, cut to the
            // length it reported for this row.
            default:
                testo = QByteArray(valori[i].data(), lunghezze[i]);
                break;
            }
            // Each pass of this loop adds exactly one cell, the two early exits included. A path
            // that added none would shift the later values into the wrong columns.
            dati.cella(testo.constData(), testo.size());
        }
    }
    return dati;
}
