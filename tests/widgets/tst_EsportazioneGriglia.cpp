// The grid's export to an Excel 97-2003 workbook, read back with xlrd: the shown columns in grid order
// under their field names (hidden ones left out, one of width 0 kept), the rows as the recordset holds
// them, Null as empty cells, the currency format of "Currency" columns.
#include "GrigliaDati.h"
#include "LetturaXls.h"
#include "Recordset.h"
#include "TabellaDati.h"
#include "TabellaProva.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Tipo = TabellaDati::Tipo;

std::shared_ptr<TabellaDati> occhiali() {
    return TabellaProva({{"Categoria", Tipo::Testo},
                         {"Modello", Tipo::Testo},
                         {"Acquisto", Tipo::Decimale},
                         {"Pubblico", Tipo::Decimale},
                         {"Codice a Barre", Tipo::Testo},
                         {"Maga1", Tipo::Testo}},
                        {{"VISTA", "TONDO 52", "45.5000", "120.0000", "8001", "S"},
                         {"SOLE", nullptr, nullptr, "99.9000", "8002", nullptr}});
}

} // namespace

class TestEsportazioneGriglia : public QObject {
    Q_OBJECT

private slots:
    void soloLeColonneMostrate() {
        Recordset rs(occhiali());
        GrigliaDati griglia;
        griglia.setDataSource(&rs);
        griglia.columns("Categoria").setCaption("Categ.");
        griglia.columns("Acquisto").setHidden(true); // confidential mode
        griglia.columns("Codice a Barre").setHidden(true);
        griglia.columns("Maga1").setWidth(0);
        griglia.columns("Pubblico").style().setFormat("Currency");

        QTemporaryDir dir;
        const QString file = dir.filePath("Export_532019.xls");
        griglia.exportData(file);
        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.riga(0), (QVariantList{"Categoria", "Modello", "Pubblico", "Maga1"}));
        QCOMPARE(letta.riga(1), (QVariantList{"VISTA", "TONDO 52", 120.0, "S"}));
        QCOMPARE(letta.riga(2), (QVariantList{"SOLE", QVariant(), 99.9, QVariant()}));
        QVERIFY(letta.righe[1][2].formato.contains("€"));
    }

    void grigliaVuota() {
        GrigliaDati griglia;
        QTemporaryDir dir;
        const QString file = dir.filePath("vuota.xls");
        griglia.exportData(file);
        const CartellaLetta letta = LeggiXls(file);
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.righe.size(), 0);
    }
};

QTEST_MAIN(TestEsportazioneGriglia)
#include "tst_EsportazioneGriglia.moc"
