#pragma once

#include <QColor>
#include <QPixmap>

// The pictures of the small windows around the home page (configuration, registration, picture
// upload), drawn here rather than loaded from files. Sizes in pixels; every picture has a transparent
// background unless said otherwise.
namespace DisegniFinestre {

// A round "back" button: a left arrow in a ring of `colore`.
QPixmap Indietro(int lato, const QColor& colore);
// A floppy disk: the "save" picture.
QPixmap Salva(int lato, const QColor& colore);
// An arrow rising out of a tray: the "upload" picture.
QPixmap Caricamento(int lato, const QColor& colore);
// A green disc with a tick (riuscito) or a red disc with a cross.
QPixmap Esito(bool riuscito, int lato);
// The system's confirmation window as the user should see it after registering the component: a small
// dialog with its title bar, an information sign, the confirmation text and an OK button. Opaque.
QPixmap ConfermaRegistrazione(int larghezza, int altezza);

} // namespace DisegniFinestre
