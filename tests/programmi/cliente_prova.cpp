// A client in a process of its own, for the tests that end a client (SIGKILL) or start it again on the
// same local database: the program's own start-up, login screen, cart screen and send, in the program
// folder named by its argument, driven by commands read one a line from its standard input:
//   avvio              the program's start-up: settings, server connection, the login screen, whose load
//                      settles an order left in flight
//   accedi CODE PWD    types the code and the password into the login screen and presses Enter there
//   invia              opens the cart screen and presses F10; the question is answered Yes
//   fine               ends the program
// Each box shown is written to the standard output as "DIALOGO <text>" (line breaks as "\n"), and the
// end of each command as "FATTO <command>". The dialogs are the tests' fakes: nothing waits for a click.
#include "Avvio.h"
#include "Controlli.h"
#include "DialoghiFinti.h"
#include "Navigazione.h"
#include "PaginaInizialeFinta.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "fmCarrello.h"
#include "fmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <iostream>
#include <string>

namespace {

void scrivi(const QString& riga) {
    std::cout << riga.toStdString() << std::endl;
}

QWidget* finestraLogin() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fmLogin") && w->isVisible()) return w;
    return nullptr;
}

// Types `testo` into the login screen's field `nome`, as the optician does: the field takes the focus
// and its text is replaced.
void scriviNelCampo(QWidget* login, const QString& nome, const QString& testo) {
    auto* campo = Controllo<QLineEdit>(login, nome);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: praxilo_cliente_prova PROGRAM_FOLDER" << std::endl;
        return 2;
    }
    ImpostaCartellaProgramma(QString::fromLocal8Bit(argv[1]));
    DialoghiFinti dialoghi;
    dialoghi.allaComparsa = [](const DialoghiFinti::Mostrato& m) {
        QString testo = m.testo;
        scrivi("DIALOGO " + testo.replace('\n', QLatin1String("\\n")));
    };
    Servizi::impostaDialoghi(&dialoghi);
    Servizi::impostaTermina([] { scrivi(QStringLiteral("TERMINA")); });
    PaginaInizialeFinta home;
    fmLogin::impostaAperturaHomePage([] { scrivi(QStringLiteral("HOME")); });

    std::string riga;
    while (std::getline(std::cin, riga)) {
        const QStringList parole = QString::fromStdString(riga).split(' ', Qt::SkipEmptyParts);
        if (parole.isEmpty()) continue;
        const QString& comando = parole.first();
        if (comando == "avvio") {
            PassiAvvio passi;
            passi.mostraLogin = MostraLogin;
            Main(passi);
        } else if (comando == "accedi" && parole.size() == 3) {
            if (QWidget* login = finestraLogin()) {
                QApplication::setActiveWindow(login);
                scriviNelCampo(login, QStringLiteral("txUte_0"), parole[1]);
                scriviNelCampo(login, QStringLiteral("txUte_1"), parole[2]);
                QWidget* fuoco = QApplication::focusWidget();
                QTest::keyClick(fuoco ? fuoco : Controllo<QLineEdit>(login, QStringLiteral("txUte_1")),
                                Qt::Key_Return);
            }
        } else if (comando == "invia") {
            fmCarrello carrello;
            carrello.apri();
            QApplication::setActiveWindow(&carrello);
            dialoghi.rispondi(Dialoghi::Risposta::Si);
            QWidget* fuoco = carrello.focusWidget();
            QTest::keyClick(fuoco ? fuoco : &carrello, Qt::Key_F10);
        } else if (comando == "fine") {
            break;
        }
        QCoreApplication::processEvents();
        scrivi("FATTO " + comando);
    }
    return 0;
}
