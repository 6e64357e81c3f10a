/*
 * Shows the login window, checks who is entering and hands over to the home page. The constructor
 * builds the controls, except the grid of the optician list, and reads no data. Form_Load then
 * opens the local database and prepares the fields for a shop or, at the head office, widens the
 * window with a searchable list. Enter in the password box, the confirm button and a double click
 * on the list all lead to butConferma_Click, which goes on only when TestLogin succeeds. The
 * member otticoScelto_ tells the two ways in apart: empty for typed credentials, filled while an
 * optician picked from the list is being logged in.
 */
#include "fmLogin.h"

#include "AccessoOttico.h"
#include "AggiornaDatabaseLocale.h"
#include "AperturaDatabase.h"
#include "CentraForm.h"
#include "ClausolaRicerca.h"
#include "CnAperta.h"
#include "ConfigurazioneLocale.h"
#include "Dialoghi.h"
#include "Disegni.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "ImpostazioniInstallazione.h"
#include "InfoProgramma.h"
#include "InviaOrdine.h"
#include "Navigazione.h"
#include "PannelloAttesa.h"
#include "SenzaSpazi.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Sfumatura.h"
#include "Tavolozza.h"
#include "TrascinaFinestra.h"
#include "Twips.h"
#include "ggiornaAccesso.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the function that opens the home page after a login. It is empty until
// impostaAperturaHomePage fills it, and butConferma_Click then falls back on MostraHomePage.
// Returning a reference lets the same accessor serve for setting and for calling.
std::function<void()>& aperturaHomePage() {
    static std::function<void()> apri;
    return apri;
}

// Sizes of the screen, in pixels.
constexpr int LarghezzaMarchio = 300; // the product band on the left
// The fields start at 340 and are 380 wide, so they end at 720 and leave 40 pixels on each side
// between the band (300) and the edge (760). With the head office's list the window is 760 + 480 =
// 1240 wide.
constexpr int LarghezzaAccesso = 760; // the band and the login fields: the shop station's width
constexpr int LarghezzaElenco = 480;  // the head office's optician list, on the right
constexpr int Altezza = 460;
constexpr int XCampi = 340;
constexpr int LarghezzaCampi = 380;

// Colours as 0x00BBGGRR.
constexpr uint32_t MarchioAlto = Tavolozza::TitoloSinistra;
constexpr uint32_t MarchioBasso = Tavolozza::TitoloDestra;

// The rules find their controls by object name, by class or by the "ruolo" property, so renaming a
// control in the constructor silently drops its look. A focused box gets a border one pixel
// thicker and a padding one pixel smaller (1 + 4 = 2 + 3 vertically, 1 + 9 = 2 + 8 sideways),
// which keeps the text from jumping. Character 42 is the asterisk.
const char* const Stile = R"(
fmLogin { background: #f7f9fb; }
QLabel[ruolo="etichetta"] { color: #4a5a6a; font-size: 12px; }
QLabel#lbTitolo { color: #0f2a47; font-size: 19px; font-weight: bold; letter-spacing: 1px; }
QLabel#lbProdotto { color: white; font-size: 40px; font-weight: bold; letter-spacing: 7px; background: transparent; }
QLabel#lbData { color: #d3e3ec; font-size: 13px; background: transparent; }
QLabel#lbVersione { color: #9fbccc; font-size: 12px; background: transparent; }
QLabel#lbSede { color: #9a5b00; font-size: 13px; font-weight: bold; letter-spacing: 1px; }
QLineEdit { border: 1px solid #b8c4cf; border-radius: 4px; padding: 4px 9px; font-size: 15px;
            background: white; color: #1b2a38; selection-background-color: #12607a; }
QLineEdit:focus { border: 2px solid #12607a; padding: 3px 8px; }
QLineEdit#txUte_1 { lineedit-password-character: 42; }
QPushButton { border-radius: 4px; font-size: 14px; min-height: 38px; }
QPushButton#butConferma { background: #12607a; color: white; border: none; font-weight: bold; }
QPushButton#butConferma:hover { background: #17779a; }
QPushButton#butConferma:pressed { background: #0e4c61; }
QPushButton#butEsci { background: white; color: #12607a; border: 1px solid #12607a; }
QPushButton#butEsci:hover { background: #eaf3f6; }
QPushButton:focus { outline: none; border: 2px solid #f0a020; }
QLabel#imgExit { border: none; background: transparent; border-radius: 4px; }
QLabel#imgExit:hover { background: #dde6ec; }
QFrame#picCollegamento { background: white; border: 1px solid #8fa6b6; border-top: 5px solid #12607a; border-radius: 3px; }
QFrame#picCollegamento QLabel { border: none; background: transparent; }
QLabel#lbCollegamento { color: #0f2a47; font-size: 14px; font-weight: bold; letter-spacing: 1px; }
QLabel#lbAttesa { color: #4a5a6a; font-size: 12px; }
QFrame#picOttici { background: #eef2f5; border: none; border-left: 1px solid #d0d9e0; }
QTableView { background: white; alternate-background-color: #f3f7fa; border: 1px solid #b8c4cf;
             selection-background-color: #12607a; selection-color: white; gridline-color: #e2e8ed;
             font-size: 13px; color: #1b2a38; }
QScrollBar:vertical { background: #eef2f5; width: 12px; margin: 0; }
QScrollBar::handle:vertical { background: #b8c4cf; border-radius: 4px; min-height: 30px; margin: 2px; }
QScrollBar::handle:vertical:hover { background: #8fa6b6; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QHeaderView { background: #dfe7ed; }
QHeaderView::section { background: #dfe7ed; color: #0f2a47; border: none; border-right: 1px solid #c8d3dc;
                       border-bottom: 1px solid #c8d3dc; padding: 4px 6px; font-weight: bold; font-size: 12px; }
)";

// The property is what the first QLabel rule of the style sheet selects on; it is set before the
// label is first shown, so the style needs no refresh. The parent given owns the label.
QLabel* etichetta(const QString& testo, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setProperty("ruolo", "etichetta");
    return l;
}

// The warehouse of the head office's list as a number for the query; a text that is no whole number
// is a type mismatch.
QVariant numeroMagazzino(const QString& testo) {
    // Text such as "12" gives 12, while "12a" or an empty text throws. The error is left to the
    // Trappa block around the caller, Form_Load or txCerca_KeyDown.
    bool ok = false;
    const qlonglong n = testo.toLongLong(&ok);
    if (!ok) throw Errore::tipoNonCorrispondente();
    return n;
}

} // namespace

// Takes effect at the next successful login. Passing an empty function brings MostraHomePage back.
void fmLogin::impostaAperturaHomePage(std::function<void()> apri) {
    aperturaHomePage() = std::move(apri);
}

// The frameless flag removes the system title bar, which is why the window has its own exit
// picture and handles dragging itself.
fmLogin::fmLogin(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("fmLogin");
    setWindowTitle("Lucenta - Accesso al Programma");
    // A plain QWidget subclass does not draw its style sheet background by itself; this attribute
    // makes Qt paint the fmLogin rule.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Stile);

    lbProdotto = new QLabel("PRAXILO", this);
    lbProdotto->setObjectName("lbProdotto");
    lbProdotto->setAlignment(Qt::AlignCenter);
    lbData = new QLabel(this);
    lbData->setObjectName("lbData");
    lbData->setAlignment(Qt::AlignCenter);
    lbVersione = new QLabel(this);
    lbVersione->setObjectName("lbVersione");
    lbVersione->setAlignment(Qt::AlignCenter);

    auto* titolo = new QLabel("ACCESSO AREA RISERVATA", this);
    titolo->setObjectName("lbTitolo");
    titolo->setGeometry(XCampi, 92, LarghezzaCampi, 30);
    etichetta("Codice Cliente", this)->setGeometry(XCampi, 152, LarghezzaCampi, 18);
    etichetta("Password", this)->setGeometry(XCampi, 224, LarghezzaCampi, 18);
    // Box 0 takes the customer code, box 1 the password. The event filter lets the window see
    // their keys first, which is how Enter reaches txUte_KeyDown.
    for (int i = 0; i < 2; ++i) {
        txUte[i] = new QLineEdit(this);
        txUte[i]->setObjectName(QString("txUte_%1").arg(i));
        txUte[i]->setGeometry(XCampi, i == 0 ? 172 : 244, LarghezzaCampi, 38);
        txUte[i]->installEventFilter(this);
    }
    // The password shows "*" for every character: the style sheet's password character, which the box
    // reads only on a style change once it is polished with the sheet.
    txUte[1]->setEchoMode(QLineEdit::Password);
    txUte[1]->ensurePolished();
    QEvent cambioStile(QEvent::StyleChange);
    QCoreApplication::sendEvent(txUte[1], &cambioStile);

    butEsci = new QPushButton("chiudi", this);
    butEsci->setObjectName("butEsci");
    butEsci->setGeometry(XCampi, 318, 180, 40);
    butEsci->setCursor(Qt::PointingHandCursor);
    butConferma = new QPushButton("entra", this);
    butConferma->setObjectName("butConferma");
    // The left edge is 340 + 380 - 180 = 540, so the button ends at 720, flush with the fields,
    // and 20 pixels separate it from the exit button, which ends at 520.
    butConferma->setGeometry(XCampi + LarghezzaCampi - 180, 318, 180, 40);
    butConferma->setCursor(Qt::PointingHandCursor);
    connect(butConferma, &QPushButton::clicked, this, [this] { butConferma_Click(); });
    connect(butEsci, &QPushButton::clicked, this, [this] { butEsci_Click(); });

    imgExit = new EtichettaAttiva({}, this);
    imgExit->setObjectName("imgExit");
    imgExit->setToolTip("Chiudi ");
    imgExit->setPixmap(Disegni::Chiudi(22, QColor(0x4a, 0x5a, 0x6a)));
    imgExit->setAlignment(Qt::AlignCenter);
    imgExit->setCursor(Qt::PointingHandCursor);
    connect(imgExit, &EtichettaAttiva::clic, this, [this] { imgExit_Click(); });

    // The head office's list of opticians.
    picOttici = new QFrame(this);
    picOttici->setObjectName("picOttici");
    lbSede = new QLabel("VERSIONE PER SEDE CENTRALE", picOttici);
    lbSede->setObjectName("lbSede");
    lbSede->setGeometry(16, 24, 400, 22);
    etichetta("ragione sociale", picOttici)->setGeometry(16, 62, 270, 18);
    etichetta("codice", picOttici)->setGeometry(298, 62, 166, 18);
    for (int i = 0; i < 2; ++i) {
        txCerca[i] = new QLineEdit(picOttici);
        txCerca[i]->setObjectName(QString("txCerca_%1").arg(i));
        txCerca[i]->setGeometry(i == 0 ? 16 : 298, 82, i == 0 ? 270 : 166, 36);
        txCerca[i]->installEventFilter(this);
    }
    picOttici->hide();
    // The label is hidden on its own besides its panel, so showing the panel alone would not bring
    // it back; mostraSede shows both.
    lbSede->hide();

    // The waiting panel, shown over the login fields while the server is asked.
    picCollegamento = new PannelloAttesa(this, "picCollegamento");
    picCollegamento->riga("lbCollegamento", "COLLEGAMENTO CON IL SERVER IN CORSO");
    picCollegamento->riga("lbAttesa", "l'operazione può richiedere qualche secondo...");
    picCollegamento->resize(420, 104);

    // Sets the order code, password, confirm, exit. Without it Tab would follow the order of
    // creation, in which the exit button comes before the confirm button.
    setTabOrder(txUte[0], txUte[1]);
    setTabOrder(txUte[1], butConferma);
    setTabOrder(butConferma, butEsci);
    // The size is fixed before the controls are placed because posizionaControlli works from the
    // current width.
    setFixedSize(LarghezzaAccesso, Altezza);
    posizionaControlli();
}

// Must run again after each change of the window's width. The exit picture follows the right edge:
// at 720 in the 760 pixel window, at 1200 in the 1240 pixel one.
void fmLogin::posizionaControlli() {
    lbProdotto->setGeometry(0, 196, LarghezzaMarchio, 56);
    lbData->setGeometry(0, 392, LarghezzaMarchio, 20);
    lbVersione->setGeometry(0, 414, LarghezzaMarchio, 20);
    picOttici->setGeometry(LarghezzaAccesso, 0, LarghezzaElenco, Altezza);
    imgExit->setGeometry(width() - 40, 8, 32, 32);
    // In the wide window the exit picture lies over the optician panel, so it has to be brought to
    // the front to be seen and clicked.
    imgExit->raise();
}

// Turns the shop layout into the head office one. It must come before caricaOttici, which uses the
// grid made here. A second call keeps the existing grid, so the double click is not connected
// twice.
void fmLogin::mostraSede() {
    // The grid of the list is made for the head office only: a shop's login comes up without it.
    if (!griOttici) {
        griOttici = new GrigliaDati(picOttici);
        griOttici->setObjectName("griOttici");
        // The list in the screen's own colours: deep teal headings, light rows.
        AspettoGriglia aspetto;
        // These colours read as BBGGRR too: 0x6E5412 is red 12, green 54, blue 6E.
        aspetto.sfondoIntestazione = 0x6E5412;
        aspetto.rigaSeconda = 0xF7F3EF;
        aspetto.selezione = 0x6E5412;
        aspetto.testoSelezione = 0xFFFFFF;
        griOttici->impostaAspetto(aspetto);
        // With a panel of 480 by 460 this gives a grid of 448 by 308, with margins of 16 at the
        // sides and 20 below.
        griOttici->setGeometry(16, 132, LarghezzaElenco - 32, Altezza - 132 - 20);
        connect(griOttici, &GrigliaDati::dblClick, this, [this] { griOttici_DblClick(); });
    }
    lbSede->show();
    picOttici->show();
    setFixedSize(LarghezzaAccesso + LarghezzaElenco, Altezza);
    posizionaControlli();
}

// Paints the band, the mark and the edge directly on the window; the labels are child widgets, so
// they appear on top of what is drawn here.
void fmLogin::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    QPainter p(this);
    DisegnaSfumatura(p, LarghezzaMarchio, height(), MarchioAlto, MarchioBasso, 1);
    // The product mark: a pair of lenses above the name.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.setBrush(QColor(255, 255, 255, 28));
    const int cy = 150;
    // The centres fall at x = 116 and 184. With a horizontal radius of 27 the inner rims are at
    // 143 and 157, so the bridge, drawn from 142 to 158, meets both lenses.
    p.drawEllipse(QPointF(LarghezzaMarchio / 2.0 - 34, cy), 27, 23);
    p.drawEllipse(QPointF(LarghezzaMarchio / 2.0 + 34, cy), 27, 23);
    QPainterPath ponte;
    ponte.moveTo(LarghezzaMarchio / 2.0 - 8, cy - 4);
    ponte.quadTo(LarghezzaMarchio / 2.0, cy - 12, LarghezzaMarchio / 2.0 + 8, cy - 4);
    // drawPath would also fill an open curve with the current brush, so the lens tint is removed
    // first.
    p.setBrush(Qt::NoBrush);
    p.drawPath(ponte);
    p.setPen(QPen(QColor(0x7f, 0xc4, 0xd8), 2));
    p.drawLine(LarghezzaMarchio / 2 - 40, 264, LarghezzaMarchio / 2 + 40, 264);
    // The accent under the title, and the window's edge.
    p.fillRect(QRect(XCampi, 126, 48, 3), QColor(0x12, 0x60, 0x7a));
    // Smoothing is turned off so that the one pixel outline stays sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xa9, 0xb8, 0xc4));
    p.setBrush(Qt::NoBrush);
    // A one pixel pen draws the right and bottom sides one pixel beyond the rectangle's size,
    // hence the two subtractions: at 760 wide the right side falls on x = 759, the last visible
    // column.
    p.drawRect(QRect(LarghezzaMarchio, 0, width() - LarghezzaMarchio - 1, height() - 1));
}

// Press and move pass on the same data, the buttons held and the position on the screen, so
// TrascinaFinestra can stand in for the missing title bar.
void fmLogin::mousePressEvent(QMouseEvent* evento) {
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}

void fmLogin::mouseMoveEvent(QMouseEvent* evento) {
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}

// Sees the keys of the four watched boxes before they do. Enter is consumed once its handler has
// run, even in the code box where the handler does nothing; other keys go on to the box and are
// typed as usual.
bool fmLogin::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Return and the keypad's Enter have different Qt codes; both become 13 so that the
        // handlers need a single test.
        const int codice =
            (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) ? 13 : tasto->key();
        for (int i = 0; i < 2; ++i) {
            if (oggetto == txUte[i]) {
                txUte_KeyDown(i, codice);
                return codice == 13;
            }
            if (oggetto == txCerca[i]) {
                txCerca_KeyDown(i, codice);
                return codice == 13;
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void fmLogin::AggiornaDatabase() {
    AggiornaDatabaseLocale();
}

// Needs the session's connIni already filled. The steps depend on each other: find the file, open
// it, read the configuration, update the database, and only then show the window. Orders left
// pending are settled last, and only if the whole block ran through.
void fmLogin::Form_Load() {
    Sessione& s = sessione();
    const ImpostazioniConnIni& ini = s.connIni;
    // An empty path or a folder fails this test as well as a missing file, and nothing is opened
    // in that case.
    if (!QFileInfo(ini.dbmaster).isFile()) {
        Servizi::dialoghi().avviso("Attenzione, errore nella ricerca del database principale (" +
                                   ini.dbmaster + "), contattare l' assistenza Praxilo");
        TerminaProgramma();
        return;
    }
    // Needed besides completato because leaving the block with return counts as a normal end: a
    // database that did not open would otherwise look like success. The program is ended after the
    // block, not inside it.
    bool databaseAperto = true;
    const bool completato = Trappa("TestLogin", [&] {
        // A database that did not open has had its message (the damaged-file one, or the error report):
        // without it the client cannot work, so the program ends as for a missing file.
        if (Apri_Databas(s.DbLocale, ini.dbmaster, "SI", "SI") != 1) {
            databaseAperto = false;
            return;
        }
        ApriConfigurazione();
        // The remembered password of an older file is kept in the clear no longer than this first read.
        ProteggiPasswordInChiaro(*s.DbLocale);
        AggiornaDatabase();

        lbData->setText(
            QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate(), "dddd d MMMM yyyy"));
        lbVersione->setText("release " + InfoProgramma::corrente().versione());

        // Any value other than "S" means a shop. The returns in this branch leave only the block,
        // so completato is still true after them and pending orders are still settled.
        if (ini.sede != "S") {
            CentraForm(this);
            show();
            activateWindow();
            if (ini.ipad == "S") {
                txUte[0]->setText("ADMIN");
                txUte[1]->setText(ImpostazioniInstallazione::valore("CodiceAmministratore"));
                txUte[1]->setFocus();
                return;
            }
            if (s.ModalitaTest) {
                const QString prova = ImpostazioniInstallazione::valore("CredenzialiProva");
                txUte[0]->setText(prova);
                txUte[1]->setText(prova);
                txUte[1]->setFocus();
                return;
            }
            // Only the customer code is filled in from the local configuration, so the cursor goes
            // to the password. With no record there is nothing to propose and the cursor starts on
            // the code.
            if (s.RsConfigurazione.recordCount() > 0) {
                s.RsConfigurazione.moveFirst();
                txUte[0]->setText(s.RsConfigurazione.text("codice_cliente"));
                txUte[1]->setFocus();
            } else {
                txUte[0]->setFocus();
            }
        } else {
            // The order matters: the grid must exist before the list is loaded into it, and
            // centring comes after the window has grown to its wide size.
            mostraSede();
            caricaOttici();
            CentraForm(this);
            show();
            activateWindow();
            txCerca[0]->setFocus();
        }
        if (s.ModalitaMaster) {
            const QString master = ImpostazioniInstallazione::valore("CredenzialiMaster");
            txUte[0]->setText(master);
            txUte[1]->setText(master);
        }
        picCollegamento->hide();
    });
    // An error leaves the block before its own hide, so the waiting panel is taken away here.
    if (!completato) picCollegamento->hide();
    if (!databaseAperto) {
        TerminaProgramma();
        return;
    }
    // An order that was on its way when the program last ended is settled before anything is sent,
    // with the login screen on show behind its message.
    if (completato) Trappa("SistemaInviiInSospeso", [] { SistemaInviiInSospeso(nullptr); });
}

// Builds the query from the filters that are filled in, adding each condition and its value
// together so that the question marks and parametri stay in step. Warehouse "3" and name "ros"
// give "where magazzino = ? and ragione_sociale like ?" with 3 and ros between percent signs. With
// no filter at all the whole table is listed. Errors are left to the caller's Trappa.
void fmLogin::caricaOttici() {
    const ImpostazioniConnIni& ini = sessione().connIni;
    QStringList condizioni;
    QVariantList parametri;
    // Both an empty setting and "0" stand for every warehouse.
    if (!ini.sede_magazzino_nr.isEmpty() && ini.sede_magazzino_nr != "0") {
        condizioni << "magazzino = ?";
        parametri << numeroMagazzino(ini.sede_magazzino_nr);
    }
    if (!txCerca[0]->text().isEmpty()) {
        condizioni << "ragione_sociale like ?";
        parametri << "%" + TestoPerLike(txCerca[0]->text()) + "%";
    }
    // Unlike the name, which matches anywhere in the text, the code must be typed in full.
    if (!txCerca[1]->text().isEmpty()) {
        condizioni << "codice_ottico = ?";
        parametri << txCerca[1]->text();
    }
    SqlOttici = "Select codice_ottico, ragione_sociale, localita from lc_ottici" +
                (condizioni.isEmpty() ? QString() : " where " + condizioni.join(" and ")) +
                " order by ragione_sociale ";
    parametriOttici_ = parametri;
    // The result is kept in a member because the grid is given its address and griOttici_DblClick
    // later reads the chosen row from it; a local recordset would be gone when this method
    // returns.
    rsOttici_ = CnAperta().interroga(SqlOttici, parametriOttici_);
    griOttici->setDataSource(&rsOttici_);
    // The list's layout: the code is there for the double click, not to be seen.
    griOttici->columns("codice_ottico").setHidden(true);
    griOttici->columns("ragione_sociale").setCaption("ragione sociale");
    griOttici->columns("ragione_sociale").setWidth(4608);
    griOttici->columns("localita").setCaption("localita");
    griOttici->columns("localita").setWidth(1800);
}

// Enter logs in from the password box only; in the code box it has no effect.
void fmLogin::txUte_KeyDown(int indice, int codiceTasto) {
    if (indice == 1 && codiceTasto == 13) butConferma_Click();
}

// Either search box reloads the list with both filters, whichever one Enter was pressed in. Typing
// alone does not query the server.
void fmLogin::txCerca_KeyDown(int, int codiceTasto) {
    Trappa("txCerca_KeyDown", [&] {
        if (codiceTasto == 13) caricaOttici();
    });
}

// Returns true only when the login went through. The result starts as false and is set just before
// each successful end, so a refused login, a missing field or a trapped error all give false and
// leave the window open for another try.
bool fmLogin::TestLogin() {
    bool esito = false;
    Trappa("TestLogin", [&] {
        const QString codice = SenzaSpazi(txUte[0]->text());
        const QString password = SenzaSpazi(txUte[1]->text());
        // For an optician picked from the list the password box has just been cleared, so the
        // check on empty boxes applies to typed logins only.
        if (!otticoScelto_ && (codice.isEmpty() || password.isEmpty())) {
            Servizi::dialoghi().messaggio("Compilare Codice Cliente e Password.", Dialoghi::Pulsanti::Ok,
                                          Dialoghi::Icona::Informazione);
            return;
        }
        // Centres the panel on the fields: 340 + 190 - 210 = 320 from the left. At 15 twips to the
        // pixel, 1050 is 70 pixels from the top.
        picCollegamento->move(XCampi + LarghezzaCampi / 2 - picCollegamento->width() / 2, PixelDaTwips(1050));
        picCollegamento->mostra();

        Sessione& s = sessione();
        const QString amministratore = ImpostazioniInstallazione::valore("CodiceAmministratore");
        if (!otticoScelto_ && codice.toUpper() == "ADMIN" && password.toUpper() == amministratore) {
            s.ModalitaAmministratore = true;
            s.UtentePortale = QString("ADMIN");
            s.PasswordPortale = amministratore;
            s.CodiceCliente = "admin";
            s.MagazzinoOttico = 0;
            picCollegamento->hide();
            esito = true;
            return;
        }

        const ConnessioneServer& cn = CnAperta();
        // The picked optician is looked up by code alone, the typed one by code and password. An
        // empty result means that no access was found.
        const std::optional<AccessoOttico> accesso = otticoScelto_
                                                         ? LeggiAccessoOtticoScelto(cn, *otticoScelto_)
                                                         : LeggiAccessoOttico(cn, codice, password);
        if (!accesso) {
            Servizi::dialoghi().avviso(
                "Attenzione, credenziali di accesso non valide, si prega di riprovare o "
                "contattare l'assistenza Praxilo.");
            picCollegamento->hide();
            return;
        }
        // A missing laboratory only brings a warning; the login carries on.
        if (!accesso->LinkLaboratorio)
            Servizi::dialoghi().avviso(
                "Attenzione, informazioni non trovate in lc_laboratorio per Identificativo: " +
                QString::number(accesso->LaboratorioOttico));
        // Reached only once an access has been found, so a refused attempt never registers
        // anything.
        RegistraAccessoOttico(*accesso);
        picCollegamento->hide();
        esito = true;
    });
    // Covers the paths that did not hide the panel themselves, such as an error during the query.
    if (!esito) picCollegamento->hide();
    return esito;
}

// The home page is opened before this window closes: by default Qt quits when the last visible
// window closes. If opening fails with an error, close is skipped and the login stays on screen.
void fmLogin::butConferma_Click() {
    Trappa("butConferma_Click", [&] {
        if (!TestLogin()) return;
        const Sessione& s = sessione();
        // The entry is recorded for connected shops only, never for the head office.
        if (s.connIni.sede != "S" && s.Connesso) ggiornaAccesso("entrata");
        if (aperturaHomePage())
            aperturaHomePage()();
        else
            MostraHomePage();
        close();
    });
}

void fmLogin::butEsci_Click() {
    close();
}

void fmLogin::imgExit_Click() {
    close();
}

// Logs in as the optician of the current row without typing. After checking the row and then the
// server, it sets otticoScelto_ and goes through the same butConferma_Click as a typed login.
void fmLogin::griOttici_DblClick() {
    Trappa("griOttici_DblClick", [&] {
        Recordset& rs = rsOttici_;
        if (rs.recordCount() == 0) return;
        // The trimmed code serves only for this test; the query and the login use the code exactly
        // as the list holds it.
        if (rs.isNull("codice_ottico") || SenzaSpazi(rs.text("codice_ottico")).isEmpty()) {
            Servizi::dialoghi().avviso("Attenzione, al cliente selezionato non è associata nessuna username");
            return;
        }
        const QString codice = rs.text("codice_ottico");
        // Whether the chosen optician still has a code and a password is asked of the server: the list
        // holds no passwords.
        const Recordset ottico =
            CnAperta().interroga("Select coalesce(max(trim(password) <> ''), 0) as con_password, count(*) "
                                 "as righe from lc_ottici where codice_ottico = ?",
                                 {codice});
        // An aggregate query without grouping returns one row even when nothing matches, so the
        // values can be read directly. Zero in righe means that the code is gone; coalesce turns
        // the null maximum of that case, or of null passwords, into 0. Two rows of which one has a
        // password give righe 2 and con_password 1.
        if (ottico.value("righe").toLongLong() == 0) {
            Servizi::dialoghi().avviso("Attenzione, al cliente selezionato non è associata nessuna username");
            return;
        }
        if (ottico.value("con_password").toLongLong() == 0) {
            Servizi::dialoghi().avviso("Attenzione, al cliente selezionato non è associata nessuna password");
            return;
        }
        txUte[0]->setText(codice);
        txUte[1]->clear();
        // Empties otticoScelto_ when the block ends, whether by return or by error. If it stayed
        // filled, the next typed login would skip the boxes and enter as this optician. It holds a
        // reference to the member, so the window object must still exist at that point.
        struct Scelta {
            std::optional<QString>& v;
            ~Scelta() { v.reset(); }
        } scelta{otticoScelto_};
        otticoScelto_ = codice;
        // The call runs to its end before scelta is destroyed, so TestLogin still finds the chosen
        // code.
        butConferma_Click();
    });
}
