// A developer's way into the lens catalogue for the demo and its screenshots, while the screen is not
// reached through the login and the home page: starts as the client does (conn.ini, the server
// connection), opens the local database and fills the session of a demo optician as the login fills it,
// then shows the catalogue modally for a tile. Not part of the product.
//   anteprima_contattologia [INDICE_MENU [CODICE_OTTICO [ARTICOLO [CONTROLLO=VALORE...]]]]
// (defaults 0 and RSS001). With ARTICOLO the purchase panel opens for that article code of the loaded
// family, and each CONTROLLO=VALORE then sets one of its controls: a combo's or a field's text, an
// option chosen ("optUM_1=").
#include "AccessoOttico.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "CasellaCombinata.h"
#include "ControlloDati.h"
#include "GrigliaDati.h"
#include "PannelloAcquisto.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "fmContattologia.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// The session of optician `codice` as a head-office login writes it (his row of lc_ottici, the local
// cart opened); false when the local database or the optician is missing.
bool entraComeOttico(const QString& codice) {
    Sessione& s = sessione();
    if (Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI") != 1) return false;
    QString sql = "Select * from Carrello";
    Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, {}, false);
    const std::optional<AccessoOttico> accesso = LeggiAccessoOtticoScelto(*s.Cn, codice);
    if (!accesso) return false;
    RegistraAccessoOttico(*accesso);
    ApriCarrello();
    return true;
}

// Opens the purchase panel for the article `codice` of the screen's grid and sets its controls.
void apriPannello(fmContattologia& schermo, const QString& codice, const QStringList& scelte) {
    Recordset rs = schermo.sorgenteArticoli()->recordset();
    int riga = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++riga)
        if (rs.textOrEmpty("CODICE") == codice) break;
    if (rs.eof()) {
        qWarning("article %s not in the grid", qPrintable(codice));
        return;
    }
    schermo.findChild<GrigliaDati*>("griDati")->impostaRecordCorrente(riga);
    schermo.griDati_DblClick();
    PannelloAcquisto* pannello = schermo.pannelloAcquisto();
    for (const QString& scelta : scelte) {
        const QString nome = scelta.section('=', 0, 0);
        const QString valore = scelta.section('=', 1);
        if (auto* c = pannello->findChild<CasellaCombinata*>(nome))
            c->impostaTesto(valore);
        else if (auto* o = pannello->findChild<QRadioButton*>(nome))
            o->setChecked(true);
        else if (auto* t = pannello->findChild<QLineEdit*>(nome))
            t->setText(valore);
        else
            qWarning("no control %s on the panel", qPrintable(nome));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");
    ServiziQt servizi;

    const int indice = argc > 1 ? QString(argv[1]).toInt() : 0;
    const QString codice = argc > 2 ? QString(argv[2]) : QStringLiteral("RSS001");
    PassiAvvio passi;
    passi.mostraLogin = [&] {
        if (!entraComeOttico(codice)) {
            qWarning("optician %s not found", qPrintable(codice));
            return;
        }
        if (argc <= 3) {
            fmContattologia::mostraModale(nullptr, int16_t(indice));
            return;
        }
        fmContattologia schermo;
        schermo.IndiceMenu = int16_t(indice);
        QStringList scelte;
        for (int i = 4; i < argc; ++i)
            scelte << QString::fromLocal8Bit(argv[i]);
        const QString articolo = QString::fromLocal8Bit(argv[3]);
        QTimer::singleShot(300, &schermo, [&] { apriPannello(schermo, articolo, scelte); });
        schermo.apriModale();
    };
    Main(passi);
    return 0;
}
