#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The picture in `dati` no larger than `riquadro` (its proportions kept): decoded at that size where the
// reader can (JPEG), else decoded whole and scaled, a picture of up to a camera's 100 megapixels
// allowed. Null when it is no picture.
QImage LeggiFoto(const QByteArray& dati, QSize riquadro);

// Whether LeggiFoto of `dati` may run on a thread other than the screen's: a JPEG, which is decoded at
// the size shown within Qt's allocation limit. Any other format raises that limit, which is one for the
// whole process, for its reading.
bool FotoLeggibileAParte(const QByteArray& dati);
