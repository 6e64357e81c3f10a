// The payment component over HTTPS against a small gateway of the test's own on loopback, with a
// certificate the test makes: the form it sends, an accepted and a refused initialisation, answers that
// are no acceptance, the payment id and page taken only once and as UTF-8, answers too long or not
// whole, the terminal password in the gateway's texts, one request whatever the gateway does, a gateway
// that cannot be reached, one too slow for the time limit, a certificate that is not trusted, a bad
// address, and the component the installation creates.
#include "AmbienteProva.h"
#include "PagamentoCartaHttps.h"
#include "ServerGatewayProva.h"
#include "ServerProva.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using V = PagamentoCarta::Valore;

namespace {

// The password holds characters that mean something in a form: sent unencoded, the "&" would end
// the field after "p@ss" and the "+" would be read as a blank, so a missing encoding shows in the
// values the gateway receives.
const QString Password = QStringLiteral("p@ss&word+1");

// The seventeen values, with texts that need encoding.
const QList<QPair<V, QString>> Valori{{V::IndirizzoWeb, ""}, // the test's host
                                      {V::Porta, ""},        // the test's port
                                      {V::Contesto, "IPGWeb/servlet/init"},
                                      {V::IdTerminale, "T0001"},
                                      {V::PasswordTerminale, Password},
                                      {V::Azione, "1"},
                                      {V::Lingua, "ITA"},
                                      {V::UrlRisposta, "https://www.lucenta.example/esito?x=1&y=2"},
                                      {V::UrlErrore, "https://www.lucenta.example/errore"},
                                      {V::Importo, "1234.5"},
                                      {V::Divisa, "978"},
                                      {V::IdTraccia, "1234-C01"},
                                      {V::Udf1, "1234"},
                                      {V::Udf2, "1.234,50"},
                                      {V::Udf3, "città di prova"},
                                      {V::Udf4, ""},
                                      {V::Udf5, "a+b=c"}};

// The names the form must carry, in this order. They pair with Valori from its fourth entry on: 17
// values less the address, port and context, which go into the URL, leave these 14 fields. A value
// added to one list needs its place in the other.
const QStringList Campi{"id",           "password", "action", "langid", "responseURL", "errorURL", "amt",
                        "currencycode", "trackid",  "udf1",   "udf2",   "udf3",        "udf4",     "udf5"};

// Fields of the answer that are not set here keep the defaults of ServerGatewayProva::Risposta;
// rispostaCome starts from this one and changes the framing.
ServerGatewayProva::Risposta risposta(const QByteArray& corpo, int stato = 200, int ritardoMs = 0) {
    ServerGatewayProva::Risposta r;
    r.corpo = corpo;
    r.stato = stato;
    r.ritardoMs = ritardoMs;
    return r;
}

using Chiusura = ServerGatewayProva::Chiusura;

// An answer of status 200 with `corpo` as these say: written as `grezzo` when that is not empty, without
// a length, ended by `chiusura`, with the header lines `intestazioni` besides.
ServerGatewayProva::Risposta rispostaCome(const QByteArray& corpo, const QByteArray& grezzo,
                                          bool senzaLunghezza, Chiusura chiusura,
                                          const QByteArray& intestazioni = {}) {
    ServerGatewayProva::Risposta r = risposta(corpo);
    r.grezza = grezzo;
    r.senzaLunghezza = senzaLunghezza;
    r.chiusura = chiusura;
    r.altreIntestazioni = intestazioni;
    return r;
}

const QByteArray Accetta = "paymentid=1&paymentpage=https%3A%2F%2Fbanca.example%3A4443%2Fp";
// The component's texts, compared whole and not by a part of them: a change of wording there has
// to be made here too.
const QString Troppo = "La risposta del sito di pagamento supera la lunghezza ammessa.";
const QString Incompleta =
    "La risposta del sito di pagamento è incompleta: il collegamento si è interrotto prima della fine.";
const QString NonValida = "Risposta non valida dal sito di pagamento.";
const QString NonSicura =
    "Il sito di pagamento ha indicato una pagina di pagamento che non è un indirizzo sicuro (https).";

// An answer of status 200 with `intestazioni` (whole lines) and the body as written.
QByteArray grezza(const QByteArray& intestazioni, const QByteArray& corpo) {
    // Closes the header with the blank line itself, so `intestazioni` must end each of its lines
    // with CR LF and must not bring that blank line. No length is added: with empty `intestazioni`
    // the body runs to the end of the connection.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/x-www-form-urlencoded\r\n" + intestazioni + "\r\n" +
           corpo;
}

QByteArray lunghezza(qsizetype byte) {
    return "Content-Length: " + QByteArray::number(byte) + "\r\n";
}

// The answer Accetta with a header of exactly `byte` bytes, from its status line to its blank line.
QByteArray conIntestazioneDi(qsizetype byte) {
    // Measures the header with an empty filler first, then fills up the difference. For 16384
    // bytes: the fixed part is 105, so the filler is 16279 times 'y'. `byte` must be at least the
    // fixed part, or the count would be negative.
    const QByteArray fisse = lunghezza(Accetta.size()) + "X-Riempimento: \r\n";
    const qsizetype riempimento = byte - grezza(fisse, {}).size();
    return grezza(lunghezza(Accetta.size()) + "X-Riempimento: " + QByteArray(riempimento, 'y') + "\r\n",
                  Accetta);
}

// The acceptance Accetta with a field of its own that makes the body exactly `byte` bytes long.
QByteArray corpoDi(qsizetype byte) {
    // The added field is one the component has no use for, so the answer stays an acceptance
    // whatever its length. For 16384 bytes: 62 of Accetta and 13 of the field's name leave 16309
    // times 'x'. `byte` must not be less than those 75.
    const QByteArray campo = "&riempimento=";
    return Accetta + campo + QByteArray(byte - Accetta.size() - campo.size(), 'x');
}

} // namespace

// Each test gives the gateway a rule for its answer, runs a component against it, then looks at
// both sides: the outcome and texts of the component, and the requests the gateway noted. Counting
// those requests is how a test shows that nothing was sent twice, or nothing at all. The gateway
// and the messages are new for every test and every data row; only the certificate in `cartella`
// is shared by all of them.
class TestPagamentoCartaHttps : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    // Made in init() and destroyed in cleanup(), so it does not exist yet while a _data function
    // runs: rows that depend on its port must work it out in the test itself. Rules that capture a
    // test's variables by reference hold only while that test runs.
    std::unique_ptr<ServerGatewayProva> gateway;
    // The status texts of every component made by componente(), in the order they were emitted;
    // init() empties it.
    QStringList messaggi;

    // The file initTestCase() makes. It serves twice: the gateway presents it, and the component
    // is given it as the extra certificate to accept.
    QString certificato() const { return cartella.filePath("gateway.pem"); }

    // A component with the values set, pointing at `host`:`porta`.
    std::unique_ptr<PagamentoCartaHttps> componente(const QString& host, const QString& porta,
                                                    PagamentoCartaHttps::Opzioni opzioni) {
        // The options are fixed when the component is made, while the values can still be changed
        // afterwards with imposta(), as the test of the status texts does with the password.
        auto c = std::make_unique<PagamentoCartaHttps>(opzioni);
        for (const auto& [valore, testo] : Valori)
            c->imposta(valore, testo);
        // Must come after the loop, which sets the address and the port to the empty texts that
        // Valori holds for them.
        c->imposta(V::IndirizzoWeb, host);
        c->imposta(V::Porta, porta);
        // The component is the sender, so the connection ends with it; the texts stay in
        // `messaggi` and can be checked after the component is gone.
        connect(c.get(), &PagamentoCarta::StatusMessage, this, [this](const QString& m) { messaggi << m; });
        return c;
    }
    // The usual case: the running gateway, with its own certificate given as the extra one. The
    // time limit is in milliseconds; ten seconds leave room for a slow machine, and the test of
    // the limit passes a short one.
    std::unique_ptr<PagamentoCartaHttps> componente(int tempoMassimoMs = 10000) {
        return componente(ServerProva::host(), QString::number(gateway->porta()),
                          {tempoMassimoMs, certificato()});
    }
    // The gateway's own certificate and another one for the same host, made in `altra`, as PEM text; both
    // empty where they could not be made or read.
    std::pair<QByteArray, QByteArray> dueCertificati(const QTemporaryDir& altra) const {
        // creaCertificato() gives back an empty text when it succeeds and an error otherwise,
        // hence the negation. The second certificate is for the same host, so that a refusal of it
        // comes from the certificate and not from a host name that does not match.
        if (!altra.isValid() ||
            !ServerGatewayProva::creaCertificato(altra.path(), ServerProva::host()).isEmpty())
            return {};
        QFile suo(certificato()), altro(altra.filePath("gateway.pem"));
        if (!suo.open(QIODevice::ReadOnly) || !altro.open(QIODevice::ReadOnly)) return {};
        return {suo.readAll(), altro.readAll()};
    }
    // The search is for the password exactly as written; changed forms of it (capitals, encoded)
    // are checked by comparing the whole text in the tests concerned. `password` must not be
    // empty, since every text contains the empty one. A failed QVERIFY marks the test as failed
    // but returns only from this helper, so the caller goes on.
    void nessunSegreto(const PagamentoCarta& c, const QString& password = Password) {
        for (const QString& m : messaggi)
            QVERIFY2(!m.contains(password), qPrintable(m));
        QVERIFY(!c.testoErrore().contains(password));
    }

private slots:
    // Runs once, before the tests. If the certificate cannot be made, Qt Test runs none of them,
    // as no gateway could be started.
    void initTestCase() {
        QVERIFY(cartella.isValid());
        QCOMPARE(ServerGatewayProva::creaCertificato(cartella.path(), ServerProva::host()), QString());
    }
    // Runs before every test and every data row. Port 0 leaves the choice of a free port to the
    // system, so the real one is known only from gateway->porta() after this.
    void init() {
        gateway = std::make_unique<ServerGatewayProva>();
        QVERIFY(gateway->ascolta(ServerProva::host(), 0, certificato(), cartella.filePath("gateway.key")));
        messaggi.clear();
    }
    // Runs after a failed test as well. The factory belongs to the class PagamentoCarta and
    // outlives any single component, so the one that
    // theInstalledComponentUsesTheInstallationsSettings installs has to be taken away here.
    void cleanup() {
        gateway.reset();
        PagamentoCarta::impostaFabbrica({});
    }

    void anAcceptedInitialisationSendsTheFormAndReadsIdAndPage() {
        // The id tests the decoding: "%2B" is a plus sign, so "PAY%2B0042" must come out as
        // "PAY+0042"; decoded twice it would become "PAY 0042".
        gateway->regola = [](const ServerGatewayProva::Richiesta&) {
            return risposta("paymentid=PAY%2B0042&paymentpage=https%3A%2F%2Fbanca.example%2Fpagina.jsp");
        };
        auto c = componente();
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Accettato);
        QCOMPARE(c->idPagamento(), QString("PAY+0042"));
        QCOMPARE(c->paginaPagamento(), QString("https://banca.example/pagina.jsp"));

        // The count comes first because first() needs a list that is not empty; a failed QCOMPARE
        // leaves the test here.
        QCOMPARE(gateway->richieste.size(), 1);
        const ServerGatewayProva::Richiesta& r = gateway->richieste.first();
        QCOMPARE(r.metodo, QString("POST"));
        QCOMPARE(r.percorso, QString("/IPGWeb/servlet/init"));
        QCOMPARE(r.tipoContenuto, QByteArray("application/x-www-form-urlencoded"));
        // Names and values are gathered into two lists in the order received, so that a field
        // missing, repeated or out of place fails the comparison, not only a wrong value.
        QStringList nomi, valori;
        for (const auto& [nome, valore] : r.campi) {
            nomi << nome;
            valori << valore;
        }
        QCOMPARE(nomi, Campi);
        // Starts at 3 to pass over the address, the port and the context, which are seen in the
        // connection and in the path instead. The first value expected is then "T0001", for "id".
        // The empty Udf4 is expected too: a field without a value is still sent.
        QStringList attesi;
        for (qsizetype i = 3; i < Valori.size(); ++i)
            attesi << Valori[i].second;
        QCOMPARE(valori, attesi);

        // Checked before the entries are read by index. The order is that of the steps:
        // connecting, the encrypted connection made, the answer received.
        QCOMPARE(messaggi.size(), 3);
        QCOMPARE(messaggi.first(), "Collegamento al sito di pagamento " + ServerProva::host() + ":" +
                                       QString::number(gateway->porta()) + " in corso...");
        QCOMPARE(messaggi[1], QString("Connessione sicura stabilita."));
        QCOMPARE(messaggi.last(), QString("Risposta ricevuta dal sito di pagamento."));
        nessunSegreto(*c);
    }

    // The extra certificates are the file's as it is at each payment, also when it changes between two
    // payments and after they were loaded ahead of the first: another certificate in its place is no longer
    // trusted, the gateway's own again is.
    void theExtraCertificatesFollowTheirFile() {
        gateway->regola = [](const ServerGatewayProva::Richiesta&) { return risposta(Accetta); };
        // Holds both the second certificate and fidati.pem, the file that the payments read, and
        // is removed with all of them at the end of the test.
        QTemporaryDir altra;
        const auto [suo, altro] = dueCertificati(altra);
        QVERIFY(!suo.isEmpty() && !altro.isEmpty());
        const QString file = altra.filePath("fidati.pem");
        // The file is closed when `f` goes out of scope, so its text is written out before the
        // payment that follows reads it.
        const auto scrivi = [&](const QByteArray& pem) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(pem);
        };
        const PagamentoCartaHttps::Opzioni opzioni{10000, file};
        // Makes a new component for each payment with the same options: what one payment loaded
        // can reach the next only through something kept outside the components, which is what
        // this test is about.
        const auto paga = [&] {
            return componente(ServerProva::host(), QString::number(gateway->porta()), opzioni)
                ->eseguiInizializzazione();
        };
        scrivi(suo);
        // The wait lets any work left on the global thread pool end before the first payment, so
        // that this payment comes after the loading and does not run beside it.
        PagamentoCartaHttps::prepara(opzioni);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(paga(), PagamentoCarta::Accettato);
        // The added newline changes nothing in the certificate, but gives the file another size
        // should the two certificates be equally long. Files of the same size have their own test
        // below.
        scrivi(altro + "\n");
        QCOMPARE(paga(), PagamentoCarta::SenzaRisposta);
        scrivi(suo);
        QCOMPARE(paga(), PagamentoCarta::Accettato);
        // Three payments but two requests: the one in the middle stopped at the certificate,
        // before the form was sent.
        QCOMPARE(gateway->richieste.size(), 2);
    }

    // The file read is told from the one before by its path, size and time of change together: another
    // certificate of the same size written in its place later, and two files of the same size and time
    // used in turn, are each read for what they hold.
    void theExtraCertificatesOfTheSameSizeAreToldApart_data() {
        QTest::addColumn<QString>("secondo"); // the second payment's file
        QTest::addColumn<int>("secondi");     // its time of change after the first's
        // Same path and same size, so only the time of change tells the two contents apart. The
        // minute is set on the file and not waited for.
        QTest::newRow("the same file, written again later") << "fidati.pem" << 60;
        // Same size and same time, so only the path tells the two files apart.
        QTest::newRow("another file of the same time") << "altri.pem" << 0;
    }
    void theExtraCertificatesOfTheSameSizeAreToldApart() {
        QFETCH(QString, secondo);
        QFETCH(int, secondi);
        gateway->regola = [](const ServerGatewayProva::Richiesta&) { return risposta(Accetta); };
        QTemporaryDir altra;
        auto [suo, altro] = dueCertificati(altra);
        // One more than the longer of the two, so both get at least one newline. With 1159 and
        // 1163 bytes, for example, `byte` is 1164 and they get 5 and 1.
        QVERIFY(!suo.isEmpty() && !altro.isEmpty());
        // Blank lines after the certificate make the two files the same size.
        const qsizetype byte = std::max(suo.size(), altro.size()) + 1;
        suo.append(byte - suo.size(), '\n');
        altro.append(byte - altro.size(), '\n');
        // Ten minutes back, so that the times set from it, at most two minutes later, are still in
        // the past.
        const QDateTime ora = QDateTime::currentDateTime().addSecs(-600);
        const auto scrivi = [&](const QString& nome, const QByteArray& pem, int dopo) {
            QFile f(altra.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Also confirms the premise of the test, that each text written is exactly `byte`
            // long.
            QCOMPARE(f.write(pem), byte);
            // Needed before the time is set: bytes still in the buffer would be written when the
            // file closes, and that writing would replace the time of change with the present one.
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(ora.addSecs(dopo), QFileDevice::FileModificationTime));
        };
        const auto paga = [&](const QString& nome) {
            const PagamentoCartaHttps::Opzioni opzioni{10000, altra.filePath(nome)};
            return componente(ServerProva::host(), QString::number(gateway->porta()), opzioni)
                ->eseguiInizializzazione();
        };
        scrivi("fidati.pem", suo, 0);
        QCOMPARE(paga("fidati.pem"), PagamentoCarta::Accettato);
        scrivi(secondo, altro, secondi);
        QCOMPARE(QFileInfo(altra.filePath(secondo)).size(), QFileInfo(altra.filePath("fidati.pem")).size());
        // Refused only if `altro` was really read: with the first file's certificates still in
        // use, this payment would be accepted.
        QCOMPARE(paga(secondo), PagamentoCarta::SenzaRisposta);
        // In the first row the other certificate has overwritten fidati.pem, so the gateway's own
        // is put back, at a third time, 120 seconds after the first. In the second row fidati.pem
        // was not touched, and is read again as it is.
        if (secondo == "fidati.pem") scrivi("fidati.pem", suo, 2 * secondi);
        QCOMPARE(paga("fidati.pem"), PagamentoCarta::Accettato);
        QCOMPARE(gateway->richieste.size(), 2);
    }

    void aRefusalGivesTheGatewaysText() {
        // Form-encoded on purpose: "+" stands for a blank and "%28" and "%29" for the brackets, so
        // the text compared below also shows that it was decoded.
        gateway->regola = [](const ServerGatewayProva::Richiesta&) {
            return risposta("error=Terminale+non+abilitato+%28codice+17%29");
        };
        auto c = componente();
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Rifiutato);
        QCOMPARE(c->testoErrore(), QString("Terminale non abilitato (codice 17)"));
        QCOMPARE(c->idPagamento(), QString());
        QCOMPARE(c->paginaPagamento(), QString());
        nessunSegreto(*c);
    }

    void answersThatAreNoAcceptance_data() {
        QTest::addColumn<int>("stato");
        QTest::addColumn<QByteArray>("corpo");
        // The outcome is kept as an int, with casts here and in the test, so that the enumeration
        // need not be known to Qt's meta-type system.
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("errore");
        QTest::newRow("HTTP 500") << 500 << QByteArray("guasto") << int(PagamentoCarta::SenzaRisposta)
                                  << "Il sito di pagamento ha risposto con il codice HTTP 500.";
        QTest::newRow("redirect not followed") << 302 << QByteArray() << int(PagamentoCarta::SenzaRisposta)
                                               << "Il sito di pagamento ha risposto con il codice HTTP 302.";
        // The presence of the field makes it a refusal, not its text: with nothing after "error="
        // the component gives a general text of its own, and not the one for an answer it cannot
        // understand.
        QTest::newRow("empty error") << 200 << QByteArray("error=") << int(PagamentoCarta::Rifiutato)
                                     << "Pagamento rifiutato dal sito di pagamento.";
        QTest::newRow("no id") << 200 << QByteArray("paymentpage=https%3A%2F%2Fbanca.example%2Fp")
                               << int(PagamentoCarta::Rifiutato) << NonValida;
        QTest::newRow("no page") << 200 << QByteArray("paymentid=1") << int(PagamentoCarta::Rifiutato)
                                 << NonValida;
        QTest::newRow("a file for page")
            << 200 << QByteArray("paymentid=1&paymentpage=file%3A%2F%2F%2Fetc%2Fpasswd")
            << int(PagamentoCarta::Rifiutato) << NonSicura;
        QTest::newRow("a script for page")
            << 200 << QByteArray("paymentid=1&paymentpage=javascript%3Aalert(1)")
            << int(PagamentoCarta::Rifiutato) << NonSicura;
        QTest::newRow("a plain http page")
            << 200 << QByteArray("paymentid=1&paymentpage=http%3A%2F%2Fbanca.example%2Fpagina.jsp")
            << int(PagamentoCarta::Rifiutato) << NonSicura;
        QTest::newRow("a plain http page with https in its query")
            << 200
            << "paymentid=1&paymentpage=" +
                   QUrl::toPercentEncoding("http://banca.example/pagina.jsp?ritorno=https://banca.example/")
            << int(PagamentoCarta::Rifiutato) << NonSicura;
        // Decodes to "https:/pagina.jsp": the scheme is right, but with a single slash the rest is
        // a path and there is no host to go to.
        QTest::newRow("a page without host")
            << 200 << QByteArray("paymentid=1&paymentpage=https%3A%2Fpagina.jsp")
            << int(PagamentoCarta::Rifiutato) << NonSicura;
        QTest::newRow("nonsense") << 200 << QByteArray("<html>ok</html>") << int(PagamentoCarta::Rifiutato)
                                  << NonValida;
    }
    void answersThatAreNoAcceptance() {
        QFETCH(int, stato);
        QFETCH(QByteArray, corpo);
        QFETCH(int, esito);
        QFETCH(QString, errore);
        // The redirect points back to this same gateway, so that following it would show as a
        // second request in the count at the end. It is built here because the port is not known
        // while the rows are made.
        const QByteArray altrove = "https://" + ServerProva::host().toLatin1() + ":" +
                                   QByteArray::number(gateway->porta()) + "/altrove";
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) {
            ServerGatewayProva::Risposta r = risposta(corpo, stato);
            if (stato == 302) r.altreIntestazioni = "Location: " + altrove + "\r\n";
            return r;
        };
        auto c = componente();
        QCOMPARE(int(c->eseguiInizializzazione()), esito);
        QCOMPARE(c->testoErrore(), errore);
        QCOMPARE(c->idPagamento(), QString());
        QCOMPARE(gateway->richieste.size(), 1);
    }

    // The payment id and page of an acceptance are taken only when the answer gives each once (or again
    // alike) and as UTF-8: an answer that gives two different ids, or bytes that are no UTF-8, is refused
    // rather than read one way or another.
    void theIdAndPageOfAnAcceptance_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("errore");
        const QByteArray pagina = "paymentpage=https%3A%2F%2Fbanca.example%2Fp";
        const int accettato = PagamentoCarta::Accettato;
        const int rifiutato = PagamentoCarta::Rifiutato;
        // A repetition is harmless when both values agree, so it is accepted and the id is given
        // once.
        QTest::newRow("the same id twice")
            << "paymentid=PAY1&" + pagina + "&paymentid=PAY1" << accettato << "PAY1" << QString();
        // Blanks around the id and the page, percent- or form-encoded, are no part of them.
        QTest::newRow("blanks around the id")
            << "paymentid=%20123%20&" + pagina << accettato << "123" << QString();
        QTest::newRow("blanks around the id and the page, form-encoded")
            << QByteArray("paymentid=++123+&paymentpage=%20https%3A%2F%2Fbanca.example%2Fp+") << accettato
            << "123" << QString();
        // "%C3%A81" is two encoded bytes, C3 A8 for "è", followed by a plain digit 1.
        QTest::newRow("an id beyond ASCII")
            << "paymentid=PAY%C3%A81&" + pagina << accettato << QString::fromUtf8("PAYè1") << QString();
        QTest::newRow("two different ids")
            << "paymentid=PAY1&" + pagina + "&paymentid=PAY2" << rifiutato << QString() << NonValida;
        // Field names are matched without regard to capitals. If they were not, PaymentID would
        // pass for an unknown field and PAY1 would be accepted in spite of the second id.
        QTest::newRow("two ids, named in other cases")
            << "paymentid=PAY1&" + pagina + "&PaymentID=PAY2" << rifiutato << QString() << NonValida;
        QTest::newRow("two different pages")
            << "paymentid=PAY1&" + pagina + "&paymentpage=https%3A%2F%2Faltra.example%2Fp" << rifiutato
            << QString() << NonValida;
        // The byte FF occurs nowhere in UTF-8. A lenient decoder would put a replacement character
        // in its place and give back an id that the gateway never sent.
        QTest::newRow("an id whose bytes are no UTF-8")
            << "paymentid=PAY%FF1&" + pagina << rifiutato << QString() << NonValida;
        // The literal is split after \xE8 because a hexadecimal escape takes all the hexadecimal
        // digits that follow: joined to the "1" it would be read as \xE81, which does not fit in a
        // char.
        QTest::newRow("an id whose raw bytes are no UTF-8") << "paymentid=PAY\xE8"
                                                               "1&" +
                                                                   pagina
                                                            << rifiutato << QString() << NonValida;
        // C0 AF is "/" (2F) written in two bytes where one is enough, a form that UTF-8 forbids.
        QTest::newRow("an id in overlong UTF-8")
            << "paymentid=PAY%C0%AF1&" + pagina << rifiutato << QString() << NonValida;
        // ED A0 80 would be U+D800, the first half of a surrogate pair, which is no character by
        // itself.
        QTest::newRow("an id of half a surrogate pair in UTF-8")
            << "paymentid=PAY%ED%A0%801&" + pagina << rifiutato << QString() << NonValida;
        // E8 opens a sequence of three bytes, and the text ends right after it.
        QTest::newRow("a page whose bytes are no UTF-8")
            << QByteArray("paymentid=PAY1&paymentpage=https%3A%2F%2Fbanca.example%2Fp%E8") << rifiutato
            << QString() << NonValida;
    }
    void theIdAndPageOfAnAcceptance() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, esito);
        QFETCH(QString, id);
        QFETCH(QString, errore);
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) { return risposta(corpo); };
        auto c = componente();
        QCOMPARE(int(c->eseguiInizializzazione()), esito);
        QCOMPARE(c->testoErrore(), errore);
        QCOMPARE(c->idPagamento(), id);
        // The rows need no column for the page: a row with an id is an accepted one, and all of
        // these give the same page. A refusal must leave both empty, also when only one of the two
        // was wrong.
        QCOMPARE(c->paginaPagamento(), id.isEmpty() ? QString() : QString("https://banca.example/p"));
        QCOMPARE(gateway->richieste.size(), 1);
    }

    // What the gateway sends beyond a few kilobytes is never read: the answer is refused at once.
    void aLongAnswerIsRefusedWithoutReadingIt_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QByteArray>("intestazioni");
        QTest::addColumn<bool>("senzaLunghezza");
        QTest::addColumn<QByteArray>("grezzo");
        // Begins like an ordinary refusal, so a component that read it all would show the
        // gateway's text; the one expected instead is the text about the length.
        const QByteArray lungo = "error=Errore+" + QByteArray(1 << 20, 'x');
        QTest::newRow("1 MB error text") << lungo << QByteArray() << false << QByteArray();
        QTest::newRow("1 MB to the end of the connection") << lungo << QByteArray() << true << QByteArray();
        // The size of the chunk is hexadecimal: 100000 is 1048576, the same as 1 << 20, so the
        // framing is correct and only the length is at fault.
        QTest::newRow("1 MB in chunks") << QByteArray() << QByteArray() << false
                                        << grezza("Transfer-Encoding: chunked\r\n",
                                                  "100000\r\n" + QByteArray(1 << 20, 'x') + "\r\n0\r\n\r\n");
        // The body is a good acceptance, so the header alone has to cause the refusal.
        QTest::newRow("a header of 1 MB") << Accetta << "X-Riempimento: " + QByteArray(1 << 20, 'y') + "\r\n"
                                          << false << QByteArray();
        // Each interim answer is only 25 bytes, but 2000 of them are 50000: a limit applied to
        // each one separately would never be reached.
        QTest::newRow("interim answers without end")
            << QByteArray() << QByteArray() << false
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(2000);
        // Only the 62 bytes of Accetta follow. The refusal has to come from the number announced,
        // or the answer would be reported as incomplete. The number does not fit in 32 bits
        // either.
        QTest::newRow("a length of 10 GB announced")
            << QByteArray() << QByteArray() << false << grezza("Content-Length: 10000000000\r\n", Accetta);
    }
    void aLongAnswerIsRefusedWithoutReadingIt() {
        QFETCH(QByteArray, corpo);
        QFETCH(QByteArray, intestazioni);
        QFETCH(bool, senzaLunghezza);
        QFETCH(QByteArray, grezzo);
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) {
            // Rows that fill `grezzo` leave `corpo` empty, since the raw text is then the whole
            // answer with its own header.
            return rispostaCome(corpo, grezzo, senzaLunghezza, Chiusura::Corretta, intestazioni);
        };
        auto c = componente();
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Rifiutato);
        QCOMPARE(c->testoErrore(), Troppo);
        QCOMPARE(c->idPagamento(), QString());
        QCOMPARE(gateway->richieste.size(), 1);
    }

    // An answer is taken only when its end is known; the page of one cut short is never given back.
    void onlyAWholeAnswerIsTaken_data() {
        QTest::addColumn<QByteArray>("grezzo"); // empty: the answer Accetta, framed as the next column says
        QTest::addColumn<bool>("senzaLunghezza");
        QTest::addColumn<int>("chiusura");
        QTest::addColumn<QString>("errore"); // empty: accepted
        // Kept as ints for the column, like the outcomes above, and turned back into Chiusura in
        // the test. The three differ in how the end shows: closed in full, dropped without TLS's
        // close message, or that message sent while the connection stays open.
        const int corretta = int(Chiusura::Corretta);
        const int senzaTls = int(Chiusura::SenzaTls);
        const int soloTls = int(Chiusura::SoloTls);
        const QByteArray pezzi = "Transfer-Encoding: chunked\r\n";
        // The length already tells where the answer ends, so the way the connection closes
        // afterwards does not matter.
        QTest::newRow("length, dropped after it") << QByteArray() << false << senzaTls << QString();
        QTest::newRow("to the end, TLS closed properly") << QByteArray() << true << corretta << QString();
        // Without a length, TLS's close message is the only proof that nothing was cut off. The
        // body that arrived is complete here, but the client cannot know it.
        QTest::newRow("to the end, dropped without TLS's close")
            << QByteArray() << true << senzaTls << Incompleta;
        // TLS's close message ends the answer, though the connection stays open for the client to end.
        QTest::newRow("to the end, TLS's close on a connection kept open")
            << QByteArray() << true << soloTls << QString();
        QTest::newRow("length, TLS's close on a connection kept open")
            << QByteArray() << false << soloTls << QString();
        // Chunks have an end of their own, the one of size zero. TLS's close message does not make
        // up for it when it is missing.
        QTest::newRow("chunks, the last one missing, TLS's close on a connection kept open")
            << grezza(pezzi, QByteArray::number(Accetta.size(), 16) + "\r\n" + Accetta + "\r\n") << false
            << soloTls << Incompleta;
        QTest::newRow("shorter than its length, TLS's close on a connection kept open")
            << grezza(lunghezza(200), Accetta) << false << soloTls << Incompleta;
        // The id that follows the body's length is no part of the answer.
        const QByteArray soloPagina = Accetta.mid(Accetta.indexOf("paymentpage="));
        // Within its length the answer has a page and no id, hence not valid. Were the bytes after
        // it read as well, the id 9 would complete it and it would be accepted.
        QTest::newRow("a payment id after the length")
            << grezza(lunghezza(soloPagina.size()), soloPagina + "&paymentid=9") << false << corretta
            << NonValida;
        // What arrives can be read as an id and a page on port 44 instead of 4443, both well
        // formed. Taking it would send the customer to a wrong address, so the missing end must
        // decide.
        QTest::newRow("cut in the port, dropped")
            << grezza("", "paymentid=1&paymentpage=https%3A%2F%2Fbanca.example%3A44") << false << senzaTls
            << Incompleta;
        QTest::newRow("shorter than its length")
            << grezza("Content-Length: 200\r\n", Accetta) << false << corretta << Incompleta;
        // The first chunk is 10 hexadecimal, 16 bytes, and ends inside the name "paymentpage"; the
        // second has the other 46 (2e), an extension after its size and a trailer line after the
        // last chunk. All of this is allowed, and the zero chunk makes the end known although the
        // connection is then dropped.
        QTest::newRow("chunks, whole")
            << grezza(pezzi, "10\r\n" + Accetta.left(16) + "\r\n" +
                                 QByteArray::number(Accetta.size() - 16, 16) + ";x=1\r\n" + Accetta.mid(16) +
                                 "\r\n0\r\nX-Coda: 1\r\n\r\n")
            << false << senzaTls << QString();
        QTest::newRow("chunks, the last one missing")
            << grezza(pezzi, QByteArray::number(Accetta.size(), 16) + "\r\n" + Accetta + "\r\n") << false
            << corretta << Incompleta;
        // Announces 100 hexadecimal, 256 bytes, of which 62 arrive.
        QTest::newRow("chunks, cut inside one")
            << grezza(pezzi, "100\r\n" + Accetta) << false << corretta << Incompleta;
        // A number parser that allows the "0x" prefix would read 16 here; a chunk's size is made
        // of hexadecimal digits alone.
        QTest::newRow("chunks, a size that is no number")
            << grezza(pezzi, "0x10\r\n" + Accetta) << false << corretta << NonValida;
        // The second length, 62, is the right one. With two that differ there is no telling where
        // the body ends, so neither is picked.
        QTest::newRow("two lengths") << grezza("Content-Length: 5\r\nContent-Length: " +
                                                   QByteArray::number(Accetta.size()) + "\r\n",
                                               Accetta)
                                     << false << corretta << NonValida;
        // Both ways of marking the end at once contradict each other, and the answer is refused
        // although its length is correct.
        QTest::newRow("a length and chunks")
            << grezza("Content-Length: " + QByteArray::number(Accetta.size()) + "\r\n" + pezzi, Accetta)
            << false << corretta << NonValida;
        QTest::newRow("no HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << corretta << NonValida;
        // The 100 answer is passed over and the 200 that follows it is the one that counts.
        QTest::newRow("an interim answer first")
            << "HTTP/1.1 100 Continue\r\n\r\n" +
                   grezza("Content-Length: " + QByteArray::number(Accetta.size()) + "\r\n", Accetta)
            << false << corretta << QString();
        QTest::newRow("closed with no answer")
            << QByteArray() << false << int(Chiusura::SenzaRisposta)
            << "Il sito di pagamento ha chiuso il collegamento senza rispondere.";
    }
    void onlyAWholeAnswerIsTaken() {
        QFETCH(QByteArray, grezzo);
        QFETCH(bool, senzaLunghezza);
        QFETCH(int, chiusura);
        QFETCH(QString, errore);
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) {
            // Accetta is always given, but counts only in the rows whose `grezzo` is empty.
            return rispostaCome(Accetta, grezzo, senzaLunghezza, Chiusura(chiusura));
        };
        auto c = componente();
        const int16_t stato = c->eseguiInizializzazione();
        // Whatever the gateway did, the initialisation went out once.
        QCOMPARE(gateway->richieste.size(), 1);
        QCOMPARE(c->testoErrore(), errore);
        if (errore.isEmpty()) {
            QCOMPARE(stato, PagamentoCarta::Accettato);
            QCOMPARE(c->paginaPagamento(), QString("https://banca.example:4443/p"));
        } else {
            // The rows differ in the outcome, a refusal or no answer, and the text compared above
            // already tells which case it is; here it matters that none is an acceptance and that
            // no page is given out.
            QVERIFY(stato != PagamentoCarta::Accettato);
            QCOMPARE(c->paginaPagamento(), QString());
        }
        // The connection the gateway kept open is ended by the client.
        if (Chiusura(chiusura) == Chiusura::SoloTls) QTRY_COMPARE(gateway->chiuseDalCliente, 1);
    }

    // The header and the body are read up to their limits, to the byte, and refused one byte beyond.
    void theAnswersLimitsHoldToTheByte_data() {
        QTest::addColumn<QByteArray>("grezzo");
        QTest::addColumn<QString>("errore"); // empty: accepted
        // Taken from the component, so the rows follow when a limit is changed; only their names,
        // which say 16 KiB, would have to be corrected.
        const qsizetype intestazione = PagamentoCartaHttps::MassimoIntestazione;
        const qsizetype corpo = PagamentoCartaHttps::MassimoCorpo;
        // Puts everything in one chunk: 16384 bytes are announced as "4000". The size line and the
        // final chunk come on top of that, so the row that is accepted shows that the limit counts
        // the body and not its framing.
        const auto aPezzi = [](const QByteArray& dati) {
            return grezza("Transfer-Encoding: chunked\r\n",
                          QByteArray::number(dati.size(), 16) + "\r\n" + dati + "\r\n0\r\n\r\n");
        };
        QTest::newRow("a header of 16 KiB") << conIntestazioneDi(intestazione) << QString();
        QTest::newRow("a header of 16 KiB and 1 byte") << conIntestazioneDi(intestazione + 1) << Troppo;
        QTest::newRow("a body of 16 KiB by its length")
            << grezza(lunghezza(corpo), corpoDi(corpo)) << QString();
        QTest::newRow("a body of 16 KiB and 1 byte by its length")
            << grezza(lunghezza(corpo + 1), corpoDi(corpo + 1)) << Troppo;
        QTest::newRow("a body of 16 KiB in chunks") << aPezzi(corpoDi(corpo)) << QString();
        QTest::newRow("a body of 16 KiB and 1 byte in chunks") << aPezzi(corpoDi(corpo + 1)) << Troppo;
        // With no length and no chunks the body ends with the connection, which the test has the
        // gateway close properly; the byte in excess must be noticed while reading, as no number
        // announces it.
        QTest::newRow("a body of 16 KiB to the end") << grezza({}, corpoDi(corpo)) << QString();
        QTest::newRow("a body of 16 KiB and 1 byte to the end") << grezza({}, corpoDi(corpo + 1)) << Troppo;
    }
    void theAnswersLimitsHoldToTheByte() {
        QFETCH(QByteArray, grezzo);
        QFETCH(QString, errore);
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) {
            return rispostaCome({}, grezzo, false, Chiusura::Corretta);
        };
        auto c = componente();
        const int16_t stato = c->eseguiInizializzazione();
        QCOMPARE(c->testoErrore(), errore);
        // An answer that is too long counts as a refusal, not as a missing answer: the gateway did
        // reply.
        QCOMPARE(stato, errore.isEmpty() ? PagamentoCarta::Accettato : PagamentoCarta::Rifiutato);
        QCOMPARE(c->paginaPagamento(),
                 errore.isEmpty() ? QString("https://banca.example:4443/p") : QString());
    }

    void theTerminalPasswordNeverShowsInTheErrorText_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("errore");
        QTest::newRow("as sent") << "error=" + QUrl::toPercentEncoding("Terminale non valido: " + Password)
                                 << "Terminale non valido: ********";
        // Hidden without regard to capitals, and only the password itself: the words and the full
        // stop around it stay.
        QTest::newRow("in capitals") << "error=" +
                                            QUrl::toPercentEncoding("Password " + Password.toUpper() + ".")
                                     << "Password ********.";
        // Encoded twice, so after the normal decoding the text still holds "p%40ss%26word%2B1". In
        // that form too it gives the password away, and it must be hidden.
        QTest::newRow("still encoded")
            << "error=" + QUrl::toPercentEncoding("echo=" + QUrl::toPercentEncoding(Password))
            << "echo=********";
        // Every occurrence is replaced, not just the first, and what stands between them is kept.
        QTest::newRow("twice") << "error=" + QUrl::toPercentEncoding(Password + "/" + Password)
                               << "********/********";
        // The zero-width space cannot be seen on the screen, where the password would look whole,
        // yet a plain search for it would find nothing.
        QTest::newRow("a zero-width space inside it")
            << "error=" +
                   QUrl::toPercentEncoding("Terminale non valido: p@ss" + QString(QChar(0x200B)) + "&word+1")
            << "Terminale non valido: ********";
        QTest::newRow("a line break inside it")
            << "error=" + QUrl::toPercentEncoding("echo: p@ss&\r\nword+1") << "echo: ********";
    }
    void theTerminalPasswordNeverShowsInTheErrorText() {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, errore);
        gateway->regola = [&](const ServerGatewayProva::Richiesta&) { return risposta(corpo); };
        auto c = componente();
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Rifiutato);
        QCOMPARE(c->testoErrore(), errore);
        nessunSegreto(*c);
    }

    // The status texts name the gateway's host and port: a terminal password that is one of them does not
    // show there either.
    void theTerminalPasswordNeverShowsInTheStatusTexts_data() {
        // The rows say only which of the two is used, because the gateway and its port do not
        // exist yet when they are made.
        QTest::addColumn<bool>("host"); // the password is the gateway's host, else its port
        QTest::newRow("the host for password") << true;
        QTest::newRow("the port for password") << false;
    }
    void theTerminalPasswordNeverShowsInTheStatusTexts() {
        QFETCH(bool, host);
        const QString porta = QString::number(gateway->porta());
        const QString password = host ? ServerProva::host() : porta;
        gateway->regola = [](const ServerGatewayProva::Richiesta&) { return risposta(Accetta); };
        auto c = componente();
        // Replaces the password that componente() took from Valori; the payment has not started
        // yet, so the new one is the one sent.
        c->imposta(V::PasswordTerminale, password);
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Accettato);
        // The hiding concerns the texts alone: the gateway must still receive the real password.
        QCOMPARE(gateway->richieste.first().campo("password"), password);
        nessunSegreto(*c, password);
        QCOMPARE(messaggi.size(), 3);
        // Only the part equal to the password is masked, the other one stays readable: with the
        // host for password the text ends in "********:" and the port.
        QCOMPARE(messaggi.first(), "Collegamento al sito di pagamento " +
                                       (host ? "********:" + porta : ServerProva::host() + ":********") +
                                       " in corso...");
    }

    // Only the beginning of the text is compared, as the reason after it depends on the system.
    void anUnreachableGatewayIsRefusedWithItsReason() {
        auto c = componente(ServerProva::indirizzoSenzaServer(), "8443", {10000, certificato()});
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::SenzaRisposta);
        QVERIFY2(c->testoErrore().startsWith("Impossibile collegarsi al sito di pagamento: "),
                 qPrintable(c->testoErrore()));
        QCOMPARE(c->idPagamento(), QString());
    }

    void aGatewaySlowerThanTheLimitIsRefusedWithoutWaitingForIt() {
        gateway->regola = [](const ServerGatewayProva::Richiesta&) {
            // The answer would be a good acceptance, 20 seconds later. The component stops after
            // half a second, and the 15 seconds allowed below are generous for a slow machine but
            // still shorter than the gateway's delay.
            return risposta("paymentid=1&paymentpage=https%3A%2F%2Fbanca.example%2Fp", 200, 20000);
        };
        auto c = componente(500);
        QElapsedTimer tempo;
        tempo.start();
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::TempoScaduto);
        QVERIFY2(tempo.elapsed() < 15000, qPrintable(QString::number(tempo.elapsed())));
        // The limit is shown in seconds with the Italian decimal comma: 500 milliseconds give
        // "0,5".
        QCOMPARE(c->testoErrore(), QString("Il sito di pagamento non ha risposto entro 0,5 secondi."));
        QCOMPARE(c->idPagamento(), QString());
        QCOMPARE(c->paginaPagamento(), QString());
    }

    void anUntrustedCertificateSendsNothing() {
        gateway->regola = [](const ServerGatewayProva::Richiesta&) {
            return risposta("paymentid=1&paymentpage=https%3A%2F%2Fbanca.example%2Fp");
        };
        // No file of extra certificates, so nothing vouches for the certificate the test made for
        // itself.
        auto c = componente(ServerProva::host(), QString::number(gateway->porta()), {10000, {}});
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::SenzaRisposta);
        QVERIFY2(c->testoErrore().startsWith("Impossibile collegarsi al sito di pagamento: "),
                 qPrintable(c->testoErrore()));
        // The connection ends during the TLS handshake, before the form with the terminal's
        // password is written.
        QCOMPARE(gateway->richieste.size(), 0);
        nessunSegreto(*c);
    }

    void badSettingsAreRefusedBeforeAnyConnection_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("certificati");
        QTest::addColumn<QString>("errore");
        QTest::newRow("port not a number") << "127.0.0.1"
                                           << "abc"
                                           << ""
                                           << "Indirizzo del sito di pagamento non valido (127.0.0.1:abc).";
        // A number, but beyond 65535, the highest port there is.
        QTest::newRow("port out of range") << "127.0.0.1"
                                           << "70000"
                                           << ""
                                           << "Indirizzo del sito di pagamento non valido (127.0.0.1:70000).";
        QTest::newRow("no host") << ""
                                 << "443"
                                 << ""
                                 << "Indirizzo del sito di pagamento non valido (:443).";
        QTest::newRow("a path for host")
            << "banca.example/x"
            << "443"
            << ""
            << "Indirizzo del sito di pagamento non valido (banca.example/x:443).";
        // Address and port are good here, so the file alone causes the refusal. A payment does not
        // go on without certificates that the settings ask for.
        QTest::newRow("certificates unreadable")
            << "127.0.0.1"
            << "443"
            << "/nessuna/cartella/cert.pem"
            << "Impossibile leggere i certificati del sito di pagamento: "
               "/nessuna/cartella/cert.pem";
    }
    void badSettingsAreRefusedBeforeAnyConnection() {
        QFETCH(QString, host);
        QFETCH(QString, porta);
        QFETCH(QString, certificati);
        QFETCH(QString, errore);
        auto c = componente(host, porta, {10000, certificati});
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::SenzaRisposta);
        QCOMPARE(c->testoErrore(), errore);
        // The first status text announces the connection, as the accepted payment shows, so no
        // text at all means that none was begun.
        QVERIFY(messaggi.isEmpty());
    }

    void theInstalledComponentUsesTheInstallationsSettings() {
        AmbienteProva ambiente;
        // The setting is in seconds and the option in milliseconds, hence 7000 below for "7".
        ambiente.scriviImpostazioni(
            {{"TempoMassimoPagamento", "7"}, {"CertificatiPagamento", certificato()}});
        const PagamentoCartaHttps::Opzioni o = PagamentoCartaHttps::opzioniInstallazione();
        QCOMPARE(o.tempoMassimoMs, 7000);
        QCOMPARE(o.fileCertificati, certificato());

        gateway->regola = [](const ServerGatewayProva::Richiesta&) {
            return risposta("paymentid=77&paymentpage=https%3A%2F%2Fbanca.example%2Fp");
        };
        PagamentoCartaHttps::installa();
        // crea() gives the base type, whatever the factory makes; the cast confirms that it is the
        // HTTPS component. It is not made by componente(), so the values are set here and its
        // status texts are not gathered.
        std::unique_ptr<PagamentoCarta> c = PagamentoCarta::crea();
        QVERIFY(dynamic_cast<PagamentoCartaHttps*>(c.get()));
        for (const auto& [valore, testo] : Valori)
            c->imposta(valore, testo);
        c->imposta(V::IndirizzoWeb, ServerProva::host());
        c->imposta(V::Porta, QString::number(gateway->porta()));
        // Accepted only if the component took its certificate file from the settings, since
        // nothing here passes it any options.
        QCOMPARE(c->eseguiInizializzazione(), PagamentoCarta::Accettato);
        QCOMPARE(c->idPagamento(), QString("77"));

        // A text that is no number falls back to 30 seconds. These settings no longer name a
        // certificate file, so the options read again must give an empty one and not the earlier
        // path.
        ambiente.scriviImpostazioni({{"TempoMassimoPagamento", "zero"}});
        QCOMPARE(PagamentoCartaHttps::opzioniInstallazione().tempoMassimoMs, 30000);
        QCOMPARE(PagamentoCartaHttps::opzioniInstallazione().fileCertificati, QString());
    }
};

QTEST_MAIN(TestPagamentoCartaHttps)
#include "tst_PagamentoCartaHttps.moc"
