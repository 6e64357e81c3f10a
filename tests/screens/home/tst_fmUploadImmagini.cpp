// The picture upload window against the tests' real server and a temporary program folder with its img
// folder: the bytes each row gets, the rows skipped (missing or unreadable file, a name leading out of
// the folder) and the message naming them, the rows without a name left alone, the command disabled
// during a run, a server error that stops the run, closing during a run, and the back command.
#include "AmbienteProva.h"
#include "PaginaInizialeFinta.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmUploadImmagini.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// Two different photos, with bytes that no text column would keep (a zero, a quote, non-UTF-8).
const QByteArray FotoA = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(1, '\0') + "JFIF'a\\\"" +
                         QByteArray(70000, '\x9C') + QByteArray("\xFF\xD9", 2);
// The lengths are given explicitly because a C string would end at the first zero. The photo has 4
// + 300 + 2 = 306 bytes, nearly all of them zeros.
const QByteArray FotoB =
    QByteArray("\xFF\xD8\xFF\xE1", 4) + QByteArray(300, '\0') + QByteArray("\xFF\xD9", 2);

// Lower-case hexadecimal, the form in which the server's md5() answers, so the two can be compared
// as text.
QString md5(const QByteArray& b) {
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

} // namespace

class TestFmUploadImmagini : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    // Records the calls the upload window makes to the home page when it closes.
    std::unique_ptr<PaginaInizialeFinta> home;
    // The window deletes itself on closing. The guarded pointer then becomes null, which is how
    // the tests see that it is gone.
    QPointer<fmUploadImmagini> f;

    // Must run before apri(). The server helper answers with an error text, so an empty string
    // means the rows went in.
    void prepara(const QString& righe) {
        QCOMPARE(ServerProva::ricrea(righe), QString());
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
        QVERIFY(QDir(amb->cartella()).mkpath("img"));
        // FotoA has 4 + 1 + 8 + 70000 + 2 = 70015 bytes, more than the 65535 that a plain BLOB
        // column can hold.
        amb->creaFile("img/a.jpg", FotoA);
        amb->creaFile("img/b.jpg", FotoB);
        // Lies one level above img, so that "../conn.ini" names a file that exists: its row is
        // skipped for leaving the folder, not for a missing file.
        amb->creaFile("conn.ini", "[connessione]\r\n");
    }
    fmUploadImmagini* apri() {
        f = new fmUploadImmagini;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        return f;
    }
    QPushButton* avvia() const { return f->findChild<QPushButton*>("cmAvviaUpload"); }
    QString didascalia() const { return f->findChild<QLabel*>("lbAggiorno")->text(); }
    // "id=md5" of every row, Null as NULL.
    QStringList foto() const {
        QStringList r;
        // The server computes the hash over what it has stored, so the comparison covers the bytes
        // in the table. coalesce keeps Null apart from an empty picture.
        const Recordset rs = ServerProva::connessione()->interroga(
            "select id, coalesce(md5(binario), 'NULL') from lc_articoli_foto order by id");
        for (int i = 0; i < rs.recordCount(); ++i)
            r << rs.dati().testo(i, 0) + "=" + rs.dati().testo(i, 1);
        return r;
    }

private slots:
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
    }
    void cleanup() {
        // Does nothing when the window has already deleted itself. Otherwise it must go before the
        // home page and the environment.
        delete f.data();
        home.reset();
        amb.reset();
    }

    void theWindowShowsItsTexts() {
        prepara({});
        apri();
        QCOMPARE(f->windowTitle(), QString("UPLOAD IMMAGINI"));
        QCOMPARE(f->findChild<QLabel*>("lbMenu_1")->text(), QString("UPLOAD IMMAGINI"));
        QCOMPARE(avvia()->text(), QString("AVVIA UPLOAD"));
        QCOMPARE(didascalia(), QString());
        QCOMPARE(f->findChild<QWidget*>("imgBack")->toolTip(), QString("Torna alla Home Page"));
        // The line stays hidden until the pointer moves over the back picture.
        QVERIFY(!f->findChild<QWidget*>("lineEsci")->isVisible());
        QVERIFY(!f->isModal());
    }

    void eachRowGetsItsFileAndTheSkippedOnesAreNamed() {
        prepara(R"SQL(
INSERT INTO lc_articoli_foto (id, codice, libero5, binario) VALUES
  (1, 'A1', 'a.jpg', NULL),
  (2, 'B1', 'b.jpg', 'vecchia b'),
  (3, 'C1', 'manca.jpg', 'vecchia c'),
  (4, 'D1', NULL, 'senza nome'),
  (5, 'E1', 'a.jpg', 'vecchia e'),
  (6, 'F1', 'cartella.jpg', 'vecchia f'),
  (7, 'G1', '../conn.ini', 'vecchia g');
)SQL");
        // A folder where a photo should be: it cannot be read as one.
        QVERIFY(QDir(amb->cartella()).mkpath("img/cartella.jpg"));
        // Hashes before the run, counted from 0: prima[2] is the row with id 3. The skipped rows
        // must still have these values afterwards.
        const QStringList prima = foto();
        apri();
        // The click returns only when the run has ended, so the table and the message can be
        // checked at once.
        avvia()->click();
        const QString a = md5(FotoA), b = md5(FotoB);
        QCOMPARE(foto(), (QStringList{"1=" + a, "2=" + b, prima[2], prima[3], "5=" + a, prima[5], prima[6]}));
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString messaggio = amb->dialoghi.ultimo();
        QVERIFY2(messaggio.startsWith("Attenzione, upload terminato con foto non caricate."),
                 qPrintable(messaggio));
        const QStringList righe = messaggio.split("\r\n");
        // The names come in the order of libero5, not of id, which would have put manca.jpg first.
        QCOMPARE(righe.mid(2), (QStringList{"../conn.ini", "cartella.jpg", "manca.jpg"}));
        // Three rows were skipped. The row without a name is not among them.
        QVERIFY(righe[1].contains("(3;"));
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Nessuna);
        // The caption keeps the last name, in the order of libero5.
        QCOMPARE(didascalia(), QString("Foto: manca.jpg"));
        QVERIFY(avvia()->isEnabled());
    }

    void rowsAreFoundByArticleAndFileName() {
        // The table holds the article's code, the file name and the bytes: no key column of its own.
        prepara(R"SQL(
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('A1', 'a.jpg', NULL),
  ('B1', 'b.jpg', 'vecchia b'),
  (NULL, 'b.jpg', NULL),
  ('B1', 'a.jpg', NULL),
  ('C1', 'manca.jpg', 'vecchia c');
ALTER TABLE lc_articoli_foto DROP COLUMN id;
)SQL");
        // From here on rows can be told apart only by codice and libero5 together: B1 appears with
        // two files and b.jpg with two codes. The row with a Null code must be written too, though
        // in SQL a plain "codice = NULL" matches nothing.
        apri();
        avvia()->click();
        QStringList righe;
        // foto() cannot be used without the id column. The Null code sorts as an empty text, which
        // puts its row first.
        const Recordset rs = ServerProva::connessione()->interroga(
            "select concat_ws('|', coalesce(codice, 'NULL'), libero5, coalesce(md5(binario), 'NULL')) as r "
            "from lc_articoli_foto order by coalesce(codice, ''), libero5");
        for (int i = 0; i < rs.recordCount(); ++i)
            righe << rs.dati().testo(i, 0);
        const QString a = md5(FotoA), b = md5(FotoB);
        QCOMPARE(righe, (QStringList{"NULL|b.jpg|" + b, "A1|a.jpg|" + a, "B1|a.jpg|" + a, "B1|b.jpg|" + b,
                                     "C1|manca.jpg|" + md5("vecchia c")}));
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().endsWith("\r\nmanca.jpg"), qPrintable(amb->dialoghi.ultimo()));
    }

    void finishedWhenEveryFileIsThere_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("didascalia");
        QTest::newRow("no row with a file name")
            << "INSERT INTO lc_articoli_foto (codice, libero5) VALUES ('X', NULL);"
            << "";
        QTest::newRow("no row at all") << ""
                                       << "";
        // B is inserted before A, yet the caption ends on b.jpg because the run follows the file
        // names.
        QTest::newRow("two rows, both files there")
            << "INSERT INTO lc_articoli_foto (codice, libero5) VALUES ('B', 'b.jpg'), ('A', 'a.jpg');"
            << "Foto: b.jpg";
    }
    void finishedWhenEveryFileIsThere() {
        QFETCH(QString, righe);
        QFETCH(QString, didascalia);
        prepara(righe);
        apri();
        avvia()->click();
        QCOMPARE(amb->dialoghi.testi(), QStringList{"Finito!"});
        // The column variable hides the method of the same name, hence this->.
        QCOMPARE(this->didascalia(), didascalia);
        // NULL is accepted for the row that has no file name to upload.
        for (const QString& r : foto())
            QVERIFY2(r.endsWith("=NULL") || r.endsWith(md5(FotoA)) || r.endsWith(md5(FotoB)), qPrintable(r));
    }

    void theCommandIsDisabledWhileARunGoesOn() {
        prepara("INSERT INTO lc_articoli_foto (id, codice, libero5) VALUES (1, 'A', 'a.jpg'), (2, 'B', "
                "'b.jpg');");
        apri();
        // Both flags start with the value that fails the test, so a timer that does not fire
        // during the run is noticed.
        bool abilitatoDurante = true;
        bool inCorsoDurante = false;
        // Runs inside the run's first yield to the window events, as a second click would.
        QTimer::singleShot(0, this, [&] {
            abilitatoDurante = avvia()->isEnabled();
            inCorsoDurante = f->uploadInCorso();
            QTest::mouseClick(avvia(), Qt::LeftButton);
            // A disabled button ignores the mouse. The direct call gets past it and reaches the
            // method, which must itself refuse a second run.
            f->cmAvviaUpload_Click();
        });
        avvia()->click();
        QVERIFY(!abilitatoDurante);
        QVERIFY(inCorsoDurante);
        // One run, one closing message.
        QCOMPARE(amb->dialoghi.testi(), QStringList{"Finito!"});
        QVERIFY(avvia()->isEnabled());
        QVERIFY(!f->uploadInCorso());
    }

    void aServerErrorStopsTheRunAndKeepsTheRowsWritten() {
        prepara(
            "INSERT INTO lc_articoli_foto (id, codice, libero5) VALUES (1, 'A', 'a.jpg'), (2, 'B', 'b.jpg'), "
            "(3, 'C', 'c.jpg');");
        // The third file exists, so its row can stay Null only because the run stopped at the
        // second.
        amb->creaFile("img/c.jpg", FotoB);
        // The trigger refuses the update of b.jpg alone, which makes the error fall in the middle
        // of the run, after a.jpg has been written.
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "DELIMITER //\n"
                     "CREATE TRIGGER rifiuta_b BEFORE UPDATE ON lc_articoli_foto FOR EACH ROW "
                     "BEGIN IF NEW.libero5 = 'b.jpg' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'foto "
                     "rifiutata'; "
                     "END IF; END//\n"
                     "DELIMITER ;\n"),
                 QString());
        apri();
        avvia()->click();
        QCOMPARE(foto(), (QStringList{"1=" + md5(FotoA), "2=NULL", "3=NULL"}));
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().contains("foto rifiutata"), qPrintable(amb->dialoghi.ultimo()));
        QVERIFY(amb->dialoghi.ultimo().endsWith(" in: cmAvviaUpload_Click"));
        // The command comes back after an error too, so the user can start again.
        QVERIFY(avvia()->isEnabled());
    }

    void closingDuringARunStopsItAndClosesTheWindow() {
        prepara("INSERT INTO lc_articoli_foto (id, codice, libero5) VALUES (1, 'A', 'a.jpg'), (2, 'B', "
                "'b.jpg');");
        apri();
        // Fires at the run's first yield to the window events, while the upload is still in
        // progress.
        QTimer::singleShot(0, this,
                           [&] { QTest::mouseClick(f->findChild<QWidget*>("imgBack"), Qt::LeftButton); });
        avvia()->click();
        // Deletion on close is deferred to the event loop, so the check is repeated while events
        // are processed.
        QTRY_VERIFY(f.isNull());
        // Not even the first row is written: the run yields before its first update and stops
        // there.
        QCOMPARE(foto(), (QStringList{"1=NULL", "2=NULL"}));
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        // The same two calls as for a normal return, each made once, although the window was
        // closed in the middle of a run.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void backReturnsToTheHomePage() {
        prepara({});
        apri();
        QWidget* indietro = f->findChild<QWidget*>("imgBack");
        QMouseEvent sopra(QEvent::MouseMove, QPointF(3, 3), indietro->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(indietro, &sopra);
        QVERIFY(f->findChild<QWidget*>("lineEsci")->isVisible());
        QTest::mouseClick(indietro, Qt::LeftButton);
        QTRY_VERIFY(f.isNull());
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void oneWindowAtATime() {
        prepara({});
        fmUploadImmagini::Mostra();
        fmUploadImmagini::Mostra();
        int aperte = 0;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->objectName() == "fmUploadImmagini" && x->isVisible()) {
                ++aperte;
                // These windows were not opened through apri(), so the one found is handed to f
                // for cleanup() to delete.
                f = qobject_cast<fmUploadImmagini*>(x);
            }
        QCOMPARE(aperte, 1);
        // Mostra sets the same attribute that apri() sets by hand, so the other tests close the
        // window as the program does.
        QVERIFY(f->testAttribute(Qt::WA_DeleteOnClose));
    }
};

QTEST_MAIN(TestFmUploadImmagini)
#include "tst_fmUploadImmagini.moc"
