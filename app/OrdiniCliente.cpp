/*
 * Runs three selects on the connection CnAperta gives and returns each result untouched. Orders
 * sort by descending id; order lines sort by genere, with id settling the order within one genere.
 */
#include "OrdiniCliente.h"

#include "CnAperta.h"

Recordset ElencoOrdiniCliente(const QString& codiceCliente) {
    return CnAperta().interroga("Select * from lc_ordine_testa where codice_cliente = ? order by id desc",
                                {codiceCliente});
}

Recordset OrdiniDaPagareConCarta(const QString& codiceCliente) {
    return CnAperta().interroga("Select * from lc_ordine_testa where pagato = 'n' and pagamento = 'CARTA DI "
                                "CREDITO' and codice_cliente = ? order by id desc",
                                {codiceCliente});
}

Recordset RigheOrdine(const QVariant& idOrdine) {
    return CnAperta().interroga("Select * from lc_ordine_corpo where id_ordine = ? order by genere,id",
                                {idOrdine});
}
