#pragma once

#include <cstdint>

class QWidget;

// The screens the home page opens, one function each. `sopra` is the home page. Each shows its screen
// modally and returns when the screen has closed (the screen itself keeps the closing contract: overlay,
// menu of the home page), except the picture upload window, which is an ordinary window.

// The showroom catalogue, opened on its menu entry `indiceMenu` (0 private label, 1 second chance,
// 4 accessories, 5 instruments). It leaves the home page's overlay as it is when it closes.
void MostraShowRoom(QWidget* sopra, int16_t indiceMenu);
// The contact-lens and lens catalogue on its family `indiceMenu` (0 contact lenses, 1 solutions,
// 2 ophthalmic lenses).
void MostraContattologia(QWidget* sopra, int16_t indiceMenu);
// The designer-frames catalogue on its tab `indiceScheda` and menu entry `indiceMenu` (0 collection,
// 1 discounted stock).
void MostraMontatureFirmate(QWidget* sopra, int16_t indiceScheda, int16_t indiceMenu);
void MostraConfigura(QWidget* sopra);
void MostraStorico(QWidget* sopra);
void MostraCarrello(QWidget* sopra);
void MostraAreaRiservata(QWidget* sopra);
// Not modal: the window stays open beside the home page; the call returns at once.
void MostraUploadImmagini(QWidget* sopra);
