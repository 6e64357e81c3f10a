// Start-up against a bare Qt 6 dialog program, under a virtual display (Xvfb) of the benchmark's own:
// from starting the client on an installation of its own (a program folder with the executable, the
// browser module, conn.ini, the installation settings and a new local database; the server on
// loopback) until its login window is painted, against starting dialogo_nudo (a QDialog of two fields)
// until its window is painted. Best of several runs each, taking turns; the shared libraries each had
// loaded when its window was painted are counted too. Started by bench/run.sh, which prepares the server.
//   bench_avvio HOST PASSWORD
// BENCH_DISPLAY=:N picks the display number; BENCH_CLIENTE=PATH runs that client executable (another
// build's, with the browser module and the Access reader beside it when it has them).
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "PrimoDisegno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

// A display number no X server holds, from `da` on.
int displayLibero(int da) {
    int n = da;
    while (QFile::exists(QString("/tmp/.X%1-lock").arg(n)) ||
           QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return n;
}

bool scrivi(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(testo.toUtf8()) == testo.toUtf8().size();
}

// The shared libraries mapped in process `pid`.
int librerie(qint64 pid) {
    QFile mappe(QString("/proc/%1/maps").arg(pid));
    if (!mappe.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> file;
    for (const QByteArray& riga : mappe.readAll().split('\n')) {
        const int barra = riga.indexOf('/');
        if (barra >= 0 && riga.contains(".so")) file.insert(riga.mid(barra));
    }
    return int(file.size());
}

// The client's installation in `cartella`, pointed at `host`; empty on success, else what failed.
QString preparaInstallazione(const QString& cartella, const QString& host, const QString& password) {
    // Another build's client may be compared, with the files that lie beside it.
    const QString programma = qEnvironmentVariable("BENCH_CLIENTE", PRAXILO_PROGRAMMA);
    for (const QString& origine :
         {programma, QFileInfo(programma).dir().filePath(QFileInfo(PRAXILO_MODULO_BROWSER).fileName()),
          QFileInfo(programma).dir().filePath(QFileInfo(PRAXILO_LETTORE_ACCESS).fileName())}) {
        const QString destinazione = QDir(cartella).filePath(QFileInfo(origine).fileName());
        if (QFile::exists(origine) && !QFile::copy(origine, destinazione)) return "cannot copy " + origine;
    }
    const QString locale = QDir(cartella).filePath("lucenta.db");
    if (!scrivi(QDir(cartella).filePath("conn.ini"),
                "[connessione]\nserver=" + host + "\ndatabase=dblucenta\nusername=dblucenta\ndbmaster=" +
                    locale + "\nsede=N\nipad=N\nsede_magazzino_nr=0\n") ||
        !scrivi(QDir(cartella).filePath("impostazioni.ini"), "[impostazioni]\nPasswordServer=" + password +
                                                                 "\nServerTest=" + host +
                                                                 "\nCodiceAmministratore=BENCH\n"))
        return "cannot write the settings";
    QProcess db;
    db.start(PRAXILO_SORGENTI "/tools/nuovo-db-locale.sh", {locale});
    if (!db.waitForFinished(60000) || db.exitCode() != 0)
        return "nuovo-db-locale.sh: " + db.readAllStandardError();
    // The version the server publishes is the client's own: no update is offered.
    ConnessioneServer cn;
    cn.apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    cn.esegui("REPLACE INTO lc_versioni (programma, versione) VALUES ('client', ?)",
              {QString(PRAXILO_VERSIONE)});
    return {};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_avvio HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const int giri = 11;

    QTemporaryDir cartella;
    const QString errore = preparaInstallazione(cartella.path(), host, password);
    if (!errore.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return 1;
    }

    QString display = qEnvironmentVariable("BENCH_DISPLAY");
    if (display.isEmpty()) display = QString(":%1").arg(displayLibero(70));
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.start("Xvfb", {display, "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    std::unique_ptr<PrimoDisegno> osservatore;
    for (int i = 0;
         i < 100 && xvfb.state() != QProcess::NotRunning && !(osservatore && osservatore->aperto()); ++i) {
        QThread::msleep(100);
        osservatore = std::make_unique<PrimoDisegno>(display.toUtf8());
    }
    if (xvfb.state() == QProcess::NotRunning || !osservatore || !osservatore->aperto()) {
        std::fprintf(stderr, "Xvfb did not start on display %s\n", qPrintable(display));
        return 1;
    }

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("DISPLAY", display);
    ambiente.remove("QT_QPA_PLATFORM");
    const auto processo = [&](const QString& programma) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(programma);
        p->setWorkingDirectory(cartella.path());
        p->setProcessEnvironment(ambiente);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        return p;
    };
    qint64 cliente = -1, dialogo = -1;
    int librerieCliente = 0, librerieDialogo = 0;
    QString titoloCliente, titoloDialogo;
    for (int i = 0; i < giri; ++i) {
        for (const bool eCliente : {true, false}) {
            const auto p =
                processo(eCliente ? QDir(cartella.path()).filePath("praxilo") : QString(PRAXILO_DIALOGO));
            int& contate = eCliente ? librerieCliente : librerieDialogo;
            QString& titolo = eCliente ? titoloCliente : titoloDialogo;
            const qint64 ns = osservatore->misura(*p, 60000, [&](qint64 pid, const QString& finestra) {
                contate = librerie(pid);
                titolo = finestra;
            });
            if (ns < 0) {
                std::fprintf(stderr, "%s painted no window\n", eCliente ? "the client" : "the bare dialog");
                return 1;
            }
            if (eCliente && !titolo.contains("Accesso al Programma")) {
                std::fprintf(stderr, "the client's first window was \"%s\", not its login window\n",
                             qPrintable(titolo));
                return 1;
            }
            qint64& migliore = eCliente ? cliente : dialogo;
            if (migliore < 0 || ns < migliore) migliore = ns;
        }
    }
    osservatore.reset();
    xvfb.terminate();
    xvfb.waitForFinished(10000);
    std::printf("display %s, server %s\n", qPrintable(display), qPrintable(host));
    std::printf("client to its painted window \"%s\"\n", qPrintable(titoloCliente));
    std::printf("                                         %8.3f s   %3d shared libraries\n", cliente / 1e9,
                librerieCliente);
    std::printf("bare Qt 6 dialog program (bench/dialogo_nudo) to its painted window \"%s\"\n",
                qPrintable(titoloDialogo));
    std::printf("                                         %8.3f s   %3d shared libraries\n", dialogo / 1e9,
                librerieDialogo);
    std::printf("ratio to the bare Qt 6 dialog           %8.2f (target: at most 1.5)\n",
                double(cliente) / double(dialogo));
    return 0;
}
