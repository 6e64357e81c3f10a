// What is shown of a text from the bank gateway: the terminal password masked in every form the gateway
// may echo it in (encoded, in markup, in other forms of its letters, with long runs of blanks inside or
// its own blanks left out), also where the cut falls inside it and where invisible characters, blanks or
// line breaks stand between its characters; a text that cannot be looked through not shown at all, and a
// text without the password that can be shown as it came; the text kept to one line whatever line
// breaks it holds; and the generated table of the code points that show nothing, read back.
#include "TestoGateway.h"

#include "TabelleTestoGateway.h"

#include <QtTest>
#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

class TestTestoGateway : public QObject {
    Q_OBJECT

    // A table of a gateway's text, the password, and what is shown of the text.
    static void colonne() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("segreto");
        QTest::addColumn<QString>("mostrato");
    }
    static void confronta() {
        QFETCH(QString, testo);
        QFETCH(QString, segreto);
        QFETCH(QString, mostrato);
        QCOMPARE(TestoGatewayMostrato(testo, segreto), mostrato);
    }

private slots:
    void whatIsShownOfAGatewayText_data() {
        colonne();
        const QString segreto = "pass word";
        QTest::newRow("the password as it is")
            << "Parola pass word errata" << segreto << "Parola ******** errata";
        QTest::newRow("its blank form-encoded")
            << "echo: id=T1&pwd=pass+word&action=1" << segreto << "echo: id=T1&pwd=********&action=1";
        // A blank of the password's own may be left out, at its ends too.
        QTest::newRow("the password without its blank") << "Password errata" << segreto << "******** errata";
        QTest::newRow("a blank before and after the password, left out") << "id=demo-gateway."
                                                                         << " demo-gateway "
                                                                         << "id=********.";
        QTest::newRow("its blank percent-encoded") << "echo: pass%20word" << segreto << "echo: ********";
        // The cut falls inside the password: only the mask is cut.
        QTest::newRow("across the 400th character")
            << QString(396, 'a') + segreto + "bbbb" << segreto << QString(396, 'a') + "****" + QChar(0x2026);
        QTest::newRow("its form-encoded echo across the 400th character")
            << QString(395, 'a') + "pass+word" << segreto << QString(395, 'a') + "*****" + QChar(0x2026);
        QTest::newRow("line feeds") << "Errore 17\nTerminale\nnon abilitato" << segreto
                                    << "Errore 17 Terminale non abilitato";
        QTest::newRow("a run of line breaks is one blank")
            << "Errore 17\r\n\r\nTerminale" << segreto << "Errore 17 Terminale";
        QTest::newRow("line and paragraph separators")
            << "a" + QString(QChar(0x2028)) + "b" + QChar(0x2029) + "c" << segreto << "a b c";
        QTest::newRow("other control characters")
            << "a\tb\vc\fd" + QString(QChar(0x85)) + "e" << segreto << "a b c d e";
        // Folding the lines cannot join the password together.
        QTest::newRow("the password split by a line break")
            << "echo: pass\nword" << segreto << "echo: ********";
        QTest::newRow("400 characters are not cut") << QString(400, 'z') << segreto << QString(400, 'z');
        // Each place is masked, also one that begins inside the one before it.
        QTest::newRow("a second place overlapping the first") << "xababab"
                                                              << "abab"
                                                              << "x********";
        // No password: nothing is masked, and what shows nothing is still left out.
        QTest::newRow("an empty password") << "Er" + QString(QChar(0x200B)) + "rore 17"
                                           << ""
                                           << "Errore 17";
        QTest::newRow("a password of blanks and invisible characters")
            << "Er" + QString(QChar(0x200B)) + "rore 17"
            << " \t" + QString(QChar(0x200B)) << "Errore 17";

        // Characters that show nothing, or a break the screen shows as a blank, put inside the password:
        // what shows would read as the password.
        const QString gateway = "demo-gateway";
        const QString zws(QChar(0x200B)), morbido(QChar(0xAD));
        QTest::newRow("a zero-width space inside the password")
            << "Password de" + zws + "mo-gateway errata" << gateway << "Password ******** errata";
        QTest::newRow("a soft hyphen inside the password")
            << "Password demo-ga" + morbido + "teway errata" << gateway << "Password ******** errata";
        QTest::newRow("a format character after each of its characters")
            << "echo: " + QString("demo-gateway").split("").join(QChar(0x2060)) << gateway
            << "echo: ********";
        // Code points kept for more format characters, not assigned yet, and variation selectors show as
        // nothing too.
        QTest::newRow("a code point kept for format characters after each of its characters")
            << "echo: " + QString("demo-gateway").split("").join(QChar(0xFFF8)) << gateway
            << "echo: ********";
        // So do the Default_Ignorable code points of other categories: the combining grapheme joiner, the
        // Khmer inherent vowels, the Mongolian free variation selectors.
        for (const char32_t c : {U'\x2065', U'\xE0000', U'\xE0002', U'\xE0080', U'\xE01F0', U'\xE0FFF',
                                 U'\xFE0F', U'\x34F', U'\x17B4', U'\x17B5', U'\x180B', U'\x180F'}) {
            const QString nulla = QString::fromUcs4(&c, 1);
            QTest::addRow("U+%04X inside the password and in the text", unsigned(c))
                << "Er" + nulla + "rore: demo-" + nulla + "gateway" << gateway << "Errore: ********";
        }
        // Format characters that Unicode does not mark Default_Ignorable (the prepended concatenation
        // marks, the interlinear annotation characters, the Egyptian hieroglyph format controls) are
        // left out all the same.
        for (const char32_t c :
             {U'\x600', U'\x605', U'\x6DD', U'\x70F', U'\x890', U'\x891', U'\x8E2', U'\xFFF9', U'\xFFFA',
              U'\xFFFB', U'\x110BD', U'\x110CD', U'\x13430', U'\x13438'}) {
            const QString formato = QString::fromUcs4(&c, 1);
            QTest::addRow("format character U+%04X between the password's letters and in the text",
                          unsigned(c))
                << "Er" + formato + "rore: d" + formato + "emo-gate" + formato + "way" << gateway
                << "Errore: ********";
        }
        QTest::newRow("a line feed inside the password")
            << "echo: de\nmo-gateway" << gateway << "echo: ********";
        QTest::newRow("blanks, tabs and line breaks inside it")
            << "echo: d e\t\r\nmo-gate" + QString(QChar(0x2028)) + "  way." << gateway << "echo: ********.";
        QTest::newRow("in capitals, a line break inside")
            << "echo: DEMO-\nGATEWAY" << gateway << "echo: ********";
        // Characters that show as a blank though Unicode counts them as signs or letters.
        QTest::newRow("a blank Braille pattern inside the password")
            << "echo: demo-" + QString(QChar(0x2800)) + "gateway" << gateway << "echo: ********";
        QTest::newRow("Hangul fillers inside the password")
            << "echo: de" + QString(QChar(0x3164)) + "mo-gate" + QChar(0xFFA0) + "way" + QChar(0x115F) + "."
            << gateway << "echo: ********" + QString(QChar(0x115F)) + ".";
        // Case folded in full: "ß" reads as "ss", "SS" as "ß".
        QTest::newRow("its ß written SS")
            << "echo: WEISSBIER7" << QString::fromUtf8("Weißbier7") << "echo: ********";
        QTest::newRow("its SS written ß") << QString::fromUtf8("echo: straße1") << "STRASSE1"
                                          << "echo: ********";
        QTest::newRow("its ss written as the capital ß") << QString::fromUtf8("echo: STRAẞE1") << "strasse1"
                                                         << "echo: ********";
        QTest::newRow("form-encoded, a line break inside")
            << "echo: pass+\nword" << segreto << "echo: ********";
        QTest::newRow("percent-encoded, a zero-width space inside")
            << "echo: pass%2" + zws + "0word" << segreto << "echo: ********";
        QTest::newRow("the password's own blank as a line break and blanks")
            << "echo: pass \r\n word" << segreto << "echo: ********";
        // Only what stands between the password's characters is looked through.
        QTest::newRow("another character inside it is no password")
            << "demo_gateway e demo gateway" << gateway << "demo_gateway e demo gateway";
        QTest::newRow("half a surrogate pair before the password")
            << QString(QChar(0xD800)) + " demo-gateway" << gateway << QString(QChar(0xFFFD)) + " ********";
        QTest::newRow("format characters are dropped from what shows")
            << "Er" + zws + "rore" + QChar(0x202E) + " 17" + QChar(0xFEFF) << gateway << "Errore 17";
    }
    // The password in the forms a gateway may echo it in, each read as it shows once decoded: the text
    // shown is the one sent, with only the password masked.
    void thePasswordInAnEncodedForm_data() {
        colonne();
        const QString chiocciola = "p@ss!";
        const QString spazio = "pass word1";
        QTest::newRow("percent-encoded whole")
            << "password=%70%40%73%73%21&id=T1" << chiocciola << "password=********&id=T1";
        QTest::newRow("percent-encoded in part, as in a form body")
            << "id=T1&password=p%40ss!&action=1" << chiocciola << "id=T1&password=********&action=1";
        QTest::newRow("percent-encoded, small hexadecimal digits")
            << "echo: p%40SS%21." << chiocciola << "echo: ********.";
        QTest::newRow("a blank as +, the rest percent-encoded")
            << "password=%70ass+word%31" << spazio << "password=********";
        QTest::newRow("a % of the password's own") << "sconto 50%25 applicato"
                                                   << "50%"
                                                   << "sconto ******** applicato";
        QTest::newRow("a format character inside it, percent-encoded") << "echo: pass%E2%80%8Bword1"
                                                                       << "password1"
                                                                       << "echo: ********";
        QTest::newRow("percent-encoded twice") << "url=p%2540ss%2521" << chiocciola << "url=********";
        QTest::newRow("decimal character references")
            << "echo: p&#64;ss&#33;" << chiocciola << "echo: ********";
        QTest::newRow("hexadecimal character references")
            << "echo: &#x70;&#X40;ss&#x21;" << chiocciola << "echo: ********";
        QTest::newRow("named character references")
            << "echo: p&commat;ss&excl;" << chiocciola << "echo: ********";
        QTest::newRow("a reference without its semicolon")
            << "echo: p&#64ss!" << chiocciola << "echo: ********";
        QTest::newRow("a blank as a reference") << "echo: pass&nbsp;word1" << spazio << "echo: ********";
        QTest::newRow("a code point kept for format characters inside it, as a reference")
            << "echo: pass&#xE0080;word1" << spazio << "echo: ********";
        QTest::newRow("references, percent-encoded") << "p%26%2364%3Bss!" << chiocciola << "********";
        QTest::newRow("percent escapes written as references") << "p&#37;40ss!" << chiocciola << "********";
        QTest::newRow("full-width letters")
            << "echo: " + QString::fromUtf8("ｐ＠ｓｓ！") << chiocciola << "echo: ********";
        QTest::newRow("mathematical letters and a circled digit")
            << "echo: " + QString::fromUtf8("𝐩𝐚𝐬𝐬 𝐰𝐨𝐫𝐝①") << spazio << "echo: ********";
        QTest::newRow("a ligature") << "echo: " + QString::fromUtf8("ﬁne") << "fine"
                                    << "echo: ********";
        QTest::newRow("letters with their accents")
            << QString::fromUtf8("echo: pàss wõrd1") << spazio << "echo: ********";
        QTest::newRow("combining marks after the letters")
            << QString::fromUtf8("echo: pa\u0301s\u0308s wo\u0302rd1\u20DD") << spazio << "echo: ********";
        QTest::newRow("a named letter with its accent")
            << "echo: p&agrave;ss word1" << spazio << "echo: ********";
        QTest::newRow("a name of HTML's whole table")
            << "echo: pass&rarr;word1" << QString::fromUtf8("pass→word1") << "echo: ********";
        QTest::newRow("an older name without its semicolon")
            << "echo: &copy2024!" << QString::fromUtf8("©2024") << "echo: ********!";
        // A percent escape that is no UTF-8 is the Latin-1 character of its byte.
        QTest::newRow("a percent escape that is no UTF-8")
            << "echo: p%E0ss word1" << spazio << "echo: ********";
        QTest::newRow("an è as its Latin-1 byte")
            << "password=caff%E8123" << QString::fromUtf8("caffè123") << "password=********";
        QTest::newRow("an è as its Latin-1 byte, last")
            << "password=caff%E8" << QString::fromUtf8("caffè") << "password=********";
        QTest::newRow("half a UTF-8 character after it")
            << "echo: pass word1 %E2%80" << spazio << "echo: ******** %E2%80";
        // JSON string escapes.
        const QString gateway = "demo-gateway";
        QTest::newRow("JSON: an escaped solidus") << "{\"errore\":\"terminale demo\\/gateway\"}"
                                                  << "demo/gateway"
                                                  << "{\"errore\":\"terminale ********\"}";
        QTest::newRow("JSON: an escaped quotation mark") << "{\"e\":\"demo\\\"gateway\"}"
                                                         << "demo\"gateway"
                                                         << "{\"e\":\"********\"}";
        QTest::newRow("JSON: an escaped backslash") << "{\"e\":\"demo\\\\gateway\"}"
                                                    << "demo\\gateway"
                                                    << "{\"e\":\"********\"}";
        QTest::newRow("JSON: a \\u escape inside it") << "demo\\u002dgateway" << gateway << "********";
        QTest::newRow("JSON: every character a \\u escape")
            << "\"\\u0064\\u0065\\u006D\\u006F\\u002D\\u0067\\u0061\\u0074\\u0065\\u0077\\u0061\\u0079\""
            << gateway << "\"********\"";
        QTest::newRow("JSON: a surrogate pair")
            << "echo: p\\uD83D\\uDE00ss" << QString::fromUtf8("p😀ss") << "echo: ********";
        QTest::newRow("JSON escapes, percent-encoded") << "demo%5Cu002Dgateway" << gateway << "********";
        QTest::newRow("JSON, references and percent escapes inside each other")
            << "p\\u0026#x25;40ss!" << chiocciola << "********";
        QTest::newRow("eight layers of encoding, the most undone")
            << "url=p%2525252525252540ss%21" << chiocciola << "url=********";
        // Markup tags between its characters are left out, as a browser would show it.
        QTest::newRow("an empty pair of tags inside it") << "demo-<b></b>gateway" << gateway << "********";
        QString inTag;
        for (const QChar c : gateway)
            inTag += "<i>" + QString(c) + "</i>";
        QTest::newRow("each character in a tag of its own") << inTag << gateway << "<i>********</i>";
        QTest::newRow("a tag with attributes and a comment inside it")
            << "demo<span class=\"x\">-<!-- -->gateway</span>" << gateway << "********</span>";
        QTest::newRow("tags written as references")
            << "demo-&lt;b&gt;gateway&lt;/b&gt;" << gateway << "********&lt;/b&gt;";
        // What reads as a tag may be the password itself.
        QTest::newRow("the password in angle brackets")
            << "echo: <demo-gateway>" << gateway << "echo: <********>";
        // What is no encoding stays as it came.
        QTest::newRow("a % and an & that start nothing")
            << "sconto 50% e 10%Z; a=1&b=2; AT & T; &#; &" << spazio
            << "sconto 50% e 10%Z; a=1&b=2; AT & T; &#; &";
        QTest::newRow("encoded text without the password is shown as it came")
            << "Errore%20di%20rete&#33; 50%25" << spazio << "Errore%20di%20rete&#33; 50%25";
        QTest::newRow("backslashes that start no escape")
            << "percorso C:\\temp\\x41 \\u12G \\q \\" << spazio << "percorso C:\\temp\\x41 \\u12G \\q \\";
    }
    void thePasswordInAnEncodedForm() { confronta(); }

    // A text without the password, in the encodings a gateway writes its messages in, is shown as it came.
    void aTextWithoutThePasswordIsShownAsItCame_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("an è as its Latin-1 byte") << "Importo%20non%20valido%3A%20l%27importo%20%E8%20alto";
        QTest::newRow("a name of HTML's whole table") << "Carta rifiutata &rarr; contattare la banca";
        QTest::newRow("a name HTML does not know") << "echo: &pippo; &amp_x;";
        // "&Abreve" is a name HTML knows only with its ";": without it, no "Ă".
        QTest::newRow("a newer name without its semicolon") << "echo: p&Abrevess word1";
        QTest::newRow("eight layers of encoding, the most undone") << "Errore%2525252525252520di%20rete";
    }
    void aTextWithoutThePasswordIsShownAsItCame() {
        QFETCH(QString, testo);
        QCOMPARE(TestoGatewayMostrato(testo, "pass word1"), testo);
    }

    // Long runs of blanks after the start of the password: the password is found whatever stands between
    // its words, and never shown in the clear.
    void longRunsOfBlanksInsideThePassword_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("mostrato");
        for (const int blanchi : {2000, 6000}) {
            QTest::addRow("%d blanks", blanchi) << "pass" + QString(blanchi, ' ') + "word1"
                                                << "********";
            QTest::addRow("%d blanks and line breaks", blanchi)
                << "Errore: pass" + QString("\t \r\n").repeated(blanchi / 4) + "word1 errata"
                << "Errore: ******** errata";
            QTest::addRow("%d blanks, then no password", blanchi)
                << "pass" + QString(blanchi, ' ') + "wordX"
                << "pass" + QString(396, ' ') + QChar(0x2026);
        }
    }
    void longRunsOfBlanksInsideThePassword() {
        QFETCH(QString, testo);
        QFETCH(QString, mostrato);
        QCOMPARE(TestoGatewayMostrato(testo, "pass word1"), mostrato);
    }

    // A text that cannot be looked through to its end, or whose places of the password cannot be shown
    // masked, is not shown at all.
    void aTextThatCannotBeCheckedIsNotShown_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("segreto");
        const QString segreto = "pass word1";
        QTest::newRow("longer than the check reads")
            << QString(MassimoTestoVerificato, 'a') + " pass word1" << segreto;
        QTest::newRow("a reference to no character") << "echo: &#0;pass word1" << segreto;
        QTest::newRow("a reference past Unicode") << "echo: &#x110000;" << segreto;
        QTest::newRow("a reference to half a surrogate pair") << "echo: &#xD800;" << segreto;
        QTest::newRow("a reference with too many digits") << "echo: &#99999999999;" << segreto;
        QTest::newRow("a nine-digit hexadecimal reference") << "echo: &#x100000040;" << segreto;
        QTest::newRow("a JSON escape of half a surrogate pair") << "echo: \\uD83D\\u0041" << segreto;
        QTest::newRow("a JSON escape of the low half alone") << "echo: \\uDE00" << segreto;
        QTest::newRow("more layers of encoding than are undone") << "echo: p%252525252525252540ss" << segreto;
        // What stands before the mask and the mask read as the password again.
        QTest::newRow("the password read again in its mask") << "Errore: abab** riprovare"
                                                             << "ab**";
        // The cut at the 400th character leaves "&#50", a "2", of "&#500;" (a "G" with its accent).
        QTest::newRow("the password read in what the cut leaves") << QString(387, 'a') + "pass word&#500;"
                                                                  << "pass word2";
    }
    void aTextThatCannotBeCheckedIsNotShown() {
        QFETCH(QString, testo);
        QFETCH(QString, segreto);
        QCOMPARE(TestoGatewayMostrato(testo, segreto), QString::fromUtf8(TestoGatewayNonVerificato));
        // Without a password to look for there is nothing to hide.
        QCOMPARE(SenzaSegreto(testo, QString(QChar(0x200B))), testo);
    }

    // The generated table of the code points that show nothing, read back. Unicode 14.0.0 marks 4,174
    // code points Default_Ignorable_Code_Point; the ranges come in the order of their code points, apart
    // (adjacent ones joined), so that a range left out or ended early changes the total.
    void theTableOfWhatShowsNothingHolds4174CodePoints() {
        qint64 quanti = 0;
        const IntervalloPunti* prima = nullptr;
        for (const IntervalloPunti& r : IgnorabiliPredefiniti) {
            QVERIFY2(r.primo <= r.ultimo, qPrintable(QString::number(uint(r.primo), 16)));
            if (prima) QVERIFY2(r.primo > prima->ultimo + 1, qPrintable(QString::number(uint(r.primo), 16)));
            quanti += qint64(r.ultimo) - qint64(r.primo) + 1;
            prima = &r;
        }
        QCOMPARE(quanti, qint64(4174));
    }

    // Every code point's membership of the table, read against ICU's Unicode data, which the table was
    // not written from: a range shifted, widened or narrowed by one keeps the total and the code points
    // beside it, and shows here. ICU tells its own Unicode version (ICU 72, Debian 12's, tells 15.0): the
    // code points whose Default_Ignorable_Code_Point that version tells otherwise than 14.0.0 are listed
    // under it, and taken as 14.0.0 tells them. 15.0.0 changed none of them. A version not listed fails on
    // any difference, so that its changes are read and listed before the table is trusted against it.
    void everyCodePointIsInTheTableOfWhatShowsNothingAsIcuTellsIt() {
        UVersionInfo unicode;
        u_getUnicodeVersion(unicode);
        const QString versione = QString("%1.%2").arg(unicode[0]).arg(unicode[1]);
        const QHash<QString, QList<char32_t>> cambiatiDopo14 = {{"14.0", {}}, {"15.0", {}}};
        const QList<char32_t> cambiati = cambiatiDopo14.value(versione);
        QStringList diversi;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const bool nellaTabella =
                std::any_of(std::begin(IgnorabiliPredefiniti), std::end(IgnorabiliPredefiniti),
                            [c](const IntervalloPunti& r) { return c >= r.primo && c <= r.ultimo; });
            const bool perIcu = u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
            if (nellaTabella != (perIcu != cambiati.contains(c)))
                diversi << QString("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper() +
                               (nellaTabella ? " (in the table)" : " (not in the table)");
        }
        // A change of Unicode after 14.0.0 belongs in cambiatiDopo14, under the version ICU tells.
        QVERIFY2(diversi.isEmpty(),
                 qPrintable("ICU (Unicode " + versione +
                            (cambiatiDopo14.contains(versione) ? "" : ", whose changes are not listed") +
                            ") tells otherwise of " + diversi.join(", ")));
    }

    // Each range of the table: every code point of it shows nothing, but the Hangul fillers, which show
    // as a blank; the code points just outside it show, where they are no format characters.
    void eachRangeOfWhatShowsNothing_data() {
        QTest::addColumn<uint>("primo");
        QTest::addColumn<uint>("ultimo");
        for (const IntervalloPunti& r : IgnorabiliPredefiniti)
            QTest::addRow("U+%04X to U+%04X", uint(r.primo), uint(r.ultimo))
                << uint(r.primo) << uint(r.ultimo);
    }
    void eachRangeOfWhatShowsNothing() {
        QFETCH(uint, primo);
        QFETCH(uint, ultimo);
        const auto riempitivo = [](char32_t c) {
            return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
        };
        for (char32_t c = primo; c <= ultimo; ++c)
            QVERIFY2(NonSiVede(c) != riempitivo(c), qPrintable(QString::number(uint(c), 16)));
        for (const char32_t fuori : {char32_t(primo - 1), char32_t(ultimo + 1)})
            if (QChar::category(fuori) != QChar::Other_Format)
                QVERIFY2(!NonSiVede(fuori), qPrintable(QString::number(uint(fuori), 16)));
    }

    void whatIsShownOfAGatewayText() { confronta(); }
};

QTEST_MAIN(TestTestoGateway)
#include "tst_TestoGateway.moc"
