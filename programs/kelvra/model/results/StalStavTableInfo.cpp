/*
 * Binds the member tables to a run and finds the record behind each cell. SetCombination keeps the
 * combination and, the first time, sets the sources and columns; GetRowSource then maps a column
 * to its list entry and lets SourceOf choose the record. Binding, lookup and printing all read the
 * list from Columns, so it must stay the same between them.
 */
#include "programs/kelvra/model/results/StalStavTableInfo.h"

#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"

void CStalStavTableInfo::SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination)
{
    m_pCombination = pCombination;
    // Existing columns mark the info as bound, so later calls only switch the combination.
    if (GetColumnCount() != 0)
        return;
    // The root is set before Columns is called below, since an override may read it to find the
    // program.
    SetRootSource(pRoot);
    CBeamRunLink* pRun = pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
    if (!pRun)
        return;
    SetMainSource(pRun->List(QVL_MEMBERS));
    SetColumn(0, CStavQvElem::fldLength);
    int nColumn = 1;
    for (const SStalResultColumn& column : Columns())
        SetColumn(nColumn++, -1, column.nField);
}

CQvRecord* CStalStavTableInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    const std::span<const SStalResultColumn> columns = Columns();
    auto* pMember = dynamic_cast<CStalStavQvElem*>(pRowRecord);
    if (!pMember || nColumn < 1 || nColumn > int(columns.size()))
        return nullptr;
    return SourceOf(pMember, columns[std::size_t(nColumn - 1)]);
}

CQvRecord* CStalStavTableInfo::SourceOf(CStalStavQvElem* pMember, const SStalResultColumn&)
{
    return m_pCombination ? pMember->ResultRecordOf(m_pCombination) : nullptr;
}

CQvRecord* CStalStavTableInfo::CreateRowSource(int)
{
    return new CStalKapStavResult;
}

void CStalStavTableInfo::PrintTable(CQmtPrintFile& rFile, UINT nTitle, int nLevel, int nStyle)
{
    PrintResultTable(rFile, *this, Columns(), 1, FALSE, nTitle, nLevel, IDS_PRINT_SPAN_FORCES_SPAN, nStyle);
}
