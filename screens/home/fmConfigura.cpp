/*
 * Lets the user enter an optician's code and password, fetches the shop's data from the server,
 * stores them in the local configuration and brings the session in line. Mostra builds the dialog
 * and Form_Load fills the boxes from the stored row; after that txDati_Change follows the edits.
 * Changing the code or the password empties the shop data, so a filled name in txDati[2] tells the
 * other methods that the pair has its data. Command1_Click imports, imgMenu_Click saves and
 * closes, imgBack_Click checks and closes. DatiModificati ties them together: edits set it and a
 * completed save clears it.
 */
#include "fmConfigura.h"

#include "AccessoOttico.h"
#include "AperturaDatabase.h"
#include "CarattereSchermo.h"
#include "CentraForm.h"
#include "CnAperta.h"
#include "ComandoIndietro.h"
#include "ConfigurazioneLocale.h"
#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "Disegni.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "PaginaIniziale.h"
#include "PannelloAttesa.h"
#include "SenzaSpazi.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Sfumatura.h"
#include "Tavolozza.h"
#include "TrascinaFinestra.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window, in pixels: the title band above the main panel `pic`.
constexpr int Larghezza = 700;
constexpr int Altezza = 600;
// The main panel gets what remains below the band: 600 - 84 = 516 pixels.
constexpr int AltezzaTitolo = 84;

// Colours as 0x00BBGGRR: the main panel's and the busy panel's gradient, top to bottom.
constexpr uint32_t SfumaturaInizio = 0xE0E0E0;
constexpr uint32_t SfumaturaFine = 0x808080;
// The title band.
constexpr uint32_t TitoloSinistra = Tavolozza::TitoloSinistra;
constexpr uint32_t TitoloDestra = Tavolozza::TitoloDestra;

// The rules find their widgets by object name or by the property "ruolo", so renaming either in
// the constructor silently drops the style. A focused box gains one pixel of border and loses one
// of padding (1 + 3 = 2 + 2 vertically, 1 + 8 = 2 + 7 horizontally), so its text does not jump.
const char* const Stile = R"(
QLabel[ruolo="etichetta"] { color: #1f2d3a; font-size: 13px; font-weight: bold; background: transparent; }
QLabel[ruolo="nota"] { color: #b0101e; font-size: 13px; background: transparent; }
QLabel[ruolo="nota-forte"] { color: #b0101e; font-size: 13px; font-weight: bold; background: transparent; }
QLabel#lbMenu_1 { color: white; font-size: 20px; font-weight: bold; letter-spacing: 1px; background: transparent; }
QLabel#lbMenu_0 { color: white; background: transparent; }
QLineEdit { border: 1px solid #8c99a5; border-radius: 3px; padding: 3px 8px; font-size: 15px;
            background: white; color: #1b2a38; selection-background-color: #12607a; }
QLineEdit:focus { border: 2px solid #12607a; padding: 2px 7px; }
QLineEdit:disabled { background: #e0e0e0; color: #27343f; border: 1px solid #b3bcc4; }
QLineEdit#txDati_1 { lineedit-password-character: 42; }
QPushButton#Command1 { background: #12607a; color: white; border: none; border-radius: 4px; font-size: 13px;
                       font-weight: bold; padding: 0 14px; }
QPushButton#Command1:hover { background: #17779a; }
QPushButton#Command1:pressed { background: #0e4c61; }
QPushButton#Command1:focus { border: 2px solid #f0a020; }
QFrame#Shape2 { background: rgba(255, 255, 255, 150); border: 1px solid #9aa6b0; border-radius: 6px; }
QFrame#picCollegamento { border: 1px solid #3c4a56; border-top: 5px solid #12607a; }
QFrame#picCollegamento QLabel { background: transparent; border: none; color: #12202c; }
QLabel#lbArticoloDettaglio_9 { font-size: 14px; font-weight: bold; letter-spacing: 1px; }
QLabel#lbArticoloDettaglio_10 { font-size: 12px; }
QLabel#imgMenu_0 { border: none; background: transparent; border-radius: 22px; }
QLabel#imgMenu_0:hover { background: rgba(255, 255, 255, 30); }
)";

// The administrator entry: code "ADMIN" and the administrator code (upper case, as installations
// write it) as password, both typed in any case, blanks around them ignored. A missing setting matches
// no password.
bool CredenzialiAmministratore(const QString& codice, const QString& password) {
    const QString amministratore = ImpostazioniInstallazione::valore("CodiceAmministratore");
    return SenzaSpazi(codice).toUpper() == "ADMIN" && !amministratore.isEmpty() &&
           SenzaSpazi(password).toUpper() == amministratore;
}

// The property is set before the label is first shown, so the style sheet finds it when the label
// is polished. Changing it later would need a new polish to take effect.
QLabel* didascalia(QWidget* genitore, const QString& testo, const char* ruolo, const QRect& dove) {
    auto* l = new QLabel(testo, genitore);
    l->setProperty("ruolo", ruolo);
    l->setGeometry(dove);
    return l;
}

const QString MessaggioNessunOttico =
    QStringLiteral("Attenzione, nessun Ottico trovato, modificare i dati di accesso e riprovare.");

} // namespace

// Builds the widgets and connects them but reads no data, which is left to Form_Load. The order of
// creation matters, because a later sibling lies above an earlier one: Shape2 comes before the
// fields it frames, and picCollegamento comes last to cover them.
fmConfigura::fmConfigura(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("fmConfigura");
    setWindowTitle("CONFIGURAZIONE PROGRAMMA");
    setModal(true);
    setFixedSize(Larghezza, Altezza);
    setStyleSheet(Stile);
    // Without tracking, moves arrive only while a button is held. The window, pic and lbMenu[0]
    // all need it, so that the "salva" effect goes on and off as the pointer passes.
    setMouseTracking(true);
    setFont(CarattereSchermoPixel(13));

    // The title band: back picture, title, save picture and caption.
    indietro_ = new ComandoIndietro(this, ComandoIndietro::finestra());
    connect(indietro_, &ComandoIndietro::clic, this, [this] { imgBack_Click(); });

    lbMenu[1] = new QLabel("CONFIGURAZIONE PROGRAMMA", this);
    lbMenu[1]->setObjectName("lbMenu_1");
    lbMenu[1]->setGeometry(82, 0, 440, AltezzaTitolo);
    lbMenu[1]->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    imgMenu0 = new EtichettaAttiva({}, this);
    imgMenu0->setObjectName("imgMenu_0");
    imgMenu0->setToolTip("Salva informazioni");
    imgMenu0->setPixmap(Disegni::Salva(36, Qt::white));
    imgMenu0->setAlignment(Qt::AlignCenter);
    imgMenu0->setGeometry(570, 20, 44, 44);
    imgMenu0->setCursor(Qt::PointingHandCursor);
    // The picture and its caption act as one command: both events pass through eventFilter for the
    // highlight. The picture reports its click by signal, while the caption is a plain QLabel
    // whose click the filter has to detect.
    imgMenu0->installEventFilter(this);
    connect(imgMenu0, &EtichettaAttiva::clic, this, [this] { imgMenu_Click(0); });
    lbMenu[0] = new QLabel("salva", this);
    lbMenu[0]->setObjectName("lbMenu_0");
    lbMenu[0]->setGeometry(618, 20, 76, 44);
    lbMenu[0]->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lbMenu[0]->setCursor(Qt::PointingHandCursor);
    lbMenu[0]->setMouseTracking(true);
    lbMenu[0]->installEventFilter(this);
    impostaCaratteriMenu(false);

    // The main panel.
    pic = new QFrame(this);
    pic->setObjectName("pic");
    pic->setGeometry(0, AltezzaTitolo, Larghezza, Altezza - AltezzaTitolo);
    pic->setMouseTracking(true);
    pic->installEventFilter(this);

    const int x = 40, larghezzaAccesso = 240;
    lbArticoloDettaglio[0] = didascalia(pic, "Codice Ottico", "etichetta", {x, 26, 200, 18});
    lbArticoloDettaglio[1] = didascalia(pic, "Password", "etichetta", {x, 92, 200, 18});
    lbArticoloDettaglio[2] =
        didascalia(pic, "(contatta Lucenta per avere il tuo Codice e Password)", "nota", {310, 52, 360, 22});
    lbArticoloDettaglio[8] = didascalia(pic, "oppure", "nota-forte", {310, 98, 360, 20});
    lbArticoloDettaglio[7] = didascalia(
        pic, "inserire codice ottico: KAVO e password: KAVO per provare la dimostrazione del programma.",
        "nota", {310, 118, 360, 40});
    lbArticoloDettaglio[7]->setWordWrap(true);
    lbArticoloDettaglio[2]->setWordWrap(true);

    // The shop-data block: its frame first, so that it lies behind the captions and the fields.
    Shape2 = new QFrame(pic);
    Shape2->setObjectName("Shape2");
    Shape2->setGeometry(24, 214, Larghezza - 48, 282);
    const int xs = 44, larghezzaBlocco = Larghezza - 2 * xs;
    lbArticoloDettaglio[3] = didascalia(pic, "Ragione Sociale", "etichetta", {xs, 230, 300, 18});
    lbArticoloDettaglio[4] = didascalia(pic, "Indirizzo", "etichetta", {xs, 292, 300, 18});
    lbArticoloDettaglio[5] = didascalia(pic, "Località", "etichetta", {xs, 354, 300, 18});
    lbArticoloDettaglio[6] = didascalia(pic, "Partita Iva", "etichetta", {xs, 416, 300, 18});

    // Boxes by index: 0 code, 1 password, 2 name, 3 address, 4 postal code, 5 town, 6 province, 7
    // VAT number. Form_Load, Command1_Click and imgMenu_Click rely on this order. Boxes 4 to 6
    // share a row of 700 - 88 = 612 pixels: 44 to 134, 144 to 576 and 586 to 656, with gaps of 10.
    const QRect posizioni[8] = {{x, 46, larghezzaAccesso, 34},
                                {x, 112, larghezzaAccesso, 34},
                                {xs, 250, larghezzaBlocco, 32},
                                {xs, 312, larghezzaBlocco, 32},
                                {xs, 374, 90, 32},
                                {xs + 100, 374, larghezzaBlocco - 100 - 80, 32},
                                {xs + larghezzaBlocco - 70, 374, 70, 32},
                                {xs, 436, 240, 32}};
    for (int i = 0; i < 8; ++i) {
        txDati[i] = new QLineEdit(pic);
        txDati[i]->setObjectName(QString("txDati_%1").arg(i));
        txDati[i]->setGeometry(posizioni[i]);
        // Only the code and the password take input; the shop data come from the import.
        txDati[i]->setEnabled(i < 2);
        // The signal also fires for setText when the text really changes, so code that fills a box
        // runs txDati_Change as typing does.
        connect(txDati[i], &QLineEdit::textChanged, this, [this, i] { txDati_Change(i); });
    }
    txDati[4]->setToolTip("CAP");
    txDati[6]->setToolTip("Provincia");
    // The password shows "*" for every character: the style sheet's password character, which the box
    // reads only on a style change once it is polished with the sheet.
    txDati[1]->setEchoMode(QLineEdit::Password);
    txDati[1]->ensurePolished();
    QEvent cambioStile(QEvent::StyleChange);
    QCoreApplication::sendEvent(txDati[1], &cambioStile);

    Command1 = new QPushButton("Importa Informazioni Ottico", pic);
    Command1->setObjectName("Command1");
    Command1->setGeometry(x, 158, larghezzaAccesso, 36);
    Command1->setCursor(Qt::PointingHandCursor);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The busy panel, over the fields while the server is asked.
    picCollegamento = new PannelloAttesa(pic, "picCollegamento");
    picCollegamento->setGeometry((Larghezza - 420) / 2, 150, 420, 104);
    picCollegamento->impostaSfumatura(SfumaturaInizio, SfumaturaFine);
    lbArticoloDettaglio[9] =
        picCollegamento->riga("lbArticoloDettaglio_9", "COLLEGAMENTO CON IL SERVER IN CORSO");
    lbArticoloDettaglio[10] =
        picCollegamento->riga("lbArticoloDettaglio_10", "l'operazione può richiedere qualche secondo...");

    // Covers all eleven labels, so each must have been created by now. The last two get again the
    // name that riga was given.
    for (int i = 0; i < 11; ++i)
        lbArticoloDettaglio[i]->setObjectName(QString("lbArticoloDettaglio_%1").arg(i));

    setTabOrder(txDati[0], txDati[1]);
    setTabOrder(txDati[1], Command1);
}

// Blocks until the dialog is done; the object lives on the stack, so it must not delete itself on
// close. Loading before exec means the boxes are filled when the window appears. With a parent, Qt
// places the dialog over it, so CentraForm serves only the case without one.
void fmConfigura::Mostra(QWidget* sopra) {
    fmConfigura schermo(sopra);
    if (!sopra) CentraForm(&schermo);
    schermo.Form_Load();
    schermo.exec();
}

// The checks and the save read the boxes through here, so a box holding only blanks counts as
// empty and no outer blanks are stored.
QString fmConfigura::campo(int indice) const {
    return SenzaSpazi(txDati[indice]->text());
}

// Fills the boxes from the first configuration row, or leaves them blank when the table is empty.
// CaricamentoInCorso is raised first because each setText fires txDati_Change: setting the code or
// the password would otherwise wipe the shop data and mark the form as modified before the user
// touched it.
void fmConfigura::Form_Load() {
    CaricamentoInCorso = true;
    Trappa("Form_Load", [&] {
        Sfumatura(pic, SfumaturaInizio, SfumaturaFine, 1);
        Sessione& s = sessione();
        ApriConfigurazione();
        Recordset& rs = s.RsConfigurazione;
        NuovoRecord = rs.eof();
        if (!NuovoRecord) {
            rs.moveFirst();
            // In the order of the box indexes: position 4 is cap and goes into txDati[4]. The
            // password is the exception, read through LeggiPasswordConfigurazione instead of as
            // plain column text.
            const char* const colonne[8] = {"codice_cliente", "password",   "ragione_sociale",
                                            "indirizzo",      "cap",        "localita",
                                            "provincia",      "partita_iva"};
            for (int i = 0; i < 8; ++i) {
                const QString valore =
                    i == 1 ? LeggiPasswordConfigurazione(*s.DbLocale, rs) : rs.textOrEmpty(colonne[i]);
                txDati[i]->setText(valore);
            }
        }
        CaricamentoInCorso = false;
    });
}

// Reacts to typing and to setText alike, except during loading. It calls itself indirectly: wiping
// box 2 for a new code fires the signal for index 2, and that nested call hides the shop block.
// Changes to boxes 3 to 7 only mark the form as modified.
void fmConfigura::txDati_Change(int indice) {
    if (CaricamentoInCorso) return;
    Trappa("txDati_Change", [&] {
        DatiModificati = true;
        if (indice == 0 || indice == 1) {
            // Any keystroke in the code or the password discards the shop data; the administrator
            // entry fills the trial shop. The session's administrator flag follows at once.
            const bool amministratore = CredenzialiAmministratore(txDati[0]->text(), txDati[1]->text());
            // For the administrator the name is filled, which shows the block and lets
            // imgMenu_Click save without an import. For anyone else the empty name forces a new
            // import.
            txDati[2]->setText(amministratore ? "Ottica di Prova" : "");
            for (int i = 3; i <= 7; ++i)
                txDati[i]->setText("");
            sessione().ModalitaAmministratore = amministratore;
        } else if (indice == 2) {
            sbVisualizzaDatiOttico(txDati[2]->text().isEmpty());
        }
    });
}

// Shows or hides the whole shop block: captions 3 to 6, boxes 2 to 7 and the frame. Captions and
// boxes are numbered differently, hence the two loops.
void fmConfigura::sbVisualizzaDatiOttico(bool nascondi) {
    for (int i = 3; i <= 6; ++i)
        lbArticoloDettaglio[i]->setVisible(!nascondi);
    for (int i = 2; i <= 7; ++i)
        txDati[i]->setVisible(!nascondi);
    Shape2->setVisible(!nascondi);
}

// Looks up the optician by code and password and copies his data into boxes 2 to 7. Boxes 0 and 1
// are not touched, so the wipe in txDati_Change does not start. Filling the boxes sets
// DatiModificati, so the import still has to be saved. When nobody is found the boxes stay as they
// were, and imgMenu_Click sees that from the name.
void fmConfigura::Command1_Click() {
    const bool completato = Trappa("Controlla", [&] {
        if (campo(0).isEmpty() || campo(1).isEmpty()) {
            Servizi::dialoghi().messaggio("Compilare Codice Ottico e Password.", Dialoghi::Pulsanti::Ok,
                                          Dialoghi::Icona::Informazione);
            return;
        }
        picCollegamento->mostra();
        const std::optional<DatiConfigurazione> ottico = LeggiDatiOttico(CnAperta(), campo(0), campo(1));
        if (!ottico) {
            Servizi::dialoghi().avviso(MessaggioNessunOttico);
            picCollegamento->hide();
            return;
        }
        const DatiConfigurazione& d = *ottico;
        const QString valori[6] = {d.ragione_sociale, d.indirizzo, d.cap,
                                   d.localita,        d.provincia, d.partita_iva};
        // valori[0], the name, goes to txDati[2] and valori[5] to txDati[7]. The name comes first,
        // and its change makes the block visible.
        for (int i = 0; i < 6; ++i)
            txDati[2 + i]->setText(valori[i]);
        picCollegamento->hide();
    });
    // An error jumps past the hide calls above, so the panel is taken away here; otherwise it
    // would stay over the fields.
    if (!completato) picCollegamento->hide();
}

// Reports one missing value at a time, the code before the password, and puts the cursor in that
// box. Saving and leaving both start with this check.
bool fmConfigura::codiceEPasswordPresenti() {
    if (campo(0).isEmpty()) {
        Servizi::dialoghi().messaggio("Attezione, il campo codice cliente non può essere vuoto",
                                      Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
        txDati[0]->setFocus();
        return false;
    }
    if (campo(1).isEmpty()) {
        Servizi::dialoghi().messaggio("Attezione, il campo password non può essere vuoto",
                                      Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
        txDati[1]->setFocus();
        return false;
    }
    return true;
}

// Saves the configuration and closes the dialog. The order is deliberate: checks, server reading,
// local write, session, close. A return or error before the write leaves the stored row and the
// session's optician unchanged, and the window open. The argument is not used.
void fmConfigura::imgMenu_Click(int) {
    Trappa("imgMenu_Click", [&] {
        if (!codiceEPasswordPresenti()) return;
        if (campo(2).isEmpty()) {
            // The import runs to its end before returning, so the name can be tested again
            // straight away. If it is still empty, the import has already told the user why.
            Command1_Click();
            if (campo(2).isEmpty()) {
                txDati[0]->setFocus();
                return;
            }
        }

        Sessione& s = sessione();
        const QString codice = campo(0), password = campo(1);
        // A code other than the one logged in names another optician: he is read from the server as a
        // login reads him, before anything is written, so that the whole session can describe him. The
        // administrator entry asks nothing of the server.
        std::optional<AccessoOttico> accesso;
        // With an unchanged code no login reading is made. A password retyped for the same code
        // has still emptied the name, so it has passed through the import above.
        if (!CredenzialiAmministratore(codice, password) && codice != s.CodiceCliente) {
            accesso = LeggiAccessoOttico(CnAperta(), codice, password);
            if (!accesso) {
                Servizi::dialoghi().avviso(MessaggioNessunOttico);
                txDati[0]->setFocus();
                return;
            }
            // A missing laboratory is only reported: the save goes on.
            if (!accesso->LinkLaboratorio)
                Servizi::dialoghi().avviso(
                    "Attenzione, informazioni non trovate in lc_laboratorio per Identificativo: " +
                    QString::number(accesso->LaboratorioOttico));
        }

        // Tested before anything is written; the error ends in Trappa and the dialog stays open.
        if (!s.DbLocale) throw Errore::oggettoNonImpostato();
        DatiConfigurazione dati;
        dati.codice_cliente = codice;
        dati.password = password;
        dati.ragione_sociale = campo(2);
        dati.indirizzo = campo(3);
        dati.cap = campo(4);
        dati.localita = campo(5);
        dati.provincia = campo(6);
        dati.partita_iva = campo(7);
        // The first row takes the values; an empty table gets its one row.
        SalvaConfigurazione(*s.DbLocale, dati);
        NuovoRecord = false;
        // The session holds its own recordset of the configuration, so it is read again to show
        // what was just saved.
        s.RsConfigurazione = LeggiConfigurazione(*s.DbLocale);
        // Ends the loop in imgBack_Click when the save was started from there.
        DatiModificati = false;

        // accesso is filled only when another optician was read, and then the whole session is
        // rewritten. Otherwise the code and the name are enough.
        if (accesso) {
            ScriviOtticoInSessione(*accesso);
        } else {
            s.CodiceCliente = codice;
            s.RagioneSociale = campo(2);
        }

        // There may be no home page behind the dialog, so the pointer is tested before its overlay
        // is removed.
        if (PaginaIniziale* home = Servizi::paginaIniziale()) home->nascondiOscura();
        done(QDialog::Accepted);
    });
}

void fmConfigura::lbMenu_Click(int indice) {
    imgMenu_Click(indice);
}

// Leaves for the home page only with a code, a password and a shop name present and no unsaved
// changes. A new code typed without importing has an empty name, so it stops at the message and
// never reaches the question about saving.
void fmConfigura::imgBack_Click() {
    Trappa("imgBack_Click", [&] {
        if (!codiceEPasswordPresenti()) return;
        if (campo(2).isEmpty()) {
            Servizi::dialoghi().messaggio(
                "Attezione, codice cliente non trovato, contattare l'assistenza di Praxilo.\r\n"
                "Per attivare la versione dimostrativa inserire codice: KAVO e password: KAVO",
                Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
            txDati[0]->setFocus();
            return;
        }
        // imgMenu_Click can return without saving, for instance when the optician is not found.
        // DatiModificati then stays set and the question is asked again. Answering no keeps the
        // dialog open with the edits in place.
        while (DatiModificati) {
            if (!Servizi::dialoghi().domanda(
                    "Attenzione, i dati sono stati modificati, vuoi salvare le modifiche?"))
                return;
            imgMenu_Click(0);
        }
        ChiusuraVersoHome();
        done(QDialog::Accepted);
    });
}

// Qt calls this for Esc and for closing the window, so those ways out go through the same checks
// as the back picture. The dialog is ended with done, which does not come back here.
void fmConfigura::reject() {
    imgBack_Click();
}

void fmConfigura::impostaCaratteriMenu(bool evidenziato) {
    QFont f = font();
    // setPointSize replaces the pixel size inherited from the window's font. The style sheet gives
    // lbMenu_0 no font on purpose of this method: a font rule there would override setFont.
    f.setPointSize(evidenziato ? 13 : 12);
    f.setBold(evidenziato);
    lbMenu[0]->setFont(f);
}

// The pointer is on the background, so both title commands lose their highlight. Reached from the
// window's own moves and, through eventFilter, from those over pic.
void fmConfigura::Form_MouseMove() {
    impostaCaratteriMenu(false);
    indietro_->spegni();
}

bool fmConfigura::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    const bool sopra = tipo == QEvent::Enter || tipo == QEvent::MouseMove;
    // A move over the save or back picture is theirs alone: passed on to the window, it would undo the
    // effect at once.
    if (oggetto == imgMenu0 || oggetto == lbMenu[0]) {
        if (sopra) impostaCaratteriMenu(true);
        if (tipo == QEvent::MouseMove) return true;
        // A click counts only if the left button is released inside the caption, so dragging off
        // it before releasing cancels the command.
        if (oggetto == lbMenu[0] && tipo == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
            lbMenu[0]->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) {
            lbMenu_Click(0);
            return true;
        }
    } else if (oggetto == pic && tipo == QEvent::MouseMove) {
        // pic covers the area below the band, so its moves have to be caught here. The event is
        // not consumed and continues on its normal way.
        Form_MouseMove();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void fmConfigura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPixmap banda(Larghezza, AltezzaTitolo);
    Sfumatura(banda, TitoloSinistra, TitoloDestra, 2);
    p.drawPixmap(0, 0, banda);
    p.setPen(QColor(0x0b, 0x1d, 0x31));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
    // rectangle is reduced to 699 x 599 to keep the right and bottom edges inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The window has no frame to drag it by, so presses and moves are handed to TrascinaFinestra with
// the buttons held and the pointer's screen position.
void fmConfigura::mousePressEvent(QMouseEvent* evento) {
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}

void fmConfigura::mouseMoveEvent(QMouseEvent* evento) {
    Form_MouseMove();
    TrascinaFinestra(evento->buttons(), this, evento->globalPosition());
}
