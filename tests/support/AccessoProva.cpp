#include "AccessoProva.h"

#include "AccessoOttico.h"
#include "CnAperta.h"
#include "Errore.h"
#include "Sessione.h"

void SimulaAccessoOttico(const QString& codice) {
    ConnessioneServer& cn = CnAperta();
    const Recordset rs = cn.interroga("Select id from lc_ottici where codice_ottico = ?", {codice});
    if (rs.eof()) throw Errore(3021, "ottico non trovato: " + codice);
    // The head office's reading of a chosen optician: the login's own rules, without the password.
    const std::optional<AccessoOttico> accesso = LeggiAccessoOtticoScelto(cn, rs.value("id").toLongLong());
    if (!accesso) throw Errore(3021, "ottico senza codice o password: " + codice);
    ScriviOtticoInSessione(*accesso);
}

void SimulaAccessoAmministratore(const QString& codiceAmministratore) {
    Sessione& s = sessione();
    s.ModalitaAmministratore = true;
    s.UtentePortale = QStringLiteral("ADMIN");
    s.PasswordPortale = codiceAmministratore;
    s.CodiceCliente = QStringLiteral("admin");
    s.MagazzinoOttico = 0;
}
