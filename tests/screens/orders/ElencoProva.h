#pragma once

#include "ColonnaGriglia.h"
#include "DialoghiFinti.h"
#include "GrigliaDati.h"
#include "StileColonna.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QStringList>
#include <QtTest>

// What the tests of the order list screens read in their grids.
namespace ElencoProva {

// Every column of the grid as "key caption width" plus " hidden" when hidden, in order.
inline QStringList colonne(GrigliaDati& g) {
    QStringList r;
    for (int k = 1; k <= g.columnCount(); ++k) {
        ColonnaGriglia c = g.columns(k);
        r << c.key() + " " + c.caption() + " " + QString::number(c.width()) + (c.hidden() ? " hidden" : "");
    }
    return r;
}

// The texts shown in the column `chiave`, row by row.
inline QStringList mostrati(GrigliaDati& g, const QString& chiave) {
    QStringList r;
    const int c = g.indiceColonna(chiave) - 1;
    for (int riga = 0; riga < g.model()->rowCount(); ++riga)
        r << g.model()->index(riga, c).data().toString();
    return r;
}

// How the column `chiave` is formatted: "alignment cells/heading", "currency", "bold", "colour".
inline QString formato(GrigliaDati& g, const QString& chiave) {
    ColonnaGriglia c = g.columns(chiave);
    QString r =
        QString::number(c.style().textAlignment()) + "/" + QString::number(c.headingStyle().textAlignment());
    if (c.style().format().compare("Currency", Qt::CaseInsensitive) == 0) r += " currency";
    if (c.style().fontBold()) r += " bold";
    if (c.style().foreColor() != g.aspetto().testo) r += " " + QString::number(c.style().foreColor(), 16);
    return r;
}

// A click on the record `record` (0-based) of the grid, then a double click, as the optician does.
inline void doppioClic(GrigliaDati& g, int record) {
    int c = 0;
    while (c < g.columnCount() && g.columns(c + 1).hidden())
        ++c;
    const QRect posto = g.visualRect(g.model()->index(record, c));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, posto.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, posto.center());
}

// True when the dialogs showed one message, the error report of `procedura`; otherwise a warning names
// what they showed.
inline bool UnRapporto(const DialoghiFinti& dialoghi, const QString& procedura) {
    const QStringList testi = dialoghi.testi();
    const bool ok = testi.size() == 1 && testi.first().startsWith("Errore: ") &&
                    testi.first().endsWith(" in: " + procedura);
    if (!ok) qWarning("shown: %s", qPrintable(testi.join(" | ")));
    return ok;
}

// A key pressed on the screen: it reaches the focused control through the screen's key preview.
inline void tasto(QWidget* schermo, Qt::Key k) {
    QWidget* w = schermo->focusWidget();
    QTest::keyClick(w ? w : schermo, k);
}

} // namespace ElencoProva
