#pragma once
// CKSnittDelRec: the section division of a member (list 123): which points
// the member presents beside those of its regular layout.

#include "framework/records/QvRecord.h"

class CStavQvElem;

class CKSnittDelRec : public CQvRecord {
    DECLARE_SERIAL(CKSnittDelRec)
public:
    // Adds the division's own cross-section points to the member.
    virtual void ApplyDivision(CStavQvElem* pMember) {}
};
