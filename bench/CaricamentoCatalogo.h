#pragma once

// What the catalogues' load benchmarks share: a program folder and a session pointed at the bench server,
// and the best time of a family load from the menu click to the painted grid.
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "DialoghiQt.h"
#include "GrigliaDati.h"
#include "Percorsi.h"
#include "SchermoCatalogo.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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
