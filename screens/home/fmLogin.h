#pragma once

#include "Recordset.h"
#include <QString>
#include <QVariantList>

#include <QWidget>
#include <functional>
#include <optional>

class EtichettaAttiva;
class GrigliaDati;
class PannelloAttesa;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The login screen "Lucenta - Accesso al Programma": the first window of the client, and the window to
// which the head office returns to pick another optician. Each showing is a fresh load (Form_Load):
// it opens the local database, upgrades it, prefills the credentials by the station's modes and, at a
// head-office station, lists the opticians; then an order left in flight by an earlier run is settled
// (SistemaInviiInSospeso). A successful confirmation fills the session, writes the
// access log (shops only), opens the home page and closes the screen.
//
// Controls by objectName: txUte_0 (customer code), txUte_1 (password), butConferma, butEsci, imgExit,
// picCollegamento (the waiting panel), lbData, lbVersione, lbSede, picOttici with txCerca_0 (company
// name), txCerca_1 (code) and griOttici (made when the head office's list is first shown).
class fmLogin : public QWidget {
    Q_OBJECT
public:
    explicit fmLogin(QWidget* parent = nullptr);

    // The load. Ends the program when the local database file is missing, or when it does not open
    // (after Apri_Databas's own message); otherwise shows the screen. Errors are reported under
    // "TestLogin" and leave the screen as far as it was filled; those of the settling of an order in
    // flight under "SistemaInviiInSospeso".
    void Form_Load();
    // The schema upgrade of the local database.
    void AggiornaDatabase();

    void butConferma_Click();
    void butEsci_Click();
    void imgExit_Click();
    void griOttici_DblClick();
    // The head-office list's rows (codes, names and towns; never passwords).
    const Recordset& rsOttici() const { return rsOttici_; }

    // How a successful login opens the home page: MostraHomePage unless another step is set (tests);
    // an empty function puts MostraHomePage back.
    static void impostaAperturaHomePage(std::function<void()> apri);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    // The credential check: True when an optician (or the administrator) is logged in.
    bool TestLogin();
    void txUte_KeyDown(int indice, int codiceTasto);
    void txCerca_KeyDown(int indice, int codiceTasto);
    // Opens the optician list on SqlOttici built from the search boxes and the warehouse setting.
    void caricaOttici();
    void mostraSede();
    void posizionaControlli();

    QLineEdit* txUte[2]{};
    QLineEdit* txCerca[2]{};
    QPushButton* butConferma = nullptr;
    QPushButton* butEsci = nullptr;
    EtichettaAttiva* imgExit = nullptr;
    PannelloAttesa* picCollegamento = nullptr;
    QFrame* picOttici = nullptr;
    QLabel* lbData = nullptr;
    QLabel* lbVersione = nullptr;
    QLabel* lbSede = nullptr;
    QLabel* lbProdotto = nullptr;
    GrigliaDati* griOttici = nullptr;
    Recordset rsOttici_; // the head-office list, bound to griOttici

    // The optician list's query: the columns it shows and the code, never the passwords.
    QString SqlOttici;
    QVariantList parametriOttici_;
    // The codice_ottico of the optician chosen in the list, while his login runs.
    std::optional<QString> otticoScelto_;
};
