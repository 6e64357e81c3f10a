#pragma once

#include "IstruzioneSql.h"

#include <QString>

// The search fields of the frames collection (tab 1 of the designer-frames screen), as the screen's
// controls hold their texts: nothing is trimmed.
struct FiltriOcchiali {
    QString genere = QStringLiteral("TUTTI"); // cbDati(0): "SOLE", "VISTA" or "TUTTI" (no genre filter)
    QString linea;                            // cbDati(2), tag "S Linea"
    QString coloreLista;                      // cbDati(3), tag "S Colore" (hidden, never filled)
    QString numeroColore;                     // txDati(1), tag "S Numero Colore"
    QString modello;                          // txDati(2), tag "S Modello" (contains search)
    QString calibro;                          // txDati(3), tag "S Calibro"
    QString ponte;                            // txDati(4), tag "S Ponte"
    QString asta;                             // txDati(5), tag "S Asta"
    QString colore;                           // txDati(6), tag "S Colore"
    bool soloConFoto = false;                 // chkFotoDisp
    bool soloDisponibili = false;             // chkOccDispo
};

// The select list and FROM part of the frames search (SqlBaseOcchiali): the 24 columns of a frames row
// under their aliases, in this order: Categoria, Fornitore, Linea, Modello, nr_col, colore, Cal, Pon, Ast,
// Acquisto, Pubblico, Codice a Barre, Materiale, Utente, Maga1 .. Maga10. With `soloConFoto` the stock
// joins the distinct codes of lc_articoli_foto, so that a frame with several photo rows is listed once.
QString SqlBaseOcchiali(bool soloConFoto);

// True when the search may not run: no line chosen (the text of cbDati(2) is empty) and the
// availability tick not set ("Selezionare una linea prima di effettuare la ricerca.").
bool LineaMancante(const FiltriOcchiali& filtri);

// The frames search (sbCerca) over T_Magazzini: SqlBaseOcchiali, then " where Disponibile = 'S' and "
// (availability tick) or " where ", the conditions of the tagged fields (fn_strGenera_Clausola_per_Ricerche,
// in the screen's control order: txDati 1 to 6, then cbDati 2 and 3), the genre, and
// " order by `GENERE MAGAZZINO`,Fornitore,Linea,Modello". Every typed or chosen text is a bound
// parameter: the fields are LIKE patterns in which "%", "_" and "*" (as "%") are wildcards and an
// apostrophe or a backslash matches itself; the model is searched as "%" + text + "%". The genre
// "TUTTI" adds "`Genere Magazzino` like '%'", any other text "`Genere Magazzino` = ?".
IstruzioneSql IstruzioneRicercaOcchiali(const FiltriOcchiali& filtri);
