/*
 * Reads a workbook by running a short Python script in a child process and turning the JSON it
 * prints into a CartellaLetta. Sheet names cover the whole workbook, cells just its first sheet.
 * The child's standard error decides the outcome: any text there ends the read before the JSON is
 * parsed, so errore must be checked before righe is used.
 */
#include "LetturaXls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// formatting_info=True is what makes xlrd load the fonts and formats looked up for each cell.
// Warnings go to stderr to keep stdout pure JSON, and json.dump escapes non-ASCII characters, so
// the child's locale cannot alter the text.
const char* const Lettore = R"(
import json, sys, xlrd
libro = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr, verbosity=0)
foglio = libro.sheet_by_index(0)
righe = []
for r in range(foglio.nrows):
    riga = []
    for c in range(foglio.ncols):
        cella = foglio.cell(r, c)
        xf = libro.xf_list[cella.xf_index]
        riga.append({"t": cella.ctype, "v": cella.value,
                     "f": libro.format_map[xf.format_key].format_str,
                     "b": bool(libro.font_list[xf.font_index].bold)})
    righe.append(riga)
json.dump({"fogli": libro.sheet_names(), "righe": righe}, sys.stdout)
)";

} // namespace

// `r` counts from 0 and must be a row that exists: at() does not tolerate one out of range.
QVariantList CartellaLetta::riga(int r) const {
    QVariantList valori;
    for (const Cella& c : righe.at(r))
        valori << c.valore;
    return valori;
}

CartellaLetta LeggiXls(const QString& percorso) {
    CartellaLetta letta;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(Lettore), percorso});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        letta.errore = QString::fromUtf8(p.readAllStandardError());
        // A program that fails to start, or is still running after two minutes, may have written
        // nothing; the fixed text keeps errore from looking like success.
        if (letta.errore.isEmpty()) letta.errore = QStringLiteral("xlrd did not finish");
        return letta;
    }
    // xlrd's warnings (an inconsistent compound file, a record it does not expect) count as failures.
    letta.errore = QString::fromUtf8(p.readAllStandardError());
    if (!letta.errore.isEmpty()) return letta;
    const QJsonObject radice = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue f : radice.value("fogli").toArray())
        letta.fogli << f.toString();
    for (const QJsonValue r : radice.value("righe").toArray()) {
        QVector<CartellaLetta::Cella> riga;
        for (const QJsonValue v : r.toArray()) {
            const QJsonObject o = v.toObject();
            CartellaLetta::Cella cella;
            // xlrd's cell type picks the conversion; types 0 and 6 leave valore invalid, which
            // tells an empty cell from one holding empty text.
            switch (o.value("t").toInt()) {
            case 0: // empty
            case 6: // blank
                break;
            case 1:
                cella.valore = o.value("v").toString();
                break;
            case 2:
                cella.valore = o.value("v").toDouble();
                cella.formato = o.value("f").toString();
                break;
            // Dates, for example (type 3), arrive as their serial number, with formato left empty.
            default:
                cella.valore = o.value("v").toVariant();
            }
            cella.grassetto = o.value("b").toBool();
            riga.push_back(cella);
        }
        letta.righe.push_back(riga);
    }
    return letta;
}
