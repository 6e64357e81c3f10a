// The availability of a designer frame and the photo fetch of an article, on the tests' server.
#include "AmbienteProva.h"
#include "CallFoto.h"
#include "CollegamentoProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fnOcchialeDisponibile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// The hex escapes are ended by characters that are not hex digits. The blank before "foto" is
// needed: without it the f would be read as part of the \x00 escape.
const char bytesFoto[] = "\xff\xd8\xff\xe0\x00\x10JFIF\x00 foto \x00\xff\xd9";
const char bytesFotoApice[] = "\xff\xd8 seconda \xff\xd9";
// The length is given because the photo holds zero bytes, and a QByteArray built from the pointer
// alone would stop at the first, after 4 bytes. The minus 1 drops the terminator of the literal,
// which leaves 20 bytes.
const QByteArray Foto(bytesFoto, sizeof(bytesFoto) - 1);
const QByteArray FotoApice(bytesFotoApice, sizeof(bytesFotoApice) - 1);

// The marker keeps a file that cannot be opened apart from an empty one, so a failed comparison
// shows which of the two happened.
QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every name in the folder `cartella`, links that point nowhere included.
QStringList nomiIn(const QString& cartella) {
    // QDir::System brings in the dangling links. The listing is sorted by name, so two listings of
    // an unchanged folder compare equal.
    return QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}
} // namespace

// The server's rows are written once and the tests just read them, so they can share them. The
// environment and the session's connection are renewed before each data row, since a test may
// write temp_foto.jpg, raise dialogs or drop the connection.
class TestLettureArticolo : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> ambiente;

private slots:
    void initTestCase() {
        // An empty string from ricrea means success; otherwise the comparison prints what it
        // returned. The codes cover both cases of the letter, a Null and an empty availability,
        // and D'4, whose apostrophe is doubled for SQL.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_disp_occhiali (codice, disponibile) VALUES
              ('A1', 's'), ('B2', 'N'), ('C3', NULL), ('D''4', 'S'), ('E5', '');
        )"),
                 QString());
        auto cn = ServerProva::connessione();
        // The values are bound, so the photo's zero bytes and the apostrophe of L'A need no
        // escaping. The empty QVariant stores a Null photo under NUL: a row that exists without a
        // picture.
        cn->esegui(
            "INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES (?, ?, ?), (?, ?, ?), (?, ?, ?)",
            {"ART1", "art1.jpg", Foto, "L'A", "l'a.jpg", FotoApice, "NUL", "nul.jpg", QVariant()});
    }
    void init() {
        ambiente = std::make_unique<AmbienteProva>();
        // Tests that reset the connection rely on this line to give the next one a working
        // session.
        sessione().Cn = ServerProva::connessione();
    }
    void cleanup() { ambiente.reset(); }

    // Just s or S counts as available. Null, empty, a code without a row and a missing code all
    // give false, and disponibilita also requires that none of them raises a dialog.
    void disponibilita_data() {
        QTest::addColumn<QVariant>("codice");
        QTest::addColumn<bool>("disponibile");
        QTest::newRow("lower-case s") << QVariant("A1") << true;
        QTest::newRow("upper-case S, apostrophe in the code") << QVariant("D'4") << true;
        QTest::newRow("N") << QVariant("B2") << false;
        QTest::newRow("Null availability") << QVariant("C3") << false;
        QTest::newRow("empty availability") << QVariant("E5") << false;
        QTest::newRow("no row") << QVariant("ZZ") << false;
        QTest::newRow("Null code") << QVariant() << false;
        QTest::newRow("empty code") << QVariant("") << false;
    }
    void disponibilita() {
        QFETCH(QVariant, codice);
        QFETCH(bool, disponibile);
        QCOMPARE(fnOcchialeDisponibile(codice), disponibile);
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    void disponibilitaSenzaConnessioneMostraLaDescrizione() {
        // With no connection the answer is still false, but a dialog tells it from a plain "not
        // available". Its text is the bare description, without the error number and procedure
        // name that CallFoto's reports carry.
        sessione().Cn.reset();
        QVERIFY(!fnOcchialeDisponibile("A1"));
        QCOMPARE(ambiente->dialoghi.testi(),
                 QStringList{"Variabile oggetto o variabile del blocco With non impostata"});
        QCOMPARE(ambiente->dialoghi.mostrati().first().icona, Dialoghi::Icona::Nessuna);
    }

    void fotoScritta_data() {
        QTest::addColumn<QString>("libero5");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("photo replaces the old file") << "art1.jpg"
                                                     << "ART1" << Foto;
        QTest::newRow("apostrophes compared as themselves") << "l'a.jpg"
                                                            << "L'A" << FotoApice;
    }
    void fotoScritta() {
        QFETCH(QString, libero5);
        QFETCH(QString, codice);
        QFETCH(QByteArray, byte);
        // The old content is more than twice as long as the new photo, so a write that did not cut
        // the file would leave a tail and fail the comparison.
        ambiente->creaFile("temp_foto.jpg", "una foto precedente, più lunga di quella nuova");
        QVERIFY(CallFoto(libero5, codice));
        QCOMPARE(contenuto(ambiente->percorso("temp_foto.jpg")), byte);
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    // No creaFile here: the fetch has to create the file itself, not just overwrite one.
    void fotoCreataSeManca() {
        QVERIFY(CallFoto("art1.jpg", "ART1"));
        QCOMPARE(contenuto(ambiente->percorso("temp_foto.jpg")), Foto);
    }

    // Key and code must both match, and the code is compared with its leading blank. Those misses
    // are silent; a row found with a Null photo is reported as error 94. In each case CallFoto
    // returns false and the earlier file keeps its bytes.
    void senzaFotoIlFileResta_data() {
        QTest::addColumn<QString>("libero5");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no row") << "art2.jpg"
                                << "ART2"
                                << "";
        QTest::newRow("code matches, key does not") << "altro.jpg"
                                                    << "ART1"
                                                    << "";
        QTest::newRow("blanks are part of the code") << "art1.jpg"
                                                     << " ART1"
                                                     << "";
        QTest::newRow("Null photo") << "nul.jpg"
                                    << "NUL"
                                    << "Errore: 94 - Utilizzo non valido di Null in: CallFoto";
    }
    void senzaFotoIlFileResta() {
        QFETCH(QString, libero5);
        QFETCH(QString, codice);
        QFETCH(QString, messaggio);
        ambiente->creaFile("temp_foto.jpg", "foto di un altro articolo");
        QVERIFY(!CallFoto(libero5, codice));
        QCOMPARE(contenuto(ambiente->percorso("temp_foto.jpg")), QByteArray("foto di un altro articolo"));
        // An empty expected message stands for no dialog at all, not for a dialog with an empty
        // text.
        QCOMPARE(ambiente->dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    }

    // temp_foto.jpg is a symbolic link, to a file of the test's own or to none: each fetch that writes
    // the photo (CallFoto on the screen's thread, ScaricaFoto on a connection of its own) replaces the
    // link by a file of the photo's bytes, and leaves what the link pointed to as it was, with nothing
    // else left in the folder.
    void unCollegamentoAlPostoDellaFotoNonESeguito_data() {
        QTest::addColumn<QString>("scrittura");
        QTest::addColumn<bool>("bersaglioEsiste");
        // Two ways of writing times two kinds of link give four data rows.
        for (const char* scrittura : {"CallFoto", "ScaricaFoto"}) {
            QTest::addRow("%s, a link to a file", scrittura) << scrittura << true;
            QTest::addRow("%s, a dangling link", scrittura) << scrittura << false;
        }
    }
    void unCollegamentoAlPostoDellaFotoNonESeguito() {
        QFETCH(QString, scrittura);
        QFETCH(bool, bersaglioEsiste);
        const QString foto = ambiente->percorso("temp_foto.jpg");
        const CollegamentoProva collegamento(foto, bersaglioEsiste);
        QVERIFY(collegamento.pronto());
        // Listed once the link is in place, so its name is already counted. The photo must take
        // over that same name, and a working file left behind would show up as an extra one.
        const QStringList prima = nomiIn(ambiente->percorso(""));
        if (scrittura == "CallFoto") {
            QVERIFY(CallFoto("art1.jpg", "ART1"));
        } else {
            const auto cn = ServerProva::connessione();
            // ScaricaFoto takes the connection and the target path as arguments and hands back the
            // bytes it fetched, so the result is checked as well as the file.
            QCOMPARE(ScaricaFoto(*cn, "art1.jpg", "ART1", foto), std::optional<QByteArray>(Foto));
        }
        const QString difetto = collegamento.difetto(Foto);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        QCOMPARE(nomiIn(ambiente->percorso("")), prima);
        QVERIFY(ambiente->dialoghi.mostrati().isEmpty());
    }

    // The failure must come before the file is touched: nothing is created. Just the end of the
    // message is compared, which names the procedure.
    void fotoSenzaConnessioneRiportata() {
        sessione().Cn.reset();
        QVERIFY(!CallFoto("art1.jpg", "ART1"));
        QVERIFY(!QFile::exists(ambiente->percorso("temp_foto.jpg")));
        QCOMPARE(ambiente->dialoghi.mostrati().size(), 1);
        QVERIFY(ambiente->dialoghi.ultimo().endsWith(" in: CallFoto"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLettureArticolo)
#include "tst_LettureArticolo.moc"
