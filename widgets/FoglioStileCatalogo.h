#pragma once

#include <QString>

// The style sheet of the catalogue screens (the lens, frames and showroom catalogues): the light
// background of the screen whose class is `classe`, its header band, menu frames, search fields and
// tabs, the search button's frame, prompts and counts, the photo box and its notice, the action labels.
QString FoglioStileCatalogo(const QString& classe);
