#pragma once
// CStatikkStav: the statics object of a member; the base gives the end
// points of the member as its nodes' coordinates.

#include "statics/model/StatikkObject.h"

class CStatikkStav : public CStatikkObject {
    DECLARE_SERIAL(CStatikkStav)
public:
    // FALSE when the owning member has no such node.
    virtual BOOL GetStartPoint(int nPlane, float& x, float& y, float& z);
    virtual BOOL GetEndPoint(int nPlane, float& x, float& y, float& z);
};
