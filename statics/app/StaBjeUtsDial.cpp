/*
 * Shows the print choices of a run as a tree of check boxes, each bound to one cell of a spread
 * info, and writes them back on OK. InitControls gives both infos their root record, creates the
 * tree control, has FillTree add the items and then refreshes the tree. Items with a level pass
 * through AddItem, which gives them a node for the cell and an entry in m_levels. The preset
 * commands walk m_levels, while OnOK walks the nodes, so an item without a level takes part in
 * neither.
 */
#include "statics/app/StaBjeUtsDial.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStaBjeUtsDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CStaBjeUtsDial, CBjelkeDialog)
    ON_COMMAND(IDC_PRINT_ENORMOUS, OnEnormousPrint)
    ON_COMMAND(IDC_PRINT_FULL, OnFullPrint)
    ON_COMMAND(IDC_PRINT_SMALL, OnSmallPrint)
    ON_COMMAND(IDC_PRINT_NONE, OnNoPrint)
END_MESSAGE_MAP()

namespace {

// Images of the items (the selected image follows two further on).
enum : int {
    // Each kind takes three images in a row: 42 for forces with data, 43 for the same without data
    // and 44 when selected. A new kind therefore needs three free places from its number on.
    imageBeam = 0, imageResults = 3, imageMaterial = 9, imageGeometry = 12, imageLoads = 30, imageCombinations = 36,
    imageForces = 42, imageCurves = 45, imageSupports = 48,
};

constexpr int kImageWidth = 16;

// Puts the number in by replacing text instead of using the string as a format, so other percent
// signs survive and a text without "%i" comes back unchanged. "A %i" with 2 gives "A 2".
CString WithNumber(UINT nFormatId, int nNumber)
{
    CString text = AfxLoadString(nFormatId);
    CString number;
    number.Format("%d", nNumber);
    text.Replace("%i", number);
    return text;
}

} // namespace

CStaBjeUtsDial::CStaBjeUtsDial(CQvRecord* pRunRecord, CWnd* pParentWnd)
    : CBjelkeDialog(IDD_PRINT_CONTENTS, FALSE, pRunRecord, pParentWnd)
{
}

int CStaBjeUtsDial::GetLevel(HTREEITEM hItem) const
{
    for (const SLevelItem& item : m_levels)
        if (item.hItem == hItem)
            return item.nLevel;
    return -1;
}

void CStaBjeUtsDial::InitControls()
{
    CQvRecord* pRun = GetRootRecord();
    // Both infos need their root before FillTree binds cells to them.
    m_printInfo.SetRootSource(pRun);
    m_combinationInfo.SetRootSource(pRun);
    // The tree takes the place that the template keeps for it.
    RECT rect{7, 7, 300, 300};
    if (CWnd* pPlace = GetDlgItem(IDC_PRINT_TREE_PLACE)) {
        // GetWindowRect answers in screen coordinates, but a child window is created in its
        // parent's client coordinates, so both corners are converted. The placeholder is then
        // hidden so that it does not share the spot with the tree. Without a placeholder the fixed
        // rectangle above is used.
        pPlace->GetWindowRect(&rect);
        POINT topLeft{rect.left, rect.top};
        POINT bottomRight{rect.right, rect.bottom};
        ScreenToClient(&topLeft);
        ScreenToClient(&bottomRight);
        rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        pPlace->ShowWindow(SW_HIDE);
    }
    if (!m_tree.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES
                                    | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                       rect, this, IDC_PRINT_TREE))
        return;
    // The bitmap id is read only here, so a derived dialog has to call SetImageBitmap before
    // InitControls runs.
    if (m_nImageBitmap)
        m_tree.SetImageList(m_nImageBitmap, kImageWidth);
    FillTree();
    // AddItem leaves its boxes unchecked, so the refresh waits until the last item is bound; an
    // item added after this would miss it.
    m_tree.SendMessage(QVM_REFRESH);
}

HTREEITEM CStaBjeUtsDial::AddItem(const CString& text, HTREEITEM hParent, int nImage, int nLevel, CQvSpreadInfo* pInfo,
                                  int nColumn, int nRow)
{
    const HTREEITEM hItem = m_tree.InsertItem(text, nImage, nImage + 2, hParent);
    // A negative level makes a plain group item: it gets no node, no cell and no entry in
    // m_levels, which is why GetLevel finds nothing for it.
    if (!hItem || nLevel < 0)
        return hItem;
    auto* pNode = new CQmtTreeNode;
    m_tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pNode));
    pNode->SetItem(hItem, &m_tree);
    m_tree.SetCheck(hItem, FALSE);
    pNode->BindToCell(pInfo, nColumn, nRow);
    m_levels.push_back({hItem, nLevel});
    return hItem;
}

void CStaBjeUtsDial::ShowChangeView(HTREEITEM hItem, CQvChangeView* pView)
{
    // A group item has no node and is passed over, as is a null view. The image is updated after
    // the node has joined the view, because it depends on whether the view has data.
    CQmtTreeNode* pNode = CTreeItemRef(hItem, &m_tree).GetNode();
    if (!pNode || !pView)
        return;
    pView->AddTreeNode(pNode);
    pNode->UpdateStateImage(FALSE);
}

void CStaBjeUtsDial::AddSpanItems(HTREEITEM hParent, int nLevel, CQvSpreadInfo* pInfo, int nFirstColumn, int nRow,
                                  CQvRecordList* pSpanChoices)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    const int nMembers = pRun ? pRun->List(QVL_MEMBERS)->GetCount() : 0;
    // A span without its choice has no item: nothing could store it.
    const int nSpans = std::min(nMembers, pSpanChoices ? pSpanChoices->GetCount() : 0);
    // Labels count from 1 and columns from nFirstColumn. With 4 members and 3 stored choices, n
    // runs from 0 to 2 and gives spans 1 to 3 in nFirstColumn to nFirstColumn + 2. No run or no
    // choice list gives no items.
    for (int n = 0; n < nSpans; ++n)
        AddItem(WithNumber(IDS_PRINT_TREE_SPAN_FORCES, n + 1), hParent, imageForces, nLevel, pInfo, nFirstColumn + n,
                nRow);
}

void CStaBjeUtsDial::FillTree()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    if (!pRun)
        return;
    CQvSpreadInfo* pPrint = &m_printInfo;
    const HTREEITEM hBeam = AddItem(AfxLoadString(IDS_PRINT_TREE_BEAM), TVI_ROOT, imageBeam);
    AddItem(AfxLoadString(IDS_PRINT_TREE_MATERIAL), hBeam, imageMaterial, 0, pPrint, CStaBjeUtsRec::fldMaterial);
    // Levels belong to the single item and are not inherited from the parent. Geometry has level 1
    // but the figure below it level 0, so the small print checks the figure and clears its parent.
    const HTREEITEM hGeometry = AddItem(AfxLoadString(IDS_PRINT_TREE_GEOMETRY), hBeam, imageGeometry, 1, pPrint,
                                        CStaBjeUtsRec::fldGeometry);
    AddItem(AfxLoadString(IDS_PRINT_TREE_GEOMETRY_FIGURE), hGeometry, imageGeometry, 0, pPrint,
            CStaBjeUtsRec::fldGeometryFigure);
    const HTREEITEM hLoads =
        AddItem(AfxLoadString(IDS_PRINT_TREE_LOADS), hBeam, imageLoads, 1, pPrint, CStaBjeUtsRec::fldLoads);
    AddItem(AfxLoadString(IDS_PRINT_TREE_LOAD_FIGURES), hLoads, imageLoads, 0, pPrint, CStaBjeUtsRec::fldLoadFigures);
    const HTREEITEM hCombinations = AddItem(AfxLoadString(IDS_PRINT_TREE_COMBINATIONS), hBeam, imageCombinations, 0,
                                            pPrint, CStaBjeUtsRec::fldCombinations);
    AddItem(AfxLoadString(IDS_PRINT_TREE_COMBINATION_FIGURES), hCombinations, imageCombinations, 2, pPrint,
            CStaBjeUtsRec::fldCombinationFigures);

    const HTREEITEM hResults = AddItem(AfxLoadString(IDS_TREE_STATICS_RESULTS), hBeam, imageResults);
    // Without such a combination the group is left out, and with it the nodes that would write
    // these cells on OK. The same holds for the serviceability group below.
    if (pRun->HasBruddKombinasjon()) {
        const HTREEITEM hGroup = AddItem(AfxLoadString(IDS_PRINT_TREE_ULTIMATE), hResults, imageResults);
        const HTREEITEM hSummary = AddItem(AfxLoadString(IDS_PRINT_TREE_SUMMARY), hGroup, imageForces, 0, pPrint,
                                           CStaBjeUtsRec::fldSummaryUltimate);
        // The run's own choices all lie in row 0, with the spans as further columns; the
        // combination info used below has one row for each choice record instead.
        AddSpanItems(hSummary, 1, pPrint, CStaBjeUtsInfo::kFirstSpanColumn, 0,
                     pRun->GetPrintSettings() ? pRun->GetPrintSettings()->GetSpanChoices() : nullptr);
        AddItem(AfxLoadString(IDS_PRINT_TREE_SUPPORTS), hGroup, imageSupports, 0, pPrint,
                CStaBjeUtsRec::fldSupportsUltimate);
        AddItem(AfxLoadString(IDS_PRINT_TREE_FORCE_CURVES), hGroup, imageCurves, 0, pPrint,
                CStaBjeUtsRec::fldCurvesUltimate);
    }
    if (pRun->HasBrukKombinasjon()) {
        const HTREEITEM hGroup = AddItem(AfxLoadString(IDS_PRINT_TREE_SERVICEABILITY), hResults, imageResults);
        AddItem(AfxLoadString(IDS_PRINT_TREE_SUMMARY), hGroup, imageForces, 1, pPrint,
                CStaBjeUtsRec::fldSummaryServiceability);
        AddItem(AfxLoadString(IDS_PRINT_TREE_SUPPORTS), hGroup, imageSupports, 0, pPrint,
                CStaBjeUtsRec::fldSupportsServiceability);
        AddItem(AfxLoadString(IDS_PRINT_TREE_FORCE_CURVES), hGroup, imageCurves, 1, pPrint,
                CStaBjeUtsRec::fldCurvesServiceability);
        AddItem(AfxLoadString(IDS_PRINT_TREE_DEFLECTIONS), hGroup, imageCurves, 0, pPrint,
                CStaBjeUtsRec::fldDeflections);
        AddItem(AfxLoadString(IDS_PRINT_TREE_DEFLECTION_CURVES), hGroup, imageCurves, 0, pPrint,
                CStaBjeUtsRec::fldDeflectionCurves);
    }

    const HTREEITEM hSingle = AddItem(AfxLoadString(IDS_PRINT_TREE_SINGLE), hResults, imageResults);
    CQvRecordList* pChoices = pRun->GetPrintSettings() ? pRun->GetPrintSettings()->GetCombinationChoices() : nullptr;
    CQvSpreadInfo* pCombinations = &m_combinationInfo;
    // nRow is the index in the choice list and keeps counting past skipped records, so that each
    // item stays bound to the row of its own record. If the second of three is skipped, the items
    // use rows 0 and 2.
    for (int nRow = 0; pChoices && nRow < pChoices->GetCount(); ++nRow) {
        auto* pCombination = dynamic_cast<CKombQvRec*>(pChoices->GetAt(nRow)->GetFieldRecord(0));
        if (!pCombination || pCombination->GetType() == QV_COMB_SKIPPED)
            continue;
        CString name;
        pCombination->FormatField(name, CKombQvRec::fldName, 0, 0);
        CString title = AfxLoadString(IDS_PRINT_TREE_COMBINATION);
        title.Replace("%s", name);
        const HTREEITEM hCombination = AddItem(title, hSingle, imageForces);
        // Turns a choice field number, counted from 1, into its column: field 1 gives
        // colFirstChoice and field 4 gives colFirstChoice + 3. The items below are not added in
        // field order, so the number passed, not the position in the tree, decides the cell.
        const auto column = [](int nChoiceField) { return CStaBjeKombUtsInfo::colFirstChoice + nChoiceField - 1; };
        const HTREEITEM hSummary = AddItem(AfxLoadString(IDS_PRINT_TREE_SUMMARY), hCombination, imageForces, 2,
                                           pCombinations, column(1), nRow);
        AddSpanItems(hSummary, 2, pCombinations, CStaBjeKombUtsInfo::kFirstSpanColumn, nRow,
                     pChoices->GetAt(nRow)->GetChildListById(QVL_SPANCHOICES));
        AddItem(AfxLoadString(IDS_PRINT_TREE_SUPPORTS), hCombination, imageSupports, 2, pCombinations, column(3), nRow);
        AddItem(AfxLoadString(IDS_PRINT_TREE_FORCE_CURVES), hCombination, imageCurves, 2, pCombinations, column(2),
                nRow);
        // Deflection items appear for serviceability combinations only; other types end with the
        // force curves.
        if (pCombination->GetType() == QV_COMB_SERVICEABILITY) {
            AddItem(AfxLoadString(IDS_PRINT_TREE_DEFLECTIONS), hCombination, imageCurves, 2, pCombinations, column(4),
                    nRow);
            AddItem(AfxLoadString(IDS_PRINT_TREE_DEFLECTION_CURVES), hCombination, imageCurves, 2, pCombinations,
                    column(5), nRow);
        }
    }
    AddProgramItems(hBeam);
    // Expanding waits until the children are in, since a tree item without children cannot be
    // expanded.
    m_tree.Expand(hBeam, TVE_EXPAND);
    m_tree.Expand(hResults, TVE_EXPAND);
}

// Sets every item that has a level, so a preset also overrides boxes ticked by hand, including
// program items added with a level. The full print passes TRUE, TRUE, FALSE: levels 0 and 1 are
// checked and level 2 is cleared.
void CStaBjeUtsDial::CheckLevels(BOOL bSmall, BOOL bFull, BOOL bEnormous)
{
    for (const SLevelItem& item : m_levels)
        m_tree.SetCheck(item.hItem, item.nLevel == 0 ? bSmall : item.nLevel == 1 ? bFull : bEnormous);
}

void CStaBjeUtsDial::OnOK()
{
    // The scope opens before the first store so that all of them fall within one action. The early
    // return below leaves it without Commit and skips the base class, which would close the
    // dialog.
    CQvUndoActionScope action(dynamic_cast<CQmtDocument*>(GetDocument()), IDS_ACTION_PROPERTIES);
    BOOL bStored = TRUE;
    // Store stands to the left of && so that it runs for each node even after one has failed; the
    // other way round, the first failure would keep the remaining nodes from being stored.
    m_tree.ForEachNode([&bStored](CQmtTreeNode& node) { bStored = node.Store() && bStored; });
    if (!bStored)
        return;
    action.Commit();
    CBjelkeDialog::OnOK();
}
