#pragma once
// CSoylOpplSlbjInfo: the grid binding of one column at a support of a steel
// run: columns 0 to 5 show its name, type, length, Is, fixity at the far
// end and Es. It writes and reads the column's clipboard row and links a
// library profile to the column.

#include "framework/binding/QvSpreadInfo.h"

class CProLibProfil;
class CSoylOpplSlbjElem;

class CSoylOpplSlbjInfo : public CQvSpreadInfo {
public:
    enum : int { colName, colType, colLength, colInertia, colFixity, colModulus, colCount };

    // The column becomes the main source; the columns are mapped on first
    // use. None is ignored.
    void SetRecord(CSoylOpplSlbjElem* pColumn);
    // Links the run's copy of the library profile to the bound column;
    // FALSE when the run makes no copy of it or the column refuses it.
    BOOL SetProfil(CProLibProfil* pLibraryProfil);
};
