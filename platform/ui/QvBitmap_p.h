#pragma once
// Private to the window layer (names Qt): images of BITMAP resources.

#include "platform/core/WinTypes.h"

#include <QImage>

// The image of a bitmap resource; a null image when there is none or its
// bytes are no image.
QImage QvLoadBitmap(UINT nIDResource);
// The piece of a strip of images of cx by cy pixels (index from the left),
// light grey (192, 192, 192) made transparent as the tool-bar strips want.
QImage QvStripImage(const QImage& strip, int index, int cx, int cy);
