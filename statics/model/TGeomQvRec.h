#pragma once
// CTGeomQvRec: a cross-section geometry (list 112 of the run record): name,
// kind (which selects the record class), six section values and whether it
// is the run's standard geometry. The run record gives the fields their
// formats and limits. The standard flag is absent from files before
// version 602.

#include "statics/model/QvElemData.h"

class CQvDrawing;

class CTGeomQvRec : public CQvElemData {
    DECLARE_SERIAL(CTGeomQvRec)
public:
    enum : int {
        fldName = 0,
        fldKind = 1,
        fldArea = 2,        // mm2
        fldInertiaZ = 3,    // second moment for the horizontal plane, mm4
        fldInertia = 4,     // second moment for the vertical plane, mm4
        fldStandard = 8,
    };

    // The kind that selects this class.
    virtual int GetClassKind() const { return 0; }
    // The size that the member's section layout spaces its points by.
    virtual float GetReferenceSize() { return 0.0f; }
    virtual BOOL IsFieldActive2() { return TRUE; }
    virtual BOOL IsFieldActive3() { return TRUE; }
    // Draws the geometry of a segment whose midpoint lies at x.
    virtual void DrawSegment(CQvDrawing* pDrawing, float x, float a, float b, float c) {}
    // The string id of an input error, 0 when valid.
    virtual UINT CheckGeometry() { return 0; }
    // Derives values after a change of the geometry.
    virtual void Recompute() {}
    virtual BOOL IsStandard() { return GetFieldInt(fldStandard); }
    // A validated put of the standard flag.
    virtual void SetStandard(BOOL bStandard);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    CString m_strName;
    int m_nKind = 0;
    // Section values, fields 2 to 7.
    float m_fValue2 = 0, m_fValue3 = 0, m_fValue4 = 0, m_fValue5 = 0, m_fValue6 = 0, m_fValue7 = 0;
    BOOL m_bStandard = FALSE;
};
