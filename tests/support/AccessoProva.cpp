#include "AccessoProva.h"

#include "CnAperta.h"
#include "Errore.h"
#include "Sessione.h"

namespace {
int16_t intero(const Recordset& rs, const char* campo) {
    return rs.isNull(campo) ? int16_t(0) : int16_t(rs.value(campo).toInt());
}
} // namespace

void SimulaAccessoOttico(const QString& codice) {
    Sessione& s = sessione();
    ConnessioneServer& cn = CnAperta();
    const Recordset rs = cn.interroga("Select * from lc_ottici where codice_ottico = ?", {codice});
    if (rs.eof()) throw Errore(3021, "ottico non trovato: " + codice);
    s.ModalitaAmministratore = false;
    s.CodiceCliente = rs.text("codice_ottico");
    s.RagioneSociale = rs.textOrEmpty("ragione_sociale");
    s.EsclusivoOttico = intero(rs, "esclusivo");
    if (!rs.isNull("pag_online")) s.PagamentoOnline = rs.text("pag_online").toUpper() != QLatin1String("N");
    s.SpesaTrasportoOttico = rs.value("spesa_trasporto").toDouble();
    s.SpesaContrassegnoOttico = rs.value("spesa_contrassegno").toDouble();
    if (!rs.isNull("esente_iva")) s.EsenteIva = rs.text("esente_iva").toUpper() != QLatin1String("N");
    s.MagazzinoOttico = intero(rs, "magazzino");
    s.LaboratorioOttico = intero(rs, "laboratorio");
    s.MagazzinoOtticoTesto = QString::number(s.MagazzinoOttico);
    s.UtentePortale = rs.isNull("VARNO_USER") ? QVariant() : QVariant(rs.text("VARNO_USER"));
    s.PasswordPortale = rs.isNull("VARNO_PASS") ? QVariant() : QVariant(rs.text("VARNO_PASS"));

    const Recordset m = cn.interroga("Select * from lc_magazzini where id = ?", {int(s.MagazzinoOttico)});
    for (int n = 1; n <= 10; ++n) {
        const QString colonna = QString("MENU%1_VISIBILE").arg(n);
        s.MenuVisibile[n] = !m.eof() && !m.isNull(colonna) && m.text(colonna) == QLatin1String("S");
    }
    const Recordset l = cn.interroga("Select * from lc_laboratorio where id = ?", {int(s.LaboratorioOttico)});
    if (!l.eof()) s.LinkLaboratorio = l.textOrEmpty("link");
}

void SimulaAccessoAmministratore(const QString& codiceAmministratore) {
    Sessione& s = sessione();
    s.ModalitaAmministratore = true;
    s.UtentePortale = QStringLiteral("ADMIN");
    s.PasswordPortale = codiceAmministratore;
    s.CodiceCliente = QStringLiteral("admin");
    s.MagazzinoOttico = 0;
}
