#pragma once

// What the tests of the catalogue screens share: the session of an optician logged in against the tests'
// server, the screen brought up, the grid and combos read back as lists, and a catalogue table gone from the
// server.
#include "AmbienteProva.h"
#include "CasellaCombinata.h"
#include "ColonnaGriglia.h"
#include "GrigliaDati.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QApplication>
#include <QStringList>
#include <QtTest>
#include <functional>

// conn.ini and the settings written in `ambiente`; the session logged in as optician RSS001 with
// exclusivity group `esclusivo` and warehouse `magazzino` (its text and its number), its connection Cn to
// the tests' server open.
inline void AccediComeOtticoProva(AmbienteProva& ambiente, int16_t esclusivo, const QString& magazzino) {
    ambiente.scriviConnIniProva();
    ambiente.scriviImpostazioni();
    Sessione& s = sessione();
    s.Cn = ServerProva::connessione();
    s.Connesso = true;
    s.CodiceCliente = QStringLiteral("RSS001");
    s.EsclusivoOttico = esclusivo;
    s.MagazzinoOtticoTesto = magazzino;
    s.MagazzinoOttico = int16_t(magazzino.toInt());
}

// Waits until the opened screen is on show (a warning when it is not) and makes it the active window, as
// the optician's click leaves it.
inline void PortaInPrimoPiano(QWidget* schermo) {
    if (!QTest::qWaitForWindowExposed(schermo)) qWarning("the screen was not exposed");
    QApplication::setActiveWindow(schermo);
}

// The texts of the grid's rows (the heading left out) in the column of field `campo`, in order.
inline QStringList ValoriColonna(GrigliaDati& g, const QString& campo) {
    QStringList r;
    const int colonna = g.indiceColonna(campo);
    for (int i = 1; i < g.rowCount(); ++i)
        r << g.cellAt(i, colonna - 1).toString();
    return r;
}

// The codes of the grid's rows, in order.
inline QStringList CodiciGriglia(GrigliaDati& g) {
    return ValoriColonna(g, QStringLiteral("CODICE"));
}

// The columns on show, in order: "heading:width" (width in twips), with `posizione` "position heading:width".
inline QStringList ColonneVisibiliGriglia(GrigliaDati& g, bool posizione) {
    QStringList r;
    for (int k = 1; k <= g.columnCount(); ++k) {
        const ColonnaGriglia col = g.columns(k);
        if (col.hidden()) continue;
        r << (posizione ? QStringLiteral("%1 %2:%3").arg(k).arg(col.caption()).arg(col.width())
                        : QStringLiteral("%1:%2").arg(col.caption()).arg(col.width()));
    }
    return r;
}

// The tints of the grid's rows, 0 where a row kept its design colour.
inline QList<uint32_t> TinteRighe(GrigliaDati& g) {
    QList<uint32_t> r;
    for (int i = 1; i < g.rowCount(); ++i) {
        const uint32_t disegno = i % 2 ? g.aspetto().rigaPrima : g.aspetto().rigaSeconda;
        const uint32_t c = g.rowStyle(i).backColor();
        r << (c == disegno ? 0u : c);
    }
    return r;
}

// The items of the combo's list, in order.
inline QStringList VociCombo(const CasellaCombinata* combo) {
    QStringList r;
    for (int i = 0; i < combo->numeroVoci(); ++i)
        r << combo->voce(i);
    return r;
}

// Runs `azione` while the tests' server has no table lc_articoli (renamed away, then back): empty, else
// the error of a renaming (`azione` does not run when the table could not be moved away).
inline QString SenzaTabellaArticoli(const std::function<void()>& azione) {
    return ServerProva::senzaTabella(QStringLiteral("lc_articoli"), azione);
}
