#pragma once

#include "Avvio.h"
#include "ConnessioneServer.h"
#include "DialoghiQt.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The world of a screen's benchmark: the program folder `cartella` whose settings point the catalogue's
// data control at the bench server, the real dialogs, and the session of an optician of exclusivity 1 and
// warehouse `magazzino` with the session's connection Cn open.
inline void PreparaAmbienteBench(const QTemporaryDir& cartella, const QString& host, const QString& password,
                                 int16_t magazzino) {
    ImpostaCartellaProgramma(cartella.path());
    QFile impostazioni(cartella.filePath("impostazioni.ini"));
    impostazioni.open(QIODevice::WriteOnly);
    impostazioni.write(
        ("[impostazioni]\nServerCatalogo=" + host + "\nPasswordServer=" + password + "\n").toUtf8());
    impostazioni.close();
    static DialoghiQt dialoghi;
    Servizi::impostaDialoghi(&dialoghi);

    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    s.Connesso = true;
    s.EsclusivoOttico = 1;
    s.MagazzinoOttico = magazzino;
    s.MagazzinoOtticoTesto = QString::number(magazzino);
}
