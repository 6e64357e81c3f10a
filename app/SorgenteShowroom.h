#pragma once

#include "CondizioneArticoli.h"
#include "FamiglieShowroom.h"

#include <QString>
#include <cstdint>

// The record sources of the showroom's article data control ("Select * from lc_articoli"): every value
// that is not the program's own text (the optician's exclusivity group, the filters' texts, the genre
// code received) is bound to its "?" in order.

// The first load of a family. Exclusivity: group 1 sees every article; any other group (0 and negative
// numbers included) only the articles whose ESCLUSIVO equals it. Frames list the genres MONTATURE and
// PREMONTATI, stock the genre MONTATURE of the line STOCK, both ordered by
// GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO; accessories and instruments their genre ordered by
// ORDINAMENTO,MODELLO.
SorgenteArticoli SorgenteCaricamentoShowroom(FamigliaShowroom famiglia, int16_t esclusivoOttico);

// The search fields of the tabs, as the screen's controls hold them. A combo filter applies unless its
// text is exactly "TUTTO" (an empty text applies and compares with the empty text); a model filter
// applies unless its text is empty (blanks are not trimmed).
struct FiltriShowroom {
    // "Montature" tab.
    QString famiglia = QStringLiteral("TUTTO");  // cbOrd(2) Famiglia: replaces the genre condition
    QString linea = QStringLiteral("TUTTO");     // cbOrd(1)
    QString colore = QStringLiteral("TUTTO");    // cbOrd(3)
    QString tipoLente = QStringLiteral("TUTTO"); // cbOrd(5)
    QString portatore = QStringLiteral("TUTTO"); // cbOrd(6)
    QString materiale = QStringLiteral("TUTTO"); // cbOrd(13)
    QString calibro = QStringLiteral("TUTTO");   // cbOrd(4)
    QString modelloMontature;                    // txModello(0)
    // "Lenti a Contatto" tab.
    QString modelloLac;                        // txModello(1)
    QString tipoLac = QStringLiteral("TUTTO"); // cbOrd(14): "SFERICHE", "TORICHE", "MULTIFOCALI"
    // "Lenti Oftalmiche" tab.
    QString cilindroLof = QStringLiteral("TUTTO");    // cbOrd(12)
    QString diametroLof = QStringLiteral("TUTTO");    // cbOrd(10)
    QString indiceLof = QStringLiteral("TUTTO");      // cbOrd(8)
    QString materialeLof = QStringLiteral("TUTTO");   // cbOrd(7)
    QString sferoLof = QStringLiteral("TUTTO");       // cbOrd(11)
    QString trattamentoLof = QStringLiteral("TUTTO"); // cbOrd(9)
    // "Accessori" tab.
    QString modelloAccessori; // txModello(3)
};

// The genre codes a search is started with: the search button's codes of the four families
// (CodiceRicercaFamiglia), the family text "STOCK FIRMATO" of a frames combo changed in the stock family,
// "LAC" (the lens-type combo) and "LOF" (the ophthalmic-lens combos).
bool CodiceRicercaShowroomValido(const QString& genere);

// The search with the fields of the genre's tab, ordered by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO.
//   - frames and stock codes: the family filter picks the genre (with "TUTTO": MONTATURE and PREMONTATI;
//     for group 1 and a stock code the genre STOCK_FIRMATO), then Linea, Colore, Tipo lente, Portatore,
//     Materiale, Calibro and the model;
//   - "LAC": the genre, the model, the lens type (S, T or M); "LOF": the genre, Cilindro, Diametro,
//     Indice, Materiale, Sfero, Trattamento; accessories and instruments: the genre and the model.
// Model texts are contains-searches: a typed "%" or "_" stays a wildcard, an apostrophe or a backslash is
// compared as itself. Errore 5 for a genre code outside CodiceRicercaShowroomValido: no query is built.
SorgenteArticoli SorgenteRicercaShowroom(const QString& genere, const FiltriShowroom& filtri,
                                         int16_t esclusivoOttico);
