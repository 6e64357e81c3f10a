#pragma once

// For the developers' preview tools of the catalogues: the session of optician `codice` as a head-office
// login writes it (his row of lc_ottici, the local cart opened); false when the local database or the
// optician is missing. Not part of the product.
#include "AccessoOttico.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Sessione.h"

inline bool EntraComeOttico(const QString& codice) {
    Sessione& s = sessione();
    if (Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI") != 1) return false;
    QString sql = "Select * from Carrello";
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    const std::optional<AccessoOttico> accesso = LeggiAccessoOtticoScelto(*s.Cn, codice);
    if (!accesso) return false;
    RegistraAccessoOttico(*accesso);
    ApriCarrello();
    return true;
}
