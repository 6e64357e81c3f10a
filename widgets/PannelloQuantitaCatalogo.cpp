#include "PannelloQuantitaCatalogo.h"

#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "Dialoghi.h"
#include "Didascalia.h"
#include "ElementiPannello.h"
#include "SelettoreQuantita.h"
#include "Servizi.h"
#include "Tavolozza.h"

#include <QLabel>
#include <QLineEdit>

PannelloQuantitaCatalogo::PannelloQuantitaCatalogo(QWidget* schermo, int altezzaInterno)
    : PannelloFlottante(schermo, AspettoPannelloQuantita(altezzaInterno)) {
    setStyleSheet(styleSheet() + FoglioStilePannello());
    connect(this, &PannelloFlottante::titoloCliccato, this, [this](int i) { lbQuantitaCarrello_Click(i); });
    connect(this, &PannelloFlottante::pulsanteCliccato, this, [this] { lbAggiungi1_Click(); });
}

void PannelloQuantitaCatalogo::costruisciTesta(const QString& testoPrezzi) {
    const TestaQuantita testa =
        NuovaTestaQuantita(interno(), interno()->width(), testoPrezzi, TestoPannelloQuantita);
    lbModello1 = testa.lbModello1;
    lbConfid = testa.lbConfid;
    lbCosto = testa.lbCosto;
    lbMoltiplicatore = testa.lbMoltiplicatore;
    lbConfidienz2 = testa.lbConfidienz2;
    lbTotale = testa.lbTotale;
}

void PannelloQuantitaCatalogo::costruisciPiede(int y, QRect pulsante, double punti, QRect ultima,
                                               uint32_t coloreUltima) {
    QFrame* const picQuantita1 = interno();
    const PiedeQuantita piede =
        NuovoPiedeQuantita(picQuantita1, y, picQuantita1->width(), TestoPannelloQuantita);
    quantita_ = piede.quantita;
    txQuantita1 = quantita_->campo();
    connect(quantita_, &SelettoreQuantita::cambiata, this, [this] { txQuantita1_Change(); });
    lbAcquisto1 = piede.lbAcquisto1;
    lbTotale1 = piede.lbTotale1;
    txNotaRiga = piede.txNotaRiga;

    impostaColoriPulsante(Tavolozza::PulsanteRiposo, Tavolozza::PulsanteSopra, Tavolozza::TestoPulsante);
    creaPulsante(QStringLiteral("F10 - Aggiungi al Carrello"), pulsante, punti, Tavolozza::TestoPulsante);

    lbUltimoArticolo = NuovaDidascalia(picQuantita1, QStringLiteral("lbUltimoArticolo"), {}, ultima,
                                       CarattereSchermo(8, true), coloreUltima);
    auto nascosta = [&](const char* nome) {
        QLabel* l = NuovaDidascalia(picQuantita1, QString::fromLatin1(nome), {}, {0, 0, 10, 10},
                                    CarattereSchermo(8, false), TestoPannelloQuantita);
        l->hide();
        return l;
    };
    lbUltimoPotere = nascosta("lbUltimoPotere");
    lbUltimaQta = nascosta("lbUltimaQta");
    lbUltimoAsse = nascosta("lbUltimoAsse");
    lbUltimoCilindro = nascosta("lbUltimoCilindro");

    setTabOrder(txQuantita1, txNotaRiga);
}

void PannelloQuantitaCatalogo::cmdPiuMeno_Click(int indice) {
    quantita_->passo(indice);
}

void PannelloQuantitaCatalogo::mostraPrezzi(bool confidenziale) {
    for (QWidget* w : {static_cast<QWidget*>(lbAcquisto1), static_cast<QWidget*>(lbTotale1),
                       static_cast<QWidget*>(lbConfidienz2), static_cast<QWidget*>(lbTotale)})
        w->setVisible(!confidenziale);
    for (QLabel* l : lbConfid)
        l->setVisible(!confidenziale);
}

void PannelloQuantitaCatalogo::svuotaMemoria() {
    for (QLabel* l : {lbUltimoArticolo, lbUltimoPotere, lbUltimaQta, lbUltimoAsse, lbUltimoCilindro})
        l->clear();
}

bool PannelloQuantitaCatalogo::ugualeAllUltima() const {
    return txPotere->text() == lbUltimoPotere->text() && txQuantita1->text() == lbUltimaQta->text();
}

void PannelloQuantitaCatalogo::ricordaRiga(const QString& dettagli) {
    const QString potere = txPotere->text();
    const QString quantita = txQuantita1->text();
    lbUltimoArticolo->setText(QStringLiteral("ultimo potere aggiunto: ") + potere + dettagli +
                              QStringLiteral(" - Qta: ") + quantita);
    lbUltimoPotere->setText(potere);
    lbUltimaQta->setText(quantita);
}

bool PannelloQuantitaCatalogo::ConfermaRipetizione() {
    return Servizi::dialoghi().domanda(
        QStringLiteral("Attenzione, i valori dell'ultima lac inserita sono i medesimi di quelli appena "
                       "selezionata, continuo comunque?"));
}
