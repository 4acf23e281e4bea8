#include "framework/binding/QvDataCell.h"

#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CQvDataCell, CObject)

int CQvDataCell::GetRecordIndex()
{
    if (m_nRow == -1 && m_pRecord)
        m_nRow = m_pRecord->GetListIndex();
    return m_nRow;
}

int CQvDataCell::GetFieldType() const
{
    return m_pRecord ? m_pRecord->GetFieldType(m_nFieldId) : -1;
}

BOOL CQvDataCell::IsCountAboveOne() const
{
    return m_pRecord && m_pRecord->IsCountAboveOne(m_nFieldId);
}

void CQvDataCell::FormatValue(CString& rText, DWORD dwFormatFlags, UINT nStringBase) const
{
    rText.Empty();
    if (m_pRecord)
        m_pRecord->FormatField(rText, m_nFieldId, dwFormatFlags, nStringBase);
}
