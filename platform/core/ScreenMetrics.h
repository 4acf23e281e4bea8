#pragma once
// The screen's logical pixels per inch, for converting points to pixels
// without a window at hand. The GUI layer sets the real value at start.

// 96 until the GUI layer sets another value.
int AfxGetScreenLogPixelsY();
// Values below 1 are ignored.
void AfxSetScreenLogPixelsY(int nPixelsPerInch);
