/*
 * Turns the showroom's family or search fields into the record source of its article list. Both
 * entry points start from the optician's exclusivity condition, add a genre condition, then close
 * with an ordering. A search first checks its genre code, which also decides which tab's fields
 * are read. Texts and values are added in step, so the order of the calls is the order of the
 * bound values.
 */
#include "SorgenteShowroom.h"

#include "Errore.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");
const QString OrdineMontature = QStringLiteral("ORDER BY GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO");
// The parentheses matter: AND binds tighter than OR, so without them the terms joined by AND would
// restrict only one of the two genres.
const QString GeneriMontature = QStringLiteral("(GENERE = 'MONTATURE' or GENERE = 'PREMONTATI')");

bool codiceMontature(const QString& genere) {
    return genere == QLatin1String("MONTATURE") || genere == QLatin1String("STOCK_FIRMATO") ||
           genere == QLatin1String("STOCK FIRMATO");
}

// The genre condition of a frames or stock search, from the family filter.
CondizioneArticoli genereMontature(const QString& genere, const QString& famiglia, int16_t esclusivoOttico) {
    CondizioneArticoli c = CondizioneArticoli::perEsclusivo(esclusivoOttico);
    if (famiglia != Tutto) {
        // Without an exclusivity term the chosen genre follows one blank.
        if (esclusivoOttico == 1) c.aggiungiTesto(QStringLiteral(" "));
        // The chosen family takes the place of the genre code, which then has no further effect on
        // the condition.
        c.aggiungi(QStringLiteral("GENERE = ?"), famiglia);
    } else if (esclusivoOttico != 1 || genere == QLatin1String("MONTATURE")) {
        // A stock code reaches this too when the group is not 1: "STOCK FIRMATO" with group 3 and
        // "TUTTO" lists MONTATURE and PREMONTATI, while group 1 gets STOCK_FIRMATO.
        c.aggiungiTesto(GeneriMontature);
    } else {
        c.aggiungiTesto(QStringLiteral("(GENERE = 'STOCK_FIRMATO')"));
    }
    return c;
}

} // namespace

SorgenteArticoli SorgenteCaricamentoShowroom(FamigliaShowroom famiglia, int16_t esclusivoOttico) {
    CondizioneArticoli c = CondizioneArticoli::perEsclusivo(esclusivoOttico);
    switch (famiglia) {
    case FamigliaShowroom::Montature:
        // The closing blank parts the condition from OrdineMontature, which has no leading one;
        // the ordering of the other families brings its own.
        c.aggiungiTesto(GeneriMontature + QLatin1Char(' '));
        return c.sorgente(OrdineMontature);
    case FamigliaShowroom::StockFirmato:
        c.aggiungiTesto(QStringLiteral("GENERE = 'MONTATURE' AND LINEA = 'STOCK' "));
        return c.sorgente(OrdineMontature);
    case FamigliaShowroom::Accessori:
        c.aggiungiTesto(QStringLiteral("GENERE = 'ACCESSORI'"));
        break;
    case FamigliaShowroom::Strumentazione:
        c.aggiungiTesto(QStringLiteral("GENERE = 'STRUMENTAZIONE'"));
        break;
    }
    return c.sorgente(QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"));
}

bool CodiceRicercaShowroomValido(const QString& genere) {
    return codiceMontature(genere) || genere == QLatin1String("ACCESSORI") ||
           genere == QLatin1String("STRUMENTAZIONE") || genere == QLatin1String("LAC") ||
           genere == QLatin1String("LOF");
}

SorgenteArticoli SorgenteRicercaShowroom(const QString& genere, const FiltriShowroom& f,
                                         int16_t esclusivoOttico) {
    // Must come first: the last branch below takes whatever code is left, so an unknown one would
    // be searched as a genre of its own.
    if (!CodiceRicercaShowroomValido(genere))
        throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi"));
    CondizioneArticoli c;
    if (codiceMontature(genere)) {
        c = genereMontature(genere, f.famiglia, esclusivoOttico);
        // Each filter text opens with " and", so the genre condition must already stand. With
        // group 1, code "MONTATURE", linea "CLASSICA", model "AB" and the rest "TUTTO", the genre
        // pair is followed by " and linea = ? and modello like ?", the line bound before the
        // model.
        c.seCombo(QStringLiteral(" and linea = ?"), f.linea);
        c.seCombo(QStringLiteral(" and colore = ?"), f.colore);
        c.seCombo(QStringLiteral(" and Tipolente = ?"), f.tipoLente);
        c.seCombo(QStringLiteral(" and PORTATORE = ?"), f.portatore);
        c.seCombo(QStringLiteral(" and Materiale = ?"), f.materiale);
        c.seCombo(QStringLiteral(" and calibro = ?"), f.calibro);
        c.seTesto(QStringLiteral(" and modello like ?"), f.modelloMontature);
    } else {
        c = CondizioneArticoli::perEsclusivo(esclusivoOttico);
        c.aggiungi(QStringLiteral("GENERE = ?"), genere);
        if (genere == QLatin1String("LAC")) {
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloLac);
            // Unlike the combo filters, an empty or unknown lens type adds no condition, just as
            // "TUTTO" does.
            if (f.tipoLac == QLatin1String("SFERICHE"))
                c.aggiungiTesto(QStringLiteral(" and tipo_lac = 'S'"));
            else if (f.tipoLac == QLatin1String("TORICHE"))
                c.aggiungiTesto(QStringLiteral(" and tipo_lac = 'T'"));
            else if (f.tipoLac == QLatin1String("MULTIFOCALI"))
                c.aggiungiTesto(QStringLiteral(" and tipo_lac = 'M'"));
        } else if (genere == QLatin1String("LOF")) {
            c.seCombo(QStringLiteral(" and cilindro = ?"), f.cilindroLof);
            c.seCombo(QStringLiteral(" and diametro = ?"), f.diametroLof);
            c.seCombo(QStringLiteral(" and indice = ?"), f.indiceLof);
            c.seCombo(QStringLiteral(" and materiale = ?"), f.materialeLof);
            c.seCombo(QStringLiteral(" and sfero = ?"), f.sferoLof);
            c.seCombo(QStringLiteral(" and trattamento = ?"), f.trattamentoLof);
        } else {
            // After the check above, only ACCESSORI and STRUMENTAZIONE get here, and they share
            // one model field.
            c.seTesto(QStringLiteral(" and modello like ?"), f.modelloAccessori);
        }
    }
    return c.sorgente(QStringLiteral(" order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO"));
}
