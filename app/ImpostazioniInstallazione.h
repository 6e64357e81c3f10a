#pragma once

#include <QString>

// The installation's own settings that are not in conn.ini: passwords, codes, paths and addresses.
// They live in "impostazioni.ini" beside the executable (section "impostazioni"), a file readable by
// its owner only that the installer or the demo writes; nothing in the client writes it. Values are
// never logged or shown.
namespace ImpostazioniInstallazione {

inline constexpr const char* NomeFile = "impostazioni.ini";

// The setting's value, or `predefinito` when the file or the key is missing.
QString valore(const QString& nome, const QString& predefinito = {});
// A whole-number setting; `predefinito` when missing or not a number.
int intero(const QString& nome, int predefinito);

QString percorsoFile();

} // namespace ImpostazioniInstallazione
