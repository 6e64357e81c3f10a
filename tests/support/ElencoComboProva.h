#pragma once

#include "ElencoCombo.h"

#include <QStringList>

// A combo of the tests: a list and a text kept apart, as the screens' combo keeps them, and a journal of
// what the procedures did to it in order ("testo:<text>", "svuota", "voce:<item>", "indice:<n>").
class ElencoComboProva : public ElencoCombo {
public:
    void svuotaElenco() override {
        voci.clear();
        indice = -1;
        giornale << "svuota";
    }
    void aggiungiVoce(const QString& v) override {
        voci << v;
        giornale << "voce:" + v;
    }
    int numeroVoci() const override { return int(voci.size()); }
    QString voce(int i) const override { return voci.value(i); }
    int indiceSelezionato() const override { return indice; }
    void selezionaIndice(int i) override {
        indice = i >= 0 && i < voci.size() ? i : -1;
        if (indice >= 0) testoCorrente = voci[indice];
        giornale << "indice:" + QString::number(indice);
    }
    QString testo() const override { return testoCorrente; }
    void impostaTesto(const QString& t) override {
        testoCorrente = t;
        indice = int(voci.indexOf(t));
        giornale << "testo:" + t;
    }

    QStringList voci;
    QString testoCorrente;
    int indice = -1;
    QStringList giornale;
};
