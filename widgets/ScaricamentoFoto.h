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

// The large photos of one photo box, fetched (ScaricaFoto) and decoded away from the screen's thread, on
// a server connection of their own, opened with the text and the time-outs of the session's, so that
// the command time-out bounds every wait; or, for a photo the screen fetched already, only decoded. One
// photo at a time: a request made while one is on its way replaces the request still waiting, if any,
// so that quick row changes fetch the photo of the row reached, not those of every row passed. Each
// answer comes back on the thread that made the object, as `arrivata`, with the number of its request:
// the caller takes only the answer it still waits for. Nothing comes back once the object is gone.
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
        // The photo, when the screen fetched and wrote it already: then it is only decoded, with no
        // connection, and the other fields but `numero` and `misura` are not used.
        std::optional<QByteArray> giaScaricata;
    };
    struct Risposta {
        quint64 numero = 0;
        bool trovata = false;         // a row matched and was written
        QImage foto;                  // the picture decoded: null when the bytes are no picture
        std::optional<Errore> errore; // the connection, the query or the file failed: as CallFoto reports it
    };

    explicit ScaricamentoFoto(QObject* parent = nullptr);
    ~ScaricamentoFoto() override;

    void chiedi(Richiesta richiesta);

signals:
    void arrivata(const ScaricamentoFoto::Risposta& risposta);

private:
    struct Coda;
    static void servi(const std::shared_ptr<Coda>& coda);

    std::shared_ptr<Coda> coda_;
};
