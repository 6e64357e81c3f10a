// The sending of an order against the tests' server and a real local cart: every column of the header and
// of the lines, the messages, the head-office state, the refusals that write nothing, a failing insert
// that leaves no order and the cart as it was, quick repeated sends that give one order; and one order
// sent exactly once whatever fails: a local database that is full or read-only, a local commit that
// fails after the server's, the answer to the COMMIT lost, the COMMIT cut or held up in the network (also
// into a server that stops answering, waited for once), another copy of the client on the same cart,
// totals that cannot be computed, a failing query inside the send, a note longer than the server's
// column; an order left in flight by an earlier run, settled before the send.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "DiscoPieno.h"
#include "InviaOrdine.h"
#include "InvioInSospeso.h"
#include "NumeroPezziInCartone.h"
#include "PaginaInizialeFinta.h"
#include "ProxyProva.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "VistaCarrelloProva.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

using namespace RigheProva;

namespace {

const QStringList ColonneTestata{"codice_cliente",
                                 "stato",
                                 "pezzi",
                                 "totale",
                                 "pagamento",
                                 "magazzino",
                                 "imposta",
                                 "totale_ivato",
                                 "spesa_trasporto",
                                 "spesa_contrassegno",
                                 "note_cliente",
                                 "pagato",
                                 "autorizza_pagamento",
                                 "note",
                                 "note_variazione"};
const QStringList ColonneRiga{
    "Genere",    "fornitore",          "codice_articolo", "descrizione", "Quantita",    "udm",
    "tot_pezzi", "unitario",           "Totale",          "stato",       "disponibile", "note_cliente",
    "magazzino", "note_per_il_cliente"};

// "column=value" for each column of the current row; Null reads "NULL", amounts with four decimals.
QStringList valori(const Recordset& rs, const QStringList& colonne) {
    QStringList r;
    for (const QString& c : colonne) {
        const QVariant v = rs.value(c);
        QString t;
        if (!v.isValid() || v.isNull())
            t = "NULL";
        else if (v.typeId() == QMetaType::Double)
            t = rs.valuta(c).testoSql();
        else
            t = rs.text(c);
        r << c + "=" + t;
    }
    return r;
}

// The frame and the carton of solutions of the two-line cart.
RigaProva montatura() {
    return {.genere = 1,
            .codice = "8012345678901",
            .categoria = "MONTFIRM",
            .linea = "Aviator",
            .udm = "PZ",
            .quantita = 1,
            .acquisto = "50",
            .totale = "50",
            .unitarioVar = "45.5",
            .totaleVar = "45.5",
            .variazione = "-4.5",
            .fornitore = "Rayban",
            .descrizione = "RB 3025 TIPO: OCCHIALE",
            .altro1 = "A",
            .altro3 = "montare con cura, dell'ottico"};
}
RigaProva cartoneSoluzioni() {
    return {.genere = 3,
            .codice = "SOL12",
            .categoria = "LIQUIDI_FIRMATO",
            .udm = "CARTONE",
            .quantita = 2,
            .altro2 = 12,
            .acquisto = "2.25",
            .totale = "54",
            .fornitore = "Lenti & Co",
            .descrizione = "Soluzione unica 360 ml"};
}

} // namespace

class TestInviaOrdine : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    std::shared_ptr<ConnessioneServer> server;
    VistaCarrelloProva vista;

    void preparaCarrello(const QList<RigaProva>& righe) {
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, inserimenti(righe)), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
        ApriCarrello(); // the cart screen shows current totals
    }
    qint64 contaServer(const QString& tabella) {
        return server->interroga("SELECT count(*) FROM " + tabella).value(0).toLongLong();
    }
    qint64 righeCarrello() {
        return sessione().DbLocale->interroga("SELECT count(*) FROM Carrello").value(0).toLongLong();
    }
    // Every column of every cart line, in order.
    QStringList istantaneaCarrello() {
        Recordset rs = sessione().DbLocale->interroga("SELECT * FROM Carrello ORDER BY ID");
        QStringList r;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            for (int c = 0; c < rs.fieldCount(); ++c)
                r << rs.fieldName(c) + "=" + (rs.value(c).isValid() ? rs.value(c).toString() : "NULL");
        return r;
    }
    QString trasmesso(qint64 numero) {
        return QString::fromUtf8(MessaggiInvio::Trasmesso) + QString::number(numero);
    }
    qint64 numeroOrdine() {
        return server->interroga("SELECT max(id) FROM lc_ordine_testa").value(0).toLongLong();
    }
    // The records of orders in flight in the local file, as the sqlite3 command counts them (nothing when
    // the file has no such table).
    QString recordInSospeso() {
        return DatabaseLocaleProva::valore(amb->percorso("locale.db"), "SELECT count(*) FROM InvioInSospeso");
    }
    bool nessunInvioInSospeso() { return recordInSospeso() == "0"; }
    // The number of the order in flight that the local file's record names (0 for none).
    qint64 numeroInSospeso() {
        return DatabaseLocaleProva::valore(amb->percorso("locale.db"),
                                           "SELECT max(numero) FROM InvioInSospeso")
            .toLongLong();
    }
    // The one box shown is the error report of the send, naming `motivo`.
    void unRapportoCon(const QString& motivo) {
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString rapporto = amb->dialoghi.ultimo();
        QVERIFY2(rapporto.startsWith("Errore: ") && rapporto.contains(motivo) &&
                     rapporto.endsWith(" in: InviaOrdine"),
                 qPrintable(rapporto));
    }
    // The session's server connection through `proxy`, whose commands wait at most 2 seconds.
    void attraverso(ProxyProva& proxy) {
        QVERIFY(proxy.inAscolto());
        sessione().Cn = std::make_shared<ConnessioneServer>();
        try {
            sessione().Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta",
                                                             "dblucenta", ServerProva::passwordServer()),
                                {10, 2});
        } catch (const Errore& e) {
            QFAIL(qPrintable(e.descrizione));
        }
    }
    // Every column of the order `numero` on the server, its header and its lines in their order; empty
    // when there is no such header.
    QStringList ordineSulServer(qint64 numero) {
        Recordset testa = server->interroga("SELECT * FROM lc_ordine_testa WHERE id = ?", {numero});
        if (testa.recordCount() == 0) return {};
        QStringList r = valori(testa, ColonneTestata);
        Recordset righe =
            server->interroga("SELECT * FROM lc_ordine_corpo WHERE id_ordine = ? ORDER BY id", {numero});
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            r << valori(righe, ColonneRiga);
        return r;
    }
    // One of the server's status counters.
    qint64 contatoreServer(const QString& nome) {
        return server
            ->interroga("SELECT variable_value FROM information_schema.global_status WHERE variable_name = ?",
                        {nome.toUpper()})
            .value(0)
            .toLongLong();
    }
    // The one box shown is the error report of the send, naming `motivo`, followed by the sentence that
    // the order was not sent.
    void serverOccupato(const QString& motivo) {
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString rapporto = amb->dialoghi.ultimo();
        const QString coda =
            QString(" in: InviaOrdine\n") + QString::fromUtf8(MessaggiInvio::NonInviatoServerOccupato);
        QVERIFY2(rapporto.startsWith("Errore: -2147467259 - ") && rapporto.contains(motivo) &&
                     rapporto.endsWith(coda),
                 qPrintable(rapporto));
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Nessuna);
    }
    // The other session of a test holds its locks (it has taken the user lock "sessione_pronta").
    bool sessionePronta() {
        const QVariant v = server->interroga("SELECT IS_USED_LOCK('sessione_pronta')").value(0);
        return v.isValid() && !v.isNull();
    }
    QString messaggio(const char* modello, qint64 numero, const QString& motivo = {}) {
        const QString t = QString::fromUtf8(modello).arg(numero);
        return motivo.isNull() ? t : t.arg(motivo);
    }

private slots:
    void initTestCase() {
        DiscoPieno::installa();
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, PEZZI_CARTONE) VALUES
              ('LIQUIDI_FIRMATO', 'SOL12', 'Soluzione unica 360 ml', 12),
              ('LIQUIDI_FIRMATO', 'SOLNULL', 'Soluzione senza cartone', NULL),
              ('LIQUIDI_FIRMATO', 'SOL0', 'Soluzione a zero', 0),
              ('LIQUIDI', 'SOL''AP', 'Soluzione d''apice', 6);
        )"),
                 QString());
        server = ServerProva::connessione();
    }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        vista = VistaCarrelloProva();
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "DROP TRIGGER IF EXISTS rifiuta_righe;"
                     "DROP TRIGGER IF EXISTS rifiuta_testate;"
                     "ALTER TABLE lc_articoli CHANGE COLUMN IF EXISTS pezzi_altrove PEZZI_CARTONE INT NULL;"
                     "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATETIME NULL DEFAULT CURRENT_TIMESTAMP;"
                     "DELETE FROM lc_ordine_corpo; DELETE FROM lc_ordine_testa;"),
                 QString());
        auto& s = sessione();
        s.Cn = ServerProva::connessione();
        s.Connesso = true;
        s.CodiceCliente = "RSS001";
        s.MagazzinoOttico = 1;
        s.SpesaTrasportoOttico = 7.50;
        s.SpesaContrassegnoOttico = 5.99;
        s.connIni.sede = "N";
    }
    void cleanup() {
        DiscoPieno::togli();
        home.reset();
        amb.reset();
    }

    void aTwoLineCartBecomesOneOrder() {
        preparaCarrello({montatura(), cartoneSoluzioni()});
        // goods 45.50 + 54.00; VAT 10.01 + 11.88 + 22% of the fees 1.65 + 1.3178 = 24.8578
        QCOMPARE(sessione().TotaleImpostaCarrello.testoSql(), QString("24.8578"));
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        const QDateTime prima = QDateTime::currentDateTime().addSecs(-5);

        ComandoInviaOrdine("  Consegna entro venerdì, grazie dell'attenzione  ", "CONTRASSEGNO", &vista);

        Recordset testa = server->interroga("SELECT * FROM lc_ordine_testa");
        QCOMPARE(testa.recordCount(), 1);
        const qint64 numero = testa.value("id").toLongLong();
        QCOMPARE(valori(testa, ColonneTestata),
                 QStringList({"codice_cliente=RSS001", "stato=DA EVADERE", "pezzi=3", "totale=112.9900",
                              "pagamento=CONTRASSEGNO", "magazzino=1", "imposta=24.8600",
                              "totale_ivato=137.8500", "spesa_trasporto=7.5000", "spesa_contrassegno=5.9900",
                              "note_cliente=Consegna entro venerdì, grazie dell'attenzione", "pagato=n",
                              "autorizza_pagamento=N", "note=NULL", "note_variazione=NULL"}));
        const QDateTime data = testa.value("data_ordine").toDateTime();
        QVERIFY2(data >= prima && data <= QDateTime::currentDateTime().addSecs(5),
                 qPrintable(data.toString()));

        Recordset righe = server->interroga("SELECT * FROM lc_ordine_corpo ORDER BY id");
        QCOMPARE(righe.recordCount(), 2);
        QCOMPARE(righe.value("id_ordine").toLongLong(), numero);
        QCOMPARE(valori(righe, ColonneRiga),
                 QStringList({"Genere=Montatura", "fornitore=Rayban", "codice_articolo=8012345678901",
                              "descrizione=RB 3025 TIPO: OCCHIALE", "Quantita=1", "udm=PZ", "tot_pezzi=1",
                              "unitario=45.5000", "Totale=45.5000", "stato=DA EVADERE", "disponibile=A",
                              "note_cliente=montare con cura, dell'ottico", "magazzino=1",
                              "note_per_il_cliente=NULL"}));
        righe.moveNext();
        QCOMPARE(righe.value("id_ordine").toLongLong(), numero);
        QCOMPARE(
            valori(righe, ColonneRiga),
            QStringList({"Genere=Marchio", "fornitore=Lenti & Co", "codice_articolo=SOL12",
                         "descrizione=Soluzione unica 360 ml", "Quantita=2", "udm=CARTONE", "tot_pezzi=24",
                         "unitario=2.2500", "Totale=54.0000", "stato=DA EVADERE", "disponibile=NULL",
                         "note_cliente=NULL", "magazzino=1", "note_per_il_cliente=NULL"}));

        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({QString::fromUtf8(MessaggiInvio::Domanda), trasmesso(numero)}));
        QCOMPARE(amb->dialoghi.mostrati()[0].pulsanti, Dialoghi::Pulsanti::SiNo);
        QCOMPARE(amb->dialoghi.mostrati()[0].icona, Dialoghi::Icona::Domanda);
        QCOMPARE(amb->dialoghi.mostrati()[1].pulsanti, Dialoghi::Pulsanti::Ok);
        QCOMPARE(amb->dialoghi.mostrati()[1].icona, Dialoghi::Icona::Informazione);

        QCOMPARE(righeCarrello(), 0);
        QCOMPARE(int(sessione().TotalePezziCarrello), 0);
        QCOMPARE(home->quantita, QString("( 0pz )"));
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-", "vuoto", "chiudi"}));
        QVERIFY(!InvioOrdineInCorso());
    }

    void theAnswerNoSendsNothing() {
        preparaCarrello({montatura()});
        amb->dialoghi.rispondi(Dialoghi::Risposta::No);
        ComandoInviaOrdine("", "CONTRASSEGNO", &vista);
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(righeCarrello(), 1);
        QCOMPARE(amb->dialoghi.testi(), QStringList{QString::fromUtf8(MessaggiInvio::Domanda)});
        QCOMPARE(vista.chiamate, QStringList());
    }

    void theStateFollowsTheStation_data() {
        QTest::addColumn<QString>("sede");
        QTest::addColumn<QString>("stato");
        QTest::newRow("head office") << "S"
                                     << "DA ORDINARE";
        QTest::newRow("lower-case s is a shop") << "s"
                                                << "DA EVADERE";
        QTest::newRow("shop") << "N"
                              << "DA EVADERE";
    }
    void theStateFollowsTheStation() {
        QFETCH(QString, sede);
        QFETCH(QString, stato);
        sessione().connIni.sede = sede;
        preparaCarrello({montatura(), cartoneSoluzioni()});
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(server->interroga("SELECT stato FROM lc_ordine_testa").text("stato"), stato);
        Recordset righe = server->interroga("SELECT stato FROM lc_ordine_corpo");
        QCOMPARE(righe.recordCount(), 2);
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            QCOMPARE(righe.text("stato"), stato);
    }

    void theSuccessMessageFollowsThePayment_data() {
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<bool>("carta");
        QTest::newRow("card") << "CARTA DI CREDITO" << true;
        QTest::newRow("card in lower case") << "carta di credito" << true;
        QTest::newRow("cash on delivery") << "CONTRASSEGNO" << false;
        QTest::newRow("no payment mode") << "" << false;
    }
    void theSuccessMessageFollowsThePayment() {
        QFETCH(QString, pagamento);
        QFETCH(bool, carta);
        preparaCarrello({montatura()});
        QVERIFY(InviaOrdine("", pagamento, &vista));
        Recordset testa = server->interroga("SELECT id, pagamento FROM lc_ordine_testa");
        QCOMPARE(testa.textOrEmpty("pagamento"), pagamento);
        const qint64 numero = testa.value("id").toLongLong();
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const auto& m = amb->dialoghi.mostrati().first();
        QCOMPARE(m.pulsanti, Dialoghi::Pulsanti::Ok);
        if (carta) {
            QCOMPARE(m.testo, trasmesso(numero) + QString::fromUtf8(MessaggiInvio::AttendereMail));
            QCOMPARE(m.icona, Dialoghi::Icona::Nessuna);
        } else {
            QCOMPARE(m.testo, trasmesso(numero));
            QCOMPARE(m.icona, Dialoghi::Icona::Informazione);
        }
    }

    void theOrderNote_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("salvata");
        QTest::newRow("blank: no note") << "   "
                                        << "NULL";
        QTest::newRow("empty: no note") << ""
                                        << "NULL";
        QTest::newRow("trimmed, apostrophes as typed") << "  l'ottico  "
                                                       << "l'ottico";
    }
    void theOrderNote() {
        QFETCH(QString, nota);
        QFETCH(QString, salvata);
        preparaCarrello({montatura()});
        QVERIFY(InviaOrdine(nota, "", &vista));
        const Recordset testa = server->interroga("SELECT note_cliente FROM lc_ordine_testa");
        QCOMPARE(testa.isNull("note_cliente") ? QString("NULL") : testa.text("note_cliente"), salvata);
    }

    void theLinesFamilyTextAndPieces() {
        RigaProva frame = montatura();
        RigaProva lenti{.genere = 2,
                        .codice = "LAC1",
                        .categoria = "LAC",
                        .quantita = 2,
                        .acquisto = "10",
                        .totale = "20"};
        RigaProva cartone = cartoneSoluzioni();
        cartone.quantita = 3;
        cartone.totale = "81";
        RigaProva senzaCartone = cartoneSoluzioni();
        senzaCartone.genere = 4;
        senzaCartone.codice = "SOLNULL";
        senzaCartone.quantita = 3;
        RigaProva minuscolo = cartoneSoluzioni();
        minuscolo.genere = -1;
        minuscolo.udm = "Cartone";
        minuscolo.quantita = 1;
        preparaCarrello({frame, lenti, cartone, senzaCartone, minuscolo});
        QVERIFY(InviaOrdine("", "", &vista));
        Recordset righe =
            server->interroga("SELECT Genere, udm, Quantita, tot_pezzi FROM lc_ordine_corpo ORDER BY id");
        QStringList letti;
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            letti << valori(righe, {"Genere", "udm", "Quantita", "tot_pezzi"}).join(' ');
        QCOMPARE(letti, QStringList({"Genere=Montatura udm=PZ Quantita=1 tot_pezzi=1",
                                     "Genere=Contattologia udm=PZ Quantita=2 tot_pezzi=2",
                                     "Genere=Marchio udm=CARTONE Quantita=3 tot_pezzi=36",
                                     "Genere=NULL udm=CARTONE Quantita=3 tot_pezzi=3",
                                     "Genere=NULL udm=Cartone Quantita=1 tot_pezzi=12"}));
    }

    void piecesPerCarton_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<int>("pezzi");
        QTest::newRow("12 a carton") << "SOL12" << 12;
        QTest::newRow("apostrophe in the code") << "SOL'AP" << 6;
        QTest::newRow("Null") << "SOLNULL" << 1;
        QTest::newRow("0 is no carton") << "SOL0" << 1;
        QTest::newRow("no such article") << "MANCA" << 1;
    }
    void piecesPerCarton() {
        QFETCH(QString, codice);
        QFETCH(int, pezzi);
        QCOMPARE(int(NumeroPezziInCartone(codice)), pezzi);
        QCOMPARE(amb->dialoghi.testi(), QStringList());
    }

    void refusalsWriteNothing_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("not connected") << 0 << QString::fromUtf8(MessaggiInvio::NonConnesso);
        QTest::newRow("demonstration mode") << 1 << QString::fromUtf8(MessaggiInvio::Dimostrativa);
        // Not connected is told first.
        QTest::newRow("not connected in demonstration mode")
            << 3 << QString::fromUtf8(MessaggiInvio::NonConnesso);
        QTest::newRow("empty cart") << 2 << QString::fromUtf8(MessaggiInvio::CarrelloVuoto);
    }
    void refusalsWriteNothing() {
        QFETCH(int, caso);
        QFETCH(QString, messaggio);
        preparaCarrello(caso == 2 ? QList<RigaProva>{} : QList<RigaProva>{montatura(), cartoneSoluzioni()});
        if (caso == 0 || caso == 3) sessione().Connesso = false;
        if (caso == 1 || caso == 3) sessione().ModalitaAmministratore = true;
        const QStringList prima = istantaneaCarrello();

        QVERIFY(!InviaOrdine("nota", "CONTRASSEGNO", &vista));

        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Nessuna);
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        QCOMPARE(vista.chiamate, QStringList());
        QCOMPARE(home->quantita, QString("(non scritta)"));
    }

    // A trigger refuses an insert: the transaction goes back whole, the cart stays as it was and the
    // report names the procedure; the next send, once the trigger is gone, goes through.
    void aRefusedInsertLeavesNoOrderAndTheCartAsItWas_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("the second line, after the header and the first line")
            << "CREATE TRIGGER rifiuta_righe BEFORE INSERT ON lc_ordine_corpo FOR EACH ROW "
               "IF NEW.udm = 'CARTONE' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'riga rifiutata'; END "
               "IF";
        QTest::newRow("the header")
            << "CREATE TRIGGER rifiuta_testate BEFORE INSERT ON lc_ordine_testa FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'riga rifiutata'";
    }
    void aRefusedInsertLeavesNoOrderAndTheCartAsItWas() {
        QFETCH(QString, trigger);
        QCOMPARE(ServerProva::eseguiComeAmministratore("DELIMITER //\n" + trigger + " //\nDELIMITER ;\n"),
                 QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        const int16_t pezzi = sessione().TotalePezziCarrello;

        QVERIFY(!InviaOrdine("nota dell'ordine", "CONTRASSEGNO", &vista));

        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        QCOMPARE(sessione().TotalePezziCarrello, pezzi);
        QCOMPARE(home->quantita, QString("(non scritta)"));
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString rapporto = amb->dialoghi.ultimo();
        QVERIFY2(rapporto.startsWith("Errore: ") && rapporto.contains("riga rifiutata") &&
                     rapporto.endsWith(" in: InviaOrdine"),
                 qPrintable(rapporto));
        QVERIFY(!sessione().Cn->inTransazione());

        QCOMPARE(ServerProva::eseguiComeAmministratore("DROP TRIGGER IF EXISTS rifiuta_righe;"
                                                       "DROP TRIGGER IF EXISTS rifiuta_testate;"),
                 QString());
        vista.chiamate.clear();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(righeCarrello(), 0);
    }

    // The second F10 arrives while the question is open, then while the sending panel paints, then while
    // the success message is up: each is ignored, and one order goes out.
    void quickRepeatedSendsGiveOneOrder() {
        preparaCarrello({montatura(), cartoneSoluzioni()});
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        int ignorati = 0;
        amb->dialoghi.allaComparsa = [&](const DialoghiFinti::Mostrato&) {
            ComandoInviaOrdine("", "CONTRASSEGNO", &vista);
            ++ignorati;
        };
        vista.allaComparsaInvio = [&] {
            ComandoInviaOrdine("", "CONTRASSEGNO", &vista);
            QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
            ++ignorati;
        };

        ComandoInviaOrdine("", "CONTRASSEGNO", &vista);

        QCOMPARE(ignorati, 3);
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        const qint64 numero = server->interroga("SELECT id FROM lc_ordine_testa").value(0).toLongLong();
        QCOMPARE(amb->dialoghi.testi(),
                 QStringList({QString::fromUtf8(MessaggiInvio::Domanda), trasmesso(numero)}));
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-", "vuoto", "chiudi"}));

        // A later press finds the cart empty.
        amb->dialoghi.allaComparsa = {};
        vista.allaComparsaInvio = {};
        amb->dialoghi.rispondi(Dialoghi::Risposta::Si);
        ComandoInviaOrdine("", "CONTRASSEGNO", &vista);
        QCOMPARE(amb->dialoghi.ultimo(), QString::fromUtf8(MessaggiInvio::CarrelloVuoto));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
    }

    // The local database cannot take the record of the send (nor the removal of the lines): the send
    // stops before the server's commit, so that nothing stands there, and the cart stays as it was.
    void aLocalDatabaseThatCannotTakeTheRemovalStopsTheSend_data() {
        QTest::addColumn<bool>("discoPieno");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("disk full") << true << "3026 - Spazio su disco insufficiente.";
        QTest::newRow("read-only") << false << "readonly database";
    }
    void aLocalDatabaseThatCannotTakeTheRemovalStopsTheSend() {
        QFETCH(bool, discoPieno);
        QFETCH(QString, motivo);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        const QString file = amb->percorso("locale.db");
        if (discoPieno)
            DiscoPieno::imposta(file, DiscoPieno::Dove::Giornale);
        else
            QCOMPARE(Apri_Databas(sessione().DbLocale, file, "NO", "SI"), 1);

        QVERIFY(!InviaOrdine("nota", "CONTRASSEGNO", &vista));

        DiscoPieno::togli();
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        unRapportoCon(motivo);
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        QVERIFY(nessunInvioInSospeso());
    }

    // The local commit fails after the server's (the disk fills up as the COMMIT goes out): the order
    // stands and the message says so with its number; its lines are never sent again, and leave the
    // cart once the disk takes them.
    void aCartThatCannotBeEmptiedAfterTheCommitIsNotSentAgain() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QString file = amb->percorso("locale.db");
        proxy.primaDelCommit([file] { DiscoPieno::imposta(file, DiscoPieno::Dove::Database); });

        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        proxy.primaDelCommit({});
        const qint64 numero = numeroOrdine();
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RegistratoCarrelloNonSvuotato,
                                                              numero, "Spazio su disco insufficiente.")});
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);

        // While the full disk keeps the local database from being read, a send stops at the report.
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        unRapportoCon("Spazio su disco insufficiente.");
        QCOMPARE(contaServer("lc_ordine_testa"), 1);

        DiscoPieno::togli();
        QCOMPARE(righeCarrello(), 2);
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
        QCOMPARE(righeCarrello(), 0);
        QCOMPARE(home->quantita, QString("( 0pz )"));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QVERIFY(nessunInvioInSospeso());
    }

    // The connection is lost with the COMMIT: the client asks the server, on a new connection, whether
    // the order stands, once the session of the lost connection is over. The answer cut after the
    // commit: it stands, a success. The COMMIT cut before it reaches the server: it does not stand: the
    // message says that the order was not registered and the cart is kept; the cart is sent again once.
    void aLostAnswerToTheCommitIsAskedOfTheServer_data() {
        QTest::addColumn<ProxyProva::Modo>("modo");
        QTest::addColumn<bool>("registrato");
        QTest::newRow("the answer is cut") << ProxyProva::Modo::TagliaDopoCommit << true;
        QTest::newRow("the commit is cut before the server") << ProxyProva::Modo::TagliaCommit << false;
    }
    void aLostAnswerToTheCommitIsAskedOfTheServer() {
        QFETCH(ProxyProva::Modo, modo);
        QFETCH(bool, registrato);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        proxy.imposta(modo);

        const bool esito = InviaOrdine("", "CONTRASSEGNO", &vista);

        QCOMPARE(esito, registrato);
        QCOMPARE(contaServer("lc_ordine_testa"), registrato ? 1 : 0);
        if (registrato) {
            QCOMPARE(contaServer("lc_ordine_corpo"), 2);
            QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
            QCOMPARE(righeCarrello(), 0);
            QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-", "vuoto", "chiudi"}));
            return;
        }
        // The message says plainly that the order was not registered and that the cart is kept.
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString avviso = amb->dialoghi.ultimo();
        QVERIFY2(avviso.startsWith("Attenzione, l'ordine non è stato registrato: il server non ha confermato "
                                   "l'invio (") &&
                     avviso.contains("Lost connection") &&
                     avviso.endsWith(
                         "Gli articoli sono rimasti nel carrello: inviare di nuovo l'ordine più tardi."),
                 qPrintable(avviso));
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(istantaneaCarrello(), prima);
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        QVERIFY(nessunInvioInSospeso());

        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(righeCarrello(), 0);
    }

    // The COMMIT goes out and its answer never comes: the window waits the command time-out once, and
    // the server that let it pass is not waited for again to ask about the order (the time-out on a new
    // connection): the message says that the outcome is not known, and the lines wait with the record.
    // Once the time-out is over the next send asks. The server stopped answering, then commits the
    // COMMIT when it comes back: the order stands and its lines leave the cart. Only the COMMIT was held
    // up: the next send ends its session, so that arriving late it commits nothing, and sends the cart
    // once.
    void aCommitLeftUnansweredIsWaitedForOnce_data() {
        QTest::addColumn<ProxyProva::Modo>("modo");
        QTest::newRow("the server stops answering") << ProxyProva::Modo::TrattieniCommitPoiBlocca;
        QTest::newRow("the commit alone is held up") << ProxyProva::Modo::TrattieniCommit;
    }
    void aCommitLeftUnansweredIsWaitedForOnce() {
        QFETCH(ProxyProva::Modo, modo);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        const qint64 limite = qint64(sessione().Cn->timeOut().comandoSecondi) * 1000;
        proxy.imposta(modo);

        QElapsedTimer tempo;
        tempo.start();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        const qint64 trascorsi = tempo.elapsed();

        QCOMPARE(proxy.commitTrattenuti(), 1);
        QVERIFY2(trascorsi < limite * 3 / 2, qPrintable(QString("%1 ms").arg(trascorsi)));
        const qint64 numero = numeroInSospeso();
        QVERIFY(numero > 0);
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().startsWith(
                     messaggio(MessaggiInvio::EsitoIncerto, numero).section('(', 0, 0)) &&
                     amb->dialoghi.ultimo().contains("non ha risposto entro 2 secondi"),
                 qPrintable(amb->dialoghi.ultimo()));
        QCOMPARE(istantaneaCarrello(), prima);
        QCOMPARE(recordInSospeso(), QString("2"));

        const bool torna = modo == ProxyProva::Modo::TrattieniCommitPoiBlocca;
        if (torna) {
            proxy.imposta(ProxyProva::Modo::Inoltra);
            proxy.sciogli();
            QTRY_COMPARE_WITH_TIMEOUT(contaServer("lc_ordine_testa"), 1, 10000);
        }
        QTest::qWait(int(limite) + 200);
        amb->dialoghi.azzera();
        QCOMPARE(InviaOrdine("", "CONTRASSEGNO", &vista), !torna);
        // The COMMIT held up arrives now, if it had not: the relay tells when the server has settled it.
        proxy.sciogli();
        QTRY_COMPARE_WITH_TIMEOUT(proxy.commitSciolti(), 1, 15000);

        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(righeCarrello(), 0);
        QVERIFY(nessunInvioInSospeso());
        if (torna) {
            QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
        } else {
            // The order the shop was told might stand did not: it is said so, and its lines go now.
            QVERIFY(numeroOrdine() != numero);
            QCOMPARE(amb->dialoghi.testi(),
                     QStringList({messaggio(MessaggiInvio::NonRegistratoNuovoOrdine, numero),
                                  trasmesso(numeroOrdine())}));
        }
    }

    // The answer to the COMMIT is lost and the server cannot be reached to ask: the message says that
    // the outcome is not known, and the cart waits until the server can tell.
    void whenTheServerCannotBeAskedTheCartWaits() {
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        proxy.imposta(ProxyProva::Modo::TagliaDopoCommit);
        proxy.rifiutaNuove(true);
        const QString incerto = "Attenzione, la connessione con il server si è interrotta";

        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        const qint64 numero = numeroOrdine();
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        QVERIFY2(amb->dialoghi.ultimo().startsWith(incerto) &&
                     amb->dialoghi.ultimo().contains(" numero " + QString::number(numero) + " "),
                 qPrintable(amb->dialoghi.ultimo()));
        QCOMPARE(righeCarrello(), 2);

        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QVERIFY(amb->dialoghi.ultimo().startsWith(incerto));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);

        proxy.rifiutaNuove(false);
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
        QCOMPARE(righeCarrello(), 0);
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
    }

    // Another copy of the client on the same local database: a line it adds while the order is written
    // stays in the cart; a line of the order it changes or removes meanwhile, or a line it added after
    // the screen showed its totals, stops the send with nothing written.
    void anotherCopyOfTheClientOnTheSameCart_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("durante"); // while the order is written, else before the send
        QTest::addColumn<bool>("inviato");
        QTest::addColumn<int>("righeRestanti");
        RigaProva lente{
            .codice = "LAC9", .categoria = "LAC", .quantita = 2, .acquisto = "10", .totale = "20"};
        const QString aggiunta = inserimenti({lente});
        QTest::newRow("adds a line while the order is written") << aggiunta << true << true << 1;
        QTest::newRow("changes a line of the order")
            << "UPDATE Carrello SET Quantita = 5 WHERE ID = 2" << true << false << 2;
        QTest::newRow("removes a line of the order")
            << "DELETE FROM Carrello WHERE ID = 1" << true << false << 1;
        QTest::newRow("added a line after the screen's totals") << aggiunta << false << false << 3;
    }
    void anotherCopyOfTheClientOnTheSameCart() {
        QFETCH(QString, sql);
        QFETCH(bool, durante);
        QFETCH(bool, inviato);
        QFETCH(int, righeRestanti);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        DatabaseLocale altraCopia;
        altraCopia.apri(amb->percorso("locale.db"));
        const auto scrive = [&] { altraCopia.esegui(sql); };
        if (durante)
            vista.allaComparsaInvio = scrive;
        else
            scrive();

        QCOMPARE(InviaOrdine("", "CONTRASSEGNO", &vista), inviato);

        QCOMPARE(righeCarrello(), qint64(righeRestanti));
        if (inviato) {
            QCOMPARE(contaServer("lc_ordine_corpo"), 2);
            QCOMPARE(sessione().DbLocale->interroga("SELECT codice FROM Carrello").text("codice"),
                     QString("LAC9"));
            QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
            QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-", "aggiorna", "chiudi"}));
            QCOMPARE(home->quantita, QString("( 2pz )"));
            return;
        }
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(amb->dialoghi.testi(), QStringList{QString::fromUtf8(MessaggiInvio::CarrelloCambiato)});
        QVERIFY(vista.chiamate.endsWith("aggiorna"));
        // The screen now shows what the cart holds, and that is what goes.
        vista.allaComparsaInvio = {};
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_corpo"), qint64(righeRestanti));
        QCOMPARE(server->interroga("SELECT pezzi FROM lc_ordine_testa").value(0).toInt(),
                 server->interroga("SELECT sum(Quantita) FROM lc_ordine_corpo").value(0).toInt());
    }

    // More pieces than the totals can count: the totals cannot be computed and the order is refused,
    // where it used to go with a header of 0 pieces and no amount.
    void aCartWhoseTotalsCannotBeComputedIsRefused() {
        RigaProva tanti = montatura();
        tanti.quantita = 20000;
        tanti.totale = tanti.totaleVar = "910000";
        preparaCarrello({tanti, tanti});
        QCOMPARE(amb->dialoghi.testi(), QStringList{"Errore: 6 - Overflow in: ApriCarrello"});
        amb->dialoghi.azzera();

        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));

        QCOMPARE(amb->dialoghi.testi(),
                 QStringList{QString::fromUtf8(MessaggiInvio::TotaliNonCalcolabili) + "Overflow"});
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Esclamazione);
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(righeCarrello(), 2);
        QCOMPARE(vista.chiamate, QStringList());
    }

    // The carton pieces cannot be read: the whole order goes back, with one message and no success.
    void aFailingQueryInsideTheSendAbortsTheWholeOrder() {
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "ALTER TABLE lc_articoli CHANGE COLUMN PEZZI_CARTONE pezzi_altrove INT NULL;"),
                 QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();

        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));

        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        unRapportoCon("pezzi_cartone");
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
    }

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

    // An order in flight is known on the server by its optician and by the date the server gave it at the
    // insert, which nobody changes: after a crash the server may give the number of an order whose COMMIT
    // was lost to another order of the same optician (another station's, written here with plain SQL, with
    // the later date of an insert after the restart), while the distributor moves the order sent on and
    // varies its lines. The send is cut (before the COMMIT reaches the server, or after it has committed)
    // and the server cannot be asked; then the server or the record changes. The next F10 (or the login)
    // settles it: the order sent stands whatever the distributor did to it, and its lines leave the cart;
    // any other order under the number is left untouched, the shop is told that the order was not
    // registered, and the lines go as a new order (at the login they wait for the next F10). A record whose
    // kept values cannot be read is never taken for the order sent. Where the date cannot tell (the server
    // keeps no time of day, or no date; a record of the version before, which kept no date), what the
    // client alone wrote is compared, the state excepted.
    void anOrderInFlightIsKnownByWhatWasSent_data() {
        QTest::addColumn<ProxyProva::Modo>("taglio");
        QTest::addColumn<QString>("primaDellInvio"); // run on the server before the send
        QTest::addColumn<QString>("sulServer");      // run on the server after the cut; %1 the order's number
        QTest::addColumn<QString>("nelRecord");      // run on the local file after the cut
        QTest::addColumn<bool>("suo");               // the order under that number is the one sent
        QTest::addColumn<bool>("alLogin");           // settled by the login, else by an F10
        const auto dopoIlCommit = [](const char* nome, const QString& sulServer, bool suo,
                                     bool alLogin = false, const QString& nelRecord = {},
                                     const QString& primaDellInvio = {}) {
            QTest::newRow(nome) << ProxyProva::Modo::TagliaDopoCommit << primaDellInvio << sulServer
                                << nelRecord << suo << alLogin;
        };
        const QString primaRiga =
            "(SELECT min(id) FROM (SELECT id FROM lc_ordine_corpo WHERE id_ordine = %1) r)";
        const QString avanti = "UPDATE lc_ordine_testa SET stato = 'IN LAVORAZIONE' WHERE id = %1;";
        const QString quantita =
            "UPDATE lc_ordine_corpo SET Quantita = Quantita + 1, tot_pezzi = tot_pezzi + 1 WHERE id = " +
            primaRiga + ";";
        // What the distributor does to an order: it stays the order sent.
        dopoIlCommit("the order sent, whole", "", true);
        dopoIlCommit("the header's state", avanti, true);
        dopoIlCommit("the order shipped, at the login",
                     "UPDATE lc_ordine_testa SET stato = 'EVASO' WHERE id = %1;"
                     "UPDATE lc_ordine_corpo SET stato = 'EVASO' WHERE id_ordine = %1;",
                     true, true);
        dopoIlCommit("a line's state",
                     "UPDATE lc_ordine_corpo SET stato = 'EVASO' WHERE id = " + primaRiga + ";", true);
        dopoIlCommit("paid", "UPDATE lc_ordine_testa SET pagato = 'S' WHERE id = %1;", true);
        dopoIlCommit("card payment allowed",
                     "UPDATE lc_ordine_testa SET autorizza_pagamento = 'S' WHERE id = %1;", true);
        dopoIlCommit("the distributor's note", "UPDATE lc_ordine_testa SET note = 'Spedito' WHERE id = %1;",
                     true);
        dopoIlCommit("the note on changes",
                     "UPDATE lc_ordine_testa SET note_variazione = 'Tolta una riga' WHERE id = %1;", true);
        dopoIlCommit("the shop's note", "UPDATE lc_ordine_testa SET note_cliente = 'urgente' WHERE id = %1;",
                     true);
        dopoIlCommit("a line's note for the shop",
                     "UPDATE lc_ordine_corpo SET note_per_il_cliente = 'in arrivo' WHERE id_ordine = %1;",
                     true);
        dopoIlCommit("a line's quantity", quantita, true);
        dopoIlCommit("a line removed", "DELETE FROM lc_ordine_corpo WHERE udm = 'CARTONE';", true);
        dopoIlCommit("a line added",
                     "INSERT INTO lc_ordine_corpo (id_ordine, codice_articolo, Quantita, udm, stato) VALUES "
                     "(%1, 'LAC9', 1, 'PZ', 'DA EVADERE');",
                     true);
        // The same cart sent by another station under the number given again after a restart: the same
        // values, a later date.
        const QString stessoCarrello =
            "UPDATE lc_ordine_testa SET data_ordine = data_ordine + INTERVAL 3 SECOND WHERE id = %1;";
        dopoIlCommit("the same cart from another station", stessoCarrello, false);
        dopoIlCommit("the same cart from another station, at the login", stessoCarrello, false, true);
        const QString altraStazione =
            "INSERT INTO lc_ordine_testa (id, codice_cliente, stato, pezzi, totale, pagamento, magazzino, "
            "imposta, totale_ivato, spesa_trasporto, spesa_contrassegno, data_ordine) VALUES (%1, 'RSS001', "
            "'DA EVADERE', 2, 33.49, 'CONTRASSEGNO', 1, 7.37, 40.86, 7.50, 5.99, NOW() + INTERVAL 3 SECOND);"
            "INSERT INTO lc_ordine_corpo (id_ordine, Genere, codice_articolo, descrizione, Quantita, udm, "
            "tot_pezzi, unitario, Totale, stato, magazzino) VALUES (%1, 'Contattologia', 'LAC9', 'Lente "
            "mensile', 2, 'PZ', 2, 10, 20, 'DA EVADERE', 1);";
        QTest::newRow("another station's order under the number")
            << ProxyProva::Modo::TagliaCommit << QString() << altraStazione << QString() << false << false;
        QTest::newRow("another station's order, at the login")
            << ProxyProva::Modo::TagliaCommit << QString() << altraStazione << QString() << false << true;
        // The record damaged.
        dopoIlCommit("the record's values are not JSON", "", false, false,
                     "UPDATE InvioInSospeso SET testata = 'non è JSON';");
        dopoIlCommit("the record's values are an empty object", "", false, false,
                     "UPDATE InvioInSospeso SET testata = '{}';");
        // Where the date cannot tell.
        const QString senzaData =
            "UPDATE InvioInSospeso SET testata = json_remove(testata, '$.data_ordine');";
        dopoIlCommit("a record of the version before, the header's state", avanti, true, false, senzaData);
        dopoIlCommit("a record of the version before, a line's quantity", quantita, false, false, senzaData);
        const QString soloGiorno =
            "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATE NULL DEFAULT (curdate());";
        dopoIlCommit("no time of day, the header's state", avanti, true, false, {}, soloGiorno);
        dopoIlCommit("no time of day, a line's quantity", quantita, false, false, {}, soloGiorno);
        dopoIlCommit("no date, the header's state", avanti, true, false, {},
                     "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATETIME NULL DEFAULT NULL;");
    }
    void anOrderInFlightIsKnownByWhatWasSent() {
        QFETCH(ProxyProva::Modo, taglio);
        QFETCH(QString, primaDellInvio);
        QFETCH(QString, sulServer);
        QFETCH(QString, nelRecord);
        QFETCH(bool, suo);
        QFETCH(bool, alLogin);
        if (!primaDellInvio.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore(primaDellInvio), QString());
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        proxy.imposta(taglio);
        proxy.rifiutaNuove(true);
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(recordInSospeso(), QString("2"));
        const qint64 numero = numeroInSospeso();
        QVERIFY(numero > 0);
        if (!sulServer.isEmpty())
            QCOMPARE(ServerProva::eseguiComeAmministratore(
                         QString(sulServer).replace("%1", QString::number(numero))),
                     QString());
        if (!nelRecord.isEmpty())
            QCOMPARE(DatabaseLocaleProva::esegui(amb->percorso("locale.db"), nelRecord), QString());
        const QStringList sottoIlNumero = ordineSulServer(numero);
        QVERIFY(!sottoIlNumero.isEmpty());

        proxy.imposta(ProxyProva::Modo::Inoltra);
        proxy.rifiutaNuove(false);
        amb->dialoghi.azzera();
        const bool esito = alLogin ? SistemaInviiInSospeso(nullptr) : InviaOrdine("", "CONTRASSEGNO", &vista);

        QVERIFY(nessunInvioInSospeso());
        QCOMPARE(ordineSulServer(numero), sottoIlNumero);
        if (suo) {
            QCOMPARE(esito, false);
            QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
            QCOMPARE(righeCarrello(), 0);
            QCOMPARE(contaServer("lc_ordine_testa"), 1);
            return;
        }
        QVERIFY(esito);
        if (alLogin) {
            QCOMPARE(amb->dialoghi.testi(),
                     QStringList{messaggio(MessaggiInvio::NonRegistratoProssimoInvio, numero)});
            QCOMPARE(istantaneaCarrello(), prima);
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
        QCOMPARE(righeCarrello(), 0);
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
        const QStringList prima = istantaneaCarrello();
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
        QCOMPARE(istantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
    }

    // A server busy with another session's locks. Chosen to end a deadlock (the other session holds the
    // order lines' table and then wants the header the send has just written, as in InnoDB's own example,
    // and weighs more), the send is written again and goes through once, with no message but the success.
    void aSendChosenToEndADeadlockIsWrittenAgain() {
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "CREATE TABLE IF NOT EXISTS zavorra (id INT PRIMARY KEY, n INT) ENGINE=InnoDB;"
                     "INSERT IGNORE INTO zavorra SELECT seq, 0 FROM seq_1_to_500;"),
                 QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const qint64 stalli = contatoreServer("Innodb_deadlocks");
        auto altra = ServerProva::sessioneApparte(R"(
            SET SESSION innodb_lock_wait_timeout = 30;
            START TRANSACTION;
            UPDATE zavorra SET n = n + 1;
            SELECT count(*) FROM lc_ordine_corpo WHERE id >= 0 FOR UPDATE;
            SELECT GET_LOCK('sessione_pronta', 0);
            DELIMITER //
            BEGIN NOT ATOMIC
              DECLARE volte INT DEFAULT 0;
              WHILE volte < 800 AND (SELECT count(*) FROM information_schema.innodb_trx
                                     WHERE trx_state = 'LOCK WAIT') = 0 DO
                DO SLEEP(0.025);
                SET volte = volte + 1;
              END WHILE;
            END //
            DELIMITER ;
            SELECT count(*) FROM lc_ordine_testa WHERE id >= 0 FOR UPDATE;
            DO SLEEP(0.3);
            COMMIT;
        )");
        QTRY_VERIFY_WITH_TIMEOUT(sessionePronta(), 10000);

        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));

        QVERIFY(altra->waitForFinished(30000));
        QVERIFY2(altra->exitCode() == 0, altra->readAllStandardError().constData());
        QCOMPARE(contatoreServer("Innodb_deadlocks"), stalli + 1);
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
        QCOMPARE(righeCarrello(), 0);
        QVERIFY(nessunInvioInSospeso());
    }

    // The server says deadlock at the lines' insert (a trigger gives its very error) the first `volte`
    // times: the send is written again each time, up to five times in all; a sixth would be needed and
    // the send stops with the report's text and that the order was not sent, the cart as it was and
    // nothing on the server.
    void aDeadlockIsTriedAgainABoundedNumberOfTimes_data() {
        QTest::addColumn<int>("volte");
        QTest::addColumn<bool>("inviato");
        QTest::newRow("once") << 1 << true;
        QTest::newRow("four times") << 4 << true;
        QTest::newRow("every time") << 1000 << false;
    }
    void aDeadlockIsTriedAgainABoundedNumberOfTimes() {
        QFETCH(int, volte);
        QFETCH(bool, inviato);
        // The count of the attempts lives in a table that no rollback takes back.
        QCOMPARE(
            ServerProva::eseguiComeAmministratore(
                QString("DROP TABLE IF EXISTS tentativi; CREATE TABLE tentativi (n INT) ENGINE=MyISAM;"
                        "INSERT INTO tentativi VALUES (0);\n"
                        "DELIMITER //\n"
                        "CREATE TRIGGER rifiuta_righe BEFORE INSERT ON lc_ordine_corpo FOR EACH ROW "
                        "IF NEW.udm = 'CARTONE' THEN UPDATE tentativi SET n = n + 1; "
                        "IF (SELECT n FROM tentativi) <= %1 THEN SIGNAL SQLSTATE '40001' SET "
                        "MYSQL_ERRNO = 1213, MESSAGE_TEXT = 'Deadlock found when trying to get lock; try "
                        "restarting transaction'; END IF; END IF //\n"
                        "DELIMITER ;\n")
                    .arg(volte)),
            QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();

        QCOMPARE(InviaOrdine("", "CONTRASSEGNO", &vista), inviato);

        const qint64 tentativi = server->interroga("SELECT n FROM tentativi").value(0).toLongLong();
        QCOMPARE(ServerProva::eseguiComeAmministratore("DROP TRIGGER rifiuta_righe; DROP TABLE tentativi;"),
                 QString());
        QCOMPARE(tentativi, inviato ? qint64(volte) + 1 : 5);
        QVERIFY(!sessione().Cn->inTransazione());
        if (inviato) {
            QCOMPARE(contaServer("lc_ordine_testa"), 1);
            QCOMPARE(contaServer("lc_ordine_corpo"), 2);
            QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
            QCOMPARE(righeCarrello(), 0);
            return;
        }
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
        serverOccupato("Deadlock found");
    }

    // Another session holds the headers' table past the server's lock wait: the statement's time-out
    // rolls the whole send back, and the report says that the order was not sent and that the articles
    // stay in the cart. Once the other session is done, F10 sends the cart once.
    void aLockWaitThatRunsOutSendsNothing() {
        QCOMPARE(ServerProva::eseguiComeAmministratore("SET GLOBAL innodb_lock_wait_timeout = 1;"),
                 QString());
        const auto ripristina = qScopeGuard(
            [] { ServerProva::eseguiComeAmministratore("SET GLOBAL innodb_lock_wait_timeout = 50;"); });
        sessione().Cn = ServerProva::connessione(); // a session that takes the new wait
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = istantaneaCarrello();
        auto altra = ServerProva::sessioneApparte(R"(
            START TRANSACTION;
            SELECT count(*) FROM lc_ordine_testa WHERE id >= 0 FOR UPDATE;
            SELECT GET_LOCK('sessione_pronta', 0);
            DO SLEEP(4);
            COMMIT;
        )");
        QTRY_VERIFY_WITH_TIMEOUT(sessionePronta(), 10000);

        QVERIFY(!InviaOrdine("nota", "CONTRASSEGNO", &vista));

        QVERIFY(!sessione().Cn->inTransazione());
        QVERIFY(altra->waitForFinished(30000));
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(istantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        serverOccupato("Lock wait timeout exceeded");

        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("nota", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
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

    // The order note must fit the server's column in bytes: 21,845 euro signs (65,535 bytes) go whole,
    // one character more is refused before anything is written.
    void theOrderNoteMustFitTheServersColumn_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<bool>("inviata");
        const QString euro(21845, QChar(0x20AC));
        QTest::newRow("65,535 bytes") << euro << true;
        QTest::newRow("one character more") << euro + "x" << false;
        QTest::newRow("32,767 euro signs") << QString(32767, QChar(0x20AC)) << false;
    }
    void theOrderNoteMustFitTheServersColumn() {
        QFETCH(QString, nota);
        QFETCH(bool, inviata);
        preparaCarrello({montatura()});
        QCOMPARE(InviaOrdine(nota, "", &vista), inviata);
        if (inviata) {
            QCOMPARE(server->interroga("SELECT note_cliente FROM lc_ordine_testa").text("note_cliente"),
                     nota);
            return;
        }
        QCOMPARE(amb->dialoghi.testi(), QStringList{QString::fromUtf8(MessaggiInvio::NotaTroppoLunga)});
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(righeCarrello(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInviaOrdine)
#include "tst_InviaOrdine.moc"
