// The order in flight and its settlement, against the tests' server (started again where a test says so)
// and a real local cart: a record left by an earlier run settled before the send; the order sent known on
// the server by whether the server started again since and by what the client wrote, whatever the
// distributor did to it, apart from another station's order given the same number; two records at one
// send; what the shop is told of the lines of an order not registered; the lines left priced again.
#include "InvioOrdineProva.h"

#include <QtTest>

using namespace RigheProva;

namespace {

// The order note of the sends whose order in flight is settled.
const char* const NotaOrdine = "consegna al mattino";

// A cart that another station of the same optician sends once the server has started again, under the
// number the server gives again, dated in the second of the order whose COMMIT was lost.
struct AltraStazione {
    QList<RigaProva> righe{}; // empty: no other station sends
    QString nota{};
    QString primaDellInvio{}; // run on the server before its send
    double trasporto = 7.50;  // the optician's transport fee at its send
};

// What becomes of the tests' server between the cut send and its settling.
enum class DopoIlTaglio {
    Niente,        // it runs on
    Riavvio,       // stopped and started again, after a few seconds up
    CrashAllAvvio, // started again just before the send (its uptime 0 at the send), then killed and started
                   // again within the second of that start: the new run reads the start of the one before
    AltroServer,   // another server answers at its address (its server_id another; the same start), the
                   // cut session gone
};

} // namespace

Q_DECLARE_METATYPE(AltraStazione)
Q_DECLARE_METATYPE(DopoIlTaglio)

class TestInvioInSospeso : public ProvaInvioOrdine {
    Q_OBJECT

    // Stops the tests' server and starts it again, once it has run for a few seconds: its start then
    // differs from the one before by more than a reading of it allows.
    void riavviaServer() {
        QTRY_VERIFY_WITH_TIMEOUT(contatoreServer("Uptime") >= 3, 10000);
        QCOMPARE(ServerProva::riavvia(), QString());
    }
    // The cart `altra` sent by another station of the session's optician under the number `numero`, which
    // the server gives again, in the second the record of the order in flight keeps (its session's SET
    // TIMESTAMP). The session is the station's own meanwhile: its local database, a connection straight
    // to the server, its fees.
    void inviaDaAltraStazione(const AltraStazione& altra, qint64 numero) {
        const QString data = DatabaseLocaleProva::valore(
            amb->percorso("locale.db"), "SELECT json_extract(testata, '$.data_ordine') FROM InvioInSospeso");
        const QDateTime secondo = QDateTime::fromString(data, Qt::ISODateWithMs);
        QVERIFY2(secondo.isValid(), qPrintable(data));
        if (!altra.primaDellInvio.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore(altra.primaDellInvio), QString());
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     QString("ALTER TABLE lc_ordine_testa AUTO_INCREMENT = %1;").arg(numero)),
                 QString());
        auto& s = sessione();
        const auto localeQui = s.DbLocale;
        const auto cnQui = s.Cn;
        const double trasportoQui = s.SpesaTrasportoOttico;
        const auto ripristina = qScopeGuard([&] {
            s.DbLocale = localeQui;
            s.Cn = cnQui;
            s.SpesaTrasportoOttico = trasportoQui;
            ApriCarrello();
        });
        const QString file = amb->percorso("altra-stazione.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, inserimenti(altra.righe)), QString());
        QCOMPARE(Apri_Databas(s.DbLocale, file, "SI", "SI"), 1);
        s.SpesaTrasportoOttico = altra.trasporto;
        ApriCarrello();
        s.Cn = ServerProva::connessione();
        s.Cn->esegui("SET TIMESTAMP = UNIX_TIMESTAMP(?)", {secondo.toString("yyyy-MM-dd HH:mm:ss")});
        QVERIFY(InviaOrdine(altra.nota, "CONTRASSEGNO", nullptr));
        QCOMPARE(numeroOrdine(), numero);
        QCOMPARE(server->interroga("SELECT data_ordine FROM lc_ordine_testa WHERE id = ?", {numero})
                     .value(0)
                     .toDateTime(),
                 secondo);
        amb->dialoghi.azzera();
    }

private slots:
    void initTestCase() { preparaServer(); }
    void init() { preparaCaso(); }
    void cleanup() { chiudiCaso(); }

    // An order left in flight by an earlier run (its record in the local database: lines 1 and 2 of a
    // three-line cart) is settled before the send: the server holds it for this optician, and its lines
    // leave the cart with the message, the send going no further, and the message says that the lines
    // left (line 3, added since) were not sent and how to send them; or it holds no such order (none of
    // that number, or another optician's), and the record goes and the whole cart is sent. A line that
    // is no longer the article sent stays; a local database held by another program keeps the lines
    // waiting, with the message that they were sent, and that the line added since was not.
    void anOrderLeftInFlightIsSettledBeforeTheSend_data() {
        QTest::addColumn<QString>("titolare");    // the optician of order 500 on the server; empty: none
        QTest::addColumn<QString>("codiceRiga2"); // the article the record names for line 2
        QTest::addColumn<bool>("bloccato");       // another program holds the local database
        QTest::addColumn<QStringList>("restano"); // the cart's codes after the first send
        QTest::newRow("it stands") << "RSS001"
                                   << "SOL12" << false << QStringList{"LAC9"};
        QTest::newRow("no such order") << ""
                                       << "SOL12" << false << QStringList();
        QTest::newRow("another optician's order") << "BNC002"
                                                  << "SOL12" << false << QStringList();
        QTest::newRow("line 2 is another article now") << "RSS001"
                                                       << "SOL99" << false << QStringList({"SOL12", "LAC9"});
        QTest::newRow("the local database is held elsewhere")
            << "RSS001"
            << "SOL12" << true << QStringList({"8012345678901", "SOL12", "LAC9"});
    }
    void anOrderLeftInFlightIsSettledBeforeTheSend() {
        QFETCH(QString, titolare);
        QFETCH(QString, codiceRiga2);
        QFETCH(bool, bloccato);
        QFETCH(QStringList, restano);
        RigaProva lente{
            .codice = "LAC9", .categoria = "LAC", .quantita = 2, .acquisto = "10", .totale = "20"};
        preparaCarrello({montatura(), cartoneSoluzioni(), lente});
        const QString file = amb->percorso("locale.db");
        QCOMPARE(
            DatabaseLocaleProva::esegui(
                file, QString("INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, riga) VALUES "
                              "(500, 'RSS001', 1, json_object('genere_articolo', 1, 'codice', "
                              "'8012345678901', 'fornitore', 'Rayban', 'descrizione', "
                              "'RB 3025 TIPO: OCCHIALE', 'udm', 'PZ', 'quantita', 7)),"
                              "(500, 'RSS001', 2, json_object('genere_articolo', 3, 'codice', '%1', "
                              "'fornitore', 'Lenti & Co', 'descrizione', 'Soluzione unica 360 ml', "
                              "'udm', 'CARTONE'));")
                          .arg(codiceRiga2)),
            QString());
        // The order under 500, with the lines the record names (a record of an earlier version: it keeps
        // no header values).
        if (!titolare.isEmpty())
            QCOMPARE(
                ServerProva::eseguiComeAmministratore(
                    "INSERT INTO lc_ordine_testa (id, codice_cliente, stato) VALUES (500, '" + titolare +
                    "', 'DA EVADERE');"
                    "INSERT INTO lc_ordine_corpo (id_ordine, codice_articolo, fornitore, descrizione, "
                    "Quantita, udm) VALUES (500, '8012345678901', 'Rayban', 'RB 3025 TIPO: OCCHIALE', 7, "
                    "'PZ'), (500, '" +
                    codiceRiga2 +
                    "', 'Lenti & Co', 'Soluzione unica 360 ml', NULL, "
                    "'CARTONE');"),
                QString());
        DatabaseLocale altroProgramma;
        if (bloccato) {
            altroProgramma.apri(file);
            altroProgramma.esegui("BEGIN IMMEDIATE");
        }

        const bool inviato = InviaOrdine("", "CONTRASSEGNO", &vista);

        if (bloccato) altroProgramma.esegui("ROLLBACK");
        Recordset rs = sessione().DbLocale->interroga("SELECT codice FROM Carrello ORDER BY ID");
        QStringList codici;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codici << rs.text("codice");
        QCOMPARE(codici, restano);
        const bool registrato = titolare == "RSS001";
        QCOMPARE(inviato, !registrato);
        if (!registrato) {
            // The whole cart went as a new order, and the shop was told why.
            const qint64 nuovo = numeroOrdine();
            QVERIFY(nuovo != 500);
            QCOMPARE(server->interroga("SELECT count(*) FROM lc_ordine_corpo WHERE id_ordine = ?", {nuovo})
                         .value(0)
                         .toLongLong(),
                     3);
            QCOMPARE(
                amb->dialoghi.testi(),
                QStringList({messaggio(MessaggiInvio::NonRegistratoNuovoOrdine, 500), trasmesso(nuovo)}));
            QVERIFY(nessunInvioInSospeso());
            return;
        }
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString nonInviati = QString::fromUtf8(MessaggiInvio::AltriNonInviati);
        if (bloccato) {
            QVERIFY2(amb->dialoghi.ultimo().startsWith(
                         messaggio(MessaggiInvio::GiaInviato, 500).section('(', 0, 0)) &&
                         amb->dialoghi.ultimo().endsWith(". " + nonInviati),
                     qPrintable(amb->dialoghi.ultimo()));
            QCOMPARE(InviiInSospeso::righeInAttesa(*sessione().DbLocale),
                     (QMap<qint64, qint64>{{1, 500}, {2, 500}}));
            return;
        }
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{messaggio(MessaggiInvio::RigheTolte, 500) + " " + nonInviati});
        // The lines left are priced again over themselves alone.
        QCOMPARE(vista.chiamate, (QStringList{"ricalcolo+", "ricalcolo-", "aggiorna"}));
        QCOMPARE(home->quantita, QString("( %1pz )").arg(restano.size() == 1 ? 2 : 4));
        QVERIFY(nessunInvioInSospeso());
        // What is left is sent next.
        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_corpo"), 2 + qint64(restano.size()));
    }

    // An order in flight is known on the server by its optician and by whether the server has started again
    // since the send: a running server never gives a number twice, so without a restart the order under the
    // number is the one sent whatever the distributor did to it (its date included: a column dated again
    // at every change); after one (a crash loses the commits it had not made durable) the number may be
    // another's, another station's of the same optician even in the same second, and the order sent is
    // known by its date and by every value the client alone wrote. The send is cut (before the COMMIT
    // reaches the server, or after it has committed) and the server cannot be asked; then the server is
    // started again, another station sends, the server or the record changes. The next F10 (or the login)
    // settles it: the order sent stands, and its lines leave the cart; any other order under the number is
    // left untouched, the shop is told that the order was not registered, and the lines go as a new order
    // (at the login they wait for the next F10). A record whose kept values cannot be read is never taken
    // for the order sent.
    void anOrderInFlightIsKnownByWhatWasSent_data() {
        QTest::addColumn<ProxyProva::Modo>("taglio");
        QTest::addColumn<QString>("primaDellInvio"); // run on the server before the send
        QTest::addColumn<DopoIlTaglio>("dopo");      // what becomes of the server after the cut
        QTest::addColumn<AltraStazione>("altra");    // then sends under the number, in the same second
        QTest::addColumn<QString>("sulServer");      // run on the server after that; %1 the order's number
        QTest::addColumn<QString>("nelRecord");      // run on the local file after the cut
        QTest::addColumn<bool>("suo");               // the order under that number is the one sent
        QTest::addColumn<bool>("alLogin");           // settled by the login, else by an F10
        QTest::addColumn<QString>("nota");           // the order's note as typed
        QTest::addColumn<bool>("apertaAllAvvio");    // the send's connection opened as the server started
        QTest::addColumn<bool>("attesaDopo");        // settled once the server's new run is up the margin
        struct Riga {
            ProxyProva::Modo taglio = ProxyProva::Modo::TagliaDopoCommit;
            DopoIlTaglio dopo = DopoIlTaglio::Niente;
            QString sulServer{};
            bool suo = true;
            bool alLogin = false;
            QString nelRecord{};
            QString primaDellInvio{};
            AltraStazione altra{};
            QString nota = NotaOrdine;
            bool apertaAllAvvio = false;
            bool attesaDopo = false;
        };
        const auto riga = [](const char* nome, const Riga& r) {
            QTest::newRow(nome) << r.taglio << r.primaDellInvio << r.dopo << r.altra << r.sulServer
                                << r.nelRecord << r.suo << r.alLogin << r.nota << r.apertaAllAvvio
                                << r.attesaDopo;
        };
        const QString primaRiga =
            "(SELECT min(id) FROM (SELECT id FROM lc_ordine_corpo WHERE id_ordine = %1) r)";
        const QString avanti = "UPDATE lc_ordine_testa SET stato = 'IN LAVORAZIONE' WHERE id = %1;";
        const QString quantita =
            "UPDATE lc_ordine_corpo SET Quantita = Quantita + 1, tot_pezzi = tot_pezzi + 1 WHERE id = " +
            primaRiga + ";";
        const QString datataDiNuovo =
            "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATETIME NULL DEFAULT CURRENT_TIMESTAMP "
            "ON UPDATE CURRENT_TIMESTAMP; SET TIMESTAMP = UNIX_TIMESTAMP() + 5;" +
            avanti;

        // No restart: whatever the distributor does to the order, it stays the order sent.
        riga("the order sent, whole", {});
        riga("the header's state", {.sulServer = avanti});
        riga("the order shipped, at the login",
             {.sulServer = "UPDATE lc_ordine_testa SET stato = 'EVASO' WHERE id = %1;"
                           "UPDATE lc_ordine_corpo SET stato = 'EVASO' WHERE id_ordine = %1;",
              .alLogin = true});
        riga("a line's state",
             {.sulServer = "UPDATE lc_ordine_corpo SET stato = 'EVASO' WHERE id = " + primaRiga + ";"});
        riga("paid", {.sulServer = "UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = %1;"});
        riga("card payment allowed",
             {.sulServer = "UPDATE lc_ordine_testa SET autorizza_pagamento = 'S' WHERE id = %1;"});
        riga("the distributor's note",
             {.sulServer = "UPDATE lc_ordine_testa SET note = 'Spedito' WHERE id = %1;"});
        riga("the note on changes",
             {.sulServer = "UPDATE lc_ordine_testa SET note_variazione = 'Tolta una riga' WHERE id = %1;"});
        riga("the shop's note",
             {.sulServer = "UPDATE lc_ordine_testa SET note_cliente = 'urgente' WHERE id = %1;"});
        riga("a line's note for the shop",
             {.sulServer =
                  "UPDATE lc_ordine_corpo SET note_per_il_cliente = 'in arrivo' WHERE id_ordine = %1;"});
        riga("a line's quantity", {.sulServer = quantita});
        riga("a line removed", {.sulServer = "DELETE FROM lc_ordine_corpo WHERE udm = 'CARTONE';"});
        riga("a line added",
             {.sulServer = "INSERT INTO lc_ordine_corpo (id_ordine, codice_articolo, Quantita, udm, stato) "
                           "VALUES (%1, 'LAC9', 1, 'PZ', 'DA EVADERE');"});
        riga("dated again at a change of state", {.sulServer = datataDiNuovo});
        riga("dated again at a change of state, at the login", {.sulServer = datataDiNuovo, .alLogin = true});

        // A restart, and the order sent durable: its date and all the client wrote are as sent.
        riga("a restart, the order whole", {.dopo = DopoIlTaglio::Riavvio});
        riga("a restart, the order whole, at the login", {.dopo = DopoIlTaglio::Riavvio, .alLogin = true});
        riga("a restart, then the header's state", {.dopo = DopoIlTaglio::Riavvio, .sulServer = avanti});
        // What the distributor changes of the client's values across a restart makes the lines go again.
        riga("a restart, then a line's quantity",
             {.dopo = DopoIlTaglio::Riavvio, .sulServer = quantita, .suo = false});
        riga("a restart, then dated again",
             {.dopo = DopoIlTaglio::Riavvio, .sulServer = datataDiNuovo, .suo = false});

        // A restart, the COMMIT lost, and another station's order under the number in the same second.
        const AltraStazione stessa{.righe = {montatura(), cartoneSoluzioni()}, .nota = NotaOrdine};
        const auto altra = [&](const char* nome, AltraStazione a, bool suo = false, bool alLogin = false) {
            riga(nome, {.taglio = ProxyProva::Modo::TagliaCommit,
                        .dopo = DopoIlTaglio::Riavvio,
                        .suo = suo,
                        .alLogin = alLogin,
                        .altra = std::move(a)});
        };
        const RigaProva lente{.genere = 2,
                              .codice = "LAC9",
                              .categoria = "LAC",
                              .quantita = 3,
                              .acquisto = "10",
                              .totale = "30",
                              .fornitore = "Lenti & Co",
                              .descrizione = "Lente mensile"};
        altra("another station's different cart", {.righe = {lente}, .nota = NotaOrdine});
        altra("another station's different cart, at the login", {.righe = {lente}, .nota = NotaOrdine}, false,
              true);
        AltraStazione a = stessa;
        a.trasporto = 9.90;
        altra("another station's cart with other totals", a);
        a = stessa;
        a.righe << lente;
        altra("another station's cart with one line more", a);
        a = stessa;
        a.primaDellInvio = "UPDATE lc_articoli SET PEZZI_CARTONE = 10 WHERE CODICE = 'SOL12';";
        altra("another station's cart, only one line's pieces", a);
        a = stessa;
        a.nota = "ritiro in negozio";
        altra("another station's cart, only the order's note", a);
        a = stessa;
        a.righe[0].unitarioVar = "45.4";
        altra("another station's cart, only a line's unit price", a);
        // What no comparison can tell apart: the same cart with the same note.
        altra("another station's identical cart, the same note", stessa, true);

        // The server killed and started again within a second of its own start, which it had just passed
        // at the send: its new run may read the start kept, and only what the order holds tells.
        riga("killed at its start, another station's different cart",
             {.taglio = ProxyProva::Modo::TagliaCommit,
              .dopo = DopoIlTaglio::CrashAllAvvio,
              .suo = false,
              .altra = {.righe = {lente}, .nota = NotaOrdine}});
        // The same, settled once the new run has been up the margin: the run kept, read at the send just
        // after a start, still cannot be told from this one, however long this one has been up.
        riga("killed at its start, another station's different cart, settled later",
             {.taglio = ProxyProva::Modo::TagliaCommit,
              .dopo = DopoIlTaglio::CrashAllAvvio,
              .suo = false,
              .altra = {.righe = {lente}, .nota = NotaOrdine},
              .attesaDopo = true});
        // The send's connection opened as the server started, the order sent once the server had been up
        // the margin: the record keeps the run read in the send, which tells, so that the order under the
        // number is the one sent whatever the distributor did to it.
        riga("a connection opened at the server's start, then a line's quantity",
             {.sulServer = quantita, .apertaAllAvvio = true});
        // Another server behind the address, started in the same second: another run all the same.
        riga("another server at the address, another station's different cart",
             {.taglio = ProxyProva::Modo::TagliaCommit,
              .dopo = DopoIlTaglio::AltroServer,
              .suo = false,
              .altra = {.righe = {lente}, .nota = NotaOrdine}});
        riga("another server at the address, the order whole", {.dopo = DopoIlTaglio::AltroServer});
        riga("another server at the address, then a line's quantity",
             {.dopo = DopoIlTaglio::AltroServer, .sulServer = quantita, .suo = false});

        // What the client wrote, compared after a restart: the order's note as the server holds it (Null
        // when none was typed, trimmed), and each line's availability and note.
        riga("a restart, the order whole, sent without a note", {.dopo = DopoIlTaglio::Riavvio, .nota = ""});
        riga("a restart, the order whole, a note typed with blanks around it",
             {.dopo = DopoIlTaglio::Riavvio, .nota = "  consegna al mattino \t"});
        riga("a restart, then a line's availability",
             {.dopo = DopoIlTaglio::Riavvio,
              .sulServer = "UPDATE lc_ordine_corpo SET disponibile = 'S' WHERE id = " + primaRiga + ";",
              .suo = false});
        riga("a restart, then a line's note",
             {.dopo = DopoIlTaglio::Riavvio,
              .sulServer =
                  "UPDATE lc_ordine_corpo SET note_cliente = 'montare subito' WHERE id = " + primaRiga + ";",
              .suo = false});

        // The start not read at the send, or not kept (a record of the version before): the date and the
        // client's values.
        const QString senzaAvvio =
            "UPDATE InvioInSospeso SET testata = json_remove(testata, '$.avvio_server');";
        const QString avvioNonLetto =
            "UPDATE InvioInSospeso SET testata = json_set(testata, '$.avvio_server', json('null'));";
        riga("the start not read, the header's state", {.sulServer = avanti, .nelRecord = avvioNonLetto});
        riga("the start not read, a line's quantity",
             {.sulServer = quantita, .suo = false, .nelRecord = avvioNonLetto});
        riga("a restart, the start not read, the header's state",
             {.dopo = DopoIlTaglio::Riavvio, .sulServer = avanti, .nelRecord = avvioNonLetto});
        riga(
            "a restart, the start not read, a line's quantity",
            {.dopo = DopoIlTaglio::Riavvio, .sulServer = quantita, .suo = false, .nelRecord = avvioNonLetto});
        riga("a record without the start, the header's state",
             {.sulServer = avanti, .nelRecord = senzaAvvio});
        riga("a record without the start, a line's quantity",
             {.sulServer = quantita, .suo = false, .nelRecord = senzaAvvio});
        riga("a record without the start, dated again",
             {.sulServer = datataDiNuovo, .suo = false, .nelRecord = senzaAvvio});

        // The content compared whole.
        riga("a restart, then one line more on the server",
             {.dopo = DopoIlTaglio::Riavvio,
              .sulServer = "INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, "
                           "descrizione, Quantita, udm, tot_pezzi, unitario, Totale, stato, magazzino) "
                           "VALUES (%1, 'Contattologia', 'Lenti & Co', 'LAC9', 'Lente mensile', 3, 'PZ', 3, "
                           "10, 30, 'DA EVADERE', 1);",
              .suo = false});
        riga("a restart, a record lacking the pieces",
             {.dopo = DopoIlTaglio::Riavvio,
              .suo = false,
              .nelRecord = "UPDATE InvioInSospeso SET testata = json_remove(testata, '$.pezzi');"});
        riga("a restart, a record lacking a line's unit price",
             {.dopo = DopoIlTaglio::Riavvio,
              .suo = false,
              .nelRecord = "UPDATE InvioInSospeso SET inviata = json_remove(inviata, '$.unitario') "
                           "WHERE id_riga = 1;"});

        // The record damaged.
        riga("the record's values are not JSON",
             {.suo = false, .nelRecord = "UPDATE InvioInSospeso SET testata = 'non è JSON';"});
        riga("the record's values are an empty object",
             {.suo = false, .nelRecord = "UPDATE InvioInSospeso SET testata = '{}';"});

        // Where the date cannot tell, after a restart: what the client alone wrote.
        const QString versionePrima =
            "UPDATE InvioInSospeso SET testata = json_remove(testata, '$.data_ordine', '$.avvio_server');";
        riga("a record of the version before, the header's state",
             {.sulServer = avanti, .nelRecord = versionePrima});
        riga("a record of the version before, a line's quantity",
             {.sulServer = quantita, .suo = false, .nelRecord = versionePrima});
        riga("a record of the version before, a line's pieces",
             {.sulServer =
                  "UPDATE lc_ordine_corpo SET tot_pezzi = tot_pezzi + 1 WHERE id = " + primaRiga + ";",
              .suo = false,
              .nelRecord = versionePrima});
        riga("a record of the version before, the header's total",
             {.sulServer = "UPDATE lc_ordine_testa SET totale = totale + 1 WHERE id = %1;",
              .suo = false,
              .nelRecord = versionePrima});
        // A record that keeps the start alone (the server's identity and its uptime at the send not kept)
        // cannot tell its run from a later one: what the client wrote.
        const QString soloAvvio = "UPDATE InvioInSospeso SET testata = json_remove(testata, "
                                  "'$.attiva_da_server', '$.identita_server');";
        riga("a record that keeps the start alone, the header's state",
             {.sulServer = avanti, .nelRecord = soloAvvio});
        riga("a record that keeps the start alone, a line's quantity",
             {.sulServer = quantita, .suo = false, .nelRecord = soloAvvio});
        const QString soloGiorno =
            "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATE NULL DEFAULT (curdate());";
        riga("no time of day, a restart, the header's state",
             {.dopo = DopoIlTaglio::Riavvio, .sulServer = avanti, .primaDellInvio = soloGiorno});
        riga("no time of day, a restart, a line's quantity", {.dopo = DopoIlTaglio::Riavvio,
                                                              .sulServer = quantita,
                                                              .suo = false,
                                                              .primaDellInvio = soloGiorno});
        riga(
            "no date, a restart, the header's state",
            {.dopo = DopoIlTaglio::Riavvio,
             .sulServer = avanti,
             .primaDellInvio = "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATETIME NULL DEFAULT NULL;"});
    }
    void anOrderInFlightIsKnownByWhatWasSent() {
        QFETCH(ProxyProva::Modo, taglio);
        QFETCH(QString, primaDellInvio);
        QFETCH(DopoIlTaglio, dopo);
        QFETCH(AltraStazione, altra);
        QFETCH(QString, sulServer);
        QFETCH(QString, nelRecord);
        QFETCH(bool, suo);
        QFETCH(bool, alLogin);
        QFETCH(QString, nota);
        QFETCH(bool, apertaAllAvvio);
        QFETCH(bool, attesaDopo);
        if (!primaDellInvio.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore(primaDellInvio), QString());
        const qint64 serverId = server->interroga("SELECT @@server_id").value(0).toLongLong();
        const auto stessoServer = qScopeGuard([&] {
            if (dopo == DopoIlTaglio::AltroServer)
                ServerProva::eseguiComeAmministratore(QString("SET GLOBAL server_id = %1;").arg(serverId));
            if (dopo == DopoIlTaglio::CrashAllAvvio || apertaAllAvvio)
                ServerProva::riavvia(); // its clock right again
        });
        // The server's start as the crash's row has it: its clock set to read it again at the start after
        // the crash.
        const qint64 avvio = QDateTime::currentSecsSinceEpoch();
        if (dopo == DopoIlTaglio::CrashAllAvvio || apertaAllAvvio) {
            QCOMPARE(ServerProva::riavvia(false, avvio), QString());
            server->interroga("SELECT 1"); // its connection opened again, on the new run
        } else if (dopo == DopoIlTaglio::Niente)
            // A server up for a while at the send, whose later runs read another start.
            QTRY_VERIFY_WITH_TIMEOUT(contatoreServer("Uptime") >= EsecuzioneServer::MargineSecondi, 10000);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        if (apertaAllAvvio) {
            const EsecuzioneServer aperta = sessione().Cn->sessioneSulServer().esecuzione;
            QVERIFY(aperta.attivaDa && *aperta.attivaDa < EsecuzioneServer::MargineSecondi);
            // At a tenth of the pace: twenty seconds.
            QTRY_VERIFY_WITH_TIMEOUT(contatoreServer("Uptime") >= EsecuzioneServer::MargineSecondi, 60000);
        }
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = IstantaneaCarrello();
        proxy.imposta(taglio);
        proxy.rifiutaNuove(true);
        QVERIFY(!InviaOrdine(nota, "CONTRASSEGNO", &vista));
        QCOMPARE(recordInSospeso(), QString("2"));
        const qint64 numero = numeroInSospeso();
        QVERIFY(numero > 0);
        switch (dopo) {
        case DopoIlTaglio::Niente:
            break;
        case DopoIlTaglio::Riavvio:
            riavviaServer();
            if (QTest::currentTestFailed()) return;
            break;
        case DopoIlTaglio::CrashAllAvvio:
            // Within the second of its start: its clock reads that start again as it starts.
            QCOMPARE(ServerProva::riavvia(true, avvio), QString());
            break;
        case DopoIlTaglio::AltroServer: {
            QCOMPARE(ServerProva::eseguiComeAmministratore(
                         "SET GLOBAL server_id = " + QString::number(serverId + 1) + ";"),
                     QString());
            // The cut session is gone, its transaction dropped with it.
            const qint64 inviante = DatabaseLocaleProva::valore(amb->percorso("locale.db"),
                                                                "SELECT max(id_sessione) FROM InvioInSospeso")
                                        .toLongLong();
            QTRY_COMPARE_WITH_TIMEOUT(
                server
                    ->interroga("SELECT count(*) FROM information_schema.PROCESSLIST WHERE ID = ?",
                                {inviante})
                    .value(0)
                    .toLongLong(),
                0LL, 10000);
            break;
        }
        }
        if (!altra.righe.isEmpty()) {
            inviaDaAltraStazione(altra, numero);
            if (QTest::currentTestFailed()) return;
        }
        if (!sulServer.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore(
                         QString(sulServer).replace("%1", QString::number(numero))),
                     QString());
        if (!nelRecord.isEmpty())
            QCOMPARE(DatabaseLocaleProva::esegui(amb->percorso("locale.db"), nelRecord), QString());
        const QStringList sottoIlNumero = ordineSulServer(numero);
        QVERIFY(!sottoIlNumero.isEmpty());
        if (attesaDopo)
            QTRY_VERIFY_WITH_TIMEOUT(contatoreServer("Uptime") >= EsecuzioneServer::MargineSecondi, 60000);

        proxy.imposta(ProxyProva::Modo::Inoltra);
        proxy.rifiutaNuove(false);
        amb->dialoghi.azzera();
        const bool esito =
            alLogin ? SistemaInviiInSospeso(nullptr) : InviaOrdine(nota, "CONTRASSEGNO", &vista);

        QVERIFY(nessunInvioInSospeso());
        QCOMPARE(ordineSulServer(numero), sottoIlNumero);
        if (suo) {
            QCOMPARE(esito, false);
            QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
            QCOMPARE(RigheCarrello(), 0);
            QCOMPARE(contaServer("lc_ordine_testa"), 1);
            return;
        }
        QVERIFY(esito);
        if (alLogin) {
            QCOMPARE(amb->dialoghi.testi(),
                     QStringList{messaggio(MessaggiInvio::NonRegistratoProssimoInvio, numero)});
            QCOMPARE(IstantaneaCarrello(), prima);
            QCOMPARE(contaServer("lc_ordine_testa"), 1);
            return;
        }
        // The lines went once, as a new order.
        const qint64 nuovo = numeroOrdine();
        QVERIFY(nuovo != numero);
        QCOMPARE(contaServer("lc_ordine_testa"), 2);
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({messaggio(MessaggiInvio::NonRegistratoNuovoOrdine, numero), trasmesso(nuovo)}));
        QCOMPARE(server
                     ->interroga("SELECT group_concat(codice_articolo ORDER BY id) AS c FROM lc_ordine_corpo "
                                 "WHERE id_ordine = ?",
                                 {nuovo})
                     .text("c"),
                 QString("8012345678901,SOL12"));
        QCOMPARE(RigheCarrello(), 0);
    }

    // A send that carries the lines of an earlier order found not registered (900), whose own COMMIT answer
    // is lost: the shop learns that those lines went with the new order before it learns the new order's
    // fate, whether the server cannot be asked about it or says that it stands.
    void theLinesOfAnEarlierOrderAreToldSentWhateverTheSendsOutcome_data() {
        QTest::addColumn<bool>("chiedibile"); // the server can be asked after the lost answer
        QTest::newRow("the server cannot be asked") << false;
        QTest::newRow("the order stands") << true;
    }
    void theLinesOfAnEarlierOrderAreToldSentWhateverTheSendsOutcome() {
        QFETCH(bool, chiedibile);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        QCOMPARE(DatabaseLocaleProva::esegui(amb->percorso("locale.db"),
                                             "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, "
                                             "riga) SELECT 900, 'RSS001', ID, "
                                             "json_object('codice', codice, 'udm', udm) FROM Carrello;"),
                 QString());
        proxy.imposta(ProxyProva::Modo::TagliaDopoCommit);
        proxy.rifiutaNuove(!chiedibile);

        const bool inviato = InviaOrdine("", "CONTRASSEGNO", &vista);

        QCOMPARE(inviato, chiedibile);
        const qint64 numero = numeroOrdine();
        QVERIFY(numero > 0 && numero != 900);
        const QStringList testi = amb->dialoghi.testi();
        QCOMPARE(testi.size(), 2);
        QCOMPARE(testi[0], messaggio(MessaggiInvio::NonRegistratoNuovoOrdine, 900));
        if (chiedibile) {
            QCOMPARE(testi[1], trasmesso(numero));
            QCOMPARE(RigheCarrello(), 0);
            QVERIFY(nessunInvioInSospeso());
            return;
        }
        const QString incerto = messaggio(MessaggiInvio::EsitoIncerto, numero, "§").section("§", 0, 0);
        QVERIFY2(testi[1].startsWith(incerto), qPrintable(testi[1]));
        // The lines wait with the new order's record.
        QCOMPARE(InviiInSospeso::righeInAttesa(*sessione().DbLocale),
                 (QMap<qint64, qint64>{{1, numero}, {2, numero}}));
    }

    // A COMMIT held up in the network while the order is settled: the session that sent it, still listed,
    // is ended on the run of the server as the check reads it, so that the COMMIT arriving late finds
    // nobody to commit, and the lines go once. Settled by another copy of the client on the same local
    // database, whose connection was opened before a restart of the server and has stayed idle since (it
    // learns of the restart only as it checks); or after the server_id was changed on the running server,
    // a setting that tells no process from another.
    void aCommitHeldUpIsSettledOnTheServerAsItIsNow_data() {
        QTest::addColumn<bool>("copiaAperta");
        QTest::newRow("a copy's connection opened before a restart") << true;
        QTest::newRow("the server_id changed meanwhile") << false;
    }
    void aCommitHeldUpIsSettledOnTheServerAsItIsNow() {
        QFETCH(bool, copiaAperta);
        const qint64 serverId = server->interroga("SELECT @@server_id").value(0).toLongLong();
        const auto stessoServer = qScopeGuard([&] {
            ServerProva::eseguiComeAmministratore(QString("SET GLOBAL server_id = %1;").arg(serverId));
        });
        std::shared_ptr<ConnessioneServer> copia;
        if (copiaAperta) {
            copia = std::make_shared<ConnessioneServer>();
            copia->apri(ServerProva::stringaConnessione(), {10, 2});
            riavviaServer();
            if (QTest::currentTestFailed()) return;
            QTRY_VERIFY_WITH_TIMEOUT(contatoreServer("Uptime") >= EsecuzioneServer::MargineSecondi, 10000);
        }
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const qint64 limite = qint64(sessione().Cn->timeOut().comandoSecondi) * 1000;
        proxy.imposta(ProxyProva::Modo::TrattieniCommit);
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(proxy.commitTrattenuti(), 1);
        const qint64 numero = numeroInSospeso();
        QVERIFY(numero > 0);
        QCOMPARE(recordInSospeso(), QString("2"));

        if (copiaAperta)
            // The other copy's F10.
            sessione().Cn = copia;
        else
            QCOMPARE(ServerProva::eseguiComeAmministratore(
                         QString("SET GLOBAL server_id = %1;").arg(serverId + 1)),
                     QString());
        // The relay's address, which let the COMMIT wait the whole time-out, is asked again after it.
        QTest::qWait(int(limite) + 200);
        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(proxy.commitSciolti(), 1, 15000);

        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        const qint64 nuovo = numeroOrdine();
        QVERIFY(nuovo != numero);
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({messaggio(MessaggiInvio::NonRegistratoNuovoOrdine, numero), trasmesso(nuovo)}));
        QCOMPARE(RigheCarrello(), 0);
        QVERIFY(nessunInvioInSospeso());
    }

    // The relay's address is free once the relay has gone, also when the tests' server was started again
    // while it listened (a server that inherited the relay's socket would keep the address).
    void theRelaysAddressIsFreeAfterTheServerIsStartedAgain() {
        {
            ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
            QVERIFY(proxy.inAscolto());
            riavviaServer();
            if (QTest::currentTestFailed()) return;
        }
        ProxyProva dopo(ServerProva::indirizzoProxy(), ServerProva::host());
        QVERIFY(dopo.inAscolto());
    }

    // Two orders in flight at one F10: the first (its answer lost) stands on the server, the second
    // (written here as an earlier run left it, for line 3 added since) does not. Each is told as it is: the
    // first's lines leave the cart, the second's stay, and the send stops there; the next F10 sends them.
    void twoOrdersInFlightAreEachToldAsTheyAre() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        proxy.imposta(ProxyProva::Modo::TagliaDopoCommit);
        proxy.rifiutaNuove(true);
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        const qint64 numero = numeroInSospeso();
        QVERIFY(numero > 0);
        const qint64 assente = numero + 100;
        const QString file = amb->percorso("locale.db");
        RigaProva lente{
            .codice = "LAC9", .categoria = "LAC", .quantita = 2, .acquisto = "10", .totale = "20"};
        QCOMPARE(DatabaseLocaleProva::esegui(file, inserimenti({lente})), QString());
        QCOMPARE(
            DatabaseLocaleProva::esegui(
                file, QString("INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, riga, testata) "
                              "SELECT %1, 'RSS001', ID, json_object('codice', codice, 'udm', udm), "
                              "json_object('data_ordine', '2026-12-01T10:15:00.000') FROM Carrello "
                              "WHERE codice = 'LAC9';")
                          .arg(assente)),
            QString());

        proxy.imposta(ProxyProva::Modo::Inoltra);
        proxy.rifiutaNuove(false);
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));

        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({messaggio(MessaggiInvio::RigheTolte, numero),
                              messaggio(MessaggiInvio::NonRegistratoProssimoInvio, assente)}));
        QCOMPARE(sessione().DbLocale->interroga("SELECT group_concat(codice) AS c FROM Carrello").text("c"),
                 QString("LAC9"));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QVERIFY(nessunInvioInSospeso());
        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
        QCOMPARE(contaServer("lc_ordine_corpo"), 3);
    }

    // An order in flight the server does not hold, then a send that stops (a note too long for the server,
    // the header refused): the shop is not told that the lines go with a new order, but that they stay in
    // the cart for the next send, after what stopped it.
    void aNewOrderIsAnnouncedOnlyWhenItIsSent_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("primoMessaggio"); // the start of the message of what stopped the send
        QTest::newRow("a note too long")
            << QString(70000, 'x') << QString() << QString::fromUtf8(MessaggiInvio::NotaTroppoLunga);
        QTest::newRow("the header refused")
            << QString()
            << "CREATE TRIGGER rifiuta_testate BEFORE INSERT ON lc_ordine_testa FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'riga rifiutata'"
            << "Errore: ";
    }
    void aNewOrderIsAnnouncedOnlyWhenItIsSent() {
        QFETCH(QString, nota);
        QFETCH(QString, trigger);
        QFETCH(QString, primoMessaggio);
        if (!trigger.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore("DELIMITER //\n" + trigger + " //\nDELIMITER ;\n"),
                     QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = IstantaneaCarrello();
        QCOMPARE(DatabaseLocaleProva::esegui(amb->percorso("locale.db"),
                                             "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, "
                                             "riga) SELECT 900, 'RSS001', ID, "
                                             "json_object('codice', codice, 'udm', udm) FROM Carrello;"),
                 QString());

        QVERIFY(!InviaOrdine(nota, "CONTRASSEGNO", &vista));

        const QStringList testi = amb->dialoghi.testi();
        QCOMPARE(testi.size(), 2);
        QVERIFY2(testi[0].startsWith(primoMessaggio), qPrintable(testi[0]));
        QCOMPARE(testi[1], messaggio(MessaggiInvio::NonRegistratoProssimoInvio, 900));
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
    }

    // A settlement that takes the sent lines out of the cart leaves the others priced for the larger
    // cart: a family discount that held for the sent contact lenses and the one added since no longer
    // holds for that one alone. With the cart screen open the rules run again at once; at the login
    // (no screen) the cart screen runs them when it opens.
    void theLinesLeftAfterASettlementArePricedAgain_data() {
        QTest::addColumn<bool>("conSchermo");
        QTest::newRow("the cart screen's send") << true;
        QTest::newRow("the login's settling") << false;
    }
    void theLinesLeftAfterASettlementArePricedAgain() {
        QFETCH(bool, conSchermo);
        QCOMPARE(
            ServerProva::eseguiComeAmministratore(
                "DELETE FROM lc_prezzario;"
                "INSERT INTO lc_prezzario (cliente, TipoSconto, Categoria, qta_min, qta_max, segno, Prezzo) "
                "VALUES ('TUTTI', 'GENERE', 'LAC', 5, 99, '-', 2);"
                "INSERT INTO lc_ordine_testa (id, codice_cliente, stato) VALUES (500, 'RSS001', 'DA "
                "EVADERE');"
                "INSERT INTO lc_ordine_corpo (id_ordine, codice_articolo, descrizione, Quantita, udm) VALUES "
                "(500, 'LAC5', 'Lente LAC5', 5, 'PZ');"),
            QString());
        // Both lines carry the family price of 5 + 2 pieces.
        const auto lente = [](const QString& codice, int quantita) {
            const QString t = QString::number(quantita * 10), v = QString::number(quantita * 8);
            return RigaProva{.codice = codice,
                             .categoria = "LAC",
                             .quantita = quantita,
                             .acquisto = "10",
                             .totale = t,
                             .unitarioVar = "8",
                             .totaleVar = v,
                             .variazione = QString::number(-2 * quantita),
                             .descrizione = "Lente " + codice};
        };
        preparaCarrello({lente("LAC5", 5), lente("LAC9", 2)});
        QCOMPARE(DatabaseLocaleProva::esegui(
                     amb->percorso("locale.db"),
                     "INSERT INTO InvioInSospeso (numero, codice_cliente, id_riga, riga) VALUES "
                     "(500, 'RSS001', 1, json_object('genere_articolo', 3, 'codice', 'LAC5', 'fornitore', "
                     "NULL, 'descrizione', 'Lente LAC5', 'udm', 'PZ', 'quantita', 5));"),
                 QString());
        sessione().CarrelloDaRicalcolare = false;

        if (conSchermo)
            QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        else
            QVERIFY(!SistemaInviiInSospeso(nullptr));
        // Only a send that the settling stopped has lines it did not send to tell of; the login sends none.
        const QString tolte = messaggio(MessaggiInvio::RigheTolte, 500);
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{conSchermo ? tolte + " " + QString::fromUtf8(MessaggiInvio::AltriNonInviati)
                                        : tolte});

        const QString locale = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::valore(locale, "SELECT group_concat(codice) FROM Carrello"),
                 QString("LAC9"));
        const QString prezzi = DatabaseLocaleProva::valore(
            locale,
            "SELECT acquisto_variaz || ' ' || totale_acquisto_variaz || ' ' || variazione FROM Carrello");
        if (conSchermo) {
            QCOMPARE(prezzi, QString("10.0 20.0 0.0"));
            QVERIFY(!sessione().CarrelloDaRicalcolare);
            QVERIFY(vista.chiamate.contains("ricalcolo+"));
        } else {
            QCOMPARE(prezzi, QString("8.0 16.0 -4.0"));
            QVERIFY(sessione().CarrelloDaRicalcolare);
        }
        QCOMPARE(ServerProva::eseguiComeAmministratore("DELETE FROM lc_prezzario;"), QString());
    }
};

QTEST_GUILESS_MAIN(TestInvioInSospeso)
#include "tst_InvioInSospeso.moc"
