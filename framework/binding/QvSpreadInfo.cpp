#include "framework/binding/QvSpreadInfo.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvDataDestination.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvRecord.h"
#include "framework/binding/QvReplaceMainSourceData.h"

#include <algorithm>

namespace {

std::vector<CQvSpreadInfo*>& AllInfos()
{
    static std::vector<CQvSpreadInfo*> s_infos;
    return s_infos;
}

} // namespace

CQvSpreadInfo::CQvSpreadInfo()
{
    AllInfos().push_back(this);
}

CQvSpreadInfo::~CQvSpreadInfo()
{
    std::erase(AllInfos(), this);
    Reset();
}

const std::vector<CQvSpreadInfo*>& CQvSpreadInfo::GetAll()
{
    return AllInfos();
}

bool CQvSpreadInfo::IsAlive(const CQvSpreadInfo* pInfo)
{
    const auto& all = AllInfos();
    return std::find(all.begin(), all.end(), pInfo) != all.end();
}

CQvDataSource* CQvSpreadInfo::SetRootSource(CQvDataSource* pSource)
{
    m_pRootSource = pSource;
    return pSource;
}

CQmtDocument* CQvSpreadInfo::GetDocument() const
{
    const CQvDataSource* pRoot = GetRootSource();
    return pRoot ? pRoot->GetDocument() : nullptr;
}

void CQvSpreadInfo::ReplaceMainSource(CQvRecord* pNewSource, int nKindValue)
{
    SetMainSource(pNewSource);
}

void CQvSpreadInfo::NotifyLinkedInfo(LPARAM value)
{
    if (m_pDestination)
        m_pDestination->OnLinkedInfo(value);
}

void CQvSpreadInfo::SetMainSource(CQvDataSource* pSource)
{
    if (pSource == m_pMainSource)
        return;
    if (m_pMainSource)
        m_pMainSource->MoveSpreadInfo(this, pSource);
    else if (pSource)
        pSource->AddSpreadInfo(this);
    m_pMainSource = pSource;
}

void CQvSpreadInfo::SetColumn(int nColumn, int nRowField, int nLinkedField, CQvDataSource* pFixedSource)
{
    Column& column = m_columns[nColumn];
    column.nRowField = nRowField;
    column.nLinkedField = nLinkedField;
    column.pFixedSource = pFixedSource;
}

void CQvSpreadInfo::SetColumnDestination(int nColumn, CQvDataDestination* pDestination)
{
    Column& column = m_columns[nColumn];
    column.pDestination.reset(pDestination);
    if (column.nLinkedField < 0) {
        if (m_pMainSource && column.nRowField >= 0)
            m_pMainSource->AddFieldColumn(WORD(column.nRowField), this, nColumn);
        return;
    }
    if (column.pFixedSource)
        column.pFixedSource->AddFieldColumn(WORD(column.nLinkedField), this, nColumn);
    if (column.nRowField >= 0 && m_pMainSource && m_pMainSource != column.pFixedSource)
        m_pMainSource->AddFieldColumn(WORD(column.nRowField), this, nColumn);
}

void CQvSpreadInfo::Unregister(int nColumn, const Column& column)
{
    if (column.nLinkedField < 0) {
        if (m_pMainSource && column.nRowField >= 0)
            m_pMainSource->RemoveFieldColumns(WORD(column.nRowField), this);
        return;
    }
    if (column.pFixedSource)
        column.pFixedSource->RemoveFieldColumns(WORD(column.nLinkedField), this);
    if (column.nRowField >= 0 && m_pMainSource)
        m_pMainSource->RemoveFieldColumns(WORD(column.nRowField), this);
}

void CQvSpreadInfo::RemoveColumn(int nColumn)
{
    const auto it = m_columns.find(nColumn);
    if (it == m_columns.end())
        return;
    Unregister(nColumn, it->second);
    m_columns.erase(it);
}

int CQvSpreadInfo::GetColumnFieldId(int nColumn) const
{
    const auto it = m_columns.find(nColumn);
    if (it == m_columns.end())
        return -1;
    return it->second.nLinkedField >= 0 ? it->second.nLinkedField : it->second.nRowField;
}

void CQvSpreadInfo::SetDestination(CQvDataDestination* pDestination)
{
    m_pDestination.reset(pDestination);
}

void CQvSpreadInfo::Reset()
{
    m_pDestination.reset();
    SetMainSource(nullptr);
    while (!m_columns.empty())
        RemoveColumn(m_columns.begin()->first);
}

void CQvSpreadInfo::NotifyColumn(int nColumn, CQvDataCell& cell, CObject* pOrigin)
{
    CQvDataDestination* pReceiver = m_pDestination.get();
    if (!m_columns.empty()) {
        const auto it = m_columns.find(nColumn);
        pReceiver = it == m_columns.end() ? nullptr : it->second.pDestination.get();
    }
    if (!pReceiver)
        return;
    if (pOrigin && pOrigin->IsKindOf(RUNTIME_CLASS(CQvDataDestination))
        && static_cast<CQvDataDestination*>(pOrigin)->GetTarget() == pReceiver->GetTarget())
        return;
    pReceiver->OnCellChanged(&cell);
}

void CQvSpreadInfo::ForwardRowInserted(CQvRecordRow* pRow)
{
    if (m_pDestination)
        m_pDestination->OnRowInserted(pRow);
}

void CQvSpreadInfo::ForwardRowsRemoved(CQvRecordRange* pRange)
{
    if (m_pDestination)
        m_pDestination->OnRowsRemoved(pRange);
}

void CQvSpreadInfo::ForwardSelection(CQvSelectRange* pRange)
{
    if (m_pDestination)
        m_pDestination->OnSelection(pRange);
}

void CQvSpreadInfo::OnSourceDestroyed(CQvDataSource* pSource)
{
    if (pSource == m_pMainSource)
        SetMainSource(nullptr);
    for (auto& [nColumn, column] : m_columns) {
        if (column.pFixedSource == pSource) {
            pSource->RemoveFieldColumns(WORD(column.nLinkedField), this);
            column.pFixedSource = nullptr;
        }
    }
    pSource->RemoveSpreadInfo(this);
    DisconnectSource(pSource);
}

void CQvSpreadInfo::ReplaceMainSourceInAll(CQmtDocument* pDocument, CQvRecord* pOld, CQvRecord* pNew, int nKindValue)
{
    const bool bSameClass = pOld->GetRuntimeClass() == pNew->GetRuntimeClass();
    const std::vector<CQvSpreadInfo*> snapshot = AllInfos();
    for (CQvSpreadInfo* pInfo : snapshot) {
        if (!IsAlive(pInfo) || pInfo->m_pMainSource != pOld || pInfo->m_columns.empty()
            || pInfo->GetDocument() != pDocument)
            continue;
        if (bSameClass) {
            pInfo->SetMainSource(pNew);
            continue;
        }
        CQvReplaceMainSourceData data(pInfo, pNew, nKindValue);
        if (pInfo->SendToWindow(QVM_MAINSOURCEREPLACED, 0, reinterpret_cast<LPARAM>(&data)) == 0 && IsAlive(pInfo))
            pInfo->ReplaceMainSource(pNew, nKindValue);
    }
}

void CQvSpreadInfo::ColumnsChangedInAll(CQmtDocument* pDocument, CQvRecordList* pList, BOOL bInserted)
{
    const std::vector<CQvSpreadInfo*> snapshot = AllInfos();
    for (CQvSpreadInfo* pInfo : snapshot) {
        if (IsAlive(pInfo) && pInfo->m_pMainSource && !pInfo->m_columns.empty() && pInfo->GetDocument() == pDocument)
            pInfo->OnColumnsChanged(pList, bInserted);
    }
}
