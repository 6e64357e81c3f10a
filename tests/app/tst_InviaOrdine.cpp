// The sending of an order against the tests' server and a real local cart: every column of the header and
// of the lines, the messages, the head-office state, the refusals that write nothing, a failing insert
// that leaves no order and the cart as it was, quick repeated sends that give one order; and one order
// sent exactly once whatever fails: a local database that is full or read-only, a local commit that
// fails after the server's, the answer to the COMMIT lost, the COMMIT cut or held up in the network (also
// into a server that stops answering, waited for once), another copy of the client on the same cart,
// totals that cannot be computed, a failing query inside the send, a deadlock and a lock wait, a note
// longer than the server's column.
#include "InvioOrdineProva.h"

#include <QtTest>

using namespace RigheProva;

class TestInviaOrdine : public ProvaInvioOrdine {
    Q_OBJECT

private slots:
    void initTestCase() { preparaServer(); }
    void init() { preparaCaso(); }
    void cleanup() { chiudiCaso(); }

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

        QCOMPARE(RigheCarrello(), 0);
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
        QCOMPARE(RigheCarrello(), 1);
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
        const QStringList prima = IstantaneaCarrello();

        QVERIFY(!InviaOrdine("nota", "CONTRASSEGNO", &vista));

        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Nessuna);
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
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
        const QStringList prima = IstantaneaCarrello();
        const int16_t pezzi = sessione().TotalePezziCarrello;

        QVERIFY(!InviaOrdine("nota dell'ordine", "CONTRASSEGNO", &vista));

        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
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
        QCOMPARE(RigheCarrello(), 0);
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
        const QStringList prima = IstantaneaCarrello();
        const QString file = amb->percorso("locale.db");
        if (discoPieno)
            DiscoPieno::imposta(file, DiscoPieno::Dove::Giornale);
        else
            QCOMPARE(Apri_Databas(sessione().DbLocale, file, "NO", "SI"), 1);

        QVERIFY(!InviaOrdine("nota", "CONTRASSEGNO", &vista));

        DiscoPieno::togli();
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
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
        QCOMPARE(RigheCarrello(), 2);
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
        QCOMPARE(RigheCarrello(), 0);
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
        const QStringList prima = IstantaneaCarrello();
        proxy.imposta(modo);

        const bool esito = InviaOrdine("", "CONTRASSEGNO", &vista);

        QCOMPARE(esito, registrato);
        QCOMPARE(contaServer("lc_ordine_testa"), registrato ? 1 : 0);
        if (registrato) {
            QCOMPARE(contaServer("lc_ordine_corpo"), 2);
            QCOMPARE(amb->dialoghi.testi(), QStringList{trasmesso(numeroOrdine())});
            QCOMPARE(RigheCarrello(), 0);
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
        QCOMPARE(IstantaneaCarrello(), prima);
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        QVERIFY(nessunInvioInSospeso());

        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
        QCOMPARE(RigheCarrello(), 0);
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
        const QStringList prima = IstantaneaCarrello();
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
        QCOMPARE(IstantaneaCarrello(), prima);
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
        QCOMPARE(RigheCarrello(), 0);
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
        QCOMPARE(RigheCarrello(), 2);

        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QVERIFY(amb->dialoghi.ultimo().startsWith(incerto));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);

        proxy.rifiutaNuove(false);
        amb->dialoghi.azzera();
        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));
        QCOMPARE(amb->dialoghi.testi(), QStringList{messaggio(MessaggiInvio::RigheTolte, numero)});
        QCOMPARE(RigheCarrello(), 0);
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

        QCOMPARE(RigheCarrello(), qint64(righeRestanti));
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
        QCOMPARE(RigheCarrello(), 2);
        QCOMPARE(vista.chiamate, QStringList());
    }

    // The carton pieces cannot be read: the whole order goes back, with one message and no success.
    void aFailingQueryInsideTheSendAbortsTheWholeOrder() {
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "ALTER TABLE lc_articoli CHANGE COLUMN PEZZI_CARTONE pezzi_altrove INT NULL;"),
                 QString());
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = IstantaneaCarrello();

        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));

        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
        unRapportoCon("pezzi_cartone");
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
    }

    // The connection lost inside the send, as the order's date or the server's run is read back: the
    // send stops there, reported once, with nothing on the server, no order in flight and the cart as it
    // was.
    void aConnectionLostInsideTheSendStopsIt_data() {
        QTest::addColumn<QByteArray>("statement");
        QTest::newRow("the order's date") << QByteArray("Select data_ordine");
        QTest::newRow("the server's run") << QByteArray("'UPTIME'");
    }
    void aConnectionLostInsideTheSendStopsIt() {
        QFETCH(QByteArray, statement);
        ProxyProva proxy(ServerProva::indirizzoProxy(), ServerProva::host());
        attraverso(proxy);
        preparaCarrello({montatura(), cartoneSoluzioni()});
        const QStringList prima = IstantaneaCarrello();
        proxy.tagliaComando(statement);

        QVERIFY(!InviaOrdine("", "CONTRASSEGNO", &vista));

        unRapportoCon("Lost connection");
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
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
        QCOMPARE(RigheCarrello(), 0);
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
        const QStringList prima = IstantaneaCarrello();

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
            QCOMPARE(RigheCarrello(), 0);
            return;
        }
        QCOMPARE(contaServer("lc_ordine_testa"), 0);
        QCOMPARE(contaServer("lc_ordine_corpo"), 0);
        QCOMPARE(IstantaneaCarrello(), prima);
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
        const QStringList prima = IstantaneaCarrello();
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
        QCOMPARE(IstantaneaCarrello(), prima);
        QVERIFY(nessunInvioInSospeso());
        QCOMPARE(vista.chiamate, QStringList({"invio+", "invio-"}));
        serverOccupato("Lock wait timeout exceeded");

        amb->dialoghi.azzera();
        QVERIFY(InviaOrdine("nota", "CONTRASSEGNO", &vista));
        QCOMPARE(contaServer("lc_ordine_testa"), 1);
        QCOMPARE(contaServer("lc_ordine_corpo"), 2);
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
        QCOMPARE(RigheCarrello(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInviaOrdine)
#include "tst_InviaOrdine.moc"
