// The lens catalogue opened as the home page opens it, against the tests' server: the family of each
// tile with the exclusivity rule and its order, the count, the tab, the filter lists read once per
// showing, the grid layouts with confidential mode off and on, the family menu, and a failed load that
// leaves nothing of the previous family on show.
#include "ContattologiaProva.h"

#include "CasellaCombinata.h"
#include "ControlloDati.h"
#include "SchedeAttive.h"
#include "TastiProva.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The columns on show with the width of position 36 (its default, from the font) left out.
QStringList senzaLarghezza36(QStringList colonne) {
    for (QString& c : colonne)
        if (c.startsWith(QLatin1String("Esaurito:"))) c = QStringLiteral("Esaurito");
    return colonne;
}

} // namespace

class TestCaricamentoFamiglie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(ServerProva::ricrea(ArticoliProva), QString()); }

    void famigliaDellaTessera_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<int>("esclusivo");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QStringList>("codici");
        QTest::newRow("contact lenses, group 1 sees all")
            << 0 << 1 << "LENTI A CONTATTO FIRMATO" << 3 << QStringList{"L02", "L01", "L05", "L03", "L04"};
        QTest::newRow("contact lenses, group 3")
            << 0 << 3 << "LENTI A CONTATTO FIRMATO" << 3 << QStringList{"L02", "L04"};
        QTest::newRow("solutions, group 1")
            << 1 << 1 << "LIQUIDI FIRMATO" << 4 << QStringList{"Q01", "Q02", "Q03"};
        QTest::newRow("solutions, group 3") << 1 << 3 << "LIQUIDI FIRMATO" << 4 << QStringList{"Q02"};
        QTest::newRow("lenses, group 1") << 2 << 1 << "LENTI" << 5 << QStringList{"N01", "N02", "N03"};
        QTest::newRow("lenses, group 3") << 2 << 3 << "LENTI" << 5 << QStringList{"N02"};
    }
    void famigliaDellaTessera() {
        QFETCH(int, indiceMenu);
        QFETCH(int, esclusivo);
        QFETCH(QString, famiglia);
        QFETCH(int, scheda);
        QFETCH(QStringList, codici);
        ContattologiaProva p{int16_t(esclusivo)};
        p.home.pos = QPoint(37, 21);
        fmContattologia& s = p.apri(indiceMenu);

        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.codici(), codici);
        QCOMPARE(s.famiglia(), famiglia);
        QCOMPARE(p.c<QLabel>("lbGenere")->text(), famiglia);
        QCOMPARE(p.c<QLabel>("cmTips")->text(), famiglia + " disponibili: " + QString::number(codici.size()));
        QVERIFY(p.c<QLabel>("cmTips")->isVisible());
        QCOMPARE(p.c<SchedeAttive>("ssTab_Principale")->schedaSelezionata(), scheda);
        QCOMPARE(s.pos(), QPoint(37, 21));
        // The marker of the chosen entry alone.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(p.c<QFrame>(QString("shpMenu_%1").arg(k))->isVisible(), k == indiceMenu + 1);
        for (const char* nome :
             {"griDati", "ssTab_Principale", "shpShape", "imgCerca", "imgDettaglioArticolo",
              "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1"})
            QVERIFY2(p.c(nome)->isVisible(), nome);
        QVERIFY(!p.c("lbRicerca")->isVisible());

        // The record source binds the family and the group; group 1 adds no condition.
        const ControlloDati* ado = s.sorgenteArticoli();
        if (esclusivo == 1) {
            QVERIFY(ado->recordSource().startsWith("Select * from lc_articoli where GENERE = ?"));
            QCOMPARE(ado->parametri().size(), 1);
        } else {
            QVERIFY(ado->recordSource().startsWith(
                "Select * from lc_articoli where ESCLUSIVO = ? AND GENERE = ?"));
            QCOMPARE(ado->parametri().first().toInt(), esclusivo);
        }
        QVERIFY(ado->recordSource().endsWith(" ORDER BY ORDINAMENTO,MODELLO"));
    }

    void senzaArticoliNascondeAzioni() {
        ContattologiaProva p(7);
        p.apri(1);
        QCOMPARE(p.codici(), QStringList());
        QCOMPARE(p.c<QLabel>("cmTips")->text(), QString("LIQUIDI FIRMATO disponibili: 0"));
        for (const char* nome :
             {"imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0", "lbTastiMenu_1", "cmTips"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
    }

    void indiceFuoriElencoSchermoVuoto() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(5);
        QCOMPARE(p.griglia().rowCount(), 1);
        QCOMPARE(s.famiglia(), QString());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void listeFiltroUnaVoltaPerApertura() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(2);
        // "TUTTO" first, Null left out, the three hidden lists hold "TUTTO" alone.
        const QStringList materiali = VociCombo(p.c<CasellaCombinata>("cbOrd_7"));
        QCOMPARE(materiali.first(), QString("TUTTO"));
        QCOMPARE(QSet<QString>(materiali.begin(), materiali.end()),
                 (QSet<QString>{"TUTTO", "ORGANICO", "MINERALE"}));
        QCOMPARE(materiali.size(), 3);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_8")).size(), 4);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_9")).first(), QString("TUTTO"));
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_9")).size(),
                 3); // ANTIRIFLESSO, HMC; the Null left out
        for (const char* nome : {"cbOrd_10", "cbOrd_11", "cbOrd_12"}) {
            QCOMPARE(VociCombo(p.c<CasellaCombinata>(nome)), QStringList{"TUTTO"});
            QCOMPARE(p.c<CasellaCombinata>(nome)->testo(), QString("TUTTO"));
        }
        QCOMPARE(p.c<CasellaCombinata>("cbOrd_7")->testo(), QString("TUTTO"));
        // The filter lists are not limited by the exclusivity rule; the suppliers of the contact lenses
        // are read when that family is first loaded.
        s.imgMenu_Click(1);
        const QStringList fornitori = VociCombo(p.c<CasellaCombinata>("cbCerca_0"));
        QCOMPARE(fornitori.first(), QString("TUTTO"));
        QCOMPARE(QSet<QString>(fornitori.begin(), fornitori.end()),
                 (QSet<QString>{"TUTTO", "ALCON", "JOHNSON", "COOPER"}));
        QCOMPARE(fornitori.size(), 4);

        // A second load of the lenses in the same showing does not read the lists again.
        auto cn = ServerProva::connessione();
        cn->esegui("INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, MATERIALE, ESCLUSIVO) "
                   "VALUES ('LENTI', 'N09', 'NUOVA', 'POLICARBONATO', 1)");
        s.imgMenu_Click(3);
        QCOMPARE(VociCombo(p.c<CasellaCombinata>("cbOrd_7")).size(), 3);
        QCOMPARE(p.codici().size(), 4);
        // Closing and opening the screen again reads them again.
        s.imgBack_Click();
        fmContattologia& altra = p.apri(2);
        QCOMPARE(VociCombo(altra.findChild<CasellaCombinata*>("cbOrd_7")).size(), 4);
        cn->esegui("DELETE FROM lc_articoli WHERE CODICE = 'N09'");
    }

    void layoutPerFamiglia_data() {
        QTest::addColumn<int>("indiceMenu");
        QTest::addColumn<QStringList>("normale");
        QTest::addColumn<QStringList>("confidenziale");
        QTest::newRow("contact lenses")
            << 0 << QStringList{"MODELLO:5000",   "Conf 1p:800", "Conf 12p:800", "Conf 36p:800",
                                "CONF_CARTONE:0", "Pubbl.:800",  "Esaurito"}
            << QStringList{"MODELLO:5000", "Pubbl.:800", "Esaurito"};
        QTest::newRow("solutions") << 1 << QStringList{"MODELLO:5000", "Confid.:1000", "CONF_12PZ:0",
                                                       "CONF_36PZ:0",  "P.P.C:500",    "Conf. Cartone:1400",
                                                       "Pubbl.:1000",  "Esaurito"}
                                   << QStringList{"MODELLO:5000", "P.P.C:500", "Pubbl.:1000", "Esaurito"};
        QTest::newRow("lenses") << 2 << QStringList{"MODELLO:3000",     "MATERIALE:1500", "INDICE:600",
                                                    "TRATTAMENTO:1500", "conf 10pz:800",  "conf 50pz:800",
                                                    "conf 100pz:800",   "CONF_CARTONE:0", "Esaurito"}
                                << QStringList{"MODELLO:3000", "MATERIALE:1500", "INDICE:600",
                                               "TRATTAMENTO:1500", "Esaurito"};
    }
    void layoutPerFamiglia() {
        QFETCH(int, indiceMenu);
        QFETCH(QStringList, normale);
        QFETCH(QStringList, confidenziale);
        ContattologiaProva p;
        sessione().ModalitaConfidenziale = true; // the screen switches it off when it opens
        fmContattologia& s = p.apri(indiceMenu);
        QVERIFY(!sessione().ModalitaConfidenziale);
        QCOMPARE(senzaLarghezza36(p.colonneVisibili()), normale);

        // Money columns right-aligned with their headings, the centred ones centred.
        GrigliaDati& g = p.griglia();
        for (int k : {15, 16, 17, 19, 35}) {
            QCOMPARE(g.columns(k).style().format(), QString("Currency"));
            QCOMPARE(g.columns(k).style().textAlignment(), sgAlignRightCenter);
            QCOMPARE(g.columns(k).headingStyle().textAlignment(), sgAlignRightCenter);
        }
        for (int k : {5, 6, 36}) {
            QCOMPARE(g.columns(k).style().textAlignment(), sgAlignCenterCenter);
            QCOMPARE(g.columns(k).headingStyle().textAlignment(), sgAlignCenterCenter);
        }
        QCOMPARE(g.columns(35).caption(), QString("Pubbl."));

        // F11 hides the purchase prices, F11 again shows them.
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        QVERIFY(sessione().ModalitaConfidenziale);
        QCOMPARE(senzaLarghezza36(p.colonneVisibili()), confidenziale);
        // A new load keeps the mode.
        s.imgMenu_Click(indiceMenu + 1);
        QCOMPARE(senzaLarghezza36(p.colonneVisibili()), confidenziale);
        QVERIFY(TastoAlFuoco(Qt::Key_F11));
        QVERIFY(!sessione().ModalitaConfidenziale);
        QCOMPARE(senzaLarghezza36(p.colonneVisibili()), normale);
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void layoutConMenoColonne() {
        // A result of fewer fields: the steps of the missing positions are skipped without a message.
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        s.sorgenteArticoli()->setRecordSource(
            "Select GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, "
            "TIPOLENTE, PORTATORE, INDICE, TRATTAMENTO, FORNITORE, SFERO, "
            "CILINDRO, CONF, CONF_12PZ from lc_articoli where GENERE = ?",
            {QString("LAC_FIRMATO")});
        s.sorgenteArticoli()->refresh();
        s.sbFormattaGriglia("LENTI A CONTATTO FIRMATO");
        s.GestioneConfidenziale();
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(p.colonneVisibili(), (QStringList{"MODELLO:5000", "Conf 1p:800", "Conf 12p:800"}));
        // A family text that matches no family step: positions 1 to 26 stay as bound.
        s.sorgenteArticoli()->refresh();
        s.sbFormattaGriglia("lenti");
        QCOMPARE(p.griglia().columns(1).hidden(), false);
        QCOMPARE(p.griglia().columns(1).caption(), QString("GENERE"));
    }

    void menuDelleFamiglie() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(1);
        // Choosing the solutions first leaves the power range empty; the contact lenses set it, and the
        // solutions after them keep it.
        QCOMPARE(s.potereMin(), QString());
        s.imgMenu_Click(1);
        QCOMPARE(s.potereMin(), QString("-25"));
        QCOMPARE(s.potereMax(), QString("25"));
        QCOMPARE(s.passoPotere(), QString("0,25"));
        s.imgMenu_Click(2);
        QCOMPARE(s.famiglia(), QString("LIQUIDI FIRMATO"));
        QCOMPARE(s.potereMin(), QString("-25"));
        // Hovering: the entry under the pointer raised and red, the others at rest; the selected entry
        // is not highlighted.
        auto* img3 = p.c<QLabel>("imgMenu_3");
        auto* img1 = p.c<QLabel>("imgMenu_1");
        const int riposo = img3->y();
        s.imgMenu_MouseMove(3);
        QVERIFY(img3->y() < riposo);
        QVERIFY(p.c<QLabel>("lbMenu_3")->styleSheet().contains("#ff0000"));
        s.imgMenu_MouseMove(2); // the selected entry
        QVERIFY(img3->y() < riposo);
        s.imgMenu_MouseMove(1);
        QCOMPARE(img3->y(), riposo);
        QVERIFY(img1->y() < riposo);
        QVERIFY(p.c<QLabel>("lbMenu_3")->styleSheet().contains("#0000c0"));
        // The action labels grow under the pointer and come back on the background.
        auto* dettaglio = p.c<QLabel>("lbTastiMenu_0");
        s.lbTastiMenu_MouseMove(0);
        QVERIFY(dettaglio->font().bold());
        QCOMPARE(dettaglio->font().pointSize(), 13);
        s.Form_MouseMove();
        QVERIFY(!dettaglio->font().bold());
        QCOMPARE(dettaglio->font().pointSize(), 12);
        // So do they under their pictures.
        for (auto [immagine, etichetta] : {std::pair{"imgDettaglioArticolo", "lbTastiMenu_0"},
                                           std::pair{"imgAggiungiCarrello", "lbTastiMenu_1"}}) {
            QWidget* w = p.c<QWidget>(immagine);
            QMouseEvent sopra(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &sopra);
            QVERIFY2(p.c<QLabel>(etichetta)->font().bold(), immagine);
            QCOMPARE(p.c<QLabel>(etichetta)->font().pointSize(), 13);
            s.Form_MouseMove();
            QVERIFY(!p.c<QLabel>(etichetta)->font().bold());
        }
    }

    void tornaAllaHome() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        p.home.chiamate.clear();
        s.imgBack_Click();
        QVERIFY(!s.isVisible());
        QCOMPARE(p.home.chiamate, (QStringList{"oscura-", "menu+"}));
        // The window's own close button goes the same way.
        fmContattologia& altra = p.apri(0);
        p.home.chiamate.clear();
        altra.close();
        QCOMPARE(p.home.chiamate, (QStringList{"oscura-", "menu+"}));
    }

    void coloriDiDisponibilita_data() {
        QTest::addColumn<QString>("magazzino");
        QTest::addColumn<QList<uint32_t>>("tinte");        // rows L02, L01, L05, L03, L04
        QTest::addColumn<QList<uint32_t>>("tinteRicerca"); // rows L01, L05 of a search
        QTest::newRow("no warehouse: ready for delivery")
            << "0" << QList<uint32_t>{0, 0xC0FFC0, 0, 0xC0FFC0, 0} << QList<uint32_t>{0xC0FFC0, 0};
        QTest::newRow("warehouse 3: own and other warehouses")
            << "3" << QList<uint32_t>{0xC000, 0x80C0FF, 0, 0x80C0FF, 0x80C0FF}
            << QList<uint32_t>{0x80C0FF, 0};
        QTest::newRow("warehouse 5: own over other")
            << "5" << QList<uint32_t>{0x80C0FF, 0x80C0FF, 0, 0xC000, 0x80C0FF}
            << QList<uint32_t>{0x80C0FF, 0};
        QTest::newRow("warehouse 11 has no column: other warehouses only, no error")
            << "11" << QList<uint32_t>{0x80C0FF, 0x80C0FF, 0, 0x80C0FF, 0x80C0FF}
            << QList<uint32_t>{0x80C0FF, 0};
    }
    void coloriDiDisponibilita() {
        QFETCH(QString, magazzino);
        QFETCH(QList<uint32_t>, tinte);
        QFETCH(QList<uint32_t>, tinteRicerca);
        ContattologiaProva p(1, magazzino);
        fmContattologia& s = p.apri(0);
        QCOMPARE(p.codici(), (QStringList{"L02", "L01", "L05", "L03", "L04"}));
        QCOMPARE(::TinteRighe(p.griglia()), tinte);
        QVERIFY(p.griglia().redrawEnabled());
        // A search colours its own rows afresh.
        p.c<QLineEdit>("txModello_1")->setText("AIR");
        s.imgCerca_Click();
        QCOMPARE(p.codici(), (QStringList{"L01", "L05"}));
        QCOMPARE(::TinteRighe(p.griglia()), tinteRicerca);
        QVERIFY(p.griglia().redrawEnabled());
        QCOMPARE(p.ambiente.dialoghi.testi(), QStringList());
    }

    void caricamentoFallitoLasciaGrigliaVuota() {
        ContattologiaProva p;
        fmContattologia& s = p.apri(0);
        QCOMPARE(p.codici().size(), 5);
        QCOMPARE(SenzaTabellaArticoli([&] { s.imgMenu_Click(2); }), QString());
        // Both the supplier list and the load are reported, each under its own name.
        const QStringList testi = p.ambiente.dialoghi.testi();
        QCOMPARE(testi.size(), 2);
        QVERIFY(testi[0].startsWith("Errore: -"));
        QVERIFY(testi[0].endsWith(" in: Carica_Tabelle_Supporto"));
        QVERIFY(testi[1].endsWith(" in: sbCaricaGriglie"));
        // The new caption over an empty grid: no earlier row, count or action image stays.
        QCOMPARE(s.famiglia(), QString("LIQUIDI FIRMATO"));
        QCOMPARE(p.griglia().rowCount(), 1);
        QCOMPARE(p.codici(), QStringList());
        for (const char* nome : {"cmTips", "imgDettaglioArticolo", "imgAggiungiCarrello", "lbTastiMenu_0"})
            QVERIFY2(!p.c(nome)->isVisible(), nome);
        // The same for a search.
        p.ambiente.dialoghi.azzera();
        s.imgMenu_Click(1);
        QCOMPARE(p.codici().size(), 5);
        QCOMPARE(SenzaTabellaArticoli([&] { s.imgCerca_Click(); }), QString());
        QCOMPARE(p.ambiente.dialoghi.testi().size(), 1);
        QVERIFY(p.ambiente.dialoghi.ultimo().endsWith(" in: sbRicaricaGriglie"));
        QCOMPARE(p.griglia().rowCount(), 1);
        QVERIFY(!p.c("cmTips")->isVisible());
    }
};

QTEST_MAIN(TestCaricamentoFamiglie)
#include "tst_CaricamentoFamiglie.moc"
