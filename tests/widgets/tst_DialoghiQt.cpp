// The real dialogs service: the boxes it builds and the answers it returns.
#include "DialoghiQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestDialoghiQt : public QObject {
    Q_OBJECT

    // Runs `azione` on the modal box as soon as it shows.
    template <class F> void allaComparsa(F azione) {
        QTimer::singleShot(0, this, [azione] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            azione(QApplication::activeModalWidget());
        });
    }

private slots:
    void aQuestionShowsYesAndNoAndReturnsTheClick_data() {
        QTest::addColumn<bool>("si");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aQuestionShowsYesAndNoAndReturnsTheClick() {
        QFETCH(bool, si);
        DialoghiQt d;
        QString titolo, testo;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        allaComparsa([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Sì"));
            box->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        const bool risposta = d.domanda("Continuo?");
        QCOMPARE(risposta, si);
        QCOMPARE(titolo, QString("Praxilo"));
        QCOMPARE(testo, QString("Continuo?"));
        QCOMPARE(icona, QMessageBox::Question);
    }

    void aPlainBoxHasOnlyOkAndNoIcon() {
        DialoghiQt d;
        int pulsanti = 0;
        QMessageBox::Icon icona = QMessageBox::Critical;
        QString titolo;
        allaComparsa([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            pulsanti = box->buttons().size();
            icona = box->icon();
            titolo = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(d.messaggio("Fatto", Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Nessuna, "Attenzione"),
                 Dialoghi::Risposta::Ok);
        QCOMPARE(pulsanti, 1);
        QCOMPARE(icona, QMessageBox::NoIcon);
        QCOMPARE(titolo, QString("Attenzione"));
    }

    void anInputBoxReturnsTheTextOrNothing() {
        DialoghiQt d;
        allaComparsa([](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            QVERIFY(box);
            box->setTextValue("1.68.0");
            box->accept();
        });
        QCOMPARE(d.inputBox("Versione?", "Praxilo", "1.67.0"), std::optional<QString>("1.68.0"));
        allaComparsa([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QCOMPARE(d.inputBox("Versione?", "Praxilo", ""), std::optional<QString>());
    }
};

QTEST_MAIN(TestDialoghiQt)
#include "tst_DialoghiQt.moc"
