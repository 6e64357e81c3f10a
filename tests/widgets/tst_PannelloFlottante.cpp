// The floating panel: its title labels (plain or shadowed) report their index, it opens centred in
// its screen whatever place it was dragged to, its button's hover colours wait while an add runs, and
// an add runs once at a time and only while the panel is open.
#include "EtichettaAttiva.h"
#include "PannelloFlottante.h"

#include <QMouseEvent>
#include <QtTest>

class TestPannelloFlottante : public QObject {
    Q_OBJECT

private slots:
    void etichetteDelTitolo_data() {
        QTest::addColumn<bool>("ombreggiato");
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("plain") << false << QStringList{"lbDettaglio_0", "lbDettaglio_1"};
        QTest::newRow("shadowed") << true << QStringList{"lbDettaglio_0", "lbDettaglio_1", "lbDettaglio_2"};
    }
    void etichetteDelTitolo() {
        QFETCH(bool, ombreggiato);
        QFETCH(QStringList, nomi);
        QWidget schermo;
        schermo.resize(800, 600);
        PannelloFlottante::Aspetto a;
        a.nome = "picDettaglio";
        a.etichette = "lbDettaglio";
        a.titolo = "DETTAGLIO ORDINE";
        a.titoloOmbreggiato = ombreggiato;
        PannelloFlottante p(&schermo, a);
        QCOMPARE(p.objectName(), QString("picDettaglio"));
        QList<int> cliccate;
        connect(&p, &PannelloFlottante::titoloCliccato, [&](int i) { cliccate << i; });
        for (int i = 0; i < nomi.size(); ++i) {
            auto* e = p.findChild<EtichettaAttiva*>(nomi[i]);
            QVERIFY2(e, qPrintable(nomi[i]));
            QCOMPARE(e->text(), i == nomi.size() - 1 ? QString("X") : QString("DETTAGLIO ORDINE"));
            emit e->clic();
        }
        QCOMPARE(cliccate.size(), nomi.size());
        QCOMPARE(p.titolo()->objectName(), nomi[nomi.size() - 2]);

        p.move(3, 4);
        p.apriCentrato(0x808080);
        QVERIFY(p.aperto());
        QCOMPARE(p.pos(), QPoint(400 - p.width() / 2, 300 - p.height() / 2));
    }

    void pulsanteOccupato() {
        QWidget schermo;
        PannelloFlottante p(&schermo, PannelloFlottante::Aspetto{});
        p.impostaColoriPulsante(0xFFC0C0, 0xC0FFFF, 0xFF8080);
        auto* pulsante = p.creaPulsante("Aggiungi", {10, 10, 200, 30}, 10, 0x123456);
        QWidget* forma = p.findChild<QWidget*>("shpAggiungi1");
        auto colore = [&] { return forma->property("colore").toUInt(); };
        QCOMPARE(pulsante->property("colore").toUInt(), 0x123456u);
        emit pulsante->movimento(Qt::NoButton, {});
        QCOMPARE(colore(), 0xC0FFFFu);
        QCOMPARE(pulsante->property("colore").toUInt(), 0xFF8080u);
        // While an add runs the button is pressed, the inner area puts it back and the pointer over it
        // changes nothing; once the add is over the hover works again.
        p.show();
        QList<uint> colori;
        const bool scritta = p.aggiungi({.controlla = [&] {
            colori << colore();
            QMouseEvent sopra(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(p.interno(), &sopra);
            colori << colore();
            emit pulsante->movimento(Qt::NoButton, {});
            colori << colore();
            return false;
        }});
        QVERIFY(!scritta);
        QCOMPARE(colori, (QList<uint>{0xFF, 0xFFC0C0, 0xFFC0C0}));
        emit pulsante->movimento(Qt::NoButton, {});
        QCOMPARE(colore(), 0xC0FFFFu);
    }

    // The add runs only while the panel is open and not within itself (a second click, F10 or Enter
    // while a message of the first is on screen); a refusal makes no line and ends the add.
    void aggiuntaUnaAllaVolta() {
        QWidget schermo;
        PannelloFlottante p(&schermo, PannelloFlottante::Aspetto{});
        p.creaPulsante("Aggiungi", {10, 10, 200, 30}, 10, 0x123456);
        int controlli = 0;
        int righe = 0;
        PannelloFlottante::PassiAggiunta passi;
        passi.riga = [&] {
            ++righe;
            return RigaCarrello{};
        };
        passi.controlla = [&] {
            ++controlli;
            return false;
        };
        QVERIFY(!p.aggiungi(passi)); // hidden
        QCOMPARE(controlli, 0);

        p.show();
        QList<bool> inCorso;
        PannelloFlottante::PassiAggiunta esterna = passi;
        esterna.controlla = [&] {
            inCorso << p.aggiuntaInCorso();
            inCorso << p.aggiungi(passi);
            return false;
        };
        QVERIFY(!p.aggiungi(esterna));
        QCOMPARE(inCorso, (QList<bool>{true, false}));
        QCOMPARE(controlli, 0);
        QCOMPARE(righe, 0);
        QVERIFY(!p.aggiuntaInCorso());

        QVERIFY(!p.aggiungi(passi));
        QCOMPARE(controlli, 1);
        QCOMPARE(righe, 0);
    }
};

QTEST_MAIN(TestPannelloFlottante)
#include "tst_PannelloFlottante.moc"
