#pragma once

#include <cstdint>

// The one palette of the screens: the colours more than one screen or widget paints, as 0x00BBGGRR
// (ColoriVb turns them into QColor). A screen adds a colour of its own only when no other shows it.
namespace Tavolozza {

// Family menus: the caption at rest and under the pointer.
inline constexpr uint32_t MenuRiposo = 0xC00000;
inline constexpr uint32_t MenuEvidenziato = 0xFF;

// The add/update button of the floating panels: shape at rest, under the pointer and pressed; caption
// at rest and pressed.
inline constexpr uint32_t PulsanteRiposo = 0xFFC0C0;
inline constexpr uint32_t PulsanteSopra = 0xC0FFFF;
inline constexpr uint32_t PulsantePremuto = 0xFF;
inline constexpr uint32_t TestoPulsante = 0xFF8080;
inline constexpr uint32_t TestoPremuto = 0xFFFFFF;

// The grey gradients of the floating and waiting panels, top to bottom: the start of the waiting and
// cart panels, the start of the catalogues' purchase panel, and the end shared by all.
inline constexpr uint32_t SfumaturaAttesa = 0x808080;
inline constexpr uint32_t SfumaturaAcquisto = 0x404040;
inline constexpr uint32_t SfumaturaFine = 0xE0E0E0;

// The title bands of the small windows around the home page, left to right.
inline constexpr uint32_t TitoloSinistra = 0x00472A0F; // #0F2A47
inline constexpr uint32_t TitoloDestra = 0x007A6012;   // #12607A

// Availability of an article: in the optician's own warehouse, only in another one, available for an
// optician without warehouse; and the legend's title.
inline constexpr uint32_t ProprioMagazzino = 0xC000;
inline constexpr uint32_t AltroMagazzino = 0x80C0FF;
inline constexpr uint32_t SenzaMagazzino = 0xC0FFC0;
inline constexpr uint32_t TitoloLegenda = 0x800000;

// Search fields with and without the focus; a number above 0 and one of 0 or less.
inline constexpr uint32_t CampoConFuoco = 0xC0E0FF;
inline constexpr uint32_t CampoSenzaFuoco = 0xEFEFE4;
inline constexpr uint32_t NumeroPositivo = 0x000000;
inline constexpr uint32_t NumeroNonPositivo = 0x0000FF;

// Captions over the dark background of the home page and the cart.
inline constexpr uint32_t TestoChiaro = 0xFFE6DF;
inline constexpr uint32_t TestoScuro = 0x3A1A0B;

} // namespace Tavolozza
