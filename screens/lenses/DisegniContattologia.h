#pragma once

#include <QPixmap>

// The pictures of the lens catalogue screen, drawn here (no picture files): the family menu entries,
// the search, back, detail and add-to-cart images. `lato` is the side of the square picture in pixels.
namespace DisegniContattologia {

QPixmap montature(int lato);
QPixmap lentiCorneali(int lato);
QPixmap liquidi(int lato);
QPixmap lentiOftalmiche(int lato);
QPixmap cerca(int lato);
QPixmap indietro(int lato);
QPixmap dettaglio(int lato);
QPixmap carrello(int lato);

} // namespace DisegniContattologia
