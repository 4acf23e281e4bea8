#pragma once
// CStavQvProp: "Felt egenskaper", a span's length, the distance to the axis
// and the cross-section geometry of its first segment. The chosen geometry
// goes in as the user would give it, so that the segment's end geometry and
// the span's self-weight follow; no choice keeps the geometry.

#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

class CQvRecordList;
class CStavQvElem;
class CTGeomQvRec;

class CStavQvProp : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CStavQvProp)
public:
    enum : int { colLength = 0, colAxis = 1, colGeometry = 2 };
    // The geometry of a segment and the distance to the axis of a statics
    // object.
    enum : int { fldSegmentGeometry = 0, fldAxisDistance = 0 };

    // pMultiAction: see CBjelkePropDialog.
    explicit CStavQvProp(CStavQvElem* pMember, CQvUndoHeldAction* pMultiAction = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The first segment of the member, whose field 0 is its geometry.
    static CQvRecord* GetFirstSegment(CQvRecord* pMember);
    // The statics object of the member when it keeps the distance to the
    // axis (its field 0); none otherwise.
    static CQvRecord* GetStaticsObject(CQvRecord* pMember);

protected:
    void InitControls() override;

private:
    // The geometry whose name is selected; none without a selection.
    CTGeomQvRec* GetSelectedGeometry();
    void FillGeometries();
    CQvRecordList* GetGeometries() const;

    CStavQvElem* m_pMember;
    CQvSpreadInfo m_info;
};
