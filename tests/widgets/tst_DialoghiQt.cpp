// The real dialogs service: the boxes it builds and the answers it returns, and a long text without
// blanks wrapped within the screen, small screens among them.
#include "AspettoProva.h"
#include "DialoghiQt.h"
#include "SchermiProva.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

// The pixels darker than mid-grey that box `b` paints outside the children `dove` (its text, its icon
// and its buttons): where nothing else should show.
int InchiostroAccanto(QWidget* b, const QList<QWidget*>& dove) {
    QRegion fuori(b->rect());
    for (const QWidget* w : dove)
        fuori -= RettangoloIn(w, b);
    const QImage immagine = b->grab().toImage();
    int scuri = 0;
    for (const QRect& r : fuori)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(immagine.pixel(x, y)) < 128) ++scuri;
    return scuri;
}

// The window a box belongs to: none (the box goes to the first screen), one in the middle of its
// screen, one at the screen's right edge.
enum class Finestra { Nessuna, AlCentro, AlBordoDestro };
// How wide a box is: the soft width, or the whole screen's.
enum class Larghezza { Morbida, Schermo };

} // namespace

Q_DECLARE_METATYPE(Finestra)
Q_DECLARE_METATYPE(Larghezza)

class TestDialoghiQt : public QObject {
    Q_OBJECT
public:
    // Three screens apart from one another, so that a box never passes from one onto the next: the
    // offscreen platform's usual 800x800 first, then two small ones.
    static void initMain() {
        SchermiOffscreen(R"([
            {"name": "800x800", "x": 0, "y": 0, "width": 800, "height": 800},
            {"name": "800x600", "x": 2000, "y": 0, "width": 800, "height": 600},
            {"name": "1024x768", "x": 4000, "y": 0, "width": 1024, "height": 768}])");
    }

private:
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

    // A text with a run of characters longer than a line, with no blank to break it at, on a screen
    // named in the table (the box belonging to a window in the middle of it or at its right edge, or to
    // none): the box, its frame included, stays within the screen and shows its Ok button there; it is as
    // wide as the soft width (half the screen, 500 pixels at most) allows, and as wide as the screen where
    // the text would not fit its height so; a text that would not fit even then scrolls inside a box as
    // tall as the screen; the screen's height being what the window's frame leaves of it (a window
    // manager's frame, given to the box, that takes half of it). Centred where it was placed but within
    // the screen; nothing painted beside the text, the icon and the buttons; the run wrapped wherever the
    // line ends, every line within the text's width; every character painted where the text does not
    // scroll; what the box says, what it shows and what the shop copies of it is the text as given.
    void aTextWithoutBlanksWrapsWithinTheScreen_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Finestra>("finestra");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<Larghezza>("larghezza");
        QTest::addColumn<bool>("scorre");
        QTest::addColumn<bool>("critica"); // with the error icon
        // The frame a window manager puts around the box, its top-left where the box is placed; none:
        // the platform's own.
        QTest::addColumn<QMargins>("cornice");
        const QString parola = QString("Errore17TerminaleNonAbilitato").repeated(420);
        const auto riga = [](const char* nome, const char* schermo, Finestra f, const QString& testo,
                             Larghezza l, bool scorre, bool critica = false, QMargins cornice = {}) {
            QTest::newRow(nome) << QString(schermo) << f << testo << l << scorre << critica << cornice;
        };
        const Finestra nessuna = Finestra::Nessuna, centro = Finestra::AlCentro,
                       bordo = Finestra::AlBordoDestro;
        const Larghezza morbida = Larghezza::Morbida, intera = Larghezza::Schermo;
        riga("400 characters", "800x800", nessuna, parola.left(400), morbida, false);
        riga("a heading, a line break and 400 characters", "800x800", nessuna,
             "Attenzione, si è verificato un errore:\n" + parola.left(400), morbida, false);
        riga("2,048 characters", "800x800", nessuna, parola.left(2048), morbida, false);
        riga("characters beyond the first plane", "800x800", nessuna, QString::fromUtf8("€𝐀𝐁𝐂").repeated(50),
             morbida, false);
        riga("words and a run of 120 characters", "800x800", nessuna,
             "La pagina " + parola.left(120) + " non si apre: riprovare più tardi.", morbida, false);
        riga("an address, CR LF and blanks", "800x800", nessuna,
             "Pagina non aperta:\r\n" + parola.left(300) + "  \u00a0?PaymentID=12\tfine", morbida, false);
        riga("6,000 characters", "800x800", nessuna, parola.left(6000), intera, false);
        riga("12,000 characters", "800x800", nessuna, parola.left(12000), intera, true);
        riga("800x600: 400 characters", "800x600", centro, parola.left(400), morbida, false);
        riga("800x600: 6,000 characters", "800x600", centro, parola.left(6000), intera, true);
        riga("800x600: 12,000 characters", "800x600", centro, parola.left(12000), intera, true);
        riga("800x600: a window at the right edge", "800x600", bordo, parola.left(400), morbida, false);
        riga("800x600: 12,000 characters and the error icon", "800x600", centro, parola.left(12000), intera,
             true, true);
        riga("800x600, a frame 150 pixels high above and below: 1,400 characters", "800x600", centro,
             parola.left(1400), intera, false, false, QMargins(2, 150, 2, 150));
        riga("800x600, a frame 150 pixels high above and below: 3,200 characters", "800x600", centro,
             parola.left(3200), intera, true, false, QMargins(2, 150, 2, 150));
        riga("1024x768: 400 characters", "1024x768", centro, parola.left(400), morbida, false);
        riga("1024x768: 6,000 characters", "1024x768", centro, parola.left(6000), intera, false);
        riga("1024x768: 12,000 characters", "1024x768", centro, parola.left(12000), intera, true);
        riga("1024x768: a window at the right edge", "1024x768", bordo, parola.left(400), morbida, false);
        riga("1024x768: 400 characters and the error icon", "1024x768", centro, parola.left(400), morbida,
             false, true);
    }
    void aTextWithoutBlanksWrapsWithinTheScreen() {
        QFETCH(QString, schermo);
        QFETCH(Finestra, finestra);
        QFETCH(QString, testo);
        QFETCH(Larghezza, larghezza);
        QFETCH(bool, scorre);
        QFETCH(bool, critica);
        QFETCH(QMargins, cornice);
        QScreen* suo = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == schermo) suo = s;
        QVERIFY2(suo, qPrintable("no screen " + schermo));
        const QRect area = suo->availableGeometry();
        QWidget sotto;
        if (finestra != Finestra::Nessuna) {
            sotto.setScreen(suo);
            QRect g(0, 0, 320, 240);
            g.moveCenter(area.center());
            if (finestra == Finestra::AlBordoDestro) g.moveRight(area.right() - 10);
            sotto.setGeometry(g);
            sotto.show();
            sotto.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&sotto));
            QCOMPARE(sotto.screen(), suo);
        }
        DialoghiQt d(cornice.isNull() ? std::nullopt : std::optional(cornice));
        QString detto, mostrato, copiato, suSchermo;
        QRect box, pulsante;
        QPoint centroSotto = area.center();
        int larga = 0, accanto = -1;
        double inchiostro = 0, quota = 1;
        std::pair<bool, int> righe;
        bool barra = false, allaFine = false;
        allaComparsa([&](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            QVERIFY(b);
            // The box as it stays once its layout has settled, in its frame (a window's position is its
            // frame's).
            QTest::qWait(200);
            detto = b->text();
            box = QRect(b->frameGeometry().topLeft(),
                        b->size().grownBy(cornice.isNull() ? b->windowHandle()->frameMargins() : cornice));
            larga = b->width();
            suSchermo = b->screen()->name();
            if (b->parentWidget()) centroSotto = b->parentWidget()->window()->geometry().center();
            QAbstractButton* ok = b->button(QMessageBox::Ok);
            pulsante = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            auto* t = Controllo<TestoACapo>(b, "testoMessaggio");
            QVERIFY(b->geometry().contains(t->mapTo(b, t->rect().bottomRight()) + b->geometry().topLeft()));
            QList<QWidget*> dipinti{t, Controllo(b, "qt_msgbox_buttonbox")};
            if (auto* icona = Controllo(b, "qt_msgboxex_icon_label"); icona->isVisible()) dipinti << icona;
            accanto = InchiostroAccanto(b, dipinti);
            mostrato = t->text();
            inchiostro = InchiostroMostrato(t);
            quota = double(t->viewport()->height()) / t->document()->size().height();
            righe = RigheEntroLarghezza(t);
            barra = t->verticalScrollBar()->isVisible() && t->verticalScrollBar()->maximum() > 0;
            copiato = CopiatoDallaTastiera(t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
            allaFine = t->verticalScrollBar()->value() == t->verticalScrollBar()->maximum();
            ok->click();
        });
        d.messaggio(testo, Dialoghi::Pulsanti::Ok,
                    critica ? Dialoghi::Icona::Critica : Dialoghi::Icona::Nessuna, Dialoghi::TitoloProgramma);
        QCOMPARE(suSchermo, schermo);
        QCOMPARE(detto, testo);
        QCOMPARE(mostrato, testo);
        QCOMPARE(copiato, testo);
        const QString misura =
            QString("%1x%2 at %3,%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
        QVERIFY2(area.contains(box), qPrintable(misura));
        QVERIFY2(area.contains(pulsante),
                 qPrintable(QString("Ok at %1,%2").arg(pulsante.x()).arg(pulsante.y())));
        if (larghezza == Larghezza::Morbida)
            QCOMPARE(larga, std::min(area.width() / 2, 500));
        else
            QVERIFY2(box.width() == area.width(), qPrintable(misura));
        QCOMPARE(barra, scorre);
        if (scorre) {
            QVERIFY2(box.height() == area.height(), qPrintable(misura));
            QVERIFY(allaFine);
            // The part of the text the view shows, painted whole.
            QVERIFY2(inchiostro > 0.9 * quota, qPrintable(QString("%1 of %2").arg(inchiostro).arg(quota)));
        } else {
            QVERIFY2(inchiostro > 0.9, qPrintable(QString::number(inchiostro)));
        }
        if (finestra == Finestra::AlBordoDestro)
            QVERIFY2(box.right() == area.right(), qPrintable(misura));
        else
            QVERIFY2(std::abs(box.center().x() - centroSotto.x()) <= 2,
                     qPrintable(QString("%1 %2").arg(box.center().x()).arg(centroSotto.x())));
        QVERIFY2(std::abs(box.center().y() - centroSotto.y()) <= 2,
                 qPrintable(QString("%1 %2").arg(box.center().y()).arg(centroSotto.y())));
        QCOMPARE(accanto, 0);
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
