#pragma once

#include "DatabaseLocale.h"
#include "Sessione.h"
#include "Valuta.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A cart line as a test writes it into a fresh local database with the sqlite3 command. Texts left
// empty are written as Null (so are genere and altro2 below 0 and empty amounts); the three prices after the
// rules default to the line as a catalogue adds it: the list prices and no variation.
struct RigaProva {
    int genere = 3;
    QString codice{};
    QString categoria{};
    QString linea{};
    QString udm = "PZ";
    int quantita = 1;
    int altro2 = -1;
    QString acquisto{};
    QString totale{};
    QString unitarioVar{};
    QString totaleVar{};
    QString variazione{};
    QString fornitore{};
    QString descrizione{};
    QString altro1{};
    QString altro3{};
    int aliquota = 22;
};
Q_DECLARE_METATYPE(RigaProva)
Q_DECLARE_METATYPE(QList<RigaProva>)

namespace RigheProva {

inline QString sql(const QString& t) {
    if (t.isEmpty()) return "NULL";
    QString q = t;
    return "'" + q.replace("'", "''") + "'";
}
inline QString numero(const QString& t) {
    return t.isEmpty() ? "NULL" : t;
}

// The INSERT statements of `righe`, in order (their IDs are 1, 2, ... in a fresh file).
inline QString inserimenti(const QList<RigaProva>& righe) {
    QString testo{};
    for (const RigaProva& r : righe) {
        testo += QString("INSERT INTO Carrello (genere_articolo, codice, fornitore, descrizione, Quantita, "
                         "acquisto, acquisto_variaz, variazione, Categoria, pubblico, udm, totale_acquisto, "
                         "totale_acquisto_variaz, linea, altro1, altro2, altro3, aliquota_iva) VALUES "
                         "(%1, %2, %3, %4, %5, %6, %7, %8, %9, 0, %10, %11, %12, %13, %14, %15, %16, %17);\n")
                     .arg(r.genere < 0 ? QString("NULL") : QString::number(r.genere))
                     .arg(sql(r.codice), sql(r.fornitore), sql(r.descrizione))
                     .arg(r.quantita)
                     .arg(numero(r.acquisto), numero(r.unitarioVar.isEmpty() ? r.acquisto : r.unitarioVar),
                          r.variazione.isEmpty() ? "0" : r.variazione, sql(r.categoria), sql(r.udm),
                          numero(r.totale), numero(r.totaleVar.isEmpty() ? r.totale : r.totaleVar),
                          sql(r.linea), sql(r.altro1))
                     .arg(r.altro2 < 0 ? QString("NULL") : QString::number(r.altro2), sql(r.altro3))
                     .arg(r.aliquota);
    }
    return testo;
}

// "unit total variation" with four decimals, from the texts of a test ("8 24 -6").
inline QString prezzi(const QString& attesi) {
    QStringList parti;
    for (const QString& p : attesi.split(' ', Qt::SkipEmptyParts))
        parti << Valuta::daTestoSql(p).value_or(Valuta::daIntero(-999999)).testoSql();
    return parti.join(' ');
}
inline QStringList prezzi(const QStringList& attesi) {
    QStringList r;
    for (const QString& a : attesi)
        r << prezzi(a);
    return r;
}

inline QString importo(const Recordset& rs, const char* campo) {
    return rs.isNull(campo) ? QString("NULL") : rs.valuta(campo).testoSql();
}

// acquisto_variaz, totale_acquisto_variaz and variazione of every line of the session's cart, by ID.
inline QStringList prezziCarrello() {
    Recordset rs = sessione().DbLocale->interroga(
        "SELECT acquisto_variaz, totale_acquisto_variaz, variazione FROM Carrello ORDER BY ID");
    QStringList r;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        r << importo(rs, "acquisto_variaz") + " " + importo(rs, "totale_acquisto_variaz") + " " +
                 importo(rs, "variazione");
    return r;
}

} // namespace RigheProva
