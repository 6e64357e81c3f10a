/*
 * Fills combo lists from server queries, each loader running inside Trappa under its own name.
 * They differ in when the old list goes: the custom and variant loaders query first and empty
 * afterwards, while the article loader resets the combo before it checks its column name or
 * queries.
 */
#include "TabelleSupporto.h"

#include "CnAperta.h"
#include "ElencoCombo.h"
#include "Errore.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "VariantiArticolo.h"

#include <QRegularExpression>

namespace {

const QString TestoTutto = QStringLiteral("TUTTO");

bool identificatoreSemplice(const QString& nome) {
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return forma.match(nome).hasMatch();
}

} // namespace

void sbCarica_Combo_Personalizzata(ElencoCombo& combo, const QString& sql, const QVariantList& parametri) {
    Trappa("sbCarica_Combo_Personalizzata", [&] {
        Recordset rs = CnAperta().interroga(sql, parametri);
        combo.svuotaElenco();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant valore = rs.value(0);
            // A Null row still adds an item, so the list has as many entries as the query has
            // rows.
            combo.aggiungiVoce(valore.isNull() || !valore.isValid() ? QString()
                                                                    : TestoValore(valore).toUpper());
        }
        rs.chiudi();
    });
}

void Carica_Tabelle_Supporto(const QString& genere, const QString& campo, ElencoCombo& combo,
                             const OpzioniElencoArticoli& opzioni) {
    using Tutto = OpzioniElencoArticoli::Tutto;
    Trappa("Carica_Tabelle_Supporto", [&] {
        combo.impostaTesto(QString());
        combo.impostaTesto(TestoTutto);
        combo.svuotaElenco();
        // A column name cannot be bound to a "?", so it is checked before it joins the SQL. A
        // refused name leaves the text "TUTTO" over an empty list.
        if (!identificatoreSemplice(campo)) throw Errore(5, "Chiamata di routine o argomento non validi");
        // For COLORE with soloStock and ordinato this becomes "Select distinct COLORE as campo
        // from lc_articoli where GENERE = ? and linea = 'STOCK' ORDER BY COLORE".
        QString sql = "Select distinct " + campo + " as campo from lc_articoli where GENERE = ?";
        if (opzioni.soloStock) sql += QStringLiteral(" and linea = 'STOCK'");
        if (opzioni.ordinato) sql += " ORDER BY " + campo;
        Recordset rs = CnAperta().interroga(sql, {genere});
        if (opzioni.tutto == Tutto::Primo) combo.aggiungiVoce(TestoTutto);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant valore = rs.value(0);
            if (valore.isNull() || !valore.isValid()) continue;
            const QString testo = TestoValore(valore);
            // Rows Null, "" and "NERO" give "NERO", "TUTTO" by default; with Primo and senzaVuoti
            // off they give "TUTTO", "", "NERO".
            if (!testo.isEmpty() || !opzioni.senzaVuoti) combo.aggiungiVoce(testo);
        }
        if (opzioni.tutto == Tutto::Ultimo) combo.aggiungiVoce(TestoTutto);
        rs.chiudi();
    });
}

void Carica_Tabelle_Supporto_Stock(const QString& genere, const QString& campo, ElencoCombo& combo) {
    OpzioniElencoArticoli opzioni;
    opzioni.soloStock = true;
    Carica_Tabelle_Supporto(genere, campo, combo, opzioni);
}

void CaricaVarianti(const QVariant& codice, ElencoCombo& combo) {
    Trappa("CaricaVarianti", [&] {
        if (!codice.isValid() || codice.isNull()) return;
        // Fetched whole before the list is emptied, so an error here leaves the earlier variants
        // in place.
        const QVariantList varianti = VariantiArticolo(TestoValore(codice));
        combo.svuotaElenco();
        for (const QVariant& variante : varianti)
            if (variante.isValid() && !variante.isNull()) combo.aggiungiVoce(TestoValore(variante));
    });
}
