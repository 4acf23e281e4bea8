#pragma once
// CStalGeomKBInfo: one steel geometry of the beam in columns: for views and
// the printout columns 0 to 8 (fields 0 to 8) with the rotation in column
// 13 and the U/V choice in column 14; for the clipboard the name, the
// section values and the rotation only.

#include "framework/binding/QvSpreadInfo.h"

class CProLibProfil;
class CStalGeomKBRec;

class CStalGeomKBInfo : public CQvSpreadInfo {
public:
    enum : int { colRotation = 13, colUseUV = 14 };

    void SetRecord(CStalGeomKBRec* pGeometry);
    // The geometry at the index of the run's list 112.
    void SetRecordByIndex(CQvRecord* pRun, int nIndex);
    void SetClipboardRecord(CStalGeomKBRec* pGeometry);
    CStalGeomKBRec* GetGeometry() const;
    // Links the profile, first turning the bound record into the shape of
    // the profile; 1 when linked.
    BOOL ApplyProfil(CProLibProfil* pProfil);
};
