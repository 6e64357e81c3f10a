/*
 * Reads settings as text from the INI file in the program folder, and as whole numbers on request.
 */
#include "ImpostazioniInstallazione.h"

#include "Percorsi.h"
#include "ProfiloPrivato.h"

#include <limits>

QString ImpostazioniInstallazione::percorsoFile() {
    return PercorsoProgramma(NomeFile);
}

QString ImpostazioniInstallazione::valore(const QString& nome, const QString& predefinito) {
    return ProfiloPrivato::leggi(percorsoFile(), "impostazioni", nome, predefinito,
                                 std::numeric_limits<int>::max());
}

int ImpostazioniInstallazione::intero(const QString& nome, int predefinito) {
    bool ok = false;
    // Empty text, "12a" and values beyond int all clear `ok`, while a stored 0 is kept.
    const int v = valore(nome).toInt(&ok);
    return ok ? v : predefinito;
}
