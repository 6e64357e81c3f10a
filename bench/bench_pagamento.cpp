// The card-payment screen from the optician's "Sì" to the bank's payment page opened, against the demo's
// payment gateway (tools/gateway_demo) over TLS, with the program's own payment component and settings
// (the gateway's certificate trusted through CertificatiPagamento, as the demo installs it): the longest
// time the window did not answer meanwhile (the longest wait between two turns of the event loop, which a
// timer of no interval marks), from the answer to the question until the page has been handed to the
// shell and the screen has closed, and the whole time. Each run on a fresh screen of a fresh start of the
// payment component's TLS (the first of the program's run) and of later ones; the worst of the runs, since
// the limit holds for every payment. The question's answer and the shell are stand-ins that answer Sì and
// take the page at once, the home page one that does nothing.
// Started by bench/run.sh, which prepares the server.
//   bench_pagamento HOST PASSWORD
#include "Avvio.h"
#include "ConnessioneServer.h"
#include "Dialoghi.h"
#include "PagamentoCartaHttps.h"
#include "PaginaIniziale.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"
#include "ShellQt.h"
#include "fmOrdiniConCarta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Giri = 10;

// The window's turns of the event loop while a payment is measured: `bloccato` is the longest wait
// between two of them since `inizia`.
struct Battito {
    QElapsedTimer orologio;
    qint64 ultimo = 0, bloccato = 0;
    bool attivo = false;
    void inizia() {
        orologio.start();
        ultimo = 0;
        bloccato = 0;
        attivo = true;
    }
    void turno() {
        if (!attivo) return;
        const qint64 ora = orologio.nsecsElapsed();
        bloccato = std::max(bloccato, ora - ultimo);
        ultimo = ora;
    }
};

// Answers Sì to the question, which starts the measure; keeps any other message, to tell a failure.
class DialoghiSi : public Dialoghi {
public:
    explicit DialoghiSi(Battito& b) : battito(b) {}
    Risposta messaggio(const QString& testo, Pulsanti pulsanti, Icona, const QString&) override {
        if (pulsanti == Pulsanti::SiNo) {
            battito.inizia();
            return Risposta::Si;
        }
        altri << testo;
        return Risposta::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    Battito& battito;
    QStringList altri;
};

// The program's own shell, noting when it has handed the page on.
class ShellPagina : public ShellQt {
public:
    explicit ShellPagina(Battito& b) : battito(b) {}
    bool apri(const QString& indirizzo) override {
        const bool aperto = ShellQt::apri(indirizzo);
        battito.turno();
        aperta = battito.orologio.nsecsElapsed();
        pagina = indirizzo;
        return aperto;
    }
    Battito& battito;
    qint64 aperta = -1;
    QString pagina;
};

class HomeMuta : public PaginaIniziale {
public:
    QPoint posizione() const override { return {}; }
    void visualizzaMenu(bool) override {}
    void nascondiOscura() override {}
    void scriviQuantitaCarrello(const QString&) override {}
    QString quantitaCarrello() const override { return {}; }
};

struct Estremi {
    qint64 peggiore = -1, migliore = -1;
    void aggiungi(qint64 ns) {
        peggiore = std::max(peggiore, ns);
        if (migliore < 0 || ns < migliore) migliore = ns;
    }
};

// A virtual display of the benchmark's own (Xvfb, on a display number it picks itself), so that the shell
// opens the page as it does on the optician's desktop (no display without the window system); its
// process id, or -1 when it did not start.
pid_t AvviaXvfb() {
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(tubo[0]);
        const QByteArray fd = QByteArray::number(tubo[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1366x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    char numero[16] = {};
    const ssize_t letti = xvfb > 0 ? read(tubo[0], numero, sizeof numero - 1) : -1;
    close(tubo[0]);
    if (letti <= 0) return -1;
    setenv("DISPLAY", (":" + QByteArray(numero, letti).trimmed()).constData(), 1);
    unsetenv("QT_QPA_PLATFORM");
    return xvfb;
}

} // namespace

int main(int argc, char** argv) {
    const pid_t xvfb = AvviaXvfb();
    if (xvfb < 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    const auto fermaXvfb = qScopeGuard([xvfb] {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    });
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_pagamento HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const quint16 porta = 18443;

    // The demo's gateway, with a certificate of its own for the host, as tools/demo.sh starts it.
    QTemporaryDir cartella;
    const QString pem = cartella.filePath("gateway.pem"), chiave = cartella.filePath("gateway.key");
    if (QProcess::execute("openssl",
                          {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-days", "1", "-subj", "/CN=" + host, "-addext",
                           "subjectAltName=IP:" + host, "-keyout", chiave, "-out", pem}) != 0) {
        std::fprintf(stderr, "openssl failed\n");
        return 1;
    }
    QProcess gateway;
    gateway.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gateway.setStandardOutputFile(QProcess::nullDevice());
    gateway.start(PRAXILO_GATEWAY_DEMO, {host, QString::number(porta), pem, chiave});
    bool pronto = false;
    for (int i = 0; i < 100 && !pronto; ++i) {
        QTcpSocket prova;
        prova.connectToHost(host, porta);
        pronto = prova.waitForConnected(100);
        if (!pronto) QThread::msleep(50);
    }
    if (!pronto) {
        std::fprintf(stderr, "the demo gateway did not start on %s:%u\n", qPrintable(host), porta);
        return 1;
    }

    // The system's browser: a script in the place of xdg-open, which the shell starts, that notes the page.
    const QString aperte = cartella.filePath("pagine-aperte.txt");
    QFile browser(cartella.filePath("xdg-open"));
    browser.open(QIODevice::WriteOnly);
    browser.write(("#!/bin/sh\necho \"$1\" >> '" + aperte + "'\n").toUtf8());
    browser.close();
    browser.setPermissions(browser.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", (cartella.path() + ":" + qEnvironmentVariable("PATH")).toUtf8());

    // The program folder with the installation's settings, the session of an optician with an order to pay.
    ImpostaCartellaProgramma(cartella.path());
    QFile impostazioni(cartella.filePath("impostazioni.ini"));
    impostazioni.open(QIODevice::WriteOnly);
    impostazioni.write(
        ("[impostazioni]\nPasswordServer=" + password + "\nCertificatiPagamento=" + pem + "\n").toUtf8());
    impostazioni.close();
    Battito battito;
    DialoghiSi dialoghi(battito);
    ShellPagina shell(battito);
    HomeMuta home;
    Servizi::impostaDialoghi(&dialoghi);
    Servizi::impostaShell(&shell);
    Servizi::impostaPaginaIniziale(&home);
    PagamentoCartaHttps::installa();

    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    s.Connesso = true;
    s.CodiceCliente = "BENCHPAG";
    s.ParametriEPaymentCaricati = true;
    // The demo's gateway takes any terminal; the pages it returns to are never opened here.
    ParametriEPayment& p = s.parametriEPayment;
    p.WebAdress = host;
    p.PortStr = QString::number(porta);
    p.Context = "/IPGWeb/servlet";
    p.TranportalID = "BENCH01";
    p.TranportalPassword = "segreto-del-terminale";
    p.language = "ITA";
    p.ResponseUrl = "https://ottico.example/esito";
    p.ErrorUrl = "https://ottico.example/errore";
    p.Currency = "978";
    s.Cn->esegui("DELETE FROM lc_ordine_testa WHERE codice_cliente = 'BENCHPAG'");
    s.Cn->esegui(
        "INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, pagato, "
        "autorizza_pagamento) VALUES ('BENCHPAG', 'DA EVADERE', 2, 1234.5, 'CARTA DI CREDITO', 'n', 'S')");

    QTimer battiti;
    battiti.setInterval(0);
    QObject::connect(&battiti, &QTimer::timeout, [&] { battito.turno(); });
    battiti.start();

    Estremi stallo, totale;
    qint64 primoStallo = -1;
    for (int giro = 0; giro < Giri; ++giro) {
        fmOrdiniConCarta schermo;
        schermo.apri();
        QEventLoop attesa;
        QTimer::singleShot(100, &attesa, &QEventLoop::quit);
        attesa.exec();
        shell.aperta = -1;
        schermo.cmdMenu_Click(0);
        // The screen closes and the window system takes it away.
        QTimer::singleShot(50, &attesa, &QEventLoop::quit);
        attesa.exec();
        battito.turno();
        battito.attivo = false;
        if (shell.aperta < 0 || !schermo.chiuso()) {
            std::fprintf(stderr, "the payment page was not opened: %s\n",
                         qPrintable(dialoghi.altri.join(" | ")));
            return 1;
        }
        if (giro == 0) primoStallo = battito.bloccato;
        stallo.aggiungi(battito.bloccato);
        totale.aggiungi(shell.aperta);
    }
    s.Cn->esegui("DELETE FROM lc_ordine_testa WHERE codice_cliente = 'BENCHPAG'");
    gateway.terminate();
    gateway.waitForFinished(2000);

    std::printf("page opened: %s\n", qPrintable(shell.pagina));
    std::printf("longest time the window did not answer, from Sì to the page opened and the screen closed\n");
    std::printf("                                             %8.3f s in the worst of %d runs (target: at "
                "most 0.1 s; "
                "%.3f s in the best, %.3f s in the first)\n",
                stallo.peggiore / 1e9, Giri, stallo.migliore / 1e9, primoStallo / 1e9);
    std::printf(
        "from Sì to the page opened                   %8.3f s in the worst run (%.3f s in the best)\n",
        totale.peggiore / 1e9, totale.migliore / 1e9);
    azzeraSessione();
    return 0;
}
