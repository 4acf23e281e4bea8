#pragma once
// The record clipboard: the rows of a grid binding written under one
// registered clipboard format (an archive in one block of bytes) and read
// back into the binding's list. A block from outside is untrusted: it is
// read with bounds, and a block that does not read changes nothing and
// tells the user ("Dette gikk til @&* @@£$!"). Every clipboard of the
// programs writes and reads its blocks through CopyArchive and
// PasteArchive.

#include "platform/core/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQmtDocument;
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
    // Reads the block of the format as one paste: the reader reads the
    // archive inside one undo action "Lim inn" of the document (inside the
    // caller's action when one is open). FALSE without a block of the
    // format; FALSE with everything the reader changed taken back and the
    // paste failure shown for a block larger than the largest or one the
    // reader throws on (a CUserException: the reader has told the user
    // itself), and for a block that leaves a number in the document's
    // record tree, pasted or derived from what was pasted, that the
    // document's file could not hold (CQvRecordTree::FindUnreadableField).
    static BOOL PasteArchive(COleDataObject* pDataObject, UINT nFormat, CQmtDocument* pDocument,
                             const std::function<void(CArchive&)>& read);
    // The same for a block already taken from the data, and for an archive
    // that reads one.
    static BOOL PasteArchive(const std::vector<BYTE>& block, CQmtDocument* pDocument,
                             const std::function<void(CArchive&)>& read);
    static BOOL PasteArchive(CArchive& ar, CQmtDocument* pDocument, const std::function<void(CArchive&)>& read);
    // The binding's rows (count and rows) as a data source of the format.
    static std::unique_ptr<COleDataSource> CopyRows(CQvSpreadInfo& info, UINT nFormat);
    // Reads the block of the format into the binding's list (or, in place,
    // into its rows) as PasteArchive does.
    static BOOL PasteRows(CQvSpreadInfo& info, COleDataObject* pDataObject, UINT nFormat);
};
