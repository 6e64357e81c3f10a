#pragma once

#include <QString>

// Private-profile (INI) files, read and written as the system's profile services did: section and key
// names are compared without regard to case, the first occurrence wins, a value is the text after the
// first "=" without the blanks around it. Lines beginning with ";" are comments. Both "\" and "/" count
// as folder separators in a path.
namespace ProfiloPrivato {

// The value of `chiave` in `sezione` of `file`, or `predefinito` when the file, the section or the key
// is missing. At most `massimo` characters come back (the caller's buffer less its terminator).
QString leggi(const QString& file, const QString& sezione, const QString& chiave, const QString& predefinito,
              int massimo = 254);

// Writes `chiave`=`valore` into `sezione` of `file`, creating what is missing. Non-zero when written.
int scrivi(const QString& file, const QString& sezione, const QString& chiave, const QString& valore);

// A path with "\" turned into "/" so that the file system finds it.
QString percorsoLocale(const QString& percorso);

} // namespace ProfiloPrivato
