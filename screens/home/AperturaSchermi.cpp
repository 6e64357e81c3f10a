#include "AperturaSchermi.h"

#include "SchermoProvvisorio.h"
#include "fmAreaRiservata.h"
#include "fmCarrello.h"
#include "fmConfigura.h"
#include "fmContattologia.h"
#include "fmShowRoom.h"
#include "fmStorico.h"
#include "fmUploadImmagini.h"

#include <optional>

namespace {

// The stand-in of a screen not built yet, shown modally over the home page.
void mostraModale(QWidget* sopra, const QString& nome, const QString& titolo, bool lasciaOscura,
                  std::optional<int16_t> indiceMenu = {}, std::optional<int16_t> indiceScheda = {}) {
    SchermoProvvisorio schermo(nome, titolo, lasciaOscura, sopra);
    schermo.IndiceMenu = indiceMenu.value_or(0);
    schermo.IndiceScheda = indiceScheda.value_or(0);
    schermo.conIndiceMenu = indiceMenu.has_value();
    schermo.conIndiceScheda = indiceScheda.has_value();
    schermo.apriModale();
}

} // namespace

void MostraShowRoom(QWidget* sopra, int16_t indiceMenu) {
    fmShowRoom::mostraModale(sopra, indiceMenu);
}

void MostraContattologia(QWidget* sopra, int16_t indiceMenu) {
    fmContattologia::mostraModale(sopra, indiceMenu);
}

void MostraMontatureFirmate(QWidget* sopra, int16_t indiceScheda, int16_t indiceMenu) {
    mostraModale(sopra, "fmMontatureFirmate", "MONTATURE FIRMATE", false, indiceMenu, indiceScheda);
}

void MostraConfigura(QWidget* sopra) {
    fmConfigura::Mostra(sopra);
}

void MostraStorico(QWidget* sopra) {
    fmStorico::mostraModale(sopra);
}

void MostraCarrello(QWidget* sopra) {
    fmCarrello::mostraModale(sopra);
}

void MostraAreaRiservata(QWidget* sopra) {
    fmAreaRiservata::mostraModale(sopra);
}

void MostraUploadImmagini(QWidget* sopra) {
    fmUploadImmagini::Mostra(sopra);
}
