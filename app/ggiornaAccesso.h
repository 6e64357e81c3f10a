#pragma once

#include <QString>

// The access log: an "entrata" or "uscita" row in lc_accessi for the session's customer code, with
// today's date (yyyy-mm-dd), the time and the program's version; "entrata" also adds the optician to
// lc_online, "uscita" removes every lc_online row of that code. Errors are reported under
// "ggiornaAccesso" and skip what is left.
void ggiornaAccesso(const QString& modo);
