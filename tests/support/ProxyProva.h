#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// A TCP relay of the tests' own between the client and the tests' server, on port 3306 of a loopback
// address of this run (the client's connection string names no port). It relays bytes unchanged in its
// own thread, so that the client may block on the GUI thread, and misbehaves on request:
//   - TagliaDopoCommit: the next COMMIT of a client reaches the server, the server's answer is read and
//     thrown away, and that connection is cut: the order stands but the client never hears it;
//   - TagliaCommit: the next COMMIT is thrown away and its connection cut: it never reaches the
//     server, which drops the transaction with the connection;
//   - TrattieniCommit: the next COMMIT is held back, and its connection frozen in both directions,
//     until `sciogli`: a COMMIT held up in the network, which the server may still receive later;
//   - TrattieniCommitPoiBlocca: as TrattieniCommit, and once the COMMIT is held the mode becomes
//     Blocca: a COMMIT sent into a server that then stops answering;
//   - Blocca: nothing more passes in either direction on any connection, new ones included, until
//     the mode changes: a server that stops answering;
//   - TrattieniGrande: the next answer of more than `SogliaGrande` bytes (the bytes the server sends
//     after the client last sent) is held once that many have passed, its connection frozen in both
//     directions until `sciogli`: a large value held up on its way, the server still sending it (the
//     relay takes little from the server's side of a frozen connection, so that the server's statement
//     stays blocked on the network). Once it is held the mode becomes Inoltra.
//   - TrattieniRisposta: the same for the next answer of more than `SogliaRisposta` bytes, the bytes that
//     cross that many held back too (not even they reach the client): a small value, which the server
//     has sent whole into the network's buffers and is done with, held up on its way to the client.
//   - TrattieniNuova: the next connection accepted is frozen from the start, its way to the server open
//     (the server waits for its login), until `sciogli`: a login held up in the network. Once it is held
//     the mode becomes Inoltra.
//   - TrattieniComando (set by `trattieniComando`): the next bytes a client sends that hold the given
//     text are held back, and their connection frozen in both directions, until `sciogli`: a statement
//     held up in the network. Once it is held the mode becomes Inoltra.
//   - TagliaComando (set by `tagliaComando`): the next bytes a client sends that hold the given text are
//     thrown away and their connection cut: a connection lost as that statement goes. Then Inoltra.
//   - RifiutaComando (set by `rifiutaComando`): the next bytes a client sends that hold the given text
//     never reach the server: the relay answers them itself with the server's error packet (the given
//     native number, SQLSTATE and text), one for each command they hold that the server answers
//     (COM_QUERY; COM_STMT_PREPARE, as the driver sends a statement with parameters, and a
//     COM_STMT_EXECUTE sent with it at once), each in a frame of its own where the connection logged in
//     with the compressed protocol: a statement refused once, as a statement time limit or a proxy of
//     the distributor's refuses it. Then Inoltra.
// After a cut or a hold the proxy relays normally again, new connections included (but after
// TrattieniCommitPoiBlocca).
class ProxyProva {
public:
    enum class Modo {
        Inoltra,
        TagliaDopoCommit,
        TagliaCommit,
        TrattieniCommit,
        TrattieniCommitPoiBlocca,
        Blocca,
        TrattieniGrande,
        TrattieniRisposta,
        TrattieniNuova,
        TrattieniComando,
        TagliaComando,
        RifiutaComando
    };
    static constexpr qint64 SogliaGrande = 1024 * 1024;
    static constexpr qint64 SogliaRisposta = 8 * 1024;

    // Listens on `indirizzo`:3306 and relays to `server`:3306. `inAscolto()` tells whether it could.
    ProxyProva(const QString& indirizzo, const QString& server);
    ~ProxyProva();
    ProxyProva(const ProxyProva&) = delete;
    ProxyProva& operator=(const ProxyProva&) = delete;

    bool inAscolto() const;
    void imposta(Modo modo) { modo_ = modo; }
    // The mode TrattieniComando, for the next bytes a client sends that hold `testo`.
    void trattieniComando(const QByteArray& testo) {
        comando_ = testo;
        modo_ = Modo::TrattieniComando;
    }
    // The mode TagliaComando, for the next bytes a client sends that hold `testo`.
    void tagliaComando(const QByteArray& testo) {
        comando_ = testo;
        modo_ = Modo::TagliaComando;
    }
    // The mode RifiutaComando, for the next bytes a client sends that hold `testo`, refused with the error
    // `nativo` (MariaDB's number, as 1969), `statoSql` (five characters, as "70100") and `messaggio`.
    void rifiutaComando(const QByteArray& testo, quint16 nativo, const QByteArray& statoSql,
                        const QByteArray& messaggio) {
        comando_ = testo;
        rifiuto_ = {nativo, statoSql, messaggio};
        modo_ = Modo::RifiutaComando;
    }
    // Statements refused so far (RifiutaComando).
    int comandiRifiutati() const { return rifiutati_; }
    // New connections are closed as soon as they are accepted (no server to reach), or relayed again.
    void rifiutaNuove(bool rifiuta) { rifiutaNuove_ = rifiuta; }
    // Sends the COMMITs held back to the server and relays their connections again, and the
    // connections of the answers held too (what was held of them first).
    void sciogli() { sciogli_ = true; }
    // COMMITs that reached the server.
    int commitInoltrati() const { return commit_; }
    // COMMITs held back so far (TrattieniCommit, TrattieniCommitPoiBlocca).
    int commitTrattenuti() const { return trattenuti_; }
    // COMMITs held back and then released (sciogli) that are settled: the server answered them, or their
    // connection was found closed (a session the server had ended), so that nothing of them is still
    // on its way.
    int commitSciolti() const { return sciolti_; }
    // Large answers held back so far (TrattieniGrande).
    int grandiTrattenute() const { return grandi_; }
    // Answers held back so far (TrattieniRisposta).
    int risposteTrattenute() const { return risposte_; }
    // New connections held back so far (TrattieniNuova).
    int nuoveTrattenute() const { return nuove_; }
    // Statements held back so far (TrattieniComando).
    int comandiTrattenuti() const { return comandi_; }
    // Connections closed so far: refused (rifiutaNuove), cut, or ended by either side.
    int chiuse() const { return chiuse_; }
    // From now on counts the bytes clients send that hold `testo` (a statement's text or a parameter's
    // value), whatever the mode: `osservati`. Called once, before the traffic it counts.
    void osserva(const QByteArray& testo) {
        osservato_ = testo;
        osservando_ = true;
    }
    int osservati() const { return osservati_; }
    // Runs `azione` in the relay's own thread each time a COMMIT it relays at once is about to reach the
    // server. Set while no COMMIT is on its way.
    void primaDelCommit(std::function<void()> azione) { primaDelCommit_ = std::move(azione); }

private:
    struct Stato;
    void ciclo();

    std::unique_ptr<Stato> s_;
    std::atomic<Modo> modo_{Modo::Inoltra};
    std::atomic<bool> rifiutaNuove_{false};
    std::atomic<bool> sciogli_{false};
    std::atomic<bool> fine_{false};
    std::atomic<int> commit_{0};
    std::atomic<int> sciolti_{0};
    std::atomic<int> trattenuti_{0};
    std::atomic<int> grandi_{0};
    std::atomic<int> risposte_{0};
    std::atomic<int> nuove_{0};
    std::atomic<int> comandi_{0};
    std::atomic<int> chiuse_{0};
    QByteArray comando_; // written before the mode that reads it
    struct Rifiuto {
        quint16 nativo = 0;
        QByteArray statoSql, messaggio;
    };
    Rifiuto rifiuto_; // written before the mode that reads it
    std::atomic<int> rifiutati_{0};
    std::atomic<bool> osservando_{false};
    QByteArray osservato_; // written before osservando_
    std::atomic<int> osservati_{0};
    std::function<void()> primaDelCommit_;
    std::thread filo_;
};
