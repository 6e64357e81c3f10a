#pragma once

#include "CondizioneArticoli.h"

#include <QString>
#include <cstdint>

// The filters of the search tabs, as the screen's controls hold them. A combo filter applies unless its
// text is "TUTTO" (an empty text applies and compares with the empty text); a text filter applies when
// it is not empty.
struct FiltriArticoli {
    // Montature tab: "Famiglia" (cbOrd 2), "Linea" (cbOrd 1), "Colore" (cbOrd 3), "Calibro" (cbOrd 4),
    // "Modello" (txModello 0).
    QString famiglia = QStringLiteral("TUTTO");
    QString linea = QStringLiteral("TUTTO");
    QString colore = QStringLiteral("TUTTO");
    QString calibro = QStringLiteral("TUTTO");
    QString modelloMontature;
    // Lenti a Contatto tab: "Fornitore" (cbCerca 0), "Modello" (txModello 1), base curve, diameter,
    // sphere, cylinder and axis (txModello 5 to 9, as their lost-focus step left them), "Dispon.".
    QString fornitoreLac = QStringLiteral("TUTTO");
    QString modelloLac;
    QString raggioBase, diametro, sfero, cilindro, asse;
    bool lacDisponibili = false;
    // Liquidi tab: "Fornitore" (cbCerca 1), "Modello" (txModello 2), "Dispon.".
    QString fornitoreLiquidi = QStringLiteral("TUTTO");
    QString modelloLiquidi;
    bool liquidiDisponibili = false;
    // Lenti Oftalmiche tab: "Materiale" (cbOrd 7), "Indice" (cbOrd 8), "Trattamento" (cbOrd 9), the
    // hidden "Diametro", "Sfero", "Cilindro" (cbOrd 10 to 12), "Modello" (txModello 4).
    QString materiale = QStringLiteral("TUTTO");
    QString indice = QStringLiteral("TUTTO");
    QString trattamento = QStringLiteral("TUTTO");
    QString diametroLenti = QStringLiteral("TUTTO");
    QString sferoLenti = QStringLiteral("TUTTO");
    QString cilindroLenti = QStringLiteral("TUTTO");
    QString modelloLenti;
};

// The search of the family `codice` ("MONTATURE", "LAC_FIRMATO", "LIQUIDI_FIRMATO", "LENTI"; any other
// code lists the family alone) with the filters of its tab, in the order the clause names them,
// "order by ORDINAMENTO,MODELLO". "MONTATURE" with "Famiglia" at "TUTTO" lists MONTATURE and PREMONTATI
// together. Model texts are contains-searches ("%" + text + "%"); base curve and diameter are written
// with two decimals ("8,6" searches 8,60); sphere and cylinder through
// FormattaValorePerRicercaPositiviNegativi; the axis as typed. In every LIKE pattern a typed "%" or "_"
// stays a wildcard and a typed backslash matches itself.
SorgenteArticoli SorgenteRicerca(const QString& codice, const FiltriArticoli& filtri,
                                 int16_t esclusivoOttico);

// The search form of a power in a "|"-separated value list: every "+" removed, and "|" in front when the
// text holds no "-" (+1,00 and 1,00 give |1,00; -0,75 stays -0,75). So a positive power that is the
// first item of a list is not found.
QString FormattaValorePerRicercaPositiviNegativi(const QString& valore);
