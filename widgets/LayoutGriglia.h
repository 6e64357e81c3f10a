#pragma once

#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

class GrigliaDati;

// A grid layout as a table: one entry per column it sets, by 1-based position (Columns(k)), or by key
// when `chiave` is given. An entry sets only what it names: hidden or shown, width in twips, heading,
// cell format ("Currency"), alignment of cells and heading alike (5 centred, 6 right and centred,
// StileColonna), bold cells and their text colour (0x00BBGGRR). Entries are applied in order, so a later
// entry of a position overrides an earlier one.
struct ColonnaLayout {
    int posizione = 0;
    std::optional<bool> nascosta;
    std::optional<int> larghezza;
    std::optional<QString> caption;
    std::optional<QString> formato;
    std::optional<int> allineamento;
    QString chiave;
    std::optional<bool> grassetto;
    std::optional<uint32_t> coloreTesto;
};

struct LayoutGriglia {
    QVector<ColonnaLayout> colonne;
    // Every position from 1 to this one that no entry names is hidden first (0: none is).
    int nascondiAltreFinoA = 0;
};

// Applies `layout` to the grid, one setting at a time: a setting on a column the grid does not have
// (error -2147213308) is skipped and the rest is applied; any other error goes on to the caller.
void ApplicaLayout(GrigliaDati& griglia, const LayoutGriglia& layout);

// Entries hiding the positions `da` to `a`.
QVector<ColonnaLayout> PosizioniNascoste(int da, int a);

// The columns of `colonne` hidden while `nascoste` is true and shown otherwise (confidential mode),
// skipping those the grid does not have.
void NascondiColonne(GrigliaDati& griglia, const QVector<int>& colonne, bool nascoste);
