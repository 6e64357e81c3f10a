#include "TestoGateway.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <algorithm>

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

} // namespace

QString SenzaSegreto(QString testo, const QString& segreto) {
    if (segreto.isEmpty()) return testo;
    QByteArray modulo = QUrl::toPercentEncoding(segreto, " ");
    modulo.replace(' ', '+');
    // The longest form first, so that a shorter one inside it does not leave pieces behind.
    QStringList forme{segreto, QString::fromLatin1(QUrl::toPercentEncoding(segreto)),
                      QString::fromLatin1(modulo)};
    forme.removeDuplicates();
    std::sort(forme.begin(), forme.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& forma : forme)
        testo.replace(forma, QLatin1String(SegretoMascherato), Qt::CaseInsensitive);
    return testo;
}

QString TestoGatewayMostrato(const QString& testo, const QString& segreto) {
    // Masked before it is cut: a cut first could leave the start of the secret at the end. Masked again
    // once on one line, where a line break put inside the secret has become the blank it may hold.
    QString mostrato = SenzaSegreto(SuUnaRiga(SenzaSegreto(testo, segreto)), segreto);
    if (mostrato.size() > MassimoTestoGateway) {
        mostrato.truncate(MassimoTestoGateway);
        // Not half of a surrogate pair at the end.
        if (mostrato.back().isHighSurrogate()) mostrato.chop(1);
        mostrato += QChar(0x2026);
    }
    return mostrato;
}
