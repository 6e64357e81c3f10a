// The real dialogs service: the boxes it builds and the answers it returns, and a long text without
// blanks wrapped within the screen.
#include "AspettoProva.h"
#include "DialoghiQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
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

    // A text with a run of characters longer than a line, with no blank to break it at: the box stays
    // within its screen and paints every character, the run wrapped wherever the line ends, every line
    // within the text's width; what the box says, what it shows and what the shop copies of it is the
    // text as given.
    void aTextWithoutBlanksWrapsWithinTheScreen_data() {
        QTest::addColumn<QString>("testo");
        const QString parola = QString("Errore17TerminaleNonAbilitato").repeated(71);
        QTest::newRow("400 characters") << parola.left(400);
        QTest::newRow("a heading, a line break and 400 characters")
            << "Attenzione, si è verificato un errore:\n" + parola.left(400);
        QTest::newRow("2,048 characters") << parola.left(2048);
        QTest::newRow("characters beyond the first plane") << QString::fromUtf8("€𝐀𝐁𝐂").repeated(50);
        QTest::newRow("words and a run of 120 characters")
            << "La pagina " + parola.left(120) + " non si apre: riprovare più tardi.";
        QTest::newRow("an address, CR LF and blanks")
            << "Pagina non aperta:\r\n" + parola.left(300) + "  \u00a0?PaymentID=12\tfine";
    }
    void aTextWithoutBlanksWrapsWithinTheScreen() {
        QFETCH(QString, testo);
        DialoghiQt d;
        QString detto, mostrato, copiato;
        QRect box, schermo;
        double inchiostro = 0;
        std::pair<bool, int> righe;
        allaComparsa([&](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            QVERIFY(b);
            // The box as it stays once its layout has settled.
            QTest::qWait(200);
            detto = b->text();
            box = b->frameGeometry();
            schermo = b->screen()->availableGeometry();
            auto* t = Controllo<TestoACapo>(b, "testoMessaggio");
            QVERIFY(b->geometry().contains(t->mapTo(b, t->rect().bottomRight()) + b->geometry().topLeft()));
            mostrato = t->text();
            inchiostro = InchiostroMostrato(t);
            righe = RigheEntroLarghezza(t);
            copiato = CopiatoDallaTastiera(t);
            b->button(QMessageBox::Ok)->click();
        });
        d.avviso(testo);
        QCOMPARE(detto, testo);
        QCOMPARE(mostrato, testo);
        QCOMPARE(copiato, testo);
        QVERIFY2(schermo.contains(box), qPrintable(QString("%1x%2").arg(box.width()).arg(box.height())));
        // As wide as half the screen (500 pixels at most) allows, and centred where it was placed.
        QVERIFY2(box.width() >= std::min(schermo.width() / 2, 500), qPrintable(QString::number(box.width())));
        QVERIFY2(std::abs(box.center().x() - schermo.center().x()) <= 2,
                 qPrintable(QString("%1 %2").arg(box.center().x()).arg(schermo.center().x())));
        QVERIFY2(inchiostro > 0.9, qPrintable(QString::number(inchiostro)));
        QVERIFY(righe.first);
        QVERIFY2(righe.second > 1, qPrintable(QString::number(righe.second)));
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
