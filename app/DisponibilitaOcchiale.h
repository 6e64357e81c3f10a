#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

class Recordset;

// Where a designer frame is in stock for the logged-in optician, decided from its warehouse columns
// Maga1 .. Maga10 ("S" exactly = in stock there; Null, empty or any other text = not):
//   - ProntaConsegna: "S" in the column of the optician's own warehouse (Maga + its number), whatever
//     the others hold;
//   - AltroMagazzino: "S" in another of the ten columns only; so for an optician without a warehouse
//     ("0") or with a number that has no column of its own (above 10), "S" in any column;
//   - NonDisponibile: "S" in none of them.
struct DisponibilitaOcchiale {
    enum class Stato { ProntaConsegna, AltroMagazzino, NonDisponibile };
    Stato stato = Stato::NonDisponibile;

    // "OCCHIALE IN PRONTA CONSEGNA", "OCCHIALE DISP IN ALTRO MAGAZZINO", "OCCHIALE NON DISPONIBILE".
    QString testo() const;
    // The text's colour, 0xBBGGRR: 0x26B73C, 0x004080, 0x0000FF.
    uint32_t coloreTesto() const;
    // The cart line's availability flag (altro1): "S", "A", "N".
    QString flag() const;
    // The row's background in the result grids, 0xBBGGRR: 0x00C000, 0x80C0FF; none for NonDisponibile.
    bool haColoreRiga() const { return stato != Stato::NonDisponibile; }
    uint32_t coloreRiga() const;
};

// The availability of a frame in stock (true) or not in warehouses 1 to 10, for the warehouse
// `magazzinoOttico` (the session's MagazzinoOtticoTesto).
DisponibilitaOcchiale DisponibilitaDaMagazzini(const std::array<bool, 10>& inMagazzino,
                                               const QString& magazzinoOttico);

// "S" exactly, as the warehouse columns mark a frame in stock.
bool InMagazzino(const QVariant& cella);

// The availability of the frame at the current row of `riga` (a frames result or an article of
// lc_articoli: both carry Maga1 .. Maga10; a missing column counts as not in stock) for the warehouse
// `magazzinoOttico` (the session's MagazzinoOtticoTesto). Errore 3021 without a current row.
DisponibilitaOcchiale DisponibilitaDi(const Recordset& riga, const QString& magazzinoOttico);
