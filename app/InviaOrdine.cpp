#include "InviaOrdine.h"

#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "CnAperta.h"
#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "NumeroPezziInCartone.h"
#include "PaginaIniziale.h"
#include "Servizi.h"
#include "Sessione.h"
#include "SvuotaCarrello.h"
#include "VistaCarrello.h"

namespace {

bool invioAttivo = false;   // InviaOrdine is running
bool comandoAttivo = false; // the send command's question is open or its send is running

// Holds a flag up for the life of the object.
class Alzata {
public:
    explicit Alzata(bool& flag) : flag_(flag) { flag_ = true; }
    ~Alzata() { flag_ = false; }
    Alzata(const Alzata&) = delete;
    Alzata& operator=(const Alzata&) = delete;

private:
    bool& flag_;
};

QVariant testo(const Recordset& riga, const char* campo) {
    return riga.isNull(campo) ? QVariant() : QVariant(riga.text(campo));
}

QVariant importo(const Recordset& riga, const char* campo) {
    return riga.isNull(campo) ? QVariant() : QVariant::fromValue(riga.valuta(campo));
}

// The order line's family text for the cart line's origin; Null for an origin without one.
QVariant genere(const Recordset& riga) {
    if (riga.isNull("genere_articolo")) return {};
    switch (riga.value("genere_articolo").toLongLong()) {
    case 1:
        return QStringLiteral("Montatura");
    case 2:
        return QStringLiteral("Contattologia");
    case 3:
        return QStringLiteral("Marchio");
    default:
        return {};
    }
}

// Writes the header, its note and one line per cart line on `cn` (inside the caller's transaction).
// The order number, or 0 when the header insert changed no row.
qint64 scriviOrdine(ConnessioneServer& cn, Recordset righe, const QString& notaOrdine,
                    const QString& pagamento) {
    const auto& s = sessione();
    const QString stato =
        s.connIni.sede == "S" ? QStringLiteral("DA ORDINARE") : QStringLiteral("DA EVADERE");
    const int magazzino = s.MagazzinoOttico;

    const qint64 inserite =
        cn.esegui("Insert into lc_ordine_testa "
                  "(codice_cliente,stato,pezzi,totale,pagamento,magazzino,imposta,totale_ivato,"
                  "spesa_trasporto,spesa_contrassegno) values (?,?,?,?,?,?,?,?,?,?)",
                  {s.CodiceCliente, stato, int(s.TotalePezziCarrello),
                   QVariant::fromValue(s.TotaleCarrello.arrotondata2()), pagamento, magazzino,
                   QVariant::fromValue(s.TotaleImpostaCarrello.arrotondata2()),
                   QVariant::fromValue(s.TotaleIvatoCarrello.arrotondata2()),
                   QVariant::fromValue(s.SpesaTrasportoCarrello.arrotondata2()),
                   QVariant::fromValue(s.SpesaContrassegnoCarrello.arrotondata2())});
    if (inserite <= 0) return 0;
    const qint64 numero = cn.ultimoIdInserito();
    if (numero <= 0) return 0;

    const QString nota = notaOrdine.trimmed();
    if (!nota.isEmpty())
        cn.esegui("Update lc_ordine_testa set note_cliente = ? where id = ?", {nota, numero});

    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        QVariant quantita;
        QVariant pezzi;
        if (!righe.isNull("Quantita")) {
            const qint64 q = righe.value("Quantita").toLongLong();
            quantita = q;
            const bool cartone = righe.textOrEmpty("udm").toUpper() == "CARTONE";
            pezzi = cartone ? q * NumeroPezziInCartone(righe.textOrEmpty("codice")) : q;
        }
        cn.esegui("Insert into lc_ordine_corpo "
                  "(id_ordine,Genere,fornitore,codice_articolo,descrizione,Quantita,udm,"
                  "tot_pezzi,unitario,Totale,stato,disponibile,note_cliente,magazzino) "
                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                  {numero, genere(righe), testo(righe, "fornitore"), testo(righe, "codice"),
                   testo(righe, "descrizione"), quantita, testo(righe, "udm"), pezzi,
                   importo(righe, "acquisto_variaz"), importo(righe, "totale_acquisto_variaz"), stato,
                   testo(righe, "altro1"), testo(righe, "altro3"), magazzino});
    }
    return numero;
}

} // namespace

bool InvioOrdineInCorso() {
    return invioAttivo || comandoAttivo;
}

bool InviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista) {
    if (invioAttivo) return false;
    Alzata attivo(invioAttivo);

    auto& s = sessione();
    Dialoghi& dialoghi = Servizi::dialoghi();
    bool pannello = false;
    const auto nascondiPannello = [&] {
        if (pannello) {
            pannello = false;
            vista->mostraInvioInCorso(false);
        }
    };

    qint64 numero = 0;
    Trappa("InviaOrdine", [&] {
        if (!s.Connesso) {
            dialoghi.avviso(MessaggiInvio::NonConnesso);
            return;
        }
        if (s.ModalitaAmministratore) {
            dialoghi.avviso(MessaggiInvio::Dimostrativa);
            return;
        }
        QString sql = "Select * from carrello";
        if (Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, "", false) != 0) return;
        const Recordset righe = s.RsCarrello;
        if (righe.recordCount() == 0) {
            dialoghi.avviso(MessaggiInvio::CarrelloVuoto);
            return;
        }

        if (vista) {
            pannello = true;
            vista->mostraInvioInCorso(true);
        }
        ConnessioneServer* cn = nullptr;
        try {
            cn = &CnAperta();
            cn->iniziaTransazione();
            const qint64 scritto = scriviOrdine(*cn, righe, notaOrdine, pagamento);
            if (scritto <= 0) {
                cn->annulla();
                nascondiPannello();
                dialoghi.messaggio(MessaggiInvio::ErroreInserimento, Dialoghi::Pulsanti::Ok,
                                   Dialoghi::Icona::Critica);
                return;
            }
            cn->conferma();
            numero = scritto;
        } catch (...) {
            // Nothing of the order stays on the server; the report follows with the panel gone.
            if (cn && cn->inTransazione()) {
                try {
                    cn->annulla();
                } catch (...) {
                }
            }
            nascondiPannello();
            throw;
        }
    });
    nascondiPannello();
    if (numero <= 0) return false;

    // The order stands on the server: from here on the cart goes.
    SvuotaCarrello(vista);
    ApriCarrello();
    ScriviQuantitaCarrelloHome();
    const QString trasmesso = QString::fromUtf8(MessaggiInvio::Trasmesso) + QString::number(numero);
    if (pagamento.toUpper() == "CARTA DI CREDITO")
        dialoghi.avviso(trasmesso + QString::fromUtf8(MessaggiInvio::AttendereMail));
    else
        dialoghi.messaggio(trasmesso, Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
    if (vista) vista->chiudi();
    return true;
}

void ComandoInviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista) {
    if (InvioOrdineInCorso()) return;
    Alzata attivo(comandoAttivo);
    if (Servizi::dialoghi().domanda(QString::fromUtf8(MessaggiInvio::Domanda)))
        InviaOrdine(notaOrdine, pagamento, vista);
}
