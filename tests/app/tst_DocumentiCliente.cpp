// The customer documents against the tests' server: the list's filter and order, the file name kept
// inside the pdf folder, and the download: byte for byte, replacing a file, the messages of a missing
// document, a Null file or name, and a failed write that leaves nothing half written.
#include "AmbienteProva.h"
#include "DocumentiCliente.h"
#include "NumeroErrore.h"
#include "Percorsi.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QDir>
#include <QtTest>

using Esito = DocumentoScaricato::Esito;

namespace {

// Bytes of every value 0..255, and a PDF-like head, so that a text conversion would show.
QByteArray contenuto(char segno) {
    QByteArray b("%PDF-1.4\n");
    // The run includes zero, line ends and bytes above 127, so a copy that stops at a NUL,
    // converts line ends or recodes text would differ.
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    // The last byte differs from one document to the next and tells whose content was written.
    b.append(segno);
    return b;
}

// A file that cannot be opened gives a text no document contains, so it is not confused with an
// empty file.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Checks the list of a customer's documents and their download into the program's pdf folder. The
// schema is built once; before each test init empties the table, makes a new program folder with
// pdf inside it and puts connection and customer code in the session, since the functions under
// test take no connection as an argument. Downloads are judged by the outcome, by the bytes on
// disk and by what else lies in the folder.
class TestDocumentiCliente : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;

    // The id is bound twice, also as the document number. An empty QVariant stores Null, which is
    // how the tests get documents without a name or a file.
    void inserisci(int id, const QVariant& nome, const QVariant& binario, const QString& cliente = "RSS001") {
        ServerProva::connessione()->esegui("INSERT INTO lc_documenti (id, tipo, nome_file, codice_cliente, "
                                           "numero_documento, data_documento, "
                                           "binario) VALUES (?, 'FATTURA', ?, ?, ?, '2024-03-01', ?)",
                                           {id, nome, cliente, id, binario});
    }
    // Lists folders as well as files, as one test puts a folder where the document should go.
    QStringList filePdf() const {
        return QDir(PercorsoProgramma("pdf")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(), QString()); }
    void init() {
        // The table outlives the single test, so rows from the one before would show up in the
        // next list.
        QCOMPARE(ServerProva::eseguiComeAmministratore("DELETE FROM lc_documenti;"), QString());
        amb = std::make_unique<AmbienteProva>();
        // The folder has to be made here: a download does not create it and fails without it.
        QVERIFY(QDir(amb->cartella()).mkdir("pdf"));
        sessione().Cn = ServerProva::connessione();
        sessione().Connesso = true;
        sessione().CodiceCliente = "RSS001";
    }
    void cleanup() { amb.reset(); }

    void theListIsTheOpticiansNewestFirst() {
        // The rows separate filter and order: 5 and 6 are the newest but belong to others, 1 has
        // the oldest date, and 2, 3 and 4 share a date so that the number decides, 12 before 9.
        QCOMPARE(ServerProva::eseguiComeAmministratore(R"(
            INSERT INTO lc_documenti (id, tipo, nome_file, codice_cliente, numero_documento, data_documento) VALUES
              (1, 'FATTURA', 'a.pdf', 'RSS001', 5, '2024-01-10'),
              (2, 'DDT', 'b.pdf', 'RSS001', 12, '2024-02-01'),
              (3, 'FATTURA', 'c.pdf', 'RSS001', 9, '2024-02-01'),
              (4, 'FATTURA', 'd.pdf', 'RSS001', 12, '2024-02-01'),
              (5, 'FATTURA', 'e.pdf', 'BNC002', 99, '2024-05-01'),
              (6, 'FATTURA', 'f.pdf', 'D''AMICO', 1, '2024-05-01');
        )"),
                 QString());
        Recordset rs = ElencoDocumenti("RSS001");
        QStringList nomi;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            nomi << rs.text("nome_file");
        // Same date: number 12 before 9; same number: d before b.
        QCOMPARE(nomi, (QStringList{"d.pdf", "b.pdf", "c.pdf", "a.pdf"}));
        // A customer code with an apostrophe must reach the query intact.
        QCOMPARE(ElencoDocumenti("D'AMICO").recordCount(), 1);
        QCOMPARE(rs.fieldCount(), 6);
        // The list leaves the file's content out, so opening it does not load every document.
        QVERIFY(!rs.haCampo("binario"));
    }

    void fileNames_data() {
        QTest::addColumn<QVariant>("nome");
        QTest::addColumn<QString>("ridotto"); // empty: refused
        QTest::newRow("plain") << QVariant("fattura 12.pdf") << "fattura 12.pdf";
        // Of a path only the part after the last separator is kept, and both kinds of slash count
        // on every platform.
        QTest::newRow("folders, backslash") << QVariant("C:\\archivio\\2024\\fattura.pdf") << "fattura.pdf";
        QTest::newRow("folders, slash") << QVariant("/etc/archivio/fattura.pdf") << "fattura.pdf";
        QTest::newRow("mixed") << QVariant("..\\../x/..\\ddt.pdf") << "ddt.pdf";
        // Two dots inside a name are harmless text; they are refused only as the whole name.
        QTest::newRow("dots kept inside") << QVariant("a..b.pdf") << "a..b.pdf";
        QTest::newRow("Null") << QVariant() << "";
        QTest::newRow("empty") << QVariant("") << "";
        QTest::newRow("blank") << QVariant("   ") << "";
        QTest::newRow("folder only") << QVariant("archivio/") << "";
        // After the cut ".." remains, which would mean the parent folder, so it is refused rather
        // than used.
        QTest::newRow("dot dot") << QVariant("archivio/..") << "";
        QTest::newRow("dot") << QVariant(".") << "";
        // There is no separator to cut at, and the name is refused as it stands, not shortened to
        // fattura.pdf.
        QTest::newRow("drive") << QVariant("C:fattura.pdf") << "";
        // Joined from pieces because a literal would end at the NUL, as would a path passed on to
        // the system.
        QTest::newRow("NUL") << QVariant(QString("a") + QChar(0) + "b.pdf") << "";
    }
    void fileNames() {
        QFETCH(QVariant, nome);
        QFETCH(QString, ridotto);
        const std::optional<QString> n = NomeFileDocumento(nome);
        // A refusal carries no value and becomes the empty text that marks it in the table.
        QCOMPARE(n.value_or(QString()), ridotto);
    }

    void aDownloadIsByteForByteAndReplacesTheFile() {
        inserisci(1, "fattura.pdf", contenuto('1'));
        QFile vecchio(PercorsoProgramma("pdf/fattura.pdf"));
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        // Longer than the 266 bytes of the document: written over without being cut, the old file
        // would leave its tail of x behind.
        vecchio.write(QByteArray(5000, 'x'));
        vecchio.close();

        const DocumentoScaricato d = ScaricaDocumento(1);
        QCOMPARE(d.esito, Esito::Scaricato);
        QCOMPARE(d.percorso, QDir(amb->cartella()).filePath("pdf/fattura.pdf"));
        QCOMPARE(leggi(d.percorso), contenuto('1'));
        // One entry alone: the old file was replaced and no temporary one is listed beside it.
        QCOMPARE(filePdf(), QStringList{"fattura.pdf"});
    }

    void aNameWithFoldersLandsInsideThePdfFolder() {
        // The name climbs two folders with backslashes and enters another with a slash; only "ddt
        // 7.pdf" may survive.
        inserisci(2, "..\\..\\archivio/ddt 7.pdf", contenuto('2'));
        const DocumentoScaricato d = ScaricaDocumento(2);
        QCOMPARE(d.esito, Esito::Scaricato);
        QCOMPARE(d.percorso, QDir(amb->cartella()).filePath("pdf/ddt 7.pdf"));
        QCOMPARE(leggi(d.percorso), contenuto('2'));
        // Nothing may land in the program folder itself, one level above pdf.
        QCOMPARE(QDir(amb->cartella()).entryList(QDir::Files), QStringList());
    }

    void downloadsThatWriteNothing_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("nome");
        QTest::addColumn<QVariant>("binario");
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("missing") << 99 << QVariant() << QVariant() << int(Esito::NonTrovato)
                                 << "Attenzione, errore nel recupero del documento con identificativo: 99";
        // The row exists and its name is good, so a Null content has an outcome and a message of
        // its own, apart from a document not found.
        QTest::newRow("Null file")
            << 3 << QVariant("vuoto.pdf") << QVariant() << int(Esito::SenzaFile)
            << "Attenzione, il documento con identificativo: 3 non contiene alcun file.";
        // A Null name ends like a refused one, although the content is there.
        QTest::newRow("Null name")
            << 4 << QVariant() << QVariant(contenuto('4')) << int(Esito::NomeRifiutato)
            << "Attenzione, il nome del file del documento con identificativo: 4 non è valido.";
        QTest::newRow("refused name")
            << 5 << QVariant("archivio/..") << QVariant(contenuto('5')) << int(Esito::NomeRifiutato)
            << "Attenzione, il nome del file del documento con identificativo: 5 non è valido.";
    }
    void downloadsThatWriteNothing() {
        QFETCH(int, id);
        QFETCH(QVariant, nome);
        QFETCH(QVariant, binario);
        QFETCH(int, esito);
        QFETCH(QString, messaggio);
        // Id 99 stands for a document that does not exist; as init has emptied the table, skipping
        // the insert is enough.
        if (id != 99) inserisci(id, nome, binario);
        const DocumentoScaricato d = ScaricaDocumento(id);
        QCOMPARE(int(d.esito), esito);
        QCOMPARE(MessaggioDocumento(d.esito, id), messaggio);
        QCOMPARE(filePdf(), QStringList());
        // Looks one level up as well, where a name badly reduced could have put the file.
        QCOMPARE(QDir(amb->cartella()).entryList(QDir::Files).filter(".pdf"), QStringList());
    }

    void aFailedWriteLeavesNothingHalfWritten() {
        inserisci(6, "occupato.pdf", contenuto('6'));
        // A folder holds the document's name: the file cannot take its place.
        QVERIFY(QDir(PercorsoProgramma("pdf")).mkdir("occupato.pdf"));
        // The failure comes as an exception with number 75, not as an outcome, and the folder in
        // the way must survive it.
        QCOMPARE(numeroErrore([&] { ScaricaDocumento(6); }), 75);
        QCOMPARE(filePdf(), QStringList{"occupato.pdf"});
        QVERIFY(QFileInfo(PercorsoProgramma("pdf/occupato.pdf")).isDir());

        // Without the pdf folder nothing is written anywhere.
        QVERIFY(QDir(PercorsoProgramma("pdf/occupato.pdf")).removeRecursively());
        QVERIFY(QDir(PercorsoProgramma("pdf")).removeRecursively());
        QCOMPARE(numeroErrore([&] { ScaricaDocumento(6); }), 75);
        QVERIFY(!QFileInfo::exists(PercorsoProgramma("pdf")));
    }
};

QTEST_MAIN(TestDocumentiCliente)
#include "tst_DocumentiCliente.moc"
