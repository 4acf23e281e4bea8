#pragma once
// The loads in the beam program of the tests: the load-case form shown by
// its node in the tree, its grid of single loads worked with the mouse and
// the keys, and the single loads of a case as records.

#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/loads/LastKBAlfaView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/UiTest.h"
#include "resources/beamloads_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "tests/support/TreeItemClick.h"

#include <string>
#include <vector>

// The single loads of a run's load cases as the records hold them.
namespace loadtest {

using L = CEnkLastQvRec;

inline CQvRecordList* LoadsOf(CStatBjelkQvRec* pRun, int nCase)
{
    return pRun->List(QVL_LOADCASES)->GetAt(nCase)->GetChildListById(QVL_SINGLELOADS);
}

// A load of the kind on span n (1-based) of the case; its fields are put
// once the list holds it (they take their formats from the run), so that
// the views are told.
inline L* AddLoad(CStatBjelkQvRec* pRun, int nCase, int nKind, int nSpan, float q1)
{
    L* pLoad = CLastKBRec::CreateLoadOfKind(nKind);
    LoadsOf(pRun, nCase)->AddTail(pLoad);
    pLoad->SetFieldInt(nKind, L::fldKind);
    pLoad->PutFieldInt(nKind == L::kindNormalForce ? 1 : 2, 0, nullptr, L::fldDirection);
    pLoad->PutFieldFloat(q1, 0, nullptr, L::fldValue);
    pLoad->PutFieldRecord(pRun->List(QVL_MEMBERS)->GetAt(nSpan - 1), 0, nullptr, L::fldMember);
    return pLoad;
}

// The 1-based number of the load's span; 0 without one.
inline int SpanOf(CStatBjelkQvRec* pRun, L* pLoad)
{
    CQvRecord* pMember = pLoad ? pLoad->GetFieldRecord(L::fldMember) : nullptr;
    return pMember ? pRun->List(QVL_MEMBERS)->IndexOf(pMember) + 1 : 0;
}

} // namespace loadtest

class LoadsFixture : public BeamListsFixture {
protected:
    using L = CEnkLastQvRec;
    // The grid's columns.
    enum : long { gSpan = 1, gKind, gDirection, gX1, gQ1, gX2, gQ2 };

    CStatBjelkQvRec* Run() const { return Document()->GetRun(); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }
    CQvRecord* Case(int i) const { return List(QVL_LOADCASES)->GetAt(i); }
    CQvRecordList* Loads(int nCase = 0) const { return loadtest::LoadsOf(Run(), nCase); }
    L* Load(int i, int nCase = 0) const { return dynamic_cast<L*>(Loads(nCase)->GetAt(i)); }
    int SpanOf(L* pLoad) const { return loadtest::SpanOf(Run(), pLoad); }
    L* AddLoad(int nKind, int nSpan, float q1, int nCase = 0)
    {
        return loadtest::AddLoad(Run(), nCase, nKind, nSpan, q1);
    }
    // A new case through the menu, its form shown, named as the user
    // names it; its index.
    int NewCase(const char* pszName)
    {
        Choose('r', "&Nytt lasttilfelle");
        const int nCase = List(QVL_LOADCASES)->GetCount() - 1;
        Case(nCase)->PutFieldString(pszName, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                    CLastQvRec::fldName);
        CUiTest::ProcessEvents();
        return nCase;
    }
    // The node of the case clicked in the tree.
    void ShowCase(const char* pszName)
    {
        ASSERT_TRUE(ClickTreeItem(FindItem(Tree()->GetRootItem(), pszName))) << pszName;
        ASSERT_TRUE(View());
        ASSERT_TRUE(Grid());
    }
    static CTreeItemRef FindItem(const CTreeItemRef& first, const char* pszText)
    {
        for (CTreeItemRef at = first; !at.IsNull(); at = at.GetNextSibling()) {
            if (at.GetText() == pszText)
                return at;
            if (CTreeItemRef found = FindItem(at.GetChild(), pszText); !found.IsNull())
                return found;
        }
        return CTreeItemRef();
    }
    CLastKBAlfaView* View() const { return FormAs<CLastKBAlfaView>(); }
    CSpreadControl* Grid() const { return View() ? View()->GetLoadGrid() : nullptr; }
    std::string Cell(long nCol, long nRow) const { return static_cast<const char*>(Grid()->GetCellText(nCol, nRow)); }
    std::vector<std::string> Row(long nRow) const
    {
        std::vector<std::string> cells;
        for (long nCol = gSpan; nCol <= gQ2; ++nCol)
            cells.push_back(Cell(nCol, nRow));
        return cells;
    }
    // The text typed into a cell (after a click on it), then Enter.
    void TypeInCell(long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(Grid(), nCol, nRow);
        CUiTest::ProcessEvents();
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(Grid(), *p);
        CUiTest::PressKey(Grid(), VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // Item n of a choice cell's list, opened with F4; then the cell is
    // left to the left.
    void ChooseInCell(long nCol, long nRow, int nItem)
    {
        CGridTest::ClickCell(Grid(), nCol, nRow);
        CUiTest::PressKey(Grid(), VK_F4);
        CGridTest::ChooseEditorItem(Grid(), nItem);
        CUiTest::PressKey(Grid(), VK_LEFT);
        CUiTest::ProcessEvents();
    }

    CResourceModuleScope loadResources{QvBeamLoadsResources()};
};
