/*
 * Decodes cells kept as raw bytes into text or typed values each time they are read, and finds
 * columns by lower-cased name. Filling goes through the inline methods of the class: riserva to
 * make room, then the cells in column order, then compatta.
 */
#include "TabellaDati.h"

#include "Errore.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>

TabellaDati::TabellaDati(QVector<Colonna> colonne) : colonne_(std::move(colonne)) {
    nomiMinuscoli_.reserve(colonne_.size());
    for (const auto& c : colonne_)
        nomiMinuscoli_.push_back(c.nome.toLower());
}

int TabellaDati::indice(const QString& nome) const {
    const QString cercato = nome.toLower();
    // The first match wins, so of two columns whose names differ only in case the later one can be
    // reached by number alone.
    for (int c = 0; c < nomiMinuscoli_.size(); ++c)
        if (nomiMinuscoli_[c] == cercato) return c;
    return -1;
}

QString TabellaDati::testo(int r, int c) const {
    if (nullo(r, c)) return {};
    const auto b = grezzo(r, c);
    if (colonne_[c].tipo == Tipo::Binario) return QString::fromLatin1(b);
    return QString::fromUtf8(b);
}

QVariant TabellaDati::valore(int r, int c) const {
    if (nullo(r, c)) return {};
    const QByteArrayView b = grezzo(r, c);
    switch (colonne_[c].tipo) {
    case Tipo::Testo:
        return QString::fromUtf8(b);
    case Tipo::Intero: {
        bool ok = false;
        const qlonglong v = b.toLongLong(&ok);
        // Bytes that do not parse as the declared type come back as text instead of being lost;
        // the other number, date and time cases do the same.
        return ok ? QVariant(v) : QVariant(QString::fromUtf8(b));
    }
    case Tipo::Decimale:
    case Tipo::Reale: {
        bool ok = false;
        const double v = b.toDouble(&ok);
        return ok ? QVariant(v) : QVariant(QString::fromUtf8(b));
    }
    case Tipo::Booleano:
        return QVariant(b != "0" && !b.isEmpty());
    case Tipo::Data: {
        const QDate d = QDate::fromString(QString::fromLatin1(b), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(QString::fromUtf8(b));
    }
    case Tipo::DataOra: {
        QString t = QString::fromLatin1(b);
        // The space between date and time becomes the T of ISO 8601 before parsing.
        const QDateTime d = QDateTime::fromString(t.replace(' ', 'T'), Qt::ISODateWithMs);
        return d.isValid() ? QVariant(d) : QVariant(QString::fromUtf8(b));
    }
    case Tipo::Ora: {
        const QTime t = QTime::fromString(QString::fromLatin1(b), Qt::ISODate);
        return t.isValid() ? QVariant(t) : QVariant(QString::fromUtf8(b));
    }
    case Tipo::Binario:
        return QByteArray(b.data(), b.size());
    }
    return {};
}

void TabellaDati::riserva(int righe, qsizetype byte) {
    byte_.reserve(size_t(std::max<qsizetype>(0, byte)));
    inizi_.reserve(size_t(std::max(0, righe)));
    // fini_ holds one word per cell, not per row: 100 rows of 8 columns need room for 800.
    fini_.reserve(size_t(std::max(0, righe)) * size_t(colonne_.size()));
}

void TabellaDati::compatta() {
    byte_.compatta();
    inizi_.compatta();
    fini_.compatta();
}

// Reached when a row's bytes get to 2^31, where the end offset would run into the Null bit.
void TabellaDati::rigaTroppoGrande() {
    throw Errore::overflow();
}
