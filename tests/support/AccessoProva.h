#pragma once

#include <QString>

// The session as a successful login leaves it, without the login screen: the optician's fields from
// lc_ottici, the tile flags from lc_magazzini and the laboratory link from lc_laboratorio, read on the
// session's server connection (Cn) with the login's rules (a Null esclusivo, magazzino or laboratorio
// gives 0; pag_online and esente_iva are "no" only for "N" in any case; a flag counts only when it is
// "S"; the link keeps its value when the laboratory has no row). Errore when the code is unknown.
void SimulaAccessoOttico(const QString& codice);

// The administrator login: only the fields that login writes.
void SimulaAccessoAmministratore(const QString& codiceAmministratore);
