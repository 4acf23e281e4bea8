#pragma once
// CEnkLastKBList: the single loads of a continuous-beam load case (lists
// 118 and 151); its load case creates the record of each kind.

#include "framework/records/QvRecordList.h"

class CEnkLastKBList : public CQvRecordList {
    DECLARE_SERIAL(CEnkLastKBList)
};
