#include "TabelleSupporto.h"

#include "CnAperta.h"
#include "ElencoCombo.h"
#include "Errore.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"

#include <QRegularExpression>

namespace {

const QString Tutto = QStringLiteral("TUTTO");

bool identificatoreSemplice(const QString& nome) {
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return forma.match(nome).hasMatch();
}

void caricaValoriDistinti(const QString& genere, const QString& campo, const QString& condizioneLinea,
                          ElencoCombo& combo) {
    Trappa("Carica_Tabelle_Supporto", [&] {
        combo.impostaTesto(QString());
        combo.impostaTesto(Tutto);
        combo.svuotaElenco();
        if (!identificatoreSemplice(campo)) throw Errore(5, "Chiamata di routine o argomento non validi");
        const QString sql = "Select distinct " + campo + " as campo from lc_articoli where GENERE = ?" +
                            condizioneLinea + " ORDER BY " + campo;
        Recordset rs = CnAperta().interroga(sql, {genere});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant valore = rs.value(0);
            if (valore.isNull() || !valore.isValid()) continue;
            const QString testo = TestoValore(valore);
            if (!testo.isEmpty()) combo.aggiungiVoce(testo);
        }
        combo.aggiungiVoce(Tutto);
        rs.chiudi();
    });
}

} // namespace

void sbCarica_Combo_Personalizzata(ElencoCombo& combo, const QString& sql, const QVariantList& parametri) {
    Trappa("sbCarica_Combo_Personalizzata", [&] {
        Recordset rs = CnAperta().interroga(sql, parametri);
        combo.svuotaElenco();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant valore = rs.value(0);
            combo.aggiungiVoce(valore.isNull() || !valore.isValid() ? QString()
                                                                    : TestoValore(valore).toUpper());
        }
        rs.chiudi();
    });
}

void Carica_Tabelle_Supporto(const QString& genere, const QString& campo, ElencoCombo& combo) {
    caricaValoriDistinti(genere, campo, QString(), combo);
}

void Carica_Tabelle_Supporto_Stock(const QString& genere, const QString& campo, ElencoCombo& combo) {
    caricaValoriDistinti(genere, campo, QStringLiteral(" and linea = 'STOCK'"), combo);
}

void CaricaVarianti(const QVariant& codice, ElencoCombo& combo) {
    Trappa("CaricaVarianti", [&] {
        combo.svuotaElenco();
        if (!codice.isValid() || codice.isNull()) return;
        Recordset rs =
            CnAperta().interroga(QStringLiteral("Select variante from lc_articoli_varianti where codice = ?"),
                                 {TestoValore(codice)});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (!rs.isNull(QStringLiteral("variante")))
                combo.aggiungiVoce(rs.text(QStringLiteral("variante")));
        rs.chiudi();
    });
}
