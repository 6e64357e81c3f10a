#pragma once

// For the developers' preview tools of the catalogues: an article of the screen's grid made current and
// its panel's controls set from the command line. Not part of the product.
#include "CasellaCombinata.h"
#include "GrigliaDati.h"
#include "Recordset.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

// Makes the row of article `codice` current in the screen's grid "griDati" (the rows of its
// `sorgenteArticoli()`); false, with a warning, when the article is not there.
template <class Schermo> bool RendiCorrenteArticolo(Schermo& schermo, const QString& codice) {
    Recordset rs = schermo.sorgenteArticoli()->recordset();
    int riga = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++riga)
        if (rs.textOrEmpty("CODICE") == codice) break;
    if (rs.eof()) {
        qWarning("article %s not in the grid", qPrintable(codice));
        return false;
    }
    schermo.template findChild<GrigliaDati*>("griDati")->impostaRecordCorrente(riga);
    return true;
}

// Sets the panel's controls from "CONTROLLO=VALORE" choices: a combo's or a field's text, an option
// chosen ("optUM_1="); a name the panel does not hold is warned of.
inline void ImpostaScelte(QWidget* pannello, const QStringList& scelte) {
    for (const QString& scelta : scelte) {
        const QString nome = scelta.section('=', 0, 0);
        const QString valore = scelta.section('=', 1);
        if (auto* c = pannello->findChild<CasellaCombinata*>(nome))
            c->impostaTesto(valore);
        else if (auto* o = pannello->findChild<QRadioButton*>(nome))
            o->setChecked(true);
        else if (auto* t = pannello->findChild<QLineEdit*>(nome))
            t->setText(valore);
        else
            qWarning("no control %s on the panel", qPrintable(nome));
    }
}
