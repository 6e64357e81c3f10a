#pragma once

#include <QString>

// Fetches the stored photo of an article into temp_foto.jpg in the program's folder: the `binario` of
// the lc_articoli_foto row whose `codice` and `libero5` equal the arguments (compared as they are,
// blanks kept). True when the file was written (created or replaced, all at once). When no row matches
// the file is left as it was and the result is false; a failure (query, Null photo, file) is reported
// under "CallFoto", leaves the file as it was and gives false.
bool CallFoto(const QString& libero5, const QString& codice);
