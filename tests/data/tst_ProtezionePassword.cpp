// The protection of the stored password: what is stored is not the password, reads back as typed,
// needs the owner-only key beside the database, and a clear value of an older file still reads.
#include "Errore.h"
#include "ProtezionePassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestProtezionePassword : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString chiave;

    static mode_t permessi(const QString& file) {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return st.st_mode & 0777;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        chiave = dir->filePath("locale.db.chiave");
    }

    void storedFormIsNotTheClearTextAndReadsBack_data() {
        QTest::addColumn<QString>("chiaro");
        QTest::newRow("plain") << "segreto";
        QTest::newRow("apostrophe and blanks") << " l'ottica 2024 ";
        QTest::newRow("accents and symbols") << QString::fromUtf8("Pàssw0rd€☺");
        QTest::newRow("looks like the marker") << "praxilo-sb1:";
        QTest::newRow("long") << QString(500, 'k');
    }
    void storedFormIsNotTheClearTextAndReadsBack() {
        QFETCH(QString, chiaro);
        const ProtezionePassword p(chiave);
        const QString memorizzata = p.proteggi(chiaro);
        QVERIFY(ProtezionePassword::protetto(memorizzata));
        QVERIFY(!memorizzata.mid(ProtezionePassword::Marcatore.size()).contains(chiaro));
        QCOMPARE(p.leggi(memorizzata), chiaro);
        // A fresh nonce every time: the same password is never stored twice alike.
        QVERIFY(p.proteggi(chiaro) != memorizzata);
        // Another instance on the same key file reads it too (a later run of the program).
        QCOMPARE(ProtezionePassword(chiave).leggi(memorizzata), chiaro);
    }

    void anOldClearPasswordStillReads() {
        const ProtezionePassword p(chiave);
        QCOMPARE(p.leggi("vecchia"), QString("vecchia"));
        QCOMPARE(p.leggi(""), QString(""));
        // Reading needs no key, and creates none.
        QVERIFY(!QFile::exists(chiave));
    }

    void theKeyIsMadeOnFirstNeedForItsOwnerOnly() {
        const ProtezionePassword p(chiave);
        QCOMPARE(p.proteggi(""), QString(""));
        QVERIFY(!QFile::exists(chiave));
        const QString memorizzata = p.proteggi("x");
        QVERIFY(QFile::exists(chiave));
        QCOMPARE(QFile(chiave).size(), 32);
        QCOMPARE(int(permessi(chiave)), 0600);
        // A key file opened up to others is closed again on next use.
        QFile::setPermissions(chiave,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QCOMPARE(p.leggi(memorizzata), QString("x"));
        QCOMPARE(int(permessi(chiave)), 0600);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"locale.db.chiave"}));
    }

    void aValueThatCannotBeOpenedIsAnError_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("key file lost") << "persa";
        QTest::newRow("another key") << "altra";
        QTest::newRow("value altered") << "alterata";
        QTest::newRow("not base64") << "base64";
    }
    void aValueThatCannotBeOpenedIsAnError() {
        QFETCH(QString, caso);
        QString memorizzata = ProtezionePassword(chiave).proteggi("segreto");
        if (caso == "persa") {
            QFile::remove(chiave);
        } else if (caso == "altra") {
            QFile::remove(chiave);
            ProtezionePassword(chiave).proteggi("nuova chiave");
        } else if (caso == "alterata") {
            const QChar ultimo = memorizzata[memorizzata.size() - 3];
            memorizzata[memorizzata.size() - 3] = ultimo == 'A' ? 'B' : 'A';
        } else {
            memorizzata = ProtezionePassword::Marcatore + "***";
        }
        try {
            ProtezionePassword(chiave).leggi(memorizzata);
            QFAIL("must not read");
        } catch (const Errore& e) {
            QVERIFY(!e.descrizione.contains("segreto"));
        }
    }
};

QTEST_GUILESS_MAIN(TestProtezionePassword)
#include "tst_ProtezionePassword.moc"
