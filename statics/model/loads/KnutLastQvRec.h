#pragma once
// CKnutLastQvRec: a load on a node (list 125 of a load case). The kind
// (field 0) selects the record class; fields 2 to 4 are values of the
// program layer.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

class CKnuteQvElem;

class CKnutLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CKnutLastQvRec)
public:
    enum : int { fldKind = 0, fldNode = 1, fldValue2 = 2, fldValue3 = 3, fldValue = 4 };

    CKnuteQvElem* GetNode();
    // The string id of an input error, 0 when valid.
    virtual UINT CheckLoad() { return 0; }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    int m_nKind = 0;
    CQvRecordPtr m_node;
    int m_nValue2 = 0;
    int m_nValue3 = 0;
    float m_fValue = 0;
};
