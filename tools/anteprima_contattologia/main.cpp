// A developer's way into the lens catalogue for the demo and its screenshots, while the screen is not
// reached through the login and the home page: starts as the client does (conn.ini, the server
// connection), opens the local database and fills the session of a demo optician as the login fills it,
// then shows the catalogue modally for a tile. Not part of the product.
//   anteprima_contattologia [INDICE_MENU [CODICE_OTTICO]]      (defaults 0 and RSS001)
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "ApriContattologia.h"
#include "Avvio.h"
#include "DialoghiQt.h"
#include "Servizi.h"
#include "Sessione.h"
#include "ShellQt.h"

#include <QApplication>

namespace {

void entraComeOttico(const QString& codice) {
    Sessione& s = sessione();
    if (Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI") != 1) return;
    QString sql = "Select * from Carrello";
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    Recordset rs = s.Cn->interroga("Select * from lc_ottici where codice_ottico = ?", {codice});
    if (rs.eof()) return;
    s.CodiceCliente = rs.text("codice_ottico");
    s.RagioneSociale = rs.textOrEmpty("ragione_sociale");
    s.EsclusivoOttico = int16_t(rs.value("esclusivo").toInt());
    s.MagazzinoOttico = int16_t(rs.value("magazzino").toInt());
    s.MagazzinoOtticoTesto = QString::number(s.MagazzinoOttico);
    s.EsenteIva = rs.textOrEmpty("esente_iva").toUpper() != "N";
    s.PagamentoOnline = rs.textOrEmpty("pag_online").toUpper() != "N";
    s.SpesaTrasportoOttico = rs.value("spesa_trasporto").toDouble();
    s.SpesaContrassegnoOttico = rs.value("spesa_contrassegno").toDouble();
    ApriCarrello();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");
    DialoghiQt dialoghi;
    ShellQt shell;
    Servizi::impostaDialoghi(&dialoghi);
    Servizi::impostaShell(&shell);

    const int indice = argc > 1 ? QString(argv[1]).toInt() : 0;
    const QString codice = argc > 2 ? QString(argv[2]) : QStringLiteral("RSS001");
    PassiAvvio passi;
    passi.mostraLogin = [&] {
        entraComeOttico(codice);
        ApriContattologia(indice);
    };
    Main(passi);
    return 0;
}
