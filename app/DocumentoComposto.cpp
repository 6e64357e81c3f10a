/*
 * Wraps one stream of bytes in a compound file built entirely in memory. It first settles how many
 * sectors the allocation tables take, which fixes the position of every part: header, stream,
 * directory, FAT, DIFAT. It then fills each part in place in one zeroed buffer. The stream lies in
 * consecutive sectors from sector 0, so its chain simply counts upwards.
 */
#include "DocumentoComposto.h"

#include <QtEndian>
#include <cstring>

namespace {

// Special values of a FAT entry; an ordinary entry holds the number of the next sector in the
// chain.
constexpr quint32 SettoreLibero = 0xFFFFFFFF;
constexpr quint32 FineCatena = 0xFFFFFFFE;
constexpr quint32 SettoreFat = 0xFFFFFFFD;
constexpr quint32 SettoreDifat = 0xFFFFFFFC;
constexpr quint32 NessunFlusso = 0xFFFFFFFF;
constexpr int Settore = 512;
constexpr int VociPerSettore = Settore / 4;
constexpr int FatNellIntestazione = 109;
constexpr int FlussoMinimo = 4096;

void scrivi16(char* p, quint16 v) {
    qToLittleEndian(v, p);
}
void scrivi32(char* p, quint32 v) {
    qToLittleEndian(v, p);
}

// One 128-byte directory entry.
void voce(char* p, const QString& nome, quint8 tipo, quint32 figlio, quint32 inizio, quint32 dimensione) {
    std::memset(p, 0, 128);
    scrivi32(p + 0x44, NessunFlusso);
    scrivi32(p + 0x48, NessunFlusso);
    scrivi32(p + 0x4C, figlio);
    if (tipo == 0) return;
    // The name field has 64 bytes: 31 UTF-16 units and a terminating zero, which the memset
    // supplies. The length below counts bytes with that zero, so "Workbook" gives 18.
    const QString n = nome.left(31);
    for (int i = 0; i < n.size(); ++i)
        scrivi16(p + 2 * i, n.at(i).unicode());
    scrivi16(p + 0x40, quint16(2 * (n.size() + 1)));
    p[0x42] = char(tipo);
    p[0x43] = 1; // black
    scrivi32(p + 0x74, inizio);
    scrivi32(p + 0x78, dimensione);
}

} // namespace

QByteArray DocumentoComposto(const QString& nomeFlusso, QByteArray flusso) {
    // A stream below the cut-off would be looked up in the mini stream, which this file does not
    // have. The padding also guarantees at least 8 stream sectors, so settoriFlusso - 1 cannot
    // wrap.
    if (flusso.size() < FlussoMinimo) flusso.append(QByteArray(FlussoMinimo - flusso.size(), '\0'));
    const qint64 dimensione = flusso.size();
    const quint32 settoriFlusso = quint32((dimensione + Settore - 1) / Settore);

    // Sectors: the stream, one directory sector, the FAT, the DIFAT. The FAT must map itself and the
    // DIFAT too, so their sizes are found together.
    quint32 fat = 1, difat = 0;
    // Repeats until the sizes stop changing; they start at their minimum and only grow. With 127
    // stream sectors the total is 129, which needs 2 FAT sectors; the new total of 130 still needs
    // 2, so the loop ends.
    for (;;) {
        const quint32 totale = settoriFlusso + 1 + fat + difat;
        const quint32 serveFat = (totale + VociPerSettore - 1) / VociPerSettore;
        const quint32 serveDifat =
            serveFat <= FatNellIntestazione
                ? 0
                : (serveFat - FatNellIntestazione + VociPerSettore - 2) / (VociPerSettore - 1);
        if (serveFat == fat && serveDifat == difat) break;
        fat = serveFat;
        difat = serveDifat;
    }
    const quint32 settoreDirectory = settoriFlusso;
    const quint32 primoFat = settoreDirectory + 1;
    const quint32 primoDifat = primoFat + fat;
    const quint32 totale = primoDifat + difat;

    QByteArray documento(qsizetype(Settore) * (totale + 1), '\0');
    char* intestazione = documento.data();
    static const unsigned char firma[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(intestazione, firma, 8);
    scrivi16(intestazione + 0x18, 0x003E); // minor version
    scrivi16(intestazione + 0x1A, 0x0003); // major version 3
    scrivi16(intestazione + 0x1C, 0xFFFE); // little-endian
    scrivi16(intestazione + 0x1E, 9);      // 512-byte sectors
    scrivi16(intestazione + 0x20, 6);      // 64-byte mini sectors
    scrivi32(intestazione + 0x2C, fat);
    scrivi32(intestazione + 0x30, settoreDirectory);
    scrivi32(intestazione + 0x38, FlussoMinimo); // mini stream cut-off
    scrivi32(intestazione + 0x3C, FineCatena);   // no mini FAT
    scrivi32(intestazione + 0x44, difat ? primoDifat : FineCatena);
    scrivi32(intestazione + 0x48, difat);
    // Header slots beyond the last FAT sector must read as free, since a zero would name sector 0.
    for (int i = 0; i < FatNellIntestazione; ++i)
        scrivi32(intestazione + 0x4C + 4 * i, quint32(i) < fat ? primoFat + quint32(i) : SettoreLibero);

    // Sector 0 starts after the 512-byte header, hence n + 1.
    auto settore = [&](quint32 n) { return documento.data() + qsizetype(Settore) * (n + 1); };
    std::memcpy(settore(0), flusso.constData(), size_t(dimensione));

    char* directory = settore(settoreDirectory);
    // The root's child is entry 1, the stream; four entries of 128 bytes fill the directory sector
    // exactly.
    voce(directory, QStringLiteral("Root Entry"), 5, 1, FineCatena, 0);
    voce(directory + 128, nomeFlusso, 2, NessunFlusso, 0, quint32(dimensione));
    voce(directory + 256, {}, 0, NessunFlusso, 0, 0);
    voce(directory + 384, {}, 0, NessunFlusso, 0, 0);

    // The FAT: every entry free, then the chains.
    std::memset(settore(primoFat), 0xFF, size_t(Settore) * fat);
    // Sector 130 has its entry in the second FAT sector, at slot 2, byte 8.
    auto voceFat = [&](quint32 n, quint32 valore) {
        scrivi32(settore(primoFat + n / VociPerSettore) + 4 * (n % VociPerSettore), valore);
    };
    for (quint32 s = 0; s + 1 < settoriFlusso; ++s)
        voceFat(s, s + 1);
    voceFat(settoriFlusso - 1, FineCatena);
    voceFat(settoreDirectory, FineCatena);
    for (quint32 s = 0; s < fat; ++s)
        voceFat(primoFat + s, SettoreFat);
    for (quint32 s = 0; s < difat; ++s)
        voceFat(primoDifat + s, SettoreDifat);

    // The DIFAT sectors: the FAT sectors past the header's 109, 127 to a sector, then the next one.
    for (quint32 d = 0; d < difat; ++d) {
        char* p = settore(primoDifat + d);
        std::memset(p, 0xFF, Settore);
        for (quint32 i = 0; i < VociPerSettore - 1; ++i) {
            // The first DIFAT sector starts at FAT sector 109, the second at 236; slots past the
            // last FAT sector stay free.
            const quint32 k = FatNellIntestazione + d * (VociPerSettore - 1) + i;
            if (k < fat) scrivi32(p + 4 * i, primoFat + k);
        }
        scrivi32(p + 4 * (VociPerSettore - 1), d + 1 < difat ? primoDifat + d + 1 : FineCatena);
    }
    return documento;
}
