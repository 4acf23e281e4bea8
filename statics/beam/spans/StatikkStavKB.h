#pragma once
// CStatikkStavKB: the statics object of a continuous-beam span (list 146 of
// the member), made by the span's administrator. It keeps the distance from
// the member's axis (field 0, mm) that the span grid shows as "S(mm)".

#include "statics/model/StatikkStav.h"

class CStatikkStavKB : public CStatikkStav {
    DECLARE_SERIAL(CStatikkStavKB)
public:
    enum : int { fldAxisDistance = 0 };
    static constexpr float kAxisDistanceLimit = 10000.0f;

    void DoFieldExchange(CQvDataExchange* pDX) override;

private:
    float m_fAxisDistance = 0.0f;
};
