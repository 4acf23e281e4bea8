#pragma once
// The clipboard of the steel profile tables: a table or a profile is
// offered as one block under its shape's format, and a block that the
// clipboard offers is pasted into the table document's root, which makes
// the block's table when it is missing. A block from outside is read with
// bounds; one too large to read is a failed paste, never a silent one.

#include "platform/core/String.h"

#include <functional>

class CArchive;
class COleDataObject;
class COleDataSource;
class CStalProfilKjoringRec;

class CStalProfilClipboard {
public:
    // A data source with the block that the writer writes under the
    // format; none when the writer answers FALSE. The caller owns it.
    static COleDataSource* Offer(const CString& strFormat, const std::function<BOOL(CArchive&)>& write);
    // The first of the table formats (in their registration order) that
    // the data offers and the filter accepts, pasted into the root; FALSE
    // when there is none, the root's tables may not be changed, or the
    // paste fails.
    static BOOL Paste(CStalProfilKjoringRec& rRoot, COleDataObject* pDataObject,
                      const std::function<bool(const CString&)>& accepts);
};
