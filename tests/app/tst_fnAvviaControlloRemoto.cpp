// Starting the remote-assistance tool from the program's folder.
#include "AmbienteProva.h"
#include "fnAvviaControlloRemoto.h"

#include <QDir>
#include <QtTest>

// Runs the launcher against a temporary test environment whose shell and dialogs record requests,
// so each test reads back what was started and what was shown. With tw.exe present, one launch
// without arguments and no dialog are expected; without it, nothing starts and one information box
// names the site from the SitoAssistenza setting. The result is 0 on both paths, so callers cannot
// tell them apart.
class TestFnAvviaControlloRemoto : public QObject {
    Q_OBJECT

private slots:
    void strumentoPresenteAvviato() {
        AmbienteProva ambiente;
        ambiente.scriviImpostazioni({{"SitoAssistenza", "www.esempio.it"}});
        ambiente.creaFile("tw.exe", "MZ");
        QCOMPARE(int(fnAvviaControlloRemoto()), 0);
        // The size is checked first because a failed QCOMPARE leaves the test, which keeps first()
        // below from running on an empty list.
        QCOMPARE(ambiente.shell.avviati.size(), 1);
        QCOMPARE(ambiente.shell.avviati.first().programma, ambiente.percorso("tw.exe"));
        QVERIFY(ambiente.shell.avviati.first().argomenti.isEmpty());
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void esitoDellaShellIgnorato() {
        AmbienteProva ambiente;
        ambiente.creaFile("tw.exe", "MZ");
        // Even a launch the shell reports as failed gives 0 and no message.
        ambiente.shell.esito = false;
        QCOMPARE(int(fnAvviaControlloRemoto()), 0);
        QCOMPARE(ambiente.shell.avviati.size(), 1);
        QVERIFY(ambiente.dialoghi.mostrati().isEmpty());
    }

    void strumentoMancante() {
        AmbienteProva ambiente;
        ambiente.scriviImpostazioni({{"SitoAssistenza", "www.esempio.it"}});
        QCOMPARE(int(fnAvviaControlloRemoto()), 0);
        QVERIFY(ambiente.shell.avviati.isEmpty());
        QVERIFY(ambiente.shell.aperti.isEmpty());
        QCOMPARE(
            ambiente.dialoghi.testi(),
            QStringList{
                "Attenzione, teleassistenza non trovata, collegarsi al sito www.esempio.it per scaricarlo"});
        const auto& box = ambiente.dialoghi.mostrati().first();
        QCOMPARE(box.icona, Dialoghi::Icona::Informazione);
        QCOMPARE(box.pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(box.titolo, QString("Praxilo"));
    }

    void cartellaConQuelNomeNonBasta() {
        AmbienteProva ambiente;
        // A directory named tw.exe must count as missing, so mere existence of the path is not
        // enough.
        QDir(ambiente.cartella()).mkdir("tw.exe");
        fnAvviaControlloRemoto();
        QVERIFY(ambiente.shell.avviati.isEmpty());
        QCOMPARE(ambiente.dialoghi.mostrati().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFnAvviaControlloRemoto)
#include "tst_fnAvviaControlloRemoto.moc"
