/*
 * Reads an optician's login from the server into one AccessoOttico value and, as a separate step,
 * copies that value into the session. Each reader starts from a row of lc_ottici; leggiRiga then
 * follows the row's warehouse and laboratory numbers into two more queries. The readers return
 * their result without writing it to the session, so a query that throws leaves the session's
 * optician fields alone. RegistraAccessoOttico expects a finished value and deals with the local
 * database before those fields.
 */
#include "AccessoOttico.h"

#include "DatabaseLocale.h"
#include "Errore.h"
#include "NumeriItaliani.h"
#include "Sessione.h"

namespace {

// The columns a login reads from lc_ottici, the password apart.
const char* const ColonneOttico =
    "codice_ottico, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva, esclusivo, "
    "pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio, VARNO_USER, "
    "VARNO_PASS";

// The Null test comes first, so cInt is not asked to convert a Null; magazzino calls cInt directly
// because its number is required.
int16_t interoONullo(const Recordset& rs, const QString& campo) {
    return rs.isNull(campo) ? int16_t(0) : NumeriItaliani::cInt(rs.value(campo));
}

// The flag rule of pag_online and esente_iva: only "N" (any case) is no; Null is no as well.
bool flagSi(const Recordset& rs, const QString& campo) {
    // The && stops at a Null, on which text would raise an error. So "n" gives false, while "S"
    // and an empty text give true.
    return !rs.isNull(campo) && rs.text(campo).toUpper() != "N";
}

// The optician whose code and password the server knows (its row), nothing when there is none.
std::optional<Recordset> otticoConCredenziali(const ConnessioneServer& cn, const QString& codice,
                                              const QString& password) {
    Recordset ottico =
        cn.interroga("Select * from lc_ottici where codice_ottico = ? and password = ?", {codice, password});
    if (ottico.recordCount() == 0) return std::nullopt;
    return ottico;
}

DatiConfigurazione datiConfigurazione(const Recordset& ottico, bool conPassword) {
    DatiConfigurazione d;
    d.codice_cliente = ottico.textOrEmpty("codice_ottico");
    // Pass false for a row read with ColonneOttico: that list has no password column, and the
    // conditional then leaves it unread.
    d.password = conPassword ? ottico.textOrEmpty("password") : QString("");
    d.ragione_sociale = ottico.textOrEmpty("ragione_sociale");
    d.indirizzo = ottico.textOrEmpty("indirizzo");
    d.cap = ottico.textOrEmpty("cap");
    d.localita = ottico.textOrEmpty("localita");
    d.provincia = ottico.textOrEmpty("provincia");
    d.partita_iva = ottico.textOrEmpty("partita_iva");
    return d;
}

AccessoOttico leggiRiga(const ConnessioneServer& cn, const Recordset& ottico, bool conPassword) {
    AccessoOttico a;
    a.configurazione = datiConfigurazione(ottico, conPassword);

    a.CodiceCliente = ottico.text("codice_ottico");
    a.RagioneSociale = ottico.text("ragione_sociale");
    a.EsclusivoOttico = interoONullo(ottico, "esclusivo");
    a.PagamentoOnline = flagSi(ottico, "pag_online");
    a.SpesaTrasportoOttico = NumeriItaliani::aDouble(ottico.value("spesa_trasporto"));
    a.SpesaContrassegnoOttico = NumeriItaliani::aDouble(ottico.value("spesa_contrassegno"));
    a.EsenteIva = flagSi(ottico, "esente_iva");
    a.MagazzinoOttico = NumeriItaliani::cInt(ottico.value("magazzino"));
    a.LaboratorioOttico = interoONullo(ottico, "laboratorio");
    a.MagazzinoOtticoTesto = QString::number(a.MagazzinoOttico);
    a.UtentePortale = ottico.value("VARNO_USER");
    a.PasswordPortale = ottico.value("VARNO_PASS");

    // The warehouse's tiles: a missing row fails here (no current record).
    const Recordset magazzino =
        cn.interroga("Select * from lc_magazzini where id = ?", {int(a.MagazzinoOttico)});
    // The array has eleven slots so that n is both the column number and the index; slot 0 is not
    // written and stays false.
    for (int n = 1; n <= 10; ++n) {
        const QVariant v = magazzino.value(QString("MENU%1_VISIBILE").arg(n));
        // An exact match, unlike flagSi: "s", a Null and any text other than "S" give false.
        a.MenuVisibile[size_t(n)] = v.isValid() && !v.isNull() && v.toString() == "S";
    }

    const Recordset laboratorio =
        cn.interroga("Select * from lc_laboratorio where id = ?", {int(a.LaboratorioOttico)});
    // Unlike the warehouse, a laboratory may have no row, so the count is checked before the field
    // is read.
    if (laboratorio.recordCount() > 0) a.LinkLaboratorio = laboratorio.text("link");
    return a;
}

} // namespace

std::optional<AccessoOttico> LeggiAccessoOttico(const ConnessioneServer& cn, const QString& codice,
                                                const QString& password) {
    const std::optional<Recordset> ottico = otticoConCredenziali(cn, codice, password);
    if (!ottico) return std::nullopt;
    return leggiRiga(cn, *ottico, true);
}

std::optional<DatiConfigurazione> LeggiDatiOttico(const ConnessioneServer& cn, const QString& codice,
                                                  const QString& password) {
    const std::optional<Recordset> ottico = otticoConCredenziali(cn, codice, password);
    if (!ottico) return std::nullopt;
    // Stops at the one row: neither warehouse nor laboratory is queried, so a missing lc_magazzini
    // row does not matter here.
    return datiConfigurazione(*ottico, true);
}

std::optional<AccessoOttico> LeggiAccessoOtticoScelto(const ConnessioneServer& cn, const QString& codice) {
    // Only the column list goes in through arg; the code is bound as a parameter. A Null password
    // makes the trim comparison unknown, so that row is left out like a blank one.
    const Recordset ottico = cn.interroga(QString("Select %1 from lc_ottici where codice_ottico = ? and "
                                                  "trim(codice_ottico) <> '' and trim(password) <> ''")
                                              .arg(ColonneOttico),
                                          {codice});
    if (ottico.recordCount() == 0) return std::nullopt;
    return leggiRiga(cn, ottico, false);
}

void RegistraAccessoOttico(const AccessoOttico& a) {
    Sessione& s = sessione();
    if (!s.DbLocale) throw Errore::oggettoNonImpostato();
    // RsConfigurazione is reloaded only when a row was added; otherwise the recordset already in
    // the session stays.
    if (AggiungiConfigurazioneSeVuota(*s.DbLocale, a.configurazione)) {
        s.RsConfigurazione = LeggiConfigurazione(*s.DbLocale);
    }
    ScriviOtticoInSessione(a);
}

void ScriviOtticoInSessione(const AccessoOttico& a) {
    Sessione& s = sessione();
    s.ModalitaAmministratore = false;
    s.CodiceCliente = a.CodiceCliente;
    s.RagioneSociale = a.RagioneSociale;
    s.EsclusivoOttico = a.EsclusivoOttico;
    s.PagamentoOnline = a.PagamentoOnline;
    s.SpesaTrasportoOttico = a.SpesaTrasportoOttico;
    s.SpesaContrassegnoOttico = a.SpesaContrassegnoOttico;
    s.EsenteIva = a.EsenteIva;
    s.MagazzinoOttico = a.MagazzinoOttico;
    s.LaboratorioOttico = a.LaboratorioOttico;
    s.MagazzinoOtticoTesto = a.MagazzinoOtticoTesto;
    s.UtentePortale = a.UtentePortale;
    s.PasswordPortale = a.PasswordPortale;
    s.MenuVisibile = a.MenuVisibile;
    if (a.LinkLaboratorio) s.LinkLaboratorio = *a.LinkLaboratorio;
}
