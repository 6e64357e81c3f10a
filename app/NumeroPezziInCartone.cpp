#include "NumeroPezziInCartone.h"

#include "CnAperta.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"

#include <QStringList>

namespace {

// The pieces a value of pezzi_cartone stands for: 1 unless it is a number of at least 1.
int16_t pezziDa(const QVariant& valore) {
    if (!NumeriItaliani::eNumero(valore)) return 1;
    const int16_t letto = NumeriItaliani::cInt(valore);
    return letto >= 1 ? letto : 1;
}

} // namespace

int16_t PezziInCartone(const QString& codice) {
    const Recordset rs =
        CnAperta().interroga("Select pezzi_cartone from lc_articoli where codice = ?", {codice});
    return rs.eof() ? 1 : pezziDa(rs.value("pezzi_cartone"));
}

QList<int16_t> PezziInCartone(const QStringList& codici) {
    if (codici.isEmpty()) return {};
    // Each code asked for comes back as given, with the first article the server matches to it, as the
    // query of one article finds it.
    QStringList richiesti;
    QVariantList parametri;
    for (const QString& codice : codici) {
        richiesti << (richiesti.isEmpty() ? "Select ? as n, ? as codice" : "Select ?, ?");
        parametri << int(richiesti.size()) << codice;
    }
    const Recordset rs = CnAperta().interroga(
        "Select r.n, (Select a.pezzi_cartone from lc_articoli a where a.codice = r.codice limit 1) as "
        "pezzi_cartone from (" +
            richiesti.join(" union all ") + ") r order by r.n",
        parametri);
    QList<int16_t> pezzi;
    const TabellaDati& d = rs.dati();
    for (int r = 0; r < d.righe(); ++r)
        pezzi << pezziDa(d.valore(r, 1));
    if (pezzi.size() != codici.size()) throw Errore(ErroreDriver, "Pezzi per cartone non letti");
    return pezzi;
}

int16_t NumeroPezziInCartone(const QString& codice) {
    int16_t pezzi = 1;
    Trappa("NumeroPezziInCartone", [&] { pezzi = PezziInCartone(codice); });
    return pezzi;
}
