#pragma once

// What the catalogues' load benchmarks share: their start (the application, the arguments, a program
// folder and a session pointed at the bench server), and the best time of a family load from the menu
// click to the painted grid.
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "DialoghiQt.h"
#include "GrigliaDati.h"
#include "Percorsi.h"
#include "SchermoCatalogo.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// The program folder `cartella` with settings that point the catalogues' data control at `host`, the
// dialogs of the program, and the session of an optician of group 1 and warehouse 1 connected to `host`.
inline void PreparaCatalogoBench(const QTemporaryDir& cartella, DialoghiQt& dialoghi, const QString& host,
                                 const QString& password) {
    ImpostaCartellaProgramma(cartella.path());
    QFile impostazioni(cartella.filePath("impostazioni.ini"));
    impostazioni.open(QIODevice::WriteOnly);
    impostazioni.write(
        ("[impostazioni]\nServerCatalogo=" + host + "\nPasswordServer=" + password + "\n").toUtf8());
    impostazioni.close();
    Servizi::impostaDialoghi(&dialoghi);

    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    s.Connesso = true;
    s.EsclusivoOttico = 1;
    s.MagazzinoOttico = 1;
    s.MagazzinoOtticoTesto = "1";
}

// The best of `giri` loads, in nanoseconds: each on a fresh screen from `nuovoSchermo` (opened on no
// family), from the click on the menu entry `voce` until the grid has painted its rows; `righe` gets the
// rows listed.
template <class NuovoSchermo>
qint64 MigliorCaricamentoFamiglia(int giri, NuovoSchermo nuovoSchermo, int voce, int& righe) {
    qint64 migliore = -1;
    for (int i = 0; i < giri; ++i) {
        const auto f = nuovoSchermo();
        f->apri();
        QCoreApplication::processEvents();
        auto* griglia = f->template findChild<GrigliaDati*>("griDati");
        QElapsedTimer t;
        t.start();
        f->imgMenu_Click(voce);
        griglia->repaint();
        QCoreApplication::processEvents();
        const qint64 ns = t.nsecsElapsed();
        righe = griglia->rowCount() - 1;
        if (migliore < 0 || ns < migliore) migliore = ns;
    }
    return migliore;
}

// How many runs each figure is the best of.
inline constexpr int GiriBench = 5;

// The main of a catalogue benchmark `nome`, called as `nome HOST PASSWORD`: off screen unless a display is
// set, the application, the program folder and the session of PreparaCatalogoBench; then `misura` with the
// host and the password, whose result is the program's exit code (2 on missing arguments).
inline int
EseguiBenchCatalogo(int argc, char** argv, const char* nome,
                    const std::function<int(const QString& host, const QString& password)>& misura) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s HOST PASSWORD\n", nome);
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    QTemporaryDir cartella;
    DialoghiQt dialoghi;
    PreparaCatalogoBench(cartella, dialoghi, host, password);
    return misura(host, password);
}
