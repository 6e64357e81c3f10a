/*
 * Fills the session's connection settings from conn.ini, one key at a time, and turns any Errore
 * or standard exception on the way into a warning dialog, so callers see no exception.
 */
#include "LetturaConnIni.h"

#include "Dialoghi.h"
#include "GestioneErrore.h"
#include "Percorsi.h"
#include "Servizi.h"
#include "Sessione.h"

QString LeggiIni(const QString& file, const QString& sezione, const QString& chiave) {
    try {
        Sessione& s = sessione();
        if (!s.Ini) s.Ini = std::make_shared<clsIniManag>();
        // The settings object is shared by the session, so file and section are set again before
        // each read; otherwise those of an earlier read would still apply.
        s.Ini->setNome(file);
        s.Ini->setSezione(sezione);
        return s.Ini->leggi(chiave, "0");
    } catch (const Errore& e) {
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
    return {};
}

void LeggiConnIni() {
    try {
        Sessione& s = sessione();
        const QString file = PercorsoProgramma("conn.ini");
        ImpostazioniConnIni& c = s.connIni;
        // A failing read is caught inside LeggiIni: that field is left empty and the later keys
        // are still read.
        for (auto [chiave, campo] : {std::pair{"server", &c.server},
                                     {"database", &c.database},
                                     {"username", &c.username},
                                     {"dbmaster", &c.dbmaster},
                                     {"sede", &c.sede},
                                     {"ipad", &c.ipad},
                                     {"sede_magazzino_nr", &c.sede_magazzino_nr}})
            *campo = LeggiIni(file, "connessione", chiave);
        // The marker only switches test mode on; without it the flag keeps its value.
        if (MarcatorePresente("test.txt")) s.ModalitaTest = true;
    } catch (const Errore& e) {
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    }
}
