/*
 * Publishes a new client version in stages: ask for the version text, read the updater file, sign
 * it, then replace the two database rows. The stages that can fail locally come first, so the
 * server is reached only with the file and its signature ready. A stage that fails tells the user
 * and returns from the lambda, which leaves pubblicata false.
 */
#include "PubblicazioneVersione.h"

#include "CnAperta.h"
#include "Dialoghi.h"
#include "FirmaAggiornamento.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Servizi.h"

#include <QFile>

namespace {

const QString Programma = QStringLiteral("client");

// The busy panel, hidden again however the publishing ends.
class Attesa {
public:
    // Keeps a reference, so the function must outlive this object. The test is needed because
    // calling an empty std::function throws.
    explicit Attesa(const std::function<void(bool)>& attesa) : attesa_(attesa) {
        if (attesa_) attesa_(true);
    }
    ~Attesa() {
        if (attesa_) attesa_(false);
    }

private:
    const std::function<void(bool)>& attesa_;
};

void avvisa(const QString& testo) {
    Servizi::dialoghi().messaggio(testo, Dialoghi::Pulsanti::Ok, Dialoghi::Icona::Esclamazione);
}

} // namespace

bool PubblicaVersione(const std::function<void(bool)>& attesa) {
    bool pubblicata = false;
    Trappa("imgAggiorna_Click", [&] {
        const std::optional<QString> risposta =
            Servizi::dialoghi().inputBox("inserisci versione", "Versione", "1.x.x");
        if (!risposta) return;
        // Only the test below trims: the text is signed and stored exactly as typed, the same in
        // both places.
        const QString versione = *risposta;
        if (versione.trimmed().isEmpty()) {
            avvisa("Attenzione, versione non indicata: nessuna versione è stata pubblicata.");
            return;
        }
        // Created after the questions, so a cancelled or empty answer never shows the panel. From
        // here on its destructor hides it on each return or exception.
        Attesa panello(attesa);

        const QString percorso = ImpostazioniInstallazione::valore("PercorsoAggiornamento");
        QFile f(percorso);
        if (percorso.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            avvisa("Attenzione, impossibile leggere il file dell'aggiornamento (" +
                   (percorso.isEmpty() ? QString("PercorsoAggiornamento non impostato")
                                       : percorso + ": " + f.errorString()) +
                   "): nessuna versione è stata pubblicata.");
            return;
        }
        const QByteArray file = f.readAll();
        f.close();

        QByteArray firma;
        try {
            const QByteArray privata = FirmaAggiornamento::leggiChiavePrivata(
                ImpostazioniInstallazione::valore("ChiavePrivataAggiornamenti"));
            firma = FirmaAggiornamento::firma(privata, Programma, versione, file);
        } catch (const Errore& e) {
            avvisa("Attenzione, impossibile firmare l'aggiornamento (" + e.descrizione +
                   "): nessuna versione è stata pubblicata.");
            return;
        }

        // An error raised by CnAperta itself lies outside the try blocks below and goes to Trappa.
        ConnessioneServer& cn = CnAperta();
        const auto nonRiuscita = [&](const Errore& errore) {
            // If starting the transaction failed there is nothing to roll back.
            if (cn.inTransazione()) {
                try {
                    cn.annulla();
                } catch (...) {
                    // the first error is the one told
                }
            }
            avvisa("Attenzione, pubblicazione non riuscita (" + errore.descrizione +
                   "): la versione pubblicata in precedenza resta invariata.");
        };
        try {
            cn.iniziaTransazione();
            // The old file and its signature go together, and both inserts follow before the
            // commit, so readers never find a file paired with another version's signature.
            cn.esegui("Delete from lc_versioni where programma = ? or programma = ?",
                      {Programma, FirmaAggiornamento::programmaFirma(Programma)});
            cn.esegui("Insert into lc_versioni (programma, versione, file_binario) values (?, ?, ?)",
                      {Programma, versione, file});
            cn.esegui("Insert into lc_versioni (programma, versione, file_binario) values (?, ?, ?)",
                      {FirmaAggiornamento::programmaFirma(Programma), versione, firma});
            cn.conferma();
        } catch (const Errore& e) {
            nonRiuscita(e);
            return;
        } catch (const std::exception& e) {
            nonRiuscita(ErroreDa(e));
            return;
        }
        Servizi::dialoghi().avviso("Upload completato.");
        // Reached only after conferma has returned.
        pubblicata = true;
    });
    return pubblicata;
}
