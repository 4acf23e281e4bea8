/*
 * Binds a form to one member of a run and pages through the member list. BindRecord finds the run
 * from the record's root and calls SetMember, as SetMemberByIndex does after its lookup; SetMember
 * prepares the info when needed and then switches its main source.
 */
#include "beamviews/lists/TBasKBSnittAlfaView.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/CmdUI.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_DYNAMIC(CTBasKBSnittAlfaView, CObjectItemView)

namespace {
// The column that shows the member.
constexpr int kMemberColumn = 0;
} // namespace

// A null info is replaced by a plain one, so the other methods use m_pInfo without a test.
CTBasKBSnittAlfaView::CTBasKBSnittAlfaView(const SKBForm& form, std::unique_ptr<CQvSpreadInfo> pInfo)
    : CKBFormView<CObjectItemView>(form), m_pInfo(pInfo ? std::move(pInfo) : std::make_unique<CQvSpreadInfo>())
{
}

CTBasKBSnittAlfaView::CTBasKBSnittAlfaView(FormChoice pfnChoose)
    : CKBFormView<CObjectItemView>(pfnChoose), m_pInfo(std::make_unique<CQvSpreadInfo>())
{
}

CTBasKBSnittAlfaView::~CTBasKBSnittAlfaView() = default;

CStavQvElem* CTBasKBSnittAlfaView::MemberBeside(CQvRecord* pMember, int nDelta)
{
    CQvRecordList* pMembers = pMember ? pMember->GetList() : nullptr;
    // Without a list n is -1, and the range test below then keeps pMembers from being used. In a
    // list of three, place 2 with a delta of 1 gives 3, which is past the end and yields null.
    const int n = pMembers ? pMembers->IndexOf(pMember) + nDelta : -1;
    return dynamic_cast<CStavQvElem*>(n >= 0 && n < pMembers->GetCount() ? pMembers->GetAt(n) : nullptr);
}

void CTBasKBSnittAlfaView::SetMemberByIndex(CBeamRunLink* pRun, int nIndex)
{
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        SetMember(pRun, pMembers->GetAt(nIndex));
}

void CTBasKBSnittAlfaView::SetMember(CBeamRunLink* pRun, CQvRecord* pMember)
{
    if (!pMember)
        return;
    if (!m_pInfo->GetMainSource() || m_pInfo->GetColumnCount() == 0) {
        m_pInfo->SetRootSource(pRun ? &pRun->Record() : nullptr);
        m_pInfo->SetColumn(kMemberColumn, CStavQvElem::fldLength);
    }
    // Set last, so that the given member prevails over a main source that the info's SetRootSource
    // may have chosen.
    m_pInfo->SetMainSource(pMember);
}

void CTBasKBSnittAlfaView::BindRecord(CQvRecord* pRecord)
{
    SetMember(CBeamRunLink::Of(pRecord ? pRecord->GetRootRecord() : nullptr), pRecord);
}

void CTBasKBSnittAlfaView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    CQvRecord* pMember = nullptr;
    CQvRecordList* pList = nullptr;
    if (!GetShown(pMember, pList)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The place is looked up anew at each update, so it follows spans inserted or removed. In a
    // list of three, place 0 allows next but not previous, and place 2 the reverse.
    const int r = pList->IndexOf(pMember);
    const int n = pList->GetCount();
    KBEnableNavigation(pCmdUI, {.bPrevious = r > 0, .bOverview = m_nNoOverview == 0, .bNext = r < n - 1});
}
