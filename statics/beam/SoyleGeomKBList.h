#pragma once
// CSoyleGeomKBList: the column geometries of the continuous beam (list
// 1235), which the supports of kinds 3 to 5 refer to.

#include "framework/records/QvRecordList.h"

class CSoyleGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CSoyleGeomKBList)
};
