#include "fmContattologia.h"

#include "AnteprimaTasti.h"
#include "CallFoto.h"
#include "CampoMascherato.h"
#include "CarattereSchermo.h"
#include "CasellaCombinata.h"
#include "CnAperta.h"
#include "ColoraGrigliaDisponibilita.h"
#include "ControlloDati.h"
#include "DettaglioArticolo.h"
#include "DisegniContattologia.h"
#include "Errore.h"
#include "EtichettaAttiva.h"
#include "FamiglieContattologia.h"
#include "FiltroTasti.h"
#include "FormatoItaliano.h"
#include "FotoLarga.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LegendaDisponibilita.h"
#include "PaginaIniziale.h"
#include "PannelloAcquisto.h"
#include "Percorsi.h"
#include "SchedeAttive.h"
#include "Sessione.h"
#include "SorgenteArticoli.h"
#include "Twips.h"
#include "fnFormattaPotere.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

const QString Tutto = QStringLiteral("TUTTO");

// Colours of the family menu entries: caption at rest and highlighted (0x00BBGGRR as the screen's design
// names them), and the picture's top in twips.
constexpr uint32_t MenuRiposo = 0xC00000;
constexpr uint32_t MenuEvidenziato = 0xFF;
constexpr int TopImmagineRiposo = 180;
constexpr int TopImmagineEvidenziata = 100;

QString coloreCss(uint32_t vb) {
    return QColor(int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF)).name();
}

QLabel* didascalia(const QString& testo, QWidget* parent, int x, int y, int w) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QStringLiteral("didascalia"));
    l->setGeometry(x, y, w, 16);
    return l;
}

// Runs one step of a layout: a column the grid does not have (error -2147213308) skips the step, any
// other error goes on to the procedure's trap.
template <class Passo> void passoColonna(Passo&& passo) {
    try {
        passo();
    } catch (const Errore& e) {
        if (e.numero != ErroreColonnaGriglia) throw;
    }
}

const char* FoglioStile = R"(
fmContattologia { background: #eef1f5; }
QLabel, QLineEdit, QComboBox, QCheckBox, QTabBar { color: #1d2733; }
#picTestata { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #f3f6fa);
              border-bottom: 1px solid #cfd8e3; }
#lbTitolo { font-size: 15pt; font-weight: bold; color: #1f3f7a; background: transparent; }
#lbSottotitolo { font-size: 8pt; color: #6a7787; background: transparent; }
QLabel { background: transparent; }
QLabel#didascalia { font-size: 7pt; font-weight: bold; color: #5a6674; }
#shpMenu { background: #e3edfb; border: 1px solid #9fbbe6; border-radius: 8px; }
#Line1 { background: #d6dde6; }
#lineEsci { background: #c0392b; border: none; }
#lbIndietro { font-size: 7pt; font-weight: bold; color: #1f3f7a; }
SchedeAttive::pane { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; top: -1px; }
SchedeAttive > QTabBar::tab { background: #e4e9f0; border: 1px solid #cfd8e3; border-bottom: none;
                              padding: 4px 12px; margin-right: 2px; border-top-left-radius: 4px;
                              border-top-right-radius: 4px; color: #46525f; font-size: 7.5pt; }
SchedeAttive > QTabBar::tab:selected { background: #ffffff; color: #1f3f7a; font-weight: bold; }
QLineEdit, QComboBox { background: #ffffff; border: 1px solid #b9c4d0; border-radius: 3px;
                       padding: 1px 4px; min-height: 18px; selection-background-color: #bcd3f5;
                       selection-color: #102040; }
QLineEdit:focus, QComboBox:focus { border: 1px solid #3b74cc; background: #fbfdff; }
QComboBox::drop-down { border: none; width: 16px; }
QCheckBox { font-size: 7.5pt; color: #3a4654; }
#shpShape { background: #ffffff; border: 1px solid #9fbbe6; border-radius: 6px; }
#lbCerca { font-size: 7pt; font-weight: bold; color: #1f3f7a; }
#lbRicerca { font-size: 13pt; color: #8a97a8; }
#cmTips { font-size: 8pt; font-weight: bold; color: #1f3f7a; }
#imgFoto { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; }
#lbNonDisp { font-size: 17pt; font-weight: bold; color: #c0c0c0; border: 1px dashed #d0d6de;
             border-radius: 4px; }
QLabel[azione="true"] { color: #8080ff; }
)";

} // namespace

fmContattologia::fmContattologia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmContattologia"));
    setWindowTitle(QStringLiteral("SELEZIONA ARTICOLI"));
    setFixedSize(1024, 690);
    setMouseTracking(true);
    setFont(CarattereSchermo(8));
    setStyleSheet(QString::fromUtf8(FoglioStile));

    adoMarchio = new ControlloDati(this);
    adoMarchio->setObjectName(QStringLiteral("adoMarchio"));
    adoMarchio->setRecordSource(QStringLiteral("select * from lc_articoli where genere = 'aaa'"));

    costruisci();
    griDati->setDataSource(adoMarchio);

    anteprima_ = new AnteprimaTasti(
        this, [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); },
        [this](int& keyAscii) { Form_KeyPress(keyAscii); });
}

fmContattologia::~fmContattologia() = default;

void fmContattologia::mostraModale(QWidget* sopra, int16_t indiceMenu) {
    fmContattologia schermo(sopra);
    schermo.IndiceMenu = indiceMenu;
    schermo.exec();
}

// --- construction --------------------------------------------------------------------------------------

void fmContattologia::costruisci() {
    costruisciTestata();
    costruisciSchede();
    costruisciGriglia();
}

void fmContattologia::costruisciTestata() {
    picTestata = new QFrame(this);
    picTestata->setObjectName(QStringLiteral("picTestata"));
    picTestata->setGeometry(0, 0, width(), 86);
    picTestata->setMouseTracking(true);
    picTestata->installEventFilter(this);

    lbTitolo = new QLabel(QStringLiteral("SELEZIONA ARTICOLI"), picTestata);
    lbTitolo->setObjectName(QStringLiteral("lbTitolo"));
    lbTitolo->setGeometry(22, 18, 300, 28);
    auto* sottotitolo =
        new QLabel(QStringLiteral("Lenti a contatto, liquidi e lenti oftalmiche"), picTestata);
    sottotitolo->setObjectName(QStringLiteral("lbSottotitolo"));
    sottotitolo->setGeometry(24, 48, 300, 16);

    lbGenere = new QLabel(this);
    lbGenere->setObjectName(QStringLiteral("lbGenere"));
    lbGenere->hide();

    // The family menu: entry 0 (frames) exists but is never shown.
    const QStringList caption{QStringLiteral("MONTATURE"), QStringLiteral("LENTI CORNEALI"),
                              QStringLiteral("LIQUIDI"), QStringLiteral("LENTI OFTALM.")};
    const QPixmap disegni[] = {DisegniContattologia::montature(48), DisegniContattologia::lentiCorneali(48),
                               DisegniContattologia::liquidi(48), DisegniContattologia::lentiOftalmiche(48)};
    for (int i = 0; i < 4; ++i) {
        const int x = 372 + (i - 1) * 124;
        auto* shp = new QFrame(picTestata);
        shp->setObjectName(QStringLiteral("shpMenu"));
        shp->setProperty("indice", i);
        shp->setGeometry(x, 5, 116, 76);
        shp->hide();
        shpMenu << shp;

        auto* img = new EtichettaAttiva({}, picTestata);
        img->setObjectName(QStringLiteral("imgMenu_%1").arg(i));
        img->setPixmap(disegni[i]);
        img->setGeometry(x + 34, PixelDaTwips(TopImmagineRiposo), 48, 48);
        img->setCursor(Qt::PointingHandCursor);
        connect(img, &EtichettaAttiva::clic, this, [this, i] { imgMenu_Click(i); });
        connect(img, &EtichettaAttiva::movimento, this, [this, i] { imgMenu_MouseMove(i); });
        imgMenu << img;

        auto* lb = new EtichettaAttiva(caption[i], picTestata);
        lb->setObjectName(QStringLiteral("lbMenu_%1").arg(i));
        lb->setAlignment(Qt::AlignCenter);
        lb->setGeometry(x, 60, 116, 16);
        lb->setCursor(Qt::PointingHandCursor);
        lb->setStyleSheet(
            QStringLiteral("font-size: 7.5pt; font-weight: bold; color: %1;").arg(coloreCss(MenuRiposo)));
        connect(lb, &EtichettaAttiva::clic, this, [this, i] { imgMenu_Click(i); });
        connect(lb, &EtichettaAttiva::movimento, this, [this, i] { imgMenu_MouseMove(i); });
        lbMenu << lb;

        auto* linea = new QFrame(picTestata);
        linea->setObjectName(QStringLiteral("Line1"));
        linea->setProperty("indice", i);
        linea->setGeometry(x + 120, 16, 1, 54);
        Line1 << linea;
        if (i == 0) {
            img->hide();
            lb->hide();
            linea->hide();
        }
    }

    imgBack = new EtichettaAttiva({}, picTestata);
    imgBack->setObjectName(QStringLiteral("imgBack"));
    imgBack->setPixmap(DisegniContattologia::indietro(40));
    imgBack->setGeometry(947, 12, 40, 40);
    imgBack->setCursor(Qt::PointingHandCursor);
    imgBack->setToolTip(QStringLiteral("Torna alla pagina iniziale"));
    connect(imgBack, &EtichettaAttiva::clic, this, [this] { imgBack_Click(); });
    connect(imgBack, &EtichettaAttiva::movimento, this, [this] { lineEsci->show(); });
    auto* indietro = new QLabel(QStringLiteral("INDIETRO"), picTestata);
    indietro->setObjectName(QStringLiteral("lbIndietro"));
    indietro->setAlignment(Qt::AlignCenter);
    indietro->setGeometry(927, 56, 80, 14);
    lineEsci = new QFrame(picTestata);
    lineEsci->setObjectName(QStringLiteral("lineEsci"));
    lineEsci->setGeometry(937, 72, 60, 3);
    lineEsci->hide();
}

CasellaCombinata* fmContattologia::nuovaCombo(int indice, const QString& nome, QWidget* parent) {
    auto* c = new CasellaCombinata(parent);
    c->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(indice));
    c->impostaSoloElenco(true);
    return c;
}

CampoMascherato* fmContattologia::nuovoCampo(int indice, const QString& tipo, QWidget* parent) {
    auto* t = new CampoMascherato(tipo, parent);
    t->setObjectName(QStringLiteral("txModello_%1").arg(indice));
    t->installEventFilter(this);
    return t;
}

CasellaCombinata* fmContattologia::comboFiltro(int indice, const QString& nome, const QString& testo,
                                               QWidget* pagina, int x, int larghezza) {
    didascalia(testo, pagina, x, 10, larghezza);
    CasellaCombinata* c = nuovaCombo(indice, nome, pagina);
    c->setGeometry(x, 28, larghezza, 24);
    return c;
}

CampoMascherato* fmContattologia::campoFiltro(int indice, const QString& testo, QWidget* pagina, int x,
                                              int larghezza) {
    didascalia(testo, pagina, x, 10, larghezza);
    CampoMascherato* t = nuovoCampo(indice, {}, pagina);
    t->setGeometry(x, 28, larghezza, 24);
    return t;
}

void fmContattologia::costruisciSchede() {
    ssTab_Principale = new SchedeAttive(this);
    ssTab_Principale->setObjectName(QStringLiteral("ssTab_Principale"));
    ssTab_Principale->setGeometry(8, 94, 891, 100);

    cbOrd.fill(nullptr, 13);
    cbCerca.fill(nullptr, 2);
    txModello.fill(nullptr, 10);

    auto pagina = [this] {
        auto* p = new QWidget;
        p->setMouseTracking(true);
        return p;
    };

    // Carrello: no controls.
    ssTab_Principale->aggiungiScheda(pagina(), QStringLiteral("Carrello"), QStringLiteral("CAR"));

    // Montature.
    QWidget* mon = pagina();
    cbOrd[2] = comboFiltro(2, QStringLiteral("cbOrd"), QStringLiteral("Famiglia"), mon, 12, 140);
    cbOrd[1] = comboFiltro(1, QStringLiteral("cbOrd"), QStringLiteral("Linea"), mon, 164, 140);
    txModello[0] = campoFiltro(0, QStringLiteral("Modello"), mon, 316, 180);
    cbOrd[3] = comboFiltro(3, QStringLiteral("cbOrd"), QStringLiteral("Colore"), mon, 508, 130);
    cbOrd[4] = comboFiltro(4, QStringLiteral("cbOrd"), QStringLiteral("Calibro"), mon, 650, 100);
    ssTab_Principale->aggiungiScheda(mon, QStringLiteral("Montature"), QStringLiteral("MON"));

    // Lenti a Contatto: supplier, model, then base curve, diameter, sphere, cylinder and axis.
    QWidget* lac = pagina();
    cbCerca[0] = comboFiltro(0, QStringLiteral("cbCerca"), QStringLiteral("Fornitore"), lac, 12, 180);
    txModello[1] = campoFiltro(1, QStringLiteral("Modello"), lac, 204, 180);
    const QStringList intestazioni{QStringLiteral("R.B."), QStringLiteral("diam."), QStringLiteral("sfero"),
                                   QStringLiteral("cilindro"), QStringLiteral("asse")};
    for (int k = 0; k < 5; ++k) {
        const int x = 400 + k * 72;
        didascalia(intestazioni[k], lac, x, 10, 66);
        txModello[5 + k] = nuovoCampo(5 + k, k < 4 ? QStringLiteral("E") : QStringLiteral("D"), lac);
        txModello[5 + k]->setGeometry(x, 28, 66, 24);
        txModello[5 + k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    chkLacDisp = new QCheckBox(QStringLiteral("Dispon."), lac);
    chkLacDisp->setObjectName(QStringLiteral("chkLacDisp"));
    chkLacDisp->setGeometry(770, 30, 80, 20);
    ssTab_Principale->aggiungiScheda(lac, QStringLiteral("Lenti a Contatto"), QStringLiteral("LAC"));

    // Liquidi.
    QWidget* liq = pagina();
    cbCerca[1] = comboFiltro(1, QStringLiteral("cbCerca"), QStringLiteral("Fornitore"), liq, 12, 220);
    txModello[2] = campoFiltro(2, QStringLiteral("Modello"), liq, 244, 240);
    chkLiqDisp = new QCheckBox(QStringLiteral("Dispon."), liq);
    chkLiqDisp->setObjectName(QStringLiteral("chkLiqDisp"));
    chkLiqDisp->setGeometry(500, 30, 80, 20);
    // A check box of the design that filters nothing: kept, out of sight.
    chkOccDispo = new QCheckBox(QStringLiteral("Dispon."), liq);
    chkOccDispo->setObjectName(QStringLiteral("chkOccDispo"));
    chkOccDispo->setGeometry(590, 30, 80, 20);
    chkOccDispo->hide();
    ssTab_Principale->aggiungiScheda(liq, QStringLiteral("Liquidi"), QStringLiteral("LIQ"));

    // Lenti Oftalmiche: material, index, treatment, model; diameter, sphere and cylinder hidden.
    QWidget* lof = pagina();
    cbOrd[7] = comboFiltro(7, QStringLiteral("cbOrd"), QStringLiteral("Materiale"), lof, 12, 170);
    cbOrd[8] = comboFiltro(8, QStringLiteral("cbOrd"), QStringLiteral("Indice"), lof, 194, 100);
    cbOrd[9] = comboFiltro(9, QStringLiteral("cbOrd"), QStringLiteral("Trattamento"), lof, 306, 190);
    txModello[4] = campoFiltro(4, QStringLiteral("Modello"), lof, 508, 220);
    const QStringList nascosti{QStringLiteral("Diametro"), QStringLiteral("Sfero"),
                               QStringLiteral("Cilindro")};
    for (int k = 10; k <= 12; ++k) {
        cbOrd[k] = nuovaCombo(k, QStringLiteral("cbOrd"), lof);
        cbOrd[k]->setToolTip({});
        cbOrd[k]->setAccessibleName(nascosti[k - 10]);
        cbOrd[k]->hide();
    }
    ssTab_Principale->aggiungiScheda(lof, QStringLiteral("Lenti Oftalmiche"), QStringLiteral("LOF"));

    // Accessori.
    QWidget* acc = pagina();
    txModello[3] = campoFiltro(3, QStringLiteral("Modello"), acc, 12, 260);
    ssTab_Principale->aggiungiScheda(acc, QStringLiteral("Accessori"), QStringLiteral("ACC"));

    // The family holder: a hidden combo whose text is the family caption.
    cbOrd[0] = new CasellaCombinata(this);
    cbOrd[0]->setObjectName(QStringLiteral("cbOrd_0"));
    cbOrd[0]->hide();

    for (int i = 0; i < cbOrd.size(); ++i)
        if (cbOrd[i])
            connect(cbOrd[i], &CasellaCombinata::testoCambiato, this, [this, i] { cbOrd_Change(i); });
    for (int i = 0; i < cbCerca.size(); ++i)
        connect(cbCerca[i], &CasellaCombinata::voceScelta, this, [this, i] { cbCerca_Seleziona(i); });
    // The design's texts of the frames filters, which this screen never fills.
    for (int i : {1, 3, 4})
        testoCombo(cbOrd[i], Tutto);

    // The search button in its frame.
    shpShape = new QFrame(this);
    shpShape->setObjectName(QStringLiteral("shpShape"));
    shpShape->setGeometry(912, 102, 104, 86);
    imgCerca = new EtichettaAttiva({}, shpShape);
    imgCerca->setObjectName(QStringLiteral("imgCerca"));
    imgCerca->setPixmap(DisegniContattologia::cerca(44));
    imgCerca->setGeometry(30, 10, 44, 44);
    imgCerca->setCursor(Qt::PointingHandCursor);
    imgCerca->setToolTip(QStringLiteral("Cerca"));
    connect(imgCerca, &EtichettaAttiva::clic, this, [this] { imgCerca_Click(); });
    auto* cercaTesto = new QLabel(QStringLiteral("CERCA"), shpShape);
    cercaTesto->setObjectName(QStringLiteral("lbCerca"));
    cercaTesto->setAlignment(Qt::AlignCenter);
    cercaTesto->setGeometry(0, 60, 104, 16);
}

void fmContattologia::costruisciGriglia() {
    griDati = new GrigliaDati(this);
    griDati->setObjectName(QStringLiteral("griDati"));
    griDati->setGeometry(8, 204, 677, 430);
    AspettoGriglia aspetto = griDati->aspetto();
    aspetto.carattere = FamigliaCarattereSchermo();
    // The design's narrow money columns (800 twips) hold their headings.
    aspetto.puntiIntestazione = 7;
    aspetto.margineIntestazione = 1;
    griDati->impostaAspetto(aspetto);
    connect(griDati, &GrigliaDati::dblClick, this, [this] { griDati_DblClick(); });
    connect(griDati, &GrigliaDati::rowColChange, this, [this] { griDati_RowColChange(); });

    lbRicerca = new QLabel(QStringLiteral("s e l e z i o n a r e   u n a   t i p o l o g i a "), this);
    lbRicerca->setObjectName(QStringLiteral("lbRicerca"));
    lbRicerca->setAlignment(Qt::AlignCenter);
    lbRicerca->setGeometry(8, 380, 677, 40);
    lbRicerca->hide();

    cmTips = new QLabel(this);
    cmTips->setObjectName(QStringLiteral("cmTips"));
    cmTips->setGeometry(10, 642, 673, 20);
    cmTips->hide();

    imgFoto = new EtichettaAttiva({}, this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setGeometry(691, 204, PixelDaTwips(4875), PixelDaTwips(3825));
    imgFoto->setScaledContents(true);
    imgFoto->setToolTip(QStringLiteral("Doppio click per ingrandire"));
    imgFoto->setCursor(Qt::PointingHandCursor);
    connect(imgFoto, &EtichettaAttiva::clic, this, [this] { imgFoto_Click(); });
    imgFoto->hide();
    lbNonDisp = new QLabel(QStringLiteral("foto non disponibile"), this);
    lbNonDisp->setObjectName(QStringLiteral("lbNonDisp"));
    lbNonDisp->setAlignment(Qt::AlignCenter);
    lbNonDisp->setWordWrap(true);
    lbNonDisp->setGeometry(imgFoto->geometry());
    // Over the photo box, letting its clicks through to it.
    lbNonDisp->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbNonDisp->hide();

    imgDettaglioArticolo = new EtichettaAttiva({}, this);
    imgDettaglioArticolo->setObjectName(QStringLiteral("imgDettaglioArticolo"));
    imgDettaglioArticolo->setPixmap(DisegniContattologia::dettaglio(44));
    imgDettaglioArticolo->setGeometry(735, 474, 44, 44);
    imgDettaglioArticolo->setCursor(Qt::PointingHandCursor);
    connect(imgDettaglioArticolo, &EtichettaAttiva::clic, this, [this] { imgDettaglioArticolo_Click(); });
    connect(imgDettaglioArticolo, &EtichettaAttiva::movimento, this,
            [this] { imgDettaglioArticolo_MouseMove(); });
    imgAggiungiCarrello = new EtichettaAttiva({}, this);
    imgAggiungiCarrello->setObjectName(QStringLiteral("imgAggiungiCarrello"));
    imgAggiungiCarrello->setPixmap(DisegniContattologia::carrello(44));
    imgAggiungiCarrello->setGeometry(913, 474, 44, 44);
    imgAggiungiCarrello->setCursor(Qt::PointingHandCursor);
    connect(imgAggiungiCarrello, &EtichettaAttiva::clic, this, [this] { imgAggiungiCarrello_Click(); });
    connect(imgAggiungiCarrello, &EtichettaAttiva::movimento, this,
            [this] { imgAggiungiCarrello_MouseMove(); });
    const QStringList azioni{QStringLiteral("dettaglio"), QStringLiteral("aggiungi")};
    for (int i = 0; i < 2; ++i) {
        auto* l = new EtichettaAttiva(azioni[i], this);
        l->setObjectName(QStringLiteral("lbTastiMenu_%1").arg(i));
        l->setProperty("azione", true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(i == 0 ? 697 : 875, 520, 120, 24);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &EtichettaAttiva::clic, this, [this, i] { lbTastiMenu_Click(i); });
        connect(l, &EtichettaAttiva::movimento, this, [this, i] { lbTastiMenu_MouseMove(i); });
        lbTastiMenu << l;
    }
    Form_MouseMove();
    mostraAzioni(false);

    picLegenda = new LegendaDisponibilita(this);
    picLegenda->setGeometry(691, 566, 325, 68);

    // The panels over the grid, above every other control.
    picDettaglio = new DettaglioArticolo(this);
    connect(picDettaglio, &DettaglioArticolo::chiusura, this, [this] { lbDettaglio_Click(0); });
    picFotoLarga = new FotoLarga(this);
    picQuantita = new PannelloAcquisto(this);
    connect(picQuantita, &PannelloAcquisto::apertura, this, [this] {
        picDettaglio->hide();
        mostraLatoGriglia(false);
        imgFoto->hide();
        lbNonDisp->hide();
        mostraAzioni(false);
    });
    connect(picQuantita, &PannelloAcquisto::chiusura, this, [this](bool conAzioni) {
        mostraLatoGriglia(true);
        mostraAzioni(conAzioni);
        // The photo of the current article (the grid's row has not changed meanwhile).
        griDati_RowColChange();
    });
}

// --- set-up and family loading ---------------------------------------------------------------------------

void fmContattologia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (caricato_) return;
    caricato_ = true;
    Form_Load();
}

void fmContattologia::Form_Load() {
    Trappa(QStringLiteral("Form_Load"), [&] {
        CaricamentoInCorso = true;
        sbInizializza_Dati();
        picFotoLarga->move(PixelDaTwips(3015), PixelDaTwips(1200));
        CaricamentoInCorso = false;
        sessione().ModalitaConfidenziale = false;
        GestioneConfidenziale();
        if (PaginaIniziale* home = Servizi::paginaIniziale()) move(home->posizione());
        if (IndiceMenu >= 0 && IndiceMenu <= 2) imgMenu_Click(IndiceMenu + 1);
    });
}

void fmContattologia::sbInizializza_Dati() {
    Trappa(QStringLiteral("sbInizializza_Dati"), [&] {
        if (sessione().ModalitaTest)
            adoMarchio->setConnectionString(ControlloDati::stringaConnessioneModalitaTest());
        cbOrd[2]->svuotaElenco();
        for (const char* voce : {"TUTTO", "MONTATURE", "PREMONTATI"})
            cbOrd[2]->aggiungiVoce(QString::fromLatin1(voce));
        cbOrd[0]->svuotaElenco();
        for (const char* voce : {"MONTATURE", "LENTI A CONTATTO", "ACCESSORI", "LIQUIDI FIRMATO",
                                 "LENTI A CONTATTO FIRMATO", "LAC FIRMATO"})
            cbOrd[0]->aggiungiVoce(QString::fromLatin1(voce));
        testoCombo(cbOrd[2], Tutto);
    });
}

QString fmContattologia::famiglia() const {
    return cbOrd[0]->testo();
}

void fmContattologia::testoCombo(CasellaCombinata* combo, const QString& testo) {
    const bool prima = cambioDaProgramma_;
    cambioDaProgramma_ = true;
    try {
        combo->impostaTesto(testo);
    } catch (...) {
        cambioDaProgramma_ = prima;
        throw;
    }
    cambioDaProgramma_ = prima;
}

void fmContattologia::Carica_Tabelle_Supporto(const QString& genere, const QString& campo,
                                              CasellaCombinata* combo) {
    Trappa(QStringLiteral("Carica_Tabelle_Supporto"), [&] {
        testoCombo(combo, QString());
        testoCombo(combo, Tutto);
        combo->svuotaElenco();
        // `campo` is one of the screen's fixed column names; the family is a parameter.
        Recordset rs = CnAperta().interroga(QStringLiteral("Select distinct ") + campo +
                                                QStringLiteral(" as campo from lc_articoli where GENERE = ?"),
                                            {genere});
        combo->aggiungiVoce(Tutto);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (!rs.isNull(QStringLiteral("campo"))) combo->aggiungiVoce(rs.text(QStringLiteral("campo")));
        rs.chiudi();
    });
}

void fmContattologia::applicaSorgente(const QString& sql, const QVariantList& parametri) {
    adoMarchio->setRecordSource(sql, parametri);
    try {
        // The grid follows the data control: it rebinds to the new rows, or to none when this fails.
        adoMarchio->refresh();
    } catch (...) {
        svuotaDopoErrore();
        throw;
    }
}

void fmContattologia::svuotaDopoErrore() {
    mostraAzioni(false);
    cmTips->setText(QString());
    cmTips->hide();
    imgFoto->clear();
    lbNonDisp->show();
}

void fmContattologia::mostraAzioni(bool visibile) {
    imgDettaglioArticolo->setVisible(visibile);
    imgAggiungiCarrello->setVisible(visibile);
    lbTastiMenu[0]->setVisible(visibile);
    lbTastiMenu[1]->setVisible(visibile);
    cmTips->setVisible(visibile);
}

void fmContattologia::mostraLatoGriglia(bool visibile) {
    griDati->setVisible(visibile);
    ssTab_Principale->setVisible(visibile);
    shpShape->setVisible(visibile);
    imgCerca->setVisible(visibile);
}

void fmContattologia::sbCaricaGriglie() {
    Trappa(QStringLiteral("sbCaricaGriglie"), [&] {
        const QString f = famiglia();
        const int16_t esclusivo = sessione().EsclusivoOttico;
        if (f == FamigliaLac) {
            if (!TabelleCaricateLac) {
                Carica_Tabelle_Supporto(QStringLiteral("LAC_FIRMATO"), QStringLiteral("FORNITORE"),
                                        cbCerca[0]);
                TabelleCaricateLac = true;
            }
            ssTab_Principale->selezionaScheda(3);
            const SorgenteArticoli s = SorgenteFamiglia(QStringLiteral("LAC_FIRMATO"), esclusivo);
            adoMarchio->setRecordSource(s.sql, s.parametri);
        } else if (f == FamigliaLiquidi) {
            if (!TabelleCaricateLiquidi) {
                Carica_Tabelle_Supporto(QStringLiteral("LIQUIDI_FIRMATO"), QStringLiteral("FORNITORE"),
                                        cbCerca[1]);
                TabelleCaricateLiquidi = true;
            }
            ssTab_Principale->selezionaScheda(4);
            const SorgenteArticoli s = SorgenteFamiglia(QStringLiteral("LIQUIDI_FIRMATO"), esclusivo);
            adoMarchio->setRecordSource(s.sql, s.parametri);
        } else if (f == FamigliaLenti) {
            if (!TabelleCaricateLenti) {
                Carica_Tabelle_Supporto(QStringLiteral("LENTI"), QStringLiteral("MATERIALE"), cbOrd[7]);
                Carica_Tabelle_Supporto(QStringLiteral("LENTI"), QStringLiteral("INDICE"), cbOrd[8]);
                Carica_Tabelle_Supporto(QStringLiteral("LENTI"), QStringLiteral("TRATTAMENTO"), cbOrd[9]);
                for (int k : {12, 10, 11}) {
                    cbOrd[k]->svuotaElenco();
                    cbOrd[k]->aggiungiVoce(Tutto);
                    testoCombo(cbOrd[k], Tutto);
                }
                TabelleCaricateLenti = true;
            }
            ssTab_Principale->selezionaScheda(5);
            const SorgenteArticoli s = SorgenteFamiglia(QStringLiteral("LENTI"), esclusivo);
            adoMarchio->setRecordSource(s.sql, s.parametri);
        }
        applicaSorgente(adoMarchio->recordSource(), adoMarchio->parametri());
        dopoCaricamento(f, true);
    });
}

void fmContattologia::dopoCaricamento(const QString& testoConteggio, bool caricamento) {
    sbFormattaGriglia(famiglia());
    const int righe = adoMarchio->recordset().recordCount();
    cmTips->setText(testoConteggio + QStringLiteral(" disponibili: ") + QString::number(righe));
    // The photo follows the new current row (a search too: no photo of an earlier article stays).
    griDati_RowColChange();
    if (caricamento) mostraAzioni(righe > 0);
    ColoraGrigliaDisponibilita(*griDati);
}

void fmContattologia::cbOrd_Change(int indice) {
    if (cambioDaProgramma_) return;
    Trappa(QStringLiteral("cbOrd_Change"), [&] {
        picQuantita->hide();
        mostraLatoGriglia(false);
        imgFoto->hide();
        lbNonDisp->hide();
        lbRicerca->show();
        bool ricarica = true;
        if (indice == 0)
            sbCaricaGriglie();
        else if (indice >= 1 && indice <= 4)
            sbRicaricaGriglie(QStringLiteral("MONTATURE"));
        else if (indice >= 7 && indice <= 12)
            sbRicaricaGriglie(QStringLiteral("LENTI"));
        else
            ricarica = false;
        if (ricarica) {
            mostraLatoGriglia(true);
            imgFoto->show();
            lbRicerca->hide();
            if (indice > 0 && cbOrd[indice]->isVisibleTo(this)) cbOrd[indice]->setFocus();
        }
        GestioneConfidenziale();
    });
}

void fmContattologia::cbCerca_Seleziona(int) {
    imgCerca_Click();
}

void fmContattologia::done(int risultato) {
    // Every way out (the back image, Esc, the window's close button) goes back to the home page.
    if (!inChiusura_) {
        imgBack_Click();
        return;
    }
    QDialog::done(risultato);
}

void fmContattologia::imgBack_Click() {
    Trappa(QStringLiteral("imgBack_Click"), [&] {
        ChiusuraVersoHome();
        // Form_Unload: the lists are read again at the next showing.
        TabelleCaricateLac = TabelleCaricateLiquidi = TabelleCaricateLenti = false;
    });
    inChiusura_ = true;
    QDialog::done(QDialog::Rejected);
    inChiusura_ = false;
}

void fmContattologia::mouseMoveEvent(QMouseEvent* evento) {
    QDialog::mouseMoveEvent(evento);
    Form_MouseMove();
}

void fmContattologia::Form_MouseMove() {
    for (EtichettaAttiva* l : lbTastiMenu)
        l->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: normal;"));
    if (lineEsci) lineEsci->hide();
}

bool fmContattologia::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove && oggetto == picTestata) {
        Form_MouseMove();
    } else if (evento->type() == QEvent::FocusOut) {
        const int indice = txModello.indexOf(static_cast<CampoMascherato*>(oggetto));
        if (indice >= 0) txModello_LostFocus(indice);
    }
    return QDialog::eventFilter(oggetto, evento);
}

// --- family menu and action labels -------------------------------------------------------------------

void fmContattologia::imgMenu_Click(int indice) {
    Trappa(QStringLiteral("imgMenu_Click"), [&] {
        if (pannelloAperto()) return;
        for (int k = 0; k < 4; ++k) {
            shpMenu[k]->hide();
            Line1[k]->hide();
        }
        if (indice < 0 || indice > 3) throw Errore::indiceFuoriIntervallo();
        shpMenu[indice]->show();
        QString f;
        switch (indice) {
        case 0:
            PotereMin = QStringLiteral("1");
            PotereMax = QStringLiteral("3,5");
            PassoPotere = QStringLiteral("0,25");
            f = QStringLiteral("MONTATURE");
            break;
        case 1:
            PotereMin = QStringLiteral("-25");
            PotereMax = QStringLiteral("25");
            PassoPotere = QStringLiteral("0,25");
            f = FamigliaLac;
            break;
        case 2:
            f = FamigliaLiquidi;
            break;
        default:
            f = FamigliaLenti;
            break;
        }
        testoCombo(cbOrd[0], f);
        lbGenere->setText(f);
        sbCaricaGriglie();
        mostraLatoGriglia(true);
        imgFoto->show();
        lbRicerca->hide();
        GestioneConfidenziale();
    });
}

void fmContattologia::imgMenu_MouseMove(int indice) {
    if (indice == UltimoMenuEvidenziato) return;
    if (indice >= 0 && indice <= 3) {
        if (shpMenu[indice]->isVisible()) return;
        for (int k = 0; k < 4; ++k) {
            const bool evidenziato = k == indice;
            lbMenu[k]->setStyleSheet(QStringLiteral("font-size: 7.5pt; font-weight: bold; color: %1;")
                                         .arg(coloreCss(evidenziato ? MenuEvidenziato : MenuRiposo)));
            imgMenu[k]->move(imgMenu[k]->x(),
                             PixelDaTwips(evidenziato ? TopImmagineEvidenziata : TopImmagineRiposo));
        }
    }
    UltimoMenuEvidenziato = indice;
}

void fmContattologia::lbTastiMenu_Click(int indice) {
    if (indice == 0)
        imgDettaglioArticolo_Click();
    else
        imgAggiungiCarrello_Click();
}

void fmContattologia::lbTastiMenu_MouseMove(int indice) {
    lbTastiMenu[indice]->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
}

// --- search ------------------------------------------------------------------------------------------

void fmContattologia::imgCerca_Click() {
    Trappa(QStringLiteral("imgCerca_Click"), [&] {
        const QString f = famiglia();
        if (f == FamigliaLiquidi) {
            sbRicaricaGriglie(QStringLiteral("LIQUIDI_FIRMATO"));
        } else if (f == FamigliaLenti) {
            sbRicaricaGriglie(QStringLiteral("LENTI"));
        } else if (f == FamigliaLac) {
            AvviaLostFocus();
            sbRicaricaGriglie(QStringLiteral("LAC_FIRMATO"));
        }
        GestioneConfidenziale();
    });
}

void fmContattologia::AvviaLostFocus() {
    Trappa(QStringLiteral("AvviaLostFocus"), [&] {
        for (int i = 1; i <= 9; ++i)
            txModello_LostFocus(i);
    });
}

FiltriArticoli fmContattologia::filtri() const {
    FiltriArticoli f;
    f.famiglia = cbOrd[2]->testo();
    f.linea = cbOrd[1]->testo();
    f.colore = cbOrd[3]->testo();
    f.calibro = cbOrd[4]->testo();
    f.modelloMontature = txModello[0]->text();
    f.fornitoreLac = cbCerca[0]->testo();
    f.modelloLac = txModello[1]->text();
    f.raggioBase = txModello[5]->text();
    f.diametro = txModello[6]->text();
    f.sfero = txModello[7]->text();
    f.cilindro = txModello[8]->text();
    f.asse = txModello[9]->text();
    f.lacDisponibili = chkLacDisp->isChecked();
    f.fornitoreLiquidi = cbCerca[1]->testo();
    f.modelloLiquidi = txModello[2]->text();
    f.liquidiDisponibili = chkLiqDisp->isChecked();
    f.materiale = cbOrd[7]->testo();
    f.indice = cbOrd[8]->testo();
    f.trattamento = cbOrd[9]->testo();
    f.diametroLenti = cbOrd[10]->testo();
    f.sferoLenti = cbOrd[11]->testo();
    f.cilindroLenti = cbOrd[12]->testo();
    f.modelloLenti = txModello[4]->text();
    return f;
}

void fmContattologia::sbRicaricaGriglie(const QString& codice) {
    Trappa(QStringLiteral("sbRicaricaGriglie"), [&] {
        const SorgenteArticoli s = SorgenteRicerca(codice, filtri(), sessione().EsclusivoOttico);
        applicaSorgente(s.sql, s.parametri);
        dopoCaricamento(codice, false);
    });
}

// --- layouts and confidential mode -----------------------------------------------------------------

void fmContattologia::sbFormattaGriglia(const QString& genere) {
    Trappa(QStringLiteral("sbFormattaGriglia"), [&] {
        GrigliaDati& g = *griDati;
        auto nascondi = [&](int k, bool nascosta) {
            passoColonna([&] { g.columns(k).setHidden(nascosta); });
        };
        auto larghezza = [&](int k, int twips) { passoColonna([&] { g.columns(k).setWidth(twips); }); };
        auto titolo = [&](int k, const QString& t) { passoColonna([&] { g.columns(k).setCaption(t); }); };
        auto allinea = [&](int k, int a) { passoColonna([&] { g.columns(k).style().setTextAlignment(a); }); };
        auto allineaTitolo = [&](int k, int a) {
            passoColonna([&] { g.columns(k).headingStyle().setTextAlignment(a); });
        };
        // The hidden state of positions 1 to 14, then 15, 35, then 16 to 26.
        auto visibilita = [&](std::initializer_list<int> mostrate) {
            auto mostrata = [&](int k) {
                return std::find(mostrate.begin(), mostrate.end(), k) != mostrate.end();
            };
            for (int k = 1; k <= 14; ++k)
                nascondi(k, !mostrata(k));
            nascondi(15, !mostrata(15));
            nascondi(35, !mostrata(35));
            for (int k = 16; k <= 26; ++k)
                nascondi(k, !mostrata(k));
        };

        for (int k : {27, 28, 29, 31, 30, 32, 33, 34, 37, 39, 38})
            nascondi(k, true);
        for (int k = 40; k <= 50; ++k)
            nascondi(k, true);

        if (genere == FamigliaLac) {
            visibilita({3, 15, 35, 16});
            larghezza(3, 5000);
            larghezza(15, 800);
            larghezza(16, 800);
            larghezza(17, 800);
            larghezza(35, 800);
            larghezza(19, 0);
            titolo(15, QStringLiteral("Conf 1p"));
            titolo(16, QStringLiteral("Conf 12p"));
            titolo(17, QStringLiteral("Conf 36p"));
        } else if (genere == FamigliaLiquidi) {
            visibilita({3, 15, 35, 18, 19});
            larghezza(18, 500);
            titolo(18, QStringLiteral("P.P.C"));
            allinea(18, sgAlignCenterCenter);
            allineaTitolo(18, sgAlignCenterCenter);
            titolo(19, QStringLiteral("Conf. Cartone"));
            titolo(15, QStringLiteral("Confid."));
            larghezza(3, 5000);
            larghezza(15, 1000);
            larghezza(16, 0);
            larghezza(17, 0);
            larghezza(19, 1400);
            larghezza(35, 1000);
        } else if (genere == FamigliaLenti) {
            visibilita({3, 7, 10, 11, 15, 16, 17});
            larghezza(3, 3000);
            larghezza(7, 1500);
            larghezza(10, 600);
            larghezza(11, 1500);
            larghezza(15, 800);
            larghezza(16, 800);
            larghezza(17, 800);
            larghezza(19, 0);
            titolo(15, QStringLiteral("conf 10pz"));
            titolo(16, QStringLiteral("conf 50pz"));
            titolo(17, QStringLiteral("conf 100pz"));
        }

        for (int k : {35, 16, 17, 19, 15})
            passoColonna([&] { g.columns(k).style().setFormat(QStringLiteral("Currency")); });
        for (int k : {15, 16, 17, 19, 35})
            allinea(k, sgAlignRightCenter);
        for (int k : {5, 6})
            allinea(k, sgAlignCenterCenter);
        for (int k : {15, 16, 17, 19, 35})
            allineaTitolo(k, sgAlignRightCenter);
        for (int k : {5, 6})
            allineaTitolo(k, sgAlignCenterCenter);
        allinea(36, sgAlignCenterCenter);
        allineaTitolo(36, sgAlignCenterCenter);
        titolo(35, QStringLiteral("Pubbl."));
        griDati->show();
        imgFoto->show();
        lbNonDisp->hide();
        lbRicerca->hide();
    });
}

void fmContattologia::GestioneConfidenziale() {
    Trappa(QStringLiteral("GestioneConfidenziale"), [&] {
        const bool confidenziale = sessione().ModalitaConfidenziale;
        // A grid not yet bound (or left empty by a failed query) has none of these columns: the step is
        // skipped, as the layout skips it.
        for (int k : {16, 17, 19, 15})
            passoColonna([&] { griDati->columns(k).setHidden(confidenziale); });
        applicaConfidenzialePannelli(confidenziale);
    });
}

// --- keys --------------------------------------------------------------------------------------------

void fmContattologia::Form_KeyDown(int& keyCode, int) {
    Trappa(QStringLiteral("Form_KeyDown"), [&] {
        switch (keyCode) {
        case 107:
        case 109:
            break;
        case 13: {
            const int campo =
                txModello.indexOf(qobject_cast<CampoMascherato*>(anteprima_->controlloAttivo()));
            keyCode = 0;
            if (pannelloQuantitaAperto())
                lbAggiungi1_Click();
            else if (campo >= 0)
                // Enter in a search field runs the search, and only the search.
                txModello_KeyDown(campo, 13);
            else if (griDati->isVisible())
                griDati_DblClick();
            break;
        }
        case 121:
            keyCode = 0;
            if (pannelloQuantitaAperto()) lbAggiungi1_Click();
            break;
        case 122:
            keyCode = 0;
            sessione().ModalitaConfidenziale = !sessione().ModalitaConfidenziale;
            GestioneConfidenziale();
            break;
        case 27:
            keyCode = 0;
            if (pannelloDettaglioAperto())
                lbDettaglio_Click(1);
            else if (pannelloQuantitaAperto())
                chiudiQuantitaConEsc();
            else
                imgBack_Click();
            break;
        default:
            break;
        }
    });
}

void fmContattologia::Form_KeyPress(int& keyAscii) {
    keyAscii = TastoFiltrato(keyAscii, anteprima_->tooltipControlloAttivo());
}

void fmContattologia::txModello_KeyDown(int, int keyCode) {
    if (keyCode == 13) imgCerca_Click();
}

void fmContattologia::txModello_KeyPress(int, int& keyAscii) {
    sbVerifica_Tasto(keyAscii, anteprima_->tooltipControlloAttivo());
}

void fmContattologia::txModello_LostFocus(int indice) {
    if (inLostFocus_ || indice < 0 || indice >= txModello.size() || !txModello[indice]) return;
    inLostFocus_ = true;
    Trappa(QStringLiteral("txModello_LostFocus"), [&] {
        CampoMascherato* campo = txModello[indice];
        if (!campo->toolTip().isEmpty()) campo->setText(fnFormattaPotere(campo->text(), campo->toolTip()));
    });
    inLostFocus_ = false;
}

// --- grid events, purchase and detail panels -------------------------------------------------------

// --- purchase panel ----------------------------------------------------------------------------------

void fmContattologia::griDati_DblClick() {
    picQuantita->griDati_DblClick(adoMarchio->recordset(), famiglia(), {PotereMin, PotereMax, PassoPotere});
}

void fmContattologia::imgAggiungiCarrello_Click() {
    griDati_DblClick();
}

void fmContattologia::lbAggiungi1_Click() {
    picQuantita->lbAggiungi1_Click();
}

void fmContattologia::chiudiQuantitaConEsc() {
    picQuantita->chiudiConEsc();
}

bool fmContattologia::pannelloQuantitaAperto() const {
    return picQuantita->aperto();
}

// --- photo and detail panel --------------------------------------------------------------------------

void fmContattologia::griDati_RowColChange() {
    if (CaricamentoInCorso || griDati->isHidden()) return;
    Trappa(QStringLiteral("griDati_RowcolChange"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        // No current row reads as a Null photo name.
        const QVariant libero5 =
            articolo.eof() || articolo.bof() ? QVariant() : articolo.value(QStringLiteral("libero5"));
        if (libero5.isNull()) {
            fotoNonDisponibile(false);
            return;
        }
        const QString nome = TestoValore(libero5);
        if (nome.isEmpty()) {
            fotoNonDisponibile(true);
            return;
        }
        // The picture of the article before goes first: whatever happens next, it is not shown for this
        // one. CallFoto leaves an earlier file in place when this article has no stored photo.
        imgFoto->clear();
        if (!CallFoto(nome, TestoValore(articolo.value(QStringLiteral("CODICE"))))) {
            fotoNonDisponibile(false);
            return;
        }
        QPixmap foto;
        if (!foto.load(PercorsoProgramma(QStringLiteral("temp_foto.jpg")))) {
            lbNonDisp->show();
            throw Errore::immagineNonValida();
        }
        imgFoto->setPixmap(foto);
        imgFoto->show();
        lbNonDisp->hide();
    });
}

void fmContattologia::fotoNonDisponibile(bool nascondiFoto) {
    imgFoto->clear();
    if (nascondiFoto) imgFoto->hide();
    lbNonDisp->show();
}

void fmContattologia::imgFoto_Click() {
    Trappa(QStringLiteral("imgFoto_Click"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        // Without a current article (or with a Null model) the caption stays empty.
        QString modello;
        if (!articolo.eof() && !articolo.bof()) modello = articolo.textOrEmpty(QStringLiteral("MODELLO"));
        picFotoLarga->mostra(imgFoto->pixmap(), modello);
    });
}

void fmContattologia::imgDettaglioArticolo_Click() {
    Trappa(QStringLiteral("imgDettaglioArticolo_Click"), [&] {
        const Recordset& articolo = adoMarchio->recordset();
        if (articolo.recordCount() == 0) return;
        if (pannelloDettaglioAperto()) {
            lbDettaglio_Click(1);
            return;
        }
        picDettaglio->compila(famiglia(), articolo, imgFoto->pixmap());
        mostraLatoGriglia(false);
        const QRect esterno = frameGeometry();
        picDettaglio->move(esterno.width() / 2 - picDettaglio->width() / 2,
                           esterno.height() / 2 - picDettaglio->height() / 2);
        picDettaglio->show();
        picDettaglio->raise();
    });
}

void fmContattologia::imgDettaglioArticolo_MouseMove() {
    lbTastiMenu_MouseMove(0);
}

void fmContattologia::imgAggiungiCarrello_MouseMove() {
    lbTastiMenu_MouseMove(1);
}

void fmContattologia::lbDettaglio_Click(int) {
    picDettaglio->hide();
    mostraLatoGriglia(true);
}

bool fmContattologia::pannelloDettaglioAperto() const {
    return !picDettaglio->isHidden();
}

bool fmContattologia::pannelloAperto() const {
    return pannelloQuantitaAperto() || pannelloDettaglioAperto();
}

void fmContattologia::applicaConfidenzialePannelli(bool confidenziale) {
    picDettaglio->applicaConfidenziale(confidenziale);
    picQuantita->impostaConfidenziale(confidenziale);
}
