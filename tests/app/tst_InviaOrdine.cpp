// The sending of an order against the tests' server and a real local cart: every column of the header and
// of the lines, the cart emptied only after the commit, the messages, the head-office state, the refusals
// that write nothing, a failing insert that leaves no order and the cart as it was, and quick repeated
// sends that give one order.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "DatabaseLocaleProva.h"
#include "InviaOrdine.h"
#include "NumeroPezziInCartone.h"
#include "PaginaInizialeFinta.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "VistaCarrelloProva.h"

#include <QDateTime>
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

private slots:
    void initTestCase() {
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
        QTest::newRow("empty cart") << 2 << QString::fromUtf8(MessaggiInvio::CarrelloVuoto);
    }
    void refusalsWriteNothing() {
        QFETCH(int, caso);
        QFETCH(QString, messaggio);
        preparaCarrello(caso == 2 ? QList<RigaProva>{} : QList<RigaProva>{montatura(), cartoneSoluzioni()});
        if (caso == 0) sessione().Connesso = false;
        if (caso == 1) sessione().ModalitaAmministratore = true;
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
};

QTEST_GUILESS_MAIN(TestInviaOrdine)
#include "tst_InviaOrdine.moc"
