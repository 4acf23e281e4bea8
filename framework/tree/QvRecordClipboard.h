#pragma once
// The record clipboard: the rows of a grid binding written under one
// registered clipboard format (an archive in one block of bytes) and read
// back into the binding's list. A block from outside is untrusted: it is
// read with bounds, and a block that does not read changes nothing and
// tells the user.

#include "platform/core/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvSpreadInfo;

class CQvRecordClipboard {
public:
    // The largest block that is read: 16 MB.
    static constexpr size_t kMaxBlockBytes = size_t(16) << 20;

    // What the writer writes into an archive, as a data source of the format.
    static std::unique_ptr<COleDataSource> CopyArchive(UINT nFormat, const std::function<void(CArchive&)>& write);
    // The block of the format: FALSE when the data has none, FALSE after
    // telling the user of a failed paste when the block is larger than the
    // largest.
    static BOOL GetBlock(COleDataObject* pDataObject, UINT nFormat, std::vector<BYTE>& rBlock);
    // The binding's rows (count and rows) as a data source of the format.
    static std::unique_ptr<COleDataSource> CopyRows(CQvSpreadInfo& info, UINT nFormat);
    // Reads the block of the format into the binding's list, as one undo
    // action; FALSE (the paste-failure message shown, nothing changed) for
    // a block that does not read or is larger than the largest, FALSE
    // without a message when the data has no block of the format.
    static BOOL PasteRows(CQvSpreadInfo& info, COleDataObject* pDataObject, UINT nFormat);
};
