#include "SorgenteShowroom.h"

#include "ClausolaRicerca.h"
#include "Errore.h"

namespace {

const QString Tutto = QStringLiteral("TUTTO");
const QString OrdineMontature = QStringLiteral(" ORDER BY GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO");
const QString GeneriMontature = QStringLiteral("(GENERE = 'MONTATURE' or GENERE = 'PREMONTATI')");

SorgenteShowroom sorgente(const ClausolaRicerca& c, const QString& ordine) {
    return {QStringLiteral("Select * from lc_articoli where ") + c.clausola + ordine, c.parametri};
}

bool codiceMontature(const QString& genere) {
    return genere == QLatin1String("MONTATURE") || genere == QLatin1String("STOCK_FIRMATO") ||
           genere == QLatin1String("STOCK FIRMATO");
}

// The genre condition of a frames or stock search, from the family filter.
ClausolaRicerca genereMontature(const QString& genere, const QString& famiglia, int16_t esclusivoOttico) {
    ClausolaRicerca c = CondizioneEsclusivita(esclusivoOttico);
    if (famiglia != Tutto) {
        if (esclusivoOttico == 1) c.clausola = QStringLiteral(" ");
        c.aggiungi(QStringLiteral("GENERE = ?"), famiglia);
    } else if (esclusivoOttico != 1 || genere == QLatin1String("MONTATURE")) {
        c.clausola += GeneriMontature;
    } else {
        c.clausola += QStringLiteral("(GENERE = 'STOCK_FIRMATO')");
    }
    return c;
}

} // namespace

SorgenteShowroom SorgenteCaricamentoShowroom(FamigliaShowroom famiglia, int16_t esclusivoOttico) {
    ClausolaRicerca c = CondizioneEsclusivita(esclusivoOttico);
    switch (famiglia) {
    case FamigliaShowroom::Montature:
        c.clausola += GeneriMontature + QLatin1Char(' ');
        return sorgente(c, OrdineMontature.mid(1));
    case FamigliaShowroom::StockFirmato:
        c.clausola += QStringLiteral("GENERE = 'MONTATURE' AND LINEA = 'STOCK' ");
        return sorgente(c, OrdineMontature.mid(1));
    case FamigliaShowroom::Accessori:
        c.clausola += QStringLiteral("GENERE = 'ACCESSORI'");
        break;
    case FamigliaShowroom::Strumentazione:
        c.clausola += QStringLiteral("GENERE = 'STRUMENTAZIONE'");
        break;
    }
    return sorgente(c, QStringLiteral(" ORDER BY ORDINAMENTO,MODELLO"));
}

bool CodiceRicercaShowroomValido(const QString& genere) {
    return codiceMontature(genere) || genere == QLatin1String("ACCESSORI") ||
           genere == QLatin1String("STRUMENTAZIONE") || genere == QLatin1String("LAC") ||
           genere == QLatin1String("LOF");
}

SorgenteShowroom SorgenteRicercaShowroom(const QString& genere, const FiltriShowroom& f,
                                         int16_t esclusivoOttico) {
    if (!CodiceRicercaShowroomValido(genere))
        throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi"));
    ClausolaRicerca c;
    if (codiceMontature(genere)) {
        c = genereMontature(genere, f.famiglia, esclusivoOttico);
        c.seNonTutto(QStringLiteral(" and linea = ?"), f.linea);
        c.seNonTutto(QStringLiteral(" and colore = ?"), f.colore);
        c.seNonTutto(QStringLiteral(" and Tipolente = ?"), f.tipoLente);
        c.seNonTutto(QStringLiteral(" and PORTATORE = ?"), f.portatore);
        c.seNonTutto(QStringLiteral(" and Materiale = ?"), f.materiale);
        c.seNonTutto(QStringLiteral(" and calibro = ?"), f.calibro);
        c.seContiene(QStringLiteral(" and modello like ?"), f.modelloMontature);
    } else {
        c = CondizioneEsclusivita(esclusivoOttico);
        c.aggiungi(QStringLiteral("GENERE = ?"), genere);
        if (genere == QLatin1String("LAC")) {
            c.seContiene(QStringLiteral(" and modello like ?"), f.modelloLac);
            if (f.tipoLac == QLatin1String("SFERICHE"))
                c.clausola += QStringLiteral(" and tipo_lac = 'S'");
            else if (f.tipoLac == QLatin1String("TORICHE"))
                c.clausola += QStringLiteral(" and tipo_lac = 'T'");
            else if (f.tipoLac == QLatin1String("MULTIFOCALI"))
                c.clausola += QStringLiteral(" and tipo_lac = 'M'");
        } else if (genere == QLatin1String("LOF")) {
            c.seNonTutto(QStringLiteral(" and cilindro = ?"), f.cilindroLof);
            c.seNonTutto(QStringLiteral(" and diametro = ?"), f.diametroLof);
            c.seNonTutto(QStringLiteral(" and indice = ?"), f.indiceLof);
            c.seNonTutto(QStringLiteral(" and materiale = ?"), f.materialeLof);
            c.seNonTutto(QStringLiteral(" and sfero = ?"), f.sferoLof);
            c.seNonTutto(QStringLiteral(" and trattamento = ?"), f.trattamentoLof);
        } else {
            c.seContiene(QStringLiteral(" and modello like ?"), f.modelloAccessori);
        }
    }
    return sorgente(c, QStringLiteral(" order by GENERE,ORDINAMENTO,LINEA,MODELLO,COLORE,CALIBRO"));
}
