#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;

// The payment-component registration window "Registrazione componenti aggiuntivi - Versione 1.0",
// shown modally by the error report for error 429. It writes registra.bat (the regsvr32 line for
// e24PaymentPipe.dll in the program folder), opens the program folder through the shell so that the
// user can run the batch file as administrator, asks whether the system's confirmation window appeared,
// shows success or failure and writes an empty e24PaymentPipe.txt. It registers nothing itself.
//
// Controls by objectName: lbMenu_0 (heading), lbMenu_1 (step number), lbMenu_2, lbMenu_3 (introduction),
// shpMenu_0 and shpMenu_2 (the boxes of the two steps), lbMenuClick1 (step 1 link), lbMenuClick2_0 .. _3
// (step 1 instructions), lbFinePunto2 (link to step 2), lbFinale_3 (the question), imgOK (the sample
// confirmation window), chkOpt_0 "SI" and chkOpt_1 "NO", lbAggiornamentoOK_0/_1, lbAggiornamentoNO_0/_1,
// imgSi, imgNo.
class fmRegistra : public QDialog {
    Q_OBJECT
public:
    explicit fmRegistra(QWidget* parent = nullptr);

    // Loads the window and shows it modally over the active window; returns when it has closed. This is
    // what the error report shows (Servizi::impostaFinestraRegistrazione).
    static void Mostra();

    // The one line of registra.bat for the program folder `cartella` (no trailing separator): "regsvr32 "
    // + cartella + "\" + "e24PaymentPipe.dll", unquoted, ended by CR LF. The file is for the Windows
    // command interpreter regsvr32 belongs to, so its text keeps that backslash and line end on every
    // system; the folder is written as this system names it. Text in the system's 8-bit encoding.
    static QByteArray RigaRegistra(const QString& cartella);

    // Title, the component test and the batch file; errors under "Form_Load".
    void Form_Load();
    // Step 1: opens the program folder, shows the link to step 2.
    void lbMenuClick1_Click();
    // Step 2: shows the question, the sample picture and the two boxes.
    void lbFinePunto2_Click();
    // After a box changed its own checked state: the result, and the empty marker file; errors under
    // "chkOpt_Click".
    void chkOpt_Click(int indice);
    // Either success label closes the window.
    void lbAggiornamentoOK_Click(int indice);
    // The failure labels do nothing.
    void lbAggiornamentoNO_Click(int indice);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QLabel* etichetta(const QString& nome, const QString& testo, const QRect& dove, const char* ruolo);
    void coloreRiquadro1(uint32_t colore);

    QFrame* shpMenu0 = nullptr;
    QFrame* shpMenu2 = nullptr;
    QLabel* lbMenuClick1 = nullptr;
    QLabel* lbFinePunto2 = nullptr;
    QLabel* lbFinale3 = nullptr;
    QLabel* lbNumero2 = nullptr;
    QLabel* imgOK = nullptr;
    QCheckBox* chkOpt[2]{};
    QLabel* lbAggiornamentoOK[2]{};
    QLabel* lbAggiornamentoNO[2]{};
    QLabel* imgSi = nullptr;
    QLabel* imgNo = nullptr;
};
