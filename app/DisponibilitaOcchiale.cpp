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

DisponibilitaOcchiale DisponibilitaDi(const Recordset& riga, const QString& magazzinoOttico) {
    if (riga.eof() || riga.bof()) throw Errore::nessunRecordCorrente();
    auto inMagazzino = [&](const QString& colonna) {
        const int c = riga.fieldIndex(colonna);
        return c >= 0 && riga.value(c).toString() == QLatin1String("S");
    };
    DisponibilitaOcchiale d;
    for (int k = 1; k <= 10; ++k)
        if (inMagazzino(QStringLiteral("Maga%1").arg(k))) {
            d.stato = DisponibilitaOcchiale::Stato::AltroMagazzino;
            break;
        }
    if (magazzinoOttico != QLatin1String("0") && inMagazzino(QStringLiteral("Maga") + magazzinoOttico))
        d.stato = DisponibilitaOcchiale::Stato::ProntaConsegna;
    return d;
}
