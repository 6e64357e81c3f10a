#pragma once

#include "MemoriaGrezza.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <cstring>

// The rows of one fully fetched result, kept compact: every cell is stored as the bytes the database
// sent (UTF-8 text for every type but binary), and turned into a value only when it is read. Null is
// kept apart from empty text. Columns are numbered from 0.
//
// Layout: the cells' bytes lie one after the other, row by row, in one block; each row has its 64-bit
// start, and each cell a 32-bit word: where it ends, counted from its row's start, with the top bit
// set for Null. A row may therefore hold up to 2 GiB (the server sends at most 1 GiB in a row), and
// the whole result any size.
class TabellaDati {
public:
    enum class Tipo { Testo, Intero, Decimale, Reale, Booleano, Data, DataOra, Ora, Binario };

    struct Colonna {
        QString nome;
        Tipo tipo = Tipo::Testo;
    };

    explicit TabellaDati(QVector<Colonna> colonne = {});

    int colonne() const { return int(colonne_.size()); }
    int righe() const { return righe_; }
    const Colonna& colonna(int c) const { return colonne_[c]; }
    // Position of a column by name, without regard to case; -1 when there is none.
    int indice(const QString& nome) const;

    bool nullo(int r, int c) const { return (fini_[posizione(r, c)] & BitNullo) != 0; }
    // The cell as the database sent it; empty for Null.
    QByteArrayView grezzo(int r, int c) const {
        const size_t k = posizione(r, c);
        const uint32_t inizio = c == 0 ? 0 : fini_[k - 1] & ~BitNullo;
        return QByteArrayView(byte_.data() + inizi_[size_t(r)] + inizio, (fini_[k] & ~BitNullo) - inizio);
    }
    // The cell as a value of its column's type; an invalid QVariant for Null.
    QVariant valore(int r, int c) const;
    // The cell as text (binary as its bytes read as Latin-1); empty text for Null.
    QString testo(int r, int c) const;

    // Bytes of all the cells together (the rows' data, without the table's own bookkeeping).
    qint64 byteCelle() const { return qint64(byte_.size()); }
    // Bytes of the room the table holds, for the cells and for its bookkeeping: after `compatta`, just
    // what its rows take.
    qint64 byteRiservati() const {
        return qint64(byte_.capacity() + inizi_.capacity() * sizeof(uint64_t) +
                      fini_.capacity() * sizeof(uint32_t));
    }

    // Filling, row by row: one call of `cella` or `cellaNulla` per column, in order. `riserva` makes
    // room for `righe` rows and `byte` bytes of cells in all, without writing it; `compatta` gives back
    // the room left unused once filling is over.
    void riserva(int righe, qsizetype byte);
    void cella(const char* dati, qsizetype lunghezza) {
        if (colonnaCorrente_ == 0) iniziaRiga();
        byte_.aggiungi(dati, size_t(lunghezza));
        chiudiCella(0);
    }
    void cellaNulla() {
        if (colonnaCorrente_ == 0) iniziaRiga();
        chiudiCella(BitNullo);
    }
    void compatta();

private:
    static constexpr uint32_t BitNullo = 0x80000000u;

    size_t posizione(int r, int c) const { return size_t(r) * size_t(colonne_.size()) + size_t(c); }
    void iniziaRiga() { inizi_.push_back(byte_.size()); }
    void chiudiCella(uint32_t nullo) {
        const size_t fine = byte_.size() - inizi_[inizi_.size() - 1];
        if (fine >= BitNullo) rigaTroppoGrande();
        fini_.push_back(uint32_t(fine) | nullo);
        if (++colonnaCorrente_ == colonne_.size()) {
            colonnaCorrente_ = 0;
            ++righe_;
        }
    }
    [[noreturn]] static void rigaTroppoGrande();

    QVector<Colonna> colonne_;
    QVector<QString> nomiMinuscoli_;
    int righe_ = 0;
    qsizetype colonnaCorrente_ = 0;
    MemoriaGrezza<char> byte_;      // the cells' bytes, row after row
    MemoriaGrezza<uint64_t> inizi_; // row r starts at byte_[inizi_[r]]
    MemoriaGrezza<uint32_t> fini_;  // cell (r, c) ends at inizi_[r] + (fini_[r * colonne + c] & ~BitNullo)
};
