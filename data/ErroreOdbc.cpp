/*
 * Recognises a lost connection by native number or SQLSTATE; one match suffices.
 */
#include "ErroreOdbc.h"

bool ErroreOdbc::connessionePersa() const {
    return nativo == 2006 || nativo == 2013 || nativo == 2055 || statoSql == "08S01" || statoSql == "08003" ||
           statoSql == "08007";
}
