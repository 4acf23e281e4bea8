#include "framework/binding/QvDataCell.h"

#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CQvDataCell, CObject)

int CQvDataCell::GetRecordIndex()
{
    if (m_nRow == -1 && m_pRecord)
        m_nRow = m_pRecord->GetListIndex();
    return m_nRow;
}
