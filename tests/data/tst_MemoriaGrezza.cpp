// The growable block of the fetched tables, as the system sees it: a block of 1 MiB or more is a mapping
// of its own (its first value at the mapping's start), and compacting gives the room left over back: a
// block that then holds less than 1 MiB leaves its mapping for the heap, one that holds more keeps a
// mapping of just the pages it needs. The values stay whole either way.
#include "MemoriaGrezza.h"

#include <QFile>
#include <QtTest>

#include <cstdint>
#include <optional>

namespace {

struct Mappatura {
    quintptr inizio = 0, fine = 0;
};

// The mapping of this process that holds `indirizzo`, as the system lists it; none when no mapping does.
std::optional<Mappatura> mappaturaDi(const void* indirizzo) {
    const quintptr a = quintptr(indirizzo);
    QFile mappe("/proc/self/maps");
    if (!mappe.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& riga : mappe.readAll().split('\n')) {
        const QList<QByteArray> limiti = riga.left(riga.indexOf(' ')).split('-');
        if (limiti.size() != 2) continue;
        const Mappatura m{quintptr(limiti[0].toULongLong(nullptr, 16)),
                          quintptr(limiti[1].toULongLong(nullptr, 16))};
        if (a >= m.inizio && a < m.fine) return m;
    }
    return std::nullopt;
}

// Whether the `byte` bytes at `dati` lie in a mapping of their own: they start on a page (a block of the
// heap, or one the C library mapped, starts after its bookkeeping) and a mapping holds them all.
bool mappaturaPropria(const void* dati, size_t byte) {
    const auto m = mappaturaDi(dati);
    return quintptr(dati) % 4096 == 0 && m && m->fine >= quintptr(dati) + byte;
}

} // namespace

class TestMemoriaGrezza : public QObject {
    Q_OBJECT

private slots:
    void compactingGivesTheRoomBack_data() {
        QTest::addColumn<int>("riservati"); // values reserved
        QTest::addColumn<int>("usati");     // values written
        QTest::addColumn<bool>("mappataDopo");
        QTest::newRow("4 MiB reserved, 40 KiB used: back to the heap") << (1 << 20) << 10000 << false;
        QTest::newRow("8 MiB reserved, 2 MiB used: a smaller mapping") << (2 << 20) << (512 << 10) << true;
        QTest::newRow("a heap block with room over") << 100000 << 20000 << false;
    }
    void compactingGivesTheRoomBack() {
        QFETCH(int, riservati);
        QFETCH(int, usati);
        QFETCH(bool, mappataDopo);
        MemoriaGrezza<uint32_t> m;
        m.reserve(size_t(riservati));
        const bool mappataPrima = size_t(riservati) * sizeof(uint32_t) >= (size_t(1) << 20);
        QCOMPARE(mappaturaPropria(m.data(), m.capacity() * sizeof(uint32_t)), mappataPrima);
        const void* primo = m.data();
        for (int i = 0; i < usati; ++i)
            m.push_back(uint32_t(i) * 2654435761u);

        m.compatta();

        QCOMPARE(m.size(), size_t(usati));
        if (mappataDopo) {
            // Just the pages the values need, in a mapping.
            QCOMPARE(m.capacity() * sizeof(uint32_t),
                     (size_t(usati) * sizeof(uint32_t) + 4095) / 4096 * 4096);
            QVERIFY(mappaturaPropria(m.data(), m.capacity() * sizeof(uint32_t)));
        } else {
            QCOMPARE(m.capacity(), size_t(usati));
            // The block's own mapping is gone: its first page is no longer mapped, or holds a block of
            // the heap.
            if (mappataPrima)
                QVERIFY(m.data() != primo && !mappaturaPropria(primo, size_t(riservati) * sizeof(uint32_t)));
        }
        for (int i = 0; i < usati; ++i)
            QCOMPARE(m[size_t(i)], uint32_t(i) * 2654435761u);
    }
};

QTEST_GUILESS_MAIN(TestMemoriaGrezza)
#include "tst_MemoriaGrezza.moc"
