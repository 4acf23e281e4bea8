#pragma once
// CStavKBList: the members (spans) of the continuous beam (list 111) and
// the list of its calculation elements (list 1263). It prints the span
// tables of the results: one row per member, numbered from 1.

#include "framework/records/QvRecordList.h"

class CKombQvRec;
class CQmtPrintFile;

class CStavKBList : public CQvRecordList {
    DECLARE_SERIAL(CStavKBList)
public:
    // The span displacements of the combination or, without one, their
    // extremes over all serviceability combinations: the vertical ones,
    // with bHorizontal the horizontal ones too. The first table of a
    // printout (rbFirst, which is cleared) has its own style.
    void PrintSpanDisplacements(CQmtPrintFile* pFile, BOOL bHorizontal, BOOL& rbFirst, CKombQvRec* pCombination);
    // The span forces of the combination or, without one, the extremes of
    // the limit state nKind; rbFirst as above.
    void PrintSpanForces(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, BOOL& rbFirst);
};
