/*
 * Writes a data table as a one-sheet Excel 97-2003 workbook, record by record. CartellaExcel
 * builds the sheet's records first, because writing the cells collects the shared strings that the
 * workbook's global records must contain. The globals are then written, the sheet's position is
 * patched into them, and the sheet is appended. DocumentoComposto wraps the joined bytes, and
 * ScriviFoglioExcel saves them to disk. Cells refer to formats and strings by index, so the order
 * in which those are written matters.
 */
#include "FoglioExcel.h"

#include "DocumentoComposto.h"
#include "Errore.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "ScritturaFile.h"
#include "TabellaDati.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Record types of the BIFF8 format.
enum : quint16 {
    BOF = 0x0809,
    EOF_ = 0x000A,
    CODEPAGE = 0x0042,
    WINDOW1 = 0x003D,
    DATEMODE = 0x0022,
    FONT = 0x0031,
    FORMAT = 0x041E,
    XF = 0x00E0,
    STYLE = 0x0293,
    BOUNDSHEET = 0x0085,
    SST = 0x00FC,
    CONTINUE = 0x003C,
    EXTSST = 0x00FF,
    DIMENSIONS = 0x0200,
    WINDOW2 = 0x023E,
    LABELSST = 0x00FD,
    NUMBER = 0x0203,
};

// A longer record is not allowed, so the shared strings go on in CONTINUE records.
constexpr int DatiMassimiRecord = 8224; // bytes of data in one record
constexpr int RigheMassime = 65536;
constexpr int ColonneMassime = 256;
constexpr int CaratteriMassimi = 32767;

// The cell formats written after the 16 standard ones.
constexpr quint16 XfCella = 15, XfIntestazione = 16, XfValuta = 17;
// Custom number formats are numbered from 164; lower numbers belong to the built-in ones.
constexpr quint16 FormatoValuta = 164;

// A growing byte buffer with little-endian writers. Most records state their length up front
// through intestazione, so the fields that follow must add up to exactly that number.
class Flusso {
public:
    QByteArray byte;

    qsizetype posizione() const { return byte.size(); }
    void u8(quint8 v) { byte.append(char(v)); }
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        byte.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        byte.append(b, 4);
    }
    void f64(double v) {
        char b[8];
        qToLittleEndian(v, b);
        byte.append(b, 8);
    }
    void intestazione(quint16 tipo, quint16 lunghezza) {
        u16(tipo);
        u16(lunghezza);
    }
    // The length field of the record whose header starts at `inizio`.
    void chiudiRecord(qsizetype inizio) {
        // The length excludes the 4 header bytes and runs to the end of the buffer, so call this
        // before appending anything that belongs to the next record.
        qToLittleEndian(quint16(byte.size() - inizio - 4), byte.data() + inizio + 2);
    }
    // Characters as the format stores them: one byte each when all fit in Latin-1, else UTF-16.
    void caratteri(const QString& s, bool larghi) {
        // With larghi false a character above 0xFF would be lost in the Latin-1 conversion, so the
        // caller must have tested the whole string.
        if (larghi)
            for (const QChar c : s)
                u16(c.unicode());
        else
            byte.append(s.toLatin1());
    }
};

// "è" (0xE8) still fits in one byte, while "€" (0x20AC) makes the whole string wide.
bool larghi(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 0xFF) return true;
    return false;
}

void bof(Flusso& f, quint16 tipo) {
    f.intestazione(BOF, 16);
    f.u16(0x0600); // BIFF8
    f.u16(tipo);   // 0x0005 workbook globals, 0x0010 worksheet
    f.u16(0x0DBB);
    f.u16(0x07CC);
    f.u32(0);
    f.u32(0x00000006);
}

void font(Flusso& f, bool grassetto) {
    const QString nome = QStringLiteral("Arial");
    // The fixed fields take 16 bytes and the name one byte per character, 21 in all for "Arial".
    f.intestazione(FONT, quint16(16 + nome.size()));
    f.u16(200);               // 10 points, in twips
    f.u16(grassetto ? 1 : 0); // the bold flag, redundant with the weight below
    f.u16(0x7FFF);            // automatic colour
    f.u16(grassetto ? 700 : 400);
    f.u16(0);
    f.u8(0);
    f.u8(0);
    f.u8(0);
    f.u8(0);
    f.u8(quint8(nome.size()));
    f.u8(0);
    f.caratteri(nome, false);
}

void xf(Flusso& f, quint16 carattere, quint16 formato, bool stile, quint8 attributi) {
    f.intestazione(XF, 20);
    f.u16(carattere);
    f.u16(formato);
    f.u16(stile ? 0xFFF5 : 0x0001); // locked; a style, or a cell of the style Normal
    f.u8(0x20);                     // bottom aligned
    f.u8(0);
    f.u8(0);
    f.u8(attributi);
    f.u32(0);
    f.u32(0);
    f.u16(0x20C0); // pattern colours: automatic
}

// The shared strings of the workbook, in the order they are first used.
class TabellaStringhe {
public:
    quint32 indice(const QString& s) {
        const auto it = perTesto_.constFind(s);
        if (it != perTesto_.cend()) return *it;
        const quint32 n = quint32(stringhe_.size());
        // The stored text is cut to the cell limit, but the map keeps the full text as key, so the
        // same long text is found again.
        stringhe_.push_back(s.left(CaratteriMassimi));
        perTesto_.insert(s, n);
        return n;
    }
    // A text field's bytes (UTF-8), looked up without decoding them again; the bytes must outlive this.
    quint32 indice(QByteArrayView utf8) {
        const auto it = perByte_.constFind(utf8);
        if (it != perByte_.cend()) return *it;
        const quint32 n = indice(QString::fromUtf8(utf8));
        // The key is a view, not a copy: it points into the table's own data, which CartellaExcel
        // holds by reference while this object lives.
        perByte_.insert(utf8, n);
        return n;
    }
    // Counts cells, not distinct texts; the SST record states both numbers.
    void usata() { ++riferimenti_; }

    // SST, split into CONTINUE records, and its EXTSST index, written at the end of `f` (a stream that
    // starts at stream position 0).
    void scrivi(Flusso& f) const {
        const quint32 unici = quint32(stringhe_.size());
        // Larger groups keep the index short: 2000 strings give groups of 16, so 125 entries and
        // an EXTSST of 1002 bytes.
        const quint16 perGruppo = quint16(std::max<quint32>(8, unici / 128 + 1));
        std::vector<std::pair<quint32, quint16>> gruppi;

        qsizetype record = f.posizione();
        // The length is unknown yet, so 0 is written and chiudiRecord fills it in.
        f.intestazione(SST, 0);
        f.u32(riferimenti_);
        f.u32(unici);
        auto liberi = [&] { return DatiMassimiRecord - int(f.posizione() - record - 4); };
        auto nuovoRecord = [&] {
            f.chiudiRecord(record);
            record = f.posizione();
            f.intestazione(CONTINUE, 0);
        };
        for (quint32 i = 0; i < unici; ++i) {
            const QString& s = stringhe_[i];
            const bool l = larghi(s);
            const int larghezza = l ? 2 : 1;
            // A string's 3 header bytes and its first character must share a record. This has to
            // happen before the group's position is noted, or the index would point into the old
            // record.
            if (liberi() < 3 + larghezza) nuovoRecord();
            if (i % perGruppo == 0)
                gruppi.emplace_back(quint32(f.posizione()), quint16(f.posizione() - record));
            f.u16(quint16(s.size()));
            f.u8(l ? 1 : 0);
            qsizetype fatto = 0;
            while (fatto < s.size()) {
                // The division rounds down, so a two-byte character is never split. If the first
                // string has 10000 wide characters, 4106 fit after the counts and its header, 4111
                // in the first CONTINUE and the last 1783 in the second.
                int entrano = liberi() / larghezza;
                if (entrano == 0) {
                    nuovoRecord();
                    f.u8(l ? 1 : 0); // a string that goes on in a CONTINUE repeats its option byte
                    entrano = liberi() / larghezza;
                }
                const qsizetype pezzo = std::min<qsizetype>(entrano, s.size() - fatto);
                f.caratteri(s.mid(fatto, pezzo), l);
                fatto += pezzo;
            }
        }
        // Closes whichever record is still open: the SST itself when everything fitted, else the
        // last CONTINUE.
        f.chiudiRecord(record);

        f.intestazione(EXTSST, quint16(2 + 8 * gruppi.size()));
        f.u16(perGruppo);
        for (const auto& [posizione, scarto] : gruppi) {
            f.u32(posizione);
            f.u16(scarto);
            f.u16(0);
        }
    }

private:
    std::vector<QString> stringhe_;
    QHash<QString, quint32> perTesto_;
    QHash<QByteArrayView, quint32> perByte_;
    quint32 riferimenti_ = 0;
};

void testo(Flusso& f, TabellaStringhe& sst, quint16 riga, quint16 colonna, quint16 formato, quint32 indice) {
    f.intestazione(LABELSST, 10);
    f.u16(riga);
    f.u16(colonna);
    f.u16(formato);
    f.u32(indice);
    // Counted here, where the cell is written, so that the total in the SST matches the LABELSST
    // records.
    sst.usata();
}

void numero(Flusso& f, quint16 riga, quint16 colonna, quint16 formato, double valore) {
    f.intestazione(NUMBER, 14);
    f.u16(riga);
    f.u16(colonna);
    f.u16(formato);
    f.f64(valore);
}

// The cells of the sheet: the heading row and one row per data row.
void celle(Flusso& f, TabellaStringhe& sst, const TabellaDati& righe, const QVector<ColonnaFoglio>& colonne) {
    // A column without a heading leaves its cell in row 0 out, but its data are still written
    // below.
    for (int c = 0; c < colonne.size(); ++c)
        if (!colonne[c].intestazione.isEmpty())
            testo(f, sst, 0, quint16(c), XfIntestazione, sst.indice(colonne[c].intestazione));
    for (int r = 0; r < righe.righe(); ++r) {
        const quint16 riga = quint16(r + 1);
        for (int c = 0; c < colonne.size(); ++c) {
            const int campo = colonne[c].campo;
            // A field number outside the table, or a Null, writes no record, which leaves the cell
            // blank.
            if (campo < 0 || campo >= righe.colonne() || righe.nullo(r, campo)) continue;
            const quint16 formato = colonne[c].valuta ? XfValuta : XfCella;
            const QByteArrayView grezzo = righe.grezzo(r, campo);
            switch (righe.colonna(campo).tipo) {
            case TabellaDati::Tipo::Testo:
                if (grezzo.isEmpty()) break;
                // A currency column may hold its amounts as text; those that read as numbers
                // become numeric cells, so that Excel can add them up. Other texts stay as they
                // are.
                if (colonne[c].valuta) {
                    const QString t = QString::fromUtf8(grezzo);
                    if (NumeriItaliani::eNumero(t)) {
                        numero(f, riga, quint16(c), formato, NumeriItaliani::aDouble(t));
                        break;
                    }
                }
                testo(f, sst, riga, quint16(c), formato, sst.indice(grezzo));
                break;
            case TabellaDati::Tipo::Intero:
            case TabellaDati::Tipo::Decimale:
            case TabellaDati::Tipo::Reale: {
                double v = 0;
                // The number must use up the whole field. If anything is left over or the value is
                // out of range, the cell gets the original text instead of a partial number.
                const auto [fine, esito] = std::from_chars(grezzo.data(), grezzo.data() + grezzo.size(), v);
                if (esito == std::errc() && fine == grezzo.data() + grezzo.size())
                    numero(f, riga, quint16(c), formato, v);
                else
                    testo(f, sst, riga, quint16(c), formato, sst.indice(grezzo));
                break;
            }
            case TabellaDati::Tipo::Binario:
                break;
            default:
                // The remaining types go through TestoValore and appear as text, not as Excel
                // values.
                testo(f, sst, riga, quint16(c), formato, sst.indice(TestoValore(righe.valore(r, campo))));
                break;
            }
        }
    }
}

} // namespace

QByteArray CartellaExcel(const TabellaDati& righe, const QVector<ColonnaFoglio>& colonne) {
    // The heading takes one row, so 65535 data rows are the most. Rows and columns are written as
    // 16-bit numbers, and without these two checks larger ones would wrap around.
    if (righe.righe() + 1 > RigheMassime)
        throw Errore(6, QStringLiteral("Troppe righe per un foglio di Excel 97-2003: al massimo %1")
                            .arg(RigheMassime - 1));
    if (colonne.size() > ColonneMassime)
        throw Errore(6, QStringLiteral("Troppe colonne per un foglio di Excel 97-2003: al massimo %1")
                            .arg(ColonneMassime));

    // The sheet first: its cells give the shared strings.
    TabellaStringhe sst;
    Flusso foglio;
    // Only an estimate to avoid repeated growth: a text cell takes 14 bytes and a numeric one 18,
    // headers included.
    foglio.byte.reserve(qsizetype(righe.righe() + 1) * colonne.size() * 16 + 256);
    bof(foglio, 0x0010);
    foglio.intestazione(DIMENSIONS, 14);
    foglio.u32(0);
    // The limits are one past the last used row and column: 10 data rows and the heading give 11.
    foglio.u32(quint32(righe.righe() + 1));
    foglio.u16(0);
    foglio.u16(quint16(colonne.size()));
    foglio.u16(0);
    celle(foglio, sst, righe, colonne);
    foglio.intestazione(WINDOW2, 18);
    foglio.u16(0x06B6); // grid lines, headings, zeros, outline symbols; the sheet selected and shown
    foglio.u16(0);
    foglio.u16(0);
    foglio.u16(0x40);
    foglio.u16(0);
    foglio.u16(0);
    foglio.u16(0);
    foglio.u32(0);
    foglio.intestazione(EOF_, 0);

    Flusso globali;
    bof(globali, 0x0005);
    globali.intestazione(CODEPAGE, 2);
    globali.u16(1200); // UTF-16
    globali.intestazione(WINDOW1, 18);
    globali.u16(0);
    globali.u16(0);
    globali.u16(0x3000);
    globali.u16(0x2000);
    globali.u16(0x0038);
    globali.u16(0);
    globali.u16(0);
    globali.u16(1);
    globali.u16(0x0258);
    globali.intestazione(DATEMODE, 2);
    globali.u16(0);
    // Fonts 0 to 3 (the index 4 is never used by the format), font 1 bold.
    font(globali, false);
    font(globali, true);
    font(globali, false);
    font(globali, false);
    const QString valuta = QStringLiteral("\"€ \"#,##0.00;\\-\"€ \"#,##0.00");
    // The format contains "€", so it is stored wide: two bytes per character after 5 bytes for
    // number, length and option.
    globali.intestazione(FORMAT, quint16(5 + 2 * valuta.size()));
    globali.u16(FormatoValuta);
    globali.u16(quint16(valuta.size()));
    globali.u8(1);
    globali.caratteri(valuta, true);
    // The 15 style formats and the default cell format, then the heading's and the currency's.
    xf(globali, 0, 0, true, 0x00);
    for (int i = 1; i < 15; ++i)
        xf(globali, 0, 0, true, 0xF4);
    // The 15 styles took the indexes 0 to 14, so these three become XfCella, XfIntestazione (with
    // the bold font 1) and XfValuta.
    xf(globali, 0, 0, false, 0x00);
    xf(globali, 1, 0, false, 0xFC);
    xf(globali, 0, FormatoValuta, false, 0xFC);
    globali.intestazione(STYLE, 4);
    globali.u16(0x8000); // built-in style of the format 0: Normal
    globali.u8(0);
    globali.u8(0xFF);
    const QString nomeFoglio = QStringLiteral("Foglio1");
    // Skips the 4-byte record header to reach the position field, the first one in BOUNDSHEET.
    const qsizetype foglioInizio = globali.posizione() + 4;
    globali.intestazione(BOUNDSHEET, quint16(8 + nomeFoglio.size()));
    globali.u32(0); // the sheet's position, written below
    globali.u16(0);
    globali.u8(quint8(nomeFoglio.size()));
    globali.u8(0);
    globali.caratteri(nomeFoglio, false);
    // Must follow celle(), which fills the table; the EXTSST positions are right because globali
    // becomes the start of the final stream.
    sst.scrivi(globali);
    globali.intestazione(EOF_, 0);
    // The globals are complete now, so their size is the offset at which the sheet begins. Adding
    // a record after this would make it wrong.
    qToLittleEndian(quint32(globali.posizione()), globali.byte.data() + foglioInizio);

    globali.byte.append(foglio.byte);
    return DocumentoComposto(QStringLiteral("Workbook"), std::move(globali.byte));
}

void ScriviFoglioExcel(const QString& percorso, const TabellaDati& righe,
                       const QVector<ColonnaFoglio>& colonne) {
    // The whole workbook is built before the disk is touched, so a table over the limits throws
    // and leaves an existing file alone.
    const QByteArray cartella = CartellaExcel(righe, colonne);
    QString motivo;
    if (!ScriviFileAccanto(percorso, cartella, &motivo))
        throw Errore(75, QStringLiteral("Impossibile scrivere il file %1: %2")
                             .arg(QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()), motivo));
}
