#pragma once
// CStavQvProp: "Felt egenskaper", a span's length, the distance to the axis
// and the cross-section geometry of its first segment. The chosen geometry
// goes in as the user would give it, so that the segment's end geometry and
// the span's self-weight follow; no choice keeps the geometry.

#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

class CStavQvElem;
class CTGeomQvRec;

class CStavQvProp : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CStavQvProp)
public:
    enum : int { colLength = 0, colAxis = 1, colGeometry = 2 };

    // pMultiAction: see CBjelkePropDialog.
    explicit CStavQvProp(CStavQvElem* pMember, CQvUndoHeldAction* pMultiAction = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The first segment of the member, whose field 0 is its geometry.
    static CQvRecord* GetFirstSegment(CQvRecord* pMember);
    // The statics object of the member, whose field 0 is the distance to
    // the axis.
    static CQvRecord* GetStaticsObject(CQvRecord* pMember);

protected:
    void InitControls() override;

private:
    // The geometry whose name is selected; none without a selection.
    CTGeomQvRec* GetSelectedGeometry();
    void FillGeometries();

    CStavQvElem* m_pMember;
    CQvSpreadInfo m_info;
};
