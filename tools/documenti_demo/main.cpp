// Draws the demo's customer documents: for every row of lc_documenti whose file is missing it writes a
// one-page PDF (the distributor's heading, the kind, number and date of the document, the optician's
// name and a few lines) into the row. Run by tools/demo.sh after the demo rows are loaded.
//   documenti_demo HOST PASSWORD
#include "BinariDemo.h"
#include "FormatoItaliano.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Builds the PDF wholly in memory: the painter draws on the writer, the writer sends its output
// through the buffer, and the buffer appends to the byte array that is returned. An empty text
// argument just leaves its place on the page blank.
QByteArray documento(const QString& tipo, const QString& numero, const QDate& data, const QString& cliente,
                     const QString& ragioneSociale) {
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so the fixed offsets below are in points. The
    // resolution has to be set before the painter starts and before the width is read.
    pdf.setResolution(72);
    pdf.setTitle(tipo + " " + numero);
    pdf.setCreator(QStringLiteral("Lucenta (demo)"));
    QPainter p(&pdf);
    const int larghezza = pdf.width();
    // One font object serves the whole page. The painter keeps its own copy, so each change of
    // size or weight takes effect only at the next setFont.
    QFont f(QStringLiteral("DejaVu Sans"));

    p.fillRect(QRect(0, 0, larghezza, 70), QColor(0x00, 0x00, 0xC0));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 0, larghezza - 60, 70), Qt::AlignVCenter | Qt::AlignLeft, "LUCENTA S.p.A.");
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(30, 0, larghezza - 60, 70), Qt::AlignVCenter | Qt::AlignRight,
               "Distribuzione ottica\nDocumento dimostrativo");

    p.setPen(QColor(0x20, 0x20, 0x20));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(30, 95, larghezza - 60, 30), Qt::AlignLeft, tipo + " N. " + numero);
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    // A null date in the row becomes an invalid QDate, whose text is empty, so the line then reads
    // just "Data: ".
    p.drawText(QRect(30, 128, larghezza - 60, 20), Qt::AlignLeft, "Data: " + data.toString("dd/MM/yyyy"));
    p.drawText(QRect(30, 160, larghezza - 60, 40), Qt::AlignLeft,
               "Cliente: " + cliente + "\n" + ragioneSociale);

    const int y0 = 220;
    p.fillRect(QRect(30, y0, larghezza - 60, 22), QColor(0xE0, 0xE0, 0xE0));
    p.drawText(QRect(38, y0, 300, 22), Qt::AlignVCenter, "Descrizione");
    p.drawText(QRect(larghezza - 230, y0, 80, 22), Qt::AlignVCenter | Qt::AlignRight, "Quantità");
    p.drawText(QRect(larghezza - 140, y0, 100, 22), Qt::AlignVCenter | Qt::AlignRight, "Importo");
    // Sample lines, the same in each document. The amount is that of the whole line and is not
    // multiplied by the quantity: the total is 96.39 + 75.60 + 15.80 = 187.79.
    const struct {
        const char* descrizione;
        int quantita;
        double importo;
    } righe[] = {{"AQUAVISTA DAILY 30 PZ", 6, 96.39},
                 {"VISIOFLEX MENSILE 6 PZ", 4, 75.60},
                 {"AQUAVISTA SOLUZIONE UNICA 360 ML", 2, 15.80}};
    // The rows fall at 250, 274 and 298, which leaves y at 322; the rule at 326 and the total at
    // 332 follow from it, so they move down if lines are added.
    int y = y0 + 30;
    double totale = 0;
    for (const auto& r : righe) {
        p.drawText(QRect(38, y, 300, 20), Qt::AlignVCenter, QString::fromUtf8(r.descrizione));
        p.drawText(QRect(larghezza - 230, y, 80, 20), Qt::AlignVCenter | Qt::AlignRight,
                   QString::number(r.quantita));
        p.drawText(QRect(larghezza - 140, y, 100, 20), Qt::AlignVCenter | Qt::AlignRight,
                   FormattaImporto(r.importo));
        totale += r.importo;
        y += 24;
    }
    p.drawLine(30, y + 4, larghezza - 30, y + 4);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(larghezza - 300, y + 10, 260, 20), Qt::AlignVCenter | Qt::AlignRight,
               "Totale " + FormattaImporto(totale));
    // Ending the painter makes the writer finish the document, so this must come before the bytes
    // are returned.
    p.end();
    return byte;
}

} // namespace

// The lambda reads the columns by the names the query gives them, so the two change together. The
// left join keeps documents whose customer has no optician row. As only rows with a null file are
// selected, a second run leaves the files already written alone.
int main(int argc, char** argv) {
    return RiempiBinariDemo(
        argc, argv,
        {"documenti_demo", "documents",
         "Select d.id, d.tipo, d.numero_documento, d.data_documento, d.codice_cliente, o.ragione_sociale "
         "from lc_documenti d left join lc_ottici o on o.codice_ottico = d.codice_cliente "
         "where d.binario is null",
         "UPDATE lc_documenti SET binario = ? WHERE id = ?", [](const Recordset& rs) {
             return documento(rs.textOrEmpty("tipo"), rs.textOrEmpty("numero_documento"),
                              rs.value("data_documento").toDate(), rs.textOrEmpty("codice_cliente"),
                              rs.textOrEmpty("ragione_sociale"));
         }});
}
