#pragma once
// CQvLargeMemFile: the memory file that keeps a print file while it is
// written, growing in large steps so that big printouts do not copy their
// bytes over and over.

#include "platform/core/MemFile.h"

class CQvLargeMemFile : public CMemFile {
    DECLARE_DYNAMIC(CQvLargeMemFile)
public:
    explicit CQvLargeMemFile(UINT nGrowBytes);
    // Closes the file when it is open.
    ~CQvLargeMemFile() override;
};
