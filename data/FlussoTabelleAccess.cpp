/*
 * Turns Access tables, or a single error, into one byte stream and back. The writing side appends
 * fields to a buffer; the reading side moves a position forward over the bytes, and each read
 * tests what is left before it advances. The two sides must agree on field order and integer
 * widths, as the stream does not describe them. Tables and errors reach the caller only after the
 * end mark has been checked.
 */
#include "FlussoTabelleAccess.h"

#include "DatabaseLocale.h"

#include <QtEndian>
#include <optional>

namespace {

const QByteArray Intestazione = QByteArrayLiteral("PRAXILO-ACCESS 1\n");
constexpr char Tabella = 'T';
constexpr char ErroreLetto = 'E';
constexpr char Fine = 'F';
// The highest type code leggiTabella accepts: a type numbered above Binario would be written but
// refused on reading.
constexpr uint8_t UltimoTipo = uint8_t(TabellaDati::Tipo::Binario);

class Scrittore {
public:
    Scrittore() { b_ = Intestazione; }
    void byte(char c) { b_.append(c); }
    // The width written is that of T, so the casts at the calls fix the format: a uint32_t written
    // here must be read with intero<uint32_t>().
    template <class T> void intero(T v) {
        char buf[sizeof(T)];
        qToLittleEndian(v, buf);
        b_.append(buf, sizeof(T));
    }
    void testo(QByteArrayView t) {
        intero(uint32_t(t.size()));
        b_.append(t.data(), t.size());
    }
    // The temporary UTF-8 array lives until the end of the full expression, long enough for the
    // view to be copied into the buffer.
    void testo(const QString& t) { testo(QByteArrayView(t.toUtf8())); }
    // Moves the buffer out, so it is callable only on an rvalue and leaves the writer spent.
    QByteArray risultato() && { return std::move(b_); }

private:
    QByteArray b_;
};

// Reads the stream from the front; any read past its end, or a value out of range, fails.
class Lettore {
public:
    // Keeps a view, not a copy: the stream's bytes must outlive the reader.
    Lettore(QByteArrayView b, const QString& nomeFile) : b_(b), nomeFile_(nomeFile) {}

    [[noreturn]] void guasto() const {
        throw Errore(ErroreLocale::FormatoNonRiconosciuto,
                     QString("Formato di database '%1' non riconosciuto: la lettura del file non ha dato "
                             "un risultato completo.")
                         .arg(nomeFile_));
    }
    qsizetype resto() const { return b_.size() - pos_; }
    bool finito() const { return pos_ == b_.size(); }
    void attendi(QByteArrayView atteso) {
        // The size is compared first because sliced() requires a range inside the view.
        if (resto() < atteso.size() || b_.sliced(pos_, atteso.size()) != atteso) guasto();
        pos_ += atteso.size();
    }
    char byte() {
        if (resto() < 1) guasto();
        return b_[pos_++];
    }
    template <class T> T intero() {
        if (resto() < qsizetype(sizeof(T))) guasto();
        const T v = qFromLittleEndian<T>(b_.data() + pos_);
        pos_ += qsizetype(sizeof(T));
        return v;
    }
    // Gives a view into the stream without copying. The length comes from the stream itself, so it
    // is held against the remaining bytes before slicing.
    QByteArrayView grezzo() {
        const uint32_t n = intero<uint32_t>();
        if (qsizetype(n) > resto()) guasto();
        const QByteArrayView t = b_.sliced(pos_, qsizetype(n));
        pos_ += qsizetype(n);
        return t;
    }
    QString testo() { return QString::fromUtf8(grezzo()); }

private:
    QByteArrayView b_;
    qsizetype pos_ = 0;
    QString nomeFile_;
};

TabellaAccess leggiTabella(Lettore& l) {
    TabellaAccess t;
    t.nome = l.testo();
    const uint32_t colonne = l.intero<uint32_t>();
    // Every column takes at least 10 bytes of the stream: a count beyond what is left is a lie.
    if (qsizetype(colonne) > l.resto() / 10) l.guasto();
    QVector<TabellaDati::Colonna> colonneDati;
    for (uint32_t i = 0; i < colonne; ++i) {
        LetturaAccess::Colonna c;
        // The minimum of 10 bytes per column is an empty name's length (4), the Access type (4),
        // the type (1) and the counter flag (1).
        c.nome = l.testo();
        c.tipoAccess = l.intero<int32_t>();
        const uint8_t tipo = l.intero<uint8_t>();
        const uint8_t contatore = l.intero<uint8_t>();
        // Checked before the cast, so no value beyond the last enumerator becomes a Tipo.
        if (tipo > UltimoTipo || contatore > 1) l.guasto();
        c.tipo = TabellaDati::Tipo(tipo);
        c.contatore = contatore == 1;
        t.colonne.push_back(c);
        colonneDati.push_back({c.nome, c.tipo});
    }
    // The limit is found by division, since righe * colonne could overflow 64 bits: with 100 bytes
    // left and 3 columns, at most 33 rows pass.
    const uint64_t righe = l.intero<uint64_t>();
    // Every cell takes at least one byte; a table without columns has no rows.
    if ((colonne == 0 && righe != 0) || (colonne != 0 && righe > uint64_t(l.resto()) / colonne)) l.guasto();
    t.dati = TabellaDati(colonneDati);
    // Cells are appended without a position, so they must arrive row by row, in column order, as
    // scrivi emits them.
    for (uint64_t r = 0; r < righe; ++r) {
        for (uint32_t c = 0; c < colonne; ++c) {
            const uint8_t segno = l.intero<uint8_t>();
            if (segno == 0) {
                t.dati.cellaNulla();
            } else if (segno == 1) {
                const QByteArrayView v = l.grezzo();
                t.dati.cella(v.data(), v.size());
            } else {
                l.guasto();
            }
        }
    }
    return t;
}

} // namespace

namespace FlussoTabelleAccess {

// The column count comes from t.colonne but the cells from t.dati, so both must have the same
// number of columns or the reader loses its place.
QByteArray scrivi(const QVector<TabellaAccess>& tabelle) {
    Scrittore s;
    for (const TabellaAccess& t : tabelle) {
        s.byte(Tabella);
        s.testo(t.nome);
        s.intero(uint32_t(t.colonne.size()));
        for (const auto& c : t.colonne) {
            s.testo(c.nome);
            s.intero(int32_t(c.tipoAccess));
            s.intero(uint8_t(c.tipo));
            s.intero(uint8_t(c.contatore ? 1 : 0));
        }
        s.intero(uint64_t(t.dati.righe()));
        for (int r = 0; r < t.dati.righe(); ++r) {
            for (int c = 0; c < t.dati.colonne(); ++c) {
                // Null is the single byte 0, while an empty value is 1 followed by a zero length,
                // five bytes in all; the two stay distinct.
                if (t.dati.nullo(r, c)) {
                    s.intero(uint8_t(0));
                } else {
                    s.intero(uint8_t(1));
                    s.testo(t.dati.grezzo(r, c));
                }
            }
        }
    }
    s.byte(Fine);
    s.intero(uint32_t(tabelle.size()));
    return std::move(s).risultato();
}

// The number must not be 0, the default of Errore, because leggi refuses an error record with it.
QByteArray scriviErrore(const Errore& errore) {
    Scrittore s;
    s.byte(ErroreLetto);
    s.intero(int32_t(errore.numero));
    s.testo(errore.descrizione);
    s.byte(Fine);
    s.intero(uint32_t(1));
    return std::move(s).risultato();
}

QVector<TabellaAccess> leggi(QByteArrayView flusso, const QString& nomeFile) {
    Lettore l(flusso, nomeFile);
    l.attendi(Intestazione);
    QVector<TabellaAccess> tabelle;
    std::optional<Errore> errore;
    uint32_t record = 0;
    // Only the end mark leaves the loop normally; a stream cut before it makes byte() fail.
    for (;;) {
        const char tipo = l.byte();
        if (tipo == Fine) break;
        if (errore) l.guasto(); // an error is the only record
        if (tipo == Tabella) {
            // An error record after a table falls to the last branch and is refused, so partial
            // tables never accompany an error.
            tabelle.push_back(leggiTabella(l));
        } else if (tipo == ErroreLetto && tabelle.isEmpty()) {
            const int32_t numero = l.intero<int32_t>();
            if (numero == 0) l.guasto();
            errore = Errore(numero, l.testo());
        } else {
            l.guasto();
        }
        ++record;
    }
    // The count is read first, then the position is tested: two tables need a 2 here and not one
    // byte after it.
    if (l.intero<uint32_t>() != record || !l.finito()) l.guasto();
    // Thrown only now, so a damaged stream reports the format error rather than the error it
    // carried.
    if (errore) throw *errore;
    return tabelle;
}

} // namespace FlussoTabelleAccess
