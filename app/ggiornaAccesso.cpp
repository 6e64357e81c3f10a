/*
 * Writes the access row first, then adjusts lc_online according to the mode. If the first insert
 * throws, lc_online is left as it was.
 */
#include "ggiornaAccesso.h"

#include "CnAperta.h"
#include "FormatoItaliano.h"
#include "GestioneErrore.h"
#include "Sessione.h"

#include <QDate>
#include <QTime>

void ggiornaAccesso(const QString& modo) {
    Trappa("ggiornaAccesso", [&] {
        Sessione& s = sessione();
        ConnessioneServer& cn = CnAperta();
        // Read once, so both inserts carry the same date even when midnight passes between them.
        const QString oggi = DataSql(QDate::currentDate());
        // The time as the shops' system wrote it, with ":" between hours, minutes and seconds.
        const QString ora = QTime::currentTime().toString("H:mm:ss");
        cn.esegui("insert into lc_accessi (codice_cliente,modo,data,ora,versione) values (?,?,?,?,?)",
                  {s.CodiceCliente, modo, oggi, ora, s.VersioneProgramma});
        // A mode other than these two exact, lower-case words leaves only the log row.
        if (modo == "entrata")
            cn.esegui("insert into lc_online value (?,?)", {s.CodiceCliente, oggi});
        else if (modo == "uscita")
            cn.esegui("delete from lc_online where codice_cliente = ?", {s.CodiceCliente});
    });
}
