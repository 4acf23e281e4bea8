#pragma once
// The segments of a span as the user works them: the table of a span
// shown by its node in the tree, its grid, and the segments' places.

#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <string>
#include <vector>

class SegmentsFixture : public BeamListsFixture {
protected:
    using Seg = CStavAvsVariabRec;

    CQvRecordList* List(int nListId) const { return Document()->GetRun()->List(nListId); }
    CQvUndoList* Undo() const { return Document()->GetUndoList(); }
    CStavQvElem* Member(int i) const { return dynamic_cast<CStavQvElem*>(List(QVL_MEMBERS)->GetAt(i)); }
    CStavAvsVariabList* Segments(int nSpan) const
    {
        return dynamic_cast<CStavAvsVariabList*>(Member(nSpan)->GetChildListById(QVL_SEGMENTS));
    }
    Seg* Segment(int nSpan, int i) const { return Segments(nSpan)->GetSegment(i); }
    // The boundaries of the span's segments: the first start, then each end.
    std::vector<float> Boundaries(int nSpan) const
    {
        std::vector<float> xs;
        for (int i = 0; i < Segments(nSpan)->GetCount(); ++i) {
            if (i == 0)
                xs.push_back(Segment(nSpan, i)->GetStart());
            xs.push_back(Segment(nSpan, i)->GetEnd());
        }
        return xs;
    }
    // The span divided at the places, through its list; no undo step.
    void Divide(int nSpan, std::initializer_list<float> xs)
    {
        for (const float x : xs)
            Segments(nSpan)->SplitAt(x, 0, nullptr, FALSE);
        Undo()->Clear();
    }
    // A cross-section named "T2" beside the first, which gets the name "T1".
    void TwoGeometries()
    {
        CQvRecordList* pGeometries = List(QVL_GEOMETRIES);
        pGeometries->GetAt(0)->SetFieldString("T1", 0);
        pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldString("T2", 0);
        Undo()->Clear();
    }
    std::string GeometryName(int nSpan, int i, int nField = Seg::fldGeometry) const
    {
        CQvRecord* pGeometry = Segment(nSpan, i)->GetFieldRecord(nField);
        return pGeometry ? std::string(static_cast<const char*>(pGeometry->GetFieldString(0))) : std::string();
    }
    // A node of the tree clicked.
    void ClickNode(const char* pszText)
    {
        CTreeItemRef item = Tree()->FindItemByText(pszText);
        ASSERT_FALSE(item.IsNull()) << pszText;
        // Its branch opened and scrolled to, as the user would.
        Tree()->GetTreeCtrl().EnsureVisible(item.GetHandle());
        CUiTest::ProcessEvents();
        RECT rect;
        ASSERT_TRUE(Tree()->GetTreeCtrl().GetItemRect(item.GetHandle(), &rect, TRUE)) << pszText;
        CUiTest::ClickAt(&Tree()->GetTreeCtrl(), POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        CUiTest::ProcessEvents();
    }
    static std::string CellOf(CSpreadControl* pGrid, long nCol, long nRow)
    {
        return static_cast<const char*>(pGrid->GetCellText(nCol, nRow));
    }
    static std::vector<std::string> RowOf(CSpreadControl* pGrid, long nRow)
    {
        std::vector<std::string> cells;
        for (long nCol = 1; nCol <= pGrid->GetColCount(); ++nCol)
            cells.push_back(CellOf(pGrid, nCol, nRow));
        return cells;
    }
};
