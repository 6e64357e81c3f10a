/*
 * Answers with the build's version constants unless imposta has stored a process-wide replacement,
 * which ripristina removes.
 */
#include "InfoProgramma.h"

#include <optional>

namespace {
// A function-local static, constructed at first use, so callers need not mind initialization
// order.
std::optional<InfoProgramma>& impostata() {
    static std::optional<InfoProgramma> i;
    return i;
}
} // namespace

InfoProgramma InfoProgramma::corrente() {
    if (impostata()) return *impostata();
    return InfoProgramma{PRAXILO_VERSIONE_MAGGIORE, PRAXILO_VERSIONE_MINORE, PRAXILO_VERSIONE_REVISIONE,
                         "Praxilo"};
}

void InfoProgramma::imposta(const InfoProgramma& info) {
    impostata() = info;
}
void InfoProgramma::ripristina() {
    impostata().reset();
}

QString InfoProgramma::versione() const {
    return QString("%1.%2.%3").arg(maggiore).arg(minore).arg(revisione);
}
