#include "DisponibilitaOcchiale.h"

#include "Errore.h"
#include "Recordset.h"

QString DisponibilitaOcchiale::testo() const {
    switch (stato) {
    case Stato::ProntaConsegna:
        return QStringLiteral("OCCHIALE IN PRONTA CONSEGNA");
    case Stato::AltroMagazzino:
        return QStringLiteral("OCCHIALE DISP IN ALTRO MAGAZZINO");
    case Stato::NonDisponibile:
        break;
    }
    return QStringLiteral("OCCHIALE NON DISPONIBILE");
}

uint32_t DisponibilitaOcchiale::coloreTesto() const {
    switch (stato) {
    case Stato::ProntaConsegna:
        return 0x26B73C;
    case Stato::AltroMagazzino:
        return 0x004080;
    case Stato::NonDisponibile:
        break;
    }
    return 0x0000FF;
}

QString DisponibilitaOcchiale::flag() const {
    switch (stato) {
    case Stato::ProntaConsegna:
        return QStringLiteral("S");
    case Stato::AltroMagazzino:
        return QStringLiteral("A");
    case Stato::NonDisponibile:
        break;
    }
    return QStringLiteral("N");
}

uint32_t DisponibilitaOcchiale::coloreRiga() const {
    return stato == Stato::ProntaConsegna ? 0x00C000u : 0x80C0FFu;
}

bool InMagazzino(const QVariant& cella) {
    return cella.isValid() && !cella.isNull() && cella.toString() == QLatin1String("S");
}

DisponibilitaOcchiale DisponibilitaDaMagazzini(const std::array<bool, 10>& inMagazzino,
                                               const QString& magazzinoOttico) {
    DisponibilitaOcchiale d;
    for (bool in : inMagazzino)
        if (in) d.stato = DisponibilitaOcchiale::Stato::AltroMagazzino;
    bool ok = false;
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
        const int c = riga.fieldIndex(QStringLiteral("Maga%1").arg(k));
        in[size_t(k - 1)] = c >= 0 && InMagazzino(riga.value(c));
    }
    return DisponibilitaDaMagazzini(in, magazzinoOttico);
}
