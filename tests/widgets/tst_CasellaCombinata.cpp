// The screens' combo: its text apart from its list, and its two notifications (text changed, item
// chosen) raised at once when the program sets the text or the selection; its arrow painted and its list
// as wide as its longest item, under the plain style and under a style sheet that draws no arrow; what
// the accessibility tools are told of it.
#include "AspettoProva.h"
#include "CasellaCombinata.h"
#include "ElencoCombo.h"
#include "Errore.h"
#include "TastiProva.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The combo with a journal of its notifications, in order, each with the text at that moment.
struct Osservata {
    CasellaCombinata combo;
    QStringList giornale;

    Osservata() {
        QObject::connect(&combo, &CasellaCombinata::testoCambiato,
                         [this] { giornale << "testo:" + combo.testo(); });
        QObject::connect(&combo, &CasellaCombinata::voceScelta,
                         [this](int i) { giornale << "voce:" + QString::number(i); });
    }
    void riempi(const QStringList& voci) {
        for (const QString& v : voci)
            combo.aggiungiVoce(v);
    }
};

} // namespace

class TestCasellaCombinata : public QObject {
    Q_OBJECT

private slots:
    void ilTestoSopravviveAllElenco() {
        Osservata o;
        ElencoCombo& elenco = o.combo;
        elenco.impostaTesto("TUTTO");
        o.giornale.clear();
        elenco.svuotaElenco();
        QCOMPARE(elenco.testo(), QString("TUTTO"));
        // Adding to an empty list does not make the first item the text or the selection.
        elenco.aggiungiVoce("LAC");
        elenco.aggiungiVoce("TUTTO");
        QCOMPARE(elenco.numeroVoci(), 2);
        QCOMPARE(elenco.voce(0), QString("LAC"));
        QCOMPARE(elenco.testo(), QString("TUTTO"));
        elenco.svuotaElenco();
        QCOMPARE(elenco.numeroVoci(), 0);
        QCOMPARE(elenco.testo(), QString("TUTTO"));
        QCOMPARE(elenco.indiceSelezionato(), -1);
        QVERIFY(o.giornale.isEmpty());
    }

    void elencoVuotoConTestoVuoto() {
        Osservata o;
        o.riempi({"A", "B"});
        QCOMPARE(o.combo.testo(), QString());
        QCOMPARE(o.combo.indiceSelezionato(), -1);
        QVERIFY(o.giornale.isEmpty());
    }

    void testoDalProgrammaNotificaSubito() {
        Osservata o;
        o.riempi({"TUTTO", "ZEISS", "HOYA"});
        o.combo.impostaTesto("");
        QVERIFY(o.giornale.isEmpty()); // already empty: nothing changed
        o.combo.impostaTesto("HOYA");
        QCOMPARE(o.giornale, QStringList{"testo:HOYA"});
        QCOMPARE(o.combo.indiceSelezionato(), 2);
        o.combo.impostaTesto("HOYA");
        QCOMPARE(o.giornale.size(), 1);
        // A text that is no item: kept as it is, nothing selected.
        o.combo.impostaTesto("hoya");
        QCOMPARE(o.giornale, (QStringList{"testo:HOYA", "testo:hoya"}));
        QCOMPARE(o.combo.testo(), QString("hoya"));
        QCOMPARE(o.combo.indiceSelezionato(), -1);
    }

    void selezioneDalProgramma() {
        Osservata o;
        o.riempi({"TUTTO", "ZEISS", "HOYA"});
        o.combo.selezionaIndice(1);
        QCOMPARE(o.giornale, (QStringList{"testo:ZEISS", "voce:1"}));
        QCOMPARE(o.combo.testo(), QString("ZEISS"));
        QCOMPARE(o.combo.indiceSelezionato(), 1);
        // Choosing the item again is a choice, not a change of text.
        o.combo.selezionaIndice(1);
        QCOMPARE(o.giornale, (QStringList{"testo:ZEISS", "voce:1", "voce:1"}));
        // No selection: the text stays, nothing is raised.
        o.combo.selezionaIndice(-1);
        QCOMPARE(o.combo.testo(), QString("ZEISS"));
        QCOMPARE(o.combo.indiceSelezionato(), -1);
        QCOMPARE(o.giornale.size(), 3);
        try {
            o.combo.selezionaIndice(3);
            QFAIL("a position past the list");
        } catch (const Errore& e) {
            QCOMPARE(e.numero, 380);
        }
    }

    void scritturaDellUtente() {
        Osservata o;
        o.riempi({"TUTTO", "ZEISS"});
        o.combo.selezionaIndice(0);
        o.giornale.clear();
        o.combo.lineEdit()->selectAll();
        QTest::keyClicks(o.combo.lineEdit(), "ZE");
        QCOMPARE(o.giornale, (QStringList{"testo:Z", "testo:ZE"}));
        QCOMPARE(o.combo.testo(), QString("ZE"));
        QCOMPARE(o.combo.indiceSelezionato(), -1);
        // Enter neither completes the text nor picks the item it resembles.
        o.combo.impostaTesto("zeiss");
        o.giornale.clear();
        QTest::keyClick(o.combo.lineEdit(), Qt::Key_Return);
        QCOMPARE(o.combo.testo(), QString("zeiss"));
        QCOMPARE(o.combo.numeroVoci(), 2);
        QVERIFY(o.giornale.isEmpty());
    }

    void sceltaDallElenco() {
        Osservata o;
        o.riempi({"TUTTO", "ZEISS", "HOYA"});
        o.combo.impostaTesto("TUTTO");
        o.combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.combo));
        o.giornale.clear();
        o.combo.showPopup();
        QAbstractItemView* lista = o.combo.view();
        QTRY_VERIFY(lista->isVisible());
        lista->setCurrentIndex(lista->model()->index(2, 0));
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(o.giornale, (QStringList{"testo:HOYA", "voce:2"}));
        QCOMPARE(o.combo.indiceSelezionato(), 2);
    }

    // A list filled under its text (a filter's "TUTTO", added last): the item shown becomes the selected
    // one, so that the arrow keys move on from it.
    void leFreccePartonoDallaVoceMostrata() {
        QWidget finestra;
        auto* c = new CasellaCombinata(&finestra);
        c->impostaTesto("TUTTO");
        for (const char* v : {"49", "50", "TUTTO"})
            c->aggiungiVoce(v);
        QCOMPARE(c->indiceSelezionato(), 2);
        QCOMPARE(c->testo(), QString("TUTTO"));
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        c->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(c->testo(), QString("50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(c->testo(), QString("TUTTO"));
    }

    void frecciaEdElencoIntero_data() {
        QTest::addColumn<QString>("foglio");
        QTest::newRow("plain style") << QString();
        // The catalogues' sheet: a styled field whose drop-down button has no arrow of its own.
        QTest::newRow("catalogue sheet")
            << "QComboBox { background: #ffffff; border: 1px solid #b9c4d0; "
               "padding: 1px 4px; } QComboBox::drop-down { border: none; width: 16px; }";
    }
    void frecciaEdElencoIntero() {
        QFETCH(QString, foglio);
        QWidget finestra;
        finestra.setStyleSheet(foglio);
        finestra.resize(300, 80);
        auto* c = new CasellaCombinata(&finestra);
        c->setGeometry(10, 10, 90, 24);
        c->aggiungiVoce("TUTTO");
        c->aggiungiVoce("ACETATO E METALLO SPAZZOLATO");
        c->impostaTesto("TUTTO");
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(DifettiCombo(c).join(" | "), QString());
    }

    // What a screen reader is told of a combo whatever text it holds, typed or chosen by key: its
    // caption for name (its accessible name, else the label it is the buddy of) and its text for value;
    // a combo without any caption is named by its text.
    void perUnLettoreDelloSchermo_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<bool>("scritto");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("letto");
        QTest::newRow("accessible name, text typed") << "Linea"
                                                     << "" << true << "LUMINA"
                                                     << "Linea";
        QTest::newRow("accessible name, item chosen") << "Linea"
                                                      << "" << false << "ZEISS"
                                                      << "Linea";
        QTest::newRow("a caption label, item chosen") << ""
                                                      << "Categoria" << false << "ZEISS"
                                                      << "Categoria";
        QTest::newRow("the accessible name over the label") << "Linea"
                                                            << "Categoria" << true << "LUMINA"
                                                            << "Linea";
        QTest::newRow("no caption") << ""
                                    << "" << true << "LUMINA"
                                    << "LUMINA";
    }
    void perUnLettoreDelloSchermo() {
        QFETCH(QString, nome);
        QFETCH(QString, etichetta);
        QFETCH(bool, scritto);
        QFETCH(QString, valore);
        QFETCH(QString, letto);
        QWidget finestra;
        auto* c = new CasellaCombinata(&finestra);
        c->setGeometry(10, 40, 120, 24);
        for (const char* v : {"TUTTO", "ZEISS"})
            c->aggiungiVoce(v);
        c->impostaTesto("TUTTO");
        c->setAccessibleName(nome);
        if (!etichetta.isEmpty()) (new QLabel(etichetta, &finestra))->setBuddy(c);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        QVERIFY(DaiFuoco(c));
        if (scritto) {
            QVERIFY(TastoAlFuoco(Qt::Key_A, Qt::ControlModifier));
            QTest::keyClicks(QApplication::focusWidget(), "LUMINA");
        } else {
            QVERIFY(TastoAlFuoco(Qt::Key_Down));
        }
        QCOMPARE(c->testo(), valore);
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(c);
        QVERIFY(accessibile);
        QCOMPARE(accessibile->role(), QAccessible::ComboBox);
        QCOMPARE(accessibile->text(QAccessible::Name), letto);
        QCOMPARE(accessibile->text(QAccessible::Value), valore);
    }

    // Named by its caption, the combo keeps what the tools find in Qt's own combo: the list and the text
    // field for children, the text field where typing goes, an action that opens and closes the list, and
    // a text that can be typed only when it can.
    void gliStrumentiTrovanoElencoECampo() {
        QWidget finestra;
        auto* c = new CasellaCombinata(&finestra);
        c->setAccessibleName("Linea");
        c->aggiungiVoce("TUTTO");
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->child(0)->object(), c->view());
        QCOMPARE(a->child(1)->object(), c->lineEdit());
        QCOMPARE(a->indexOfChild(a->child(1)), 1);
        QCOMPARE(a->focusChild(), a->child(1));
        const QPoint campo = c->lineEdit()->mapToGlobal(c->lineEdit()->rect().center());
        QCOMPARE(a->childAt(campo.x(), campo.y()), a->child(1));
        QVERIFY(a->state().editable);
        QVERIFY(!a->state().expanded);

        QAccessibleActionInterface* azioni = a->actionInterface();
        QVERIFY(azioni);
        QVERIFY(azioni->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        azioni->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(c->view()->isVisible());
        QVERIFY(a->state().expanded);
        azioni->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!c->view()->isVisible());

        c->impostaSoloElenco(true);
        QVERIFY(!a->state().editable);
    }
};

QTEST_MAIN(TestCasellaCombinata)
#include "tst_CasellaCombinata.moc"
