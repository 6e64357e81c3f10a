#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <optional>

class ComandoIndietro;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The picture upload window "UPLOAD IMMAGINI", a maintenance tool: copies the article photos kept as
// files in the folder img of the program folder into lc_articoli_foto.binario, row by row. Not modal:
// it can stay open beside the home page.
//
// Controls by objectName: lbMenu_1 (title), cmAvviaUpload ("AVVIA UPLOAD"), lbAggiorno (progress
// caption), barAvanzamento (rows done), lbCartella (the folder read), imgBack (back picture) and lineEsci
// (its underline).
class fmUploadImmagini : public QWidget {
    Q_OBJECT
public:
    explicit fmUploadImmagini(QWidget* parent = nullptr);

    // Shows the window, not modal, beside `sopra` (the home page; centred on the screen when null) and
    // returns at once. There is one such window: while it is open a second call brings it forward. It
    // deletes itself when it closes.
    static void Mostra(QWidget* sopra = nullptr);

    // The upload: every row of lc_articoli_foto with a file name gets the bytes of img/<libero5>, each
    // row written at once (no transaction around the run), found by its `codice` and `libero5`. A row whose
    // file is missing or unreadable is skipped and keeps its picture; the run then ends with a message naming
    // the files skipped, else with "Finito!". The command is disabled while the run goes on. A server error
    // stops the run and is reported under "cmAvviaUpload_Click"; the rows written stay written.
    void cmAvviaUpload_Click();
    // Back to the home page: its overlay hidden, its menu shown, the window closed.
    void imgBack_Click();

    // True while a run is under way.
    bool uploadInCorso() const { return uploadInCorso_; }

    // The bytes of the photo file `nome` in the img folder of the program folder; nothing when the
    // file is missing or cannot be read, when the name is empty, or when it leads out of that folder.
    static std::optional<QByteArray> LeggiFoto(const QString& nome);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    // While a run goes on the window only hides; the run stops after its current row and the window
    // then closes.
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* lbMenu1 = nullptr;
    QPushButton* cmAvviaUpload = nullptr;
    QLabel* lbAggiorno = nullptr;
    QLabel* lbCartella = nullptr;
    QProgressBar* barAvanzamento = nullptr;
    ComandoIndietro* indietro_ = nullptr;
    bool uploadInCorso_ = false;
    bool interrompi_ = false;
};
