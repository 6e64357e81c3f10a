// How a run of the server read earlier stands to the run read now: the same only when both tell the same
// server and the same start, and the earlier reading was taken when the server had been up long enough
// that a server started again since reads a later start; another when either differs; otherwise not told.
#include "EsecuzioneServer.h"

#include <QtTest>

using Confronto = EsecuzioneServer::Confronto;

Q_DECLARE_METATYPE(EsecuzioneServer)

class TestEsecuzioneServer : public QObject {
    Q_OBJECT

private slots:
    void aRunIsTheSameOnlyWhenItCanBe_data() {
        QTest::addColumn<EsecuzioneServer>("prima");
        QTest::addColumn<EsecuzioneServer>("ora");
        QTest::addColumn<Confronto>("atteso");
        const QString server = "1/lucenta-db/3306";
        const qint64 avvio = 1'797'000'000;
        const auto run = [&](qint64 attiva, QString identita = {}, std::optional<qint64> inizio = {}) {
            return EsecuzioneServer{identita.isNull() ? server : identita, inizio ? inizio : avvio, attiva};
        };
        const EsecuzioneServer ora = run(7200);
        QTest::newRow("up long at the reading") << run(3600) << ora << Confronto::Stessa;
        QTest::newRow("up for the margin")
            << run(EsecuzioneServer::MargineSecondi) << ora << Confronto::Stessa;
        // A server started again within the second of the reading may read the same start.
        QTest::newRow("up a second") << run(1) << ora << Confronto::Incerta;
        QTest::newRow("just started") << run(0) << ora << Confronto::Incerta;
        QTest::newRow("the reading now just after the start") << run(3600) << run(0) << Confronto::Stessa;
        QTest::newRow("started a second later") << run(3600) << run(0, server, avvio + 1) << Confronto::Altra;
        QTest::newRow("started earlier") << run(0) << run(10, server, avvio - 5) << Confronto::Altra;
        QTest::newRow("another server, the same start")
            << run(3600) << run(3600, "2/lucenta-db2/3306") << Confronto::Altra;
        QTest::newRow("another port") << run(3600) << run(3600, "1/lucenta-db/3307") << Confronto::Altra;
        QTest::newRow("another server, its start untold")
            << EsecuzioneServer{server, {}, {}} << EsecuzioneServer{"2/lucenta-db2/3306", {}, {}}
            << Confronto::Altra;
        QTest::newRow("the identity untold then")
            << EsecuzioneServer{{}, avvio, 3600} << ora << Confronto::Incerta;
        QTest::newRow("the identity untold now")
            << run(3600) << EsecuzioneServer{{}, avvio, 3600} << Confronto::Incerta;
        QTest::newRow("the start untold then")
            << EsecuzioneServer{server, {}, {}} << ora << Confronto::Incerta;
        QTest::newRow("the start untold now")
            << run(3600) << EsecuzioneServer{server, {}, {}} << Confronto::Incerta;
        QTest::newRow("the uptime untold then")
            << EsecuzioneServer{server, avvio, {}} << ora << Confronto::Incerta;
        QTest::newRow("nothing read") << EsecuzioneServer{} << EsecuzioneServer{} << Confronto::Incerta;
    }
    void aRunIsTheSameOnlyWhenItCanBe() {
        QFETCH(EsecuzioneServer, prima);
        QFETCH(EsecuzioneServer, ora);
        QFETCH(Confronto, atteso);
        QCOMPARE(prima.confronta(ora), atteso);
    }
};

QTEST_GUILESS_MAIN(TestEsecuzioneServer)
#include "tst_EsecuzioneServer.moc"
