#include "ProxyProva.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Porta = 3306;
// A COMMIT as the client library sends it: a text command (COM_QUERY, 0x03) holding just the word.
const QByteArray Commit("\x03"
                        "COMMIT",
                        7);

sockaddr_in indirizzoDi(const QString& ip) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Porta);
    inet_pton(AF_INET, ip.toLatin1().constData(), &a.sin_addr);
    return a;
}

// What `n` bytes a client sent say: the bytes themselves and, after them, the payload of each whole
// compressed packet among them, inflated (the client's connection string turns on the compressed protocol:
// a statement long enough to shrink goes as a zlib stream behind a 7-byte header of its lengths).
QByteArray inChiaro(const char* dati, qsizetype n) {
    QByteArray testo(dati, n);
    const auto lunghezza = [&](qsizetype da) {
        const auto b = [&](int k) { return quint32(quint8(dati[da + k])); };
        return b(0) | b(1) << 8 | b(2) << 16;
    };
    for (qsizetype da = 0; da + 7 <= n;) {
        const quint32 compresso = lunghezza(da), intero = lunghezza(da + 4);
        if (da + 7 + qsizetype(compresso) > n) break;
        if (intero != 0 && compresso >= 2 && quint8(dati[da + 7]) == 0x78) {
            QByteArray z(4, '\0');
            z[0] = char(intero >> 24);
            z[1] = char(intero >> 16);
            z[2] = char(intero >> 8);
            z[3] = char(intero);
            z.append(dati + da + 7, compresso);
            testo += qUncompress(z);
        }
        da += 7 + compresso;
    }
    return testo;
}

quint32 lunghezza3(const char* p) {
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16;
}

void aggiungi3(QByteArray& a, quint32 v) {
    a += char(v & 0xff);
    a += char(v >> 8 & 0xff);
    a += char(v >> 16 & 0xff);
}

// One command among the bytes a client sent: its packet's sequence number, its first byte (the command:
// 0x03 COM_QUERY, 0x16 COM_STMT_PREPARE, 0x17 COM_STMT_EXECUTE, ...) and, with the compressed protocol,
// the sequence number of the frame that holds it.
struct Comando {
    quint8 cornice = 0;
    quint8 sequenza = 0;
    quint8 codice = 0;
};

// The commands among `n` bytes a client sent, whole packets only.
std::vector<Comando> comandiDi(const char* dati, qsizetype n, bool compresso) {
    std::vector<Comando> comandi;
    const auto pacchetti = [&](const QByteArray& carico, quint8 cornice) {
        for (qsizetype da = 0; da + 5 <= carico.size();) {
            const quint32 l = lunghezza3(carico.constData() + da);
            if (l == 0 || da + 4 + qsizetype(l) > carico.size()) break;
            comandi.push_back({cornice, quint8(carico[da + 3]), quint8(carico[da + 4])});
            da += 4 + l;
        }
    };
    if (!compresso) {
        const QByteArray tutto(dati, n);
        pacchetti(tutto, 0);
        return comandi;
    }
    for (qsizetype da = 0; da + 7 <= n;) {
        const quint32 compressa = lunghezza3(dati + da), intera = lunghezza3(dati + da + 4);
        if (da + 7 + qsizetype(compressa) > n) break;
        QByteArray carico(dati + da + 7, compressa);
        if (intera != 0) {
            QByteArray z(4, '\0');
            z[0] = char(intera >> 24);
            z[1] = char(intera >> 16);
            z[2] = char(intera >> 8);
            z[3] = char(intera);
            carico = qUncompress(z + carico);
        }
        pacchetti(carico, quint8(dati[da + 3]));
        da += 7 + compressa;
    }
    return comandi;
}

// The server's error packet (0xFF, the number, '#' and the SQLSTATE, the text) answering `c`, in a frame
// of its own (uncompressed, its length 0) with the compressed protocol.
QByteArray rispostaErrore(const Comando& c, bool compresso, quint16 nativo, const QByteArray& stato,
                          const QByteArray& messaggio) {
    QByteArray carico;
    carico += char(0xff);
    carico += char(nativo & 0xff);
    carico += char(nativo >> 8);
    carico += '#';
    carico += stato.left(5).leftJustified(5, '0');
    carico += messaggio;
    QByteArray pacchetto;
    aggiungi3(pacchetto, quint32(carico.size()));
    pacchetto += char(quint8(c.sequenza + 1));
    pacchetto += carico;
    if (!compresso) return pacchetto;
    QByteArray cornice;
    aggiungi3(cornice, quint32(pacchetto.size()));
    cornice += char(quint8(c.cornice + 1));
    aggiungi3(cornice, 0);
    return cornice + pacchetto;
}

bool inviaTutto(int fd, const char* dati, qsizetype n) {
    while (n > 0) {
        const ssize_t scritti = send(fd, dati, size_t(n), MSG_NOSIGNAL);
        if (scritti <= 0) return false;
        dati += scritti;
        n -= scritti;
    }
    return true;
}

struct Coppia {
    int cliente = -1;
    int server = -1;
    bool congelata = false;
    QByteArray trattenuto; // client bytes held back while frozen
    QByteArray daServer;   // server bytes held back while frozen
    qint64 risposta = 0;   // bytes from the server since the client last sent

    bool accesso = true;    // the client's next bytes are its login
    bool compressa = false; // logged in with the compressed protocol
    void chiudi() {
        if (cliente >= 0) close(cliente);
        if (server >= 0) close(server);
        cliente = server = -1;
    }
};

} // namespace

struct ProxyProva::Stato {
    int ascolto = -1;
    sockaddr_in server{};
    std::vector<Coppia> coppie;
};

ProxyProva::ProxyProva(const QString& indirizzo, const QString& server) : s_(std::make_unique<Stato>()) {
    s_->server = indirizzoDi(server);
    // Every socket of the relay is closed on exec, so that a process the test starts meanwhile (the tests'
    // server started again) holds none of them, and the address is free once the relay has gone.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int si = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    const sockaddr_in a = indirizzoDi(indirizzo);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return;
    }
    s_->ascolto = fd;
    filo_ = std::thread([this] { ciclo(); });
}

ProxyProva::~ProxyProva() {
    fine_ = true;
    if (filo_.joinable()) filo_.join();
    for (Coppia& c : s_->coppie)
        c.chiudi();
    if (s_->ascolto >= 0) close(s_->ascolto);
}

bool ProxyProva::inAscolto() const {
    return s_->ascolto >= 0;
}

void ProxyProva::ciclo() {
    std::vector<char> buffer(256 * 1024);
    while (!fine_) {
        if (sciogli_.exchange(false)) {
            for (Coppia& c : s_->coppie) {
                if (!c.congelata) continue;
                c.congelata = false;
                if (!inviaTutto(c.cliente, c.daServer.constData(), c.daServer.size())) c.chiudi();
                c.daServer.clear();
                const bool commit = c.trattenuto.contains(Commit);
                if (!inviaTutto(c.server, c.trattenuto.constData(), c.trattenuto.size())) {
                    c.chiudi();
                } else if (commit) {
                    // The server's answer to the COMMIT (or the end of a session it has ended) is awaited,
                    // so that the COMMIT is settled when it is counted; the answer goes on to the client.
                    pollfd risposta{c.server, POLLIN, 0};
                    const ssize_t n =
                        poll(&risposta, 1, 10000) > 0 ? recv(c.server, buffer.data(), buffer.size(), 0) : 0;
                    if (n <= 0 || !inviaTutto(c.cliente, buffer.data(), n)) c.chiudi();
                }
                if (commit) ++sciolti_;
                c.trattenuto.clear();
            }
        }
        std::vector<pollfd> attesa{{s_->ascolto, POLLIN, 0}};
        std::vector<size_t> quale; // the pair of each polled socket after the first
        if (modo_ != Modo::Blocca) {
            for (size_t k = 0; k < s_->coppie.size(); ++k) {
                if (s_->coppie[k].congelata || s_->coppie[k].cliente < 0) continue;
                attesa.push_back({s_->coppie[k].cliente, POLLIN, 0});
                attesa.push_back({s_->coppie[k].server, POLLIN, 0});
                quale.push_back(k);
            }
        } else {
            attesa[0].events = 0; // not even new connections are taken
        }
        if (poll(attesa.data(), attesa.size(), 20) <= 0) continue;

        if (attesa[0].revents & POLLIN) {
            const int cliente = accept4(s_->ascolto, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = cliente >= 0 ? socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
            // A small window on the server's side: what a frozen connection holds stays mostly with the
            // server, which then waits on sending.
            const int finestra = 64 * 1024;
            if (server >= 0) setsockopt(server, SOL_SOCKET, SO_RCVBUF, &finestra, sizeof finestra);
            if (cliente >= 0 && !rifiutaNuove_ &&
                connect(server, reinterpret_cast<const sockaddr*>(&s_->server), sizeof s_->server) == 0) {
                Coppia nuova;
                nuova.cliente = cliente;
                nuova.server = server;
                if (modo_ == Modo::TrattieniNuova) {
                    modo_ = Modo::Inoltra;
                    nuova.congelata = true;
                    ++nuove_;
                }
                s_->coppie.push_back(nuova);
            } else {
                if (server >= 0) close(server);
                if (cliente >= 0) {
                    close(cliente);
                    ++chiuse_;
                }
            }
        }
        for (size_t j = 0; j < quale.size(); ++j) {
            Coppia& c = s_->coppie[quale[j]];
            for (int lato = 0; lato < 2 && c.cliente >= 0 && !c.congelata; ++lato) {
                if (!(attesa[1 + 2 * j + lato].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const int da = lato == 0 ? c.cliente : c.server;
                const int a = lato == 0 ? c.server : c.cliente;
                const ssize_t n = recv(da, buffer.data(), buffer.size(), 0);
                if (n <= 0) {
                    c.chiudi();
                    break;
                }
                if (lato == 0 && c.accesso) {
                    // The login (a handshake response: its length, sequence number, capabilities),
                    // after the server's greeting: CLIENT_COMPRESS among the capabilities.
                    c.accesso = false;
                    c.compressa = n >= 8 && (quint8(buffer[4]) & 0x20) != 0;
                }
                const QByteArray chiaro = lato == 0 ? inChiaro(buffer.data(), n) : QByteArray();
                const bool commit = lato == 0 && chiaro.contains(Commit);
                if (lato == 0 && osservando_ && chiaro.contains(osservato_)) ++osservati_;
                const Modo m = modo_;
                if (commit && m == Modo::TagliaCommit) {
                    modo_ = Modo::Inoltra;
                    c.chiudi();
                    break;
                }
                if (lato == 0 && m == Modo::TagliaComando && chiaro.contains(comando_)) {
                    modo_ = Modo::Inoltra;
                    c.chiudi();
                    break;
                }
                if (lato == 0 && m == Modo::RifiutaComando && chiaro.contains(comando_)) {
                    modo_ = Modo::Inoltra;
                    QByteArray risposte;
                    for (const Comando& k : comandiDi(buffer.data(), n, c.compressa))
                        if (k.codice == 0x03 || k.codice == 0x16 || k.codice == 0x17)
                            risposte += rispostaErrore(k, c.compressa, rifiuto_.nativo, rifiuto_.statoSql,
                                                       rifiuto_.messaggio);
                    ++rifiutati_;
                    if (!inviaTutto(c.cliente, risposte.constData(), risposte.size())) c.chiudi();
                    break;
                }
                if (lato == 0 && m == Modo::TrattieniComando && chiaro.contains(comando_)) {
                    modo_ = Modo::Inoltra;
                    c.congelata = true;
                    c.trattenuto = QByteArray(buffer.data(), n);
                    ++comandi_;
                    break;
                }
                if (commit && (m == Modo::TrattieniCommit || m == Modo::TrattieniCommitPoiBlocca)) {
                    modo_ = m == Modo::TrattieniCommit ? Modo::Inoltra : Modo::Blocca;
                    c.congelata = true;
                    c.trattenuto = QByteArray(buffer.data(), n);
                    ++trattenuti_;
                    break;
                }
                if (lato == 1 && m == Modo::TrattieniRisposta && c.risposta + n > SogliaRisposta) {
                    modo_ = Modo::Inoltra;
                    c.congelata = true;
                    c.daServer = QByteArray(buffer.data(), n);
                    ++risposte_;
                    break;
                }
                if (commit && primaDelCommit_) primaDelCommit_();
                if (!inviaTutto(a, buffer.data(), n)) {
                    c.chiudi();
                    break;
                }
                if (commit) ++commit_;
                if (lato == 0) {
                    c.risposta = 0;
                } else if ((c.risposta += n) > SogliaGrande && modo_ == Modo::TrattieniGrande) {
                    modo_ = Modo::Inoltra;
                    c.congelata = true;
                    ++grandi_;
                    break;
                }
                if (commit && m == Modo::TagliaDopoCommit) {
                    // The server's answer is awaited, so that the commit is done, and dropped.
                    pollfd risposta{c.server, POLLIN, 0};
                    if (poll(&risposta, 1, 10000) > 0) recv(c.server, buffer.data(), buffer.size(), 0);
                    modo_ = Modo::Inoltra;
                    c.chiudi();
                    break;
                }
            }
        }
        chiuse_ += int(std::erase_if(s_->coppie, [](const Coppia& c) { return c.cliente < 0; }));
    }
}
