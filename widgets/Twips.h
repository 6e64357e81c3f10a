#pragma once

// Positions and sizes of the original screens are in twips (1/1440 inch); on our screens 15 twips make
// one pixel.
inline constexpr int TwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int PixelDaTwips(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int TwipsDaPixel(int pixel) {
    return pixel * TwipsPerPixel;
}
