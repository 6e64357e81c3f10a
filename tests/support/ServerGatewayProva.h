#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class QTcpServer;

// A small HTTP server on a loopback address that stands for the bank's payment gateway: over TLS with
// a certificate of its own (made by `creaCertificato`), or plain. It reads each request (request line,
// headers, a body of Content-Length bytes), records it, and answers what `regola` says, at once or after
// a delay, then ends the connection as the answer says. It runs on the thread that created it, in that
// thread's event loop.
class ServerGatewayProva : public QObject {
    Q_OBJECT
public:
    struct Richiesta {
        QString metodo;
        QString percorso; // path and query, as sent
        QByteArray tipoContenuto;
        QByteArray corpo;
        // The body's form fields, decoded, in the order sent.
        QList<QPair<QString, QString>> campi;
        QString campo(const QString& nome) const;
    };
    // How the connection ends after the answer.
    enum class Chiusura {
        Corretta,     // closed properly: over TLS, its close message first
        SenzaTls,     // the connection is dropped after the answer, without TLS's close message
        SoloTls,      // TLS's close message after the answer, the connection itself kept open until the
                      // client ends it
        SenzaRisposta // closed properly at once, with no answer written
    };
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        QByteArray tipoContenuto = "application/x-www-form-urlencoded";
        QByteArray altreIntestazioni; // whole header lines, each ended by CR LF
        int ritardoMs = 0;            // the answer waits this long; a client gone meanwhile gets nothing
        // An HTTP/1.0 answer without Content-Length, whose end is the end of the connection.
        bool senzaLunghezza = false;
        // When not empty, written as the whole answer (status line, header and body) in place of the one
        // made from the fields above.
        QByteArray grezza;
        Chiusura chiusura = Chiusura::Corretta;
    };
    using Regola = std::function<Risposta(const Richiesta&)>;

    ServerGatewayProva();
    ~ServerGatewayProva() override;

    // Makes a self-signed certificate for the address `host` (an IP address) with openssl, as
    // cartella/gateway.pem and its key cartella/gateway.key. Empty on success, else what went wrong.
    static QString creaCertificato(const QString& cartella, const QString& host);

    // Listens on `host`:`porta` (0: a free port), over TLS with the PEM certificate and key when both
    // are given. False when it cannot.
    bool ascolta(const QString& host, quint16 porta, const QString& fileCertificato = {},
                 const QString& fileChiave = {});
    quint16 porta() const;

    Regola regola;
    QList<Richiesta> richieste;
    // Connections kept open after TLS's close message (SoloTls) that the client has ended since.
    int chiuseDalCliente = 0;

    // Keeps the connection of the descriptor `copia` (a copy of a socket's own) open after the socket
    // closes, until the client ends it; the descriptor is this server's to close.
    void tieniAperta(int copia);

private:
    void nuovaConnessione();

    std::unique_ptr<QTcpServer> server_;
};
