#include "DettaglioArticolo.h"

#include "EtichettaAttiva.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Recordset.h"
#include "SchedeAttive.h"
#include "Twips.h"

#include <QLabel>
#include <array>
#include <vector>

namespace {

// One row of a page: its caption (none when empty), the index of its value label in the page's control
// array, the column it shows, whether it is an amount and whether confidential mode hides it.
struct RigaDettaglio {
    const char* caption;
    int indice;
    const char* colonna;
    bool importo;
    bool riservato;
};

struct PaginaDettaglio {
    const char* famiglia;
    const char* valori;
    const char* foto;
    std::vector<RigaDettaglio> righe; // top to bottom; the first is the wide headline row
};

const std::array<PaginaDettaglio, 3>& pagineDettaglio() {
    static const std::array<PaginaDettaglio, 3> pagine{{
        {"LENTI A CONTATTO FIRMATO",
         "lbDettaglioLac",
         "imgDettaglio1",
         {{"Modello", 3, "MODELLO", false, false},
          {"Codice", 0, "CODICE", false, false},
          {"Acquisto 1pz", 13, "CONF", true, true},
          {"Acquisto 12pz", 14, "CONF_12PZ", true, true},
          {"Acquisto 36pz", 15, "CONF_36PZ", true, true}}},
        {"LIQUIDI FIRMATO",
         "lbDettaglioLiq",
         "imgDettaglio2",
         {{"Modello", 2, "MODELLO", false, false},
          {"Codice", 0, "CODICE", false, false},
          {"", 4, "CONF", true, true},
          {"Confidenziale Cartone", 5, "CONF_CARTONE", true, true},
          {"Pezzi per Cartone", 6, "PEZZI_CARTONE", false, false}}},
        {"LENTI",
         "lbDettaglioLof",
         "imgDettaglio3",
         {{"Modello", 2, "MODELLO", false, false},
          {"Codice", 0, "CODICE", false, false},
          {"", 4, "CONF", true, true}}},
    }};
    return pagine;
}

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

} // namespace

DettaglioArticolo::DettaglioArticolo(QWidget* parent) : QFrame(parent) {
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

    for (const PaginaDettaglio& d : pagineDettaglio()) {
        auto* pagina = new QWidget;
        Pagina p;
        p.famiglia = QString::fromLatin1(d.famiglia);
        int y = 16;
        for (size_t r = 0; r < d.righe.size(); ++r) {
            const RigaDettaglio& riga = d.righe[r];
            const bool titoloRiga = r == 0;
            if (*riga.caption) {
                auto* c = new QLabel(QString::fromLatin1(riga.caption), pagina);
                c->setObjectName(QStringLiteral("lbArticoloDettaglio"));
                c->setGeometry(MargineSinistro, y, LarghezzaCaption, AltezzaRiga);
            }
            auto* v = new QLabel(pagina);
            v->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(d.valori)).arg(riga.indice));
            v->setProperty(titoloRiga ? "titolo_riga" : "valore", true);
            v->setTextFormat(Qt::PlainText);
            const int x = MargineSinistro + LarghezzaCaption;
            if (titoloRiga) {
                // The headline: the model across the page, above the photo.
                v->setGeometry(x, y, width() - x - MargineSinistro, AltezzaRiga);
                y += AltezzaRiga + 14;
            } else {
                v->setGeometry(x, y, LarghezzaValore, AltezzaRiga);
                v->setAlignment((riga.importo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                y += AltezzaRiga;
            }
            p.valori << v;
        }
        p.foto = new QLabel(pagina);
        p.foto->setObjectName(QString::fromLatin1(d.foto));
        p.foto->setProperty("foto", true);
        p.foto->setScaledContents(true);
        p.foto->setToolTip(QStringLiteral("Doppio click per ingrandire"));
        p.foto->setGeometry(width() - LatoFotoX - MargineSinistro, 16 + AltezzaRiga + 14, LatoFotoX,
                            LatoFotoY);
        ssTabDettaglio->aggiungiScheda(pagina, QString());
        pagine_ << p;
    }
    hide();
}

void DettaglioArticolo::compila(const QString& famiglia, const Recordset& articolo, const QPixmap& foto) {
    const auto& descrizioni = pagineDettaglio();
    for (int k = 0; k < pagine_.size(); ++k) {
        if (pagine_[k].famiglia != famiglia) continue;
        const Pagina& p = pagine_[k];
        ssTabDettaglio->selezionaScheda(k + 1);
        const std::vector<RigaDettaglio>& righe = descrizioni[size_t(k)].righe;
        for (size_t r = 0; r < righe.size(); ++r) {
            const QVariant valore = articolo.value(QString::fromLatin1(righe[r].colonna));
            p.valori[int(r)]->setText(valore.isNull() ? QString() : TestoValore(valore));
        }
        for (size_t r = 0; r < righe.size(); ++r) {
            if (!righe[r].importo) continue;
            const QVariant valore = articolo.value(QString::fromLatin1(righe[r].colonna));
            // A number becomes an amount; a text that is no number stays as it is.
            if (NumeriItaliani::eNumero(valore))
                p.valori[int(r)]->setText(FormattaImporto(NumeriItaliani::aValuta(valore)));
        }
        p.foto->setPixmap(foto);
        return;
    }
}

void DettaglioArticolo::applicaConfidenziale(bool confidenziale) {
    const auto& descrizioni = pagineDettaglio();
    for (int k = 0; k < pagine_.size(); ++k)
        for (size_t r = 0; r < descrizioni[size_t(k)].righe.size(); ++r)
            if (descrizioni[size_t(k)].righe[r].riservato)
                pagine_[k].valori[int(r)]->setVisible(!confidenziale);
}
