// The payment start of one order without its screen, against the tests' server: the checks made again
// on the server and their refusals, the seventeen values the component gets in their order, the values
// derived from the order row, and the payment page's address.
#include "AmbienteProva.h"
#include "NumeroErrore.h"
#include "PagamentoCartaFinto.h"
#include "PagamentoOrdine.h"
#include "PagamentoProva.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QtTest>

using V = PagamentoCarta::Valore;

// Follows a payment from the check to the page. ControllaPagamentoOrdine reads the order and
// returns either its data or a refusal text; InizializzaPagamento hands order and session
// parameters to the component; ControllaEsitoGateway judges the id and page that come back, and
// IndirizzoPaginaPagamento joins them. Each case starts with a session that is ready to pay, so a
// refusal stems from what the case itself changes.
class TestPagamentoOrdine : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteProva> amb;

private slots:
    void initTestCase() {
        // Orders 20 to 43 each differ from a payable one in a single field, so the refusal shows
        // which check answered. Keep to that when adding rows: with two fields wrong, the result
        // would depend on the order of the checks.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_ordine_testa (id, codice_cliente, totale, pagamento, pagato, autorizza_pagamento) VALUES
              (1234, 'C01', 1234.5, 'CARTA DI CREDITO', 'n', 'S'),
              (10, 'C01', 10, 'CARTA DI CREDITO', 'n', 'S'),
              (20, 'C01', 99, 'CARTA DI CREDITO', 'S', 'S'),
              (21, 'C01', 99, 'CARTA DI CREDITO', 's', 'S'),
              (22, 'C01', 99, 'CARTA DI CREDITO', 'n', NULL),
              (23, 'C01', 99, 'CARTA DI CREDITO', 'n', 's'),
              (24, 'C01', 99, 'CARTA DI CREDITO', 'n', 'N'),
              (30, 'ALTRO', 99, 'CARTA DI CREDITO', 'n', 'S'),
              (31, 'C01', NULL, 'CARTA DI CREDITO', 'n', 'S'),
              (40, 'C01', 99, 'CONTRASSEGNO', 'n', 'S'),
              (41, 'C01', 99, NULL, 'n', 'S'),
              (42, 'C01', 0, 'CARTA DI CREDITO', 'n', 'S'),
              (43, 'C01', -50, 'CARTA DI CREDITO', 'n', 'S'),
              (44, 'C01', 0.0001, 'carta di credito  ', 'n', 'S');
        )"),
                 QString());
    }
    void init() {
        amb = std::make_unique<AmbienteProva>();
        PagamentoProva::SessioneDiPagamento();
        // The orders are looked up for this customer; number 30 belongs to ALTRO and must not be
        // found.
        sessione().CodiceCliente = "C01";
    }
    void cleanup() {
        // Runs after each case, also one that failed or never installed the fake, so that an
        // installed component doesn't reach the next case.
        PagamentoCartaFinto::disinstalla();
        amb.reset();
    }

    // id is a QVariant because the order number may come as an integer or as text. An empty stato
    // leaves the session as init prepared it.
    void refusals_data() {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("stato"); // what the session is changed to
        QTest::addColumn<QString>("rifiuto");
        const QString nonCorretto = MessaggiPagamento::RiferimentoNonCorretto;
        // Without a numeric key there is no order to name, so this text, unlike the ones below,
        // carries no number.
        QTest::newRow("not a number") << QVariant("12a") << "" << nonCorretto;
        QTest::newRow("Null") << QVariant() << "" << nonCorretto;
        QTest::newRow("no such order")
            << QVariant(qint64(999)) << "" << MessaggiPagamento::ErroreRicerca("999");
        // The refusal is the same as for an order that doesn't exist, so the reply doesn't tell
        // the customer that number 30 is there.
        QTest::newRow("another optician's order")
            << QVariant("30") << "" << MessaggiPagamento::ErroreRicerca("30");
        QTest::newRow("paid S") << QVariant(qint64(20)) << "" << MessaggiPagamento::GiaPagato("20");
        QTest::newRow("paid s") << QVariant(qint64(21)) << "" << MessaggiPagamento::GiaPagato("21");
        QTest::newRow("not authorised, Null")
            << QVariant(qint64(22)) << "" << MessaggiPagamento::NonAutorizzato("22");
        // Case matters here, unlike in the paid flag: a small s doesn't authorise the payment,
        // while s in pagato counts as paid just like S.
        QTest::newRow("not authorised, s")
            << QVariant(qint64(23)) << "" << MessaggiPagamento::NonAutorizzato("23");
        QTest::newRow("not authorised, N")
            << QVariant(qint64(24)) << "" << MessaggiPagamento::NonAutorizzato("24");
        QTest::newRow("cash on delivery")
            << QVariant(qint64(40)) << "" << MessaggiPagamento::NonConCarta("40");
        QTest::newRow("no payment type")
            << QVariant(qint64(41)) << "" << MessaggiPagamento::NonConCarta("41");
        // The total must be above zero; the smallest step over it, 0.0001 in order 44, passes in a
        // later case.
        QTest::newRow("amount 0") << QVariant(qint64(42)) << "" << MessaggiPagamento::ImportoNonValido("42");
        QTest::newRow("amount -50") << QVariant(qint64(43)) << ""
                                    << MessaggiPagamento::ImportoNonValido("43");
        QTest::newRow("not connected")
            << QVariant(qint64(10)) << "scollegato" << QString(MessaggiPagamento::NonConnesso);
        QTest::newRow("demonstration login, settings missing")
            << QVariant(qint64(10)) << "dimostrativa" << QString(MessaggiPagamento::Dimostrativa);
        // Not connected comes before the demonstration login.
        QTest::newRow("not connected in the demonstration login")
            << QVariant(qint64(10)) << "scollegato dimostrativa" << QString(MessaggiPagamento::NonConnesso);
        QTest::newRow("settings missing")
            << QVariant(qint64(10)) << "senza parametri" << QString(MessaggiPagamento::ParametriMancanti);
    }
    void refusals() {
        QFETCH(QVariant, id);
        QFETCH(QString, stato);
        QFETCH(QString, rifiuto);
        Sessione& s = sessione();
        // The words are searched for within stato, so one row can combine two conditions and show
        // which refusal comes first.
        if (stato.contains("scollegato")) s.Connesso = false;
        if (stato.contains("dimostrativa")) s.ModalitaAmministratore = true;
        // The demonstration rows lose the payment settings too. As they still expect the
        // Dimostrativa text, that check has to come before the one for missing settings.
        if (stato.contains("dimostrativa") || stato == "senza parametri") s.ParametriEPaymentCaricati = false;
        const ControlloPagamento c = ControllaPagamentoOrdine(id);
        // The two results exclude each other: a refusal leaves ordine empty, and a passed check
        // leaves rifiuto empty.
        QVERIFY(!c.ordine);
        QCOMPARE(c.rifiuto, rifiuto);
    }

    // The table above takes its expected texts from MessaggiPagamento itself and would follow a
    // changed wording unnoticed. Here they are written out, down to blanks and apostrophes.
    void theRefusalTexts() {
        QCOMPARE(MessaggiPagamento::ErroreRicerca("7"),
                 QString("Attenzione, errore nella ricerca dell ordine numero 7. Operazione interrotta."));
        QCOMPARE(
            MessaggiPagamento::GiaPagato("7"),
            QString("Attenzione, l ordine numero 7 risulta essere già stato pagato. Operazione interrotta."));
        QCOMPARE(
            MessaggiPagamento::NonAutorizzato("7"),
            QString("Attenzione, non è ancora possibile procedere con il pagamento dell 'ordine 7, attendere "
                    "la mail di conferma da parte di Quorvia."));
        // The gateway's own message is appended after a line break, behind the fixed text.
        QCOMPARE(MessaggiPagamento::ErroreGateway("rifiutato"),
                 QString("Attenzione, si è verificato un errore nel tentativo di collegarsi al sito per il "
                         "pagamento con carta di credito:\nrifiutato"));
    }

    void anOrderThatPassesTheChecksIsReadFresh() {
        // The number is given as text, as a grid cell may hold it, and must find the order just as
        // an integer does.
        const ControlloPagamento c = ControllaPagamentoOrdine(QVariant("1234"));
        QCOMPARE(c.rifiuto, QString());
        QVERIFY(c.ordine);
        QCOMPARE(c.ordine->id, QString("1234"));
        QCOMPARE(c.ordine->codiceCliente, QString("C01"));
        // testoSql writes a point and four decimals, so the stored 1234.5 comes back as 1234.5000.
        QCOMPARE(c.ordine->totale.testoSql(), QString("1234.5000"));
    }

    // The list's filter compares the payment type without regard to case or trailing blanks; so does the
    // check. A hundredth of a cent is above zero.
    void theCardPaymentTypeComparesAsTheList() {
        // Order 44 holds the type in small letters with two trailing blanks, and a total of one
        // ten-thousandth.
        const ControlloPagamento c = ControllaPagamentoOrdine(qint64(44));
        QCOMPARE(c.rifiuto, QString());
        QVERIFY(c.ordine);
        QCOMPARE(c.ordine->totale.testoSql(), QString("0.0001"));
    }

    // A NULL total isn't answered with a refusal text: the check throws error 94, so a caller must
    // be ready for an exception besides reading rifiuto.
    void aNullTotalIsAnError() {
        QCOMPARE(numeroErrore([&] { ControllaPagamentoOrdine(qint64(31)); }), 94);
    }

    // The rows come from PagamentoProva, which also builds the expected list, so sample orders and
    // expected values are kept in one place.
    void theSeventeenValuesInTheirOrder_data() { PagamentoProva::esempiOrdini(); }
    void theSeventeenValuesInTheirOrder() {
        QFETCH(qint64, id);
        QFETCH(QString, importo);
        QFETCH(QString, udf2);
        QFETCH(QString, traccia);
        // Has to come before PagamentoCarta::crea, which throws when no component is installed.
        // The fake and the test share registro: the test sets the answer in it, then reads what
        // the fake noted down.
        auto registro = PagamentoCartaFinto::installa();
        // The status the fake will answer with. Getting -7 back shows that InizializzaPagamento
        // passes the component's result on unchanged, negative values included.
        registro->stato = -7;
        const ControlloPagamento c = ControllaPagamentoOrdine(id);
        QVERIFY(c.ordine);
        const std::unique_ptr<PagamentoCarta> componente = PagamentoCarta::crea();
        QCOMPARE(InizializzaPagamento(*componente, *c.ordine, sessione().parametriEPayment), int16_t(-7));
        // Comparing the whole lists catches a missing or extra value and also two that have
        // changed places.
        QCOMPARE(registro->impostati, PagamentoProva::valoriAttesi(id, importo, udf2, traccia));
        // One initialisation, even though the status was not zero: a failure isn't tried again
        // here.
        QCOMPARE(registro->inizializzazioni, 1);
    }

    // The same amount is written in two ways: importo with a decimal point, without grouping or
    // rounding, and dueDecimali in Italian form with two decimals.
    void amountTexts_data() {
        QTest::addColumn<QString>("totale");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QString>("dueDecimali");
        QTest::newRow("cents") << "0.05"
                               << "0.05"
                               << "0,05";
        // The first text keeps all four decimals. In the second, 12.3456 is 1234.56 cents, which
        // rounds to 1235 and gives 12,35.
        QTest::newRow("four decimals") << "12.3456"
                                       << "12.3456"
                                       << "12,35";
        // The first text gets no final zero and no grouping, the second gets both.
        QTest::newRow("millions") << "1234567.8"
                                  << "1234567.8"
                                  << "1.234.567,80";
        QTest::newRow("negative") << "-5.5"
                                  << "-5.5"
                                  << "-5,50";
    }
    void amountTexts() {
        QFETCH(QString, totale);
        QFETCH(QString, importo);
        QFETCH(QString, dueDecimali);
        // The optional is read without a check, so each totale in the table must be a valid amount
        // in point notation.
        const Valuta v = *Valuta::daTestoSql(totale);
        QCOMPARE(ImportoPagamento(v), importo);
        QCOMPARE(ImportoConDueDecimali(v), dueDecimali);
    }

    void thePaymentPageAddress() {
        QCOMPARE(IndirizzoPaginaPagamento("https://banca.example/pagina.jsp", "8812345"),
                 QString("https://banca.example/pagina.jsp?PaymentID=8812345"));
        // The id is percent-encoded because a bare & would start another parameter and a bare #
        // would cut the rest off as a fragment. The blank becomes %20, not a plus sign.
        QCOMPARE(IndirizzoPaginaPagamento("https://banca.example/p", "A&B #1"),
                 QString("https://banca.example/p?PaymentID=A%26B%20%231"));
    }

    // rifiuto is empty for what must be accepted. The refused rows spoil either the id or the
    // page, not both, so the expected text shows which of the two was turned down.
    void whatTheGatewayGivesBackIsCheckedBeforeItIsOpened_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("rifiuto");
        const QString pagina = "https://banca.example/pagina.jsp";
        const QString id = MessaggiPagamento::IdPagamentoNonValido;
        const QString pag = MessaggiPagamento::PaginaPagamentoNonValida;
        QTest::newRow("sane") << "8812345" << pagina << QString();
        // The limit itself is still allowed; one character more is refused below.
        QTest::newRow("id at its longest") << QString(MassimoIdPagamento, 'A') << pagina << QString();
        QTest::newRow("page at its longest")
            << "1"
            << "https://b.example/" + QString(MassimoPaginaPagamento - 18, 'p') << QString();
        QTest::newRow("no id") << "" << pagina << id;
        QTest::newRow("id too long") << QString(MassimoIdPagamento + 1, 'A') << pagina << id;
        // 10 << 20 makes 10485760 characters; such a length must end in the ordinary refusal too.
        QTest::newRow("10 MB id") << QString(10 << 20, '9') << pagina << id;
        QTest::newRow("id with a line break") << "88\n12" << pagina << id;
        // Characters that show as nothing: format characters, also those Unicode does not mark
        // Default_Ignorable (U+FFF9, the prepended concatenation marks, ...), code points Unicode keeps for
        // more, and the Default_Ignorable code points of other categories (the combining grapheme joiner,
        // a Khmer inherent vowel, a Mongolian free variation selector).
        for (const char32_t nulla :
             {U'\u200B', U'\uFFF8', U'\U000E0080', U'\uFFF9', U'\uFFFB', U'\u0600', U'\u06DD', U'\u070F',
              U'\u08E2', U'\U000110BD', U'\U000110CD', U'\u034F', U'\u17B5', U'\u180F'})
            QTest::newRow(qPrintable(
                ("id with U+" + QString::number(uint(nulla), 16).toUpper().rightJustified(4, '0'))))
                << "88" + QString::fromUcs4(&nulla, 1) + "12" << pagina << id;
        QTest::newRow("page too long")
            << "1"
            << "https://b.example/" + QString(MassimoPaginaPagamento - 17, 'p') << pag;
        QTest::newRow("plain http") << "1"
                                    << "http://banca.example/pagina.jsp" << pag;
        QTest::newRow("plain http with https in its query")
            << "1"
            << "http://banca.example/pagina.jsp?ritorno=https://banca.example/" << pag;
        QTest::newRow("a script") << "1"
                                  << "javascript:alert(1)" << pag;
        QTest::newRow("a file") << "1"
                                << "file:///etc/passwd" << pag;
        // With three slashes the host is empty, so a correct scheme alone isn't enough.
        QTest::newRow("no host") << "1"
                                 << "https:///pagina.jsp" << pag;
        QTest::newRow("empty") << "1"
                               << "" << pag;
    }
    void whatTheGatewayGivesBackIsCheckedBeforeItIsOpened() {
        QFETCH(QString, id);
        QFETCH(QString, pagina);
        QFETCH(QString, rifiuto);
        QCOMPARE(ControllaEsitoGateway(id, pagina), rifiuto);
    }

    void withoutAnInstalledComponentCreationIsError429() {
        // Makes sure nothing is installed, whatever the setup has done; cleanup then calls it a
        // second time, so it must bear being repeated.
        PagamentoCartaFinto::disinstalla();
        // crea reports a missing component by throwing 429 rather than by returning a null
        // pointer.
        QCOMPARE(numeroErrore([&] { PagamentoCarta::crea(); }), 429);
    }
};

QTEST_MAIN(TestPagamentoOrdine)
#include "tst_PagamentoOrdine.moc"
