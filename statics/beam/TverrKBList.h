#pragma once
// CTverrKBList: the cross-section points of a continuous-beam span (list
// 113). A point's row is open in the span's grid only while the section
// division presents it (point field 1).

#include "framework/records/QvRecordList.h"

class CTverrKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrKBList)
public:
    BOOL IsCellEnabled(int nFieldId, int nIndex) override;
};
