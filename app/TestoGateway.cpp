#include "TestoGateway.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// What a label or a message box would start a new line at.
bool aCapo(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f') || c == QChar(0x85) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// One line: each run of line breaks becomes one blank, every other control character a blank.
QString SuUnaRiga(const QString& testo) {
    QString riga;
    riga.reserve(testo.size());
    bool dopoACapo = false;
    for (const QChar c : testo) {
        const bool interruzione = aCapo(c);
        if (!interruzione || !dopoACapo)
            riga += interruzione || c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
        dopoACapo = interruzione;
    }
    return riga;
}

// The code point at `i` of `testo` and how many UTF-16 units it takes (2 for a surrogate pair).
std::pair<char32_t, qsizetype> PuntoDiCodice(const QString& testo, qsizetype i) {
    if (testo[i].isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(testo[i], testo[i + 1]), 2};
    return {testo[i].unicode(), 1};
}

// What may stand between two characters of the secret and leave it readable once shown on one line:
// blanks, line breaks and control characters, which all show as blanks.
const QString Separatore = QStringLiteral("[\\s\\p{Cc}]");

bool separatore(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
}

// A pattern that finds `forma` with any run of separators between two of its characters; a separator
// of its own stands for a run of one or more.
QString ModelloSparso(const QString& forma) {
    QStringList pezzi;
    for (qsizetype i = 0; i < forma.size();) {
        const auto [c, lungo] = PuntoDiCodice(forma, i);
        pezzi << (separatore(c) ? Separatore + QLatin1Char('+')
                                : QRegularExpression::escape(QStringView(forma).sliced(i, lungo)));
        i += lungo;
    }
    return QStringLiteral("(?:") + pezzi.join(Separatore + QLatin1Char('*')) + QLatin1Char(')');
}

// `testo` without its format characters (Unicode category Cf), and with the replacement character for
// half a surrogate pair: the patterns that find the secret read valid UTF-16 only.
QString SenzaFormato(const QString& testo) {
    QString senza;
    senza.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size();) {
        const auto [c, lungo] = PuntoDiCodice(testo, i);
        const QChar::Category categoria = QChar::category(c);
        if (categoria == QChar::Other_Surrogate)
            senza += QChar::ReplacementCharacter;
        else if (categoria != QChar::Other_Format)
            senza += QStringView(testo).sliced(i, lungo);
        i += lungo;
    }
    return senza;
}

} // namespace

QString SenzaSegreto(QString testo, const QString& segreto) {
    testo = SenzaFormato(testo);
    const QString chiaro = SenzaFormato(segreto);
    if (chiaro.isEmpty()) return testo;
    // The secret as it shows (without format characters) and, encoded, as it was sent.
    QStringList forme;
    for (const QString& s : {chiaro, segreto}) {
        QByteArray modulo = QUrl::toPercentEncoding(s, " ");
        modulo.replace(' ', '+');
        forme << s << QString::fromLatin1(QUrl::toPercentEncoding(s)) << QString::fromLatin1(modulo);
    }
    forme.removeDuplicates();
    // The longest form first, so that a shorter one inside it does not leave pieces behind.
    std::sort(forme.begin(), forme.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList modelli;
    for (const QString& forma : forme)
        modelli << ModelloSparso(forma);
    const QRegularExpression modello(modelli.join(QLatin1Char('|')),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    return testo.replace(modello, QLatin1String(SegretoMascherato));
}

QString TestoGatewayMostrato(const QString& testo, const QString& segreto) {
    // Masked before it is cut: a cut first could leave the start of the secret at the end.
    QString mostrato = SuUnaRiga(SenzaSegreto(testo, segreto));
    if (mostrato.size() > MassimoTestoGateway) {
        mostrato.truncate(MassimoTestoGateway);
        // Not half of a surrogate pair at the end.
        if (mostrato.back().isHighSurrogate()) mostrato.chop(1);
        mostrato += QChar(0x2026);
    }
    return mostrato;
}
