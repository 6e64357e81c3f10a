/*
 * Builds a child panel that behaves like a small window, and runs the one path by which it adds a
 * line to the cart. The constructor lays out the title band, the inner area and the shadow; the
 * inner area is then filled from outside, with a button if creaPulsante is called. Label events
 * leave as titoloCliccato and pulsanteCliccato, and whoever connects to them decides what a click
 * does. The stored rest and hover colours drive the button's look, while aggiuntaInCorso_ both
 * refuses a second add and freezes the hover.
 */
#include "PannelloFlottante.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "Dialoghi.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "Servizi.h"
#include "Sfumatura.h"
#include "Tavolozza.h"
#include "TrascinaFinestra.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>

PannelloFlottante::PannelloFlottante(QWidget* schermo, const Aspetto& a)
    : QFrame(schermo), riposo_(Tavolozza::PulsanteRiposo), sopra_(Tavolozza::PulsanteSopra) {
    setObjectName(a.nome);
    resize(a.larghezza, a.altezzaTitolo + a.altezzaInterno);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_StyledBackground, true);
    // The id selector must equal the objectName set above, or the panel loses its background and
    // border. The sheet also styles the child fondoTitolo, so further rules have to be appended to
    // this text, not set in its place.
    setStyleSheet(QStringLiteral("#%1 { background-color: %2; border: 1px solid %3; }"
                                 "#fondoTitolo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 #2f45d8, stop:1 #0000c0); }")
                      .arg(a.nome, a.sfondo, a.bordo));

    // The title band: the caption drags the panel and closes it on a click, as does the "X".
    auto* fondo = new QFrame(this);
    fondo->setObjectName(QStringLiteral("fondoTitolo"));
    fondo->setGeometry(1, 1, a.larghezza - 2, a.altezzaTitolo - 1);
    fondo->setAttribute(Qt::WA_StyledBackground, true);
    const int didascalie = a.titoloOmbreggiato ? 2 : 1;
    // One pass for each caption and a last one for the "X". Without a shadow, i is 0 for the title
    // and 1 for the "X"; with one, 0 is the shadow, 1 the title and 2 the "X". titoloCliccato
    // carries these same numbers.
    for (int i = 0; i <= didascalie; ++i) {
        const bool chiudi = i == didascalie;
        auto* e = new EtichettaAttiva(chiudi ? QStringLiteral("X") : a.titolo, fondo);
        e->setObjectName(QStringLiteral("%1_%2").arg(a.etichette).arg(i));
        // The shadow of a shadowed title lies one pixel right and down, in a dark tint.
        const int scarto = a.titoloOmbreggiato && i == 0 ? 1 : 0;
        // At a width of 480 the title spans 12 to 428 and the "X" 438 to 474, so neither takes the
        // other's clicks.
        e->setGeometry(chiudi ? QRect(a.larghezza - 42, 0, 36, a.altezzaTitolo - 1)
                              : QRect(12 + scarto, scarto, a.larghezza - 64, a.altezzaTitolo - 1));
        e->setAlignment(chiudi ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        e->setFont(CarattereSchermo(chiudi ? 12 : a.puntiTitolo, true));
        e->setStyleSheet(scarto ? QStringLiteral("color: #000040; background: transparent;")
                                : QStringLiteral("color: white; background: transparent;"));
        e->setCursor(chiudi ? Qt::PointingHandCursor : Qt::SizeAllCursor);
        if (chiudi && !a.suggerimentoChiudi.isEmpty()) e->setToolTip(a.suggerimentoChiudi);
        connect(e, &EtichettaAttiva::clic, this, [this, i] { emit titoloCliccato(i); });
        if (a.trascinabile)
            connect(e, &EtichettaAttiva::movimento, this, [this](Qt::MouseButtons pulsanti, QPointF dove) {
                TrascinaFinestra(pulsanti, this, dove);
            });
        // The last caption before the "X", so that titolo() gives the title itself and not its
        // shadow.
        if (i == didascalie - 1) lbTitolo_ = e;
    }
    // The caption above its shadow.
    if (a.titoloOmbreggiato) lbTitolo_->raise();

    picQuantita1_ = new QFrame(this);
    picQuantita1_->setObjectName(a.interno);
    picQuantita1_->setGeometry(1, a.altezzaTitolo, a.larghezza - 2, a.altezzaInterno - 1);
    // Tracking makes moves arrive with no mouse button held; without it eventFilter would not put
    // the add button back at rest as the pointer crosses this area.
    picQuantita1_->setMouseTracking(true);
    picQuantita1_->installEventFilter(this);

    auto* ombra = new QGraphicsDropShadowEffect(this);
    ombra->setBlurRadius(28);
    ombra->setOffset(0, 6);
    ombra->setColor(QColor(0, 0, 0, 150));
    setGraphicsEffect(ombra);
    // An explicit hide, since Qt would otherwise show this child together with its screen and
    // aperto() would report it open.
    hide();
}

QLabel* PannelloFlottante::titolo() const {
    return lbTitolo_;
}

EtichettaAttiva* PannelloFlottante::creaPulsante(const QString& testo, QRect posto, double punti,
                                                 std::optional<uint32_t> coloreTesto,
                                                 const QString& stileTesto) {
    shpAggiungi1_ = new QFrame(picQuantita1_);
    shpAggiungi1_->setObjectName(QStringLiteral("shpAggiungi1"));
    shpAggiungi1_->setGeometry(posto);
    shpAggiungi1_->setAttribute(Qt::WA_StyledBackground, true);
    lbAggiungi1_ = new EtichettaAttiva(testo, shpAggiungi1_);
    lbAggiungi1_->setObjectName(QStringLiteral("lbAggiungi1"));
    lbAggiungi1_->setGeometry(0, 0, posto.width(), posto.height());
    lbAggiungi1_->setAlignment(Qt::AlignCenter);
    lbAggiungi1_->setFont(CarattereSchermo(punti, true));
    lbAggiungi1_->setCursor(Qt::PointingHandCursor);
    // This comes before coloraPulsante, which replaces the caption's whole style sheet when
    // coloreTesto has a value.
    if (!stileTesto.isEmpty()) lbAggiungi1_->setStyleSheet(stileTesto);
    connect(lbAggiungi1_, &EtichettaAttiva::clic, this, &PannelloFlottante::pulsanteCliccato);
    connect(lbAggiungi1_, &EtichettaAttiva::entrata, this, [this] { pulsanteSopra(); });
    // Moves count as well as the entry: an add may end with the pointer still on the button, and
    // the next move then lights it without a new entry.
    connect(lbAggiungi1_, &EtichettaAttiva::movimento, this, [this] { pulsanteSopra(); });
    coloraPulsante(riposo_, coloreTesto);
    return lbAggiungi1_;
}

void PannelloFlottante::impostaColoriPulsante(uint32_t riposo, uint32_t sopra,
                                              std::optional<uint32_t> testoSopra) {
    riposo_ = riposo;
    sopra_ = sopra;
    testoSopra_ = testoSopra;
}

void PannelloFlottante::coloraPulsante(uint32_t sfondo, std::optional<uint32_t> testo) {
    // Panels without a button get here too, through apriCentrato and eventFilter.
    if (!shpAggiungi1_) return;
    shpAggiungi1_->setStyleSheet(
        QStringLiteral(
            "#shpAggiungi1 { background-color: %1; border: 1px solid #5a6fb0; border-radius: 8px; }")
            .arg(ColoriVb::qt(sfondo).name()));
    shpAggiungi1_->setProperty("colore", uint(sfondo));
    // Without a value the caption keeps the colour it had last.
    if (testo) {
        lbAggiungi1_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(ColoriVb::qt(*testo).name()));
        lbAggiungi1_->setProperty("colore", uint(*testo));
    }
}

void PannelloFlottante::pulsanteSopra() {
    if (!aggiuntaInCorso_) coloraPulsante(sopra_, testoSopra_);
}

bool PannelloFlottante::eventFilter(QObject* oggetto, QEvent* evento) {
    // The move is only watched: the base class still gets the event and decides whether it goes
    // on.
    if (oggetto == picQuantita1_ && evento->type() == QEvent::MouseMove) coloraPulsante(riposo_);
    return QFrame::eventFilter(oggetto, evento);
}

void PannelloFlottante::apriCentrato(uint32_t coloreIniziale) {
    QWidget* schermo = parentWidget();
    // The position is in the parent's coordinates, so the panel needs a parent. A screen 1001 wide
    // and a panel 480 wide give 500 - 240 = 260.
    move(schermo->width() / 2 - width() / 2, schermo->height() / 2 - height() / 2);
    Sfumatura(picQuantita1_, coloreIniziale, Tavolozza::SfumaturaFine, 1);
    coloraPulsante(riposo_);
    show();
    raise();
}

bool PannelloFlottante::aggiungi(const PassiAggiunta& passi) {
    // A message or question shown during an add can still let a key or click through to here; the
    // flag keeps that from starting a second add inside the first.
    if (aggiuntaInCorso_ || !aperto()) return false;
    aggiuntaInCorso_ = true;
    bool scritta = false;
    Trappa(QStringLiteral("lbAggiungi1_Click"), [&] {
        // While the add runs the pointer over the button leaves its colours alone.
        coloraPulsante(Tavolozza::PulsantePremuto, Tavolozza::TestoPremuto);
        // Painted synchronously, because the checks and the write that follow keep the event loop
        // from doing it.
        repaint();
        if (!passi.controlla()) return;
        std::optional<RigaCarrello> riga;
        // A return in here leaves only the lambda, so the flag is still reset below. Past this
        // line riga holds a value, which the dereference in the next step relies on.
        if (!Trappa(QStringLiteral("AggiungialCarrello"), [&] { riga = passi.riga(); })) return;
        scritta = AggiungiAlCarrello(*riga, passi.totali);
        // scritta is set before the follow-up runs, so an error in dopo is reported but the result
        // still says that the line was stored.
        if (scritta && passi.dopo) passi.dopo();
    });
    // However the attempt ended (refused, declined, a failed write, an error), it is over: the
    // button's hover works again.
    aggiuntaInCorso_ = false;
    if (passi.riposoAllaFine) coloraPulsante(riposo_);
    return scritta;
}

void PannelloFlottante::rifiuta(const QString& testo, QWidget* fuoco) {
    Servizi::dialoghi().messaggio(testo, Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
    if (fuoco) fuoco->setFocus();
}

bool PannelloFlottante::mostrato(const QWidget* controllo) const {
    // isVisible() would be false for every control while the panel is hidden; this asks only about
    // the control and its parents up to the panel.
    return controllo->isVisibleTo(this);
}
