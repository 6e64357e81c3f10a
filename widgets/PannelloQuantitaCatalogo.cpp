/*
 * Supplies the shared body of a catalogue's quantity panel: the head, the foot, the copied article
 * row and the memory of the last line added. A derived panel calls costruisciTesta, makes its own
 * pickers, then calls costruisciPiede; the other methods use the labels and fields these steps
 * leave in the members. Clicks and quantity changes are routed to virtual methods that the derived
 * panel implements. The memory lives as text in labels, written by ricordaRiga, compared by
 * ugualeAllUltima and emptied by svuotaMemoria.
 */
#include "PannelloQuantitaCatalogo.h"

#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "Dialoghi.h"
#include "Didascalia.h"
#include "ElementiPannello.h"
#include "LimitiServer.h"
#include "SelettoreQuantita.h"
#include "Servizi.h"
#include "Tavolozza.h"
#include "ValidatoreByte.h"

#include <QLabel>
#include <QLineEdit>

PannelloQuantitaCatalogo::PannelloQuantitaCatalogo(QWidget* schermo, int altezzaInterno)
    : PannelloFlottante(schermo, AspettoPannelloQuantita(altezzaInterno)) {
    // Appended to the base's sheet, since setStyleSheet replaces the whole text and the frame and
    // title band would lose their look.
    setStyleSheet(styleSheet() + FoglioStilePannello());
    // The virtual call is made inside the lambda when the click comes, by which time the derived
    // panel exists, so its override runs.
    connect(this, &PannelloFlottante::titoloCliccato, this, [this](int i) { lbQuantitaCarrello_Click(i); });
    connect(this, &PannelloFlottante::pulsanteCliccato, this, [this] { lbAggiungi1_Click(); });
}

void PannelloQuantitaCatalogo::costruisciTesta(const QString& testoPrezzi) {
    QFrame* const genitore = interno();
    const int larghezza = genitore->width();
    const uint32_t chiaro = 0xFFFFFF;
    lbModello1 = NuovaDidascalia(genitore, QStringLiteral("lbModello1"), {}, {20, 8, larghezza - 40, 40},
                                 CarattereSchermo(10, true), chiaro);
    lbModello1->setWordWrap(true);
    // The lines sit at heights 54, 75 and 96. Each call appends to lbConfid, so the head is to be
    // built once for a panel.
    for (int i = 0; i < 3; ++i) {
        QLabel* l = NuovaDidascalia(genitore, QStringLiteral("lbConfid_%1").arg(i), testoPrezzi,
                                    {20, 54 + 21 * i, 320, 20}, CarattereSchermo(9.5, true), chiaro);
        l->setVisible(i == 0);
        lbConfid << l;
    }
    // Never laid out for display: this label and lbMoltiplicatore hold their values as text, so
    // their place and size do not matter.
    lbCosto = NuovaDidascalia(genitore, QStringLiteral("lbCosto"), QStringLiteral("0"), {0, 0, 10, 10},
                              CarattereSchermo(8, false), TestoPannelloQuantita);
    lbCosto->hide();
    lbMoltiplicatore = NuovaDidascalia(genitore, QStringLiteral("lbMoltiplicatore"), QStringLiteral("0"),
                                       {0, 0, 10, 10}, CarattereSchermo(8, false), TestoPannelloQuantita);
    lbMoltiplicatore->hide();
    // Starting 220 from the right end with a width of 200 leaves a margin of 20, the same as on
    // the left.
    lbConfidienz2 = NuovaDidascalia(genitore, QStringLiteral("lbConfidienz_2"), QStringLiteral("Totale"),
                                    {larghezza - 220, 52, 200, 18}, CarattereSchermo(8, true), 0xE0E0E0);
    lbConfidienz2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbTotale = NuovaDidascalia(genitore, QStringLiteral("lbTotale"), {}, {larghezza - 220, 70, 200, 34},
                               CarattereSchermo(17, true), 0xC0FFFF);
    lbTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PannelloQuantitaCatalogo::costruisciPiede(int y, QRect pulsante, double punti, QRect ultima,
                                               uint32_t coloreUltima) {
    QFrame* const genitore = interno();
    const int larghezza = genitore->width();
    const uint32_t scuro = TestoPannelloQuantita;
    NuovaDidascalia(genitore, QStringLiteral("lbQuantita"), QStringLiteral("Quantità"), {20, y, 160, 16},
                    CarattereSchermo(8, true), scuro);
    quantita_ = new SelettoreQuantita(genitore, {20, y + 18, 152, 32}, SelettoreQuantita::Aspetto{},
                                      SelettoreQuantita::DopoNonNumero::Ferma);
    // The stepper's own field under a second name: text written through txQuantita1 is the
    // stepper's text, with no copy to keep in step.
    txQuantita1 = quantita_->campo();
    connect(quantita_, &SelettoreQuantita::cambiata, this, [this] { txQuantita1_Change(); });
    lbAcquisto1 = NuovaDidascalia(genitore, QStringLiteral("lbAcquisto1"), {},
                                  {larghezza - 260, y + 12, 240, 18}, CarattereSchermo(8.5, false), scuro);
    lbAcquisto1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbTotale1 = NuovaDidascalia(genitore, QStringLiteral("lbTotale1"), {}, {larghezza - 260, y + 32, 240, 20},
                                CarattereSchermo(10, true), scuro);
    lbTotale1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    NuovaDidascalia(genitore, QStringLiteral("lbNotaRiga"),
                    QStringLiteral("inserisci qui una nota per l'articolo"), {20, y + 58, 400, 16},
                    CarattereSchermo(7.5, false), scuro);
    txNotaRiga = new QLineEdit(genitore);
    txNotaRiga->setObjectName(QStringLiteral("txNotaRiga"));
    // The limit counts bytes, not characters, so a note with accented letters may be stopped at
    // fewer characters than a plain one.
    ValidatoreByte::applica(txNotaRiga, ByteColonnaText); // lc_ordine_corpo.note_cliente
    txNotaRiga->setGeometry(20, y + 76, larghezza - 40, 26);
    txNotaRiga->setFont(CarattereSchermo(8.5));

    // Set before the button is made, because creaPulsante paints it with the rest colour stored at
    // that moment.
    impostaColoriPulsante(Tavolozza::PulsanteRiposo, Tavolozza::PulsanteSopra, Tavolozza::TestoPulsante);
    creaPulsante(QStringLiteral("F10 - Aggiungi al Carrello"), pulsante, punti, Tavolozza::TestoPulsante);

    lbUltimoArticolo = NuovaDidascalia(genitore, QStringLiteral("lbUltimoArticolo"), {}, ultima,
                                       CarattereSchermo(8, true), coloreUltima);
    // Makes a label that is never shown and only keeps a value of the last line as text; it starts
    // empty.
    auto nascosta = [&](const char* nome) {
        QLabel* l = NuovaDidascalia(genitore, QString::fromLatin1(nome), {}, {0, 0, 10, 10},
                                    CarattereSchermo(8, false), scuro);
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

bool PannelloQuantitaCatalogo::prendiArticolo(const Recordset& articolo, const QString& famiglia) {
    // Both values are needed to refuse: Esaurito "S" with DISPONIBILITA "S" passes. A refusal
    // returns before the assignments, so the panel keeps the article and family it had.
    if (articolo.textOrEmpty(QStringLiteral("Esaurito")) == QLatin1String("S") &&
        articolo.textOrEmpty(QStringLiteral("DISPONIBILITA")) == QLatin1String("N")) {
        Servizi::dialoghi().messaggio(QStringLiteral("Attenzione, Articolo completamente esaurito."),
                                      Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
        return false;
    }
    articolo_ = articolo;
    famiglia_ = famiglia;
    return true;
}

void PannelloQuantitaCatalogo::mostraPrezzi(bool confidenziale) {
    for (QWidget* w : {static_cast<QWidget*>(lbAcquisto1), static_cast<QWidget*>(lbTotale1),
                       static_cast<QWidget*>(lbConfidienz2), static_cast<QWidget*>(lbTotale)})
        w->setVisible(!confidenziale);
    // This shows all three lines, including the two that costruisciTesta hid; a panel that wants
    // fewer has to hide them after this call.
    for (QLabel* l : lbConfid)
        l->setVisible(!confidenziale);
}

void PannelloQuantitaCatalogo::svuotaMemoria() {
    for (QLabel* l : {lbUltimoArticolo, lbUltimoPotere, lbUltimaQta, lbUltimoAsse, lbUltimoCilindro})
        l->clear();
}

bool PannelloQuantitaCatalogo::ugualeAllUltima() const {
    // Texts are compared, not numbers, so "1" and "01" differ. Only power and quantity count here;
    // cylinder and axis are left to the caller. txPotere must have been made by the derived panel.
    return txPotere->text() == lbUltimoPotere->text() && txQuantita1->text() == lbUltimaQta->text();
}

void PannelloQuantitaCatalogo::ricordaRiga(const QString& dettagli) {
    const QString potere = txPotere->text();
    const QString quantita = txQuantita1->text();
    // Power "-2.50", quantity "3" and no details read "ultimo potere aggiunto: -2.50 - Qta: 3".
    // The axis and cylinder labels are not written here, though svuotaMemoria empties them.
    lbUltimoArticolo->setText(QStringLiteral("ultimo potere aggiunto: ") + potere + dettagli +
                              QStringLiteral(" - Qta: ") + quantita);
    lbUltimoPotere->setText(potere);
    lbUltimaQta->setText(quantita);
}

bool PannelloQuantitaCatalogo::ConfermaRipetizione() {
    // Only asks; whether the values really repeat is for the caller to find out first.
    return Servizi::dialoghi().domanda(
        QStringLiteral("Attenzione, i valori dell'ultima lac inserita sono i medesimi di quelli appena "
                       "selezionata, continuo comunque?"));
}
