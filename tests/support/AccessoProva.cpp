/*
 * Puts the shared session into the state a test needs, with no login screen. One route reads an
 * optician from the server, while the other two write fixed values. Each assigns only some fields,
 * so values left by an earlier call persist.
 */
#include "AccessoProva.h"

#include "AccessoOttico.h"
#include "CnAperta.h"
#include "Errore.h"
#include "ServerProva.h"
#include "Sessione.h"

void SimulaAccessoOttico(const QString& codice) {
    // The head office's reading of a chosen optician: the login's own rules, without the password.
    const std::optional<AccessoOttico> accesso = LeggiAccessoOtticoScelto(CnAperta(), codice);
    // Thrown before anything is written, so a refused code leaves the session's fields as they
    // were.
    if (!accesso) throw Errore(3021, "ottico non trovato, o senza codice o password: " + codice);
    ScriviOtticoInSessione(*accesso);
}

void SessioneOtticoProva() {
    Sessione& s = sessione();
    s.Cn = ServerProva::connessione();
    s.Connesso = true;
    s.CodiceCliente = QStringLiteral("RSS001");
    s.MagazzinoOttico = 1;
    s.SpesaTrasportoOttico = 7.50;
    s.SpesaContrassegnoOttico = 5.99;
    s.connIni.sede = QStringLiteral("N");
}

void SimulaAccessoAmministratore(const QString& codiceAmministratore) {
    Sessione& s = sessione();
    s.ModalitaAmministratore = true;
    s.UtentePortale = QStringLiteral("ADMIN");
    s.PasswordPortale = codiceAmministratore;
    s.CodiceCliente = QStringLiteral("admin");
    s.MagazzinoOttico = 0;
}
