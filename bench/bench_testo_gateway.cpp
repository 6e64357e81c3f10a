// What the card-payment screen does to a gateway's text before it shows it (TestoGatewayMostrato: the
// terminal password looked for in the text and in each layer of encoding it carries, then the text on one
// line and cut): the worst of several runs for texts a gateway may send, up to the longest answer the payment
// component reads (16 KiB) and the longest text looked through (64 Ki characters): the password with runs
// of 2,000 and 6,000 blanks inside it, blanks after its first word with no password to follow, a text
// percent-encoded three times over, letters with accents and full-width letters, every character a JSON
// "\uXXXX" escape, a markup tag around every character, and "&" before names HTML does not know, each
// of the last three at 16 KiB and at 64 Ki characters, to show the time grows as the text does. Needs no
// server (the arguments bench/run.sh gives are not used).
//   bench_testo_gateway [HOST PASSWORD]
#include "TestoGateway.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>

int main() {
    const QString segreto = "pass word1";
    const auto tre = [](QString t) {
        for (int i = 0; i < 3; ++i)
            t = QString::fromLatin1(t.toUtf8().toPercentEncoding());
        return t;
    };
    const auto json = [](const QString& t) {
        QString fuori;
        for (const QChar c : t)
            fuori += QString::asprintf("\\u%04X", c.unicode());
        return fuori;
    };
    const auto marcato = [](const QString& t) {
        QString fuori;
        for (const QChar c : t)
            fuori += "<b>" + QString(c) + "</b>";
        return fuori;
    };
    const QString parola = "pass word1 ";
    const QString ignoto = "&CounterClockwiseContourIntegra ";
    const struct {
        const char* nome;
        QString testo;
    } casi[] = {
        {"the password, 2,000 blanks inside", "pass" + QString(2000, ' ') + "word1"},
        {"the password, 6,000 blanks inside", "pass" + QString(6000, ' ') + "word1"},
        {"16 KiB: its first word, then blanks", "pass" + QString(16 * 1024 - 4, ' ')},
        {"16 KiB: words and blanks, no password", QString("pass ").repeated(16 * 1024 / 5)},
        {"16 KiB: percent-encoded three times", tre(QString("pass word1 ").repeated(720)).left(16 * 1024)},
        {"64 Ki: accents and full-width letters",
         QString::fromUtf8("pàss ｗｏｒｄ１ ").repeated(64 * 1024 / 13).left(MassimoTestoVerificato)},
        {"16 KiB: every character a JSON escape", json(parola).repeated(16 * 1024 / 66 + 1).left(16 * 1024)},
        {"64 Ki: every character a JSON escape", json(parola).repeated(64 * 1024 / 66 + 1).left(64 * 1024)},
        {"16 KiB: a tag around every character",
         marcato(parola).repeated(16 * 1024 / 88 + 1).left(16 * 1024)},
        {"64 Ki: a tag around every character", marcato(parola).repeated(64 * 1024 / 88 + 1).left(64 * 1024)},
        {"16 KiB: names HTML does not know", ignoto.repeated(16 * 1024 / 32)},
        {"64 Ki: names HTML does not know", ignoto.repeated(64 * 1024 / 32)},
    };
    constexpr int Giri = 10;
    for (const auto& caso : casi) {
        qint64 peggiore = 0;
        QString mostrato;
        for (int i = 0; i < Giri; ++i) {
            QElapsedTimer t;
            t.start();
            mostrato = TestoGatewayMostrato(caso.testo, segreto);
            peggiore = std::max(peggiore, t.nsecsElapsed());
        }
        std::printf("%-42s %6lld chars  %8.4f s in the worst of %d runs  (masked: %s)\n", caso.nome,
                    static_cast<long long>(caso.testo.size()), peggiore / 1e9, Giri,
                    mostrato.contains(QLatin1String(SegretoMascherato)) ? "yes" : "no");
    }
    return 0;
}
