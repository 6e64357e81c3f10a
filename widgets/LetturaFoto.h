#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The picture in `dati` no larger than `riquadro` (its proportions kept): decoded at that size where the
// reader can (JPEG), else decoded whole and scaled, a picture of up to a camera's 100 megapixels
// allowed (AmmettiFotoDiFotocamera). Null when it is no picture. May run on any thread.
QImage LeggiFoto(const QByteArray& dati, QSize riquadro);

// Lets a picture decoded whole take up to a camera's 100 megapixels: Qt's allocation limit, which is
// one for the whole process, is raised to that once and kept (left as it is when it allows that
// already). Called on the screen's thread before any photo is decoded on another, so that no thread
// reads the limit while it changes; LeggiFoto calls it too.
void AmmettiFotoDiFotocamera();
