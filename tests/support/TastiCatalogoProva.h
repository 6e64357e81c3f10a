#pragma once

// The key tables of the catalogue screens as their tests press them: where the screen stands (its panels),
// the screen brought to a state as the optician brings it there, the keys pressed on the focused control,
// and the rows of the table the lens catalogue and the showroom share.
#include "Sessione.h"
#include "TastiProva.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <functional>

struct CatalogoInProva {
    QWidget* schermo = nullptr;
    QWidget* griglia = nullptr;
    QWidget* immagineDettaglio = nullptr; // the detail picture, "dettaglio"
    QWidget* dettaglio = nullptr;         // the detail panel
    QWidget* quantita = nullptr;          // the quantity panel

    // "chiuso", "dettaglio", "quantita" or "elenco".
    QString stato() const {
        if (!schermo->isVisible()) return QStringLiteral("chiuso");
        if (dettaglio->isVisible()) return QStringLiteral("dettaglio");
        if (quantita->isVisible()) return QStringLiteral("quantita");
        return QStringLiteral("elenco");
    }

    // Brings the screen to `stato` with the focus on `fuoco`, as the optician does: the quantity panel
    // opened by Enter on the grid (then `inPannello` sets what the panel needs, then the click on `fuoco`),
    // the detail by a click on its picture after the click on `fuoco`, the list by the click alone.
    void porta(const QString& stato, QWidget* fuoco, const std::function<void()>& inPannello = {}) const {
        if (stato == QLatin1String("quantita")) {
            QVERIFY(DaiFuoco(griglia));
            QVERIFY(TastoAlFuoco(Qt::Key_Return));
            QCOMPARE(this->stato(), stato);
            if (inPannello) inPannello();
            QVERIFY2(DaiFuoco(fuoco), qPrintable(fuoco->objectName()));
            return;
        }
        QVERIFY2(DaiFuoco(fuoco), qPrintable(fuoco->objectName()));
        if (stato == QLatin1String("dettaglio")) {
            QTest::mouseClick(immagineDettaglio, Qt::LeftButton);
            QCOMPARE(this->stato(), stato);
        }
    }

    // The keys of `codici` pressed in turn on the focused control; the focused text box emptied first when
    // `testoDelFuoco` is looked at ("-": not), and its text then compared with it. The screen then stands
    // at `atteso` with confidential mode `confidenziale`.
    void premi(const QList<int>& codici, const QString& testoDelFuoco, const QString& atteso,
               bool confidenziale) const;
};

// The columns of a catalogue's key table.
inline void ColonneTastiCatalogo() {
    QTest::addColumn<QString>("stato");         // where the keys are pressed
    QTest::addColumn<QString>("fuoco");         // the control clicked before
    QTest::addColumn<QList<int>>("tasti");      // key codes, pressed in turn
    QTest::addColumn<QString>("atteso");        // where the screen stands afterwards
    QTest::addColumn<int>("righe");             // cart lines added
    QTest::addColumn<bool>("confidenziale");    // confidential mode afterwards
    QTest::addColumn<QString>("testoDelFuoco"); // the focused text box's text, "-" not looked at
}

// One row of that table, as the test function reads it.
struct RigaTastiCatalogo {
    QString stato, fuoco;
    QList<int> tasti;
    QString atteso;
    int righe = 0;
    bool confidenziale = false;
    QString testoDelFuoco;

    static RigaTastiCatalogo corrente() {
        QFETCH(QString, stato);
        QFETCH(QString, fuoco);
        QFETCH(QList<int>, tasti);
        QFETCH(QString, atteso);
        QFETCH(int, righe);
        QFETCH(bool, confidenziale);
        QFETCH(QString, testoDelFuoco);
        return {stato, fuoco, tasti, atteso, righe, confidenziale, testoDelFuoco};
    }
};

// The key table the lens catalogue and the showroom share (their Parts give the same one): on the list
// with the focus on each of `elenco` (Enter in `campoRicerca` searches, and only that; elsewhere it
// opens the panel; the numeric pad types into `campoRicerca`), in the quantity panel on each of
// `pannello` (an add leaves the panel open when `restaAperto`; the pad types into `campoPannello`), and
// with the detail panel opened from each of `elenco`.
struct TabellaTastiCondivisa {
    QStringList elenco;
    QString campoRicerca;
    QStringList pannello;
    QString campoPannello;
    bool restaAperto = false;
};

inline void RigheTastiCatalogo(const TabellaTastiCondivisa& t) {
    const QString dopoAggiunta = t.restaAperto ? QStringLiteral("quantita") : QStringLiteral("elenco");
    for (const QString& f : t.elenco) {
        const QByteArray n = f.toLatin1();
        const bool campo = f == t.campoRicerca;
        QTest::addRow("list, %s: Esc leaves", n.data())
            << "elenco" << f << QList<int>{27} << "chiuso" << 0 << false << "-";
        QTest::addRow("list, %s: Enter", n.data())
            << "elenco" << f << QList<int>{13} << (campo ? "elenco" : "quantita") << 0 << false << "-";
        QTest::addRow("list, %s: F10 does nothing", n.data())
            << "elenco" << f << QList<int>{121} << "elenco" << 0 << false << "-";
        QTest::addRow("list, %s: F11", n.data())
            << "elenco" << f << QList<int>{122} << "elenco" << 0 << true << "-";
        QTest::addRow("list, %s: F11 twice", n.data())
            << "elenco" << f << QList<int>{122, 122} << "elenco" << 0 << false << "-";
        QTest::addRow("list, %s: the keypad starts nothing", n.data())
            << "elenco" << f << QList<int>{107, 109} << "elenco" << 0 << false << (campo ? "+-" : "-");
    }
    for (const QString& f : t.pannello) {
        const QByteArray n = f.toLatin1();
        QTest::addRow("panel, %s: Esc closes the panel only", n.data())
            << "quantita" << f << QList<int>{27} << "elenco" << 0 << false << "-";
        QTest::addRow("panel, %s: Esc twice leaves", n.data())
            << "quantita" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "-";
        QTest::addRow("panel, %s: Enter adds", n.data())
            << "quantita" << f << QList<int>{13} << dopoAggiunta << 1 << false << "-";
        QTest::addRow("panel, %s: F10 adds", n.data())
            << "quantita" << f << QList<int>{121} << dopoAggiunta << 1 << false << "-";
        QTest::addRow("panel, %s: F11", n.data())
            << "quantita" << f << QList<int>{122} << "quantita" << 0 << true << "-";
    }
    // The keypad starts nothing and its characters reach the panel's text box.
    QTest::addRow("panel, %s: the keypad types into the field", qPrintable(t.campoPannello))
        << "quantita" << t.campoPannello << QList<int>{107, 109} << "quantita" << 0 << false << "+-";
    for (const QString& f : t.elenco) {
        const QByteArray n = f.toLatin1();
        QTest::addRow("detail, %s: Esc closes the detail only", n.data())
            << "dettaglio" << f << QList<int>{27} << "elenco" << 0 << false << "-";
        QTest::addRow("detail, %s: Esc twice leaves", n.data())
            << "dettaglio" << f << QList<int>{27, 27} << "chiuso" << 0 << false << "-";
        QTest::addRow("detail, %s: Enter, F10 and the keypad do nothing", n.data())
            << "dettaglio" << f << QList<int>{13, 121, 107, 109} << "dettaglio" << 0 << false << "-";
        QTest::addRow("detail, %s: F11", n.data())
            << "dettaglio" << f << QList<int>{122} << "dettaglio" << 0 << true << "-";
    }
}

inline void CatalogoInProva::premi(const QList<int>& codici, const QString& testoDelFuoco,
                                   const QString& atteso, bool confidenziale) const {
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (testoDelFuoco != QLatin1String("-")) {
        QVERIFY(campo);
        campo->clear();
    }
    for (int codice : codici)
        QVERIFY(CodiceAlFuoco(codice));
    QCOMPARE(stato(), atteso);
    QCOMPARE(sessione().ModalitaConfidenziale, confidenziale);
    if (testoDelFuoco != QLatin1String("-")) QCOMPARE(campo->text(), testoDelFuoco);
}
