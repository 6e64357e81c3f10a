// The customer documents against the tests' server, driven as the optician drives it: the list's filter,
// order and layout, a download byte for byte with the shell asked to open it, a file replaced, a stored
// name with folder parts, the only document of an optician, a document gone meanwhile and a file that
// cannot be written (the waiting panel hidden before the message), a list or a download that the server
// refuses, and Esc.
#include "AmbienteProva.h"
#include "Controlli.h"
#include "ElencoProva.h"
#include "PaginaInizialeFinta.h"
#include "PannelloAttesa.h"
#include "Percorsi.h"
#include "ScatoleMostrate.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmAreaRiservata.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

using namespace ElencoProva;

namespace {

// Builds a 273-byte document: 9 bytes of heading, each byte value from 0 to 255 once, the mark
// `segno` and 7 bytes of ending. The zero byte, the line ends and the bytes above 127 are there so
// that a download cut at a zero or converted as text no longer compares equal; `segno` tells one
// document from another.
QByteArray pdf(char segno) {
    QByteArray b("%PDF-1.4\n");
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b + segno + "\n%%EOF\n";
}

// Reads without the Text flag, so line ends come back as stored. A file that cannot be opened
// gives "(missing)" rather than an empty array, so it cannot be mistaken for an empty file.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Counts the showings of a widget.
class ContaComparse : public QObject {
public:
    // Counting starts here: showings before the filter is installed are not in `volte`.
    explicit ContaComparse(QWidget* w) { w->installEventFilter(this); }
    int volte = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not change how it
    // behaves.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++volte;
        return false;
    }
};

} // namespace

// The documents are put on the real test server through `server`, while the home page, the dialogs
// and the shell are recorders read after each action. The server is prepared once; the rows, the
// program folder and the session are set up again for each test, so no test may rely on what
// another inserted.
class TestFmAreaRiservata : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    std::unique_ptr<fmAreaRiservata> schermo;
    std::shared_ptr<ConnessioneServer> server;

    // The customer code goes into the session before the screen is built and opened, because the
    // list is loaded for that customer during the opening. A failed check here leaves only this
    // helper, not the test that called it.
    void apri(const QString& cliente = "RSS001") {
        sessione().CodiceCliente = cliente;
        schermo = std::make_unique<fmAreaRiservata>();
        schermo->apri();
        QVERIFY(QTest::qWaitForWindowExposed(schermo.get()));
    }
    GrigliaDati& lista() { return *schermo->griOrdini; }
    int record(const QString& nome) { return mostrati(lista(), "nome").indexOf(nome); }
    // The values are bound, not pasted into the SQL, so names with backslashes and contents with
    // zero bytes arrive as given. With the defaults, rows share date and number and differ only in
    // id.
    void inserisci(int id, const QVariant& nome, const QVariant& binario, const QString& data = "2024-03-01",
                   int numero = 1, const QString& cliente = "RSS001") {
        server->esegui("INSERT INTO lc_documenti (id, tipo, nome_file, codice_cliente, numero_documento, "
                       "data_documento, binario) VALUES (?, 'FATTURA', ?, ?, ?, ?, ?)",
                       {id, nome, cliente, numero, data, binario});
    }
    // Lists folders as well as files, so a subfolder made by a download would show up too.
    QStringList filePdf() const {
        return QDir(PercorsoProgramma("pdf")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

private slots:
    void initTestCase() {
        QCOMPARE(ServerProva::ricrea(), QString());
        server = ServerProva::connessione();
    }
    void init() {
        server->esegui("DELETE FROM lc_documenti");
        amb = std::make_unique<AmbienteProva>();
        // The download does not create this folder: without it, it reports error 75, as the "no
        // pdf folder" row expects.
        QVERIFY(QDir(amb->cartella()).mkdir("pdf"));
        home = std::make_unique<PaginaInizialeFinta>();
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
    }
    void cleanup() {
        // The screen goes first, while the home page and the environment it works with still
        // exist.
        schermo.reset();
        home.reset();
        amb.reset();
    }

    void theListIsTheOpticiansNewestFirstInItsLayout() {
        inserisci(1, "a.pdf", pdf('a'), "2024-01-10", 5);
        inserisci(2, "b.pdf", pdf('b'), "2024-02-01", 12);
        inserisci(3, "c.pdf", pdf('c'), "2024-02-01", 9);
        // Same date and number as id 2, so only the id is left to order them: the higher one, 4,
        // comes first.
        inserisci(4, "d.pdf", pdf('d'), "2024-02-01", 12);
        // Has the newest date of all, so it would head the list if the customer filter let it
        // through.
        inserisci(5, "e.pdf", pdf('e'), "2024-06-01", 1, "BNC002");
        apri();
        QCOMPARE(schermo->lbMenu->text(), QString("AREA RISERVATA  (doppio click per aprire il documento)"));
        QCOMPARE(lista().toolTip(), QString("Doppio click per visualizzare il Documento"));
        // Same date: number 12 before 9, and of number 12 d before b.
        QCOMPARE(mostrati(lista(), "nome"), (QStringList{"d.pdf", "b.pdf", "c.pdf", "a.pdf"}));
        QCOMPARE(colonne(lista()),
                 (QStringList{"id id 1200 hidden", "tipo tipo documento 1908", "numero numero 1800",
                              "data data 1608", "nome nome documento 1200"}));
        // An exact "5/5" also rules out currency format, bold and a text colour of its own, since
        // `formato` would append them.
        for (const char* chiave : {"id", "tipo", "numero", "data", "nome"})
            QCOMPARE(formato(lista(), chiave), QString("5/5"));
        QVERIFY(schermo->picDownload->isHidden());
    }

    void aDownloadIsByteForByteAndTheShellOpensIt() {
        inserisci(7, "fattura 7.pdf", pdf('7'));
        // A file of that name is replaced.
        QFile vecchio(PercorsoProgramma("pdf/fattura 7.pdf"));
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        // Longer than the 273 bytes of the new document: if the old file were overwritten without
        // being emptied, a tail of x would remain and the comparison would fail.
        vecchio.write(QByteArray(9000, 'x'));
        vecchio.close();
        apri();
        // Installed after the opening, so that only showings caused by the download count.
        ContaComparse comparse(schermo->picDownload);
        doppioClic(lista(), 0);
        const QString percorso = QDir(amb->cartella()).filePath("pdf/fattura 7.pdf");
        QCOMPARE(leggi(percorso), pdf('7'));
        QCOMPARE(amb->shell.aperti, QStringList{percorso});
        QCOMPARE(filePdf(), QStringList{"fattura 7.pdf"});
        // `doppioClic` sends a single click and then a double click; one showing means that the
        // pair started one download.
        QCOMPARE(comparse.volte, 1);
        QVERIFY(schermo->picDownload->isHidden());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
        QCOMPARE(Controllo<QLabel>(schermo.get(), "lbDownload_0")->text(),
                 QString("DOWNLOAD DOCUMENTO IN CORSO..."));
        QCOMPARE(Controllo<QLabel>(schermo.get(), "lbDownload_1")->text(), QString("attendere prego.."));
    }

    // A station with no program for the document's type: the file is written all the same and the
    // optician is told the document that did not open and the full path it was saved under.
    void aDocumentTheShellCannotOpenIsToldWithWhereItWasSaved_data() {
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QStringList>("scatole"); // %1: the program folder
        QTest::newRow("opened") << true << QStringList{};
        QTest::newRow("no program for it")
            << false
            << QStringList{
                   "Praxilo | nessuna | ok | Attenzione, non è stato possibile aprire il documento bolla "
                   "21.pdf.\nIl documento è stato salvato in:\n%1/pdf/bolla 21.pdf"};
    }
    void aDocumentTheShellCannotOpenIsToldWithWhereItWasSaved() {
        QFETCH(bool, aperto);
        QFETCH(QStringList, scatole);
        inserisci(21, "bolla 21.pdf", pdf('2'));
        amb->shell.esito = aperto;
        apri();
        bool nascostoAlMessaggio = false;
        // The panel's state is taken at the moment the box appears. Checked only after the double
        // click, it would be hidden either way and say nothing about the order.
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            nascostoAlMessaggio = schermo->picDownload->isHidden();
        };
        doppioClic(lista(), 0);
        const QString percorso = QDir(amb->cartella()).filePath("pdf/bolla 21.pdf");
        QCOMPARE(amb->shell.aperti, QStringList{percorso});
        QCOMPARE(leggi(percorso), pdf('2'));
        // The folder is put in here because the data function runs before `init` has made this
        // row's environment.
        for (QString& s : scatole)
            s = s.arg(amb->cartella());
        QCOMPARE(ScatoleMostrate(amb->dialoghi), scatole);
        if (!aperto) QVERIFY(nascostoAlMessaggio);
        QVERIFY(schermo->picDownload->isHidden());
        QCOMPARE(mostrati(lista(), "nome"), QStringList{"bolla 21.pdf"});
        QVERIFY(!schermo->chiuso());
    }

    void aNameWithFolderPartsIsSavedUnderItsLastPart() {
        // Mixes both separators, so the last part, "nota credito.pdf", is found only if backslash
        // and slash both count as folder marks.
        inserisci(8, "..\\archivio/2024\\nota credito.pdf", pdf('8'));
        apri();
        doppioClic(lista(), 0);
        const QString percorso = QDir(amb->cartella()).filePath("pdf/nota credito.pdf");
        QCOMPARE(leggi(percorso), pdf('8'));
        QCOMPARE(amb->shell.aperti, QStringList{percorso});
        // Nothing may land beside the pdf folder either; the filter passes over other files of the
        // environment.
        QCOMPARE(QDir(amb->cartella()).entryList(QDir::Files).filter(".pdf"), QStringList());
    }

    void theOnlyDocumentOfAnOpticianOpens() {
        inserisci(9, "unico.pdf", pdf('9'), "2024-03-01", 1, "UNO");
        apri("UNO");
        // The grid counts its heading row: one document gives 2, none gives 1.
        QCOMPARE(lista().rowCount(), 2);
        doppioClic(lista(), 0);
        QCOMPARE(amb->shell.aperti.size(), 1);
    }

    void withoutDocumentsADoubleClickDoesNothing() {
        apri("NESSUNO");
        QCOMPARE(lista().rowCount(), 1);
        // With no record there is no cell to click, so the handler is called directly.
        schermo->griOrdini_DblClick();
        QVERIFY(amb->shell.aperti.isEmpty());
        QVERIFY(amb->dialoghi.mostrati().isEmpty());
    }

    void downloadsThatWriteNothingHideTheWaitingPanelBeforeTheirMessage_data() {
        QTest::addColumn<QString>("intanto"); // SQL run after the list was read
        QTest::addColumn<bool>("senzaCartella");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("document gone")
            << "DELETE FROM lc_documenti WHERE id = 11" << false
            << "Attenzione, errore nel recupero del documento con identificativo: 11";
        QTest::newRow("Null file")
            << "UPDATE lc_documenti SET binario = NULL WHERE id = 11" << false
            << "Attenzione, il documento con identificativo: 11 non contiene alcun file.";
        // The last part of this name is "..", which stands for a folder and cannot be a file name.
        QTest::newRow("refused name")
            << "UPDATE lc_documenti SET nome_file = 'archivio\\\\..' WHERE id = 11" << false
            << "Attenzione, il nome del file del documento con identificativo: 11 non è "
               "valido.";
        QTest::newRow("no pdf folder")
            << "" << true << "Errore: 75 - Errore di accesso al percorso/file in: DownloadFile";
    }
    void downloadsThatWriteNothingHideTheWaitingPanelBeforeTheirMessage() {
        QFETCH(QString, intanto);
        QFETCH(bool, senzaCartella);
        QFETCH(QString, messaggio);
        inserisci(11, "fattura.pdf", pdf('1'));
        apri();
        // The change comes after the list was read, so the row clicked is still shown while the
        // server's record no longer matches it.
        if (!intanto.isEmpty()) server->esegui(intanto);
        if (senzaCartella) QVERIFY(QDir(PercorsoProgramma("pdf")).removeRecursively());
        bool nascostoAlMessaggio = false;
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            nascostoAlMessaggio = schermo->picDownload->isHidden();
        };
        doppioClic(lista(), 0);
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QVERIFY(nascostoAlMessaggio);
        QVERIFY(amb->shell.aperti.isEmpty());
        // Looked at only where the folder still exists; a removed folder lists as empty whatever
        // happened.
        if (!senzaCartella) QCOMPARE(filePdf(), QStringList());
        QVERIFY(!schermo->chiuso());
    }

    // The list's query fails: the report names the load and the screen stays open with nothing listed.
    void aFailingListLoadIsReportedAndLeavesNothingListed() {
        inserisci(13, "y.pdf", pdf('y'));
        // The whole opening runs inside the callback, so the table is out of reach when the list
        // is loaded.
        QCOMPARE(ServerProva::senzaTabella("lc_documenti", [&] { apri(); }), QString());
        QVERIFY(UnRapporto(amb->dialoghi, "FormLoad"));
        QVERIFY(!schermo->chiuso());
        QCOMPARE(lista().rowCount(), 1);
        schermo->griOrdini_DblClick();
        // Still the one report of the load: the double click on the empty list adds no message.
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY(amb->shell.aperti.isEmpty());
    }

    // The download's query fails: the report names the download, the waiting panel is gone before it,
    // nothing is written or opened, and the list stays as it was.
    void aFailingDownloadQueryIsReportedAndLeavesTheListAsItWas() {
        inserisci(14, "z.pdf", pdf('z'));
        apri();
        bool nascostoAlMessaggio = false;
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            nascostoAlMessaggio = schermo->picDownload->isHidden();
        };
        // The list was loaded before the table was taken away, so the download's query is the one
        // that fails.
        QCOMPARE(ServerProva::senzaTabella("lc_documenti", [&] { doppioClic(lista(), 0); }), QString());
        QVERIFY(UnRapporto(amb->dialoghi, "DownloadFile"));
        QVERIFY(nascostoAlMessaggio);
        QVERIFY(schermo->picDownload->isHidden());
        QVERIFY(amb->shell.aperti.isEmpty());
        QCOMPARE(filePdf(), QStringList());
        QCOMPARE(mostrati(lista(), "nome"), QStringList{"z.pdf"});
        QVERIFY(!schermo->chiuso());
    }

    void escReturnsToTheHomePageAtOnce() {
        inserisci(12, "x.pdf", pdf('x'));
        apri();
        tasto(schermo.get(), Qt::Key_Escape);
        // Checked straight after the key, without waiting: the closing must be done by the time
        // the key event returns.
        QVERIFY(schermo->chiuso());
        // The comparison is exact, so a missing, repeated or reordered call to the home page
        // fails.
        QCOMPARE(home->chiamate, (QStringList{"oscura-", "menu+"}));
    }
};

// The screen is made of widgets, so this main creates the full application object that the guiless
// variant leaves out.
QTEST_MAIN(TestFmAreaRiservata)
#include "tst_fmAreaRiservata.moc"
