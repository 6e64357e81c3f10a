#pragma once

#include "DatabaseLocale.h"
#include "Recordset.h"
#include "Valuta.h"

#include <QString>
#include <cstdint>
#include <optional>

// One line of the cart: a row of the local table `Carrello`. Text and `altro2` may be Null (an empty
// optional); amounts are euro, written as REAL. `ID` is the database's key and `imposta` the line's
// VAT, which ApriCarrello computes: no writer sets either.
struct RigaCarrello {
    qint64 ID = 0;
    int genere_articolo = 0; // 1 designer frames, 3 contact-lens and showroom catalogues
    std::optional<QString> codice;
    std::optional<QString> fornitore;
    std::optional<QString> descrizione;
    int Quantita = 0;       // in units of udm
    Valuta acquisto;        // unit price per piece at list price
    Valuta acquisto_variaz; // unit price after the discount rules
    Valuta variazione;      // totale_acquisto_variaz - totale_acquisto
    std::optional<QString> Categoria;
    Valuta pubblico;
    std::optional<QString> udm; // "PZ" or "CARTONE"
    Valuta totale_acquisto;
    Valuta totale_acquisto_variaz;
    std::optional<QString> linea;
    std::optional<QString> modello;
    std::optional<QString> CALIBRO;
    std::optional<QString> colore;
    std::optional<QString> ponte;
    std::optional<QString> asta;
    std::optional<QString> Utente;
    std::optional<QString> Materiale;
    std::optional<QString> nr_colore;
    std::optional<QString> altro1; // designer-frame availability "S", "A" or "N"
    std::optional<int> altro2;     // solutions: pieces per unit
    std::optional<QString> altro3; // the line note, as typed
    int16_t aliquota_iva = 0;      // percent
    std::optional<double> imposta;

    // The current row of a recordset of the cart table; a Null amount reads 0, a Null rate 0.
    static RigaCarrello daRecordset(const Recordset& rs);
    // The columns every catalogue copies from the current row of an lc_articoli recordset (by name):
    // codice, fornitore, Categoria (GENERE), linea, modello, CALIBRO, colore as they are (Null stays
    // Null), pubblico (PUBB when it is a number, else 0) and aliquota_iva (IVA, 0 when Null). The
    // catalogue writes the rest.
    static RigaCarrello daArticolo(const Recordset& articolo);
};

// Appends `riga` to the cart table of the session's local database (every column but ID and imposta,
// as bound parameters) and sets CarrelloDaRicalcolare. Returns the new line's ID. Throws Errore (91
// when the local database is not open).
qint64 AggiungiRigaCarrello(const RigaCarrello& riga);
