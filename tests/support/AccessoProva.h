#pragma once

#include <QString>

// The session as a successful login leaves it, without the login screen: the optician of code `codice`
// read on the session's server connection (Cn) by the login's own reading (LeggiAccessoOtticoScelto,
// as the head office picks an optician) and written into the session as a login writes it. Errore
// when the code is unknown or the login's reading refuses the optician.
void SimulaAccessoOttico(const QString& codice);

// The optician RSS001 on a new connection to the test server, set up as the cart's and the send's tests
// have it without a login: warehouse 1, carriage 7.50 and cash on delivery 5.99, not the head office.
void SessioneOtticoProva();

// The administrator login: only the fields that login writes.
void SimulaAccessoAmministratore(const QString& codiceAmministratore);
