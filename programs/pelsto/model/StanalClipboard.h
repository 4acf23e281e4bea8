#pragma once
// The clipboard of the cross-section program: its four formats, registered
// by name in this order (only this program uses these names, so the records
// copy between its documents only), and blocks that carry the rows of
// several bindings one after the other.

#include "platform/core/WinTypes.h"

#include <initializer_list>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvSpreadInfo;

class CStanalClipboard {
public:
    enum : int { formatMaterial, formatGeometry, formatForceSets, formatKonsLast, formatCount };

    static const char* FormatName(int nFormat);
    // The id of the format; the same for every call.
    static UINT Format(int nFormat);

    // One part of a block: its binding, and whether its rows are read into
    // the bound record (in place) or replace the bound list.
    struct SPart {
        CQvSpreadInfo* pInfo;
        bool bInPlace;
    };
    // The rows of the parts, in order, as one block of the format.
    static COleDataSource* CopyParts(std::initializer_list<SPart> parts, int nFormat);
    // The parts read back in the same order as one paste of the record
    // clipboard; FALSE without a block of the format, and FALSE with the
    // paste-failure message (nothing changed) for a block that does not
    // read or is larger than the largest.
    static BOOL PasteParts(std::initializer_list<SPart> parts, COleDataObject* pDataObject, int nFormat);
};
