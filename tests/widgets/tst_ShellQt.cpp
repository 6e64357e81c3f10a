// The real shell's answer to an opening on Linux, with an xdg-open of the tests' own on a private PATH
// (the status it answers, the argument it is given, a program it leaves running), with no xdg-open at
// all, and, where the system has xdg-open, with the real one over private XDG folders: a type no program
// is associated with, and one with a program of the tests' own.
#include "ShellQt.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

bool scrivi(const QString& percorso, const QByteArray& testo, bool eseguibile = false) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo) != testo.size()) return false;
    f.close();
    return !eseguibile || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(nulla)");
}

// The variables the openers read, kept and given back around each test.
const char* const Variabili[] = {"PATH",
                                 "BROWSER",
                                 "DEFAULT_BROWSER",
                                 "DISPLAY",
                                 "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID",
                                 "XDG_DATA_HOME",
                                 "XDG_CONFIG_HOME",
                                 "XDG_DATA_DIRS",
                                 "XDG_CONFIG_DIRS",
                                 "HOME"};

} // namespace

class TestShellQt : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QMap<QByteArray, std::optional<QByteArray>> salvate;
    QList<pid_t> lasciati;

    QString in(const QString& nome) const { return dir->filePath(nome); }
    // An xdg-open that writes its argument to `registro` and answers `stato`, alone on the PATH.
    void xdgOpenFinto(int stato) {
        QVERIFY(QDir(dir->path()).mkpath("bin"));
        QVERIFY(scrivi(in("bin/xdg-open"),
                       QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                           .arg(in("registro"))
                           .arg(stato)
                           .toUtf8(),
                       true));
        qputenv("PATH", in("bin").toLocal8Bit());
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        for (const char* v : Variabili)
            salvate[v] = qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt;
        // No desktop and no browser named: only what a test puts there opens anything.
        for (const char* v : Variabili)
            if (qstrcmp(v, "PATH") != 0 && qstrcmp(v, "HOME") != 0) qunsetenv(v);
    }
    void cleanup() {
        for (pid_t pid : std::as_const(lasciati))
            ::kill(pid, SIGKILL);
        lasciati.clear();
        for (auto i = salvate.cbegin(); i != salvate.cend(); ++i)
            if (i.value())
                qputenv(i.key().constData(), *i.value());
            else
                qunsetenv(i.key().constData());
        dir.reset();
    }

    // The answer is xdg-open's status, for a file (its full path handed on), a folder and an address
    // (handed on encoded as the client built it).
    void theAnswerIsXdgOpensStatus_data() {
        QTest::addColumn<QString>("cosa"); // "file", "file gone", "cartella", "indirizzo"
        QTest::addColumn<int>("stato");
        QTest::addColumn<bool>("aperto");
        QTest::newRow("document opened") << "file" << 0 << true;
        QTest::newRow("no program for the type") << "file" << 3 << false;
        QTest::newRow("the file is gone") << "file gone" << 2 << false;
        QTest::newRow("the program refused it") << "file" << 4 << false;
        QTest::newRow("folder opened") << "cartella" << 0 << true;
        QTest::newRow("no file browser") << "cartella" << 3 << false;
        QTest::newRow("address opened") << "indirizzo" << 0 << true;
        QTest::newRow("no browser") << "indirizzo" << 3 << false;
    }
    void theAnswerIsXdgOpensStatus() {
        QFETCH(QString, cosa);
        QFETCH(int, stato);
        QFETCH(bool, aperto);
        xdgOpenFinto(stato);
        QString dato, atteso;
        if (cosa == "file") {
            dato = atteso = in(QString::fromUtf8("pdf/nota di credito è.pdf"));
            QVERIFY(QDir(dir->path()).mkpath("pdf"));
            QVERIFY(scrivi(dato, "%PDF-1.4\n"));
        } else if (cosa == "file gone") {
            dato = atteso = in("pdf/cancellato.pdf");
        } else if (cosa == "cartella") {
            dato = dir->path() + "/";
            atteso = QFileInfo(dato).absoluteFilePath();
        } else {
            dato = atteso = "https://lab.example/entra?u=rossi%20lab&p=s3gr%C3%A8t%26";
        }
        QCOMPARE(ShellQt().apri(dato), aperto);
        QCOMPARE(leggi(in("registro")), atteso);
    }

    // xdg-open that runs the program it found in the foreground (no desktop): the program is on show,
    // the answer comes while it still runs, and it is left running.
    void aProgramStillShowingTheFileIsAnOpening() {
        QVERIFY(QDir(dir->path()).mkpath("bin"));
        QVERIFY(scrivi(in("bin/xdg-open"),
                       QString("#!/bin/sh\nprintf '%s' \"$$\" > '%1'\nexec /usr/bin/sleep 120\n")
                           .arg(in("pid"))
                           .toUtf8(),
                       true));
        qputenv("PATH", in("bin").toLocal8Bit());
        QVERIFY(scrivi(in("listino.xls"), "xls"));
        QVERIFY(ShellQt().apri(in("listino.xls")));
        bool letto = false;
        const pid_t pid = leggi(in("pid")).toInt(&letto);
        QVERIFY(letto && pid > 0);
        lasciati << pid;
        QCOMPARE(::kill(pid, 0), 0);
    }

    // No xdg-open on the PATH, no browser, no desktop: nothing can open a file or an address.
    void withNoOpenerNothingOpens() {
        QVERIFY(QDir(dir->path()).mkpath("vuota"));
        qputenv("PATH", in("vuota").toLocal8Bit());
        QVERIFY(scrivi(in("fattura.pdf"), "%PDF-1.4\n"));
        QVERIFY(!ShellQt().apri(in("fattura.pdf")));
        QVERIFY(!ShellQt().apri("https://catalogo.example/catalogoCC.pdf"));
        QVERIFY(!ShellQt().apri(QString()));
    }

    // The system's own xdg-open, on private XDG folders without a desktop: a type without a program
    // answers false; once a program of the tests' own is the type's default, it is given the file.
    void theSystemsXdgOpenAnswersForTheType() {
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        if (xdgOpen.isEmpty()) QSKIP("no xdg-open on this system");
        QVERIFY(QDir(dir->path()).mkpath("bin"));
        for (const char* c : {"dati/applications", "config", "sistema"})
            QVERIFY(QDir(dir->path()).mkpath(c));
        qputenv("PATH", in("bin").toLocal8Bit() + ':' + qgetenv("PATH"));
        qputenv("HOME", dir->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", in("dati").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", in("config").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", in("sistema").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", in("sistema").toLocal8Bit());
        // xdg-open looks for a program only where it sees a display; it never connects to it.
        qputenv("DISPLAY", ":97");
        // The well-known browsers it tries last are not looked for when one is named.
        qputenv("BROWSER", "nessun-browser-praxilo");
        QVERIFY(scrivi(in("documento.pdf"), "%PDF-1.4\n%%EOF\n"));
        QVERIFY(!ShellQt().apri(in("documento.pdf")));

        QVERIFY(scrivi(in("bin/visore-praxilo"),
                       QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(in("registro")).toUtf8(), true));
        QVERIFY(scrivi(in("dati/applications/visore-praxilo.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Visore\nExec=visore-praxilo %f\n"));
        QVERIFY(scrivi(in("config/mimeapps.list"),
                       "[Default Applications]\napplication/pdf=visore-praxilo.desktop\n"));
        QVERIFY(ShellQt().apri(in("documento.pdf")));
        QCOMPARE(leggi(in("registro")), in("documento.pdf"));
    }
};

QTEST_MAIN(TestShellQt)
#include "tst_ShellQt.moc"
