#include "TestoGateway.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <algorithm>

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
    // Masked before it is cut: a cut first could leave the start of the secret at the end.
    QString mostrato = SenzaSegreto(testo, segreto);
    if (mostrato.size() > MassimoTestoGateway) {
        mostrato.truncate(MassimoTestoGateway);
        // Not half of a surrogate pair at the end.
        if (mostrato.back().isHighSurrogate()) mostrato.chop(1);
        mostrato += QChar(0x2026);
    }
    for (QChar& c : mostrato)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n')) c = QLatin1Char(' ');
    return mostrato;
}
