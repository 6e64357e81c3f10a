#pragma once

// The whole-road tests' steps: the program started as it runs and Ottica Rossi logged in, the windows
// found by name, keys pressed as the optician presses them.
#include "AmbienteProva.h"
#include "Avvio.h"
#include "BrowserFinto.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "Navigazione.h"
#include "fmHomePage.h"
#include "fmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The visible top-level window named `nome`, or null.
template <class T> T* FinestraVisibile(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome) && w->isVisible()) return qobject_cast<T*>(w);
    return nullptr;
}

// A key as the optician presses it: to the control with the focus, else to the window.
inline void PremiTasto(QWidget* schermo, Qt::Key tasto, Qt::KeyboardModifiers modificatori = {}) {
    QWidget* fuoco = schermo->focusWidget();
    QTest::keyClick(fuoco ? fuoco : schermo, tasto, modificatori);
}

// Start-up as the program runs it, in a fresh world `amb` with its local database at `locale`, and the
// login of Ottica Rossi: the home page, its countdown run out; null when a step failed.
inline fmHomePage* AvviaEAccedi(std::unique_ptr<AmbienteProva>& amb, QString& locale) {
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
    auto* login = FinestraVisibile<fmLogin>("fmLogin");
    if (!login) return nullptr;
    Controllo<QLineEdit>(login, QStringLiteral("txUte_0"))->setText(QStringLiteral("RSS001"));
    Controllo<QLineEdit>(login, QStringLiteral("txUte_1"))->setText(QStringLiteral("rossi"));
    QTest::mouseClick(Controllo<QPushButton>(login, QStringLiteral("butConferma")), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return FinestraVisibile<fmHomePage>("fmHomePage") != nullptr; }))
        return nullptr;
    fmHomePage* home = FinestraVisibile<fmHomePage>("fmHomePage");
    for (int i = 0; i < 3; ++i)
        home->Timer2_Timer();
    return home;
}
