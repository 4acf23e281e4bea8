/*
 * Builds the subtree of one steel combination: up to four check items first, then the members of
 * the run as children. Fill gives the combination's name a binding of its own before it turns the
 * node's list over to the members, and OnDataChanged then tells the two kinds of change apart by
 * the record they come from. A member's child view is found in GetChildChangeView through the
 * member's capacity record for this combination. The flag bBuild runs through all of it and
 * decides whether change views may be made or only existing ones are used.
 */
#include "programs/kelvra/views/DimKombItemNode.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/member/StalStavQvElem.h"

IMPLEMENT_DYNCREATE(CDimKombItemNode, CQmtFeltNode)

namespace {

constexpr int kCheckImage = 76;
constexpr int kSpanImage = 8;
// The member's field that its item's binding shows.
constexpr int kMemberNameField = 4;
constexpr int kSpanFlags = CQvChangeView::nodeTellViews;

struct SCheckItem {
    UINT nText;
    int nViewKind;
};

} // namespace

CDimKombItemNode::CDimKombItemNode() = default;

CDimKombItemNode::~CDimKombItemNode() = default;

CKombStlBjRec* CDimKombItemNode::GetCombination() const
{
    // Null while the node has no change view, or when that view shows a record of another class;
    // callers test for it.
    CQvChangeView* pOwn = GetChangeView();
    return pOwn ? dynamic_cast<CKombStlBjRec*>(pOwn->GetDataSource()) : nullptr;
}

BOOL CDimKombItemNode::OnDataChanged(CQvUpdateData* pData)
{
    CKombStlBjRec* pCombination = GetCombination();
    // A change in the combination's own record concerns this item's text, so it goes straight to
    // the list-item handling and passes over the CQmtFeltNode one, which serves the member list. A
    // change without a cell takes the ordinary way.
    if (pData && pData->m_pCell && pCombination && pData->m_pCell->GetRecord() == pCombination)
        return CQmtListItemNode::OnDataChanged(pData);
    return CQmtFeltNode::OnDataChanged(pData);
}

void CDimKombItemNode::InsertCheckItems(CKombStlBjRec& rCombination, BOOL bBuild)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(rCombination.GetRootRecord());
    CQvRecordList* pOptions = pRun ? pRun->List(QVL_CALCSETTINGS) : nullptr;
    CQvRecord* pSettings = pOptions ? pOptions->GetAt(0) : nullptr;
    // Without a run or settings record both flags stay false, and then neither buckling check is
    // left out on their account.
    const BOOL bSecondOrder = pSettings && pSettings->GetFieldInt(CStaBjeBerRec::fldSecondOrder);
    const BOOL bBothPlanes = pSettings && pSettings->GetFieldInt(CStaBjeBerRec::fldPlanes) != 0;
    const SCheckItem kItems[] = {
        {IDS_DIMKOMB_VIPPING, CKombStlBjRec::viewVipping},
        {IDS_DIMKOMB_STYRT_KNEKK, CKombStlBjRec::viewStyrtKnekk},
        {IDS_DIMKOMB_FRI_KNEKK, CKombStlBjRec::viewFriKnekk},
        {IDS_DIMKOMB_PLAKNE, CKombStlBjRec::viewPlakne},
    };
    CQvChangeView* pOwn = GetChangeView();
    for (const SCheckItem& check : kItems) {
        // With second-order theory on and the planes field 0, only the "Styrt knekk" item drops
        // out; with a planes field other than 0 "Fri knekk" goes too, leaving "Vipping" and
        // "Plakne". The planes field has no effect while second-order theory is off.
        if (check.nText == IDS_DIMKOMB_STYRT_KNEKK && bSecondOrder)
            continue;
        if (check.nText == IDS_DIMKOMB_FRI_KNEKK && bSecondOrder && bBothPlanes)
            continue;
        // The program's own kind of the table; none where it has no such
        // table (Dunmar checks no flexural buckling).
        const int nViewKind = CKombStlBjRec::CheckViewKind(ProgramOfRun(rCombination), check.nViewKind);
        // Without bBuild a check whose view has not been made yet gives null here and gets no
        // item.
        CQvChangeView* pView = nViewKind >= 0 ? rCombination.GetChangeView(nViewKind, !bBuild) : nullptr;
        if (!pView)
            continue;
        const CTreeItemRef item = CTreeItemRef::InsertViewItem(GetTree(), AfxLoadString(check.nText), kCheckImage,
                                                               kCheckImage + 1, pView, GetItem(), TVI_LAST);
        // The view is linked under the node's own only while building, so showing existing views
        // again does not insert them a second time.
        if (!item.IsNull() && bBuild && pOwn)
            pOwn->InsertChild(pView);
    }
}

BOOL CDimKombItemNode::Fill(BOOL bBuild)
{
    CKombStlBjRec* pCombination = GetCombination();
    // TRUE is returned here as well: a combination outside the steel checks is a node without
    // children, not a failure.
    if (!pCombination || !GetTree() || !pCombination->IsSteelChecked())
        return TRUE;
    CBeamRunLink* pRun = CBeamRunLink::Of(pCombination->GetRootRecord());
    if (!pRun)
        return TRUE;
    // The item's own binding (the combination's name) goes on telling the
    // node; the node's list becomes the spans.
    const int nNameField = GetSpreadInfo() ? GetSpreadInfo()->GetColumnFieldId(GetColumn()) : -1;
    // The field id is read while the node still has its original list; without a spread info it is
    // -1 and no separate name binding is made.
    if (nNameField >= 0) {
        m_pName = std::make_unique<CQvSpreadInfo>();
        m_pName->SetRootSource(&pRun->Record());
        m_pName->SetMainSource(pCombination);
        m_pName->SetColumn(GetColumn(), nNameField);
        m_pName->SetColumnDestination(GetColumn(), new CQvTreeDestination(this, GetColumn(), 0));
    }
    // The check items are appended before FillChildren runs, which puts them above the spans.
    InsertCheckItems(*pCombination, bBuild);
    SetListSource(&pRun->Record(), pRun->List(QVL_MEMBERS));
    SetListColumn(kMemberNameField, 0);
    FillChildren(kSpanImage, bBuild, -1, kSpanFlags);
    return TRUE;
}

CQvChangeView* CDimKombItemNode::GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting)
{
    if (nViewKind >= 0)
        return CQmtListNode::GetChildChangeView(pRecord, nViewKind, bOnlyExisting);
    CKombStlBjRec* pCombination = GetCombination();
    CQvRecordList* pCapacities = pRecord ? pRecord->GetChildListById(CStalStavQvElem::kCapacityListId) : nullptr;
    // A member without results hands a null list to FindResultFor, so that function has to accept
    // one.
    CQvRecord* pCapacity = pCombination ? FindResultFor(pCapacities, pCombination) : nullptr;
    return pCapacity ? pCapacity->GetChangeView(CVuraDeelkKapStavRec::StressViewKind(ProgramOfRun(*pCapacity)), bOnlyExisting) : nullptr;
}
