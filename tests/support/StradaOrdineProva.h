#pragma once

// The road of one order as the whole-road tests walk it: the program started as it starts, an optician
// logged in through the login screen, the home page's countdown run out; and the gestures of the way
// (the windows on show, a double click on a grid row, a key to the focused control); at its end the cart
// sent from the home page and the order read back from the server.
#include "AmbienteHome.h"
#include "AmbienteProva.h"
#include "Avvio.h"
#include "BrowserFinto.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "EtichettaAttiva.h"
#include "GrigliaDati.h"
#include "Navigazione.h"
#include "Recordset.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmCarrello.h"
#include "fmHomePage.h"
#include "fmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>

// The top-level window named `nome` on show, of type T.
template <class T> T* FinestraAperta(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome) && w->isVisible()) return qobject_cast<T*>(w);
    return nullptr;
}

// A double click on the model of the grid's row `riga` (0-based, without the heading).
inline void DoppioClicRiga(GrigliaDati* griglia, int riga) {
    const QRect posto =
        griglia->visualRect(griglia->model()->index(riga, griglia->indiceColonna("MODELLO") - 1));
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, posto.center());
    QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, posto.center());
}

// The row (0-based, without the heading) of the article `codice` in the grid; -1 when it is not there.
inline int RigaArticolo(GrigliaDati* griglia, const QString& codice) {
    const int colonna = griglia->indiceColonna("CODICE") - 1;
    for (int r = 1; r < griglia->rowCount(); ++r)
        if (griglia->cellAt(r, colonna).toString() == codice) return r - 1;
    return -1;
}

// A key (with `modificatori`: Qt::KeypadModifier for the numeric pad) to the control with the focus, else
// to the window.
inline void Premi(QWidget* schermo, Qt::Key tasto, Qt::KeyboardModifiers modificatori = {}) {
    QWidget* fuoco = schermo->focusWidget();
    QTest::keyClick(fuoco ? fuoco : schermo, tasto, modificatori);
}

class StradaOrdineProva {
public:
    // Start-up as the program runs it and the login of `codice` with `password`: the home page, its
    // countdown run out; none when the road stopped.
    fmHomePage* avviaEAccedi(const QString& codice = QStringLiteral("RSS001"),
                             const QString& password = QStringLiteral("rossi")) {
        fmHomePage::impostaTimerAutomatici(false);
        BrowserFinto::installa();
        amb = std::make_unique<AmbienteProva>();
        amb->scriviConnIniProva();
        amb->scriviImpostazioni();
        locale = amb->percorso(QStringLiteral("locale.db"));
        if (!DatabaseLocaleProva::crea(locale).isEmpty()) return nullptr;

        PassiAvvio passi;
        passi.mostraLogin = MostraLogin;
        Main(passi);
        auto* login = FinestraAperta<fmLogin>("fmLogin");
        if (!login) return nullptr;
        Controllo<QLineEdit>(login, "txUte_0")->setText(codice);
        Controllo<QLineEdit>(login, "txUte_1")->setText(password);
        QTest::mouseClick(Controllo<QPushButton>(login, "butConferma"), Qt::LeftButton);
        if (!QTest::qWaitFor([] { return FinestraAperta<fmHomePage>("fmHomePage") != nullptr; }))
            return nullptr;
        fmHomePage* home = FinestraAperta<fmHomePage>("fmHomePage");
        for (int i = 0; i < 3; ++i)
            home->Timer2_Timer();
        return home;
    }

    // The cart opened from the home page's menu, acted on once its rules have run (the window comes up
    // before they have, behind its busy panel): `primaDellInvio`, when given, looks at it first; then the
    // question is answered Si and F10 sends. True once the cart has sent and closed; a failed check in
    // `primaDellInvio` stops the road before the sending.
    bool inviaCarrello(fmHomePage* home, const std::function<void(fmCarrello*)>& primaDellInvio = {}) {
        bool inviato = false;
        AmbienteHome::allaFinestraModale(
            home,
            [&](QWidget* w) {
                auto* c = qobject_cast<fmCarrello*>(w);
                QVERIFY(c);
                auto chiudi = qScopeGuard([c] {
                    if (c->isVisible()) c->imgBack_Click();
                });
                if (primaDellInvio) {
                    primaDellInvio(c);
                    if (QTest::currentTestFailed()) return;
                }
                amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
                Premi(c, Qt::Key_F10);
                QVERIFY(c->isHidden());
                inviato = true;
            },
            [](QWidget*) { return !sessione().CarrelloDaRicalcolare; });
        QTest::mouseClick(home->lbMenu[3], Qt::LeftButton);
        return inviato;
    }

    // The order headers on the server, every column.
    static Recordset testaOrdine() {
        return ServerProva::connessione()->interroga(QStringLiteral("SELECT * FROM lc_ordine_testa"));
    }

    // The end of a road: the home page closed, the test's world put back.
    void chiudi() {
        if (auto* home = FinestraAperta<fmHomePage>("fmHomePage")) home->close();
        amb.reset();
    }

    std::unique_ptr<AmbienteProva> amb;
    QString locale;
};
