/*
 * Draws a rectangle with a solid brush in a colour setting, using a state scope that ends with the
 * call.
 */
#include "programs/pelsto/views/StanalSketch.h"

#include "drawing/QvDrawingStateScope.h"
#include "programs/pelsto/views/StanalColours.h"

void FillSketchRect(CQvDrawing& d, int nColour, float x1, float y1, float x2, float y2)
{
    CQvDrawingStateScope fill(&d);
    fill.SolidBrush(CStanalColours::Get(nColour));
    d.Rectangle(x1, y1, x2, y2);
}
