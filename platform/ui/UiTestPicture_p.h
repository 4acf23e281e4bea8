#pragma once
// The test hooks' picture of a toolkit image, for the hooks of other
// platform libraries (the grid's cells). Private to the platform.

#include "platform/ui/UiTest.h"

class QImage;

// The image as ARGB words, row by row; empty for a null image.
CUiTest::Picture QvTestPicture(const QImage& image);
