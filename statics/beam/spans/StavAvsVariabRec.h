#pragma once
// CStavAvsVariabRec: a segment of a continuous-beam span from x1 to x2 (mm
// from the member's start), with the cross-section geometry at its start
// (field 0) and at its end (field 2) and hinges at its end in the
// vertical (field 4) and horizontal (field 5) plane. Its list keeps the
// segments of a member contiguous from 0 to the member length.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/StavAvsnittRec.h"

class CQvDrawing;
class CStavAvsVariabList;

class CStavAvsVariabRec : public CStavAvsnittRec {
    DECLARE_SERIAL(CStavAvsVariabRec)
public:
    enum : int { fldGeometry = 0, fldStart = 1, fldEndGeometry = 2, fldEnd = 3, fldHinge = 4, fldHingeH = 5 };

    float GetStart() { return GetFieldFloat(fldStart); }
    float GetEnd() { return GetFieldFloat(fldEnd); }
    float GetLength() { return GetEnd() - GetStart(); }
    CTGeomQvRec* GetStartGeometry();
    CTGeomQvRec* GetEndGeometry();
    // Field 0, x1, field 2 (the geometry without an end geometry) and x2,
    // through the validated setters.
    void SetSegment(CTGeomQvRec* pGeometry, float x1, float x2, CTGeomQvRec* pEndGeometry);
    void SetGeometry(CTGeomQvRec* pGeometry);
    // The geometry of the nearer end for x1 <= x <= x2; none outside.
    CTGeomQvRec* GetGeometryAt(float x);
    // 1807 when a geometry is missing, else 0.
    UINT CheckGeometry();
    BOOL HasHinge(int nPlane);
    // The position of the owning member's start node; FALSE without one.
    BOOL GetMemberStart(float& x);

    // The segment as a rectangle of the height along the beam from its
    // span's start; a vertical hinge as an ellipse at its end in the
    // application's colour 9.
    void Draw(CQvDrawing* pDrawing, float height, float scale);
    // A dimension line of the segment's length at height y.
    void DrawDimension(CQvDrawing* pDrawing, float y);

    CTGeomQvRec* GetGeometri(float x) override { return GetGeometryAt(x); }
    void SetGeometri(CTGeomQvRec* pGeometry) override { SetGeometry(pGeometry); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override { return nullptr; }
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

private:
    CStavAvsVariabList* GetSegmentList() const;

    CQvRecordPtr m_geometry;
    float m_fStart = 0;
    CQvRecordPtr m_endGeometry;
    float m_fEnd = 0;
    BOOL m_bHinge = FALSE;
    BOOL m_bHingeH = FALSE;
};
