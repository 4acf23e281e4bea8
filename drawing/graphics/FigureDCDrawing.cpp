/*
 * Converts between figure coordinates and device pixels, each DeviceToWorld method undoing the
 * steps of its WorldToDevice counterpart in reverse order. Without a figure the coordinates pass
 * through unscaled. The figure's values are read at each call, and its extents and scales must not
 * be zero, as they are divisors.
 */
#include "drawing/graphics/FigureDCDrawing.h"

#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/RoundToDevice.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CFigureDCDrawing, CDCDrawing)

int CFigureDCDrawing::WorldToDeviceX(float x) const
{
    if (!m_pFigure)
        return RoundToDevice(x);
    const CQvFigure& f = *m_pFigure;
    // With origin 0, world extent 100, view extent 200 and view origin 10, x = 50 gives X = 110; a
    // visible corner at 10 and a scale of 2 then give pixel 50.
    const double X = (double(x) + f.GetOrigin().x) * f.GetViewExtent().cx / f.GetWorldExtent().cx + f.GetViewOrigin().x;
    return RoundToDevice((X - f.GetVisibleCorner().x) / f.GetScaleX());
}

int CFigureDCDrawing::WorldToDeviceY(float y) const
{
    if (!m_pFigure)
        return RoundToDevice(y);
    const CQvFigure& f = *m_pFigure;
    const double Y = (double(y) + f.GetOrigin().y) * f.GetViewExtent().cy / f.GetWorldExtent().cy + f.GetViewOrigin().y;
    // Device y grows downwards, so Y is subtracted from the corner instead of the other way round
    // as for x.
    return RoundToDevice((f.GetVisibleCorner().y - Y) / f.GetScaleY());
}

float CFigureDCDrawing::DeviceToWorldX(int x) const
{
    if (!m_pFigure)
        return float(x);
    const CQvFigure& f = *m_pFigure;
    return float((x * double(f.GetScaleX()) + f.GetVisibleCorner().x - f.GetViewOrigin().x) * f.GetWorldExtent().cx /
                     f.GetViewExtent().cx -
                 f.GetOrigin().x);
}

float CFigureDCDrawing::DeviceToWorldY(int y) const
{
    if (!m_pFigure)
        return float(y);
    const CQvFigure& f = *m_pFigure;
    return float((f.GetVisibleCorner().y - y * double(f.GetScaleY()) - f.GetViewOrigin().y) * f.GetWorldExtent().cy /
                     f.GetViewExtent().cy -
                 f.GetOrigin().y);
}
