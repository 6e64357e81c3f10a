#pragma once

#include "OdbcHandle.h"
#include "TabellaDati.h"

#include <QVariantList>
#include <memory>

// One statement on an open connection: binds the parameters, runs it, and fetches the whole result.
// Rows are fetched in blocks into bound column buffers; a result with long columns (blobs, long
// text) or a value larger than its described size is fetched value by value instead.
//
// An error thrown before the statement was sent to the server (allocating the handle, preparing it,
// binding its parameters) carries `inviata` false: running it again cannot repeat its effect.
class IstruzioneOdbc {
public:
    IstruzioneOdbc(SQLHDBC connessione, int timeoutSecondi);
    ~IstruzioneOdbc();

    // Runs `sql`: prepared with its parameters, or straight when it has none.
    void esegui(const QString& sql, const QVariantList& parametri);
    // Prepares `sql` on the server, to be run by `eseguiPreparata` once or many times.
    void prepara(const QString& sql);
    void eseguiPreparata(const QVariantList& parametri);
    // Runs the prepared statement once for each row of parameters, all in one call to the server (an
    // array of parameters): a row that fails fails the whole call.
    void eseguiPreparata(const QList<QVariantList>& righe);
    // Rows changed by the statement just run.
    qint64 righeModificate() const;
    // The whole result of the statement just run (no columns when it returned none).
    std::shared_ptr<TabellaDati> leggiTutto();

private:
    struct Colonna {
        TabellaDati::Colonna descrizione;
        SQLSMALLINT tipoSql = 0;
        SQLSMALLINT tipoC = SQL_C_CHAR;
        SQLLEN larghezza = 0; // bytes of one bound value, terminator included
        bool lunga = false;
    };

    std::shared_ptr<TabellaDati> leggiRighe();
    void descriviColonne();
    bool leggiABlocchi(TabellaDati& dati);
    void leggiValorePerValore(TabellaDati& dati);

    OdbcHandle stmt_;
    QString sql_;
    QVariantList parametri_;
    QVector<Colonna> colonne_;
    bool risultatoGrande_ = false; // a large result was fetched
};
