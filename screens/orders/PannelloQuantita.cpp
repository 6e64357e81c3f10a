#include "PannelloQuantita.h"

#include "AggiornaRigaCarrello.h"
#include "ColoriVb.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "LimitiServer.h"
#include "NumeriItaliani.h"
#include "QuantitaIntera.h"
#include "Recordset.h"
#include "Sfumatura.h"
#include "TrascinaFinestra.h"
#include "ValidatoreByte.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Larghezza = 480;
constexpr int AltezzaTitolo = 32;
constexpr int AltezzaInterno = 292;

constexpr uint32_t PulsanteRiposo = 0xFFC0C0; // light blue
constexpr uint32_t PulsanteSopra = 0xC0FFFF;  // light yellow
constexpr uint32_t TestoPannello = 0x3A1A0B;  // dark navy

QFont verdana(double punti, bool grassetto = false) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QRect posto, double punti,
                  bool grassetto = false) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(posto);
    l->setFont(verdana(punti, grassetto));
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(TestoPannello).name()));
    return l;
}

// The step buttons' whole value: the number rounded to a 16-bit integer with halves to even, held
// inside the 16-bit range (a stepper never leaves it).
int valoreIntero(double v) {
    return NumeriItaliani::cInt(std::clamp(v, -32768.0, 32767.0));
}

} // namespace

PannelloQuantita::PannelloQuantita(QWidget* schermo) : QFrame(schermo) {
    setObjectName(QStringLiteral("picQuantita"));
    resize(Larghezza, AltezzaTitolo + AltezzaInterno);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#picQuantita { background-color: #0b1a3a; border: 1px solid #7aa2ff; }"));

    // Title row: the caption drags the panel and closes it on a click, as does the "X".
    auto* titolo = new QFrame(this);
    titolo->setObjectName(QStringLiteral("fondoTitoloQuantita"));
    titolo->setGeometry(1, 1, Larghezza - 2, AltezzaTitolo - 1);
    titolo->setAttribute(Qt::WA_StyledBackground, true);
    titolo->setStyleSheet(QStringLiteral("#fondoTitoloQuantita { background: qlineargradient(x1:0, y1:0, "
                                         "x2:0, y2:1, stop:0 #2f45d8, stop:1 #0000c0); }"));
    lbTitolo_ = new EtichettaAttiva(QStringLiteral("QUANTITA' DA MODIFICARE "), titolo);
    lbTitolo_->setObjectName(QStringLiteral("lbQuantitaCarrello(0)"));
    lbTitolo_->setGeometry(12, 0, Larghezza - 60, AltezzaTitolo - 1);
    lbTitolo_->setFont(verdana(10, true));
    lbTitolo_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbTitolo_->setCursor(Qt::SizeAllCursor);
    lbChiudi_ = new EtichettaAttiva(QStringLiteral("X"), titolo);
    lbChiudi_->setObjectName(QStringLiteral("lbQuantitaCarrello(1)"));
    lbChiudi_->setGeometry(Larghezza - 42, 0, 36, AltezzaTitolo - 1);
    lbChiudi_->setAlignment(Qt::AlignCenter);
    lbChiudi_->setFont(verdana(12, true));
    lbChiudi_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbChiudi_->setCursor(Qt::PointingHandCursor);
    lbChiudi_->setToolTip(QStringLiteral("Chiudi"));
    for (EtichettaAttiva* e : {lbTitolo_, lbChiudi_}) {
        connect(e, &EtichettaAttiva::clic, this, [this] { lbQuantitaCarrello_Click(); });
        connect(e, &EtichettaAttiva::movimento, this,
                [this](Qt::MouseButtons pulsanti, QPointF dove) { TrascinaFinestra(pulsanti, this, dove); });
    }

    picQuantita1_ = new QFrame(this);
    picQuantita1_->setObjectName(QStringLiteral("picQuantita1"));
    picQuantita1_->setGeometry(1, AltezzaTitolo, Larghezza - 2, AltezzaInterno - 1);
    picQuantita1_->setMouseTracking(true);
    picQuantita1_->installEventFilter(this);
    const int w = picQuantita1_->width();

    lbModello1_ = etichetta(picQuantita1_, "lbModello1", {}, {20, 12, w - 40, 50}, 10, true);
    lbModello1_->setWordWrap(true);
    lbModello1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lbQuantita_ = etichetta(picQuantita1_, "lbQuantita", QStringLiteral("quantità"), {20, 70, 200, 20}, 9);
    const QString stilePulsante = QStringLiteral(
        "QPushButton { background: #f4f6ff; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px; }"
        "QPushButton:hover { background: #ffffc0; }"
        "QPushButton:pressed { background: #c0c0ff; }");
    cmdMeno_ = new QPushButton(QStringLiteral("-"), picQuantita1_);
    cmdMeno_->setObjectName(QStringLiteral("cmdPiuMeno(1)"));
    cmdMeno_->setGeometry(20, 92, 40, 36);
    txQuantita1_ = new QLineEdit(picQuantita1_);
    txQuantita1_->setObjectName(QStringLiteral("txQuantita1"));
    txQuantita1_->setGeometry(66, 92, 92, 36);
    txQuantita1_->setAlignment(Qt::AlignCenter);
    txQuantita1_->setFont(verdana(13, true));
    txQuantita1_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px; }"));
    cmdPiu_ = new QPushButton(QStringLiteral("+"), picQuantita1_);
    cmdPiu_->setObjectName(QStringLiteral("cmdPiuMeno(0)"));
    cmdPiu_->setGeometry(164, 92, 40, 36);
    for (QPushButton* b : {cmdPiu_, cmdMeno_}) {
        b->setFont(verdana(14, true));
        b->setStyleSheet(stilePulsante);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
    }
    connect(cmdPiu_, &QPushButton::clicked, this, [this] { cmdPiuMeno_Click(0); });
    connect(cmdMeno_, &QPushButton::clicked, this, [this] { cmdPiuMeno_Click(1); });
    connect(txQuantita1_, &QLineEdit::textChanged, this, [this] { txQuantita1_Change(); });

    lbAcquisto1_ = etichetta(picQuantita1_, "lbAcquisto1", {}, {236, 88, w - 256, 20}, 9.5);
    lbAcquisto1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbTotale1_ = etichetta(picQuantita1_, "lbTotale1", {}, {236, 110, w - 256, 24}, 12, true);
    lbTotale1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lbNotaRiga_ =
        etichetta(picQuantita1_, "lbNotaRiga", QStringLiteral("nota articolo"), {20, 142, 200, 20}, 9);
    txNotaRiga_ = new QLineEdit(picQuantita1_);
    txNotaRiga_->setObjectName(QStringLiteral("txNotaRiga"));
    ValidatoreByte::applica(txNotaRiga_, ByteColonnaText); // lc_ordine_corpo.note_cliente
    txNotaRiga_->setGeometry(20, 164, w - 40, 32);
    txNotaRiga_->setFont(verdana(10));
    txNotaRiga_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 6px;"
        " padding: 0 6px; }"));

    shpAggiungi1_ = new QFrame(picQuantita1_);
    shpAggiungi1_->setObjectName(QStringLiteral("shpAggiungi1"));
    shpAggiungi1_->setGeometry(20, 216, w - 40, 50);
    shpAggiungi1_->setAttribute(Qt::WA_StyledBackground, true);
    coloraPulsante(PulsanteRiposo);
    lbAggiungi1_ = new EtichettaAttiva(QStringLiteral("Aggiorna Carrello"), shpAggiungi1_);
    lbAggiungi1_->setObjectName(QStringLiteral("lbAggiungi1"));
    lbAggiungi1_->setGeometry(0, 0, shpAggiungi1_->width(), shpAggiungi1_->height());
    lbAggiungi1_->setAlignment(Qt::AlignCenter);
    lbAggiungi1_->setFont(verdana(12, true));
    lbAggiungi1_->setStyleSheet(QStringLiteral("color: #0000c0; background: transparent;"));
    lbAggiungi1_->setCursor(Qt::PointingHandCursor);
    connect(lbAggiungi1_, &EtichettaAttiva::clic, this, [this] { lbAggiungi1_Click(); });
    connect(lbAggiungi1_, &EtichettaAttiva::entrata, this, [this] { coloraPulsante(PulsanteSopra); });

    auto* ombra = new QGraphicsDropShadowEffect(this);
    ombra->setBlurRadius(28);
    ombra->setOffset(0, 6);
    ombra->setColor(QColor(0, 0, 0, 150));
    setGraphicsEffect(ombra);

    setTabOrder(txQuantita1_, txNotaRiga_);
    hide();
}

void PannelloQuantita::coloraPulsante(uint32_t colore) {
    shpAggiungi1_->setStyleSheet(
        QStringLiteral("#shpAggiungi1 { background-color: %1; border: 1px solid #5a6fb0;"
                       " border-radius: 8px; }")
            .arg(ColoriVb::qt(colore).name()));
    shpAggiungi1_->setProperty("colore", uint(colore));
}

bool PannelloQuantita::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == picQuantita1_ && evento->type() == QEvent::MouseMove) coloraPulsante(PulsanteRiposo);
    return QFrame::eventFilter(oggetto, evento);
}

void PannelloQuantita::mostra() {
    QWidget* schermo = parentWidget();
    move(schermo->width() / 2 - width() / 2, schermo->height() / 2 - height() / 2);
    Sfumatura(picQuantita1_, 0x808080, 0xE0E0E0, 1);
    coloraPulsante(PulsanteRiposo);
    show();
    raise();
}

void PannelloQuantita::carica(const Recordset& riga) {
    id_ = riga.value("ID").toLongLong();
    unitario_.reset();
    if (!riga.isNull("acquisto_variaz")) {
        try {
            unitario_ = riga.valuta("acquisto_variaz");
        } catch (const Errore&) { // text that is no number: no price to show
        }
    }
    const bool cartone = riga.textOrEmpty("udm") == QLatin1String("CARTONE");
    fattore_ = cartone && !riga.isNull("altro2") ? riga.value("altro2").toLongLong() : 1;

    lbModello1_->setText(riga.textOrEmpty("descrizione"));
    // Setting the same text raises no change: the prices are computed below either way.
    txQuantita1_->setText(riga.textOrEmpty("Quantita"));
    txNotaRiga_->setText(riga.textOrEmpty("altro3"));
    CalcolaTotaleOcchiali();
    txQuantita1_->setFocus();
    txQuantita1_->selectAll();
}

void PannelloQuantita::chiudi() {
    hide();
    emit grigliaLibera();
}

void PannelloQuantita::impostaConfidenziale(bool confidenziale) {
    lbAcquisto1_->setVisible(!confidenziale);
    lbTotale1_->setVisible(!confidenziale);
}

void PannelloQuantita::CalcolaTotaleOcchiali() {
    Trappa("CalcolaTotaleOcchiali", [&] {
        if (!unitario_) {
            lbAcquisto1_->setText(QStringLiteral("Acquisto: non disp."));
            lbTotale1_->setText(QStringLiteral("Totale: non disp."));
            return;
        }
        const std::optional<Valuta> quantita = NumeriItaliani::valutaSeNumero(txQuantita1_->text());
        lbAcquisto1_->setText(QStringLiteral("Acquisto: ") + FormattaImporto(*unitario_));
        // A quantity that is no number makes no total.
        lbTotale1_->setText(quantita ? QStringLiteral("Totale: ") +
                                           FormattaImporto(*unitario_ * *quantita * fattore_)
                                     : QStringLiteral("Totale: non disp."));
    });
}

void PannelloQuantita::txQuantita1_Change() {
    switch (LeggiTestoQuantita(txQuantita1_->text())) {
    case TestoQuantita::SenzaCifre:
        txQuantita1_->setText(QStringLiteral("1")); // runs this handler again
        // The "1" is selected, so that the next digit typed replaces it.
        txQuantita1_->selectAll();
        return;
    case TestoQuantita::InCorso: // the total waits for the digits
        return;
    case TestoQuantita::Numero:
    case TestoQuantita::NonQuantita: // no total is made of it, and the update refuses it
        CalcolaTotaleOcchiali();
        return;
    }
}

void PannelloQuantita::cmdPiuMeno_Click(int indice) {
    Trappa("cmdPiuMeno_Click", [&] {
        if (!NumeriItaliani::doubleSeNumero(txQuantita1_->text())) txQuantita1_->setText(QStringLiteral("1"));
        const double v = *NumeriItaliani::doubleSeNumero(txQuantita1_->text());
        if (indice == 0) {
            txQuantita1_->setText(QString::number(std::min(valoreIntero(v) + 1, QuantitaMassima)));
        } else if (v <= 0) {
            txQuantita1_->setText(QStringLiteral("0"));
        } else {
            txQuantita1_->setText(QString::number(valoreIntero(v) - 1));
        }
    });
}

void PannelloQuantita::lbAggiungi1_Click() {
    if (AggiornaRigaCarrello(id_, txQuantita1_->text(), txNotaRiga_->text())) {
        emit aggiornata();
        hide();
    }
    emit grigliaLibera();
}

void PannelloQuantita::lbQuantitaCarrello_Click() {
    chiudi();
}
