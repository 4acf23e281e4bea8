#pragma once
// CBlankeRecord: the number of blank lines of one text type of the printout.

#include "framework/records/QvRecord.h"

class CBlankeRecord : public CQvRecord {
    DECLARE_SERIAL(CBlankeRecord)
public:
    enum : int { F_BLANKLINES = 0 };

    void DoFieldExchange(CQvDataExchange* pDX) override;

    int m_nBlankLines = 0;
};
