#include "ElementiPannello.h"

#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "Didascalia.h"
#include "LimitiServer.h"
#include "SelettoreQuantita.h"
#include "ValidatoreByte.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PannelloFlottante::Aspetto AspettoPannelloQuantita(int altezzaInterno) {
    return {.larghezza = 560,
            .altezzaTitolo = 30,
            .altezzaInterno = altezzaInterno,
            .titolo = QStringLiteral("QUANTITA' DA AGGIUNGERE AL CARRELLO"),
            .puntiTitolo = 9.5,
            .sfondo = QStringLiteral("#404040"),
            .bordo = QStringLiteral("#2f45d8")};
}

QString FoglioStilePannello() {
    return QStringLiteral(R"(
#fondoTitolo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f45d8, stop:1 #0000c0); }
QLabel[intestazione="true"] { color: #1d2733; background: transparent; border: none; font-weight: bold; }
QWidget[sottopannello="true"] { background: rgba(255, 255, 255, 225); border: 1px solid #8d99a8;
                                border-radius: 6px; }
QLineEdit, QComboBox { background: #ffffff; color: #102040; border: 1px solid #8d99a8; border-radius: 3px;
                       padding: 1px 4px; selection-background-color: #bcd3f5; selection-color: #102040; }
QLineEdit:focus, QComboBox:focus { border: 1px solid #3b74cc; }
QComboBox { padding: 1px 2px; }
QComboBox::drop-down { border: none; width: 14px; }
QComboBox::down-arrow { image: url(:/widgets/immagini/apri_elenco.svg); width: 9px; height: 6px; }

QPushButton { background: #f4f6ff; color: #0b1a3a; border: 1px solid #5a6fb0; border-radius: 5px; }
QPushButton:hover { background: #ffffc0; }
QPushButton:pressed { background: #c0c0ff; }
QRadioButton { color: #1d2733; background: transparent; font-weight: bold; spacing: 6px; }
QRadioButton:disabled { color: #8a97a8; }
QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid #5a6fb0; border-radius: 7px;
                          background: #ffffff; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                  stop:0 #2f45d8, stop:0.55 #2f45d8, stop:0.65 #ffffff, stop:1 #ffffff); }
QRadioButton::indicator:disabled { border: 1px solid #b9c4d0; background: #eef1f5; }
)");
}

QWidget* NuovoSottopannello(QWidget* genitore, const QString& nome, QRect posto) {
    auto* p = new QWidget(genitore);
    p->setObjectName(nome);
    p->setProperty("sottopannello", true);
    p->setAttribute(Qt::WA_StyledBackground, true);
    p->setGeometry(posto);
    p->hide();
    return p;
}

CasellaCombinata* NuovoSelettore(QWidget* genitore, const QString& nome, const QString& intestazione,
                                 QRect posto) {
    auto* l = new QLabel(intestazione, genitore);
    l->setObjectName(QStringLiteral("lb") + nome);
    l->setProperty("intestazione", true);
    l->setFont(CarattereSchermo(7, true));
    l->setGeometry(posto.x(), 4, posto.width(), 16);
    auto* c = new CasellaCombinata(genitore);
    c->setObjectName(nome);
    c->impostaSoloElenco(true);
    c->setFont(CarattereSchermo(8));
    c->setGeometry(posto);
    return c;
}

QVector<QPushButton*> NuoviPiuMeno(QWidget* genitore, const QString& nome, QRect piu, QRect meno,
                                   double punti, const std::function<void(int)>& clic) {
    QVector<QPushButton*> r;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("+") : QStringLiteral("-"), genitore);
        b->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(i));
        b->setGeometry(i == 0 ? piu : meno);
        b->setFont(CarattereSchermo(punti, true));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        QObject::connect(b, &QPushButton::clicked, genitore, [clic, i] { clic(i); });
        r << b;
    }
    return r;
}

PiedeQuantita NuovoPiedeQuantita(QWidget* genitore, int y, int larghezza, uint32_t colore) {
    PiedeQuantita p;
    NuovaDidascalia(genitore, QStringLiteral("lbQuantita"), QStringLiteral("Quantità"), {20, y, 160, 16},
                    CarattereSchermo(8, true), colore);
    p.quantita = new SelettoreQuantita(genitore, {20, y + 18, 152, 32}, SelettoreQuantita::Aspetto{},
                                       SelettoreQuantita::DopoNonNumero::Ferma);
    p.lbAcquisto1 = NuovaDidascalia(genitore, QStringLiteral("lbAcquisto1"), {},
                                    {larghezza - 260, y + 12, 240, 18}, CarattereSchermo(8.5, false), colore);
    p.lbAcquisto1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.lbTotale1 = NuovaDidascalia(genitore, QStringLiteral("lbTotale1"), {},
                                  {larghezza - 260, y + 32, 240, 20}, CarattereSchermo(10, true), colore);
    p.lbTotale1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    NuovaDidascalia(genitore, QStringLiteral("lbNotaRiga"),
                    QStringLiteral("inserisci qui una nota per l'articolo"), {20, y + 58, 400, 16},
                    CarattereSchermo(7.5, false), colore);
    p.txNotaRiga = new QLineEdit(genitore);
    p.txNotaRiga->setObjectName(QStringLiteral("txNotaRiga"));
    ValidatoreByte::applica(p.txNotaRiga, ByteColonnaText); // lc_ordine_corpo.note_cliente
    p.txNotaRiga->setGeometry(20, y + 76, larghezza - 40, 26);
    p.txNotaRiga->setFont(CarattereSchermo(8.5));
    return p;
}

TestaQuantita NuovaTestaQuantita(QWidget* genitore, int larghezza, const QString& testoPrezzi,
                                 uint32_t colore) {
    const uint32_t chiaro = 0xFFFFFF;
    TestaQuantita t;
    t.lbModello1 = NuovaDidascalia(genitore, QStringLiteral("lbModello1"), {}, {20, 8, larghezza - 40, 40},
                                   CarattereSchermo(10, true), chiaro);
    t.lbModello1->setWordWrap(true);
    for (int i = 0; i < 3; ++i) {
        QLabel* l = NuovaDidascalia(genitore, QStringLiteral("lbConfid_%1").arg(i), testoPrezzi,
                                    {20, 54 + 21 * i, 320, 20}, CarattereSchermo(9.5, true), chiaro);
        l->setVisible(i == 0);
        t.lbConfid << l;
    }
    t.lbCosto = NuovaDidascalia(genitore, QStringLiteral("lbCosto"), QStringLiteral("0"), {0, 0, 10, 10},
                                CarattereSchermo(8, false), colore);
    t.lbCosto->hide();
    t.lbMoltiplicatore = NuovaDidascalia(genitore, QStringLiteral("lbMoltiplicatore"), QStringLiteral("0"),
                                         {0, 0, 10, 10}, CarattereSchermo(8, false), colore);
    t.lbMoltiplicatore->hide();
    t.lbConfidienz2 = NuovaDidascalia(genitore, QStringLiteral("lbConfidienz_2"), QStringLiteral("Totale"),
                                      {larghezza - 220, 52, 200, 18}, CarattereSchermo(8, true), 0xE0E0E0);
    t.lbConfidienz2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.lbTotale = NuovaDidascalia(genitore, QStringLiteral("lbTotale"), {}, {larghezza - 220, 70, 200, 34},
                                 CarattereSchermo(17, true), 0xC0FFFF);
    t.lbTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}
