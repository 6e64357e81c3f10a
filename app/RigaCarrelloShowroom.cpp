/*
 * Describes showroom articles and builds their cart lines. Both functions turn the family text
 * into a FamigliaShowroom value and treat frame families apart from the others. Cost and totals
 * arrive ready in the SceltaShowroom, so no price is worked out here.
 */
#include "RigaCarrelloShowroom.h"

#include "FamiglieShowroom.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Recordset.h"

namespace {

std::optional<QString> testoONull(const Recordset& articolo, const QString& campo) {
    if (articolo.isNull(campo)) return std::nullopt;
    return TestoValore(articolo.value(campo));
}

} // namespace

QString CreaDescrizioneOcchiale(const QString& famiglia, const Recordset& articolo) {
    // This text is also the result for a family that is not recognised, because the lambda then
    // returns before changing it.
    QString testo = famiglia + QStringLiteral(": ");
    Trappa(QStringLiteral("CreaDescrizioneOcchiale"), [&] {
        const auto f = FamigliaDaTesto(famiglia);
        if (!f) return;
        if (FamigliaDiMontature(*f)) {
            // For frames the article's GENERE replaces the family prefix: "MONTATURE" with LINEA
            // "A", MODELLO Null, COLORE "NERO" and CALIBRO "52" gives "MONTATURE A NERO 52".
            testo = TestoValore(articolo.value(QStringLiteral("GENERE")));
            for (const char* campo : {"LINEA", "MODELLO", "COLORE", "CALIBRO"})
                if (const auto valore = testoONull(articolo, QString::fromLatin1(campo)))
                    testo += QLatin1Char(' ') + *valore;
        } else if (const auto modello = testoONull(articolo, QStringLiteral("MODELLO"))) {
            testo += QLatin1Char(' ') + *modello;
        }
    });
    return testo;
}

RigaCarrello RigaCarrelloShowroom(const Recordset& articolo, const SceltaShowroom& s) {
    const auto famiglia = FamigliaDaTesto(s.famiglia);
    QString descrizione = s.didascalia;
    if (famiglia && FamigliaDiMontature(*famiglia)) {
        descrizione += QStringLiteral(" TIPO: ") + s.tipo;
        if (*famiglia == FamigliaShowroom::Montature &&
            articolo.textOrEmpty(QStringLiteral("GENERE")) == QLatin1String("PREMONTATI"))
            descrizione += QLatin1Char(' ') + s.potere;
    } else if (famiglia && !s.variante.isEmpty()) {
        // A family that is not recognised gets neither addition and keeps the bare caption.
        descrizione += QStringLiteral(" - ") + s.variante;
    }

    RigaCarrello r = RigaCarrello::daArticolo(articolo);
    r.genere_articolo = 3;
    r.descrizione = descrizione;
    r.Quantita = s.quantita;
    r.acquisto = s.costo;
    r.acquisto_variaz = s.costo;
    r.variazione = Valuta();
    r.udm = s.pezzi ? QStringLiteral("PZ") : QStringLiteral("CARTONE");
    r.totale_acquisto = s.totale;
    r.totale_acquisto_variaz = s.totale;
    if (!s.nota.trimmed().isEmpty()) r.altro3 = s.nota;
    return r;
}
