#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <cstring>
#include <vector>

// The rows of one fully fetched result, kept compact: every cell is stored as the bytes the database
// sent (UTF-8 text for every type but binary), and turned into a value only when it is read. Null is
// kept apart from empty text. Columns are numbered from 0.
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

    bool nullo(int r, int c) const { return nulli_[size_t(r) * colonne_.size() + c] != 0; }
    // The cell as the database sent it; empty for Null.
    QByteArrayView grezzo(int r, int c) const;
    // The cell as a value of its column's type; an invalid QVariant for Null.
    QVariant valore(int r, int c) const;
    // The cell as text (binary as its bytes read as Latin-1); empty text for Null.
    QString testo(int r, int c) const;

    // Filling, row by row: one call of `cella` or `cellaNulla` per column, in order.
    void riserva(int righe, qsizetype byte);
    void cella(const char* dati, qsizetype lunghezza) {
        if (usati_ + lunghezza > qsizetype(arena_.size())) cresci(lunghezza);
        if (lunghezza > 0) std::memcpy(arena_.data() + usati_, dati, size_t(lunghezza));
        usati_ += lunghezza;
        fini_.push_back(usati_);
        nulli_.push_back(0);
        avanza();
    }
    void cellaNulla() {
        fini_.push_back(usati_);
        nulli_.push_back(1);
        avanza();
    }

private:
    void cresci(qsizetype almeno);
    void avanza() {
        if (++colonnaCorrente_ == colonne_.size()) {
            colonnaCorrente_ = 0;
            ++righe_;
        }
    }

    QVector<Colonna> colonne_;
    QVector<QString> nomiMinuscoli_;
    int righe_ = 0;
    int colonnaCorrente_ = 0;
    std::vector<char> arena_;      // the cells' bytes, one after the other
    qsizetype usati_ = 0;          // bytes of arena_ in use
    std::vector<int64_t> fini_{0}; // cell k spans [fini_[k], fini_[k+1])
    std::vector<uint8_t> nulli_;
};
