#include "statics/beam/spans/TverrKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/run/BeamPrint.h"
#include "statics/model/QvTverrElem.h"

IMPLEMENT_SERIAL(CTverrKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

// Table styles of the first section table of a printout and of the others.
constexpr int kFirstTableStyle = 0;
constexpr int kNextTableStyle = 4;

// The rows are the points; column 0 their position, the others a field of
// the point's section forces of one combination or one limit state.
class CSectionForceRows : public CQvSpreadInfo {
public:
    CSectionForceRows(CQvRecordList* pPoints, CQvRecord* pCombination, int nKind)
        : m_pCombination(pCombination), m_nKind(nKind)
    {
        SetMainSource(pPoints);
    }
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pPoint) override
    {
        if (m_pCombination) {
            CQvRecordList* pResults = pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS);
            for (int i = 0; pResults && i < pResults->GetCount(); ++i)
                if (pResults->GetAt(i)->GetFieldRecord(0) == m_pCombination)
                    return pResults->GetAt(i);
            return nullptr;
        }
        CQvRecordList* pExtremes = pPoint->GetChildListById(QVL_SECTIONEXTREMES);
        return pExtremes && m_nKind >= 0 && m_nKind < pExtremes->GetCount() ? pExtremes->GetAt(m_nKind) : nullptr;
    }

private:
    CQvRecord* m_pCombination;
    int m_nKind;
};

struct SPrinted {
    int nFieldId; // of the section forces; the point's position for -1
    UINT nDescription, nHeader;
    bool bHorizontal;
};
constexpr SPrinted kColumns[] = {
    {-1, IDS_SECTION_X, IDS_SECTION_X_HEADER, false},
    {1, IDS_SECTION_MY_MAX, IDS_SECTION_MY_MAX_HEADER, false},
    {2, IDS_SECTION_MY_MIN, IDS_SECTION_MY_MIN_HEADER, false},
    {3, IDS_SECTION_VZ_MAX, IDS_SECTION_VZ_MAX_HEADER, false},
    {4, IDS_SECTION_VZ_MIN, IDS_SECTION_VZ_MIN_HEADER, false},
    {5, IDS_SECTION_N_MAX, IDS_SECTION_N_MAX_HEADER, false},
    {6, IDS_SECTION_N_MIN, IDS_SECTION_N_MIN_HEADER, false},
    {7, IDS_SECTION_MZ_MAX, IDS_SECTION_MZ_MAX_HEADER, true},
    {8, IDS_SECTION_MZ_MIN, IDS_SECTION_MZ_MIN_HEADER, true},
    {9, IDS_SECTION_VY_MAX, IDS_SECTION_VY_MAX_HEADER, true},
    {10, IDS_SECTION_VY_MIN, IDS_SECTION_VY_MIN_HEADER, true},
};

} // namespace

BOOL CTverrKBList::IsCellEnabled(int nFieldId, int nIndex)
{
    CQvRecord* pPoint = nIndex >= 0 && nIndex < GetCount() ? GetAt(nIndex) : nullptr;
    return pPoint && pPoint->GetFieldInt(CQvTverrElem::fldGenerated);
}

void CTverrKBList::PrintSectionTable(CQmtPrintFile* pFile, CQvRecord* pCombination, int nKind, int nMemberIndex,
                                     BOOL bHorizontal, BOOL& rbFirst)
{
    CSectionForceRows rows(this, pCombination, nKind);
    for (int nColumn = 0; nColumn < int(std::size(kColumns)); ++nColumn) {
        const SPrinted& c = kColumns[std::size_t(nColumn)];
        if (c.nFieldId < 0)
            rows.SetColumn(nColumn, CQvTverrElem::fldPosition);
        else
            rows.SetColumn(nColumn, -1, c.nFieldId);
    }
    PrintSpanNumber(pFile, nMemberIndex);
    const int nTable = pFile->AddTable(&rows, 0, 0, 0, 0, 0, rbFirst ? kFirstTableStyle : kNextTableStyle);
    for (int nColumn = 0; nColumn < int(std::size(kColumns)); ++nColumn) {
        const SPrinted& c = kColumns[std::size_t(nColumn)];
        if (!c.bHorizontal || bHorizontal)
            pFile->AddTableColumn(nTable, nColumn, c.nDescription, c.nHeader, 0, 0, 0, 0, 0);
    }
    pFile->PrintTables();
    rbFirst = FALSE;
}
