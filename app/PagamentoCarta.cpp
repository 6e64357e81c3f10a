/*
 * Keeps one factory and one optional preparation hook for the whole process. A factory must be
 * installed before crea is called, while prepara may run without a hook; the caller owns each
 * component it gets.
 */
#include "PagamentoCarta.h"

#include "Errore.h"

namespace {
PagamentoCarta::Fabbrica fabbricaInstallata;
std::function<void()> preparazioneInstallata;
} // namespace

std::unique_ptr<PagamentoCarta> PagamentoCarta::crea() {
    if (!fabbricaInstallata) throw Errore::componenteNonCreabile();
    std::unique_ptr<PagamentoCarta> componente = fabbricaInstallata();
    // A factory that returns null ends in the same error as no factory, so callers need no null
    // check.
    if (!componente) throw Errore::componenteNonCreabile();
    return componente;
}

void PagamentoCarta::impostaFabbrica(Fabbrica fabbrica) {
    fabbricaInstallata = std::move(fabbrica);
}

void PagamentoCarta::prepara() {
    if (preparazioneInstallata) preparazioneInstallata();
}

void PagamentoCarta::impostaPreparazione(std::function<void()> preparazione) {
    preparazioneInstallata = std::move(preparazione);
}
