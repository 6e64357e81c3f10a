#include "DettaglioArticolo.h"

#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Recordset.h"
#include "SchedeAttive.h"
#include "Twips.h"

#include <QLabel>

namespace {

// Geometry of a page, in pixels: the headline row across the page, then the caption and value columns
// on the left and the photo on the right.
constexpr int MargineSinistro = 18;
constexpr int LarghezzaCaption = 170;
constexpr int LarghezzaValore = 110;
constexpr int AltezzaRiga = 30;
constexpr int LatoFotoX = PixelDaTwips(3465);
constexpr int LatoFotoY = PixelDaTwips(2445);

const char* FoglioStile = R"(
#picDettaglio { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #24364f, stop:1 #14202f);
                border: 1px solid #0b121b; }
#picDettaglio QLabel { background: transparent; color: #ffffff; }
#picDettaglio QLabel[titolo="true"] { background: #000000; color: #ffffff; font-weight: bold; font-size: 9pt; }
#picDettaglio QLabel#lbArticoloDettaglio { color: #9fb3cc; font-size: 8pt; font-weight: bold; }
#picDettaglio QLabel[valore="true"] { font-size: 9pt; }
#picDettaglio QLabel[titolo_riga="true"] { font-size: 11pt; font-weight: bold; color: #ffffff; }
#picDettaglio QLabel[foto="true"] { background: #ffffff; border: 1px solid #0b121b; }
)";

QVariant valoreRiga(const DettaglioArticolo::Riga& riga, const Recordset& articolo) {
    return riga.valore ? riga.valore(articolo) : articolo.value(riga.colonna);
}

} // namespace

DettaglioArticolo::DettaglioArticolo(const QVector<Pagina>& pagine, QWidget* parent)
    : QFrame(parent), descrizioni_(pagine) {
    setObjectName(QStringLiteral("picDettaglio"));
    resize(PixelDaTwips(9405), PixelDaTwips(4935));
    setStyleSheet(QString::fromUtf8(FoglioStile));
    setMouseTracking(true);

    const int alto = 26;
    auto* titolo = new EtichettaAttiva(QStringLiteral("DETTAGLIO ARTICOLO"), this);
    titolo->setObjectName(QStringLiteral("lbDettaglio_0"));
    titolo->setProperty("titolo", true);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setGeometry(0, 0, width(), alto);
    auto* x = new EtichettaAttiva(QStringLiteral("X"), this);
    x->setObjectName(QStringLiteral("lbDettaglio_1"));
    x->setProperty("titolo", true);
    x->setAlignment(Qt::AlignCenter);
    x->setGeometry(width() - alto - 4, 0, alto + 4, alto);
    x->setCursor(Qt::PointingHandCursor);
    lbDettaglio << titolo << x;
    for (EtichettaAttiva* e : lbDettaglio)
        connect(e, &EtichettaAttiva::clic, this, &DettaglioArticolo::chiusura);

    ssTabDettaglio = new SchedeAttive(this);
    ssTabDettaglio->setObjectName(QStringLiteral("ssTabDettaglio"));
    ssTabDettaglio->impostaBarraVisibile(false);
    // The pages show the panel's own background (the screen's tab strips paint theirs white).
    ssTabDettaglio->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: none; background: transparent; } "
                       "QStackedWidget, QStackedWidget > QWidget { background: transparent; }"));
    ssTabDettaglio->setGeometry(0, alto, width(), height() - alto);

    for (const Pagina& d : descrizioni_) {
        Costruita p;
        p.widget = new QWidget;
        int y = 16;
        for (int r = 0; r < d.righe.size(); ++r) {
            const Riga& riga = d.righe[r];
            const bool titoloRiga = r == 0;
            QLabel* c = nullptr;
            if (!riga.caption.isEmpty()) {
                c = new QLabel(riga.caption, p.widget);
                c->setObjectName(QStringLiteral("lbArticoloDettaglio"));
                c->setGeometry(MargineSinistro, y, LarghezzaCaption, AltezzaRiga);
            }
            auto* v = new QLabel(p.widget);
            v->setObjectName(QStringLiteral("%1_%2").arg(d.valori).arg(riga.indice));
            v->setProperty(titoloRiga ? "titolo_riga" : "valore", true);
            v->setTextFormat(Qt::PlainText);
            const int xv = MargineSinistro + LarghezzaCaption;
            if (titoloRiga) {
                // The headline: the model across the page, above the photo.
                v->setGeometry(xv, y, width() - xv - MargineSinistro, AltezzaRiga);
                y += AltezzaRiga + 14;
            } else {
                v->setGeometry(xv, y, LarghezzaValore, AltezzaRiga);
                v->setAlignment((riga.importo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                y += AltezzaRiga;
            }
            if (riga.grassetto) {
                QFont f = v->font();
                f.setBold(true);
                v->setFont(f);
            }
            if (riga.nascosta) {
                v->hide();
                if (c) c->hide();
            }
            p.valori << v;
        }
        if (!d.foto.isEmpty()) {
            p.foto = new QLabel(p.widget);
            p.foto->setObjectName(d.foto);
            p.foto->setProperty("foto", true);
            p.foto->setScaledContents(true);
            p.foto->setToolTip(QStringLiteral("Doppio click per ingrandire"));
            p.foto->setGeometry(width() - LatoFotoX - MargineSinistro, 16 + AltezzaRiga + 14, LatoFotoX,
                                LatoFotoY);
        }
        ssTabDettaglio->aggiungiScheda(p.widget, QString());
        pagine_ << p;
    }
    hide();
}

QWidget* DettaglioArticolo::pagina(int indice) const {
    return pagine_.value(indice).widget;
}

QLabel* DettaglioArticolo::valore(int pagina, int indice) const {
    if (pagina < 0 || pagina >= pagine_.size()) return nullptr;
    const QVector<Riga>& righe = descrizioni_[pagina].righe;
    for (int r = 0; r < righe.size(); ++r)
        if (righe[r].indice == indice) return pagine_[pagina].valori[r];
    return nullptr;
}

bool DettaglioArticolo::compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto) {
    for (int k = 0; k < pagine_.size(); ++k) {
        if (!descrizioni_[k].famiglie.contains(famiglia)) continue;
        const Costruita& p = pagine_[k];
        ssTabDettaglio->selezionaScheda(k + 1);
        const QVector<Riga>& righe = descrizioni_[k].righe;
        for (int r = 0; r < righe.size(); ++r) {
            const QVariant valore = valoreRiga(righe[r], articolo);
            p.valori[r]->setText(valore.isNull() || !valore.isValid() ? QString() : TestoValore(valore));
        }
        for (int r = 0; r < righe.size(); ++r) {
            if (!righe[r].importo) continue;
            const QVariant valore = valoreRiga(righe[r], articolo);
            // A number becomes an amount; a text that is no number stays as it is.
            if (NumeriItaliani::eNumero(valore))
                p.valori[r]->setText(FormattaImporto(NumeriItaliani::aValuta(valore)));
        }
        if (p.foto) p.foto->setPixmap(foto);
        return true;
    }
    return false;
}

void DettaglioArticolo::applicaConfidenziale(bool confidenziale) {
    for (int k = 0; k < pagine_.size(); ++k) {
        const QVector<Riga>& righe = descrizioni_[k].righe;
        for (int r = 0; r < righe.size(); ++r)
            if (righe[r].riservato && !righe[r].nascosta) pagine_[k].valori[r]->setVisible(!confidenziale);
    }
}
