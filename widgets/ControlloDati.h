#pragma once

#include "ConnessioneServer.h"
#include "Recordset.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>

// The article data source of a catalogue screen: a connection of its own to the distributor's
// database (apart from the session's connection), a record source (SQL text with its bound
// parameters) and the recordset of its last refresh, whose current record is the article the screen
// works on. A grid bound to it (GrigliaDati::setDataSource) shows that recordset and moves its current
// record.
//
// The connection text is the configured one of the catalogue data sources until the program sets
// another (the screens set the test-mode text when the session is in test mode). The connection is
// opened by the first refresh and opened again when the text has changed since, or (by the connection
// itself) when it was found lost. The installation settings TimeOutConnessione and TimeOutComando bound
// it; an opening, part of a refresh, waits at most the command time-out.
class ControlloDati : public QObject {
    Q_OBJECT

public:
    explicit ControlloDati(QObject* parent = nullptr);
    ~ControlloDati() override;

    // The configured connection text: the host of the installation setting "ServerCatalogo", database
    // and user dblucenta, the password of the setting "PasswordServer".
    static QString stringaConnessioneCatalogo();
    // The test-mode text: the session's ServerEffettivo, database dblucenta, user "administrator", the
    // password of the setting "PasswordTest".
    static QString stringaConnessioneModalitaTest();

    // The text in use: the one set, else the configured one. Holds the password: never show or log it.
    QString connectionString() const;
    void setConnectionString(const QString& testo);

    void setRecordSource(const QString& sql, const QVariantList& parametri = {});
    const QString& recordSource() const { return sql_; }
    const QVariantList& parametri() const { return parametri_; }

    // Runs the record source again. The recordset is emptied first: when the connection or the query
    // fails, the error (Errore) is thrown and the recordset stays empty, never holding the rows of an
    // earlier refresh. `recordsetCambiato` is raised either way. On success the current record is the
    // first row.
    void refresh();

    // The recordset of the last refresh (empty, with no fields, before the first one or after a failed
    // one). The same object for the control's whole life: a refresh replaces its content.
    Recordset& recordset() { return rs_; }
    const Recordset& recordset() const { return rs_; }

    bool connesso() const;
    // Closes the connection; the next refresh opens it again.
    void chiudi();

signals:
    // The recordset has new content (after every refresh, failed or not).
    void recordsetCambiato();

private:
    void apriSeServe();

    std::unique_ptr<ConnessioneServer> cn_;
    QString stringa_;       // set by the program; empty = the configured text
    QString stringaAperta_; // the text the open connection was opened with
    QString sql_;
    QVariantList parametri_;
    Recordset rs_;
};
