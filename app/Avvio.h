#pragma once

#include <QString>
#include <functional>

// The steps of start-up that belong to the screens above this layer.
struct PassiAvvio {
    std::function<void()> controllaVersione; // may end the program
    std::function<void()> mostraLogin;       // shows the login screen, not modal
};

// The program's entry: prepares the session, reads the settings, opens the server connection, loads
// the card-payment settings, checks the published version and shows the login screen. When it returns
// with no window open, the program ends.
void Main(const PassiAvvio& passi);

// Opens the one server connection of the session; True when open. On failure shows the critical box
// "Connessione con il server MySQL <server> fallita" (the conn.ini server, also in test mode).
bool ApriConnessione();

// Loads the card-payment settings from the one row of lc_epayment.
void ValorizzaVariabiliEPayment();

// "DRIVER={MySQL ODBC 5.1 Driver};SERVER=...;DATABASE=...;UID=...;PWD=...;OPTION=18475"; a value that
// holds ";", "{" or "}" is wrapped in braces so that it cannot add attributes.
QString CostruisciStringaConnessione(const QString& server, const QString& database, const QString& utente,
                                     const QString& password);
// One attribute value of a connection string, wrapped in braces when it needs them.
QString ValoreStringaConnessione(const QString& valore);
