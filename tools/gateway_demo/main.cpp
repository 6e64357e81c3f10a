// The demo's payment gateway: answers the client's payment initialisation over HTTPS on HOST:PORT with a
// new payment id and the address of a payment page, which it serves itself over HTTPS on PORT + 1 with
// the same certificate (the client opens no other kind of page).
// The page only shows what would be paid: nothing is charged and no order is marked paid. A request
// with an amount that is no positive number is refused. Each initialisation is logged on standard
// output without the terminal password. With GATEWAY_DEMO_RIFIUTO_LUNGO=S in its environment it refuses
// every initialisation with an error text that repeats the terminal password and runs to ten kilobytes, as a
// faulty gateway might, to show what the client shows of it; with GATEWAY_DEMO_RIFIUTO_SENZA_SPAZI=S the
// error text has no blank at all, the terminal password inside it split by a zero-width space; with
// GATEWAY_DEMO_RIFIUTO_INVISIBILI=S it is a short one that names the terminal password with U+FFF8, a code
// point Unicode keeps for format characters and draws as nothing, between every two of its letters. Not
// part of the product.
//   gateway_demo HOST PORT CERTIFICATE.pem KEY.key
#include "ServerGatewayProva.h"

#include <QCoreApplication>
#include <QHash>
#include <QUrlQuery>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: gateway_demo HOST PORT CERTIFICATE KEY\n");
        return 2;
    }
    const QString host = QString::fromLocal8Bit(argv[1]);
    const quint16 porta = quint16(QString::fromLocal8Bit(argv[2]).toUInt());
    const QString pagina = "https://" + host + ":" + QString::number(porta + 1) + "/pagamento";

    struct Pagamento {
        QString traccia, importo, divisa;
    };
    QHash<QString, Pagamento> pagamenti;
    int numero = 0;

    const bool senzaSpazi = qEnvironmentVariable("GATEWAY_DEMO_RIFIUTO_SENZA_SPAZI") == QLatin1String("S");
    const bool invisibili = qEnvironmentVariable("GATEWAY_DEMO_RIFIUTO_INVISIBILI") == QLatin1String("S");
    const bool rifiutoLungo =
        senzaSpazi || qEnvironmentVariable("GATEWAY_DEMO_RIFIUTO_LUNGO") == QLatin1String("S");
    ServerGatewayProva inizializzazione;
    inizializzazione.regola = [&](const ServerGatewayProva::Richiesta& r) {
        ServerGatewayProva::Risposta risposta;
        bool ok = false;
        const double importo = r.campo("amt").toDouble(&ok);
        if (invisibili) {
            QStringList lettere;
            for (const QChar c : r.campo("password"))
                lettere << QString(c);
            risposta.corpo =
                "error=" + QUrl::toPercentEncoding("Errore terminale [" + lettere.join(QChar(0xFFF8)) + "]");
        } else if (senzaSpazi) {
            const QString password = r.campo("password");
            risposta.corpo =
                "error=" + QUrl::toPercentEncoding("ErroreTerminale" + r.campo("id") + "NonValido" +
                                                   password.left(3) + QChar(0x200B) + password.mid(3) +
                                                   QString("Dettaglio").repeated(1100));
        } else if (rifiutoLungo) {
            risposta.corpo = "error=" + QUrl::toPercentEncoding("Terminale " + r.campo("id") +
                                                                " non valido: " + r.campo("password") +
                                                                " - " + QString("dettaglio ").repeated(1000));
        } else if (r.metodo != "POST" || !ok || importo <= 0) {
            risposta.corpo = "error=" + QUrl::toPercentEncoding("Importo non valido: " + r.campo("amt"));
        } else {
            const QString id = QString::number(++numero + 880000);
            pagamenti.insert(id, {r.campo("trackid"), r.campo("amt"), r.campo("currencycode")});
            risposta.corpo = "paymentid=" + QUrl::toPercentEncoding(id) +
                             "&paymentpage=" + QUrl::toPercentEncoding(pagina);
        }
        std::printf("gateway_demo: terminale %s ordine %s importo %s -> %s\n", qPrintable(r.campo("id")),
                    qPrintable(r.campo("trackid")), qPrintable(r.campo("amt")),
                    rifiutoLungo ? "error=(10 kB)"
                    : invisibili ? "error=(the terminal password, unseen characters between its letters)"
                                 : risposta.corpo.constData());
        std::fflush(stdout);
        return risposta;
    };
    ServerGatewayProva paginaPagamento;
    paginaPagamento.regola = [&](const ServerGatewayProva::Richiesta& r) {
        const QString id = QUrlQuery(QUrl(r.percorso).query()).queryItemValue("PaymentID");
        const Pagamento p = pagamenti.value(id);
        ServerGatewayProva::Risposta risposta;
        risposta.tipoContenuto = "text/html; charset=utf-8";
        risposta.corpo =
            QString("<!doctype html><html lang=\"it\"><head><meta charset=\"utf-8\">"
                    "<title>Pagamento dimostrativo</title></head><body style=\"font-family:sans-serif\">"
                    "<h1>Banca dimostrativa</h1><p>Pagamento %1</p><p>Ordine %2, importo %3 (valuta %4)."
                    "</p><p>Questa pagina è solo una prova: nessun addebito viene eseguito.</p>"
                    "</body></html>")
                .arg(id.toHtmlEscaped(), p.traccia.toHtmlEscaped(), p.importo.toHtmlEscaped(),
                     p.divisa.toHtmlEscaped())
                .toUtf8();
        return risposta;
    };
    if (!inizializzazione.ascolta(host, porta, QString::fromLocal8Bit(argv[3]),
                                  QString::fromLocal8Bit(argv[4])) ||
        !paginaPagamento.ascolta(host, porta + 1, QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "gateway_demo: cannot listen on %s:%u and %u\n", argv[1], porta, porta + 1);
        return 1;
    }
    std::printf("gateway_demo: https://%s:%u, payment page %s\n", argv[1], porta, qPrintable(pagina));
    std::fflush(stdout);
    return app.exec();
}
