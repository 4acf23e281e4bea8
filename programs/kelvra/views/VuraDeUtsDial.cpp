/*
 * Adds the steel checks to the tree of the print-content dialog. InitControls fetches the change
 * views and binds the two infos to the run; AddProgramItems then relies on both, giving every item
 * an info, a column and a row to stand for and a view to show. The utilisations item is the parent
 * of the combinations, and each combination is the parent of its tables. Outside the steel model
 * no steel items are added.
 */
#include "programs/kelvra/views/VuraDeUtsDial.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVuraDeUtsDial, CStaBjeUtsDial)

namespace {

// The images of the checks (the selected one two further on), and the
// preset level of their check boxes (the fullest print).
constexpr int kImage = 3;
constexpr int kLevel = 2;

// The change views of the items.
enum : int { kindUtilisations, kindCombination, kindTables };

} // namespace

CVuraDeUtsDial::CVuraDeUtsDial(CQvRecord* pRunRecord, CWnd* pParentWnd) : CStaBjeUtsDial(pRunRecord, pParentWnd)
{
    SetImageBitmap(IDB_KELVRA_TREE);
}

// A view is fetched only into an empty place: the tree items are given bare pointers to these
// views, so replacing one on a second call could leave an item with a dead pointer. The infos are
// bound before the base's InitControls runs.
void CVuraDeUtsDial::InitControls()
{
    CStaalBjelkeQvRec* pRun = ToStaalBjelkeQvRec(GetRootRecord());
    if (CStaBjeUtsRec* pSettings = pRun && pRun->IsSteelModel() ? pRun->GetPrintSettings() : nullptr)
        for (int nKind = 0; nKind < int(m_views.size()); ++nKind)
            if (!m_views[std::size_t(nKind)])
                m_views[std::size_t(nKind)].reset(pSettings->GetChangeView(nKind));
    m_steelInfo.SetRootSource(GetRootRecord());
    m_steelCombinationInfo.SetRootSource(GetRootRecord());
    CStaBjeUtsDial::InitControls();
}

void CVuraDeUtsDial::AddProgramItems(HTREEITEM hRoot)
{
    CStaalBjelkeQvRec* pRun = ToStaalBjelkeQvRec(GetRootRecord());
    CStaBjeUtsRec* pSettings = pRun && pRun->IsSteelModel() ? pRun->GetPrintSettings() : nullptr;
    CQvRecordList* pChoices = pSettings ? pSettings->GetCombinationChoices() : nullptr;
    if (!pChoices)
        return;
    const HTREEITEM hUtilisations = AddItem(AfxLoadString(IDS_UTS_UTILISATIONS), hRoot, kImage, kLevel, &m_steelInfo,
                                            CVuraDeUtsInfo::colMaxUtilisations);
    ShowChangeView(hUtilisations, m_views[kindUtilisations].get());
    CQvSpreadInfo* pInfo = &m_steelCombinationInfo;
    // The count is known only once SetRootSource has run on the info, which InitControls sees to.
    const int nSpans = m_steelCombinationInfo.GetSpanColumnCount();
    for (int nRow = 0; nRow < pChoices->GetCount(); ++nRow) {
        CQvRecord* pChoice = pChoices->GetAt(nRow);
        auto* pCombination = dynamic_cast<CKombQvRec*>(pChoice->GetFieldRecord(0));
        // Choices of other types get no item, but nRow still counts them, because it is also the
        // row in the info's list. If choice 0 is passed over, the first combination item is bound
        // to row 1.
        if (!pCombination || !CKombStlBjRec::IsSteelType(pCombination->GetType()))
            continue;
        CString name;
        pCombination->FormatField(name, CKombQvRec::fldName, 0, 0);
        CString title = AfxLoadString(IDS_UTS_COMBINATION);
        title.Replace("%s", name);
        constexpr int kFirst = CVuraDeKombUtsInfo::colFirstCheck;
        const HTREEITEM hCombination = AddItem(title, hUtilisations, kImage, kLevel, pInfo, kFirst, nRow);
        ShowChangeView(hCombination, m_views[kindCombination].get());
        const auto addTable = [&](const CString& text, int nColumn) {
            ShowChangeView(AddItem(text, hCombination, kImage, kLevel, pInfo, nColumn, nRow), m_views[kindTables].get());
        };
        const UINT checks[] = {IDS_UTS_CURVES, IDS_UTS_FREE_BUCKLING, IDS_UTS_BRACED_BUCKLING, IDS_UTS_VIPPING,
                               IDS_UTS_PLAKNE};
        // The combination's own item takes column 2, so the checks run from 3 to 7 in the order of
        // the array, which must match the order of the fields in the info.
        int nColumn = kFirst + 1;
        for (const UINT nText : checks) {
            // Dunmar checks no flexural buckling: its choices have no
            // such fields.
            const BOOL bFlexural = nText == IDS_UTS_FREE_BUCKLING || nText == IDS_UTS_BRACED_BUCKLING;
            if (!bFlexural || ProgramOfRun(*pChoice).ChecksFlexuralBuckling())
                addTable(AfxLoadString(nText), nColumn);
            // The column advances for a check left out as well. Without the two flexural checks in
            // columns 4 and 5, the lateral-torsional table still gets column 6.
            ++nColumn;
        }
        // The span items stop at the choice's own span list.
        CQvRecordList* pSpans = pChoice->GetChildListById(QVL_SPANCHOICES);
        // The info has columns only for the spans of the first choice. With 4 there, a choice of 3
        // spans gets three items and one of 5 gets four. Span 2 has n = 1 and column 9.
        const int nOwn = pSpans ? std::min(pSpans->GetCount(), nSpans) : 0;
        for (int n = 0; n < nOwn; ++n) {
            CString text = AfxLoadString(IDS_UTS_STRESSES_SPAN);
            CString number;
            number.Format("%d", n + 1);
            text.Replace("%i", number);
            addTable(text, CVuraDeKombUtsInfo::kFirstSpanColumn + n);
        }
    }
    // The expansion comes last, when the children are in place.
    GetTree().Expand(hUtilisations, TVE_EXPAND);
}
