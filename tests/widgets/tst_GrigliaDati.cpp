// The data grid: columns by position and by key with the missing-column error, cells with the heading
// row and Null, widths in twips, hidden columns, captions, the currency format, alignments, row colours
// (also as painted), the current row following the recordset, its signals, the keys it hands on, a
// design-time layout, and a grid bound to a data control over the real articles table.
#include "AmbienteProva.h"
#include "ColoriVb.h"
#include "ControlloDati.h"
#include "Errore.h"
#include "GrigliaDati.h"
#include "NumeroErrore.h"
#include "Recordset.h"
#include "ServerProva.h"
#include "TabellaDati.h"
#include "Twips.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

using Tipo = TabellaDati::Tipo;
using Cella = std::optional<QByteArray>;

// Five fields, four rows; row 3 has Null in CONF and in NOTE, row 2 empty text in NOTE.
std::shared_ptr<TabellaDati> articoli() {
    // The column types decide how the cell texts below are read: "1234.5000" in a decimal column
    // comes back as the number 1234.5, and "12" in a whole-number column as a 64-bit integer.
    auto t = std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>{{"GENERE", Tipo::Testo},
                                                                         {"CODICE", Tipo::Testo},
                                                                         {"CONF", Tipo::Decimale},
                                                                         {"PEZZI_CARTONE", Tipo::Intero},
                                                                         {"NOTE", Tipo::Testo}});
    const QList<QList<Cella>> righe{{"LAC", "A1", "1234.5000", "12", "12,5"},
                                    {"LAC", "A2", "0.5000", "-3", ""},
                                    {"LAC", "A3", std::nullopt, "7", std::nullopt},
                                    {"LAC", "A4", "-2.2500", "0", "nota"}};
    // Cells are added without a position, so their order alone places them: every row must supply
    // exactly five, or all later cells move into the wrong column.
    for (const auto& riga : righe)
        for (const Cella& c : riga) {
            // An empty text still counts as a cell, with size 0. Only a missing value goes through
            // cellaNulla, which keeps Null and "" apart for the tests.
            if (c)
                t->cella(c->constData(), c->size());
            else
                t->cellaNulla();
        }
    return t;
}

QString mostrato(const GrigliaDati& g, int record, int colonna) {
    // The record counts from 0 and leaves out the heading, as the model's rows do. The same cell
    // is one row further down in cellAt: record 2 here is row 3 there.
    return g.model()->index(record, colonna).data(Qt::DisplayRole).toString();
}

Qt::Alignment allineamento(const GrigliaDati& g, int record, int colonna) {
    return Qt::Alignment(g.model()->index(record, colonna).data(Qt::TextAlignmentRole).toInt());
}

Qt::Alignment allineamentoIntestazione(const GrigliaDati& g, int colonna) {
    return Qt::Alignment(g.model()->headerData(colonna, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
}

// A parent that records the keys its child grid handed on.
class Contenitore : public QWidget {
public:
    QList<int> tasti;

protected:
    // Qt passes a key event on to the parent when the child ignores it, so what lands here is what
    // the grid did not use. The base class is not called, and the event stops here.
    void keyPressEvent(QKeyEvent* e) override { tasti << e->key(); }
};

} // namespace

// Each test starts with a new grid bound to a new copy of the four articles. Three ways of
// counting meet here: columns() counts from 1, cellAt() has the heading as row 0 and columns from
// 0, and the model counts records and columns from 0.
class TestGrigliaDati : public QObject {
    Q_OBJECT

    Recordset rs;
    // Bound to the address of rs, so it must not outlive the recordset.
    std::unique_ptr<GrigliaDati> griglia;

private slots:
    void init() {
        // Qt Test runs init before every test function and again for each data row, so hidden
        // columns, captions or colours set by one test cannot reach the next. The recordset is
        // replaced while no grid is bound to it, because cleanup has already removed the last one.
        rs = Recordset(articoli());
        griglia = std::make_unique<GrigliaDati>();
        griglia->resize(700, 300);
        griglia->setDataSource(&rs);
    }
    void cleanup() { griglia.reset(); }

    void colonnePerPosizioneDaUno() {
        // Without a design layout the columns come from the fields, one for each and in the same
        // order, with the field name serving as key, field and caption.
        QCOMPARE(griglia->columnCount(), 5);
        QCOMPARE(griglia->columns(1).key(), QString("GENERE"));
        QCOMPARE(griglia->columns(3).dataField(), QString("CONF"));
        QCOMPARE(griglia->columns(5).colIndex(), 5);
        QCOMPARE(griglia->columns(5).caption(), QString("NOTE"));
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!griglia->columns(k).hidden());
    }

    void posizioneOltreLaFine_data() {
        QTest::addColumn<int>("posizione");
        QTest::newRow("one past the last") << 6;
        QTest::newRow("far past") << 51;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
    }
    void posizioneOltreLaFine() {
        QFETCH(int, posizione);
        QCOMPARE(numeroErrore([&] { griglia->columns(posizione); }), -2147213308);
        // The same column counted from 0: position 6 becomes 5, and position 0 becomes -1. Both
        // ways of access must raise the same missing-column number.
        QCOMPARE(numeroErrore([&] { griglia->cellAt(1, posizione - 1); }), -2147213308);
    }

    void colonnePerChiaveSenzaMaiuscole() {
        QCOMPARE(griglia->columns("pezzi_cartone").colIndex(), 4);
        QCOMPARE(griglia->columns("Codice").colIndex(), 2);
        QCOMPARE(griglia->indiceColonna("note"), 5);
        // A missing key gives 0, which no column has since positions start at 1. Asking for the
        // column itself raises the error instead, so indiceColonna is the way to test whether a
        // column is there.
        QCOMPARE(griglia->indiceColonna("Maga11"), 0);
        QCOMPARE(numeroErrore([&] { griglia->columns("Maga11"); }), -2147213308);
        // A key column and a position column are the same column.
        griglia->columns("conf").setCaption("Conf 1p");
        QCOMPARE(griglia->columns(3).caption(), QString("Conf 1p"));
    }

    void campiDelloStessoNome() {
        // select a.CODICE, b.CODICE: two columns, each with its own field; the key finds the first.
        auto t = std::make_shared<TabellaDati>(
            QVector<TabellaDati::Colonna>{{"CODICE", Tipo::Testo}, {"codice", Tipo::Testo}});
        // Two cells in a table of two columns make one row, "A" under the first field and "B"
        // under the second.
        t->cella("A", 1);
        t->cella("B", 1);
        Recordset doppio(t);
        griglia->setDataSource(&doppio);
        QCOMPARE(griglia->cellAt(1, 0), QVariant(QString("A")));
        // The cell has to be read by the field's position. A lookup by name ignores case and would
        // find the first field for both columns, giving "A" twice.
        QCOMPARE(griglia->cellAt(1, 1), QVariant(QString("B")));
        QCOMPARE(griglia->columns("CODICE").colIndex(), 1);
    }

    void maniglieDopoUnaNuovaLegatura() {
        // A handle taken before the new binding, used after it. The new recordset has one field,
        // so position 5 is gone, and each use must raise the missing-column error and not reach
        // for a column that no longer exists.
        ColonnaGriglia quinta = griglia->columns(5);
        Recordset corto(
            std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>{{"GENERE", Tipo::Testo}}));
        griglia->setDataSource(&corto);
        QCOMPARE(numeroErrore([&] { quinta.setHidden(true); }), -2147213308);
        QCOMPARE(numeroErrore([&] { quinta.style().setFormat("Currency"); }), -2147213308);
    }

    void celleConRigaDiIntestazione() {
        // Four records and the heading row.
        QCOMPARE(griglia->rowCount(), 5);
        QCOMPARE(griglia->cellAt(0, 1), QVariant(QString("CODICE")));
        QCOMPARE(griglia->cellAt(1, 1), QVariant(QString("A1")));
        QCOMPARE(griglia->cellAt(4, 1), QVariant(QString("A4")));
        // QVariant compares as a value of its own type, hence the qlonglong, which is what a
        // whole-number field yields.
        QCOMPARE(griglia->cellAt(1, 3), QVariant(qlonglong(12)));
        QCOMPARE(griglia->cellAt(1, 2).toDouble(), 1234.5);
        // Row 4 is the last record, so 5 is the first row out of range. A wrong row raises 9, a
        // different number from that of a wrong column.
        QCOMPARE(numeroErrore([&] { griglia->cellAt(5, 0); }), 9);
        QCOMPARE(numeroErrore([&] { griglia->cellAt(-1, 0); }), 9);
    }

    void nullTenutoDistintoDalTestoVuoto() {
        // Null is told by an invalid QVariant, so callers must test isValid(): toString() gives an
        // empty text for both Null and "".
        const QVariant nullo = griglia->cellAt(3, 4);
        QVERIFY(!nullo.isValid());
        const QVariant vuoto = griglia->cellAt(2, 4);
        QVERIFY(vuoto.isValid());
        QCOMPARE(vuoto.toString(), QString());
        QVERIFY(!griglia->cellAt(3, 2).isValid());
        // The same cell as in the line above, counted as the model does. On the screen Null shows
        // as an empty text.
        QCOMPARE(mostrato(*griglia, 2, 2), QString());
    }

    void righeSenzaArticoli() {
        Recordset vuoto(
            std::make_shared<TabellaDati>(QVector<TabellaDati::Colonna>{{"GENERE", Tipo::Testo}}));
        griglia->setDataSource(&vuoto);
        QCOMPARE(griglia->rowCount(), 1);
        QCOMPARE(griglia->cellAt(0, 0), QVariant(QString("GENERE")));
        QCOMPARE(numeroErrore([&] { griglia->cellAt(1, 0); }), 9);
        // With no records there is no current one, and -1 says so; 0 would mean the first record.
        QCOMPARE(griglia->recordCorrente(), -1);
        // A recordset without any table has no fields either. The heading row is counted all the
        // same, so rowCount() does not fall below 1 here.
        Recordset niente;
        griglia->setDataSource(&niente);
        QCOMPARE(griglia->rowCount(), 1);
        QCOMPARE(griglia->columnCount(), 0);
    }

    void larghezzeInTwips() {
        ColonnaGriglia c = griglia->columns(2);
        c.setWidth(800);
        // The width set is remembered as given. At 15 twips to a pixel 800 becomes 53 pixels, and
        // working back from those would give 795.
        QCOMPARE(c.width(), 800);
        QCOMPARE(griglia->horizontalHeader()->sectionSize(1), 53);
        c.setWidth(1500);
        QCOMPARE(griglia->horizontalHeader()->sectionSize(1), 100);
        QCOMPARE(c.width(), 1500);
        // A width the user dragged is read back in twips.
        griglia->horizontalHeader()->resizeSection(1, 40);
        // The user's own resizing replaces the remembered width: 40 pixels times 15 are 600 twips.
        QCOMPARE(c.width(), 600);
    }

    void larghezzaZeroNonNasconde() {
        ColonnaGriglia c = griglia->columns(4);
        // Width 0 and hidden are two separate states. A column of width 0 still counts as shown,
        // which matters to code that goes by hidden(), so setWidth(0) must not call the view's own
        // hiding.
        c.setWidth(0);
        QCOMPARE(c.width(), 0);
        QVERIFY(!c.hidden());
        QVERIFY(!griglia->isColumnHidden(3));
        QCOMPARE(griglia->horizontalHeader()->sectionSize(3), 0);
        QCOMPARE(griglia->cellAt(1, 3), QVariant(qlonglong(12)));
    }

    void colonneNascoste() {
        ColonnaGriglia c = griglia->columns(3);
        c.setWidth(900);
        c.setHidden(true);
        QVERIFY(c.hidden());
        QVERIFY(griglia->isColumnHidden(2));
        // A width set while hidden applies when the column is shown again.
        c.setWidth(1200);
        QCOMPARE(c.width(), 1200);
        c.setHidden(false);
        QVERIFY(!griglia->isColumnHidden(2));
        QCOMPARE(griglia->horizontalHeader()->sectionSize(2), 80);
        // Hidden columns still give their cells.
        griglia->columns(1).setHidden(true);
        // Hiding does not renumber the cells: column 0 is still GENERE.
        QCOMPARE(griglia->cellAt(2, 0), QVariant(QString("LAC")));
    }

    void legaturaRifaColonne() {
        // Every kind of change is made first, so that the binding has something to undo: hiding,
        // caption, format and width. This holds for columns made from the fields; a design layout
        // is kept, as disposizioneDiProgetto shows.
        griglia->columns(2).setHidden(true);
        griglia->columns(3).setCaption("Conf 1p");
        griglia->columns(3).style().setFormat("Currency");
        griglia->columns(4).setWidth(0);
        griglia->reBind();
        QVERIFY(!griglia->columns(2).hidden());
        QVERIFY(!griglia->isColumnHidden(1));
        QCOMPARE(griglia->columns(3).caption(), QString("CONF"));
        QCOMPARE(griglia->columns(3).style().format(), QString());
        QVERIFY(griglia->columns(4).width() > 0);
    }

    void intestazioni() {
        QCOMPARE(griglia->model()->headerData(2, Qt::Horizontal).toString(), QString("CONF"));
        griglia->columns(3).setCaption("Pubbl.");
        QCOMPARE(griglia->model()->headerData(2, Qt::Horizontal).toString(), QString("Pubbl."));
        // The caption is also the text of row 0 in cellAt, so both readings must change together.
        QCOMPARE(griglia->cellAt(0, 2), QVariant(QString("Pubbl.")));
    }

    void formatoValuta_data() {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("senza");
        QTest::addColumn<QString>("con");
        // Unformatted, the stored "1234.5000" loses its trailing zeros and gets a decimal comma.
        // "Currency" adds the euro sign, the thousands point and exactly two decimals.
        QTest::newRow("decimal") << 3 << 0 << "1234,5"
                                 << "€ 1.234,50";
        QTest::newRow("decimal below one") << 3 << 1 << "0,5"
                                           << "€ 0,50";
        // The minus goes before the euro sign.
        QTest::newRow("negative decimal") << 3 << 3 << "-2,25"
                                          << "-€ 2,25";
        QTest::newRow("Null decimal") << 3 << 2 << ""
                                      << "";
        QTest::newRow("whole number") << 4 << 0 << "12"
                                      << "€ 12,00";
        // The format looks at the content and not at the field's type: a text that reads as a
        // number with a decimal comma is formatted too, and one that does not, as in the next row,
        // is shown as it is.
        QTest::newRow("text holding a number") << 5 << 0 << "12,5"
                                               << "€ 12,50";
        QTest::newRow("text that is no number") << 5 << 3 << "nota"
                                                << "nota";
        QTest::newRow("empty text") << 5 << 1 << ""
                                    << "";
    }
    void formatoValuta() {
        QFETCH(int, posizione);
        QFETCH(int, record);
        QFETCH(QString, senza);
        QFETCH(QString, con);
        // The plain text is checked first, on the grid init has just made, so the second check
        // shows what the format alone changes.
        QCOMPARE(mostrato(*griglia, record, posizione - 1), senza);
        griglia->columns(posizione).style().setFormat("Currency");
        QCOMPARE(griglia->columns(posizione).style().format(), QString("Currency"));
        QCOMPARE(mostrato(*griglia, record, posizione - 1), con);
        // The value read from the cell is the field's, not the text shown.
        QCOMPARE(griglia->cellAt(record + 1, posizione - 1), rs.dati().valore(record, posizione - 1));
    }

    void allineamenti() {
        // General: numbers right, text left.
        QCOMPARE(allineamento(*griglia, 0, 2), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(allineamento(*griglia, 0, 1), Qt::AlignLeft | Qt::AlignVCenter);
        griglia->columns(2).style().setTextAlignment(sgAlignCenterCenter);
        griglia->columns(5).style().setTextAlignment(sgAlignRightCenter);
        QCOMPARE(allineamento(*griglia, 0, 1), Qt::AlignCenter);
        QCOMPARE(allineamento(*griglia, 3, 4), Qt::AlignRight | Qt::AlignVCenter);
        // The heading keeps its own alignment until it is set apart.
        QCOMPARE(allineamentoIntestazione(*griglia, 1), Qt::AlignLeft | Qt::AlignVCenter);
        griglia->columns(2).headingStyle().setTextAlignment(6);
        QCOMPARE(allineamentoIntestazione(*griglia, 1), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(allineamento(*griglia, 0, 1), Qt::AlignCenter);
        // Cells and heading keep their settings apart: 5 is the centring set above, 6 the
        // heading's own value, and neither overwrites the other.
        QCOMPARE(griglia->columns(2).style().textAlignment(), 5);
        QCOMPARE(griglia->columns(2).headingStyle().textAlignment(), 6);
    }

    void colonnaDiIntestazione() {
        // The selector takes cell column 0 and moves the data one place to the right in cellAt
        // only. GENERE is now cell column 1, NOTE is 5, and 6 is the first one out of range.
        // columns() and columnCount() do not count it.
        griglia->impostaColonnaIntestazione(264);
        QVERIFY(griglia->haColonnaIntestazione());
        // Cell column 0 is the record selector; the data columns keep their ColIndex.
        QCOMPARE(griglia->cellAt(1, 0), QVariant());
        QCOMPARE(griglia->cellAt(0, 0), QVariant());
        QCOMPARE(griglia->cellAt(1, 1).toString(), QString("LAC"));
        QCOMPARE(griglia->cellAt(2, 2).toString(), QString("A2"));
        QCOMPARE(griglia->cellAt(0, 5).toString(), QString("NOTE"));
        QCOMPARE(numeroErrore([&] { griglia->cellAt(1, 6); }), ErroreColonnaGriglia);
        // The row is checked for the selector column as well, although its cells are empty.
        QCOMPARE(numeroErrore([&] { griglia->cellAt(5, 0); }), 9);
        QCOMPARE(griglia->columns(1).key(), QString("GENERE"));
        QCOMPARE(griglia->columnCount(), 5);
        griglia->show();
        // isVisible() is true only while the window itself is shown, so the header cannot be
        // checked before this.
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        QVERIFY(griglia->verticalHeader()->isVisible());
        QCOMPARE(griglia->verticalHeader()->width(), PixelDaTwips(264));
        // The selector stays blank; Qt's table models would otherwise number the rows here.
        QCOMPARE(griglia->model()->headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant());
    }

    void grassettoEColoreDelleCelle() {
        StileColonna stile = griglia->columns(2).style();
        QVERIFY(!stile.fontBold());
        QCOMPARE(stile.foreColor(), griglia->aspetto().testo);
        stile.setFontBold(true);
        // The low byte is the red part, as in Visual Basic colours: 0x0040C0 has red C0, green 40
        // and blue 0. ColoriVb::qt turns it into a QColor for the comparison.
        stile.setForeColor(0x0040C0);
        QVERIFY(griglia->columns(2).style().fontBold());
        QCOMPARE(griglia->columns(2).style().foreColor(), uint32_t(0x0040C0));
        const QModelIndex cella = griglia->model()->index(1, 1);
        QVERIFY(cella.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(cella.data(Qt::ForegroundRole).value<QBrush>().color(), ColoriVb::qt(0x0040C0));
        // Only that column; the heading keeps the grid's.
        QCOMPARE(griglia->model()->index(1, 0).data(Qt::FontRole), QVariant());
        QCOMPARE(griglia->model()->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 ColoriVb::qt(griglia->aspetto().testo));
        // Setting the heading's weight must leave the bold cells of the same column as they are.
        griglia->columns(2).headingStyle().setFontBold(false);
        QVERIFY(griglia->columns(2).style().fontBold());
    }

    void sfondoSottoLeRighe() {
        AspettoGriglia aspetto;
        aspetto.sfondo = 0x9AC7F3;
        griglia->impostaAspetto(aspetto);
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        const QImage immagine = griglia->viewport()->grab().toImage();
        // Four rows do not fill the 300 pixels set in init, so a point 5 pixels above the lower
        // edge lies on the bare background.
        QCOMPARE(immagine.pixelColor(10, immagine.height() - 5), ColoriVb::qt(0x9AC7F3));
        // The rows keep their own colours.
        const QRect r = griglia->visualRect(griglia->model()->index(1, 4));
        QCOMPARE(immagine.pixelColor(r.right() - 3, r.center().y()), ColoriVb::qt(aspetto.rigaSeconda));
    }

    void coloriDiRiga() {
        // Rows count as in cellAt, with the heading as 0: the odd ones are white by default and
        // the even ones grey.
        QCOMPARE(griglia->rowStyle(1).backColor(), uint32_t(0xFFFFFF));
        QCOMPARE(griglia->rowStyle(2).backColor(), uint32_t(0xE0E0E0));
        griglia->setRedrawEnabled(false);
        QVERIFY(!griglia->redrawEnabled());
        // The style is a handle that writes through to the grid, which is why a copy held in a
        // variable changes the row. Colours set while redrawing is off must be kept and be there
        // once it is on again.
        StileRiga terza = griglia->rowStyle(3);
        terza.setBackColor(0xC000);
        terza.setBackColor2(0xC000);
        griglia->setRedrawEnabled(true);
        QVERIFY(griglia->redrawEnabled());
        QCOMPARE(griglia->rowStyle(3).backColor(), uint32_t(0xC000));
        QCOMPARE(griglia->rowStyle(3).backColor2(), uint32_t(0xC000));
        // Grid row 3 is the model's row 2, since the model leaves the heading out.
        const QBrush b = griglia->model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>();
        QCOMPARE(b.color(), ColoriVb::qt(0xC000));
        // One row's colour paints that row only.
        QCOMPARE(griglia->rowStyle(4).backColor(), uint32_t(0xE0E0E0));
        QCOMPARE(griglia->model()->index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 ColoriVb::qt(0xE0E0E0));
        // The heading row's style changes nothing; past the last row is an error.
        griglia->rowStyle(0).setBackColor(0xFF);
        QCOMPARE(numeroErrore([&] { griglia->rowStyle(5); }), 9);
        // A new binding forgets the colours.
        griglia->reBind();
        QCOMPARE(griglia->rowStyle(3).backColor(), uint32_t(0xFFFFFF));
    }

    void coloriDipinti() {
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        // Both colours are set alike for a plain fill; with two different ones the cell is painted
        // as a gradient, as further down.
        griglia->rowStyle(3).setBackColor(0x80C0FF);
        griglia->rowStyle(3).setBackColor2(0x80C0FF);
        const QImage immagine = griglia->viewport()->grab().toImage();
        // Samples the picture taken above, so colours set after the grab do not show in it. That
        // is why the gradient needs a second picture.
        auto punto = [&](int record) {
            const QRect r = griglia->visualRect(griglia->model()->index(record, 4));
            return immagine.pixelColor(r.right() - 3, r.center().y());
        };
        QCOMPARE(punto(2), ColoriVb::qt(0x80C0FF));
        QCOMPARE(punto(1), ColoriVb::qt(0xE0E0E0));
        // Record 0 is the current row: painted as selected.
        QCOMPARE(punto(0), ColoriVb::qt(griglia->aspetto().selezione));

        // Two colours: a vertical gradient from the first to the second over each cell.
        griglia->rowStyle(4).setBackColor(0xFFFFFF);
        // 0x0000FF is pure red, so red stays at 255 from top to bottom and green falls from 255 to
        // 0. Green is therefore the part that shows the direction.
        griglia->rowStyle(4).setBackColor2(0x0000FF);
        const QImage sfumata = griglia->viewport()->grab().toImage();
        const QRect r = griglia->visualRect(griglia->model()->index(3, 4));
        const QColor alto = sfumata.pixelColor(r.right() - 3, r.top() + 1);
        const QColor basso = sfumata.pixelColor(r.right() - 3, r.bottom() - 1);
        // The limits leave room for the points lying a little inside the cell, where the blend has
        // already begun.
        QVERIFY2(alto.red() > 240 && alto.green() > 200, qPrintable(alto.name()));
        QVERIFY2(basso.red() > 240 && basso.green() < 40, qPrintable(basso.name()));
    }

    void ridisegnoSospeso() {
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        griglia->setRedrawEnabled(false);
        // Redrawing is suspended on the viewport, the widget that paints the cells, and so the
        // check is made there and not on the grid.
        QVERIFY(!griglia->viewport()->updatesEnabled());
        griglia->setRedrawEnabled(true);
        QVERIFY(griglia->viewport()->updatesEnabled());
    }

    void rigaCorrenteSegueIlRecordset() {
        QCOMPARE(griglia->recordCorrente(), 0);
        QCOMPARE(rs.riga(), 0);
        // The link works both ways: the grid moves the recordset with it, whether the move comes
        // from the program or, as below, from the arrow key.
        griglia->impostaRecordCorrente(2);
        QCOMPARE(rs.riga(), 2);
        QCOMPARE(rs.text("CODICE"), QString("A3"));
        griglia->setFocus();
        QTest::keyClick(griglia.get(), Qt::Key_Down);
        QCOMPARE(rs.text("CODICE"), QString("A4"));
        QCOMPARE(griglia->recordCorrente(), 3);
        // Records count from 0, so with four of them 3 is the last and 4 raises the row error.
        QCOMPARE(numeroErrore([&] { griglia->impostaRecordCorrente(4); }), 9);
    }

    void rigaCorrenteConColonneNascoste() {
        // A height of 90 pixels is little for a heading and four rows, so the move to the last
        // record further down has to scroll.
        griglia->resize(400, 90);
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        QSignalSpy spia(griglia.get(), &GrigliaDati::rowColChange);
        // The layout hides the column of the current cell: the row stays, nothing is raised.
        griglia->columns(1).setHidden(true);
        griglia->columns(2).setHidden(true);
        QCOMPARE(griglia->recordCorrente(), 0);
        // The current cell was in column 0. With columns 0 and 1 hidden it has moved to 2, the
        // first one shown. Left on a hidden column, it could neither be seen nor be scrolled to.
        QCOMPARE(griglia->currentIndex().column(), 2);
        QCOMPARE(spia.count(), 0);
        griglia->setFocus();
        QTest::keyClick(griglia.get(), Qt::Key_Down);
        QCOMPARE(rs.text("CODICE"), QString("A2"));
        // The one signal is that of the arrow key. The shift of column caused by hiding was not
        // reported, because screens would take it for a move by the user.
        QCOMPARE(spia.count(), 1);
        // Moving by the program brings the row into sight.
        griglia->impostaRecordCorrente(3);
        QVERIFY(griglia->viewport()->rect().contains(
            griglia->visualRect(griglia->model()->index(3, griglia->currentIndex().column())).center()));
    }

    void legaturaAlRecordCorrente() {
        // Binding takes the position from the recordset, here record 2, and does not start again
        // at the first row.
        rs.vaiA(2);
        griglia->reBind();
        QCOMPARE(griglia->recordCorrente(), 2);
        // A recordset past its end is put on its first row.
        rs.vaiA(rs.recordCount());
        griglia->reBind();
        QCOMPARE(griglia->recordCorrente(), 0);
        QCOMPARE(rs.riga(), 0);
    }

    void rowColChangePerRigaEPerColonna() {
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        QSignalSpy spia(griglia.get(), &GrigliaDati::rowColChange);
        // Clicks the middle of a cell given in the model's counting. The cell's rectangle is known
        // only after the grid has been laid out, hence the show() before.
        auto clic = [&](int record, int colonna) {
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {},
                              griglia->visualRect(griglia->model()->index(record, colonna)).center());
        };
        clic(2, 1);
        QCOMPARE(spia.count(), 1);
        // The signal carries the place that was left, not the new one, counted with the heading
        // and from 1: record 0 and column 0 come as 1 and 1.
        QCOMPARE(spia.at(0).at(0).toInt(), 1); // from grid row 1
        QCOMPARE(spia.at(0).at(1).toInt(), 1); // from column 1
        QCOMPARE(rs.text("CODICE"), QString("A3"));
        clic(2, 3);
        QCOMPARE(spia.count(), 2);
        // The same row with another column also raises the signal. The place left is record 2 and
        // column 1, reported as 3 and 2.
        QCOMPARE(spia.at(1).at(0).toInt(), 3);
        QCOMPARE(spia.at(1).at(1).toInt(), 2);
        // A click on the cell that is already current changes nothing and must not raise the
        // signal again.
        clic(2, 3);
        QCOMPARE(spia.count(), 2);
        // Binding again raises nothing.
        griglia->reBind();
        QCOMPARE(spia.count(), 2);
    }

    void doppioClic() {
        griglia->show();
        QVERIFY(QTest::qWaitForWindowExposed(griglia.get()));
        QSignalSpy spia(griglia.get(), &GrigliaDati::dblClick);
        const QPoint cella = griglia->visualRect(griglia->model()->index(1, 1)).center();
        QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, cella);
        QCOMPARE(spia.count(), 1);
        // The double click also makes its row current, so a handler can read the article from the
        // recordset.
        QCOMPARE(rs.text("CODICE"), QString("A2"));
        // Below the last row there is no article.
        QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {},
                           QPoint(10, griglia->viewport()->height() - 5));
        QCOMPARE(spia.count(), 1);
    }

    void tastiDelloSchermoPassanoOltre() {
        Contenitore schermo;
        // Owned by the parent widget, which deletes it; it needs no place among the fixture's
        // members.
        auto* g = new GrigliaDati(&schermo);
        g->setDataSource(&rs);
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClick(g, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(g, Qt::Key_Escape);
        QTest::keyClick(g, Qt::Key_F10);
        QCOMPARE(schermo.tasti, (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F10}));
        // Letters look for nothing: the current row stays.
        QTest::keyClicks(g, "LA");
        QCOMPARE(g->recordCorrente(), 0);
    }

    void disposizioneDiProgetto() {
        // As the cart grid: keys apart from the fields, a column without its field, a currency column.
        QVector<ColonnaProgetto> colonne{{"id", "CODICE", "id", 1200, true, {}},
                                         {"descrizione", "genere", "descrizione", 3000, false, {}},
                                         {"unitario_var", "CONF", "unitario", 1005, false, "Currency"},
                                         {"mancante", "NON_ESISTE", "x", 600, false, {}}};
        griglia->impostaColonneProgetto(colonne);
        QCOMPARE(griglia->columnCount(), 4);
        QCOMPARE(griglia->columns(3).key(), QString("unitario_var"));
        QCOMPARE(griglia->columns("UNITARIO_VAR").colIndex(), 3);
        // With a layout the lookup goes by key alone: the field name CONF is not found, although a
        // column shows that field.
        QCOMPARE(griglia->indiceColonna("CONF"), 0);
        QVERIFY(griglia->columns(1).hidden());
        QCOMPARE(griglia->columns(3).width(), 1005);
        QCOMPARE(griglia->cellAt(0, 2), QVariant(QString("unitario")));
        QCOMPARE(griglia->cellAt(2, 1), QVariant(QString("LAC")));
        QCOMPARE(mostrato(*griglia, 0, 2), QString("€ 1.234,50"));
        // A column whose field is missing stays in place with empty cells, so the positions of the
        // others do not depend on what the query returned.
        QVERIFY(!griglia->cellAt(1, 3).isValid());
        // The layout, with what the program changed, stays through a new binding.
        griglia->columns(3).setHidden(true);
        // Another recordset with the same fields, already on record 1. The new binding must keep
        // the four designed columns and the hiding just set, and take over the position.
        Recordset altro(articoli());
        altro.vaiA(1);
        griglia->setDataSource(&altro);
        QCOMPARE(griglia->columnCount(), 4);
        QVERIFY(griglia->columns(3).hidden());
        QCOMPARE(griglia->columns(3).style().format(), QString("Currency"));
        QCOMPARE(griglia->recordCorrente(), 1);
    }

    void legataAlControlloDati() {
        AmbienteProva ambiente;
        ambiente.scriviImpostazioni();
        // ricrea answers with an error text, so an empty one means the tables are ready. The
        // second article has Null in CONF and Maga3, and the third belongs to another GENERE,
        // which the query below has to leave out.
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, CONF, Maga3, ESCLUSIVO, ORDINAMENTO) VALUES
              ('LAC_FIRMATO', 'L1', 'AIR OPTIX', 21.5, 'S', 1, 1),
              ('LAC_FIRMATO', 'L2', 'BIOFINITY', NULL, NULL, 1, 2),
              ('LIQUIDI_FIRMATO', 'Q1', 'OPTI-FREE', 8, 'N', 1, 1);
        )"),
                 QString());
        ControlloDati controllo;
        GrigliaDati g;
        // Bound before there is any query, so the grid has just its heading row. It must then
        // follow the control's refresh without being bound again.
        g.setDataSource(&controllo);
        QCOMPARE(g.rowCount(), 1);
        controllo.setRecordSource("Select * from lc_articoli where GENERE = ? ORDER BY ORDINAMENTO,MODELLO",
                                  {QString("LAC_FIRMATO")});
        // Naming the source does not fill the grid; the rows are there after the refresh, which
        // runs the query with the parameter in place of the question mark.
        controllo.refresh();
        // The whole article row: fifty columns in the table's order.
        QCOMPARE(g.columnCount(), 50);
        // The heading and the two LAC_FIRMATO articles.
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.columns(3).key(), QString("MODELLO"));
        QCOMPARE(g.columns(36).key(), QString("Esaurito"));
        QCOMPARE(g.columns(50).key(), QString("ID"));
        QCOMPARE(numeroErrore([&] { g.columns(51); }), -2147213308);
        // Position 39 counted from 1 is cell column 38 in the two checks that follow: "S" for the
        // first article, Null for the second.
        QCOMPARE(g.columns("maga3").colIndex(), 39);
        QCOMPARE(g.cellAt(1, 38), QVariant(QString("S")));
        QVERIFY(!g.cellAt(2, 38).isValid());
        QCOMPARE(g.cellAt(2, 2), QVariant(QString("BIOFINITY")));
        g.columns(15).style().setFormat("Currency");
        // Column 15 counted from 1 is 14 in the model and holds CONF, so 21.5 appears with two
        // decimals.
        QCOMPARE(mostrato(g, 0, 14), QString("€ 21,50"));
        // The grid's current row is the data control's current record.
        g.impostaRecordCorrente(1);
        QCOMPARE(controllo.recordset().text("CODICE"), QString("L2"));

        // A refresh that fails empties the grid too.
        controllo.setRecordSource("Select * from lc_articoli_inesistente");
        // The error has to reach the caller, and the rows of the earlier query must be gone as
        // well. Otherwise the screen would go on showing articles that do not belong to the new
        // source.
        QVERIFY(numeroErrore([&] { controllo.refresh(); }) != 0);
        QCOMPARE(g.rowCount(), 1);
        QCOMPARE(g.columnCount(), 0);
    }
};

QTEST_MAIN(TestGrigliaDati)
#include "tst_GrigliaDati.moc"
