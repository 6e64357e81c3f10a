/*
 * Hands the reader path fixed at build time to LettoreAccessSeparato as its default program.
 */
#include "LettoreAccessProva.h"

#include "LettoreAccessSeparato.h"

QString ProgrammaLettoreAccessProva() {
    return QStringLiteral(PRAXILO_LETTORE_ACCESS);
}

void ImpostaLettoreAccessProva() {
    LettoreAccessSeparato::impostaProgrammaPredefinito(ProgrammaLettoreAccessProva());
}
