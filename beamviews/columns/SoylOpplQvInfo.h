#pragma once
// CSoylOpplQvInfo: the form binding of one column geometry of the run:
// column i shows field i (0 the name, 1 the kind, 2 the length, 3 the
// second moment, 4 the fixity at the far end, 5 the modulus, 6 the width,
// 7 the height or wall thickness, 8 and 9 the outer and inner diameter).

#include "framework/binding/QvSpreadInfo.h"

class CBeamRunLink;

class CSoylOpplQvInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumnCount = 10;

    ~CSoylOpplQvInfo() override;

    // The column geometry becomes the row; the first binding maps the
    // columns. None is ignored.
    virtual void SetRecord(CQvRecord* pColumn);
    // The column geometry at that place of the run's list; nothing bound
    // when there is none.
    virtual void SetRecordByIndex(CBeamRunLink* pRun, int nIndex);
};
