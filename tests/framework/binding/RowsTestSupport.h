#pragma once
// Clipboard rows of test items: a binding with a column of every field
// type, sample lists, and blocks as byte strings. The binding tests and the
// clipboard-row fuzzer share it.

#include "tests/framework/RecordTestSupport.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

#include <string>
#include <vector>

// Columns 0 byte, 1 bool, 2 int, 3 long, 4 float, 5 double, 6 string,
// 7 time and 8 a pointer chosen from the list itself: walked 8 down to 0.
class CAllTypesInfo : public CQvSpreadInfo {
public:
    explicit CAllTypesInfo(CTestDocument& doc, bool bRowSource = false) : m_bRowSource(bRowSource)
    {
        SetRootSource(doc.Root());
        SetMainSource(&doc.Items());
        const int fields[] = {F_BYTE, F_BOOL, F_INT, F_LONG, F_FLOAT, F_DOUBLE, F_NAME, F_TIME};
        for (int nColumn = 0; nColumn < 8; ++nColumn)
            SetColumn(nColumn, fields[nColumn]);
        SetColumn(8, F_REF, -2, &doc.Items());
    }
    CQvRecord* CreateRowSource(int nColumn) override { return m_bRowSource ? new CTestItem : nullptr; }

private:
    bool m_bRowSource;
};

// n items with distinct values in every field, each within its field's
// fixed limits; item i points at the item before it, the first one at none.
inline void FillSample(CTestDocument& doc, int n)
{
    CQvRecordList& items = doc.Items();
    while (items.GetCount() < n)
        items.AddTail();
    for (int i = 0; i < n; ++i) {
        auto* pItem = static_cast<CTestItem*>(items.GetAt(i));
        pItem->m_byte = BYTE(200 + i);
        pItem->m_bool = i % 2;
        pItem->m_int = 5 + i; // within the field's fixed limits up to six items
        pItem->m_long = -7 - i;
        pItem->m_float = 2.5f + float(i);
        pItem->m_double = -0.125 * (i + 1);
        pItem->m_name = CString(std::string(std::size_t(i) * 3, char('a' + i)).c_str());
        pItem->m_time = CTime::FromTime32(DWORD(86400 * (i + 1)));
        pItem->SetFieldRecord(i > 0 ? items.GetAt(i - 1) : nullptr, F_REF);
    }
}

// The block a binding writes.
inline std::string WriteBlock(CQvSpreadInfo& info)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    info.WriteRows(ar);
    ar.Close();
    return std::string(file.Bytes());
}

// Reads a block as a paste; FALSE when it was refused.
inline BOOL PasteBlock(CQvSpreadInfo& info, const std::string& block, BOOL bInPlace = FALSE)
{
    return CQvRecordClipboard::PasteArchive(std::vector<BYTE>(block.begin(), block.end()), info.GetDocument(),
                                            [&info, bInPlace](CArchive& ar) {
                                                if (bInPlace)
                                                    info.ReadRowsInPlace(ar);
                                                else
                                                    info.ReadRows(ar);
                                            });
}
