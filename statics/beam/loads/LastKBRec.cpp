/*
 * Holds one load case of the beam: its fields and file versions, the creation of its loads, its
 * load factors, and the passing of member end forces to the supports. CreateLoadOfKind is the one
 * place that maps a load kind to its class, and new child records go through it. The factor
 * methods take psi values from a table by category and weigh them by whether this case is the
 * dominant one. The clipboard methods write and read the same fields in the same order, and the
 * printout sorts a copy of the load order, leaving the list itself as it is.
 */
#include "statics/beam/loads/LastKBRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/loads/JevnLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/loads/MomentLastKBRec.h"
#include "statics/beam/loads/NormalLastKBRec.h"
#include "statics/beam/loads/PunktLastKBRec.h"
#include "statics/beam/loads/TrapesLastKBRec.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/matrix/NearlyEqual.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/results/ResultLists.h"

#include <array>

#include <algorithm>
#include <cstdint>

IMPLEMENT_SERIAL(CLastKBRec, CLastQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// One category's factors: psi0 for combination, psi1 for frequent and psi2 for quasi-permanent
// values.
struct SPsiRow {
    float psi0, psi1, psi2;
};

// psi0, psi1, psi2 of the categories 2 (A) to 12 (temperature).
constexpr std::array<SPsiRow, 11> kPsi = {{
    {0.7f, 0.5f, 0.3f}, // A
    {0.7f, 0.5f, 0.3f}, // B
    {0.7f, 0.7f, 0.6f}, // C
    {0.7f, 0.7f, 0.6f}, // D
    {1.0f, 0.9f, 0.8f}, // E
    {0.7f, 0.7f, 0.6f}, // F
    {0.7f, 0.5f, 0.3f}, // G
    {0.0f, 0.0f, 0.0f}, // H
    {0.7f, 0.4f, 0.2f}, // snow
    {0.6f, 0.5f, 0.0f}, // wind
    {0.6f, 0.5f, 0.0f}, // temperature
}};

} // namespace

void CLastKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CLastQvRec::DoFieldExchange(pDX);
    ExchangeInheritedString(pDX, fldName, QVF_DEFAULT, 0, AfxLoadString(IDS_LOADCASE_NAME));
    ExchangeInt(pDX, &CLastKBRec::m_nValue3, fldValue3, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    // The category is bounded by categoryNone and categoryTemperature and starts as categoryNone,
    // for which both factor methods return FALSE.
    ExchangeInt(pDX, &CLastKBRec::m_nCategory, fldCategory, QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX, 0, nullptr,
                categoryNone, categoryNone, categoryTemperature, categoryNone, categoryTemperature);
    ExchangeBool(pDX, &CLastKBRec::m_bDominant, fldDominant, QVF_DEFAULT, 0, FALSE);
}

BOOL CLastKBRec::GetFormatFlags(DWORD& rFlags)
{
    // The version limit must match the one in IsFieldInFile, since both describe the same two
    // optional fields.
    return CLastQvRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kCategoryFieldsVersion, QVFF_OPTIONALFIELDS);
}

BOOL CLastKBRec::IsFieldInFile(int nFieldId)
{
    // Older files lack these fields; reading them regardless would take the bytes of whatever
    // follows.
    const int nVersion = GetFileVersion();
    if (nFieldId == fldValue3 && nVersion < kValue3Version)
        return FALSE;
    if ((nFieldId == fldCategory || nFieldId == fldDominant) && nVersion < kCategoryFieldsVersion)
        return FALSE;
    return CLastQvRec::IsFieldInFile(nFieldId);
}

CEnkLastQvRec* CLastKBRec::CreateLoadOfKind(int nKind)
{
    switch (nKind) {
    case CEnkLastQvRec::kindPoint:
        return new CPunktLastKBRec;
    case CEnkLastQvRec::kindMoment:
        return new CMomentLastKBRec;
    case CEnkLastQvRec::kindTrapezoid:
        return new CTrapesLastKBRec;
    case CEnkLastQvRec::kindNormalForce:
        return new CNormalLastKBRec;
    // Unknown kinds, the unused 4 and 5 and an unset kind of -1 all become uniform loads, so the
    // result is never null. The caller takes over the new record.
    default:
        return new CJevnLastKBRec;
    }
}

CQvRecord* CLastKBRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    const int nListId = GetChildListId(pList);
    // Both load lists share the kinds; other child lists are left to the base class.
    if (nListId == QVL_SINGLELOADS || nListId == QVL_SUBLOADS)
        return CreateLoadOfKind(nKindValue);
    return CLastQvRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

BOOL CLastKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // A load case's name is unique among the load cases.
    if (nFieldId == fldName && (dwFlags & QVP_VALIDATEBEFORE) && (dwFlags & QVP_USERENTRY) && pValue)
        if (CQvRecordList* pList = GetList())
            return pList->CheckUniqueName(this, fldName, *static_cast<const CString*>(pValue));
    return CLastQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

// Load factors after NS 3490.

void CLastKBRec::GetPsi(int nCategory, float& rPsi0, float& rPsi1, float& rPsi2)
{
    // Categories outside A to temperature keep 1.0 for all three, which means no reduction.
    rPsi0 = rPsi1 = rPsi2 = 1.0f;
    if (nCategory < categoryA || nCategory > categoryTemperature)
        return;
    // The table starts at categoryA, which is 2, so snow, category 10, reads row 8: 0.7, 0.4 and
    // 0.2.
    const SPsiRow& row = kPsi[std::size_t(nCategory - categoryA)];
    rPsi0 = row.psi0;
    rPsi1 = row.psi1;
    rPsi2 = row.psi2;
}

BOOL CLastKBRec::GetUltimateFactors(int nMode, CLastKBRec* pDominant, SLoadFactors& rFactors)
{
    const int nCategory = GetCategory();
    // Without a category the case has no factors; rFactors is left untouched and the caller must
    // look at the return value.
    if (nCategory == categoryNone)
        return FALSE;
    if (nCategory == categorySelfWeight) {
        // Self-weight goes by whether there is a dominant case at all, not by which one it is:
        // 1.188 with one, 1.35 without.
        rFactors = {pDominant ? 1.188f : 1.35f, 1.0f, 1.0f, 0};
        return TRUE;
    }
    float psi0 = 0, psi1 = 0, psi2 = 0;
    GetPsi(nCategory, psi0, psi1, psi2);
    // Snow beside another dominant case gets 1.5 and psi 0.7 when nMode is not 1; as the dominant
    // case itself it gets 1.5 and psi 1.0. With nMode 1 the first factor is 1.35, and psi is
    // chosen in the same way.
    rFactors = {nMode == 1 ? 1.35f : 1.5f, 0.0f, pDominant == this ? 1.0f : psi0, 1};
    return TRUE;
}

BOOL CLastKBRec::GetServiceabilityFactors(CLastKBRec* pDominant, BOOL bCharacteristic, SLoadFactors& rFactors)
{
    const int nCategory = GetCategory();
    if (nCategory == categoryNone)
        return FALSE;
    if (nCategory == categorySelfWeight) {
        rFactors = {1.0f, 1.0f, 1.0f, 0};
        return TRUE;
    }
    float psi0 = 0, psi1 = 0, psi2 = 0;
    GetPsi(nCategory, psi0, psi1, psi2);
    const bool bDominant = pDominant == this;
    // For snow, the characteristic combination gives 1.0 when dominant and 0.7 otherwise; the
    // other one gives 0.4 when dominant and 0.2 otherwise. With no dominant case, every variable
    // case takes the second value of its pair.
    const float psi = bCharacteristic ? (bDominant ? 1.0f : psi0) : (bDominant ? psi1 : psi2);
    rFactors = {1.0f, 0.0f, psi, 1};
    return TRUE;
}

// Loads.

BOOL CLastKBRec::HasNoLoads()
{
    CQvRecordList* pLoads = GetChildListById(QVL_SINGLELOADS);
    return !pLoads || pLoads->GetCount() == 0;
}

// Narrows rNext down to the nearest normal force beyond x on the member. The caller must set rNext
// to the upper limit first, and it stays unchanged when the result is FALSE. With forces at 5000,
// 1000 and 3000, x = 1000 and rNext = 6000, the loop takes 5000, passes over 1000 and ends at
// 3000, so the list need not be sorted.
BOOL CLastKBRec::FindNextNormalForce(CStavQvElem* pMember, float x, float& rNext)
{
    BOOL bFound = FALSE;
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SINGLELOADS))) {
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pRecord);
        if (!pLoad || pLoad->GetKind() != CEnkLastQvRec::kindNormalForce || pLoad->GetMember() != pMember)
            continue;
        const float p = pLoad->GetPosition();
        // Positions nearly equal to x or to the present limit count as the same point; otherwise
        // rounding could give a caller that steps from force to force a section of almost no
        // length.
        if (p > x && !IsNearlyEqual(p, x) && p < rNext && !IsNearlyEqual(p, rNext)) {
            rNext = p;
            bFound = TRUE;
        }
    }
    return bFound;
}

// Removes the case's loads on a span after one question to the user. rAsked and rDelete belong to
// the caller and carry the answer from case to case, so rAsked must start as FALSE. The result 0
// means cancelled and the caller has to stop there, because rAsked is already TRUE and a further
// call would go by rDelete without asking.
int CLastKBRec::DeleteLoadsOnSpan(CStavQvElem* pSpan, BOOL& rAsked, BOOL& rDelete)
{
    CQvRecordList* pLoads = GetChildListById(QVL_SINGLELOADS);
    if (!pLoads)
        return 1;
    // Runs backwards because RemoveAtIndex shifts the loads behind the removed one.
    for (int i = pLoads->GetCount() - 1; i >= 0; --i) {
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i));
        if (!pLoad || pLoad->GetMember() != pSpan)
            continue;
        // The question waits for the first load found on the span, so a span without loads raises
        // none, and a cancel comes before anything in this case is removed.
        if (!rAsked) {
            rAsked = TRUE;
            CTekKjoringRec* pRun = GetRunRecord();
            // Without a run nobody can be asked, and the loads are kept.
            const int nAnswer = pRun ? pRun->MessageBox(IDS_QUESTION_DELETE_SPAN_LOADS, MB_YESNOCANCEL | MB_ICONQUESTION)
                                     : IDNO;
            if (nAnswer == IDCANCEL)
                return 0;
            rDelete = nAnswer == IDYES;
        }
        if (rDelete)
            pLoads->RemoveAtIndex(i);
    }
    return 1;
}

int CLastKBRec::ApplyEndForcesToSupports()
{
    CTekKjoringRec* pRun = GetRunRecord();
    if (!pRun)
        return 1;
    // A working copy has its own nodes and members; the nodes here and the members below must come
    // from the same set.
    const BOOL bWorking = IsWorkingCopy();
    // Every support is reset before any force is added, since the rows below accumulate. Resetting
    // inside the member loop would wipe out what the neighbouring span had already given to a
    // shared support.
    for (CQvRecord* pRecord : RecordsOf(pRun->GetChildListById(bWorking ? QVL_WORKNODES : QVL_NODES)))
        if (auto* pNode = dynamic_cast<CKnuteQvElem*>(pRecord))
            if (COpplLKreftRec* pSupport = pNode->FindSupportForceRec(this))
                pSupport->ResetResult();
    CQvMatrise transfer(1, 3);
    transfer.Element(0, 0) = 1.0;
    for (CQvRecord* pRecord : RecordsOf(pRun->GetChildListById(bWorking ? QVL_WORKMEMBERS : QVL_MEMBERS))) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pRecord);
        CQvEndKreftRec* pEndForces = pMember ? pMember->FindEndKreftRec(this) : nullptr;
        const CQvMatrise* pForces = pEndForces ? pEndForces->GetEndForces() : nullptr;
        // Members without computed end forces for this case are skipped; the size test guards the
        // two rows and seven columns read below.
        if (!pForces || pForces->GetRows() < 2 || pForces->GetColumns() < 7)
            continue;
        // Row 0 of the end forces belongs to the start node and row 1 to the end node. An inner
        // support thus receives row 1 from the span on its left and row 0 from the span on its
        // right.
        CKnuteQvElem* const nodes[2] = {pMember->GetStartNode(), pMember->GetEndNode()};
        for (int nRow = 0; nRow < 2; ++nRow) {
            COpplLKreftRec* pSupport = nodes[nRow] ? nodes[nRow]->FindSupportForceRec(this) : nullptr;
            if (!pSupport)
                continue;
            CQvMatrise row(1, 7);
            for (int c = 0; c < 7; ++c)
                row.Element(0, c) = pForces->Element(nRow, c);
            pSupport->AddEndForceRow(7, row, transfer);
        }
    }
    return 1;
}

// The clipboard.

void CLastKBRec::WriteClipboardBlock(CArchive& ar)
{
    // The flag tells the reader which kind of load case follows. ReadClipboard does not read it,
    // so whoever reads the block must take it off the archive first.
    ar << std::int32_t(IsSelfWeight() ? 1 : 0);
    CBeamClipboard::WriteRecord(ar, this, {fldName, fldValue3});
    // Self-weight loads are computed from the geometries and are therefore not written;
    // ReadClipboard stops at the same point.
    if (IsSelfWeight())
        return;
    CTekKjoringRec* pRun = GetRunRecord();
    // The member field refers to another record, so the run's member list is passed along with it,
    // here and when reading.
    CBeamClipboard::WriteRecords(ar, GetChildListById(QVL_SINGLELOADS), CLasterKBList::kLoadFields,
                                 {{CEnkLastQvRec::fldMember, pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr}});
}

void CLastKBRec::ReadClipboard(CArchive& ar)
{
    // Fields and order must mirror WriteClipboardBlock, or the values that follow are read from
    // the wrong place.
    CBeamClipboard::ReadRecord(ar, this, {fldName, fldValue3});
    if (IsSelfWeight())
        return;
    CTekKjoringRec* pRun = GetRunRecord();
    CBeamClipboard::ReadRecords(ar, GetChildListById(QVL_SINGLELOADS), CLasterKBList::kLoadFields,
                                {{CEnkLastQvRec::fldMember, pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr}});
}

COleDataSource* CLastKBRec::CopyToClipboard()
{
    return CBeamClipboard::Write(CBeamClipboard::oneLoadCase, [this](CArchive& ar) { WriteClipboardBlock(ar); })
        .release();
}

void CLastKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // A paste on one load case is handled by its list, which knows how to add cases.
    if (auto* pList = dynamic_cast<CLasterKBList*>(GetList()))
        pList->PasteFromClipboard(pDataObject);
}

CQvChangeView* CLastKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The loads of a case are edited in the graphic; the computed
    // self-weight is only shown.
    const DWORD dwGraphicFlags = kBeamGraphicFlags | (IsSelfWeight() ? kBeamLoadsShown : kBeamLoadsEditable);
    const auto setup = [dwGraphicFlags](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CLastKBAlfaView", 0, "CKnuteOpplKBGrafFrame", dwGraphicFlags,
                            {CBeamClipboard::Format(CBeamClipboard::oneLoadCase)});
    };
    const auto get = [&](BOOL bQuery) { return CLastQvRec::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CLastKBRec::CreateTreeNode(void* pArgument)
{
    return new CQmtListItemNode;
}

// The printout.

namespace {

// The rows of a list in another order: row i shows the i-th record of the
// order; column i the i-th field given.
class CSortedRows : public CQvSpreadInfo {
public:
    // The order holds plain pointers to the records, so the list must not lose any of them while
    // this object is in use.
    CSortedRows(CQvRecordList* pList, std::vector<CQvRecord*> order, const std::vector<int>& fields)
        : m_pList(pList), m_order(std::move(order))
    {
        SetMainSource(pList);
        for (int nColumn = 0; nColumn < int(fields.size()); ++nColumn)
            SetColumn(nColumn, -1, fields[std::size_t(nColumn)]);
    }
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override
    {
        // The table walks the list in its own order, and the row's index is used to look up the
        // sorted record. With list A, B, C and order C, A, B, the row of B has index 1 and shows
        // A. A record outside the list gives no source.
        const int nRow = m_pList->IndexOf(pRowRecord);
        return nRow >= 0 && nRow < int(m_order.size()) ? m_order[std::size_t(nRow)] : nullptr;
    }

private:
    CQvRecordList* m_pList;
    std::vector<CQvRecord*> m_order;
};

int SpanIndex(CQvRecord* pLoad)
{
    CQvRecord* pSpan = pLoad->GetFieldRecord(CEnkLastQvRec::fldMember);
    // Loads without a span get -1 and so sort ahead of the first span.
    return pSpan ? pSpan->GetListIndex() : -1;
}

} // namespace

void CLastKBRec::PrintLoadCase(CQmtPrintFile* pFile)
{
    struct SPrinted {
        int nFieldId;
        UINT nDescription, nHeader, nTextBase;
    };
    // The position in this table is the column number, both in the field list given to CSortedRows
    // and in the AddTableColumn calls, so a new column needs just one new row here.
    static constexpr SPrinted kColumns[] = {
        {CEnkLastQvRec::fldMember, IDS_LOAD_SPAN, IDS_LOAD_SPAN_HEADER, 0},
        {CEnkLastQvRec::fldKind, IDS_LOAD_KIND, IDS_LOAD_KIND_HEADER, IDS_LOAD_KIND_UNIFORM},
        {CEnkLastQvRec::fldDirection, IDS_LOAD_DIRECTION, IDS_LOAD_DIRECTION_HEADER, IDS_LOAD_DIRECTION_HEADER},
        {CEnkLastQvRec::fldPosition, IDS_LOAD_POSITION, IDS_LOAD_POSITION_HEADER, 0},
        {CEnkLastQvRec::fldValue, IDS_LOAD_VALUE, IDS_LOAD_VALUE_HEADER, 0},
        {CEnkLastQvRec::fldExtent, IDS_LOAD_EXTENT, IDS_LOAD_EXTENT_HEADER, 0},
        {CEnkLastQvRec::fldValue2, IDS_LOAD_VALUE2, IDS_LOAD_VALUE2_HEADER, 0},
    };
    CQvRecordList* pLoads = GetChildListById(QVL_SINGLELOADS);
    std::vector<CQvRecord*> order = RecordsOf(pLoads);
    // Sorts by span, then kind, then position; the stable sort keeps loads with equal keys in list
    // order. A load of kind 1 at 4000 thus comes before one of kind 2 at 1000 on the same span.
    std::stable_sort(order.begin(), order.end(), [](CQvRecord* a, CQvRecord* b) {
        const auto key = [](CQvRecord* p) {
            return std::make_tuple(SpanIndex(p), p->GetFieldInt(CEnkLastQvRec::fldKind),
                                   p->GetFieldFloat(CEnkLastQvRec::fldPosition));
        };
        return key(a) < key(b);
    });
    std::vector<int> fields;
    for (const SPrinted& c : kColumns)
        fields.push_back(c.nFieldId);
    CSortedRows rows(pLoads, std::move(order), fields);
    PrintTitleLine(pFile, GetFieldString(fldName));
    const int nTable = pFile->AddTable(&rows, 0, 0, 0, 0, 0, 3);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        pFile->AddTableColumn(nTable, i, kColumns[i].nDescription, kColumns[i].nHeader, 0, 0, 0,
                              kColumns[i].nTextBase, 0);
    // The table holds the address of rows, so it has to be printed before this method returns.
    pFile->PrintTables();
}
