#include "TestoGateway.h"

#include "TabelleTestoGateway.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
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
// blanks, line breaks and control characters, which all show as blanks, and the characters that show
// as a blank though Unicode counts them as letters or signs (the Hangul fillers, the blank Braille pattern).
bool separatore(char32_t c) {
    switch (c) {
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x2800: // Braille pattern blank
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
        return true;
    default:
        return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
    }
}

// What shows as nothing, `categoria` its Unicode category: the format characters (Cf) and every other code
// point Unicode marks Default_Ignorable_Code_Point, assigned or not (variation selectors, the code points
// kept for more format characters, which Qt draws as nothing), but for the Hangul fillers, which show as a
// blank (separatore).
bool senzaAspetto(char32_t c, QChar::Category categoria) {
    if (categoria == QChar::Other_Format) return true;
    if (c < IgnorabiliPredefiniti[0].primo) return false;
    const auto dopo = std::upper_bound(std::begin(IgnorabiliPredefiniti), std::end(IgnorabiliPredefiniti), c,
                                       [](char32_t x, const IntervalloPunti& r) { return x < r.primo; });
    return c <= std::prev(dopo)->ultimo && !separatore(c);
}

// `testo` without what shows as nothing (senzaAspetto), and with the replacement character for half a
// surrogate pair: the text that is shown, and that the secret is looked for in.
QString SenzaFormato(const QString& testo) {
    QString senza;
    senza.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size();) {
        const auto [c, lungo] = PuntoDiCodice(testo, i);
        const QChar::Category categoria = QChar::category(c);
        if (categoria == QChar::Other_Surrogate)
            senza += QChar::ReplacementCharacter;
        else if (!senzaAspetto(c, categoria))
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

// One byte of a run of percent escapes, and the part of the shown text its escape takes.
struct Byte {
    uint8_t valore;
    qsizetype da, a;
};

// The UTF-8 character that starts at `byte[k]`: its length in bytes and its code point; length 0 when
// no UTF-8 character starts there.
std::pair<size_t, char32_t> CarattereUtf8(const std::vector<Byte>& byte, size_t k) {
    const uint8_t b = byte[k].valore;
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
        return {0, 0};
    }
    if (k + lungo > byte.size()) return {0, 0};
    for (size_t j = 1; j < lungo; ++j) {
        const uint8_t seguito = byte[k + j].valore;
        if ((seguito & 0xC0) != 0x80) return {0, 0};
        punto = punto << 6 | (seguito & 0x3F);
    }
    if ((lungo == 3 && punto < 0x800) || (lungo == 4 && punto < 0x10000) || !puntoValido(punto))
        return {0, 0};
    return {lungo, punto};
}

// The bytes of a run of percent escapes into `s`: each UTF-8 character as it is, and each byte that
// starts none as its Latin-1 character, as older gateways write an "è" ("%E8").
void AggiungiByte(Strato& s, const std::vector<Byte>& byte) {
    for (size_t k = 0; k < byte.size();) {
        const auto [lungo, punto] = CarattereUtf8(byte, k);
        if (lungo == 0) {
            s.aggiungi(byte[k].valore, byte[k].da, byte[k].a);
            ++k;
        } else {
            s.aggiungi(punto, byte[k].da, byte[k + lungo - 1].a);
            k += lungo;
        }
    }
}

// One layer of `s` undone: `leggi(i, d)` adds to `d` what the escape that starts at i stands for, each
// character with the part of the shown text the whole escape takes, and gives where the escape ends; i
// when none starts there (the character is kept), nothing when the escape stands for no character.
template <typename Leggi> std::optional<Strato> Sotto(const Strato& s, bool& cambiato, Leggi&& leggi) {
    Strato d;
    for (size_t i = 0; i < s.size();) {
        const std::optional<size_t> fine = leggi(i, d);
        if (!fine) return std::nullopt;
        if (*fine == i) {
            d.aggiungi(s.c[i], s.da[i], s.a[i]);
            ++i;
        } else {
            cambiato = true;
            i = *fine;
        }
    }
    return d;
}

// One layer of percent encoding undone, as a form body is read: "%XX" a byte (a run of them UTF-8, a
// byte of no UTF-8 character Latin-1), "+" a blank; a "%" that starts no escape stays.
std::optional<Strato> SenzaPercento(const Strato& s, bool& cambiato) {
    const size_t n = s.size();
    const auto escape = [&](size_t i) {
        return i + 2 < n && s.c[i] == U'%' && cifra(s.c[i + 1], 16) >= 0 && cifra(s.c[i + 2], 16) >= 0;
    };
    std::vector<Byte> byte;
    return Sotto(s, cambiato, [&](size_t i, Strato& d) -> std::optional<size_t> {
        if (s.c[i] == U'+') {
            d.aggiungi(U' ', s.da[i], s.a[i]);
            return i + 1;
        }
        byte.clear();
        for (; escape(i); i += 3)
            byte.push_back(
                {uint8_t(cifra(s.c[i + 1], 16) * 16 + cifra(s.c[i + 2], 16)), s.da[i], s.a[i + 2]});
        AggiungiByte(d, byte);
        return i;
    });
}

// The named character reference `nome` (without its ";"), or nullptr when HTML knows no such name.
const RiferimentoHtml* Nominato(std::string_view nome) {
    const auto fine = std::end(RiferimentiHtml);
    const auto trovato = std::lower_bound(std::begin(RiferimentiHtml), fine, nome,
                                          [](const RiferimentoHtml& r, std::string_view cercato) {
                                              return std::string_view(r.nome) < cercato;
                                          });
    return trovato != fine && std::string_view(trovato->nome) == nome ? trovato : nullptr;
}

// One layer of HTML character references undone as HTML reads them in a text: "&#64;" and "&#x40;" (the
// ";" may be left out), "&commat;" and every other name HTML knows, and the older names also without
// their ";" ("&copy2024", "&notit;" as "¬it;"). Nothing for a numeric reference to no character or with
// more digits than any character needs; an "&" that starts no reference stays, and so does a name HTML
// does not know, as a browser shows it.
std::optional<Strato> SenzaRiferimenti(const Strato& s, bool& cambiato) {
    constexpr size_t CifreMassime = 8;
    // The longest name HTML knows, "CounterClockwiseContourIntegral", has 31 letters.
    constexpr size_t NomeMassimo = 31;
    const size_t n = s.size();
    return Sotto(s, cambiato, [&](size_t i, Strato& d) -> std::optional<size_t> {
        if (s.c[i] != U'&') return i;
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
            if (j == cifre) return i;
            if (!puntoValido(punto)) return std::nullopt;
            if (j < n && s.c[j] == U';') ++j;
            d.aggiungi(punto, s.da[i], s.a[j - 1]);
            return j;
        }
        std::string nome;
        for (; j < n && j - i <= NomeMassimo && s.c[j] < 0x80 && QChar::isLetterOrNumber(s.c[j]); ++j)
            nome += char(s.c[j]);
        // The name with its ";", else the longest older name the letters start with.
        const RiferimentoHtml* riferimento = nullptr;
        size_t fine = j + 1;
        if (!nome.empty() && j < n && s.c[j] == U';') riferimento = Nominato(nome);
        for (size_t lungo = nome.size(); !riferimento && lungo > 0; --lungo) {
            riferimento = Nominato(std::string_view(nome).substr(0, lungo));
            if (riferimento && !riferimento->ancheSenzaPuntoEVirgola) riferimento = nullptr;
            fine = i + 1 + lungo;
        }
        if (!riferimento) return i;
        d.aggiungi(riferimento->primo, s.da[i], s.a[fine - 1]);
        if (riferimento->secondo) d.aggiungi(riferimento->secondo, s.da[i], s.a[fine - 1]);
        return fine;
    });
}

// One layer of JSON string escapes undone: "\"", "\\", "\/", "\b", "\f", "\n", "\r", "\t" and "\uXXXX"
// (a character past U+FFFF as its surrogate pair, two of them). Nothing for a "\u" of half a surrogate
// pair that is not in a pair; a backslash that starts no escape stays.
std::optional<Strato> SenzaEscapeJson(const Strato& s, bool& cambiato) {
    const size_t n = s.size();
    // The UTF-16 unit of the "\uXXXX" at i; -1 when none stands there.
    const auto unita = [&](size_t i) {
        if (i + 6 > n || s.c[i] != U'\\' || s.c[i + 1] != U'u') return -1;
        int valore = 0;
        for (size_t k = i + 2; k < i + 6; ++k) {
            const int c = cifra(s.c[k], 16);
            if (c < 0) return -1;
            valore = valore * 16 + c;
        }
        return valore;
    };
    static const std::pair<char32_t, char32_t> semplici[] = {{U'"', U'"'},  {U'\\', U'\\'}, {U'/', U'/'},
                                                             {U'b', U'\b'}, {U'f', U'\f'},  {U'n', U'\n'},
                                                             {U'r', U'\r'}, {U't', U'\t'}};
    return Sotto(s, cambiato, [&](size_t i, Strato& d) -> std::optional<size_t> {
        if (s.c[i] != U'\\' || i + 1 == n) return i;
        const auto semplice = std::find_if(std::begin(semplici), std::end(semplici),
                                           [&](const auto& e) { return e.first == s.c[i + 1]; });
        if (semplice != std::end(semplici)) {
            d.aggiungi(semplice->second, s.da[i], s.a[i + 1]);
            return i + 2;
        }
        const int alta = unita(i);
        if (alta < 0) return i;
        size_t fine = i + 6;
        char32_t punto = char32_t(alta);
        if (QChar::isLowSurrogate(punto)) return std::nullopt;
        if (QChar::isHighSurrogate(punto)) {
            const int bassa = unita(fine);
            if (bassa < 0 || !QChar::isLowSurrogate(char32_t(bassa))) return std::nullopt;
            punto = QChar::surrogateToUcs4(char16_t(alta), char16_t(bassa));
            fine += 6;
        }
        d.aggiungi(punto, s.da[i], s.a[fine - 1]);
        return fine;
    });
}

// Which characters of `s` belong to a markup tag ("<b>", "</i>", "<br/>", "<a href=...>", "<!-- ... -->"
// without a ">" inside): a "<" before a letter, "/", "!" or "?", to the first ">" after it with no "<"
// before that. Empty when `s` holds none.
std::vector<bool> Marcatori(const Strato& s) {
    std::vector<bool> marcatore;
    const size_t n = s.size();
    const auto apre = [&](size_t i) {
        const char32_t dopo = s.c[i + 1];
        return s.c[i] == U'<' &&
               ((dopo < 0x80 && QChar::isLetter(dopo)) || dopo == U'/' || dopo == U'!' || dopo == U'?');
    };
    for (size_t i = 0; i + 1 < n;) {
        if (!apre(i)) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < n && s.c[j] != U'<' && s.c[j] != U'>')
            ++j;
        if (j == n || s.c[j] == U'<') {
            // No tag starts before j either: each character is read once.
            i = j;
            continue;
        }
        if (marcatore.empty()) marcatore.resize(n, false);
        std::fill(marcatore.begin() + qsizetype(i), marcatore.begin() + qsizetype(j) + 1, true);
        i = j + 1;
    }
    return marcatore;
}

// A text as it reads: the characters without case (in full: "ß" as "ss"), compatibility forms, combining
// marks, what shows as nothing and separators, and without its markup tags if asked; a character's part of
// the shown text takes in the marks that follow it.
struct Piegato {
    std::u32string c;
    std::vector<qsizetype> da, a;
};

bool segno(char32_t c) {
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_Enclosing ||
           senzaAspetto(c, categoria);
}

// Each code point of the compatibility decomposition (NFKD) of `c`, passed to `f`.
template <typename F> void Scomposto(char32_t c, F&& f) {
    const QString scomposto = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    for (qsizetype k = 0; k < scomposto.size();) {
        const auto [punto, lungo] = PuntoDiCodice(scomposto, k);
        f(punto);
        k += lungo;
    }
}

// Each code point of the full case folding of `c`, passed to `f`.
template <typename F> void SenzaCaso(char32_t c, F&& f) {
    const auto fine = std::end(PieghePiene);
    const auto piena = std::lower_bound(std::begin(PieghePiene), fine, c,
                                        [](const PiegaturaPiena& p, char32_t x) { return p.carattere < x; });
    if (piena == fine || piena->carattere != c) {
        f(QChar::toCaseFolded(c));
        return;
    }
    f(piena->primo);
    f(piena->secondo);
    if (piena->terzo) f(piena->terzo);
}

// `s` as it reads, its markup tags passed over where `marcatore` (Marcatori) marks them; with `marcatore`
// empty they are read as the characters they are.
Piegato Piega(const Strato& s, const std::vector<bool>& marcatore) {
    Piegato p;
    p.c.reserve(s.size());
    bool dopoLettera = false;
    const auto leggi = [&](char32_t c, size_t i) {
        if (separatore(c)) {
            dopoLettera = false;
        } else if (segno(c)) {
            // A mark belongs to the letter before it: masked with it.
            if (dopoLettera) p.a.back() = std::max(p.a.back(), s.a[i]);
        } else {
            p.c.push_back(c);
            p.da.push_back(s.da[i]);
            p.a.push_back(s.a[i]);
            dopoLettera = true;
        }
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s.c[i];
        if (!marcatore.empty() && marcatore[i]) {
            dopoLettera = false;
        } else if (c < 0x80) {
            leggi(c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c, i);
        } else {
            // Decomposed, folded, and what folding gave decomposed again ("ᾈ" folds to "ἀι").
            Scomposto(c, [&](char32_t punto) {
                SenzaCaso(punto, [&](char32_t piegato) {
                    if (piegato == punto || piegato < 0x80)
                        leggi(piegato, i);
                    else
                        Scomposto(piegato, [&](char32_t d) { leggi(QChar::toCaseFolded(d), i); });
                });
            });
        }
    }
    return p;
}

// The secret as it reads (Piega, its blanks left out, its tags kept) and its borders for the scan (for
// each of its prefixes, the longest proper prefix that is also a suffix).
struct Cercato {
    std::u32string c;
    std::vector<size_t> bordo;

    explicit Cercato(const QString& segreto) : c(Piega(DaTesto(SenzaFormato(segreto)), {}).c) {
        bordo.assign(c.size(), 0);
        for (size_t k = 1, b = 0; k < c.size(); ++k) {
            while (b > 0 && c[k] != c[b])
                b = bordo[b - 1];
            if (c[k] == c[b]) ++b;
            bordo[k] = b;
        }
    }
};

using Tratto = std::pair<qsizetype, qsizetype>;

// Adds to `tratti` the part of the shown text behind each place where `testo` reads as the secret: its
// characters in a row (Knuth-Morris-Pratt), overlapping places each.
void Cerca(const Piegato& testo, const Cercato& cercato, std::vector<Tratto>& tratti) {
    const size_t m = cercato.c.size();
    size_t uguali = 0;
    for (size_t i = 0; i < testo.c.size(); ++i) {
        while (uguali > 0 && testo.c[i] != cercato.c[uguali])
            uguali = cercato.bordo[uguali - 1];
        if (testo.c[i] == cercato.c[uguali]) ++uguali;
        if (uguali < m) continue;
        tratti.push_back({testo.da[i + 1 - m], testo.a[i]});
        uguali = cercato.bordo[uguali - 1];
    }
}

// Adds to `tratti` the places where the layer `s` reads as the secret: with its markup tags read as the
// characters they are, and, if it holds any, with them left out.
void CercaNelloStrato(const Strato& s, const Cercato& cercato, std::vector<Tratto>& tratti) {
    Cerca(Piega(s, {}), cercato, tratti);
    if (const std::vector<bool> marcatore = Marcatori(s); !marcatore.empty())
        Cerca(Piega(s, marcatore), cercato, tratti);
}

// The parts of the shown text `mostrato` behind each place where it reads as the secret: as it is, then
// with one layer of encoding undone after the other, percent escapes, character references and JSON
// escapes in turn, until none changes it any more. Nothing when it cannot be looked through to its end.
std::optional<std::vector<Tratto>> Trova(const QString& mostrato, const Cercato& cercato) {
    constexpr int StratiMassimi = 8;
    std::vector<Tratto> tratti;
    Strato strato = DaTesto(mostrato);
    CercaNelloStrato(strato, cercato, tratti);
    // Only a pass that changes the text is a layer.
    for (int tipo = 0, strati = 0, fermi = 0; fermi < 3; tipo = (tipo + 1) % 3) {
        bool cambiato = false;
        std::optional<Strato> sotto;
        switch (tipo) {
        case 0:
            sotto = SenzaPercento(strato, cambiato);
            break;
        case 1:
            sotto = SenzaRiferimenti(strato, cambiato);
            break;
        default:
            sotto = SenzaEscapeJson(strato, cambiato);
            break;
        }
        if (!sotto) return std::nullopt;
        if (!cambiato) {
            ++fermi;
            continue;
        }
        if (++strati > StratiMassimi) return std::nullopt;
        fermi = 0;
        strato = std::move(*sotto);
        CercaNelloStrato(strato, cercato, tratti);
    }
    return tratti;
}

// `mostrato` with each run of overlapping parts `tratti` replaced by one SegretoMascherato.
QString Mascherato(const QString& mostrato, std::vector<Tratto> tratti) {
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

} // namespace

bool NonSiVede(char32_t c) {
    return senzaAspetto(c, QChar::category(c));
}

QString SenzaSegreto(const QString& testo, const QString& segreto) {
    const QString mostrato = SenzaFormato(testo);
    const Cercato cercato(segreto);
    if (cercato.c.empty()) return mostrato;
    const QString nonVerificato = QString::fromUtf8(TestoGatewayNonVerificato);
    if (testo.size() > MassimoTestoVerificato) return nonVerificato;
    const std::optional<std::vector<Tratto>> tratti = Trova(mostrato, cercato);
    if (!tratti) return nonVerificato;
    if (tratti->empty()) return mostrato;
    // The mask with what stands around it can read as the secret again (a secret that ends in "*" after
    // its own start): then the places cannot be shown masked.
    const QString senza = Mascherato(mostrato, *tratti);
    const std::optional<std::vector<Tratto>> ancora = Trova(senza, cercato);
    return ancora && ancora->empty() ? senza : nonVerificato;
}

QString TestoGatewayMostrato(const QString& testo, const QString& segreto) {
    // Masked before it is cut: a cut first could leave the start of the secret at the end.
    QString mostrato = SuUnaRiga(SenzaSegreto(testo, segreto));
    if (mostrato.size() > MassimoTestoGateway) {
        mostrato.truncate(MassimoTestoGateway);
        // Not half of a surrogate pair at the end.
        if (mostrato.back().isHighSurrogate()) mostrato.chop(1);
        mostrato += QChar(0x2026);
        // A cut inside an escape can make the end read otherwise ("&#500;" cut to "&#50", a "2").
        if (SenzaSegreto(mostrato, segreto) != mostrato) return QString::fromUtf8(TestoGatewayNonVerificato);
    }
    return mostrato;
}
