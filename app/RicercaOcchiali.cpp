/*
 * Builds the parameterised SELECT for the frames search from the screen's filters. The select list
 * and source come first, then the availability test, the conditions of the tagged fields, the
 * genre and the sort order. No query is run here; the caller gets the text with its parameters.
 */
#include "RicercaOcchiali.h"

#include "ClausolaRicerca.h"

QString SqlBaseOcchiali(bool soloConFoto) {
    QString sql = QStringLiteral(
        "SELECT `Genere Magazzino` as Categoria,Fornitore,Linea,Modello, `Numero Colore` as nr_col,"
        "colore, Calibro as Cal, Ponte as Pon , Asta as Ast, "
        "`Costo Listino EURO` as Acquisto, `Prezzo Vendita Euro` as Pubblico,"
        "`Codice a Barre`,Materiale, Utente, Maga1,Maga2,Maga3,Maga4,Maga5,Maga6,Maga7,Maga8,Maga9,Maga10 ");
    if (soloConFoto)
        sql += QStringLiteral("From T_Magazzini INNER JOIN (SELECT DISTINCT codice FROM lc_articoli_foto) "
                              "lc_articoli_foto ON lc_articoli_foto.CODICE = T_Magazzini.`Codice a Barre` ");
    else
        sql += QStringLiteral("From T_Magazzini ");
    return sql;
}

// IstruzioneRicercaOcchiali does not test this itself, so the caller has to ask before searching.
bool LineaMancante(const FiltriOcchiali& filtri) {
    return filtri.linea.isEmpty() && !filtri.soloDisponibili;
}

IstruzioneSql IstruzioneRicercaOcchiali(const FiltriOcchiali& f) {
    const QList<CampoRicerca> campi = {
        {QStringLiteral("S Numero Colore"), f.numeroColore},
        {QStringLiteral("S Modello"), f.modello},
        {QStringLiteral("S Calibro"), f.calibro},
        {QStringLiteral("S Ponte"), f.ponte},
        {QStringLiteral("S Asta"), f.asta},
        {QStringLiteral("S Colore"), f.colore},
        {QStringLiteral("S Linea"), f.linea},
        {QStringLiteral("S Colore"), f.coloreLista},
    };
    ClausolaRicerca condizioni = fn_strGenera_Clausola_per_Ricerche(campi);

    const bool tutti = f.genere == QLatin1String("TUTTI");
    // The genre condition is present even for TUTTI, so the text after "where" is complete when no
    // field gives a condition. In SQL, like '%' does not match Null, so frames without a genre
    // stay out of that search too.
    const QString genere =
        tutti ? QStringLiteral("`Genere Magazzino` like '%'") : QStringLiteral("`Genere Magazzino` = ?");
    if (condizioni.vuota())
        condizioni.clausola = genere;
    else
        condizioni.clausola += QStringLiteral(" and ") + genere;
    // Added last because the genre's placeholder stands after those of the fields, and binding is
    // by position.
    if (!tutti) condizioni.parametri << f.genere;

    IstruzioneSql istruzione;
    istruzione.sql =
        SqlBaseOcchiali(f.soloConFoto) +
        (f.soloDisponibili ? QStringLiteral(" where Disponibile = 'S' and ") : QStringLiteral(" where ")) +
        condizioni.clausola + QStringLiteral(" order by `GENERE MAGAZZINO`,Fornitore,Linea,Modello");
    istruzione.parametri = condizioni.parametri;
    return istruzione;
}
