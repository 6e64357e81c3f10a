/*
 * Builds the shared parts of a quantity panel as children of the widget passed in, which owns and
 * deletes them. The factories set object names and the dynamic properties `sottopannello` and
 * `intestazione`; the style sheet finds its widgets through those same strings, so a property
 * renamed on one side loses its look on the other. Nothing here keeps state: callers hold the
 * returned pointers or look the widgets up by name.
 */
#include "ElementiPannello.h"

#include "CarattereSchermo.h"
#include "CasellaCombinata.h"

#include <QLabel>
#include <QPushButton>

// The designated initialisers must stay in the order in which `Aspetto` declares its fields, or
// the code does not compile.
PannelloFlottante::Aspetto AspettoPannelloQuantita(int altezzaInterno) {
    return {.larghezza = 560,
            .altezzaTitolo = 30,
            .altezzaInterno = altezzaInterno,
            .titolo = QStringLiteral("QUANTITA' DA AGGIUNGERE AL CARRELLO"),
            .puntiTitolo = 9.5,
            .sfondo = QStringLiteral("#404040"),
            .bordo = QStringLiteral("#2f45d8")};
}

// Where two rules weigh the same the later one wins, so the combo's narrower padding must stay
// below the rule it shares with the line edit. The radio indicator is 12 pixels plus a 1 pixel
// border on each side, 14 in all, and its radius of 7 is half of that: change one and the circle
// is lost.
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
    // Set while the widget is being built, since Qt does not re-evaluate property selectors by
    // itself when a property changes after the style was applied.
    p->setProperty("sottopannello", true);
    p->setAttribute(Qt::WA_StyledBackground, true);
    p->setGeometry(posto);
    p->hide();
    return p;
}

// Only the combo is returned; the heading is reached through its object name.
CasellaCombinata* NuovoSelettore(QWidget* genitore, const QString& nome, const QString& intestazione,
                                 QRect posto) {
    auto* l = new QLabel(intestazione, genitore);
    l->setObjectName(QStringLiteral("lb") + nome);
    l->setProperty("intestazione", true);
    l->setFont(CarattereSchermo(7, true));
    // The heading takes rows 4 to 19 of `genitore` whatever `posto` says, borrowing only its x and
    // width. A combo placed at y 22 leaves 2 free rows; one placed above 20 would cover the
    // heading.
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
        // A click leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        // The lambda holds its own copy of `clic`, so the caller may pass a temporary; whatever
        // that function refers to must still outlive the buttons.
        QObject::connect(b, &QPushButton::clicked, genitore, [clic, i] { clic(i); });
        r << b;
    }
    return r;
}
