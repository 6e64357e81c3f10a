// The remembered login in the local table `configurazione`: one row at most, the password stored
// protected (never as typed) and read back as typed, a clear password of an older file still read.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ConfigurazioneLocale.h"
#include "DatabaseLocaleProva.h"
#include "ProtezionePassword.h"
#include "Sessione.h"

#include <QFile>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Fills the structure by position, so the order here must follow its fields. The values that the
// tests do not vary are fixed; "Ottica Uno" and the last number are compared literally further
// down.
DatiConfigurazione dati(const QString& codice, const QString& password,
                        const QString& ragione = "Ottica Uno") {
    return {codice, password, ragione, "Via Roma 1", "00100", "Roma", "RM", "01234567890"};
}

} // namespace

// Follows the remembered login from saving to reading back. For each test, init creates a new file
// and opens it as the session's local database; the functions under test work through that
// connection, while DatabaseLocaleProva goes to the file by its path to prepare rows or look at
// what was really stored. Passwords are thus checked from both sides: protected in the file, as
// typed through LeggiPasswordConfigurazione.
class TestConfigurazioneLocale : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    QString file;

    // Looks the database up in the session at each call, so it follows a test that opens the file
    // again halfway. It needs init to have opened it.
    DatabaseLocale& db() { return *sessione().DbLocale; }
    Recordset configurazione() {
        Recordset rs;
        QString sql = "Select * from configurazione";
        // On failure QCOMPARE executes a return without a value, which a function returning a
        // Recordset cannot contain; the lambda gives it a void function to leave.
        [&] { QCOMPARE(Apri_Recordset_con_SQL(rs, sessione().DbLocale, sql, "", false), 0); }();
        return rs;
    }

private slots:
    void init() {
        amb = std::make_unique<AmbienteProva>();
        file = amb->percorso("locale.db");
        // The file must exist with its table before the session opens it; Apri_Databas answers 1
        // when it succeeds.
        QCOMPARE(DatabaseLocaleProva::crea(file), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
    }
    void cleanup() { amb.reset(); }

    void thePasswordIsStoredProtectedAndReadsBackAsTyped_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "Segreta99";
        // The apostrophe would end an SQL literal early if the value were pasted into the
        // statement; the next row needs more than one byte for some characters.
        QTest::newRow("apostrophe") << "l'ottica";
        QTest::newRow("accents") << QString::fromUtf8("città€");
    }
    void thePasswordIsStoredProtectedAndReadsBackAsTyped() {
        QFETCH(QString, password);
        QVERIFY(AggiungiConfigurazioneSeVuota(db(), dati("C001", password)));
        const QString memorizzata = DatabaseLocaleProva::valore(file, "SELECT password FROM configurazione");
        QVERIFY(!memorizzata.isEmpty());
        QVERIFY(memorizzata != password);
        QVERIFY(!memorizzata.contains(password));
        QFile grezzo(file);
        QVERIFY(grezzo.open(QIODevice::ReadOnly));
        // Searches the bytes of the whole file, not just the column, so that a clear copy left
        // anywhere in it is found too.
        QVERIFY(!grezzo.readAll().contains(password.toUtf8()));
        Recordset rs = configurazione();
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("codice_cliente"), QString("C001"));
        QCOMPARE(rs.text("ragione_sociale"), QString("Ottica Uno"));
        QCOMPARE(LeggiPasswordConfigurazione(db(), rs), password);
        // The key lives beside the database, for its owner only.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(db().percorsoChiave()).constData(), &st), 0);
        // The mask drops the bits for the file type and keeps the permissions; 0600 is read and
        // write for the owner and nothing for the others.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(QFileInfo(db().percorsoChiave()).absolutePath(), QFileInfo(file).absolutePath());
    }

    void anOldClearPasswordStillReadsAndIsStoredProtectedAtOnce() {
        // Written straight into the file, past the functions that protect the password, to get the
        // row an older file would hold.
        QCOMPARE(DatabaseLocaleProva::esegui(file, "INSERT INTO configurazione (codice_cliente, password) "
                                                   "VALUES ('C009', 'chiara')"),
                 QString());
        Recordset rs = configurazione();
        QCOMPARE(LeggiPasswordConfigurazione(db(), rs), QString("chiara"));
        // The first reading has stored it protected; it reads the same from then on.
        const QString memorizzata = DatabaseLocaleProva::valore(file, "SELECT password FROM configurazione");
        QVERIFY(ProtezionePassword::protetto(memorizzata));
        QVERIFY(!memorizzata.contains("chiara"));
        // The same recordset, filled before the row was rewritten, must still give the password.
        QCOMPARE(LeggiPasswordConfigurazione(db(), rs), QString("chiara"));
        QCOMPARE(LeggiPasswordConfigurazione(db(), configurazione()), QString("chiara"));
        // A recordset opened afresh has read the protected text, and the stored value has not
        // changed: reading does not protect it a second time.
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT password FROM configurazione"), memorizzata);

        // A file that cannot be written keeps the clear password, which still reads.
        QCOMPARE(DatabaseLocaleProva::esegui(file, "UPDATE configurazione SET password = 'chiara'"),
                 QString());
        // Opened with "NO" the database refuses writing, so the reading cannot replace the clear
        // text. It must still answer, and the column stays as it was.
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "NO", "SI"), 1);
        QCOMPARE(LeggiPasswordConfigurazione(db(), configurazione()), QString("chiara"));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT password FROM configurazione"), QString("chiara"));
        // Writable again, as SalvaConfigurazione below has to store its row.
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);

        QCOMPARE(DatabaseLocaleProva::esegui(file, "UPDATE configurazione SET password = NULL"), QString());
        rs = configurazione();
        // A Null password reads as empty text instead of raising an error.
        QCOMPARE(LeggiPasswordConfigurazione(db(), rs), QString(""));
        // Saving again stores it protected.
        SalvaConfigurazione(db(), dati("C009", "chiara"));
        QVERIFY(DatabaseLocaleProva::valore(file, "SELECT password FROM configurazione") != "chiara");
        QCOMPARE(LeggiPasswordConfigurazione(db(), configurazione()), QString("chiara"));
    }

    void theLoginAddsTheRowOnlyToAnEmptyTable() {
        QVERIFY(AggiungiConfigurazioneSeVuota(db(), dati("PRIMO", "p1")));
        // The table already has its row: the call answers false and neither adds a second one nor
        // changes the first, as the count, the code and the password p1 show.
        QVERIFY(!AggiungiConfigurazioneSeVuota(db(), dati("SECONDO", "p2", "Ottica Due")));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) || ' ' || codice_cliente || ' ' || "
                                                   "ragione_sociale FROM configurazione"),
                 QString("1 PRIMO Ottica Uno"));
        QCOMPARE(LeggiPasswordConfigurazione(db(), configurazione()), QString("p1"));
    }

    void theScreensSaveEditsTheFirstRowOrAddsTheOne() {
        SalvaConfigurazione(db(), dati("ADMIN", "x1", "Ottica di Prova"));
        QCOMPARE(DatabaseLocaleProva::valore(file, "SELECT count(*) FROM configurazione"), QString("1"));
        // The first save found an empty table and added the row; this one finds it and edits it,
        // so the count stays at 1.
        SalvaConfigurazione(db(), dati("C002", "x2", "Ottica Due"));
        QCOMPARE(
            DatabaseLocaleProva::valore(file, "SELECT count(*) || ' ' || codice_cliente FROM configurazione"),
            QString("1 C002"));
        // An older file with two rows: only the first is edited, the second is left alone.
        QCOMPARE(
            DatabaseLocaleProva::esegui(file, "INSERT INTO configurazione (codice_cliente) VALUES ('ALTRO')"),
            QString());
        SalvaConfigurazione(db(), dati("C003", "x3"));
        // The inner query sorts by rowid before the codes are joined, which shows which of the two
        // rows was edited.
        QCOMPARE(DatabaseLocaleProva::valore(file,
                                             "SELECT group_concat(codice_cliente, ',') FROM "
                                             "(SELECT codice_cliente FROM configurazione ORDER BY rowid)"),
                 QString("C003,ALTRO"));
        Recordset rs = configurazione();
        QCOMPARE(LeggiPasswordConfigurazione(db(), rs), QString("x3"));
        // The save writes the other fields along with the password.
        QCOMPARE(rs.text("partita_iva"), QString("01234567890"));
    }
};

QTEST_GUILESS_MAIN(TestConfigurazioneLocale)
#include "tst_ConfigurazioneLocale.moc"
