#pragma once

#include <QDialog>

class PannelloAttesa;
class ComandoIndietro;
class EtichettaAttiva;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The configuration screen "CONFIGURAZIONE PROGRAMMA": edits the one row of the local table
// `configurazione` (code, password and the shop's data). The optician types only the code and the
// password; the shop data come from lc_ottici ("Importa Informazioni Ottico") or, for the administrator
// code, are the trial shop "Ottica di Prova". Saving writes the row and makes the session describe the
// saved optician.
//
// Controls by objectName: pic (the main panel), txDati_0 .. txDati_7 (codice_cliente, password,
// ragione_sociale, indirizzo, cap, localita, provincia, partita_iva; 2..7 disabled), Command1 (import),
// lbArticoloDettaglio_0 .. _10 (captions; 9 and 10 on the busy panel), Shape2 (the frame of the shop
// data), picCollegamento (busy panel), imgMenu_0 (save picture), lbMenu_0 ("salva"), lbMenu_1 (title),
// imgBack (back picture) and lineEsci (its underline).
class fmConfigura : public QDialog {
    Q_OBJECT
public:
    explicit fmConfigura(QWidget* parent = nullptr);

    // Loads the screen and shows it modally over `sopra` (the home page, or centred on the screen when
    // null); returns when it has closed.
    static void Mostra(QWidget* sopra = nullptr);

    // Paints the panels and reads the first row of `configurazione` into the fields (the password in
    // clear). Errors are reported under "Form_Load" and leave CaricamentoInCorso True.
    void Form_Load();
    // Any change of a field's text, typed or set by the program (not while loading).
    void txDati_Change(int indice);
    // Hides (nascondi True) or shows the shop-data block: captions 3 to 6, fields 2 to 7, Shape2.
    void sbVisualizzaDatiOttico(bool nascondi);
    // The import of the shop data from lc_ottici by code and password; errors under "Controlla".
    void Command1_Click();
    // The save (the index is not used); errors under "imgMenu_Click" leave the row and DatiModificati
    // as they were.
    void imgMenu_Click(int indice);
    void lbMenu_Click(int indice);
    // Validates, asks to save unsaved changes, and returns to the home page.
    void imgBack_Click();

    // The table had no row at load: the save adds the row.
    bool NuovoRecord = false;
    // Loading is filling the fields: change handling is off.
    bool CaricamentoInCorso = false;
    // Some field changed since loading or since the last save.
    bool DatiModificati = false;

protected:
    // Esc, as the back picture.
    void reject() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QString campo(int indice) const;
    // The code and password fields are filled; otherwise the message of the first empty one, its focus.
    bool codiceEPasswordPresenti();
    void impostaCaratteriMenu(bool evidenziato);
    // The mouse over the window itself: the save caption back to regular, the underline hidden.
    void Form_MouseMove();

    QFrame* pic = nullptr;
    PannelloAttesa* picCollegamento = nullptr;
    QFrame* Shape2 = nullptr;
    QLineEdit* txDati[8]{};
    QLabel* lbArticoloDettaglio[11]{};
    QPushButton* Command1 = nullptr;
    EtichettaAttiva* imgMenu0 = nullptr;
    QLabel* lbMenu[2]{};
    ComandoIndietro* indietro_ = nullptr;
};
