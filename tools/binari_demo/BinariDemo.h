#pragma once

#include "Avvio.h"
#include "ConnessioneServer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

// What a demo tool draws into the server's rows whose bytes are missing.
struct BinariDemo {
    const char* nome;  // the tool's name, for its messages
    const char* cosa;  // what it writes, plural ("photos")
    QString righe;     // the query of the rows to fill; it reads their key as "id"
    QString scrittura; // the update of one row: the bytes, then the key, as parameters
    std::function<QByteArray(const Recordset&)> disegna;
};

// The main of such a tool: `HOST PASSWORD` of the demo server on the command line; draws and writes the
// bytes of every row `lavoro.righe` gives, and says how many. 0 when done, 1 on a server error, 2 on a
// bad command line.
inline int RiempiBinariDemo(int argc, char** argv, const BinariDemo& lavoro) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s HOST PASSWORD\n", lavoro.nome);
        return 2;
    }
    try {
        ConnessioneServer cn;
        cn.apri(CostruisciStringaConnessione(argv[1], "dblucenta", "dblucenta", argv[2]), {});
        Recordset rs = cn.interroga(lavoro.righe);
        int scritti = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            cn.esegui(lavoro.scrittura, {lavoro.disegna(rs), rs.value("id")});
            ++scritti;
        }
        std::printf("%s: %d %s\n", lavoro.nome, scritti, lavoro.cosa);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", lavoro.nome, e.what());
        return 1;
    }
    return 0;
}
