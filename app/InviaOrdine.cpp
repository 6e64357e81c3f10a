#include "InviaOrdine.h"

#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "CnAperta.h"
#include "DatabaseLocale.h"
#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "InvioInSospeso.h"
#include "NumeroPezziInCartone.h"
#include "PaginaIniziale.h"
#include "RicalcolaCarrello.h"
#include "Servizi.h"
#include "Sessione.h"
#include "TotaliCarrello.h"
#include "VistaCarrello.h"

#include <QStringList>
#include <optional>
#include <utility>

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

Errore comeErrore(const std::exception& e) {
    if (const auto* errore = dynamic_cast<const Errore*>(&e)) return *errore;
    return ErroreDa(e);
}

void avvisa(const QString& testo) {
    Servizi::dialoghi().messaggio(testo, Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
}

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

// The IDs of the cart lines, in the rows' order.
QList<qint64> idRighe(Recordset righe) {
    QList<qint64> ids;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext())
        ids << righe.value("ID").toLongLong();
    return ids;
}

// "ID IN (?,?,...)" for `ids`, with its parameters.
QString condizioneId(const QList<qint64>& ids, QVariantList& parametri) {
    QStringList segni;
    for (qint64 id : ids) {
        segni << "?";
        parametri << id;
    }
    return "ID IN (" + segni.join(',') + ")";
}

// Each line's tot_pezzi: its quantity, times the article's pieces per carton for a carton line (read
// for all carton lines in one query, which must not fail); Null for a Null quantity.
QVariantList pezziDelleRighe(Recordset righe) {
    QStringList cartoni;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext())
        if (!righe.isNull("Quantita") && righe.textOrEmpty("udm").toUpper() == "CARTONE")
            cartoni << righe.textOrEmpty("codice");
    const QList<int16_t> perCartone = PezziInCartone(cartoni);
    QVariantList pezzi;
    int c = 0;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        if (righe.isNull("Quantita")) {
            pezzi << QVariant();
            continue;
        }
        const qint64 q = righe.value("Quantita").toLongLong();
        pezzi << (righe.textOrEmpty("udm").toUpper() == "CARTONE" ? q * perCartone[c++] : q);
    }
    return pezzi;
}

// The columns of the header and of a line, in the order the inserts name them.
const QStringList ColonneTestata{
    "codice_cliente", "stato",   "pezzi",        "totale",          "pagamento",
    "magazzino",      "imposta", "totale_ivato", "spesa_trasporto", "spesa_contrassegno"};
const QStringList ColonneRiga{"id_ordine", "Genere",      "fornitore",    "codice_articolo", "descrizione",
                              "Quantita",  "udm",         "tot_pezzi",    "unitario",        "Totale",
                              "stato",     "disponibile", "note_cliente", "magazzino"};

// The values one send writes: the header's, in ColonneTestata's order, and each line's, in ColonneRiga's
// order without the order number, which the header's insert gives.
struct ValoriOrdine {
    QVariantList testata;
    QList<QVariantList> righe;

    // The same values by column name, with the order's note `nota` (Null when empty), the order's date
    // `data` as the server set it and the run of the server `esecuzione` the order was written in, as the
    // record of the order in flight keeps them.
    InviiInSospeso::OrdineInviato inviato(const QString& nota, const QVariant& data,
                                          const EsecuzioneServer& esecuzione) const {
        InviiInSospeso::OrdineInviato o;
        o.dataOrdine = data;
        o.esecuzione = esecuzione;
        for (int c = 0; c < ColonneTestata.size(); ++c)
            o.testata.insert(ColonneTestata[c], testata[c]);
        o.testata.insert("note_cliente", nota.isEmpty() ? QVariant() : QVariant(nota));
        for (const QVariantList& riga : righe) {
            QVariantMap m;
            for (int c = 1; c < ColonneRiga.size(); ++c)
                m.insert(ColonneRiga[c], riga[c - 1]);
            o.righe.append(m);
        }
        return o;
    }
};

ValoriOrdine valoriOrdine(Recordset righe, const QString& pagamento, const TotaliCarrello& totali,
                          const QVariantList& pezzi) {
    const auto& s = sessione();
    const QString stato =
        s.connIni.sede == "S" ? QStringLiteral("DA ORDINARE") : QStringLiteral("DA EVADERE");
    const int magazzino = s.MagazzinoOttico;
    const auto centesimi = [](Valuta v) { return QVariant::fromValue(v.arrotondata2()); };
    ValoriOrdine v;
    v.testata = {s.CodiceCliente,
                 stato,
                 int(totali.pezzi),
                 centesimi(totali.totale),
                 pagamento,
                 magazzino,
                 centesimi(totali.imposta),
                 centesimi(totali.ivato),
                 centesimi(totali.trasporto),
                 centesimi(totali.contrassegno)};
    int r = 0;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext(), ++r) {
        const QVariant quantita =
            righe.isNull("Quantita") ? QVariant() : QVariant(righe.value("Quantita").toLongLong());
        v.righe.append({genere(righe), testo(righe, "fornitore"), testo(righe, "codice"),
                        testo(righe, "descrizione"), quantita, testo(righe, "udm"), pezzi[r],
                        importo(righe, "acquisto_variaz"), importo(righe, "totale_acquisto_variaz"), stato,
                        testo(righe, "altro1"), testo(righe, "altro3"), magazzino});
    }
    return v;
}

// "(a,b,c) values (?,?,?)" for `colonne`.
QString colonneEValori(const QStringList& colonne) {
    return "(" + colonne.join(',') + ") values (" + QStringList(colonne.size(), "?").join(',') + ")";
}

// What one writing of the order gave: the order number (0 when the header insert changed no row), the
// order's date as the server set it and the run of the server it was written in, read after the writing.
struct OrdineScritto {
    qint64 numero = 0;
    QVariant data;
    EsecuzioneServer esecuzione;
};

// Writes the header, its note and one line per cart line on `cn` (inside the caller's transaction), then
// reads back, in the same transaction, the date the server gave the header and the server's run (a lost
// connection throws, as any statement of the send does).
OrdineScritto scriviOrdine(ConnessioneServer& cn, const ValoriOrdine& ordine, const QString& nota) {
    const qint64 inserite =
        cn.esegui("Insert into lc_ordine_testa " + colonneEValori(ColonneTestata), ordine.testata);
    if (inserite <= 0) return {};
    const qint64 numero = cn.ultimoIdInserito();
    if (numero <= 0) return {};

    if (!nota.isEmpty())
        cn.esegui("Update lc_ordine_testa set note_cliente = ? where id = ?", {nota, numero});

    ConnessioneServer::Preparata riga =
        cn.prepara("Insert into lc_ordine_corpo " + colonneEValori(ColonneRiga));
    QList<QVariantList> valori;
    for (const QVariantList& r : ordine.righe)
        valori.append(QVariantList{numero} + r);
    // One insert per cart line, in the cart's order, sent to the server together.
    riga.eseguiRighe(valori);

    // What tells this order from one given its number again after a crash (InviiInSospeso::ordineDelRecord).
    const Recordset data = cn.interroga("Select data_ordine from lc_ordine_testa where id = ?", {numero});
    return {numero, data.recordCount() == 1 ? data.value(0) : QVariant(), cn.leggiEsecuzione()};
}

// The server's own numbers for a statement that waited for another's locks: chosen to end a deadlock (the
// whole transaction rolled back, to be tried again), and a lock wait that ran out (by default only that
// statement rolled back: the send's own rollback undoes the rest).
constexpr int32_t StalloTransazioni = 1213;
constexpr int32_t AttesaBloccoScaduta = 1205;
// How many times a send is written in all when the server ends it to break a deadlock.
constexpr int TentativiDopoStallo = 5;

bool erroreDiBlocco(const std::exception& e, int32_t nativo) {
    const auto* odbc = dynamic_cast<const ErroreOdbc*>(&e);
    return odbc && odbc->nativo == nativo;
}

// Inside the local transaction already open: the lines `ids` are still exactly as `righe` read them,
// and are deleted together with the record of the order `numero`. False, with nothing deleted, when
// another copy of the client changed or removed one.
bool preparaRimozione(const DatabaseLocale& db, const Recordset& righe, const QList<qint64>& ids,
                      qint64 numero) {
    QVariantList parametri;
    const QString condizione = condizioneId(ids, parametri);
    const Recordset ora =
        db.interroga("Select * from Carrello where " + condizione + " order by ID", parametri);
    const TabellaDati& prima = righe.dati();
    const TabellaDati& dopo = ora.dati();
    if (dopo.righe() != prima.righe() || dopo.colonne() != prima.colonne()) return false;
    for (int r = 0; r < prima.righe(); ++r)
        for (int c = 0; c < prima.colonne(); ++c)
            if (prima.nullo(r, c) != dopo.nullo(r, c) || prima.grezzo(r, c) != dopo.grezzo(r, c))
                return false;
    if (db.esegui("Delete from Carrello where " + condizione, parametri) != ids.size()) return false;
    InviiInSospeso::elimina(db, numero);
    return true;
}

// Whether the order the server holds under the number of `invio` is the one its record keeps. Asked once the
// session that sent it is over on the server (ended now if the server still keeps it, so that a COMMIT held
// up in the network finds nobody to commit), on a connection opened again if it was lost. Throws when the
// server cannot be asked, or still holds that session.
bool ordineRegistrato(const InvioInSospeso& invio) {
    ConnessioneServer& cn = CnAperta();
    if (!cn.congedaSessione(invio.sessione))
        throw Errore(ErroreDriver, "il server non ha ancora chiuso la connessione interrotta");
    // The number alone does not tell: after a crash the server may have given it to another order.
    return InviiInSospeso::ordineDelRecord(cn, *sessione().DbLocale, invio);
}

// The cart table changed: the session's totals, the screen (its empty view when no line is left) and
// the home page's count follow it.
void mostraCarrelloCambiato(VistaCarrello* vista) {
    ApriCarrello();
    if (vista) {
        if (sessione().DbLocale->interroga("Select count(*) from Carrello").value(0).toLongLong() == 0)
            vista->mostraCarrelloVuoto();
        else
            vista->aggiornaCarrello();
    }
    ScriviQuantitaCarrelloHome();
}

// The records of orders in flight changed, or stand: the screen shows which lines wait.
void mostraInAttesa(VistaCarrello* vista) {
    if (vista) vista->aggiornaCarrello();
}

// Whether the cart holds a line that no order in flight names: a line that a send stopped by the
// settling has not sent. False when the local database cannot tell.
bool righeNonInviate(const DatabaseLocale& db) {
    try {
        const QMap<qint64, qint64> inAttesa = InviiInSospeso::righeInAttesa(db);
        Recordset righe = db.interroga("Select ID from Carrello");
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            if (!inAttesa.contains(righe.value("ID").toLongLong())) return true;
    } catch (const std::exception&) {
    }
    return false;
}

// The cart table changed behind the screen: the screen shows it again and the send stops.
void carrelloCambiato(VistaCarrello* vista) {
    mostraCarrelloCambiato(vista);
    avvisa(QString::fromUtf8(MessaggiInvio::CarrelloCambiato));
}

// The order `numero` stands on the server. Its lines have left the local cart, unless `erroreLocale`
// says why not: then they wait with the order's record, and the message says that the order is
// registered.
void concludi(qint64 numero, const std::optional<Errore>& erroreLocale, const QString& pagamento,
              VistaCarrello* vista) {
    Dialoghi& dialoghi = Servizi::dialoghi();
    if (erroreLocale) {
        avvisa(QString::fromUtf8(MessaggiInvio::RegistratoCarrelloNonSvuotato)
                   .arg(numero)
                   .arg(erroreLocale->descrizione));
        if (vista) vista->chiudi();
        return;
    }
    // Lines another copy of the client added meanwhile are still there.
    mostraCarrelloCambiato(vista);
    const QString trasmesso = QString::fromUtf8(MessaggiInvio::Trasmesso) + QString::number(numero);
    if (pagamento.toUpper() == "CARTA DI CREDITO")
        dialoghi.avviso(trasmesso + QString::fromUtf8(MessaggiInvio::AttendereMail));
    else
        dialoghi.messaggio(trasmesso, Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
    if (vista) vista->chiudi();
}

void annullaSenzaErrori(ConnessioneServer* cn, DatabaseLocale* db) {
    if (cn && cn->inTransazione()) {
        try {
            cn->annulla();
        } catch (...) {
        }
    }
    if (db && db->inTransazione()) {
        try {
            db->annulla();
        } catch (...) {
        }
    }
}

// Drops the record of an order that cannot stand on the server. A record the local database keeps is
// dropped by the next settling, which finds no such order.
void lasciaRecord(const DatabaseLocale& db, qint64 numero) {
    try {
        InviiInSospeso::elimina(db, numero);
    } catch (...) {
    }
}

// The shop was told, when a send was cut, that its order might stand: now it learns that the orders
// `numeri` do not, and where their articles are: sent with a new order (`inviati`), or in the cart for the
// next send.
void annunciaNonRegistrati(const QList<qint64>& numeri, bool inviati) {
    const char* const dove =
        inviati ? MessaggiInvio::NonRegistratoNuovoOrdine : MessaggiInvio::NonRegistratoProssimoInvio;
    for (qint64 numero : numeri)
        avvisa(QString::fromUtf8(dove).arg(numero));
}

} // namespace

bool InvioOrdineInCorso() {
    return invioAttivo || comandoAttivo;
}

namespace {

// SistemaInviiInSospeso. With `perInvio` the settling comes before a send, which it stops unless it returns
// true: the message of an order that stands then also says whether lines of no order were left unsent, and
// the orders found not registered are added to `perInvio` and not told: the send tells them once it knows
// whether their lines went.
bool sistemaInvii(VistaCarrello* vista, QList<qint64>* perInvio) {
    auto& s = sessione();
    if (!s.DbLocale) throw Errore::oggettoNonImpostato();
    DatabaseLocale& db = *s.DbLocale;
    const auto conRimaste = [&](QString testo) {
        if (perInvio && righeNonInviate(db)) testo += ' ' + QString::fromUtf8(MessaggiInvio::AltriNonInviati);
        return testo;
    };
    bool liberi = true;
    QList<qint64> nonRegistrati; // the orders whose record went, their lines free again
    for (const InvioInSospeso& invio : InviiInSospeso::leggi(db)) {
        bool registrato = false;
        try {
            registrato = ordineRegistrato(invio);
        } catch (const std::exception& e) {
            mostraInAttesa(vista);
            avvisa(QString::fromUtf8(MessaggiInvio::EsitoIncerto)
                       .arg(invio.numero)
                       .arg(comeErrore(e).descrizione));
            liberi = false;
            continue;
        }
        if (!registrato) {
            // Its lines are the cart's again, to be sent as a new order.
            InviiInSospeso::elimina(db, invio.numero);
            nonRegistrati << invio.numero;
            continue;
        }
        liberi = false;
        try {
            InviiInSospeso::togliRighe(db, invio);
        } catch (const std::exception& e) {
            mostraInAttesa(vista);
            avvisa(conRimaste(QString::fromUtf8(MessaggiInvio::GiaInviato)
                                  .arg(invio.numero)
                                  .arg(comeErrore(e).descrizione)));
            continue;
        }
        // The lines left were priced together with the ones that went: the rules run again over what
        // stays, as after a deletion (now on an open cart screen, else when the cart screen opens).
        const bool restano = db.interroga("Select count(*) from Carrello").value(0).toLongLong() > 0;
        if (restano) s.CarrelloDaRicalcolare = true;
        if (restano && vista)
            RicalcolaCarrelloConAttesa(vista); // the totals, the screen and the home page's count too
        else
            mostraCarrelloCambiato(vista);
        Servizi::dialoghi().messaggio(
            conRimaste(QString::fromUtf8(MessaggiInvio::RigheTolte).arg(invio.numero)),
            Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Informazione);
    }
    if (!nonRegistrati.isEmpty()) mostraInAttesa(vista);
    if (perInvio)
        *perInvio << nonRegistrati;
    else
        annunciaNonRegistrati(nonRegistrati, false);
    return liberi;
}

} // namespace

bool SistemaInviiInSospeso(VistaCarrello* vista) {
    return sistemaInvii(vista, nullptr);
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

    bool registrato = false;
    // Earlier orders in flight that the server proved not to hold: the shop learns where their lines went
    // once this send has ended (with it, or to wait for the next).
    QList<qint64> nonRegistrati;
    const auto annuncia = [&](bool inviati) {
        annunciaNonRegistrati(std::exchange(nonRegistrati, {}), inviati);
    };
    Trappa("InviaOrdine", [&] {
        if (!s.Connesso) {
            dialoghi.avviso(MessaggiInvio::NonConnesso);
            return;
        }
        if (s.ModalitaAmministratore) {
            dialoghi.avviso(MessaggiInvio::Dimostrativa);
            return;
        }
        // An earlier order still in flight is settled first; while it stands, nothing else goes.
        if (!sistemaInvii(vista, &nonRegistrati)) return;
        QString sql = "Select * from carrello";
        if (Apri_Recordset_con_SQL(s.RsCarrello, s.DbLocale, sql, "", false) != 0) return;
        const Recordset righe = s.RsCarrello;
        if (righe.recordCount() == 0) {
            dialoghi.avviso(MessaggiInvio::CarrelloVuoto);
            return;
        }
        const QString nota = notaOrdine.trimmed();
        if (nota.toUtf8().size() > LimiteNotaOrdineByte) {
            avvisa(QString::fromUtf8(MessaggiInvio::NotaTroppoLunga));
            return;
        }
        // The header's totals are those of the lines sent, and those the screen shows.
        TotaliCarrello totali;
        try {
            totali = CalcolaTotaliCarrello(righe);
        } catch (const Errore& e) {
            avvisa(QString::fromUtf8(MessaggiInvio::TotaliNonCalcolabili) + e.descrizione);
            return;
        }
        if (!(totali == TotaliCarrelloSessione())) {
            carrelloCambiato(vista);
            return;
        }

        if (vista) {
            pannello = true;
            vista->mostraInvioInCorso(true);
        }
        const QList<qint64> ids = idRighe(righe);
        DatabaseLocale& db = *s.DbLocale;
        ConnessioneServer* cn = nullptr;
        InvioInSospeso invio;
        bool recordScritto = false;
        const auto annullaTutto = [&] {
            annullaSenzaErrori(cn, &db);
            if (recordScritto) lasciaRecord(db, invio.numero);
            nascondiPannello();
        };
        try {
            const ValoriOrdine ordine = valoriOrdine(righe, pagamento, totali, pezziDelleRighe(righe));
            cn = &CnAperta();
            OrdineScritto scritto;
            for (int tentativo = 1;; ++tentativo) {
                cn->iniziaTransazione();
                try {
                    scritto = scriviOrdine(*cn, ordine, nota);
                    break;
                } catch (const std::exception& e) {
                    // Ended by the server to break a deadlock: nothing of it stands, and it is written again,
                    // as the server asks.
                    if (!erroreDiBlocco(e, StalloTransazioni) || tentativo == TentativiDopoStallo) throw;
                    annullaSenzaErrori(cn, nullptr);
                }
            }
            const qint64 numero = scritto.numero;
            if (numero <= 0) {
                cn->annulla();
                nascondiPannello();
                dialoghi.messaggio(MessaggiInvio::ErroreInserimento, Dialoghi::Pulsanti::Ok,
                                   Dialoghi::Icona::Critica);
                return;
            }
            // The record of the order in flight is committed before the server's commit, so that a
            // client ended from here on finds it at its next start. A local database that cannot take
            // it stops the send while nothing stands on the server.
            // The sending session is on the run read after the writing: the record keeps that reading, taken
            // when the server had been up longest.
            ConnessioneServer::SessioneSulServer inviante = cn->sessioneSulServer();
            inviante.esecuzione = scritto.esecuzione;
            invio = InvioInSospeso{numero, s.CodiceCliente, inviante};
            InviiInSospeso::registra(db, invio, righe,
                                     ordine.inviato(nota, scritto.data, scritto.esecuzione));
            recordScritto = true;
            // The removal of the lines and of the record is made ready before the commit as well, and
            // committed after it.
            db.iniziaTransazione(true);
            if (!preparaRimozione(db, righe, ids, numero)) {
                db.annulla();
                cn->annulla();
                InviiInSospeso::elimina(db, numero);
                nascondiPannello();
                carrelloCambiato(vista);
                return;
            }
        } catch (const std::exception& e) {
            // Nothing of the order stays on the server; the report follows with the panel gone.
            annullaTutto();
            // A server too busy to take the order: the report says that it was not sent.
            if (erroreDiBlocco(e, StalloTransazioni) || erroreDiBlocco(e, AttesaBloccoScaduta)) {
                dialoghi.avviso(TestoErrore(comeErrore(e), "InviaOrdine") + "\n" +
                                QString::fromUtf8(MessaggiInvio::NonInviatoServerOccupato));
                return;
            }
            throw;
        } catch (...) {
            annullaTutto();
            throw;
        }

        std::optional<Errore> erroreLocale;
        try {
            cn->conferma();
        } catch (const std::exception& e) {
            // The commit's outcome is unknown until the server says whether the order stands: until
            // then its lines and its record stay.
            const Errore erroreConferma = comeErrore(e);
            annullaSenzaErrori(nullptr, &db);
            bool sta = false;
            try {
                sta = ordineRegistrato(invio);
            } catch (const std::exception& domanda) {
                nascondiPannello();
                mostraInAttesa(vista);
                // The lines of the earlier orders went with this one, whatever became of it.
                annuncia(true);
                avvisa(QString::fromUtf8(MessaggiInvio::EsitoIncerto)
                           .arg(invio.numero)
                           .arg(comeErrore(domanda).descrizione));
                return;
            }
            nascondiPannello();
            if (!sta) {
                lasciaRecord(db, invio.numero);
                avvisa(QString::fromUtf8(MessaggiInvio::NonRegistrato).arg(erroreConferma.descrizione));
                return;
            }
            try {
                InviiInSospeso::togliRighe(db, invio);
            } catch (const std::exception& locale) {
                erroreLocale = comeErrore(locale);
            }
            registrato = true;
            annuncia(true);
            concludi(invio.numero, erroreLocale, pagamento, vista);
            return;
        }
        try {
            db.conferma();
        } catch (const std::exception& locale) {
            erroreLocale = comeErrore(locale);
            annullaSenzaErrori(nullptr, &db);
        }
        nascondiPannello();
        registrato = true;
        annuncia(true);
        concludi(invio.numero, erroreLocale, pagamento, vista);
    });
    nascondiPannello();
    annuncia(false);
    return registrato;
}

void ComandoInviaOrdine(const QString& notaOrdine, const QString& pagamento, VistaCarrello* vista) {
    if (InvioOrdineInCorso()) return;
    Alzata attivo(comandoAttivo);
    if (Servizi::dialoghi().domanda(QString::fromUtf8(MessaggiInvio::Domanda)))
        InviaOrdine(notaOrdine, pagamento, vista);
}
