#include "AmbienteHome.h"

#include "AccessoProva.h"
#include "AperturaDatabase.h"
#include "BrowserFinto.h"
#include "DatabaseLocaleProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmHomePage.h"

#include <QApplication>
#include <QTimer>

// The two opticians are opposites: RSS001 has warehouse 1 with all ten menus visible and a
// laboratory link with placeholders, the user one twice; BNC002 has warehouse 2 with none, a plain
// link and NULL credentials.
const char* const RigheHomeBase = R"SQL(
INSERT INTO lc_magazzini (id, MENU1_VISIBILE, MENU2_VISIBILE, MENU3_VISIBILE, MENU4_VISIBILE, MENU5_VISIBILE,
  MENU6_VISIBILE, MENU7_VISIBILE, MENU8_VISIBILE, MENU9_VISIBILE, MENU10_VISIBILE) VALUES
  (1, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (2, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N');
INSERT INTO lc_laboratorio (id, link) VALUES
  (1, 'https://lab.example/entra?u=<varno_user>&p=<varno_pass>&r=<varno_user>'),
  (2, 'https://lab2.example/');
INSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, esclusivo, pag_online, esente_iva,
  spesa_trasporto, spesa_contrassegno, magazzino, laboratorio, VARNO_USER, VARNO_PASS) VALUES
  ('RSS001', 'rossi', 'Ottica Rossi', 1, 'S', 'N', 7.5, 5.99, 1, 1, 'rossi.lab', 'lab2024'),
  ('BNC002', 'bianchi', 'Ottica Bianchi', 3, 'N', 'N', 6, 4, 2, 2, NULL, NULL);
)SQL";

AmbienteHome::AmbienteHome(const QString& righeServer, const QMap<QString, QString>& connIni) {
    fmHomePage::impostaTimerAutomatici(false);
    BrowserFinto::installa();
    prova.scriviImpostazioni({{"LinkCatalogo", "https://catalogo.example/catalogoCC.pdf"},
                              {"LinkVisore360", "https://visore.example/360/m1.html"}});
    errore = ServerProva::ricrea(righeServer);
    const QString locale = prova.percorso("locale.db");
    if (errore.isEmpty()) errore = DatabaseLocaleProva::crea(locale);
    Sessione& s = sessione();
    s.connIni = {ServerProva::host(), "dblucenta", "dblucenta", locale, "N", "N", "0"};
    // Overrides the defaults set above; a key other than these three is ignored without an error.
    for (auto it = connIni.begin(); it != connIni.end(); ++it) {
        if (it.key() == "sede")
            s.connIni.sede = it.value();
        else if (it.key() == "ipad")
            s.connIni.ipad = it.value();
        else if (it.key() == "sede_magazzino_nr")
            s.connIni.sede_magazzino_nr = it.value();
    }
    s.VersioneProgramma = "1.67.0";
    if (errore.isEmpty() && Apri_Databas(s.DbLocale, locale, "SI", "SI") != 1)
        errore = "local database not opened";
    if (errore.isEmpty()) {
        s.Cn = ServerProva::connessione();
        s.Connesso = s.Cn->aperta();
    }
}

AmbienteHome::~AmbienteHome() {
    home_.reset();
    BrowserFinto::rimuovi();
}

// An empty code opens the window on the session as it stands. The returned pointer stays owned by
// this object.
fmHomePage* AmbienteHome::apri(const QString& codice) {
    if (!codice.isEmpty()) SimulaAccessoOttico(codice);
    home_ = std::make_unique<fmHomePage>();
    home_->show();
    return home_.get();
}

// Gives up ownership without deleting the window, so the destructor's reset finds nothing to
// destroy.
void AmbienteHome::chiudiHome() {
    (void)home_.release();
}

// Call it before the step that opens the modal window: that window's own event loop fires the
// timer. Destroying contesto cancels the wait.
void AmbienteHome::allaFinestraModale(QObject* contesto, std::function<void(QWidget*)> azione,
                                      std::function<bool(QWidget*)> pronta) {
    auto* attesa = new QTimer(contesto);
    attesa->setInterval(5);
    QObject::connect(attesa, &QTimer::timeout, [attesa, azione, pronta] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || (pronta && !pronta(modale))) return;
        // Stopped before azione runs, since a nested event loop there could fire the timer again
        // and repeat the action.
        attesa->stop();
        attesa->deleteLater();
        azione(modale);
    });
    attesa->start();
}

qint64 AmbienteHome::selectEseguite() {
    // One connection of its own for the whole run: opening a connection runs statements of the driver's.
    static const auto cn = ServerProva::connessione();
    // The counter covers the whole server, so compare two readings: 120 then 123 means three
    // SELECTs from all connections. SHOW itself does not raise it.
    const Recordset rs = cn->interroga("SHOW GLOBAL STATUS LIKE 'Com_select'");
    return rs.eof() ? -1 : rs.value(1).toLongLong();
}
