/*
 * Copies photo files into the binario column of lc_articoli_foto from a frameless window, with one
 * UPDATE for a row whose file could be read. The loop runs on the GUI thread and pumps events
 * between rows, so a close request can arrive while cmAvviaUpload_Click is still on the stack. Two
 * flags handle that: uploadInCorso_ makes closeEvent hide the window instead of closing it, and
 * interrompi_ makes the loop stop, after which the click handler closes the window itself. Mostra
 * holds the single instance through a guarded pointer that empties when the window is deleted.
 */
#include "fmUploadImmagini.h"

#include "CarattereSchermo.h"
#include "CentraForm.h"
#include "CnAperta.h"
#include "ComandoIndietro.h"
#include "Dialoghi.h"
#include "Disegni.h"
#include "GestioneErrore.h"
#include "PaginaIniziale.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sfumatura.h"
#include "Tavolozza.h"
#include "TrascinaFinestra.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int Larghezza = 560;
constexpr int Altezza = 300;
constexpr int AltezzaTitolo = 84;

// Colours as 0x00BBGGRR: the title band, left to right.
constexpr uint32_t TitoloSinistra = Tavolozza::TitoloSinistra;
constexpr uint32_t TitoloDestra = Tavolozza::TitoloDestra;

// How many skipped files the closing message names one by one.
constexpr int NomiMostrati = 15;

const char* const Stile = R"(
QLabel#lbMenu_1 { color: white; font-size: 20px; font-weight: bold; letter-spacing: 1px; background: transparent; }
QLabel#lbAggiorno { color: #0f2a47; font-size: 14px; font-weight: bold; background: transparent; }
QLabel#lbCartella { color: #5a6a7a; font-size: 12px; background: transparent; }
QPushButton#cmAvviaUpload { background: #12607a; color: white; border: none; border-radius: 4px; font-size: 15px;
                            font-weight: bold; padding: 0 22px; }
QPushButton#cmAvviaUpload:hover { background: #17779a; }
QPushButton#cmAvviaUpload:pressed { background: #0e4c61; }
QPushButton#cmAvviaUpload:disabled { background: #9fb3bd; color: #eef3f5; }
QPushButton#cmAvviaUpload:focus { border: 2px solid #f0a020; }
QProgressBar { border: none; background: #dde5eb; border-radius: 4px; }
QProgressBar::chunk { background: #12607a; border-radius: 4px; }
)";

// A QPointer goes back to null when the window deletes itself on closing, and that is how Mostra
// knows it must build a new one.
QPointer<fmUploadImmagini>& finestraAperta() {
    static QPointer<fmUploadImmagini> f;
    return f;
}

// cleanPath removes doubled slashes and a trailing one; LeggiFoto compares path prefixes against
// this form, so both sides must be cleaned the same way.
QString cartellaFoto() {
    return QDir::cleanPath(CartellaProgramma() + "/img");
}

// The closing message of a run that skipped files.
QString MessaggioSaltate(const QStringList& saltate) {
    QString testo = QString("Attenzione, upload terminato con foto non caricate.\r\nFile mancanti o non "
                            "leggibili (%1; le righe conservano la foto che avevano):")
                        .arg(saltate.size());
    // With 20 skipped files the loop writes 15 names and the line after it adds "... e altre 5".
    for (qsizetype i = 0; i < saltate.size() && i < NomiMostrati; ++i)
        testo += "\r\n" + (saltate[i].isEmpty() ? QString("(nome vuoto)") : saltate[i]);
    if (saltate.size() > NomiMostrati)
        testo += QString("\r\n... e altre %1").arg(saltate.size() - NomiMostrati);
    return testo;
}

} // namespace

fmUploadImmagini::fmUploadImmagini(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("fmUploadImmagini");
    setWindowTitle("UPLOAD IMMAGINI");
    setFixedSize(Larghezza, Altezza);
    setStyleSheet(Stile);
    // Makes move events arrive with no button held as well; the held buttons are passed on to
    // TrascinaFinestra.
    setMouseTracking(true);
    setFont(CarattereSchermoPixel(13));

    indietro_ = new ComandoIndietro(this, ComandoIndietro::finestra());
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });

    lbMenu1 = new QLabel("UPLOAD IMMAGINI", this);
    lbMenu1->setObjectName("lbMenu_1");
    lbMenu1->setGeometry(82, 0, 400, AltezzaTitolo);
    lbMenu1->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    lbCartella = new QLabel(this);
    lbCartella->setObjectName("lbCartella");
    lbCartella->setGeometry(30, AltezzaTitolo + 22, Larghezza - 60, 18);
    lbCartella->setAlignment(Qt::AlignCenter);

    cmAvviaUpload = new QPushButton("AVVIA UPLOAD", this);
    cmAvviaUpload->setObjectName("cmAvviaUpload");
    cmAvviaUpload->setIcon(Disegni::Caricamento(48, Qt::white));
    cmAvviaUpload->setIconSize(QSize(22, 22));
    cmAvviaUpload->setGeometry((Larghezza - 240) / 2, AltezzaTitolo + 62, 240, 48);
    cmAvviaUpload->setCursor(Qt::PointingHandCursor);
    connect(cmAvviaUpload, &QPushButton::clicked, this, [this] { cmAvviaUpload_Click(); });

    lbAggiorno = new QLabel(this);
    lbAggiorno->setObjectName("lbAggiorno");
    lbAggiorno->setGeometry(30, AltezzaTitolo + 140, Larghezza - 60, 24);
    lbAggiorno->setAlignment(Qt::AlignCenter);

    barAvanzamento = new QProgressBar(this);
    barAvanzamento->setObjectName("barAvanzamento");
    barAvanzamento->setGeometry(60, AltezzaTitolo + 178, Larghezza - 120, 8);
    barAvanzamento->setTextVisible(false);
    // Stays hidden until a run finds at least one row.
    barAvanzamento->hide();

    lbCartella->setText("Foto lette dalla cartella " + QDir::toNativeSeparators(cartellaFoto()));
    lbCartella->setToolTip(QDir::toNativeSeparators(cartellaFoto()));
}

void fmUploadImmagini::Mostra(QWidget* sopra) {
    QPointer<fmUploadImmagini>& aperta = finestraAperta();
    if (!aperta) {
        aperta = new fmUploadImmagini;
        // An accepted close deletes the object, so nothing may keep a plain pointer to it;
        // finestraAperta is cleared by that deletion.
        aperta->setAttribute(Qt::WA_DeleteOnClose);
        // Centre on centre: with the home page centred at (960, 540) and this window's own centre
        // at (279, 149), the top left corner goes to (681, 391).
        if (sopra)
            MettiNelloSchermo(aperta, sopra->frameGeometry().center() - aperta->rect().center());
        else
            CentraForm(aperta);
    }
    aperta->show();
    aperta->raise();
    aperta->activateWindow();
}

std::optional<QByteArray> fmUploadImmagini::LeggiFoto(const QString& nome) {
    if (nome.isEmpty()) return std::nullopt;
    const QString cartella = cartellaFoto();
    const QString percorso = QDir::cleanPath(cartella + "/" + nome);
    // The slash is part of the test. With the folder /app/img, the name "../img2/a.jpg" cleans to
    // /app/img2/a.jpg, which begins with /app/img but not with /app/img/, and is refused;
    // "sub/a.jpg" passes.
    if (!percorso.startsWith(cartella + "/")) return std::nullopt;
    if (!QFileInfo(percorso).isFile()) return std::nullopt;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray byte = file.readAll();
    // readAll has no failure value of its own, so a read broken off halfway shows up in the file's
    // error state. An empty file is no error and returns an empty array, which counts as a photo
    // read.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return byte;
}

void fmUploadImmagini::cmAvviaUpload_Click() {
    // Events are pumped during the loop, so a second call could start inside the first one.
    if (uploadInCorso_) return;
    uploadInCorso_ = true;
    interrompi_ = false;
    cmAvviaUpload->setEnabled(false);
    // The window can be destroyed while events are pumped. This guard lives on the stack and tells
    // whether members may still be touched.
    QPointer<fmUploadImmagini> io(this);
    QStringList saltate;
    // Stays false when the block below ends early, by a stop or by an error, so the closing
    // message appears after a complete pass.
    bool finito = false;
    Trappa("cmAvviaUpload_Click", [&] {
        ConnessioneServer& cn = CnAperta();
        // The article code and the file name only: every row's picture is read from its file, not fetched.
        Recordset righe = cn.interroga(
            "Select codice, libero5 from lc_articoli_foto where not isnull(libero5) order by libero5");
        barAvanzamento->setRange(0, int(righe.recordCount()));
        barAvanzamento->setValue(0);
        barAvanzamento->setVisible(righe.recordCount() > 0);
        int fatte = 0;
        for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
            // Lets a pending close or back click through before the row is begun; the second call,
            // after the caption is set, lets the caption be painted before the file is read.
            // Either one can end the window, hence the same test after both.
            QCoreApplication::processEvents();
            // Leaves the lambda, not the method: the clean-up after Trappa still runs.
            if (!io || interrompi_) return;
            const QString nome = righe.text("libero5");
            lbAggiorno->setText("Foto: " + nome);
            QCoreApplication::processEvents();
            if (!io || interrompi_) return;
            const std::optional<QByteArray> foto = LeggiFoto(nome);
            if (foto)
                // The rows of the article and file (a Null code matches a Null code): rows alike get the
                // same bytes.
                cn.esegui("update lc_articoli_foto set binario = ? where codice <=> ? and libero5 = ?",
                          {*foto, righe.value("codice"), righe.value("libero5")});
            else
                saltate << nome;
            // Skipped rows count too, so the bar reaches its end on a complete run.
            barAvanzamento->setValue(++fatte);
        }
        finito = true;
    });
    if (!io) return;
    // Must be cleared before the close() below, or closeEvent would take the run as still going
    // and hide the window again.
    uploadInCorso_ = false;
    cmAvviaUpload->setEnabled(true);
    if (interrompi_) {
        close();
        return;
    }
    if (finito)
        Servizi::dialoghi().avviso(saltate.isEmpty() ? QString("Finito!") : MessaggioSaltate(saltate));
}

void fmUploadImmagini::imgBack_Click() {
    Trappa("imgBack_Click", [&] {
        // The home page is restored first; during a run the close() that follows merely hides this
        // window and asks the loop to stop.
        ChiusuraVersoHome();
        close();
    });
}

void fmUploadImmagini::closeEvent(QCloseEvent* evento) {
    // The loop is still on the stack and uses this object. Ignoring the event keeps the
    // delete-on-close attribute from acting until the loop has ended.
    if (uploadInCorso_) {
        interrompi_ = true;
        hide();
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void fmUploadImmagini::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf4, 0xf7, 0xfa));
    QPixmap banda(Larghezza, AltezzaTitolo);
    Sfumatura(banda, TitoloSinistra, TitoloDestra, 2);
    p.drawPixmap(0, 0, banda);
    p.setPen(QColor(0x9a, 0xad, 0xbd));
    p.setBrush(Qt::NoBrush);
    // A one pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void fmUploadImmagini::mousePressEvent(QMouseEvent* evento) {
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}

void fmUploadImmagini::mouseMoveEvent(QMouseEvent* evento) {
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}
