// The sending of a 100-line cart against the same inserts made in one transaction by the mariadb
// command-line client, with compression (as the client's connection) and without: the order header, its
// note and its 100 lines. The send is timed from the call to its return on an open connection: reading the
// local cart, checking its totals, the carton pieces of its ten carton lines, the header and the lines, the
// local removal made ready, both commits. Best of several runs each; the inserts alone, without the
// client's start and login, from runs taken in turns with that start (see below). Started by bench/run.sh,
// which prepares the server (its generated articles give the carton pieces).
//   bench_invio HOST PASSWORD
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "ClienteMariadb.h"
#include "ConnessioneServer.h"
#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "InviaOrdine.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Righe = 100;

// Answers nothing and shows nothing; keeps the last text, to tell a success from a failure.
class DialoghiMuti : public Dialoghi {
public:
    Risposta messaggio(const QString& testo, Pulsanti, Icona, const QString&) override {
        ultimo = testo;
        return Risposta::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString ultimo;
};

// Line `i` of the cart: a frame by the piece, every tenth a carton of solutions (its pieces per carton
// read from the server's articles at send time).
QString rigaCarrello(int i) {
    const bool cartone = i % 10 == 9;
    return QString(
               "INSERT INTO Carrello (genere_articolo, codice, fornitore, descrizione, Quantita, acquisto, "
               "acquisto_variaz, variazione, Categoria, pubblico, udm, totale_acquisto, "
               "totale_acquisto_variaz, altro1, altro3, aliquota_iva) VALUES (%1, 'ART%2', 'FORNITORE ITALIA "
               "SPA', 'MODELLO DI PROVA NUMERO %3 TIPO: OCCHIALE', 2, 12.5, 12.5, 0, 'MONTATURE', 29.9, "
               "'%4', "
               "25, 25, %5, %6, 22);\n")
        .arg(cartone ? 3 : 1)
        .arg(i + 1, 7, 10, QChar('0'))
        .arg(i + 1)
        .arg(cartone ? "CARTONE" : "PZ")
        .arg(cartone ? "NULL" : "'S'")
        .arg(i % 4 == 0 ? "'consegnare con cura'" : "NULL");
}

// The same header and lines as one transaction of the mariadb client.
QString transazioneCliente() {
    QString sql =
        "START TRANSACTION; Insert into lc_ordine_testa (codice_cliente,stato,pezzi,totale,pagamento,"
        "magazzino,imposta,totale_ivato,spesa_trasporto,spesa_contrassegno) values ('RSS001','DA "
        "EVADERE',200,2507.5,'CONTRASSEGNO',1,551.65,3059.15,7.5,0); Update lc_ordine_testa set "
        "note_cliente = 'nota dell''ordine' where id = LAST_INSERT_ID(); SET @ordine = LAST_INSERT_ID(); ";
    for (int i = 0; i < Righe; ++i) {
        const bool cartone = i % 10 == 9;
        sql +=
            QString("Insert into lc_ordine_corpo (id_ordine,Genere,fornitore,codice_articolo,descrizione,"
                    "Quantita,udm,tot_pezzi,unitario,Totale,stato,disponibile,note_cliente,magazzino) values "
                    "(@ordine,'%1','FORNITORE ITALIA SPA','ART%2','MODELLO DI PROVA NUMERO %3 TIPO: "
                    "OCCHIALE',2,'%4',%5,12.5,25,'DA EVADERE',%6,%7,1); ")
                .arg(cartone ? "Marchio" : "Montatura")
                .arg(i + 1, 7, 10, QChar('0'))
                .arg(i + 1)
                .arg(cartone ? "CARTONE" : "PZ")
                .arg(cartone ? 48 : 2)
                .arg(cartone ? "NULL" : "'S'")
                .arg(i % 4 == 0 ? "'consegnare con cura'" : "NULL");
    }
    return sql + "COMMIT;";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_invio HOST PASSWORD\n");
        return 2;
    }
    const QString host = argv[1];
    const QString password = argv[2];
    const int giri = 7;

    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    DialoghiMuti dialoghi;
    Servizi::impostaDialoghi(&dialoghi);

    const QString file = cartella.filePath("locale.db");
    QString carrello;
    for (int i = 0; i < Righe; ++i)
        carrello += rigaCarrello(i);
    QProcess sqlite;
    sqlite.setStandardInputFile(PRAXILO_SORGENTI "/db/locale.sql");
    sqlite.start("sqlite3", {file});
    if (!sqlite.waitForFinished() || sqlite.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 failed: %s\n", sqlite.readAllStandardError().constData());
        return 1;
    }

    Sessione& s = sessione();
    s.Cn = std::make_shared<ConnessioneServer>();
    s.Cn->apri(CostruisciStringaConnessione(host, "dblucenta", "dblucenta", password), {});
    s.Connesso = true;
    s.CodiceCliente = "RSS001";
    s.MagazzinoOttico = 1;
    s.SpesaTrasportoOttico = 7.5;
    s.SpesaContrassegnoOttico = 5.99;
    if (Apri_Databas(s.DbLocale, file, "SI", "SI") != 1) return 1;

    qint64 invio = -1;
    for (int i = 0; i < giri; ++i) {
        s.DbLocale->iniziaTransazione();
        s.DbLocale->esegui("DELETE FROM Carrello");
        for (const QString& riga : carrello.split('\n', Qt::SkipEmptyParts))
            s.DbLocale->esegui(riga);
        s.DbLocale->conferma();
        ApriCarrello();
        QElapsedTimer t;
        t.start();
        const bool inviato = InviaOrdine("nota dell'ordine", "CONTRASSEGNO", nullptr);
        const qint64 ns = t.nsecsElapsed();
        if (!inviato) {
            std::fprintf(stderr, "the send failed: %s\n", qPrintable(dialoghi.ultimo));
            return 1;
        }
        if (invio < 0 || ns < invio) invio = ns;
    }
    const qint64 righeOrdine =
        s.Cn->interroga("SELECT count(*) FROM lc_ordine_corpo WHERE id_ordine = (SELECT max(id) FROM "
                        "lc_ordine_testa)")
            .value(0)
            .toLongLong();

    // With compression the mariadb client is much slower on statements of this length than without it:
    // the target holds against the faster of the two. The inserts alone: the uncompressed runs and the
    // client's own start and login (a statement that does nothing) taken in turns, so that both meet the
    // same load; the least run less the least start, beside the median of each turn's difference and the
    // spread of the starts and of the differences.
    const QString transazione = transazioneCliente();
    const qint64 compresso = MigliorTempoClienteMariadb(host, password, transazione, giri);
    const int turni = 2 * giri + 1;
    std::vector<qint64> corse, avvii, differenze;
    for (int i = 0; i < turni; ++i) {
        const qint64 corsa = MigliorTempoClienteMariadb(host, password, transazione, 1, false);
        const qint64 avvio = MigliorTempoClienteMariadb(host, password, "DO 0", 1, false);
        if (corsa < 0 || avvio < 0) return 1;
        corse.push_back(corsa);
        avvii.push_back(avvio);
        differenze.push_back(corsa - avvio);
    }
    if (compresso < 0) return 1;
    std::sort(corse.begin(), corse.end());
    std::sort(avvii.begin(), avvii.end());
    std::sort(differenze.begin(), differenze.end());
    const qint64 semplice = corse.front();
    const qint64 soleInsert = corse.front() - avvii.front();
    const qint64 mediana = differenze[differenze.size() / 2];
    // One line of figures: a name, a time, and its ratio to the send when the time is positive.
    const auto riga = [&](const QString& nome, qint64 ns, const QString& dopo) {
        std::printf("%-38s %8.4f s", qPrintable(nome), ns / 1e9);
        if (ns > 0)
            std::printf("   ratio %5.2f", double(invio) / double(ns));
        else
            std::printf("   no ratio (not above zero)");
        std::printf("%s\n", qPrintable(dopo));
    };
    std::printf("order lines sent: %lld\n", righeOrdine);
    std::printf("%-38s %8.4f s\n", qPrintable(QString("send of a %1-line cart").arg(Righe)), invio / 1e9);
    riga("mariadb --compress, 1 txn", compresso, "");
    riga("mariadb uncompressed, 1 txn", semplice, " (target: at most 1.2)");
    std::printf("%-38s %8.4f s   (%d runs in turns with the above: %.4f to %.4f s)\n",
                "  its start and login alone", avvii.front() / 1e9, turni, avvii.front() / 1e9,
                avvii.back() / 1e9);
    riga("  least run less least start", soleInsert, "");
    riga(QString("  median of the %1 turns' differences").arg(turni), mediana,
         QString(" (differences from %1 to %2 s)")
             .arg(differenze.front() / 1e9, 0, 'f', 4)
             .arg(differenze.back() / 1e9, 0, 'f', 4));
    azzeraSessione(); // the local database closes while its driver is still there
    return 0;
}
