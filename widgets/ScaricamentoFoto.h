#pragma once

#include "ConnessioneServer.h"
#include "Errore.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

// The photos of one photo box, fetched (BinarioFoto) and decoded away from the screen's thread, on
// server connections of their own, opened with the text and the time-outs of the session's, so that
// the command time-out bounds every wait: the thread that asks waits for no server, whatever the size
// of the photo it asks for (a server reads a large value whole before it tells anything of it).
//
// Each request is served at once. The fetch of an earlier request still on its way is abandoned: its
// answer never comes, its photo is not written, and its statement is ended on the server by ending its
// session (a statement that is sending a large value ends with its session only), so that the photo of
// the row reached never waits behind the photo of a row passed, nor shares the network with it.
// Between requests one connection is kept open for the next one; a fetch found long (see `chiedi`) gets
// a second one opened beside it, so that the request after it, which ends it, need not wait for a
// connection either.
//
// Each answer comes back on the thread that made the object, as `arrivata`, with the number of its
// request, unless `chiedi` took it while waiting for it. Nothing comes back once the object is gone;
// its fetch on its way is then abandoned too.
class ScaricamentoFoto : public QObject {
    Q_OBJECT

public:
    struct Richiesta {
        quint64 numero = 0;
        QString libero5, codice;
        QString file; // temp_foto.jpg, written with the photo
        QSize misura; // the largest size the picture is kept at (LeggiFoto)
        QString stringaConnessione;
        ConnessioneServer::TimeOut timeOut;
    };
    struct Risposta {
        quint64 numero = 0;
        bool trovata = false;         // a row matched and was written
        QImage foto;                  // the picture decoded: null when the bytes are no picture
        std::optional<Errore> errore; // the connection, the query or the file failed: as CallFoto reports it
    };

    explicit ScaricamentoFoto(QObject* parent = nullptr);
    ~ScaricamentoFoto() override;

    // Serves `richiesta`, abandoning the fetch on its way, and waits at most `attesaMs` for its answer:
    // the answer, when it came within that time (it then does not come as `arrivata`), else nothing (the
    // fetch is then a long one).
    std::optional<Risposta> chiedi(Richiesta richiesta, int attesaMs = 0);
    // Abandons the fetch on its way, if any.
    void abbandona();

signals:
    void arrivata(const ScaricamentoFoto::Risposta& risposta);

private:
    struct Lavoro;
    struct Coda;

    std::shared_ptr<Coda> coda_;
};
