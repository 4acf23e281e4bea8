#pragma once
// CLoadFigObj: the one figure object of the load figure; its draw objects
// stand in the order of the load case's single loads.

#include "drawing/graphics/QvFigureObject.h"

class CLoadFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CLoadFigObj)
};
