#pragma once
// CAvsnittProp: "Felt egenskaper" of one segment of a span: where it
// starts and ends, its cross-section (the whole segment takes it) and the
// hinges at its end. The chosen cross-section goes in as the user would
// give it, so that the span's self-weight follows; no choice keeps the
// segment's. After OK the span's segments are joined where one became too
// short.

#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

#include <span>

class CQvRecordList;
class CStavAvsVariabRec;
class CTGeomQvRec;

class CAvsnittProp : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CAvsnittProp)
public:
    enum : int { colStart = 1, colGeometry = 2, colEnd = 3, colHinge = 5, colHingeH = 6 };

    // pMultiAction: see CBjelkePropDialog.
    explicit CAvsnittProp(CStavAvsVariabRec* pSegment, CQvUndoHeldAction* pMultiAction = nullptr,
                          CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void InitControls() override;

private:
    CQvRecordList* GetGeometries() const;
    // The geometry whose name is selected; none without a selection.
    CTGeomQvRec* GetSelectedGeometry();

    CStavAvsVariabRec* m_pSegment;
    CQvSpreadInfo m_info;
};

// The segment dialog for the selected segments of the graphic editor: the
// first in the dialog; after OK the others take its cross-section (a
// missing one is not copied) and its two hinges, in the same undo step.
int ShowSegmentProperties(std::span<CStavAvsVariabRec* const> segments, CWnd* pParentWnd = nullptr);
