// The floating panel: its title labels (plain or shadowed) report their index, it opens centred in
// its screen whatever place it was dragged to, and its button's hover colours wait while it is busy.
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
        // The inner area puts it back, busy or not; while busy the pointer over it changes nothing.
        p.impostaOccupato(true);
        QMouseEvent sopra(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(p.interno(), &sopra);
        QCOMPARE(colore(), 0xFFC0C0u);
        emit pulsante->movimento(Qt::NoButton, {});
        QCOMPARE(colore(), 0xFFC0C0u);
    }
};

QTEST_MAIN(TestPannelloFlottante)
#include "tst_PannelloFlottante.moc"
