#pragma once
// CKombinasjonerKBListInfo: the load combinations of the run as a list,
// one row per combination: column 0 its name.

#include "statics/beam/run/RunListInfo.h"

class CKombinasjonerKBListInfo : public CRunListInfo {
public:
    enum : int { colName };

    CKombinasjonerKBListInfo();
};
