/*
 * Looks the code up and reads one row's flag. Exceptions stop here and become a notice, so the
 * caller needs no handler of its own.
 */
#include "fnOcchialeDisponibile.h"

#include "CnAperta.h"
#include "Dialoghi.h"
#include "Errore.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Servizi.h"

bool fnOcchialeDisponibile(const QVariant& codice) {
    // Declared outside the try so the final return can use it; no row or a Null flag leaves it
    // false.
    bool disponibile = false;
    try {
        if (!codice.isValid() || codice.isNull()) return false;
        const QString testo = TestoValore(codice);
        if (testo.isEmpty()) return false;
        Recordset rs =
            CnAperta().interroga("Select disponibile from lc_disp_occhiali where codice = ?", {testo});
        if (!rs.eof()) {
            const QVariant valore = rs.value("disponibile");
            disponibile = valore.isValid() && !valore.isNull() && TestoValore(valore).toUpper() == "S";
        }
        rs.chiudi();
    } catch (const Errore& e) {
        Servizi::dialoghi().avviso(e.descrizione);
    } catch (const std::exception& e) {
        // ErroreDa gives a standard exception a description to show, as an Errore already has.
        Servizi::dialoghi().avviso(ErroreDa(e).descrizione);
    } catch (...) {
        Servizi::dialoghi().avviso("Errore interno");
    }
    return disponibile;
}
