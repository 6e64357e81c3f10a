/*
 * Lays out a text field between two step buttons and keeps the quantity solely as the field's
 * text, with no number stored beside it. Typing, `impostaTesto`, the reset in `leggiTesto` and the
 * steps all end in that text, so each change raises `cambiata` through textChanged, while setting
 * the text already there raises nothing. A slot on `cambiata` runs inside the call that changed
 * the text, before that call goes on.
 */
#include "SelettoreQuantita.h"

#include "CarattereSchermo.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"

#include <QLineEdit>
#include <QPushButton>

SelettoreQuantita::SelettoreQuantita(QWidget* genitore, QRect posto, const Aspetto& a, DopoNonNumero dopo)
    : QWidget(genitore), dopo_(dopo) {
    setObjectName(QStringLiteral("selettoreQuantita"));
    setGeometry(posto);
    const int h = posto.height();
    // The field gets what the buttons and their gaps leave: with the default 36 and 4, a `posto`
    // 200 wide gives 200 - 2 × 40 = 120.
    const int larghezzaCampo = posto.width() - 2 * (a.larghezzaPulsante + a.spazio);

    cmdMeno_ = new QPushButton(QStringLiteral("-"), this);
    cmdMeno_->setObjectName(QStringLiteral("cmdPiuMeno_1"));
    cmdMeno_->setGeometry(0, 0, a.larghezzaPulsante, h);
    txQuantita1_ = new QLineEdit(QStringLiteral("1"), this);
    txQuantita1_->setObjectName(QStringLiteral("txQuantita1"));
    txQuantita1_->setGeometry(a.larghezzaPulsante + a.spazio, 0, larghezzaCampo, h);
    txQuantita1_->setAlignment(Qt::AlignCenter);
    txQuantita1_->setFont(CarattereSchermo(a.puntiCampo, true));
    if (!a.stileCampo.isEmpty()) txQuantita1_->setStyleSheet(a.stileCampo);
    cmdPiu_ = new QPushButton(QStringLiteral("+"), this);
    cmdPiu_->setObjectName(QStringLiteral("cmdPiuMeno_0"));
    cmdPiu_->setGeometry(posto.width() - a.larghezzaPulsante, 0, a.larghezzaPulsante, h);
    for (QPushButton* b : {cmdPiu_, cmdMeno_}) {
        b->setFont(CarattereSchermo(a.puntiPulsanti, true));
        if (!a.stilePulsanti.isEmpty()) b->setStyleSheet(a.stilePulsanti);
        // A click on a step button leaves the keyboard focus where it was, so typing in the field
        // can go on.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        // In a dialog a push button would take Enter for itself.
        b->setAutoDefault(false);
    }
    connect(cmdPiu_, &QPushButton::clicked, this, [this] { passo(0); });
    connect(cmdMeno_, &QPushButton::clicked, this, [this] { passo(1); });
    connect(txQuantita1_, &QLineEdit::textChanged, this, &SelettoreQuantita::cambiata);
}

QString SelettoreQuantita::testo() const {
    return txQuantita1_->text();
}

void SelettoreQuantita::impostaTesto(const QString& testo) {
    txQuantita1_->setText(testo);
}

TestoQuantita SelettoreQuantita::leggiTesto() {
    const TestoQuantita lettura = LeggiTestoQuantita(txQuantita1_->text());
    if (lettura == TestoQuantita::SenzaCifre) {
        txQuantita1_->setText(QStringLiteral("1"));
        // Must follow setText, which clears any selection.
        txQuantita1_->selectAll();
    }
    return lettura;
}

void SelettoreQuantita::passo(int indice) {
    Trappa(QStringLiteral("cmdPiuMeno_Click"), [&] {
        if (!NumeriItaliani::doubleSeNumero(txQuantita1_->text())) {
            txQuantita1_->setText(QStringLiteral("1"));
            // Leaves the lambda with "1" in the field and no step taken; with `Prosegui` the text
            // is read again below, so the step starts from that 1.
            if (dopo_ == DopoNonNumero::Ferma) return;
        }
        const std::optional<QString> dopo =
            QuantitaDopoPasso(*NumeriItaliani::doubleSeNumero(txQuantita1_->text()), indice);
        // Without a result the text stays as it is and `cambiata` is not raised.
        if (dopo) txQuantita1_->setText(*dopo);
    });
}
