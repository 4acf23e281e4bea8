#pragma once
// CFigureDCDrawing: the device drawing through which a figure is painted
// on its view: figure coordinates map to client pixels through the
// figure's band and the view's visible rectangle.

#include "drawing/DCDrawing.h"

class CQvFigure;

class CFigureDCDrawing : public CDCDrawing {
    DECLARE_DYNAMIC(CFigureDCDrawing)
public:
    void SetFigure(CQvFigure* pFigure) { m_pFigure = pFigure; }
    CQvFigure* GetFigure() const { return m_pFigure; }

    int WorldToDeviceX(float x) const override;
    int WorldToDeviceY(float y) const override;
    float DeviceToWorldX(int x) const override;
    float DeviceToWorldY(int y) const override;

private:
    CQvFigure* m_pFigure = nullptr;
};
