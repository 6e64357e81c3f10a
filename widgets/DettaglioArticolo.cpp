/*
 * Builds an article panel from page descriptions, then fills and shows it. The constructor turns
 * each description into widgets kept in pagine_ at the same index as in descrizioni_, with one
 * value label per row, hidden rows included; the later methods count on both orders matching.
 * compila chooses the page by family and writes its values, apri centres and shows the panel, and
 * applicaConfidenziale switches the reserved values. Design measures are in twips and become
 * pixels when a widget is placed.
 */
#include "DettaglioArticolo.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Recordset.h"
#include "SchedeAttive.h"
#include "Sfumatura.h"
#include "Twips.h"

#include <QLabel>
#include <QPalette>
#include <utility>

namespace {

// The design's geometry, in twips.
constexpr int Cornice = 30;        // the panel's back colour around the title row and the pages
// With the frame above it the title row ends at 30 + 315 = 345, which leaves 15 twips, one pixel,
// before the pages at 360.
constexpr int AltezzaTitolo = 315; // the title row
constexpr int TopPagine = 360;     // the page control
constexpr int LatoChiudi = 405;    // the "X", at the top right corner, 345 high
constexpr int AltezzaChiudi = 345;
constexpr int XDidascalia = 60;
constexpr int LarghezzaDidascalia = 2325;
constexpr int XValore = 2430;
constexpr int AltezzaRiga = 315;
constexpr int TopTitoloRiga = 360; // the headline row
constexpr int AltezzaTitoloRiga = 435;
constexpr int TopRighe = 810; // the first row under it, then one every PassoRighe
// Rows are 315 high, so a step of 330 leaves one pixel between them: tops at 810, 1140, 1470 and
// so on.
constexpr int PassoRighe = 330;
constexpr int LarghezzaTesto = 2505;
constexpr int LarghezzaImporto = 1185;
constexpr int MargineDestro = 120;
constexpr int LatoFotoX = 3465;
constexpr int LatoFotoY = 2445;
constexpr int Distacco = 60; // between the rows and the room left below them

// The colours: the panel's frame, the pages' grey and the gradient's end.
constexpr uint32_t ColoreCornice = 0x400000;
constexpr uint32_t Grigio = 0x808080;
constexpr uint32_t FineSfumatura = 0xE0E0E0;

QRect twips(int x, int y, int w, int h) {
    return {PixelDaTwips(x), PixelDaTwips(y), PixelDaTwips(w), PixelDaTwips(h)};
}

// The bracketed selectors match dynamic properties, which Qt evaluates when it polishes a widget.
// They are therefore set during construction; changing one later would need the style applied
// again.
QString foglioStile() {
    const QString grigio = ColoriVb::qt(Grigio).name();
    return QStringLiteral(
               "#picDettaglio { background: %1; border: none; }"
               "#picDettaglio QLabel { background: transparent; color: #000000; }"
               "#picDettaglio QLabel[titolo=\"true\"] { background: #000000; color: #ffffff; }"
               "#picDettaglio QLabel[valore=\"true\"] { background: %2; color: #ffffff; }"
               "#picDettaglio QLabel[foto=\"true\"] { background: #ffffff; border: 1px solid #404040; }")
        .arg(ColoriVb::qt(ColoreCornice).name(), grigio);
}

QVariant valoreRiga(const DettaglioArticolo::Riga& riga, const Recordset& articolo) {
    // A row's own function takes precedence; the column is read only when there is none.
    return riga.valore ? riga.valore(articolo) : articolo.value(riga.colonna);
}

} // namespace

// `dimensione` is in twips, unlike the window size given to apri, which is in pixels.
DettaglioArticolo::DettaglioArticolo(const QVector<Pagina>& pagine, QWidget* parent, QSize dimensione)
    : QFrame(parent), descrizioni_(pagine) {
    setObjectName(QStringLiteral("picDettaglio"));
    const int w = dimensione.width(), h = dimensione.height();
    resize(PixelDaTwips(w), PixelDaTwips(h));
    setStyleSheet(foglioStile());
    setMouseTracking(true);

    auto* titolo = new EtichettaAttiva(QStringLiteral("DETTAGLIO ARTICOLO"), this);
    titolo->setObjectName(QStringLiteral("lbDettaglio_0"));
    titolo->setGeometry(twips(Cornice, Cornice, w - 2 * Cornice, AltezzaTitolo));
    titolo->setFont(CarattereSchermo(8, true));
    auto* x = new EtichettaAttiva(QStringLiteral("X"), this);
    x->setObjectName(QStringLiteral("lbDettaglio_1"));
    x->setGeometry(twips(w - Cornice - 60 - LatoChiudi, 0, LatoChiudi, AltezzaChiudi));
    x->setFont(CarattereSchermo(9, true));
    x->setCursor(Qt::PointingHandCursor);
    lbDettaglio << titolo << x;
    for (EtichettaAttiva* e : lbDettaglio) {
        e->setProperty("titolo", true);
        e->setAlignment(Qt::AlignCenter);
        // A click on the title or on the "X" raises the same signal. The panel does not hide
        // itself here; that is left to the receiver.
        connect(e, &EtichettaAttiva::clic, this, &DettaglioArticolo::chiusura);
    }

    ssTabDettaglio = new SchedeAttive(this);
    ssTabDettaglio->setObjectName(QStringLiteral("ssTabDettaglio"));
    // With no tab bar to click, the page shown is the one compila selects.
    ssTabDettaglio->impostaBarraVisibile(false);
    // The pages show their own grey (the screen's tab strips paint theirs white).
    ssTabDettaglio->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: none; background: transparent; } "
                       "QStackedWidget, QStackedWidget > QWidget { background: transparent; }"));
    const QRect schede = twips(Cornice, TopPagine, w - 2 * Cornice, h - TopPagine - Cornice);
    ssTabDettaglio->setGeometry(schede);
    // Back to twips, because the headline's width and the photo's position are worked out in twips
    // below.
    const int larghezzaPagina = TwipsDaPixel(schede.width());

    // Captions are one control array over the pages: a page's caption takes its value label's index
    // past the indexes of the pages before it.
    int primoIndice = 0;
    for (const Pagina& d : descrizioni_) {
        Costruita p;
        int ultimoIndice = primoIndice;
        p.widget = new QWidget;
        p.sfondo = new QFrame(p.widget);
        if (!d.sfondo.isEmpty()) p.sfondo->setObjectName(d.sfondo);
        p.sfondo->setGeometry(0, 0, schede.width(), schede.height());
        QPalette grigio = p.sfondo->palette();
        grigio.setColor(QPalette::Window, ColoriVb::qt(Grigio));
        p.sfondo->setPalette(grigio);
        p.sfondo->setAutoFillBackground(true);

        // The rows shown take their places from the top; those never shown stand below them.
        int riga = 0;
        QVector<std::pair<QLabel*, QLabel*>> nascoste;
        for (int r = 0; r < d.righe.size(); ++r) {
            const Riga& rd = d.righe[r];
            const bool titoloRiga = r == 0;
            QLabel* c = nullptr;
            if (!rd.caption.isEmpty()) {
                c = new QLabel(rd.caption, p.sfondo);
                c->setObjectName(QStringLiteral("lbArticoloDettaglio_%1").arg(primoIndice + rd.indice));
                ultimoIndice = qMax(ultimoIndice, primoIndice + rd.indice);
                c->setFont(CarattereSchermo(8));
                c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
            auto* v = new QLabel(p.sfondo);
            // Value labels are numbered by the row's own index without the page offset, so two
            // pages sharing the same `valori` name would repeat object names.
            v->setObjectName(QStringLiteral("%1_%2").arg(d.valori).arg(rd.indice));
            v->setProperty("valore", true);
            // Keeps article text that looks like markup from being rendered as rich text.
            v->setTextFormat(Qt::PlainText);
            v->setFont(CarattereSchermo(9, rd.grassetto));
            v->setAlignment((rd.importo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            v->setIndent(PixelDaTwips(45));
            // Added before the hidden rows are set aside, so that valori[r] matches righe[r] for
            // every row.
            p.valori << v;
            if (rd.nascosta) {
                v->hide();
                if (c) c->hide();
                nascoste.append(std::make_pair(c, v));
                continue;
            }
            // The headline, row 0, has its own place and does not advance `riga`, so the first
            // shown row after it lands at 810. A hidden row does not advance it here either and
            // leaves no gap.
            const int top = titoloRiga ? TopTitoloRiga : TopRighe + PassoRighe * riga++;
            const int alto = titoloRiga ? AltezzaTitoloRiga : AltezzaRiga;
            // A width given in the description wins. Otherwise the headline runs to the right
            // margin and the other rows get a fixed width by kind.
            const int largo = rd.larghezza > 0 ? rd.larghezza
                              : titoloRiga     ? larghezzaPagina - XValore - MargineDestro
                              : rd.importo     ? LarghezzaImporto
                                               : LarghezzaTesto;
            if (c) c->setGeometry(twips(XDidascalia, top, LarghezzaDidascalia, alto));
            v->setGeometry(twips(XValore, top, largo, alto));
            // bottom() is the last pixel inside the label, so one more is the first free line.
            // Hidden rows never get here and do not push it down.
            p.fineRighe = v->geometry().bottom() + 1;
        }
        for (auto [c, v] : nascoste) {
            const int top = TopRighe + PassoRighe * riga++;
            if (c) c->setGeometry(twips(XDidascalia, top, LarghezzaDidascalia, AltezzaRiga));
            v->setGeometry(twips(XValore, top, LarghezzaTesto, AltezzaRiga));
        }
        if (!d.foto.isEmpty()) {
            p.foto = new QLabel(p.sfondo);
            p.foto->setObjectName(d.foto);
            p.foto->setProperty("foto", true);
            // The picture is stretched to fill the label, without keeping its proportions.
            p.foto->setScaledContents(true);
            p.foto->setToolTip(QStringLiteral("Doppio click per ingrandire"));
            p.foto->setGeometry(
                twips(larghezzaPagina - MargineDestro - LatoFotoX, TopRighe, LatoFotoX, LatoFotoY));
        }
        ssTabDettaglio->aggiungiScheda(p.widget, QString());
        pagine_ << p;
        // If the highest caption index on the first page is 12, the next page starts at 13 and its
        // row with index 0 gets the caption lbArticoloDettaglio_13. Rows without a caption do not
        // raise the count.
        primoIndice = ultimoIndice + 1;
    }
    // An explicit hide keeps the panel closed when its parent is shown, until apri.
    hide();
}

QWidget* DettaglioArticolo::pagina(int indice) const {
    return pagine_.value(indice).sfondo;
}

QLabel* DettaglioArticolo::valore(int pagina, int indice) const {
    if (pagina < 0 || pagina >= pagine_.size()) return nullptr;
    const QVector<Riga>& righe = descrizioni_[pagina].righe;
    // `indice` is the number in the row's description, not its position; if two rows share it, the
    // first is returned.
    for (int r = 0; r < righe.size(); ++r)
        if (righe[r].indice == indice) return pagine_[pagina].valori[r];
    return nullptr;
}

QRect DettaglioArticolo::spazioLibero(int pagina) const {
    if (pagina < 0 || pagina >= pagine_.size()) return {};
    const Costruita& p = pagine_[pagina];
    const int distacco = PixelDaTwips(Distacco);
    const int sinistra = PixelDaTwips(XDidascalia);
    // The area ends 60 twips (4 pixels) before the photo, or 120 twips (8 pixels) from the page's
    // right edge when there is no photo.
    const int destra = p.foto ? p.foto->x() - distacco : p.sfondo->width() - PixelDaTwips(MargineDestro);
    const int alto = p.fineRighe + distacco;
    // Leaves the same 4 pixels above and below. The height comes out negative when the rows
    // already fill the page.
    return {sinistra, alto, destra - sinistra, p.sfondo->height() - distacco - alto};
}

bool DettaglioArticolo::compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto) {
    for (int k = 0; k < pagine_.size(); ++k) {
        // The first page listing the family is used and later ones are ignored. If none does, the
        // result is false and the panel keeps its earlier page and texts.
        if (!descrizioni_[k].famiglie.contains(famiglia)) continue;
        const Costruita& p = pagine_[k];
        // selezionaScheda is given a 1-based number, so page 0 is selected as 1.
        ssTabDettaglio->selezionaScheda(k + 1);
        const QVector<Riga>& righe = descrizioni_[k].righe;
        for (int r = 0; r < righe.size(); ++r) {
            const QVariant valore = valoreRiga(righe[r], articolo);
            p.valori[r]->setText(valore.isNull() || !valore.isValid() ? QString() : TestoValore(valore));
        }
        for (int r = 0; r < righe.size(); ++r) {
            if (!righe[r].importo) continue;
            // The row's function runs a second time for amounts, so it has to give the same answer
            // for the same article.
            const QVariant valore = valoreRiga(righe[r], articolo);
            // A number becomes an amount; a text that is no number stays as it is.
            if (NumeriItaliani::eNumero(valore))
                p.valori[r]->setText(FormattaImporto(NumeriItaliani::aValuta(valore)));
        }
        // Set on each filling, so a null pixmap clears the photo of the article before.
        if (p.foto) p.foto->setPixmap(foto);
        return true;
    }
    return false;
}

void DettaglioArticolo::apri(QSize finestra) {
    // Relative to the parent: in a window of 1200 by 800 pixels, a panel of 600 by 400 goes to
    // (300, 200).
    move(finestra.width() / 2 - width() / 2, finestra.height() / 2 - height() / 2);
    // Only pages with a named background get the gradient; the others keep the plain grey from
    // their palette.
    for (int k = 0; k < pagine_.size(); ++k)
        if (!descrizioni_[k].sfondo.isEmpty()) Sfumatura(pagine_[k].sfondo, Grigio, FineSfumatura, 2);
    show();
    // Brings the panel above sibling widgets that were created after it.
    raise();
}

void DettaglioArticolo::applicaConfidenziale(bool confidenziale) {
    for (int k = 0; k < pagine_.size(); ++k) {
        const QVector<Riga>& righe = descrizioni_[k].righe;
        // Rows marked `nascosta` are left out, since lifting confidentiality would otherwise
        // reveal them. Only the value is switched and its caption stays; compila does not change
        // this state, so it carries over to the next article.
        for (int r = 0; r < righe.size(); ++r)
            if (righe[r].riservato && !righe[r].nascosta) pagine_[k].valori[r]->setVisible(!confidenziale);
    }
}
