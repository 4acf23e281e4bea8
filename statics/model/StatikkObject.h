#pragma once
// CStatikkObject: the statics object of an element (list 146, one record),
// which the program layer supplies through the element's administrator.
// The element forwards its statics questions to it; this base has no
// fields and answers neutrally.

#include "framework/records/QvRecord.h"

class CKombQvRec;
class CQvMatrise;
class CQvRecordList;

class CStatikkObject : public CQvRecord {
    DECLARE_SERIAL(CStatikkObject)
public:
    // A profile question with the member's stiffness list.
    virtual int QueryProfile(CQvRecordList* pStiffness, int nValue) { return 0; }
    virtual int StatikkQuery(int a, int b) { return 0; }
    // Takes the span displacements of the combination (or of all).
    virtual int CollectSpanDisplacements(CKombQvRec* pCombination, BOOL bAll) { return 0; }
    // The string id of an input error of the member, 0 when valid.
    virtual UINT CheckMemberInput() { return 0; }
    // The number of moment releases in the plane.
    virtual int CountHinges(int nPlane) { return 0; }
    // The element's cross-section points were laid out anew.
    virtual void OnSnittChanged() {}
    // The 1 x n transfer of end forces to the supports, or none.
    virtual const CQvMatrise* GetTransferMatrix() { return nullptr; }
};
