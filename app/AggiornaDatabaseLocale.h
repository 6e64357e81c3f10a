#pragma once

// The schema upgrade of the local database `DbLocale` of the session: adds to the cart table the VAT
// columns `aliquota_iva` (16-bit integer, stored INTEGER) and `imposta` (double, stored REAL) when it
// lacks them, then the table of the orders in flight (InviiInSospeso) when the file has none. Each
// step's error is weighed as the Access engine's was: a column that exists already (3191), and 3190,
// 3010, 3375, 3283, 3211, go on with the next step; a table locked by another user (3261, 3262) ends
// the upgrade silently; a missing cart table shows "Tabella CARRELLO non trovata!" and goes on, so that
// the next step fails on the missing table definition and that error is reported under
// "AggiornaDatabase"; any other error is reported under that name and ends the upgrade. Nothing is
// shown on a file that has both columns and the table. The login screen's AggiornaDatabase calls it.
void AggiornaDatabaseLocale();
