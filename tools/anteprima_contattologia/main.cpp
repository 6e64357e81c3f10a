// A developer's way into the lens catalogue for the demo and its screenshots, while the screen is not
// reached through the login and the home page: starts as the client does (conn.ini, the server
// connection), opens the local database and fills the session of a demo optician as the login fills it,
// then shows the catalogue modally for a tile. Not part of the product.
//   anteprima_contattologia [INDICE_MENU [CODICE_OTTICO]]      (defaults 0 and RSS001)
#include "AccessoOttico.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "DialoghiQt.h"
#include "Servizi.h"
#include "Sessione.h"
#include "ShellQt.h"
#include "fmContattologia.h"

#include <QApplication>

namespace {

// The session of optician `codice` as a head-office login writes it (his row of lc_ottici, the local
// cart opened); false when the local database or the optician is missing.
bool entraComeOttico(const QString& codice) {
    Sessione& s = sessione();
    if (Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI") != 1) return false;
    QString sql = "Select * from Carrello";
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    Recordset rs = s.Cn->interroga("Select id from lc_ottici where codice_ottico = ?", {codice});
    if (rs.eof()) return false;
    const std::optional<AccessoOttico> accesso = LeggiAccessoOtticoScelto(*s.Cn, rs.value("id").toLongLong());
    if (!accesso) return false;
    RegistraAccessoOttico(*accesso);
    ApriCarrello();
    return true;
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
        if (!entraComeOttico(codice)) {
            qWarning("optician %s not found", qPrintable(codice));
            return;
        }
        fmContattologia::mostraModale(nullptr, int16_t(indice));
    };
    Main(passi);
    return 0;
}
