#include "steel/tables/ProLibLabelledListNode.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CProLibLabelledListNode, CQmtListNode)

CProLibLabelledListNode::CProLibLabelledListNode() = default;

CProLibLabelledListNode::~CProLibLabelledListNode() = default;

void CProLibLabelledListNode::BindLabel(CQvDataSource* pRoot, CQvRecord* pRecord, int nFieldId)
{
    m_pLabelInfo = std::make_unique<CQvSpreadInfo>();
    m_pLabelInfo->SetRootSource(pRoot);
    m_pLabelInfo->SetMainSource(pRecord);
    m_pLabelInfo->SetColumn(0, nFieldId);
    m_pLabelDestination = new CQvTreeDestination(this, 0, GetRow());
    m_pLabelInfo->SetColumnDestination(0, m_pLabelDestination);
}

BOOL CProLibLabelledListNode::OnDataChanged(CQvUpdateData* pData)
{
    if (pData && m_pLabelDestination && pData->m_pDestination == m_pLabelDestination)
        return CQmtListItemNode::OnDataChanged(pData);
    return CQmtListNode::OnDataChanged(pData);
}
