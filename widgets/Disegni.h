#pragma once

#include <QColor>
#include <QPixmap>

// The pictures of the screens, drawn here rather than loaded from files, each drawn once for every
// screen that shows it. Sizes in pixels (`lato`: the side of a square picture); every picture has a
// transparent background unless said otherwise.
namespace Disegni {

// The round "back" command: a left arrow in a ring, both of `tratto`, over a disc of `fondo`.
QPixmap Indietro(int lato, const QColor& tratto, const QColor& fondo = Qt::transparent);
// The search, detail and add-to-cart commands of the catalogues.
QPixmap Cerca(int lato);
QPixmap Dettaglio(int lato);
QPixmap Carrello(int lato);
// A spreadsheet with an arrow leaving it: the export of a grid.
QPixmap Esporta(int lato);
// The families of the catalogue menus.
QPixmap Montature(int lato);
// Frames with a red price tag: the discounted designer stock.
QPixmap MontatureScontate(int lato);
QPixmap LentiCorneali(int lato);
QPixmap Liquidi(int lato);
QPixmap LentiOftalmiche(int lato);
// Second-chance frames (a frame with a price tag), accessories (a spectacle case) and instruments (a
// lensmeter).
QPixmap MontatureOccasione(int lato);
QPixmap Accessori(int lato);
QPixmap Strumentazione(int lato);
// A cross: the "close" picture.
QPixmap Chiudi(int lato, const QColor& colore);
// A floppy disk: the "save" picture.
QPixmap Salva(int lato, const QColor& colore);
// An arrow rising out of a tray: the "upload" picture.
QPixmap Caricamento(int lato, const QColor& colore);
// A green disc with a tick (riuscito) or a red disc with a cross.
QPixmap Esito(bool riuscito, int lato);
// The system's confirmation window as the user should see it after registering the component: a small
// dialog with its title bar, an information sign, the confirmation text and an OK button. Opaque.
QPixmap ConfermaRegistrazione(int larghezza, int altezza);

} // namespace Disegni
