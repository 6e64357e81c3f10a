#pragma once

#include "Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

// The one connection to the distributor's database, over ODBC. Opened with a full connection string;
// the driver is never allowed to prompt for missing login data. Every query result is fetched whole on
// open (the client-side static cursor); every value outside the SQL text is a bound parameter.
// Parameters are QVariant: invalid for Null, QString, integers, bool, double, Valuta, QByteArray, QDate,
// QDateTime. Failures throw Errore with ErroreDriver and the driver's text.
class ConnessioneServer {
public:
    struct TimeOut {
        int connessioneSecondi = 4000; // login and connection time-out
        int comandoSecondi = 4000;     // query time-out
    };

    ConnessioneServer();
    ~ConnessioneServer();
    ConnessioneServer(const ConnessioneServer&) = delete;
    ConnessioneServer& operator=(const ConnessioneServer&) = delete;

    void apri(const QString& stringaConnessione, TimeOut timeOut);
    bool aperta() const;
    void chiudi();

    // Runs a statement that returns rows and fetches them all.
    Recordset interroga(const QString& sql, const QVariantList& parametri = {}) const;
    // Runs a statement that returns no rows; the number of rows it changed.
    qint64 esegui(const QString& sql, const QVariantList& parametri = {}) const;

    // A transaction on this connection: until `conferma` or `annulla`, nothing written is committed.
    void iniziaTransazione();
    void conferma();
    void annulla();
    bool inTransazione() const { return inTransazione_; }

    // The key of the row most recently inserted on this connection (LAST_INSERT_ID()).
    qint64 ultimoIdInserito() const;

    const QString& stringaConnessione() const { return stringa_; }

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    QString stringa_;
    bool inTransazione_ = false;
};
