#include "statics/beam/spans/StavKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/common/BeamRunLink.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/TverrKBList.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/FeltKreftQvRec.h"

#include <span>

IMPLEMENT_SERIAL(CStavKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

const SBeamChangeView* MemberListViewSetup(int nKind, const CBeamProgram& program)
{
    // The main geometry's clipboard in the layout of the program.
    static const SBeamChangeView kMainGeometries[] = {
        {"CKnuteOpplKBAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
         {CBeamClipboard::Format(CBeamClipboard::mainGeometry), 0}, kBeamGraphicFlags | kBeamGeometryEditable},
        {"CKnuteOpplKBAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
         {CBeamClipboard::Format(CBeamClipboard::mainGeometryOneSection), 0},
         kBeamGraphicFlags | kBeamGeometryEditable},
    };
    static const SBeamChangeView kResults[] = {
        {"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame", 0, CQvChangeView::nodeTellViews},
        {"CForskyFeltKBAlfaView", "CTKombKBSnittGrafFrame", 0, CQvChangeView::nodeTellViews},
        {"CFeltKreftHorKBAlfaView", "CTKombKBSnittGrafFrame", 0, CQvChangeView::nodeTellViews},
    };
    if (nKind == 0)
        return &kMainGeometries[CBeamClipboard::MainGeometry(program) == CBeamClipboard::mainGeometry ? 0 : 1];
    return nKind >= 1 && nKind <= 3 ? &kResults[nKind - 1] : nullptr;
}

// Table styles of the first span table of a kind in a printout and of the
// others.
constexpr int kFirstSpanTableStyle = 3;
constexpr int kNextSpanTableStyle = 7;

// A printed column: the field of the member's result record, its long
// caption and its heading.
struct SPrinted {
    int nFieldId;
    UINT nDescription, nHeader;
};

// The vertical fields are shown negated (downwards positive): the largest
// shown is field 3, the smallest field 1.
constexpr SPrinted kDisplacementColumns[] = {
    {2, IDS_PRINT_DISPLACEMENT_G, IDS_PRINT_DISPLACEMENT_G_SHORT},
    {3, IDS_PRINT_DISPLACEMENT_MAX, IDS_PRINT_DISPLACEMENT_MAX_SHORT},
    {1, IDS_PRINT_DISPLACEMENT_MIN, IDS_PRINT_DISPLACEMENT_MIN_SHORT},
    {5, IDS_PRINT_DISPLACEMENT_HG, IDS_PRINT_DISPLACEMENT_HG_SHORT},
    {4, IDS_PRINT_DISPLACEMENT_HMAX, IDS_PRINT_DISPLACEMENT_HMAX_SHORT},
    {6, IDS_PRINT_DISPLACEMENT_HMIN, IDS_PRINT_DISPLACEMENT_HMIN_SHORT},
};
// The vertical columns come first.
constexpr int kVerticalDisplacementColumns = 3;

// Position and value of the field moment, shear and moment at the start,
// at the end, the marker and the axial force, which comes last: a program
// without axial forces leaves it out.
constexpr SPrinted kForceColumns[] = {
    {1, IDS_PRINT_FIELD_X, IDS_PRINT_FIELD_X_SHORT},   {2, IDS_PRINT_FIELD_MF, IDS_PRINT_FIELD_MF_SHORT},
    {4, IDS_PRINT_FIELD_VV, IDS_PRINT_FIELD_VV_SHORT}, {3, IDS_PRINT_FIELD_MV, IDS_PRINT_FIELD_MV_SHORT},
    {6, IDS_PRINT_FIELD_VH, IDS_PRINT_FIELD_VH_SHORT}, {5, IDS_PRINT_FIELD_MH, IDS_PRINT_FIELD_MH_SHORT},
    {7, IDS_PRINT_STARS, IDS_PRINT_STARS_SHORT},       {8, IDS_PRINT_FIELD_N, IDS_PRINT_FIELD_N_SHORT},
};

// The rows are the members; every column a field of the member's span
// displacement record of the combination, or of the extreme one without.
class CSpanDisplacementRows : public CQvSpreadInfo {
public:
    CSpanDisplacementRows(CQvRecordList* pMembers, CKombQvRec* pCombination) : m_pCombination(pCombination)
    {
        SetMainSource(pMembers);
    }
    CQvRecord* GetRowSource(int, CQvRecord* pMember) override
    {
        CQvRecordList* pList = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
        if (!pList || !m_pCombination)
            return pList ? pList->GetAt(0) : nullptr;
        for (int i = 0; i < pList->GetCount(); ++i)
            if (pList->GetAt(i)->GetFieldRecord(0) == m_pCombination)
                return pList->GetAt(i);
        return nullptr;
    }

private:
    CKombQvRec* m_pCombination;
};

// The rows are the members; every column a field of the member's span
// forces of the combination, or of the limit state nKind without one.
class CSpanForceRows : public CQvSpreadInfo {
public:
    CSpanForceRows(CQvRecordList* pMembers, CKombQvRec* pCombination, int nKind)
        : m_pCombination(pCombination), m_nKind(pCombination ? -1 : nKind)
    {
        SetMainSource(pMembers);
    }
    CQvRecord* GetRowSource(int, CQvRecord* pMember) override
    {
        auto* pSpan = dynamic_cast<CStavQvElem*>(pMember);
        return pSpan ? pSpan->FindFeltKreftRec(m_pCombination, m_nKind) : nullptr;
    }

private:
    CKombQvRec* m_pCombination;
    int m_nKind;
};

// The rows' columns, one table of them with its title, level 1, numbered
// under the key column; rbFirst chooses the style and is cleared.
void PrintSpanTable(CQmtPrintFile* pFile, CQvSpreadInfo& rows, std::span<const SPrinted> columns, UINT nTitle,
                    UINT nKeyColumn, BOOL& rbFirst)
{
    for (int nColumn = 0; nColumn < int(columns.size()); ++nColumn)
        rows.SetColumn(nColumn, -1, columns[std::size_t(nColumn)].nFieldId);
    const int nStyle = rbFirst ? kFirstSpanTableStyle : kNextSpanTableStyle;
    const int nTable = pFile->AddTable(&rows, nTitle, 1, nKeyColumn, 0, 0, nStyle);
    for (int nColumn = 0; nColumn < int(columns.size()); ++nColumn) {
        const SPrinted& c = columns[std::size_t(nColumn)];
        pFile->AddTableColumn(nTable, nColumn, c.nDescription, c.nHeader, 0, 0, 0, 0, 0);
    }
    pFile->PrintTables();
    rbFirst = FALSE;
}

} // namespace

int CStavKBList::FindStavAt(float x, float& rOffset)
{
    rOffset = x;
    if (x < 0.0f)
        return -1;
    float start = 0.0f;
    for (int i = 0; i < GetCount(); ++i) {
        const float end = start + GetAt(i)->GetFieldFloat(CStavQvElem::fldLength);
        if (x <= end) {
            rOffset = x - start;
            return i;
        }
        start = end;
    }
    rOffset = x - start;
    return -1;
}

void CStavKBList::PrintSegments(CQmtPrintFile* pFile)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(GetAt(i)->GetChildListById(QVL_SEGMENTS)))
            pSegments->PrintSegments(pFile);
}

void CStavKBList::PrintSpanDisplacements(CQmtPrintFile* pFile, BOOL bHorizontal, BOOL& rbFirst,
                                         CKombQvRec* pCombination)
{
    CSpanDisplacementRows rows(this, pCombination);
    const std::span<const SPrinted> columns(kDisplacementColumns);
    PrintSpanTable(pFile, rows, bHorizontal ? columns : columns.first(kVerticalDisplacementColumns),
                   pCombination ? IDS_PRINT_DISPLACEMENTS_ONE : IDS_PRINT_DISPLACEMENTS_ALL,
                   IDS_PRINT_DISPLACEMENT_SPAN, rbFirst);
}

void CStavKBList::PrintSpanForces(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, BOOL& rbFirst)
{
    CSpanForceRows rows(this, pCombination, nKind);
    const UINT nTitle = pCombination                     ? IDS_PRINT_SPAN_FORCES_ONE
                        : nKind == QV_EXTREME_ULTIMATE ? IDS_PRINT_SPAN_FORCES_ULTIMATE
                                                         : IDS_PRINT_SPAN_FORCES_SERVICEABILITY;
    const std::span<const SPrinted> columns(kForceColumns);
    // The vertical plane's span forces hold no axial force.
    PrintSpanTable(pFile, rows, ProgramOfRun(*this).HasVerticalLayouts() ? columns.first(columns.size() - 1) : columns,
                   nTitle, IDS_PRINT_SPAN_FORCES_SPAN, rbFirst);
}

void CStavKBList::PrintSectionResults(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind,
                                      CQvRecordList* pSpanChoices, BOOL bHorizontal, BOOL& rbFirst,
                                      const std::function<void()>& afterTable)
{
    bool bHeading = true;
    for (int i = 0; i < GetCount(); ++i) {
        CQvRecord* pChosen = pSpanChoices ? pSpanChoices->GetAt(i) : nullptr;
        auto* pPoints = dynamic_cast<CTverrKBList*>(GetAt(i)->GetChildListById(QVL_SECTIONS));
        if (!pChosen || !pChosen->GetFieldInt(0) || !pPoints)
            continue;
        if (bHeading) {
            pFile->HeadingFromResource(pCombination                     ? IDS_PRINT_SECTIONS_ONE
                                       : nKind == QV_EXTREME_ULTIMATE ? IDS_PRINT_SECTIONS_ULTIMATE
                                                                        : IDS_PRINT_SECTIONS_SERVICEABILITY,
                                       1);
            pFile->NewLines(1);
            bHeading = false;
        }
        pPoints->PrintSectionTable(pFile, pCombination, pCombination ? -1 : nKind, i, bHorizontal, rbFirst);
        afterTable();
    }
}

// Views and the tree.

CQvChangeView* CStavKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return GetBeamChangeView(this, nKind, bQueryOnly, MemberListViewSetup(nKind, ProgramOfRun(*this)));
}

CQmtTreeNode* CStavKBList::CreateTreeNode(void* pArgument)
{
    const int nKind = TreeNodeViewKind(this, pArgument);
    if (nKind == 0 || nKind == 1)
        return CreateTreeNodeNamed("CQmtFeltNode", RUNTIME_CLASS(CQmtListNode));
    return CQvRecordList::CreateTreeNode(pArgument);
}

BOOL CStavKBList::IsViewAvailable(CQvChangeView* pView)
{
    const int nKind = pView ? pView->GetViewKind() : -1;
    if (nKind == 0) {
        CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
        return pRun && pRun->CheckInput(CBeamRunLink::checkMembers, 0);
    }
    const CQmtDocument* pDocument = GetDocument();
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    if (nKind == 1 || nKind == 3)
        return (dwStatus & CQmtDocument::kStaticsResults) != 0;
    if (nKind == 2)
        return (dwStatus & CQmtDocument::kDisplacementResults) != 0;
    return CQvRecordList::IsViewAvailable(pView);
}
