// What the order history, the card payments and the customer documents share, driven as the shop drives
// them. The key tables, pressed as real key events to the focused grid or command, on the list and with
// a panel open: the history and the card payments close their detail panel on Esc, else the screen (the
// card payments' notes panel is not looked at), and switch confidential mode on F11; the documents leave
// on Esc and ignore every other key; Enter, F10 and the numeric pad start nothing anywhere: no payment,
// no download. And the back command's underline, shown while the pointer is over the back picture and
// hidden when it moves on over the bare window.
#include "AmbienteProva.h"
#include "Controlli.h"
#include "ElencoProva.h"
#include "PagamentoCartaFinto.h"
#include "PagamentoProva.h"
#include "PaginaInizialeFinta.h"
#include "PannelloDettaglioOrdine.h"
#include "PannelloFlottante.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "TastiProva.h"
#include "fmAreaRiservata.h"
#include "fmOrdiniConCarta.h"
#include "fmStorico.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace ElencoProva;

namespace {

const char* const Dati = R"(
    INSERT INTO lc_ordine_testa (id, codice_cliente, stato, pezzi, totale, pagamento, pagato, autorizza_pagamento,
                                 note_variazione, data_ordine) VALUES
      (7, 'RSS001', 'DA EVADERE', 2, 20, 'CARTA DI CREDITO', 'n', 'S', 'variato', '2024-05-02 09:00:00');
    INSERT INTO lc_ordine_corpo (id, id_ordine, Genere, descrizione, Quantita, unitario, Totale, stato) VALUES
      (1, 7, 'Marchio', 'SOLUZIONE', 2, 10, 20, 'DA EVADERE');
    INSERT INTO lc_documenti (id, tipo, nome_file, codice_cliente, numero_documento, data_documento, binario)
      VALUES (3, 'FATTURA', 'f.pdf', 'RSS001', 1, '2024-03-01', 'x');
)";

} // namespace

class TestSchermiElenco : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    std::unique_ptr<SchermoElenco> schermo;
    std::shared_ptr<PagamentoCartaFinto::Registro> registro;

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(Dati), QString()); }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        registro = PagamentoCartaFinto::installa();
        PagamentoProva::SessioneDiPagamento();
        sessione().CodiceCliente = QStringLiteral("RSS001");
    }
    void cleanup() {
        schermo.reset();
        PagamentoCartaFinto::disinstalla();
        home.reset();
        amb.reset();
    }

    // The screen the test names, opened over the (recorded) home page and made the active window.
    void apri(const QString& quale) {
        if (quale == "storico")
            schermo = std::make_unique<fmStorico>();
        else if (quale == "carta")
            schermo = std::make_unique<fmOrdiniConCarta>();
        else
            schermo = std::make_unique<fmAreaRiservata>();
        schermo->apri();
        QVERIFY(QTest::qWaitForWindowActive(schermo.get()));
    }

    void tabellaDeiTasti_data() {
        QTest::addColumn<QString>("quale"); // "storico", "carta", "documenti"
        QTest::addColumn<QString>("stato"); // "elenco", "dettaglio" (a double click), "note" (the command)
        QTest::addColumn<QString>("fuoco"); // the control clicked before the keys
        QTest::addColumn<QList<int>>("tasti");
        QTest::addColumn<QString>("atteso"); // "chiuso", "dettaglio", "elenco"
        QTest::addColumn<bool>("confidenziale");

        struct Dove {
            const char* quale;
            const char* stato;
            const char* fuoco;
        };
        const Dove elenchi[] = {{"storico", "elenco", "griOrdini"},
                                {"carta", "elenco", "griOrdini"},
                                {"carta", "elenco", "cmdMenu_0"},
                                {"documenti", "elenco", "griOrdini"}};
        for (const Dove& d : elenchi) {
            const bool documenti = QByteArray(d.quale) == "documenti";
            QTest::addRow("%s, %s: Esc leaves", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{27} << "chiuso" << false;
            QTest::addRow("%s, %s: Enter, F10 and the keypad do nothing", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{13, 121, 107, 109} << "elenco" << false;
            QTest::addRow("%s, %s: F11", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{122} << "elenco" << !documenti;
        }
        const Dove dettagli[] = {{"storico", "dettaglio", "griOrdini"},
                                 {"storico", "dettaglio", "griOrdiniCorpo"},
                                 {"carta", "dettaglio", "griOrdini"},
                                 {"carta", "dettaglio", "griOrdiniCorpo"}};
        for (const Dove& d : dettagli) {
            QTest::addRow("%s detail, %s: Esc closes the detail only", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{27} << "elenco" << false;
            QTest::addRow("%s detail, %s: Esc twice leaves", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{27, 27} << "chiuso" << false;
            QTest::addRow("%s detail, %s: Enter, F10 and the keypad do nothing", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{13, 121, 107, 109} << "dettaglio" << false;
            QTest::addRow("%s detail, %s: F11", d.quale, d.fuoco)
                << d.quale << d.stato << d.fuoco << QList<int>{122} << "dettaglio" << true;
        }
        QTest::newRow("carta notes, cmdMenu_1: Esc does not look at the notes panel")
            << "carta"
            << "note"
            << "cmdMenu_1" << QList<int>{27} << "chiuso" << false;
        QTest::newRow("carta notes, cmdMenu_1: Enter presses no command")
            << "carta"
            << "note"
            << "cmdMenu_1" << QList<int>{13} << "elenco" << false;
    }
    void tabellaDeiTasti() {
        QFETCH(QString, quale);
        QFETCH(QString, stato);
        QFETCH(QString, fuoco);
        QFETCH(QList<int>, tasti);
        QFETCH(QString, atteso);
        QFETCH(bool, confidenziale);
        apri(quale);
        QCOMPARE(schermo->griOrdini->rowCount(), 2);
        auto* dettaglio = schermo->findChild<PannelloDettaglioOrdine*>(QStringLiteral("picDettaglio"));
        if (stato == "dettaglio") {
            doppioClic(*schermo->griOrdini, 0);
            QVERIFY(dettaglio->aperto());
        } else if (stato == "note") {
            QTest::mouseClick(Controllo(schermo.get(), "cmdMenu_1"), Qt::LeftButton);
            QVERIFY(Controllo(schermo.get(), "picNoteOrdine")->isVisible());
        }
        QVERIFY2(DaiFuoco(Controllo(schermo.get(), fuoco)), qPrintable(fuoco));
        for (int codice : tasti)
            QVERIFY(CodiceAlFuoco(codice));
        const QString dove = schermo->chiuso()                  ? "chiuso"
                             : dettaglio && dettaglio->aperto() ? "dettaglio"
                                                                : "elenco";
        QCOMPARE(dove, atteso);
        QCOMPARE(sessione().ModalitaConfidenziale, confidenziale);
        if (atteso == "chiuso") QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
        QCOMPARE(amb->dialoghi.testi(), QStringList());
        QVERIFY(amb->shell.aperti.isEmpty());
        QCOMPARE(registro->creati, 0);
    }

    void sottolineaturaDelRitorno_data() {
        QTest::addColumn<QString>("quale");
        for (const char* q : {"storico", "carta", "documenti"})
            QTest::newRow(q) << q;
    }
    void sottolineaturaDelRitorno() {
        QFETCH(QString, quale);
        apri(quale);
        QWidget* indietro = Controllo(schermo.get(), "imgBack");
        QWidget* linea = Controllo(schermo.get(), "lineEsci");
        // Between the title and the list: the bare window.
        const QPoint spoglio(SchermoElenco::Larghezza / 2, 78);
        QCOMPARE(schermo->childAt(spoglio), nullptr);
        QTest::mouseMove(schermo.get(), spoglio);
        QTRY_VERIFY(linea->isHidden());
        QTest::mouseMove(indietro, indietro->rect().center());
        QTRY_VERIFY(linea->isVisible());
        QTest::mouseMove(schermo.get(), spoglio);
        QTRY_VERIFY(linea->isHidden());
        // And again: the picture shows it each time.
        QTest::mouseMove(indietro, indietro->rect().center() + QPoint(3, 0));
        QTRY_VERIFY(linea->isVisible());
    }
};

QTEST_MAIN(TestSchermiElenco)
#include "tst_SchermiElenco.moc"
