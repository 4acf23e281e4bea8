#pragma once
// CStavAvsPrismRec: a prismatic segment: field 0 refers to its cross-section
// geometry, which holds at every position.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/StavAvsnittRec.h"

class CStavAvsPrismRec : public CStavAvsnittRec {
    DECLARE_SERIAL(CStavAvsPrismRec)
public:
    CTGeomQvRec* GetGeometri(float x) override;
    // A validated put of field 0.
    void SetGeometri(CTGeomQvRec* pGeometry) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    CQvRecordPtr m_geometry;
};
