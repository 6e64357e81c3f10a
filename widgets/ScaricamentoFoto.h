#pragma once

#include "ConnessioneServer.h"
#include "Errore.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QTimer;

// The photos of one photo box, fetched (BinarioFoto) and decoded away from the screen's thread, on
// server connections of their own, opened with the text and the time-outs of the session's, so that
// the command time-out bounds every wait: the thread that asks never waits, for the server or for a
// connection, whatever the size of the photo it asks for (a server reads a large value whole before it
// tells anything of it).
//
// The latest request wins. A request made while a fetch is on its way waits its turn, and one made
// after it takes its place: a request passed over while it waited never reaches the server. A fetch
// passed over (by a request or by `abbandona`) writes, decodes and answers nothing, and sends no
// statement if it has not yet. It is abandoned at once when what passed it over comes
// `AttesaPrimaDiTerminareMs` or more after the request or abandonment before it, else (a held key's pace)
// once the latest one has stood that long without being passed over in turn (the row where the key
// stopped). An abandoned fetch's statement is ended on the server by ending its session (a statement
// that is sending a large value ends with its session only), so that the photo of the row reached never
// waits behind the photo of a row passed, nor shares the network with it. Rows passed at a held key's
// pace thus end no fetch each, and cost the server no connection each.
//
// A box holds at most `MassimoConnessioni` sessions on the server at once, its connections kept open
// between requests: the one its fetches run on, and the one that ends the statement of a fetch
// abandoned, which the next request then runs on once the session ended has left the server's process
// list (ended while it sends a large value, a session stays there until the server has read the value
// whole, and counts until then). A fetch still on its way `AttesaPrimaDiTerminareMs` after the latest
// request gets the second one opened beside it, so that ending it never waits for a login. A session is
// ended only while the server shows it with the id and the client's address and port recorded, and only on
// the run of the server it was recorded on (a server started again gives its ids anew, and a connection
// may come again from an old one's address and port); the session of a connection found lost is never
// ended.
//
// Each answer comes back on the thread that made the object, as `arrivata`, with the number of its
// request. Nothing comes back once the object is gone; its fetch on its way is then abandoned too.
//
// The fetches and the endings run on threads that the program's end does not wait for: a program
// closed while a server stopped answering ends at once (see ScaricamentoFoto.cpp).
class ScaricamentoFoto : public QObject {
    Q_OBJECT

public:
    static constexpr int MassimoConnessioni = 2;
    // Longer than the interval of a held key's repeats (25 to 40 ms on the usual systems).
    static constexpr int AttesaPrimaDiTerminareMs = 60;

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

    // Serves `richiesta` as its turn comes (see above); returns at once.
    void chiedi(Richiesta richiesta);
    // Passes over the fetch on its way, if any, and the request waiting: no photo is wanted (see above).
    void abbandona();

signals:
    void arrivata(const ScaricamentoFoto::Risposta& risposta);

private:
    struct Lavoro;
    struct Coda;

    // A request (`voluta`) or an abandonment (none): it passes over the fetch on its way and the request
    // waiting, and becomes the one wanted.
    void passaOltre(std::shared_ptr<Lavoro> voluta);
    // `AttesaPrimaDiTerminareMs` after the latest request or abandonment.
    void ferma();
    // Whether this request or abandonment comes at a held key's pace after the one before it.
    bool ritmoDiTasto();

    std::shared_ptr<Coda> coda_;
    QTimer* attesa_;
    QElapsedTimer dallUltima_; // since the latest request
};
