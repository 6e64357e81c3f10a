/*
 * Plays an HTTP or HTTPS server for tests: it records each request it receives and answers with
 * what the test's rule returns. A listening socket hands every accepted connection to an object
 * owned by that socket, which gathers bytes until the request is whole, appends it to `richieste`,
 * calls `regola` and sends the answer, at once or after a delay. The answer also chooses how the
 * connection ends, from an orderly close to one left half open. Everything runs on Qt's event
 * loop, so the thread that called `ascolta` has to keep processing events.
 */
#include "ServerGatewayProva.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// The plus signs go first, while an encoded plus is still "%2B": "a+b%2Bc" becomes "a b+c". In the
// other order both would end up as spaces.
QString decodifica(QByteArray testo) {
    testo.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(testo));
}

const char* frase(int stato) {
    switch (stato) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// A connection held by a descriptor of its own after its socket closed: open until the client ends it
// (what it sends meanwhile is read and dropped), then closed and counted.
class ConnessioneTenuta : public QObject {
public:
    ConnessioneTenuta(int descrittore, ServerGatewayProva* server)
        : QObject(server), descrittore_(descrittore), avviso_(descrittore, QSocketNotifier::Read) {
        connect(&avviso_, &QSocketNotifier::activated, this, [this, server] {
            char dati[4096];
            const ssize_t letti = ::recv(descrittore_, dati, sizeof dati, 0);
            // Bytes received are dropped, and a read with nothing ready or interrupted is tried
            // again at the next activation. What goes on from here is the client's end of the
            // connection (0) or a real error, and both count as closed by the client.
            if (letti > 0 || (letti < 0 && (errno == EAGAIN || errno == EINTR))) return;
            // The notifier stops before the descriptor is closed, since the system may give the
            // same number to another file. The -1 stored next keeps the destructor from closing it
            // a second time.
            avviso_.setEnabled(false);
            ::close(std::exchange(descrittore_, -1));
            ++server->chiuseDalCliente;
        });
    }
    ~ConnessioneTenuta() override {
        avviso_.setEnabled(false);
        if (descrittore_ >= 0) ::close(descrittore_);
    }

private:
    int descrittore_;
    QSocketNotifier avviso_;
};

// One connection: gathers the request, then answers once and closes.
class Connessione : public QObject {
public:
    Connessione(QTcpSocket* socket, ServerGatewayProva* server)
        : QObject(socket), socket_(socket), server_(server) {
        connect(socket, &QTcpSocket::readyRead, this, &Connessione::leggi);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that arrived before `readyRead` was connected give no new signal, so they are read
        // here.
        leggi();
    }

private:
    void leggi() {
        // One answer per connection: whatever the client sends after its first whole request is
        // ignored.
        if (risposto_) return;
        buffer_ += socket_->readAll();
        // The request may come in pieces, so each call searches the whole buffer again and returns
        // until the blank line ending the headers is there.
        const qsizetype fineIntestazioni = buffer_.indexOf("\r\n\r\n");
        if (fineIntestazioni < 0) return;
        const QList<QByteArray> righe = buffer_.left(fineIntestazioni).split('\n');
        qsizetype lunghezza = 0;
        QByteArray tipo;
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const QByteArray riga = righe[i].trimmed();
            const qsizetype duePunti = riga.indexOf(':');
            if (duePunti < 0) continue;
            const QByteArray nome = riga.left(duePunti).trimmed().toLower();
            const QByteArray valore = riga.mid(duePunti + 1).trimmed();
            if (nome == "content-length") lunghezza = valore.toLongLong();
            if (nome == "content-type") tipo = valore;
        }
        const QByteArray corpo = buffer_.mid(fineIntestazioni + 4);
        // With "Content-Length: 10" and 7 bytes of body so far, this waits for the next
        // `readyRead`. Without that header the length stays 0 and the body is taken as empty.
        if (corpo.size() < lunghezza) return;

        ServerGatewayProva::Richiesta r;
        const QList<QByteArray> primaRiga = righe.value(0).trimmed().split(' ');
        r.metodo = QString::fromLatin1(primaRiga.value(0));
        r.percorso = QString::fromLatin1(primaRiga.value(1));
        r.tipoContenuto = tipo;
        r.corpo = corpo.left(lunghezza);
        if (!r.corpo.isEmpty())
            for (const QByteArray& coppia : r.corpo.split('&')) {
                // A pair without "=" gives -1, and `left(-1)` returns the whole text: "a" becomes
                // the name "a" with a null value, while "a=" has an empty one.
                const qsizetype uguale = coppia.indexOf('=');
                r.campi.append({decodifica(coppia.left(uguale)),
                                uguale < 0 ? QString() : decodifica(coppia.mid(uguale + 1))});
            }
        // Set before the rule runs, so that a `readyRead` delivered meanwhile can't answer the
        // same request twice.
        risposto_ = true;
        server_->richieste.append(r);
        ServerGatewayProva::Risposta risposta;
        if (server_->regola) {
            risposta = server_->regola(r);
        } else {
            risposta.stato = 404;
            risposta.corpo = "non trovato";
            risposta.tipoContenuto = "text/plain";
        }
        // The socket deletes itself once disconnected, and this object with it. The lambda
        // therefore holds a guarded pointer and copies, and nothing of `this`.
        QPointer<QTcpSocket> socket(socket_);
        ServerGatewayProva* server = server_;
        auto invia = [socket, risposta, server] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
            using C = ServerGatewayProva::Chiusura;
            if (risposta.chiusura == C::SenzaRisposta) {
                socket->disconnectFromHost();
                return;
            }
            QByteArray testo = risposta.grezza;
            // A raw answer goes out as it stands, with status, headers and body ignored;
            // `chiusura` still applies to it.
            if (testo.isEmpty()) {
                testo = (risposta.senzaLunghezza ? "HTTP/1.0 " : "HTTP/1.1 ") +
                        QByteArray::number(risposta.stato) + ' ' + frase(risposta.stato) +
                        "\r\nContent-Type: " + risposta.tipoContenuto + "\r\n";
                // Without a length the client can tell the end of the body only from the end of
                // the connection, hence HTTP/1.0 above.
                if (!risposta.senzaLunghezza)
                    testo += "Content-Length: " + QByteArray::number(risposta.corpo.size()) + "\r\n";
                // `altreIntestazioni` must end each of its lines with "\r\n", because the one
                // added after it is the blank line that closes the headers.
                testo += "Connection: close\r\n" + risposta.altreIntestazioni + "\r\n" + risposta.corpo;
            }
            socket->write(testo);
            if (risposta.chiusura == C::SoloTls) {
                // The socket sends TLS's close message and closes its descriptor; the copy keeps the
                // connection itself open.
                server->tieniAperta(::dup(int(socket->socketDescriptor())));
                socket->disconnectFromHost();
                return;
            }
            // `disconnectFromHost` waits for the queued bytes to be written before it closes, so
            // the answer isn't cut short.
            if (risposta.chiusura == C::Corretta) {
                socket->disconnectFromHost();
                return;
            }
            // Dropped once everything is on its way: the system sends what is queued, then the end of
            // the connection, and TLS never sends its close message.
            auto* tls = qobject_cast<QSslSocket*>(socket.data());
            // Under TLS the bytes pass through two queues, plain and encrypted, and both must be
            // empty. Shutting down earlier would truncate the answer, so this runs again at each
            // write signal until they are.
            auto lascia = [socket, tls] {
                if (!socket || socket->bytesToWrite() > 0 || (tls && tls->encryptedBytesToWrite() > 0))
                    return;
                ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
            };
            if (tls)
                QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, lascia);
            else
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, lascia);
        };
        // The socket is the timer's context: if it is destroyed during the delay, the answer is
        // never sent.
        if (risposta.ritardoMs > 0)
            QTimer::singleShot(risposta.ritardoMs, socket_, invia);
        else
            invia();
    }

    QTcpSocket* socket_;
    ServerGatewayProva* server_;
    QByteArray buffer_;
    bool risposto_ = false;
};

} // namespace

// The first field of that name wins: "a=1&a=2" gives "1". A missing field gives a null string.
QString ServerGatewayProva::Richiesta::campo(const QString& nome) const {
    for (const auto& c : campi)
        if (c.first == nome) return c.second;
    return {};
}

ServerGatewayProva::ServerGatewayProva() = default;
ServerGatewayProva::~ServerGatewayProva() = default;

// Returns an empty string on success, otherwise the error text. `host` must be an IP address, as
// it is written into the certificate as one; the key is left unencrypted so that `ascolta` can
// read it without a passphrase.
QString ServerGatewayProva::creaCertificato(const QString& cartella, const QString& host) {
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-days", "2", "-subj", "/CN=" + host, "-addext", "subjectAltName=IP:" + host, "-keyout",
                   cartella + "/gateway.key", "-out", cartella + "/gateway.pem"});
    if (!openssl.waitForStarted()) return "openssl not started";
    openssl.waitForFinished(60000);
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QString::fromLocal8Bit(openssl.readAllStandardError());
    return {};
}

// Speaks TLS only when both paths are given, plain HTTP otherwise. The key must be an elliptic
// curve one, as `creaCertificato` makes it, and `host` a literal address, since no name is looked
// up. Returns false if the certificate or key file can't be read or the address can't be listened
// on.
bool ServerGatewayProva::ascolta(const QString& host, quint16 porta, const QString& fileCertificato,
                                 const QString& fileChiave) {
    if (!fileCertificato.isEmpty() && !fileChiave.isEmpty()) {
        QFile chiave(fileChiave);
        const QList<QSslCertificate> certificati = QSslCertificate::fromPath(fileCertificato);
        if (certificati.isEmpty() || !chiave.open(QIODevice::ReadOnly)) return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificati.first());
        tls.setPrivateKey(QSslKey(chiave.readAll(), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto sicuro = std::make_unique<QSslServer>();
        sicuro->setSslConfiguration(tls);
        server_ = std::move(sicuro);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &ServerGatewayProva::nuovaConnessione);
    return server_->listen(QHostAddress(host), porta);
}

quint16 ServerGatewayProva::porta() const {
    // The port really in use: after `ascolta` with port 0 it is the one the system chose. Before
    // `ascolta` it is 0.
    return server_ ? server_->serverPort() : 0;
}

void ServerGatewayProva::tieniAperta(int copia) {
    // A failed `dup` gives -1 and nothing is held. Otherwise the new object belongs to this
    // server, which closes the descriptor at its own destruction if the client hasn't ended the
    // connection by then.
    if (copia >= 0) new ConnessioneTenuta(copia, this);
}

void ServerGatewayProva::nuovaConnessione() {
    // Empties the queue, as several connections may be waiting. Each `Connessione` is a child of
    // its socket and goes away with it.
    while (QTcpSocket* socket = server_->nextPendingConnection())
        new Connessione(socket, this);
}
