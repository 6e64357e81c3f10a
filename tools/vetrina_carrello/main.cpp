// Starts like the client on the installation beside the executable, then, without the login and the
// home page, fills the session of the optician named by VETRINA_OTTICO (default RSS001) from the
// server, puts a few demo lines into the local cart (none with VETRINA_CARRELLO=vuoto; with
// VETRINA_CARRELLO=in_attesa the second and third wait as the lines of an order in flight, number 1042, whose
// outcome is not known yet) and shows the cart screen as the home page's cart entry opens it (the
// price-list rules run at opening).
//   VETRINA_PANNELLO=<n>  opens the quantity panel on the n-th line (from 1) once the screen is up
//   VETRINA_FOTO=<file>   saves a picture of the whole screen into <file> and ends
// For looking at the cart screen and for its screenshots; not part of the product.
#include "AccessoProva.h"
#include "AggiornaDatabaseLocale.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "CnAperta.h"
#include "DatabaseLocale.h"
#include "Errore.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "InvioInSospeso.h"
#include "NumeriItaliani.h"
#include "PaginaIniziale.h"
#include "RigaCarrello.h"
#include "Servizi.h"
#include "ServiziQt.h"
#include "Sessione.h"
#include "fmCarrello.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The home page as the cart screen sees it: its position is where the screen centres the cart.
class PaginaVetrina : public PaginaIniziale {
public:
    QPoint posizione() const override {
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        return {schermo.center().x() - LarghezzaCarrello / 2, schermo.center().y() - AltezzaCarrello / 2};
    }
    void visualizzaMenu(bool) override {}
    void nascondiOscura() override {}
    void scriviQuantitaCarrello(const QString& testo) override { quantita_ = testo; }
    QString quantitaCarrello() const override { return quantita_; }

private:
    QString quantita_;
};

RigaCarrello riga(int genere, const QString& codice, const QString& fornitore, const QString& descrizione,
                  const QString& categoria, const QString& linea, const QString& udm, int quantita,
                  const char* acquisto, std::optional<int> perCartone = {}) {
    RigaCarrello r;
    r.genere_articolo = genere;
    r.codice = codice;
    r.fornitore = fornitore;
    r.descrizione = descrizione;
    r.Categoria = categoria;
    r.linea = linea;
    r.udm = udm;
    r.Quantita = quantita;
    r.acquisto = r.acquisto_variaz = *Valuta::daTestoSql(acquisto);
    const int pezzi = udm == "CARTONE" ? quantita * perCartone.value_or(1) : quantita;
    r.totale_acquisto = r.totale_acquisto_variaz = r.acquisto * pezzi;
    r.altro2 = perCartone;
    r.aliquota_iva = 22;
    return r;
}

// A cart as the catalogues leave it: contact lenses of two lines, solutions by the carton and by the
// piece, a designer frame with a note.
void riempiCarrello() {
    Sessione& s = sessione();
    s.DbLocale->esegui("Delete from Carrello");
    AggiungiRigaCarrello(riga(3, "LC-VF6", "VISIOFLEX",
                              "VISIOFLEX MENSILE 6 PZ  POT: -2,50  RB: 8,60  DIA: 14,20", "LAC_FIRMATO",
                              "Mensili", "PZ", 4, "22.5"));
    AggiungiRigaCarrello(riga(3, "LC-AQ30", "AQUAVISTA",
                              "AQUAVISTA DAILY 30 PZ  POT: -1,75  RB: 8,50  DIA: 14,20", "LAC_FIRMATO",
                              "Giornaliere", "PZ", 6, "18.4"));
    AggiungiRigaCarrello(riga(3, "LQ-AV360", "AQUAVISTA", "AQUAVISTA SOLUZIONE UNICA 360 ML  CONF: CARTONE",
                              "LIQUIDI_FIRMATO", "AQUAVISTA", "CARTONE", 1, "6.9", 24));
    AggiungiRigaCarrello(riga(3, "LQ-AV100", "AQUAVISTA", "AQUAVISTA SOLUZIONE UNICA 100 ML",
                              "LIQUIDI_FIRMATO", "AQUAVISTA", "PZ", 2, "3.2", 2));
    RigaCarrello montatura =
        riga(1, "8053672611120", "RAY-BAN", "RB5154 CLUBMASTER 49-21 TIPO: OCCHIALE COMPLETO", "MONTFIRM",
             "Clubmaster", "PZ", 1, "68");
    montatura.altro1 = "S";
    montatura.altro3 = "consegnare entro venerdì";
    AggiungiRigaCarrello(montatura);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Praxilo");

    ServiziQt servizi;
    PaginaVetrina home;
    Servizi::impostaPaginaIniziale(&home);

    PassiAvvio passi;
    passi.mostraLogin = [] {
        const bool pronto = Trappa("vetrina", [] {
            Sessione& s = sessione();
            if (Apri_Databas(s.DbLocale, s.connIni.dbmaster, "SI", "SI") != 1)
                throw Errore(3024, "Database locale non aperto: " + s.connIni.dbmaster);
            AggiornaDatabaseLocale();
            SimulaAccessoOttico(qEnvironmentVariable("VETRINA_OTTICO", "RSS001"));
            const QString carrello = qEnvironmentVariable("VETRINA_CARRELLO");
            if (carrello == "vuoto") {
                s.DbLocale->esegui("Delete from Carrello");
            } else {
                riempiCarrello();
                s.DbLocale->esegui("Delete from InvioInSospeso");
                if (carrello == "in_attesa") {
                    const Recordset prime =
                        s.DbLocale->interroga("Select * from Carrello order by ID limit 2 offset 1");
                    InvioInSospeso invio{1042, s.CodiceCliente, {}};
                    InviiInSospeso::registra(*s.DbLocale, invio, prime, {});
                }
            }
            ApriCarrello();
            // As the home page's cart entry opens the screen.
            s.CarrelloDaRicalcolare = true;
        });
        if (!pronto) return;

        const int pannello = qEnvironmentVariableIntValue("VETRINA_PANNELLO");
        const QString foto = qEnvironmentVariable("VETRINA_FOTO");
        QTimer::singleShot(600, [pannello, foto] {
            auto* schermo = qobject_cast<fmCarrello*>(QApplication::activeModalWidget());
            if (!schermo) return;
            if (pannello > 0 && pannello < schermo->griglia()->rowCount()) {
                schermo->griglia()->impostaRecordCorrente(pannello - 1);
                schermo->griCarrello_DblClick();
            }
            if (!foto.isEmpty()) {
                QTimer::singleShot(500, [schermo, foto] {
                    QGuiApplication::primaryScreen()->grabWindow(0).save(foto);
                    schermo->imgBack_Click();
                });
            }
        });
        fmCarrello::mostraModale(nullptr);
    };
    Main(passi);
    // The local database's handles close while the SQL driver is still there.
    azzeraSessione();
    Servizi::impostaPaginaIniziale(nullptr);
    return 0;
}
