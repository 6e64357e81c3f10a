#pragma once

// What the tests of an order's sending share: a real local cart in a program folder of the test's own,
// the tests' server with the articles the carts name (its order tables emptied before each test), the
// session of optician RSS001 connected to it, and the ways a test reads what the send left on the server
// and in the local database.
#include "AccessoProva.h"
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "ApriCarrello.h"
#include "Avvio.h"
#include "CarrelloProva.h"
#include "DatabaseLocale.h"
#include "DatabaseLocaleProva.h"
#include "DiscoPieno.h"
#include "InviaOrdine.h"
#include "InvioInSospeso.h"
#include "NumeroPezziInCartone.h"
#include "PaginaInizialeFinta.h"
#include "ProxyProva.h"
#include "RigaProva.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "VistaCarrelloProva.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

namespace {

const QStringList ColonneTestata{"codice_cliente",
                                 "stato",
                                 "pezzi",
                                 "totale",
                                 "pagamento",
                                 "magazzino",
                                 "imposta",
                                 "totale_ivato",
                                 "spesa_trasporto",
                                 "spesa_contrassegno",
                                 "note_cliente",
                                 "pagato",
                                 "autorizza_pagamento",
                                 "note",
                                 "note_variazione"};
const QStringList ColonneRiga{
    "Genere",    "fornitore",          "codice_articolo", "descrizione", "Quantita",    "udm",
    "tot_pezzi", "unitario",           "Totale",          "stato",       "disponibile", "note_cliente",
    "magazzino", "note_per_il_cliente"};

// "column=value" for each column of the current row; Null reads "NULL", amounts with four decimals.
QStringList valori(const Recordset& rs, const QStringList& colonne) {
    QStringList r;
    for (const QString& c : colonne) {
        const QVariant v = rs.value(c);
        QString t;
        if (!v.isValid() || v.isNull())
            t = "NULL";
        else if (v.typeId() == QMetaType::Double)
            t = rs.valuta(c).testoSql();
        else
            t = rs.text(c);
        r << c + "=" + t;
    }
    return r;
}

// The frame and the carton of solutions of the two-line cart.
RigaProva montatura() {
    return {.genere = 1,
            .codice = "8012345678901",
            .categoria = "MONTFIRM",
            .linea = "Aviator",
            .udm = "PZ",
            .quantita = 1,
            .acquisto = "50",
            .totale = "50",
            .unitarioVar = "45.5",
            .totaleVar = "45.5",
            .variazione = "-4.5",
            .fornitore = "Rayban",
            .descrizione = "RB 3025 TIPO: OCCHIALE",
            .altro1 = "A",
            .altro3 = "montare con cura, dell'ottico"};
}
RigaProva cartoneSoluzioni() {
    return {.genere = 3,
            .codice = "SOL12",
            .categoria = "LIQUIDI_FIRMATO",
            .udm = "CARTONE",
            .quantita = 2,
            .altro2 = 12,
            .acquisto = "2.25",
            .totale = "54",
            .fornitore = "Lenti & Co",
            .descrizione = "Soluzione unica 360 ml"};
}

} // namespace

class ProvaInvioOrdine : public QObject {
protected:
    std::unique_ptr<AmbienteProva> amb;
    std::unique_ptr<PaginaInizialeFinta> home;
    std::shared_ptr<ConnessioneServer> server;
    VistaCarrelloProva vista;

    void preparaCarrello(const QList<RigaProva>& righe) {
        const QString file = amb->percorso("locale.db");
        QCOMPARE(DatabaseLocaleProva::crea(file, RigheProva::inserimenti(righe)), QString());
        QCOMPARE(Apri_Databas(sessione().DbLocale, file, "SI", "SI"), 1);
        ApriCarrello(); // the cart screen shows current totals
    }
    qint64 contaServer(const QString& tabella) {
        return server->interroga("SELECT count(*) FROM " + tabella).value(0).toLongLong();
    }
    QString trasmesso(qint64 numero) {
        return QString::fromUtf8(MessaggiInvio::Trasmesso) + QString::number(numero);
    }
    qint64 numeroOrdine() {
        return server->interroga("SELECT max(id) FROM lc_ordine_testa").value(0).toLongLong();
    }
    // The records of orders in flight in the local file, as the sqlite3 command counts them (nothing when
    // the file has no such table).
    QString recordInSospeso() {
        return DatabaseLocaleProva::valore(amb->percorso("locale.db"), "SELECT count(*) FROM InvioInSospeso");
    }
    bool nessunInvioInSospeso() { return recordInSospeso() == "0"; }
    // The number of the order in flight that the local file's record names (0 for none).
    qint64 numeroInSospeso() {
        return DatabaseLocaleProva::valore(amb->percorso("locale.db"),
                                           "SELECT max(numero) FROM InvioInSospeso")
            .toLongLong();
    }
    // The one box shown is the error report of the send, naming `motivo`.
    void unRapportoCon(const QString& motivo) {
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString rapporto = amb->dialoghi.ultimo();
        QVERIFY2(rapporto.startsWith("Errore: ") && rapporto.contains(motivo) &&
                     rapporto.endsWith(" in: InviaOrdine"),
                 qPrintable(rapporto));
    }
    // The session's server connection through `proxy`, whose commands wait at most 2 seconds.
    void attraverso(ProxyProva& proxy) {
        QVERIFY(proxy.inAscolto());
        sessione().Cn = std::make_shared<ConnessioneServer>();
        try {
            sessione().Cn->apri(CostruisciStringaConnessione(ServerProva::indirizzoProxy(), "dblucenta",
                                                             "dblucenta", ServerProva::passwordServer()),
                                {10, 2});
        } catch (const Errore& e) {
            QFAIL(qPrintable(e.descrizione));
        }
    }
    // Every column of the order `numero` on the server, its header and its lines in their order; empty
    // when there is no such header.
    QStringList ordineSulServer(qint64 numero) {
        Recordset testa = server->interroga("SELECT * FROM lc_ordine_testa WHERE id = ?", {numero});
        if (testa.recordCount() == 0) return {};
        QStringList r = valori(testa, ColonneTestata);
        Recordset righe =
            server->interroga("SELECT * FROM lc_ordine_corpo WHERE id_ordine = ? ORDER BY id", {numero});
        for (righe.moveFirst(); !righe.eof(); righe.moveNext())
            r << valori(righe, ColonneRiga);
        return r;
    }
    // One of the server's status counters.
    qint64 contatoreServer(const QString& nome) {
        return server
            ->interroga("SELECT variable_value FROM information_schema.global_status WHERE variable_name = ?",
                        {nome.toUpper()})
            .value(0)
            .toLongLong();
    }
    // The one box shown is the error report of the send, naming `motivo`, followed by the sentence that
    // the order was not sent.
    void serverOccupato(const QString& motivo) {
        QCOMPARE(amb->dialoghi.mostrati().size(), 1);
        const QString rapporto = amb->dialoghi.ultimo();
        const QString coda =
            QString(" in: InviaOrdine\n") + QString::fromUtf8(MessaggiInvio::NonInviatoServerOccupato);
        QVERIFY2(rapporto.startsWith("Errore: -2147467259 - ") && rapporto.contains(motivo) &&
                     rapporto.endsWith(coda),
                 qPrintable(rapporto));
        QCOMPARE(amb->dialoghi.mostrati().first().icona, Dialoghi::Icona::Nessuna);
    }
    // The other session of a test holds its locks (it has taken the user lock "sessione_pronta").
    bool sessionePronta() {
        const QVariant v = server->interroga("SELECT IS_USED_LOCK('sessione_pronta')").value(0);
        return v.isValid() && !v.isNull();
    }
    QString messaggio(const char* modello, qint64 numero, const QString& motivo = {}) {
        const QString t = QString::fromUtf8(modello).arg(numero);
        return motivo.isNull() ? t : t.arg(motivo);
    }

    // The server's rows for the whole test.
    void preparaServer() {
        DiscoPieno::installa();
        QCOMPARE(ServerProva::ricrea(R"(
            INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, PEZZI_CARTONE) VALUES
              ('LIQUIDI_FIRMATO', 'SOL12', 'Soluzione unica 360 ml', 12),
              ('LIQUIDI_FIRMATO', 'SOLNULL', 'Soluzione senza cartone', NULL),
              ('LIQUIDI_FIRMATO', 'SOL0', 'Soluzione a zero', 0),
              ('LIQUIDI', 'SOL''AP', 'Soluzione d''apice', 6);
        )"),
                 QString());
        server = ServerProva::connessione();
    }
    // A fresh program folder, cart and session for each test function.
    void preparaCaso() {
        amb = std::make_unique<AmbienteProva>();
        home = std::make_unique<PaginaInizialeFinta>();
        vista = VistaCarrelloProva();
        QCOMPARE(ServerProva::eseguiComeAmministratore(
                     "DROP TRIGGER IF EXISTS rifiuta_righe;"
                     "DROP TRIGGER IF EXISTS rifiuta_testate;"
                     "ALTER TABLE lc_articoli CHANGE COLUMN IF EXISTS pezzi_altrove PEZZI_CARTONE INT NULL;"
                     "ALTER TABLE lc_ordine_testa MODIFY data_ordine DATETIME NULL DEFAULT CURRENT_TIMESTAMP;"
                     "UPDATE lc_articoli SET PEZZI_CARTONE = 12 WHERE CODICE = 'SOL12';"
                     "DELETE FROM lc_ordine_corpo; DELETE FROM lc_ordine_testa;"),
                 QString());
        SessioneOtticoProva();
    }
    void chiudiCaso() {
        DiscoPieno::togli();
        home.reset();
        amb.reset();
    }
};
