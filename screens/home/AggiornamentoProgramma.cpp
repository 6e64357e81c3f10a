#include "AggiornamentoProgramma.h"

#include "CnAperta.h"
#include "Dialoghi.h"
#include "FirmaAggiornamento.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "InfoProgramma.h"
#include "Percorsi.h"
#include "ScritturaFile.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Shell.h"
#include "fmDownload.h"

#include <memory>

namespace {

const QString ProseguiConVersioneAttuale =
    QStringLiteral(" Il programma prosegue con la versione attuale; se il problema persiste contattare "
                   "l'assistenza Praxilo.");

// Why a fetched updater may not be installed; empty text when its signature holds.
QString motivoRifiuto(const QString& programma, const QString& versione, const QByteArray& file,
                      const Recordset& firma) {
    const QByteArray pubblica = FirmaAggiornamento::chiavePubblicaDaTesto(
        ImpostazioniInstallazione::valore("ChiavePubblicaAggiornamenti"));
    if (pubblica.isEmpty())
        return "Attenzione, l'aggiornamento non può essere verificato perché manca la chiave pubblica degli "
               "aggiornamenti nelle impostazioni dell'installazione: non verrà installato.";
    if (firma.recordCount() == 0 || firma.isNull("file_binario"))
        return "Attenzione, l'aggiornamento pubblicato sul server non è firmato: non verrà installato.";
    if (!FirmaAggiornamento::verifica(pubblica, programma, versione, file,
                                      firma.value("file_binario").toByteArray()))
        return "Attenzione, la firma dell'aggiornamento pubblicato sul server non è valida: non verrà "
               "installato.";
    return {};
}

} // namespace

void ScaricaAggiornamento(const QString& programma) {
    std::unique_ptr<fmDownload> finestra;
    try {
        finestra = std::make_unique<fmDownload>();
        finestra->mostra();
        const QString destinazione = PercorsoProgramma(NomeFileAggiornamento);
        ConnessioneServer& cn = CnAperta();
        const Recordset rs =
            cn.interroga("Select versione, file_binario from lc_versioni where programma = ?", {programma});
        const Recordset firma =
            cn.interroga("Select versione, file_binario from lc_versioni where programma = ?",
                         {FirmaAggiornamento::programmaFirma(programma)});
        finestra->repaint();
        if (rs.recordCount() == 0) throw Errore::nessunRecordCorrente();
        if (rs.isNull("file_binario")) throw Errore::usoNonValidoDiNull();
        const QByteArray file = rs.value("file_binario").toByteArray();

        const QString rifiuto = motivoRifiuto(programma, rs.textOrEmpty("versione"), file, firma);
        if (!rifiuto.isEmpty()) {
            finestra.reset();
            Servizi::dialoghi().messaggio(rifiuto + ProseguiConVersioneAttuale, Dialoghi::Pulsanti::Ok,
                                          Dialoghi::Icona::Esclamazione);
            return;
        }

        // Written beside and renamed into place: a link at the name is replaced, never written through.
        QString motivo;
        if (!ScriviFileAccanto(destinazione, file, &motivo)) {
            finestra.reset();
            Servizi::dialoghi().messaggio("Attenzione, impossibile salvare l'aggiornamento in " +
                                              destinazione + " (" + motivo + ")." +
                                              ProseguiConVersioneAttuale,
                                          Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
            return;
        }

        // The client ends once the updater is written, whether it started or not: the user is told
        // when it did not, and may start it by hand.
        const bool avviato = Servizi::shell().avvia(destinazione);
        finestra.reset();
        if (!avviato)
            Servizi::dialoghi().messaggio("Attenzione, impossibile avviare l'aggiornamento " + destinazione +
                                              ". Il programma verrà chiuso: avviare l'aggiornamento a mano "
                                              "o contattare l'assistenza Praxilo.",
                                          Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
        TerminaProgramma();
    } catch (const Errore& e) {
        finestra.reset();
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        finestra.reset();
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
}

void ControllaVersione() {
    try {
        Sessione& s = sessione();
        Recordset rs = CnAperta().interroga("Select versione from lc_versioni where programma = 'client'");
        if (rs.recordCount() == 0) {
            if (!s.ModalitaTest)
                Servizi::dialoghi().messaggio("Attenzione, controllo di versione non trovata sul server.",
                                              Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
            return;
        }
        if (rs.isNull("versione") || rs.text("versione") == s.VersioneProgramma) return;
        const QString pubblicata = rs.text("versione");
        rs.chiudi();
        if (Servizi::dialoghi().domanda(
                "E' disponibile la versione " + pubblicata + " di " + InfoProgramma::corrente().prodotto +
                " , per poter continuare a usare il programma è necessario aggiornarsi "
                "adesso, continuo?")) {
            ScaricaAggiornamento("client");
            return;
        }
        if (!s.ModalitaMaster) TerminaProgramma();
    } catch (const Errore& e) {
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
}
