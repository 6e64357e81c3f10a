/*
 * Registers a SQLite file layer that forwards its calls to the system's default one, except that
 * writes to the armed database or to its companion files return SQLITE_FULL. `installa` looks up
 * the system layer and registers the wrapper; SQLite then opens files through `apri`, which puts a
 * `File` in front of the system's own file object, and the file methods reach that object through
 * `v`. `imposta` and `togli` change the target under the mutex that `rifiuta` takes at each write,
 * so a change also affects files already open.
 */
#include "DiscoPieno.h"

#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <string>

namespace {

// SQLite allocates this as raw memory and knows it only as a sqlite3_file, so `base` must stay the
// first member: the casts between the two types rely on it.
struct File {
    sqlite3_file base;  // our methods
    sqlite3_file* vero; // the system layer's file, allocated right after this struct
    bool database;      // the main database (else a journal or another file)
    std::string nome;
};

sqlite3_vfs* vero = nullptr;
sqlite3_vfs nostro{};

std::mutex m;
std::string bersaglio; // absolute path of the database whose writes fail
DiscoPieno::Dove dove = DiscoPieno::Dove::Nessuno;
// Atomic because it is incremented and read without holding the mutex.
std::atomic<int> rifiutate{0};

bool rifiuta(const File* f) {
    std::lock_guard lock(m);
    if (dove == DiscoPieno::Dove::Nessuno || bersaglio.empty()) return false;
    if (dove == DiscoPieno::Dove::Database) return f->database && f->nome == bersaglio;
    // Companion files are matched by prefix: for the target /t/a.db, /t/a.db-journal is refused,
    // while a temporary file with an empty name is not.
    return !f->database && f->nome.rfind(bersaglio, 0) == 0;
}

sqlite3_file* v(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->vero;
}

int chiudi(sqlite3_file* f) {
    File* p = reinterpret_cast<File*>(f);
    const int r = p->vero->pMethods ? p->vero->pMethods->xClose(p->vero) : SQLITE_OK;
    // The string was built with placement new in memory that SQLite frees without running
    // destructors, so it is destroyed by hand.
    p->nome.~basic_string();
    return r;
}
int leggi(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return v(f)->pMethods->xRead(v(f), b, n, o);
}
int scrivi(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (rifiuta(reinterpret_cast<File*>(f))) {
        ++rifiutate;
        return SQLITE_FULL;
    }
    return v(f)->pMethods->xWrite(v(f), b, n, o);
}
int tronca(sqlite3_file* f, sqlite3_int64 s) {
    return v(f)->pMethods->xTruncate(v(f), s);
}
int sincronizza(sqlite3_file* f, int flags) {
    return v(f)->pMethods->xSync(v(f), flags);
}
int dimensione(sqlite3_file* f, sqlite3_int64* s) {
    return v(f)->pMethods->xFileSize(v(f), s);
}
int blocca(sqlite3_file* f, int l) {
    return v(f)->pMethods->xLock(v(f), l);
}
int sblocca(sqlite3_file* f, int l) {
    return v(f)->pMethods->xUnlock(v(f), l);
}
int riservato(sqlite3_file* f, int* r) {
    return v(f)->pMethods->xCheckReservedLock(v(f), r);
}
int controllo(sqlite3_file* f, int op, void* a) {
    return v(f)->pMethods->xFileControl(v(f), op, a);
}
int settore(sqlite3_file* f) {
    return v(f)->pMethods->xSectorSize(v(f));
}
int caratteristiche(sqlite3_file* f) {
    return v(f)->pMethods->xDeviceCharacteristics(v(f));
}
int shmMap(sqlite3_file* f, int p, int s, int e, void volatile** pp) {
    return v(f)->pMethods->xShmMap(v(f), p, s, e, pp);
}
int shmLock(sqlite3_file* f, int o, int n, int fl) {
    return v(f)->pMethods->xShmLock(v(f), o, n, fl);
}
void shmBarrier(sqlite3_file* f) {
    v(f)->pMethods->xShmBarrier(v(f));
}
int shmUnmap(sqlite3_file* f, int d) {
    return v(f)->pMethods->xShmUnmap(v(f), d);
}
int fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** pp) {
    return v(f)->pMethods->xFetch(v(f), o, n, pp);
}
int unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return v(f)->pMethods->xUnfetch(v(f), o, p);
}

// Version 3 tells SQLite that the shared memory methods and the fetch pair are present. The order
// is that of the fields of sqlite3_io_methods.
const sqlite3_io_methods metodi = {
    3,         chiudi,  leggi,           scrivi, tronca,  sincronizza, dimensione, blocca, sblocca, riservato,
    controllo, settore, caratteristiche, shmMap, shmLock, shmBarrier,  shmUnmap,   fetch,  unfetch};

int apri(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* uscita) {
    File* p = reinterpret_cast<File*>(f);
    p->vero = reinterpret_cast<sqlite3_file*>(p + 1);
    // SQLite passes a null name for temporary files, and a std::string cannot be built from null.
    new (&p->nome) std::string(nome ? nome : "");
    p->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int r = vero->xOpen(vero, nome, p->vero, flags, uscita);
    // SQLite calls xClose only when pMethods is set, also after a failed open.
    p->base.pMethods = &metodi;
    // `chiudi` will not run for this file, so its string is destroyed here.
    if (r != SQLITE_OK && !p->vero->pMethods) {
        p->nome.~basic_string();
        p->base.pMethods = nullptr;
    }
    return r;
}

int cancella(sqlite3_vfs*, const char* n, int s) {
    return vero->xDelete(vero, n, s);
}
int accesso(sqlite3_vfs*, const char* n, int fl, int* r) {
    return vero->xAccess(vero, n, fl, r);
}
int nomeCompleto(sqlite3_vfs*, const char* n, int l, char* u) {
    return vero->xFullPathname(vero, n, l, u);
}
void* apriLib(sqlite3_vfs*, const char* n) {
    return vero->xDlOpen(vero, n);
}
void erroreLib(sqlite3_vfs*, int n, char* m) {
    vero->xDlError(vero, n, m);
}
void (*simboloLib(sqlite3_vfs*, void* h, const char* s))(void) {
    return vero->xDlSym(vero, h, s);
}
void chiudiLib(sqlite3_vfs*, void* h) {
    vero->xDlClose(vero, h);
}
int casuale(sqlite3_vfs*, int n, char* b) {
    return vero->xRandomness(vero, n, b);
}
int dormi(sqlite3_vfs*, int us) {
    return vero->xSleep(vero, us);
}
int ora(sqlite3_vfs*, double* t) {
    return vero->xCurrentTime(vero, t);
}
int ultimoErrore(sqlite3_vfs*, int n, char* b) {
    return vero->xGetLastError ? vero->xGetLastError(vero, n, b) : 0;
}
int oraEstesa(sqlite3_vfs*, sqlite3_int64* t) {
    return vero->xCurrentTimeInt64(vero, t);
}

} // namespace

void DiscoPieno::installa() {
    static std::once_flag una;
    std::call_once(una, [] {
        // Must run once, before the registration below: a second lookup would find the wrapper
        // itself as the default, and its calls would forward to themselves without end.
        vero = sqlite3_vfs_find(nullptr);
        // Version 2 covers xCurrentTimeInt64; the system call entries belong to version 3 and stay
        // null.
        nostro.iVersion = 2;
        // Room for both objects in one allocation: a `File` of 56 bytes and a system file of 120
        // would make 176.
        nostro.szOsFile = int(sizeof(File)) + vero->szOsFile;
        nostro.mxPathname = vero->mxPathname;
        nostro.zName = "disco-pieno-prove";
        nostro.xOpen = apri;
        nostro.xDelete = cancella;
        nostro.xAccess = accesso;
        nostro.xFullPathname = nomeCompleto;
        nostro.xDlOpen = apriLib;
        nostro.xDlError = erroreLib;
        nostro.xDlSym = simboloLib;
        nostro.xDlClose = chiudiLib;
        nostro.xRandomness = casuale;
        nostro.xSleep = dormi;
        nostro.xCurrentTime = ora;
        nostro.xGetLastError = ultimoErrore;
        nostro.xCurrentTimeInt64 = oraEstesa;
        sqlite3_vfs_register(&nostro, 1);
    });
}

void DiscoPieno::imposta(const QString& percorso, Dove d) {
    std::lock_guard lock(m);
    // SQLite opens a database by its full path and `rifiuta` compares plain text, so a relative
    // path is made absolute first.
    bersaglio = QFileInfo(percorso).absoluteFilePath().toStdString();
    dove = d;
    rifiutate = 0;
}

// Also sets the count of refused writes back to 0, so a test must read `scrittureRifiutate` before
// calling this.
void DiscoPieno::togli() {
    imposta({}, Dove::Nessuno);
}

int DiscoPieno::scrittureRifiutate() {
    return rifiutate;
}
