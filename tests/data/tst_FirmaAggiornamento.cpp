// Signatures of published updaters: what a signature covers, what it refuses, and the key files.
#include "Errore.h"
#include "FirmaAggiornamento.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace FirmaAggiornamento;

// One key pair, made when the test object is built, serves the whole run, since QtTest calls every
// slot on the same object. Most checks take a signature made for "client", "1.68.0" and file, then
// vary one input of verifica at a time, so that a refusal can only come from that input. The later
// slots carry the keys through base64 text and through files in a temporary directory of their
// own. A bad signature or public key gives false, bad public key text gives an empty array, and a
// private key that cannot be used throws Errore.
class TestFirmaAggiornamento : public QObject {
    Q_OBJECT
    CoppiaChiavi chiavi = generaCoppia();
    // 29 bytes of script and 70,000 of filling, more than 64 KiB in all. The filling is not NUL,
    // but the array carries its own length anyway.
    const QByteArray file = QByteArray("#!/bin/sh\necho aggiornamento\n") + QByteArray(70000, '\x01');

private slots:
    void aSignatureHoldsForExactlyWhatWasSigned_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("versione");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("valida");
        QTest::newRow("the same") << "client"
                                  << "1.68.0" << file << true;
        QTest::newRow("another version") << "client"
                                         << "1.68.1" << file << false;
        // The version is compared as it stands: trimming it before the check would make this row
        // valid.
        QTest::newRow("the version with a blank") << "client"
                                                  << "1.68.0 " << file << false;
        // The name begins with the signed one, so matching a prefix is not enough.
        QTest::newRow("another program") << "client.firma"
                                         << "1.68.0" << file << false;
        // Byte 5 is the "n" of "#!/bin", and the length stays the same. The copy is needed because
        // replace changes the array it is called on, and file is const.
        QTest::newRow("one byte changed") << "client"
                                          << "1.68.0" << QByteArray(file).replace(5, 1, "X") << false;
        // A NUL counts as content: 70,030 bytes instead of 70,029. Code that took the content as a
        // C string would miss it.
        QTest::newRow("one byte more") << "client"
                                       << "1.68.0" << file + '\0' << false;
        QTest::newRow("cut short") << "client"
                                   << "1.68.0" << file.left(file.size() - 1) << false;
    }
    void aSignatureHoldsForExactlyWhatWasSigned() {
        QFETCH(QString, programma);
        QFETCH(QString, versione);
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, valida);
        const QByteArray f = firma(chiavi.privata, "client", "1.68.0", file);
        QCOMPARE(f.size(), ByteFirma);
        QCOMPARE(verifica(chiavi.pubblica, programma, versione, contenuto, f), valida);
    }

    void anotherKeyOrAnAlteredSignatureIsRefused() {
        const QByteArray f = firma(chiavi.privata, "client", "1.68.0", file);
        QVERIFY(!verifica(generaCoppia().pubblica, "client", "1.68.0", file, f));
        QByteArray alterata = f;
        // Flipping the lowest bit changes the byte whatever it was, where writing a fixed value
        // could happen to leave the signature as it is.
        alterata[10] = char(alterata[10] ^ 1);
        QVERIFY(!verifica(chiavi.pubblica, "client", "1.68.0", file, alterata));
        // Signatures and public keys of the wrong length must give false, not an exception, which
        // would end the slot as a failure. Signing with a shortened private key throws instead.
        QVERIFY(!verifica(chiavi.pubblica, "client", "1.68.0", file, f.left(63)));
        QVERIFY(!verifica(chiavi.pubblica, "client", "1.68.0", file, QByteArray()));
        QVERIFY(!verifica(chiavi.pubblica.left(31), "client", "1.68.0", file, f));
        QVERIFY_THROWS_EXCEPTION(Errore, firma(chiavi.privata.left(32), "client", "1.68.0", file));
    }

    void theFieldsCannotSlideIntoEachOther() {
        // Simply joined, both sides would read "client1.68.0", so messaggio has to mark where each
        // field ends. The next pair moves the border between program and version, both reading
        // "client1.68.0x".
        QVERIFY(messaggio("client", "1.6", "8.0") != messaggio("client", "1.68", ".0"));
        QVERIFY(messaggio("client1", ".68.0", "x") != messaggio("client", "1.68.0", "x"));
        // The same through a real signature: version "1.6" with content "8.0x" must not pass as
        // "1.68.0" with "x".
        const QByteArray f = firma(chiavi.privata, "client", "1.6", "8.0x");
        QVERIFY(!verifica(chiavi.pubblica, "client", "1.68.0", "x", f));
    }

    void thePublicKeyComesFromThePrivateOne() {
        QCOMPARE(pubblicaDa(chiavi.privata), chiavi.pubblica);
        QCOMPARE(chiavePubblicaDaTesto(QString::fromLatin1(chiavi.pubblica.toBase64()) + "\n"),
                 chiavi.pubblica);
        QCOMPARE(chiavePubblicaDaTesto(""), QByteArray());
        QCOMPARE(chiavePubblicaDaTesto("non è base64!"), QByteArray());
        // Good base64 of only 16 bytes: the length of the decoded key is checked too, not just the
        // encoding.
        QCOMPARE(chiavePubblicaDaTesto(QString::fromLatin1(chiavi.pubblica.left(16).toBase64())),
                 QByteArray());
    }

    void thePrivateKeyFileIsTheOwnersOnly() {
        QTemporaryDir dir;
        const QString percorso = dir.filePath("aggiornamenti.key");
        scriviChiavePrivata(percorso, chiavi.privata);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(percorso).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries, leaving read and write for
        // the owner alone.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(leggiChiavePrivata(percorso), chiavi.privata);
        // An existing key is never overwritten.
        QVERIFY_THROWS_EXCEPTION(Errore, scriviChiavePrivata(percorso, generaCoppia().privata));
        // Reading again shows that the refused write did not empty or replace the file before it
        // threw. The other key offered makes a replacement visible.
        QCOMPARE(leggiChiavePrivata(percorso), chiavi.privata);
    }

    void aBadKeyFileIsAnError_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not base64") << QByteArray("questa non è una chiave");
        // It decodes without error, so only its length can tell it from a private key.
        QTest::newRow("a public key") << chiavi.pubblica.toBase64();
    }
    void aBadKeyFileIsAnError() {
        QFETCH(QByteArray, contenuto);
        QTemporaryDir dir;
        QFile f(dir.filePath("k"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        // Closing writes out what QFile still buffers. Otherwise the reader could find an empty
        // file and throw for the wrong reason.
        f.close();
        QVERIFY_THROWS_EXCEPTION(Errore, leggiChiavePrivata(f.fileName()));
        QVERIFY_THROWS_EXCEPTION(Errore, leggiChiavePrivata(dir.filePath("manca")));
    }
};

QTEST_GUILESS_MAIN(TestFirmaAggiornamento)
#include "tst_FirmaAggiornamento.moc"
