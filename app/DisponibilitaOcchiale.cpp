/*
 * Reduces the ten warehouse columns of a frame's row to one state, then gives that state its
 * wording, colours and flag. DisponibilitaDi reads the columns into ten booleans, and
 * DisponibilitaDaMagazzini decides from those alone, so the rule itself needs no recordset. Text,
 * text colour and flag come from one table indexed by the state.
 */
#include "DisponibilitaOcchiale.h"

#include "Errore.h"
#include "Recordset.h"

namespace {

struct Aspetto {
    const char* testo;
    uint32_t coloreTesto;
    const char* flag;
};

// By state, in the order of DisponibilitaOcchiale::Stato.
constexpr Aspetto Aspetti[] = {
    {"OCCHIALE IN PRONTA CONSEGNA", 0x26B73C, "S"},
    {"OCCHIALE DISP IN ALTRO MAGAZZINO", 0x004080, "A"},
    {"OCCHIALE NON DISPONIBILE", 0x0000FF, "N"},
};

const Aspetto& aspetto(DisponibilitaOcchiale::Stato stato) {
    return Aspetti[static_cast<int>(stato)];
}

} // namespace

QString DisponibilitaOcchiale::testo() const {
    return QString::fromLatin1(aspetto(stato).testo);
}

uint32_t DisponibilitaOcchiale::coloreTesto() const {
    return aspetto(stato).coloreTesto;
}

QString DisponibilitaOcchiale::flag() const {
    return QString::fromLatin1(aspetto(stato).flag);
}

// Ask haColoreRiga() first: NonDisponibile has no row colour, yet it would get 0x80C0FF here.
uint32_t DisponibilitaOcchiale::coloreRiga() const {
    return stato == Stato::ProntaConsegna ? 0x00C000u : 0x80C0FFu;
}

bool InMagazzino(const QVariant& cella) {
    return cella.isValid() && !cella.isNull() && cella.toString() == QLatin1String("S");
}

DisponibilitaOcchiale DisponibilitaDaMagazzini(const std::array<bool, 10>& inMagazzino,
                                               const QString& magazzinoOttico) {
    DisponibilitaOcchiale d;
    // Any warehouse in stock gives AltroMagazzino at first; the own-warehouse test must come after
    // this loop to override it.
    for (bool in : inMagazzino)
        if (in) d.stato = DisponibilitaOcchiale::Stato::AltroMagazzino;
    bool ok = false;
    // The number is turned back into text to refuse other spellings: "03" parses to 3, but "3" is
    // not "03", so it names no column.
    const int proprio = magazzinoOttico.toInt(&ok);
    // The own warehouse by its column's name: "Maga" + the text, so only "1" .. "10" name one.
    if (ok && proprio >= 1 && proprio <= 10 && QString::number(proprio) == magazzinoOttico &&
        inMagazzino[size_t(proprio - 1)])
        d.stato = DisponibilitaOcchiale::Stato::ProntaConsegna;
    return d;
}

DisponibilitaOcchiale DisponibilitaDi(const Recordset& riga, const QString& magazzinoOttico) {
    if (riga.eof() || riga.bof()) throw Errore::nessunRecordCorrente();
    std::array<bool, 10> in{};
    for (int k = 1; k <= 10; ++k) {
        // Columns count from 1 and the array from 0: Maga10 goes to in[9].
        const int c = riga.fieldIndex(QStringLiteral("Maga%1").arg(k));
        in[size_t(k - 1)] = c >= 0 && InMagazzino(riga.value(c));
    }
    return DisponibilitaDaMagazzini(in, magazzinoOttico);
}
