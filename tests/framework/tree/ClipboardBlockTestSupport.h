#pragma once
// Blocks of the record clipboard that every paste must refuse with its
// message and without a change: a block one byte short, and a block one
// byte over the largest that is read.

#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ole/OleDataSource.h"

#include <vector>

inline std::vector<BYTE> OneByteShort(std::vector<BYTE> block)
{
    if (!block.empty())
        block.pop_back();
    return block;
}

// The block, padded with zeros.
inline std::vector<BYTE> OneByteOverTheLargest(std::vector<BYTE> block)
{
    block.resize(CQvRecordClipboard::kMaxBlockBytes + 1);
    return block;
}

// The bytes offered under the format, as the clipboard offers them, to the
// paste; what it answers.
template <class Paste>
auto PasteBytes(UINT nFormat, const std::vector<BYTE>& bytes, Paste paste)
{
    COleDataSource data;
    data.CacheGlobalData(nFormat, bytes);
    COleDataObject object;
    object.AttachSource(data);
    return paste(&object);
}
