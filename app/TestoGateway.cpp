#include "TestoGateway.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a label or a message box would start a new line at.
bool aCapo(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f') || c == QChar(0x85) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// One line: each run of line breaks becomes one blank, every other control character a blank.
QString SuUnaRiga(const QString& testo) {
    QString riga;
    riga.reserve(testo.size());
    bool dopoACapo = false;
    for (const QChar c : testo) {
        const bool interruzione = aCapo(c);
        if (!interruzione || !dopoACapo)
            riga += interruzione || c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
        dopoACapo = interruzione;
    }
    return riga;
}

// The code point at `i` of `testo` and how many UTF-16 units it takes (2 for a surrogate pair).
std::pair<char32_t, qsizetype> PuntoDiCodice(const QString& testo, qsizetype i) {
    if (testo[i].isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(testo[i], testo[i + 1]), 2};
    return {testo[i].unicode(), 1};
}

// What may stand between two characters of the secret and leave it readable once shown on one line:
// blanks, line breaks and control characters, which all show as blanks.
bool separatore(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
}

// `testo` without its format characters (Unicode category Cf), and with the replacement character for
// half a surrogate pair: the text that is shown, and that the secret is looked for in.
QString SenzaFormato(const QString& testo) {
    QString senza;
    senza.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size();) {
        const auto [c, lungo] = PuntoDiCodice(testo, i);
        const QChar::Category categoria = QChar::category(c);
        if (categoria == QChar::Other_Surrogate)
            senza += QChar::ReplacementCharacter;
        else if (categoria != QChar::Other_Format)
            senza += QStringView(testo).sliced(i, lungo);
        i += lungo;
    }
    return senza;
}

// A text as code points, each with the part [da, a) of the shown text it was read from: undoing a layer
// of encoding keeps, for each character it gives, the part of the shown text that wrote it.
struct Strato {
    std::u32string c;
    std::vector<qsizetype> da, a;

    void aggiungi(char32_t punto, qsizetype inizio, qsizetype fine) {
        c.push_back(punto);
        da.push_back(inizio);
        a.push_back(fine);
    }
    size_t size() const { return c.size(); }
};

Strato DaTesto(const QString& testo) {
    Strato s;
    for (qsizetype i = 0; i < testo.size();) {
        const auto [c, lungo] = PuntoDiCodice(testo, i);
        s.aggiungi(c, i, i + lungo);
        i += lungo;
    }
    return s;
}

int cifra(char32_t c, int base) {
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    if (base == 16 && c >= U'a' && c <= U'f') return int(c - U'a') + 10;
    if (base == 16 && c >= U'A' && c <= U'F') return int(c - U'A') + 10;
    return -1;
}

bool puntoValido(char32_t c) {
    return c > 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The bytes of a run of percent escapes, read as UTF-8 into `s`; false when they are no UTF-8.
bool AggiungiUtf8(Strato& s, const std::vector<std::pair<uint8_t, std::pair<qsizetype, qsizetype>>>& byte) {
    for (size_t k = 0; k < byte.size();) {
        const uint8_t b = byte[k].first;
        size_t lungo = 0;
        char32_t punto = 0;
        if (b < 0x80) {
            lungo = 1;
            punto = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            lungo = 2;
            punto = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            lungo = 3;
            punto = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            lungo = 4;
            punto = b & 0x07;
        } else {
            return false;
        }
        if (k + lungo > byte.size()) return false;
        for (size_t j = 1; j < lungo; ++j) {
            const uint8_t seguito = byte[k + j].first;
            if ((seguito & 0xC0) != 0x80) return false;
            punto = punto << 6 | (seguito & 0x3F);
        }
        if ((lungo == 3 && punto < 0x800) || (lungo == 4 && punto < 0x10000) || !puntoValido(punto))
            return false;
        s.aggiungi(punto, byte[k].second.first, byte[k + lungo - 1].second.second);
        k += lungo;
    }
    return true;
}

// One layer of percent encoding undone, as a form body is read: "%XX" a byte (a run of them UTF-8), "+"
// a blank; a "%" that starts no escape stays. Nothing when an escape gives no UTF-8.
std::optional<Strato> SenzaPercento(const Strato& s, bool& cambiato) {
    Strato d;
    const size_t n = s.size();
    const auto escape = [&](size_t i) {
        return i + 2 < n && s.c[i] == U'%' && cifra(s.c[i + 1], 16) >= 0 && cifra(s.c[i + 2], 16) >= 0;
    };
    std::vector<std::pair<uint8_t, std::pair<qsizetype, qsizetype>>> byte;
    for (size_t i = 0; i < n;) {
        if (s.c[i] == U'+') {
            d.aggiungi(U' ', s.da[i], s.a[i]);
            cambiato = true;
            ++i;
        } else if (escape(i)) {
            byte.clear();
            for (; escape(i); i += 3)
                byte.push_back(
                    {uint8_t(cifra(s.c[i + 1], 16) * 16 + cifra(s.c[i + 2], 16)), {s.da[i], s.a[i + 2]}});
            if (!AggiungiUtf8(d, byte)) return std::nullopt;
            cambiato = true;
        } else {
            d.aggiungi(s.c[i], s.da[i], s.a[i]);
            ++i;
        }
    }
    return d;
}

// The named character references known here: what HTML names for ASCII's punctuation, the blanks and
// invisible characters, the usual signs and letters of Latin-1, the Greek letters; and every Latin letter
// with an accent by its name ("eacute", "Ccedil"), as the letter and its combining mark.
std::optional<std::u32string> Nominato(const QString& nome) {
    static const QHash<QString, std::u32string> nomi = [] {
        QHash<QString, std::u32string> t;
        const std::pair<const char*, char32_t> semplici[] = {
            {"excl", U'!'},
            {"quot", U'"'},
            {"QUOT", U'"'},
            {"num", U'#'},
            {"dollar", U'$'},
            {"percnt", U'%'},
            {"amp", U'&'},
            {"AMP", U'&'},
            {"apos", U'\''},
            {"lpar", U'('},
            {"rpar", U')'},
            {"ast", U'*'},
            {"midast", U'*'},
            {"plus", U'+'},
            {"comma", U','},
            {"period", U'.'},
            {"sol", U'/'},
            {"colon", U':'},
            {"semi", U';'},
            {"lt", U'<'},
            {"LT", U'<'},
            {"equals", U'='},
            {"gt", U'>'},
            {"GT", U'>'},
            {"quest", U'?'},
            {"commat", U'@'},
            {"lsqb", U'['},
            {"lbrack", U'['},
            {"bsol", U'\\'},
            {"rsqb", U']'},
            {"rbrack", U']'},
            {"Hat", U'^'},
            {"lowbar", U'_'},
            {"UnderBar", U'_'},
            {"grave", U'`'},
            {"lcub", U'{'},
            {"lbrace", U'{'},
            {"verbar", U'|'},
            {"vert", U'|'},
            {"rcub", U'}'},
            {"rbrace", U'}'},
            {"Tab", U'\t'},
            {"NewLine", U'\n'},
            {"nbsp", 0xA0},
            {"ensp", 0x2002},
            {"emsp", 0x2003},
            {"thinsp", 0x2009},
            {"shy", 0xAD},
            {"ZeroWidthSpace", 0x200B},
            {"zwnj", 0x200C},
            {"zwj", 0x200D},
            {"lrm", 0x200E},
            {"rlm", 0x200F},
            {"hyphen", 0x2010},
            {"dash", 0x2010},
            {"ndash", 0x2013},
            {"mdash", 0x2014},
            {"lsquo", 0x2018},
            {"rsquo", 0x2019},
            {"sbquo", 0x201A},
            {"ldquo", 0x201C},
            {"rdquo", 0x201D},
            {"bdquo", 0x201E},
            {"laquo", 0xAB},
            {"raquo", 0xBB},
            {"lsaquo", 0x2039},
            {"rsaquo", 0x203A},
            {"bull", 0x2022},
            {"hellip", 0x2026},
            {"middot", 0xB7},
            {"euro", 0x20AC},
            {"pound", 0xA3},
            {"cent", 0xA2},
            {"yen", 0xA5},
            {"curren", 0xA4},
            {"copy", 0xA9},
            {"reg", 0xAE},
            {"trade", 0x2122},
            {"deg", 0xB0},
            {"times", 0xD7},
            {"divide", 0xF7},
            {"plusmn", 0xB1},
            {"not", 0xAC},
            {"iexcl", 0xA1},
            {"iquest", 0xBF},
            {"sect", 0xA7},
            {"para", 0xB6},
            {"micro", 0xB5},
            {"brvbar", 0xA6},
            {"ordf", 0xAA},
            {"ordm", 0xBA},
            {"sup1", 0xB9},
            {"sup2", 0xB2},
            {"sup3", 0xB3},
            {"frac12", 0xBD},
            {"frac14", 0xBC},
            {"frac34", 0xBE},
            {"uml", 0xA8},
            {"acute", 0xB4},
            {"cedil", 0xB8},
            {"macr", 0xAF},
            {"szlig", 0xDF},
            {"aelig", 0xE6},
            {"AElig", 0xC6},
            {"oslash", 0xF8},
            {"Oslash", 0xD8},
            {"eth", 0xF0},
            {"ETH", 0xD0},
            {"thorn", 0xFE},
            {"THORN", 0xDE},
            {"oelig", 0x153},
            {"OElig", 0x152},
            {"imath", 0x131},
            {"inodot", 0x131},
            {"fflig", 0xFB00},
            {"filig", 0xFB01},
            {"fllig", 0xFB02},
            {"sigmaf", 0x3C2},
        };
        for (const auto& [n, c] : semplici)
            t.insert(QString::fromLatin1(n), std::u32string(1, c));
        const char* greche[] = {"alpha",   "beta", "gamma", "delta",  "epsilon", "zeta", "eta",
                                "theta",   "iota", "kappa", "lambda", "mu",      "nu",   "xi",
                                "omicron", "pi",   "rho",   nullptr,  "sigma",   "tau",  "upsilon",
                                "phi",     "chi",  "psi",   "omega"};
        for (char32_t k = 0; k < std::size(greche); ++k) {
            if (!greche[k]) continue;
            QString n = QString::fromLatin1(greche[k]);
            t.insert(n, std::u32string(1, 0x3B1 + k));
            n[0] = n[0].toUpper();
            t.insert(n, std::u32string(1, 0x391 + k));
        }
        return t;
    }();
    if (const auto trovato = nomi.constFind(nome); trovato != nomi.constEnd()) return *trovato;
    static const std::pair<const char*, char32_t> accenti[] = {
        {"acute", 0x301}, {"grave", 0x300}, {"circ", 0x302},  {"uml", 0x308},  {"tilde", 0x303},
        {"ring", 0x30A},  {"cedil", 0x327}, {"caron", 0x30C}, {"macr", 0x304}, {"breve", 0x306},
        {"ogon", 0x328},  {"dot", 0x307},   {"dblac", 0x30B}, {"strok", 0x335}};
    if (nome.size() >= 2 && nome[0].isLetter() && nome[0].unicode() < 0x80)
        for (const auto& [accento, segno] : accenti)
            if (QStringView(nome).sliced(1) == QLatin1String(accento))
                return std::u32string{char32_t(nome[0].unicode()), segno};
    return std::nullopt;
}

// One layer of HTML character references undone: "&#64;" and "&#x40;" (the ";" may be left out) and
// "&commat;". Nothing for a reference to no character or to a name not known here; an "&" that starts
// no reference stays.
std::optional<Strato> SenzaRiferimenti(const Strato& s, bool& cambiato) {
    constexpr size_t CifreMassime = 8;
    constexpr size_t NomeMassimo = 32;
    Strato d;
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        if (s.c[i] != U'&') {
            d.aggiungi(s.c[i], s.da[i], s.a[i]);
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (j < n && s.c[j] == U'#') {
            ++j;
            const int base = j < n && (s.c[j] == U'x' || s.c[j] == U'X') ? 16 : 10;
            if (base == 16) ++j;
            const size_t cifre = j;
            char32_t punto = 0;
            for (; j < n && cifra(s.c[j], base) >= 0; ++j) {
                if (j - cifre == CifreMassime) return std::nullopt;
                punto = punto * char32_t(base) + char32_t(cifra(s.c[j], base));
            }
            if (j > cifre) {
                if (!puntoValido(punto)) return std::nullopt;
                if (j < n && s.c[j] == U';') ++j;
                d.aggiungi(punto, s.da[i], s.a[j - 1]);
                cambiato = true;
                i = j;
                continue;
            }
        } else {
            QString nome;
            for (; j < n && j - i <= NomeMassimo && s.c[j] < 0x80 && QChar::isLetterOrNumber(s.c[j]); ++j)
                nome += QChar(char16_t(s.c[j]));
            if (!nome.isEmpty() && j < n && s.c[j] == U';') {
                const std::optional<std::u32string> carattere = Nominato(nome);
                if (!carattere) return std::nullopt;
                for (const char32_t c : *carattere)
                    d.aggiungi(c, s.da[i], s.a[j]);
                cambiato = true;
                i = j + 1;
                continue;
            }
        }
        d.aggiungi(s.c[i], s.da[i], s.a[i]);
        ++i;
    }
    return d;
}

// A text as it reads: the characters without case, compatibility forms, combining marks, format
// characters and separators (a character's part of the shown text takes in the marks that follow it);
// `spazio[k]` tells whether a run of separators stood before character k (k == size(): at the end).
struct Piegato {
    std::u32string c;
    std::vector<qsizetype> da, a;
    std::vector<bool> spazio;
};

bool segno(char32_t c) {
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_Enclosing ||
           categoria == QChar::Other_Format;
}

Piegato Piega(const Strato& s) {
    Piegato p;
    p.c.reserve(s.size());
    bool spazio = false;
    const auto aggiungi = [&](char32_t c, size_t i) {
        if (separatore(c)) {
            spazio = true;
        } else if (segno(c)) {
            // A mark belongs to the letter before it: masked with it.
            if (!spazio && !p.a.empty()) p.a.back() = std::max(p.a.back(), s.a[i]);
        } else {
            p.c.push_back(QChar::toCaseFolded(c));
            p.da.push_back(s.da[i]);
            p.a.push_back(s.a[i]);
            p.spazio.push_back(spazio);
            spazio = false;
        }
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s.c[i];
        if (c < 0x80 || segno(c)) {
            aggiungi(c, i);
            continue;
        }
        const QString scomposto = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        for (qsizetype k = 0; k < scomposto.size();) {
            const auto [punto, lungo] = PuntoDiCodice(scomposto, k);
            aggiungi(punto, i);
            k += lungo;
        }
    }
    p.spazio.push_back(spazio);
    return p;
}

using Tratto = std::pair<qsizetype, qsizetype>;

// Adds to `tratti` the part of the shown text behind each place where `testo` reads as `segreto`: its
// characters in a row (Knuth-Morris-Pratt), with a separator where the secret has one of its own.
void Cerca(const Piegato& testo, const Piegato& segreto, const std::vector<size_t>& spaziSegreto,
           const std::vector<size_t>& bordo, std::vector<Tratto>& tratti) {
    const size_t m = segreto.c.size();
    size_t uguali = 0;
    for (size_t i = 0; i < testo.c.size(); ++i) {
        while (uguali > 0 && testo.c[i] != segreto.c[uguali])
            uguali = bordo[uguali - 1];
        if (testo.c[i] == segreto.c[uguali]) ++uguali;
        if (uguali < m) continue;
        const size_t inizio = i + 1 - m;
        if (std::all_of(spaziSegreto.begin(), spaziSegreto.end(),
                        [&](size_t k) { return bool(testo.spazio[inizio + k]); }))
            tratti.push_back({testo.da[inizio], testo.a[i]});
        uguali = bordo[uguali - 1];
    }
}

} // namespace

QString SenzaSegreto(const QString& testo, const QString& segreto) {
    const QString mostrato = SenzaFormato(testo);
    const Piegato cercato = Piega(DaTesto(SenzaFormato(segreto)));
    const size_t m = cercato.c.size();
    if (m == 0) return mostrato;
    const QString nonVerificato = QString::fromUtf8(TestoGatewayNonVerificato);
    if (testo.size() > MassimoTestoVerificato) return nonVerificato;

    // Where a blank of the secret's own stands, and the secret's borders (its longest proper prefix that
    // is also a suffix, for each of its prefixes).
    std::vector<size_t> spazi;
    for (size_t k = 0; k <= m; ++k)
        if (cercato.spazio[k]) spazi.push_back(k);
    std::vector<size_t> bordo(m, 0);
    for (size_t k = 1, b = 0; k < m; ++k) {
        while (b > 0 && cercato.c[k] != cercato.c[b])
            b = bordo[b - 1];
        if (cercato.c[k] == cercato.c[b]) ++b;
        bordo[k] = b;
    }

    // The text as it is, then with one layer of encoding undone after the other, percent escapes and
    // character references by turns, until neither changes it any more.
    constexpr int StratiMassimi = 8;
    std::vector<Tratto> tratti;
    Strato strato = DaTesto(mostrato);
    Cerca(Piega(strato), cercato, spazi, bordo, tratti);
    for (int passo = 0, fermi = 0; fermi < 2; ++passo) {
        if (passo == StratiMassimi) return nonVerificato;
        bool cambiato = false;
        std::optional<Strato> sotto =
            passo % 2 == 0 ? SenzaPercento(strato, cambiato) : SenzaRiferimenti(strato, cambiato);
        if (!sotto) return nonVerificato;
        if (!cambiato) {
            ++fermi;
            continue;
        }
        fermi = 0;
        strato = std::move(*sotto);
        Cerca(Piega(strato), cercato, spazi, bordo, tratti);
    }

    // Each run of overlapping places masked once.
    std::sort(tratti.begin(), tratti.end());
    QString senza;
    senza.reserve(mostrato.size());
    qsizetype copiato = 0;
    for (size_t t = 0; t < tratti.size();) {
        const qsizetype inizio = tratti[t].first;
        qsizetype fine = tratti[t].second;
        for (++t; t < tratti.size() && tratti[t].first <= fine; ++t)
            fine = std::max(fine, tratti[t].second);
        senza += QStringView(mostrato).sliced(copiato, inizio - copiato);
        senza += QLatin1String(SegretoMascherato);
        copiato = fine;
    }
    senza += QStringView(mostrato).sliced(copiato);
    return senza;
}

QString TestoGatewayMostrato(const QString& testo, const QString& segreto) {
    // Masked before it is cut: a cut first could leave the start of the secret at the end.
    QString mostrato = SuUnaRiga(SenzaSegreto(testo, segreto));
    if (mostrato.size() > MassimoTestoGateway) {
        mostrato.truncate(MassimoTestoGateway);
        // Not half of a surrogate pair at the end.
        if (mostrato.back().isHighSurrogate()) mostrato.chop(1);
        mostrato += QChar(0x2026);
    }
    return mostrato;
}
