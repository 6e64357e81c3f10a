/*
 * Leads the user through two manual steps and records that an answer was given. The constructor
 * creates every widget at its fixed place and hides those of the later stages; each click then
 * reveals the next stage: the link to step 2, the question with its two boxes, the result. Labels
 * have no click signal, so their clicks are recognised in eventFilter and handed to the matching
 * _Click method, while the check boxes use their own signal. Mostra runs Form_Load before the
 * window opens, so the batch file has been dealt with before the user is sent to look for it.
 * Failed file operations are thrown as error 75 inside the Trappa bodies.
 */
#include "fmRegistra.h"

#include "CarattereSchermo.h"
#include "ColoriVb.h"
#include "Dialoghi.h"
#include "Disegni.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Pixels. The window is fixed at this size and children are placed by absolute coordinates, so a
// change here means checking the positions in the constructor: the result rows already reach down
// to y = 614.
constexpr int Larghezza = 640;
constexpr int Altezza = 640;
constexpr int Margine = 32;

// Colours as 0x00BBGGRR.
constexpr uint32_t Sfondo = 0xE0E0E0;
constexpr uint32_t Riquadro = 0xFFFFFF;
// Read from the right: red D1, green D9, blue ED, a pale blue. Written in the usual RRGGBB order
// it would come out as a pale pink.
constexpr uint32_t RiquadroEvidenziato = 0xEDD9D1;

const char* const NomeComponente = "e24PaymentPipe.dll";

// The rules pick labels by the dynamic property "ruolo", which etichetta sets; a label without a
// role gets only the first rule. The radius of 19 is half of the 38-pixel side of the step numbers
// and makes them round.
const char* const Stile = R"(
QLabel { background: transparent; color: #262626; font-size: 13px; }
QLabel[ruolo="titolo"] { color: #8b1a1a; font-size: 19px; font-weight: bold; letter-spacing: 1px; }
QLabel[ruolo="numero"] { background: #8b1a1a; color: white; font-size: 20px; font-weight: bold;
                         border-radius: 19px; }
QLabel[ruolo="collegamento"] { color: #1c4c9c; font-size: 15px; font-weight: bold; text-decoration: underline; }
QLabel[ruolo="domanda"] { color: #1f1f1f; font-size: 15px; font-weight: bold; }
QLabel[ruolo="riuscito"] { color: #1b7a35; font-size: 15px; font-weight: bold; }
QLabel[ruolo="riuscito-collegamento"] { color: #1b7a35; font-size: 13px; text-decoration: underline; }
QLabel[ruolo="fallito"] { color: #8b1a1a; font-size: 15px; font-weight: bold; }
QLabel[ruolo="fallito-testo"] { color: #8b1a1a; font-size: 13px; }
QLabel#imgOK { border: 1px solid #9a9a9a; }
QCheckBox { font-size: 15px; font-weight: bold; color: #1f1f1f; spacing: 10px; }
QCheckBox::indicator { width: 18px; height: 18px; }
)";

// A write to the program folder that the system refused.
Errore erroreFile() {
    return Errore(75, "Errore di accesso al percorso/file");
}

// The program folder as the batch file names it: no trailing separator.
QString cartella() {
    QString c = CartellaProgramma();
    // The size test keeps a bare "/" from becoming empty: "/opt/quorvia//" gives "/opt/quorvia",
    // "/" stays "/".
    while (c.size() > 1 && c.endsWith('/'))
        c.chop(1);
    return c;
}

// A box has to be created before the labels that lie on it: siblings created later are stacked
// above, and its filled background would otherwise cover them.
QFrame* riquadro(QWidget* genitore, const QString& nome, const QRect& dove) {
    auto* f = new QFrame(genitore);
    f->setObjectName(nome);
    f->setGeometry(dove);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    QPalette p = f->palette();
    // A plain box frame is drawn in the palette's WindowText colour, so this sets the grey of the
    // outline.
    p.setColor(QPalette::WindowText, QColor(0xb4, 0xb4, 0xb4));
    f->setPalette(p);
    ColoriVb::impostaSfondo(f, Riquadro);
    return f;
}

} // namespace

fmRegistra::fmRegistra(QWidget* parent) : QDialog(parent) {
    setObjectName("fmRegistra");
    setModal(true);
    setFixedSize(Larghezza, Altezza);
    setStyleSheet(Stile);
    // Without tracking, moves with no button held would not reach mouseMoveEvent, and the first
    // box would keep its highlight.
    setMouseTracking(true);
    setFont(CarattereSchermoPixel(13));
    ColoriVb::impostaSfondo(this, Sfondo);

    const int largo = Larghezza - 2 * Margine;
    etichetta("lbMenu_0", "INSTALLAZIONE AGGIORNAMENTO QUORVIA", {Margine, 24, largo, 28}, "titolo");
    etichetta("lbMenu_2",
              "L'installazione dell'ultima versione di Quorvia per funzionare correttamente richiede un",
              {Margine, 64, largo, 20}, nullptr);
    etichetta("lbMenu_3",
              "aggiornamento aggiuntivo completabile in 2 semplici passaggi:", {Margine, 84, largo, 20},
              nullptr);

    // Step 1.
    shpMenu0 = riquadro(this, "shpMenu_0", {Margine, 120, largo, 156});
    etichetta("lbMenu_1", "1", {Margine + 20, 138, 38, 38}, "numero")->setAlignment(Qt::AlignCenter);
    lbMenuClick1 = etichetta("lbMenuClick1", "Cliccare QUI per aprire la cartella QUORVIA",
                             {Margine + 76, 138, 460, 24}, "collegamento");
    lbMenuClick1->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter see plain hover moves over the link as well.
    lbMenuClick1->setMouseTracking(true);
    const char* const istruzioni[4] = {"Dalla cartella che si aprirà,",
                                       "selezionare con il tasto destro del mouse il file \"registra\"",
                                       "e infine cliccare sulla voce \"Esegui come amministratore\".",
                                       "(confermare un eventuale richiesta di autorizzazione di Windows)"};
    // Rows 22 pixels apart: tops at 172, 194, 216 and 238. The last ends at 258, inside the box,
    // which ends at 276.
    for (int k = 0; k < 4; ++k)
        etichetta(QString("lbMenuClick2_%1").arg(k), QString::fromUtf8(istruzioni[k]),
                  {Margine + 76, 172 + 22 * k, 470, 20}, nullptr);

    lbFinePunto2 = etichetta("lbFinePunto2", "Cliccare QUI quando completato il punto 1",
                             {Margine, 292, largo, 24}, "collegamento");
    lbFinePunto2->setCursor(Qt::PointingHandCursor);
    // Hidden explicitly, because a child that is not appears together with its window.
    // lbMenuClick1_Click shows it.
    lbFinePunto2->hide();

    // Step 2.
    shpMenu2 = riquadro(this, "shpMenu_2", {Margine, 328, largo, 222});
    shpMenu2->hide();
    lbNumero2 = etichetta("lbNumeroPunto2", "2", {Margine + 20, 346, 38, 38}, "numero");
    lbNumero2->setAlignment(Qt::AlignCenter);
    lbNumero2->hide();
    lbFinale3 =
        etichetta("lbFinale_3", "E' comparsa questa finestra?", {Margine + 76, 352, 400, 24}, "domanda");
    lbFinale3->hide();
    imgOK = new QLabel(this);
    imgOK->setObjectName("imgOK");
    // The 320 x 140 picture plus the 1-pixel border the style sheet draws on each side.
    imgOK->setGeometry(Margine + 76, 388, 322, 142);
    imgOK->setPixmap(Disegni::ConfermaRegistrazione(320, 140));
    imgOK->hide();
    for (int i = 0; i < 2; ++i) {
        chkOpt[i] = new QCheckBox(i == 0 ? "SI" : "NO", this);
        chkOpt[i]->setObjectName(QString("chkOpt_%1").arg(i));
        chkOpt[i]->setGeometry(Margine + 430, 422 + 40 * i, 110, 28);
        chkOpt[i]->setCursor(Qt::PointingHandCursor);
        chkOpt[i]->hide();
        // clicked comes after the box has changed state and, unlike toggled, is not sent by
        // setChecked from code. The index is captured by value because the loop variable is gone
        // when the signal arrives.
        connect(chkOpt[i], &QCheckBox::clicked, this, [this, i] { chkOpt_Click(i); });
    }

    // The result.
    imgSi = new QLabel(this);
    imgSi->setObjectName("imgSi");
    imgSi->setPixmap(Disegni::Esito(true, 44));
    imgSi->setGeometry(Margine, 570, 44, 44);
    imgNo = new QLabel(this);
    imgNo->setObjectName("imgNo");
    imgNo->setPixmap(Disegni::Esito(false, 44));
    imgNo->setGeometry(Margine, 570, 44, 44);
    lbAggiornamentoOK[0] = etichetta("lbAggiornamentoOK_0", "AGGIORNAMENTO TERMINATO CON SUCCESSO",
                                     {Margine + 60, 568, largo - 60, 24}, "riuscito");
    lbAggiornamentoOK[1] =
        etichetta("lbAggiornamentoOK_1", "clicca qui per chiudere questa videata e tornare in Quorvia",
                  {Margine + 60, 594, largo - 60, 20}, "riuscito-collegamento");
    lbAggiornamentoNO[0] = etichetta("lbAggiornamentoNO_0", "L' AGGIORNAMENTO NON E' ANDATO A BUON FINE",
                                     {Margine + 60, 568, largo - 60, 24}, "fallito");
    lbAggiornamentoNO[1] =
        etichetta("lbAggiornamentoNO_1", "contattare il servizio clienti Quorvia per ricevere assistenza",
                  {Margine + 60, 594, largo - 60, 20}, "fallito-testo");
    // The hand cursor goes only to the labels whose click does something; the failure text is not
    // a link.
    for (QLabel* l : {lbAggiornamentoOK[0], lbAggiornamentoOK[1]})
        l->setCursor(Qt::PointingHandCursor);
    for (QWidget* w :
         {static_cast<QWidget*>(imgSi), static_cast<QWidget*>(imgNo),
          static_cast<QWidget*>(lbAggiornamentoOK[0]), static_cast<QWidget*>(lbAggiornamentoOK[1]),
          static_cast<QWidget*>(lbAggiornamentoNO[0]), static_cast<QWidget*>(lbAggiornamentoNO[1])})
        w->hide();
}

QLabel* fmRegistra::etichetta(const QString& nome, const QString& testo, const QRect& dove,
                              const char* ruolo) {
    auto* l = new QLabel(testo, this);
    l->setObjectName(nome);
    l->setGeometry(dove);
    // Set before the window is first shown, so the style sheet finds the role when it is first
    // applied. A role changed after that would need the widget to be restyled.
    if (ruolo) l->setProperty("ruolo", ruolo);
    // This is the only place that installs the filter, so eventFilter receives labels only and may
    // cast its object to QWidget. A label created without this method, such as imgOK, does not
    // react to clicks.
    l->installEventFilter(this);
    return l;
}

void fmRegistra::Mostra() {
    // Lives on the stack: exec blocks until the window closes, then the dialog and its children
    // are destroyed.
    fmRegistra finestra(QApplication::activeWindow());
    finestra.Form_Load();
    finestra.exec();
}

QByteArray fmRegistra::RigaRegistra(const QString& cartella) {
    // For "C:/Quorvia" the line is regsvr32 C:/Quorvia\e24PaymentPipe.dll, 40 bytes with CR LF.
    return ("regsvr32 " + cartella + "\\" + NomeComponente + "\r\n").toLocal8Bit();
}

void fmRegistra::Form_Load() {
    Trappa("Form_Load", [&] {
        setWindowTitle("Registrazione componenti aggiuntivi - Versione 1.0");
        // A folder of that name counts as missing too. The return leaves only this lambda: no
        // batch file is written, one from an earlier run stays as it was, and Mostra still opens
        // the window.
        if (!QFileInfo(PercorsoProgramma(NomeComponente)).isFile()) {
            Servizi::dialoghi().avviso(QString("Attenzione, il componente aggiuntivo ") + NomeComponente +
                                       " non è stato trovato. " + "Contattare l'assistenza.");
            return;
        }
        const QString percorso = PercorsoProgramma("registra.bat");
        // A file that cannot be removed, for instance because it is in use, ends here with error
        // 75 before anything is written.
        if (QFileInfo::exists(percorso) && !QFile::remove(percorso)) throw erroreFile();
        QFile bat(percorso);
        if (!bat.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw erroreFile();
        const QByteArray riga = RigaRegistra(cartella());
        // A short write counts as a failure, since a cut-off command line would be of no use.
        if (bat.write(riga) != riga.size()) throw erroreFile();
        // QFile buffers, so a full disk may show up only when the data is flushed. close() returns
        // nothing, hence the check before it.
        if (!bat.flush()) throw erroreFile();
        bat.close();
    });
}

void fmRegistra::lbMenuClick1_Click() {
    Trappa("lbMenuClick1_Click", [&] {
        // The folder with its trailing separator, as the system's file browser opens it.
        if (!Servizi::shell().apri(cartella() + "/"))
            Servizi::dialoghi().avviso("Attenzione, non è stato possibile aprire la cartella QUORVIA: " +
                                       cartella());
        // Reached even when the folder could not be opened: the warning does not block step 2.
        lbFinePunto2->show();
    });
}

void fmRegistra::lbFinePunto2_Click() {
    // Clicking again changes nothing, as show() on a visible widget has no effect. The link itself
    // stays visible.
    for (QWidget* w :
         {static_cast<QWidget*>(shpMenu2), static_cast<QWidget*>(lbNumero2), static_cast<QWidget*>(lbFinale3),
          static_cast<QWidget*>(imgOK), static_cast<QWidget*>(chkOpt[0]), static_cast<QWidget*>(chkOpt[1])})
        w->show();
}

void fmRegistra::chkOpt_Click(int) {
    Trappa("chkOpt_Click", [&] {
        const bool si = chkOpt[0]->isChecked();
        // The boxes are independent, so both states are read whichever was clicked, and SI wins:
        // both ticked shows success, NO alone shows failure, neither hides both results.
        const bool no = !si && chkOpt[1]->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(lbAggiornamentoOK[0]),
                           static_cast<QWidget*>(lbAggiornamentoOK[1]), static_cast<QWidget*>(imgSi)})
            w->setVisible(si);
        for (QWidget* w : {static_cast<QWidget*>(lbAggiornamentoNO[0]),
                           static_cast<QWidget*>(lbAggiornamentoNO[1]), static_cast<QWidget*>(imgNo)})
            w->setVisible(no);
        // Written at each click, whatever the answer, even when a box is cleared; Truncate leaves
        // it at zero bytes. The result is already on screen by now, so a failure here does not
        // take it back.
        QFile marcatore(PercorsoProgramma("e24PaymentPipe.txt"));
        if (!marcatore.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw erroreFile();
        marcatore.close();
    });
}

void fmRegistra::lbAggiornamentoOK_Click(int) {
    // Ends the exec() in Mostra, which ignores the result code.
    done(QDialog::Accepted);
}

void fmRegistra::lbAggiornamentoNO_Click(int) {}

void fmRegistra::coloreRiquadro1(uint32_t colore) {
    // Called for each mouse move, so the colour is set only when it really changes.
    if (ColoriVb::sfondo(shpMenu0) != colore) ColoriVb::impostaSfondo(shpMenu0, colore);
}

// Returning true consumes the event, false lets the label handle it. Enter over the link colours
// the box and goes on; a move stops here.
bool fmRegistra::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (oggetto == lbMenuClick1 && (tipo == QEvent::MouseMove || tipo == QEvent::Enter)) {
        coloreRiquadro1(RiquadroEvidenziato);
        // Passed on to the window, the move would take the colour back at once.
        if (tipo == QEvent::MouseMove) return true;
    }
    if (tipo == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        auto* w = static_cast<QWidget*>(oggetto);
        // Qt sends the release to the label where the button was pressed, even if the pointer has
        // left it since. The rectangle test drops such clicks: press on the link, drag away,
        // release, and nothing happens. The position is relative to the label, as rect() is.
        if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint())) {
            if (oggetto == lbMenuClick1) {
                lbMenuClick1_Click();
                return true;
            }
            if (oggetto == lbFinePunto2) {
                lbFinePunto2_Click();
                return true;
            }
            for (int i = 0; i < 2; ++i) {
                if (oggetto == lbAggiornamentoOK[i]) {
                    lbAggiornamentoOK_Click(i);
                    return true;
                }
                if (oggetto == lbAggiornamentoNO[i]) {
                    // The handler is empty, but the release is still consumed and does not travel
                    // on to the window.
                    lbAggiornamentoNO_Click(i);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void fmRegistra::mouseMoveEvent(QMouseEvent* evento) {
    // The pointer is over the window's own surface and so off the link: the highlight is taken
    // back.
    coloreRiquadro1(Riquadro);
    QDialog::mouseMoveEvent(evento);
}
