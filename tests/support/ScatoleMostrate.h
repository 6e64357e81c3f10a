#pragma once

#include "DialoghiFinti.h"

#include <QStringList>

// The boxes shown so far, each as "title | icon | buttons | text", so that one comparison names all
// four of every box.
inline QStringList ScatoleMostrate(const DialoghiFinti& dialoghi) {
    static const char* const icone[] = {"nessuna", "critica", "domanda", "esclamazione", "informazione"};
    static const char* const pulsanti[] = {"ok", "sì no", "ok annulla", "sì no annulla"};
    QStringList elenco;
    for (const DialoghiFinti::Mostrato& m : dialoghi.mostrati())
        elenco << m.titolo + " | " + QString::fromUtf8(icone[int(m.icona)]) + " | " +
                      QString::fromUtf8(pulsanti[int(m.pulsanti)]) + " | " + m.testo;
    return elenco;
}
