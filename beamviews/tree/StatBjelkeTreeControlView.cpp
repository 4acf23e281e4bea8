/*
 * Builds the beam document's tree and carries out the commands that add or delete its records. The
 * input branch is built once, while the result branch is rebuilt at each calculation status
 * message, with m_dwResultState keeping what the last build returned. New load cases, columns and
 * combinations share one path that appends in an undo step and then selects the node;
 * cross-sections are made by their own list.
 */
#include "beamviews/tree/StatBjelkeTreeControlView.h"

#include "framework/binding/QvMessages.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_DYNCREATE(CStatBjelkeTreeControlView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CStatBjelkeTreeControlView, CTreeViewEx)
    ON_COMMAND(ID_BEAM_NEW_SECTION, OnNewSection)
    ON_COMMAND(ID_BEAM_NEW_COLUMN, OnNewColumn)
    ON_COMMAND(ID_BEAM_NEW_LOAD_CASE, OnNewLoadCase)
    ON_COMMAND(ID_BEAM_NEW_COMBINATION, OnNewCombination)
    ON_COMMAND(ID_BEAM_DELETE_GROUP, OnDeleteGroup)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_NEW_SECTION, ID_BEAM_NEW_COMBINATION, OnUpdateNewRecord)
    ON_UPDATE_COMMAND_UI(ID_BEAM_DELETE_GROUP, OnUpdateDeleteGroup)
END_MESSAGE_MAP()

namespace {

constexpr int kRecordViewKind = 0;

} // namespace

CBjelkeDocument* CStatBjelkeTreeControlView::GetBeamDocument() const
{
    return dynamic_cast<CBjelkeDocument*>(GetDocument());
}

void CStatBjelkeTreeControlView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CBjelkeDocument* pDocument = GetBeamDocument();
    // A tree that already has a root is left alone, so a repeated initial update does not add the
    // branches twice.
    if (!pDocument || !GetRootItem().IsNull())
        return;
    pDocument->BuildInputTree(this);
    // The 0 says that no result branch came before; RebuildResults passes the earlier state
    // instead.
    m_dwResultState = pDocument->BuildResultTree(this, 0);
    RefreshStateImages();
    if (const CTreeItemRef root = GetRootItem(); !root.IsNull())
        GetTreeCtrl().Expand(root.GetHandle(), TVE_EXPAND);
}

BOOL CStatBjelkeTreeControlView::OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew)
{
    // The base handles the selection first, so the graphic is marked for redrawing once the new
    // node is in place.
    const BOOL bShown = CTreeViewEx::OnNodeSelected(hOld, hNew);
    // The graphic is drawn anew for the new node.
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()))
        if (CWnd* pGraphic = pFrame->GetGraphicView())
            pGraphic->Invalidate(TRUE);
    return bShown;
}

void CStatBjelkeTreeControlView::RebuildResults(DWORD dwStatus)
{
    CBjelkeDocument* pDocument = GetBeamDocument();
    if (!pDocument)
        return;
    // Kept before the member is cleared, because the new build takes the earlier state as an
    // argument.
    const DWORD dwPrevious = m_dwResultState;
    // Removed whatever the status is: with 0 the tree is left without results, otherwise the old
    // branch makes way for the new one.
    pDocument->DeleteResultTree(this);
    m_dwResultState = 0;
    if (dwStatus != 0)
        m_dwResultState = pDocument->BuildResultTree(this, dwPrevious);
}

LRESULT CStatBjelkeTreeControlView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The status arrives in wParam. The message still goes on to the base afterwards.
    if (message == QVM_CALCSTATUS)
        RebuildResults(DWORD(wParam));
    return CTreeViewEx::OnQvMessage(message, wParam, lParam);
}

// Commands.

void CStatBjelkeTreeControlView::AppendRecord(int nListId)
{
    CBjelkeDocument* pDocument = GetBeamDocument();
    CStatBjelkQvRec* pRun = pDocument ? pDocument->GetRun() : nullptr;
    CQvRecordList* pList = pRun ? pRun->List(nListId) : nullptr;
    // A missing document, run or list ends the command before an undo step is opened.
    if (!pList)
        return;
    CQvRecord* pRecord = nullptr;
    {
        // The block bounds the undo step: a failed append leaves it without Commit, and after a
        // successful one the step is closed before the node is selected.
        CQvUndoActionScope action(pDocument, IDS_ACTION_INSERT);
        const POSITION position = pList->AddTail();
        pRecord = position ? pList->GetRecordAt(position) : nullptr;
        if (!pRecord)
            return;
        action.Commit();
    }
    SelectSourceItem(pRecord, kRecordViewKind);
}

void CStatBjelkeTreeControlView::OnNewSection()
{
    CBjelkeDocument* pDocument = GetBeamDocument();
    CStatBjelkQvRec* pRun = pDocument ? pDocument->GetRun() : nullptr;
    auto* pGeometries = pRun ? dynamic_cast<CTverrGeomKBList*>(pRun->List(QVL_GEOMETRIES)) : nullptr;
    CQvRecord* pGeometry = pGeometries ? pGeometries->NewGeometry() : nullptr;
    // TRUE asks only for a view that already exists, so a geometry without one is not selected and
    // no view is made for it.
    if (pGeometry && pGeometry->GetChangeView(kRecordViewKind, TRUE))
        SelectSourceItem(pGeometry, kRecordViewKind);
}

void CStatBjelkeTreeControlView::OnNewColumn()
{
    AppendRecord(QVL_COLUMNS);
}

void CStatBjelkeTreeControlView::OnNewLoadCase()
{
    AppendRecord(QVL_LOADCASES);
}

void CStatBjelkeTreeControlView::OnNewCombination()
{
    AppendRecord(QVL_COMBINATIONS);
}

void CStatBjelkeTreeControlView::OnDeleteGroup()
{
    CQvChangeView* pView = GetSelectedChangeView();
    auto* pRecord = dynamic_cast<CQvRecord*>(pView ? pView->GetDataSource() : nullptr);
    // Only a record that sits in a list can be deleted. Nodes that show another kind of source
    // give null here, and the command ends before an undo step is opened.
    CQvRecordList* pOwner = pRecord ? pRecord->GetList() : nullptr;
    if (!pOwner)
        return;
    CQvUndoActionScope action(GetBeamDocument(), IDS_ACTION_CUT);
    const int nIndex = pOwner->IndexOf(pRecord);
    // The index is checked before the list is asked for permission; a record the list does not
    // find or will not give up stays.
    if (nIndex >= 0 && pOwner->CanRemoveRecord(pRecord))
        pOwner->RemoveAtIndex(nIndex);
    action.Commit();
}

void CStatBjelkeTreeControlView::OnUpdateNewRecord(CCmdUI* pCmdUI)
{
    // Enabled without a condition for the whole range of command ids, since the handlers
    // themselves return unchanged when there is no document, run or list.
    pCmdUI->Enable(TRUE);
}

void CStatBjelkeTreeControlView::OnUpdateDeleteGroup(CCmdUI* pCmdUI)
{
    CQvChangeView* pView = GetSelectedChangeView();
    // Without a selected node there is no view to ask, and the command is disabled.
    pCmdUI->Enable(pView && pView->CanCut());
}
