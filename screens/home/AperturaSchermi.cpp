#include "AperturaSchermi.h"

#include "fmAreaRiservata.h"
#include "fmCarrello.h"
#include "fmConfigura.h"
#include "fmContattologia.h"
#include "fmMontatureFirmate.h"
#include "fmShowRoom.h"
#include "fmStorico.h"
#include "fmUploadImmagini.h"

void MostraShowRoom(QWidget* sopra, int16_t indiceMenu) {
    fmShowRoom::mostraModale(sopra, indiceMenu);
}

void MostraContattologia(QWidget* sopra, int16_t indiceMenu) {
    fmContattologia::mostraModale(sopra, indiceMenu);
}

void MostraMontatureFirmate(QWidget* sopra, int16_t indiceScheda, int16_t indiceMenu) {
    fmMontatureFirmate::mostraModale(sopra, indiceScheda, indiceMenu);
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
