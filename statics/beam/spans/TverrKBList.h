#pragma once
// CTverrKBList: the cross-section points of a continuous-beam span (list
// 113). A point's row is open in the span's grid, and printed, only while
// the section division presents it (point field 1).

#include "framework/records/QvRecordList.h"

class CKombQvRec;
class CQmtPrintFile;

class CTverrKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrKBList)
public:
    BOOL IsCellEnabled(int nFieldId, int nIndex) override;
    // The span's number, then a table of the section forces of its
    // presented points for the combination (or, without one, the extremes
    // of the limit state nKind), in the columns of the section-force view
    // of the running program; the horizontal plane's only with
    // bHorizontal. The first table of a printout (rbFirst, which is
    // cleared) has its own style.
    void PrintSectionTable(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, int nMemberIndex,
                           BOOL bHorizontal, BOOL& rbFirst);
};
