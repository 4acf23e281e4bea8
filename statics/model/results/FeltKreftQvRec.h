#pragma once
// CFeltKreftQvRec: the forces of a member's span for one combination (list
// 124 of the member; its first two records are the extremes of the
// ultimate and serviceability limit states and refer to nothing).

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CTKombSnittRec;

class CFeltKreftQvRec : public CQvResultRec {
    DECLARE_SERIAL(CFeltKreftQvRec)
public:
    virtual int ResetResult() { return 1; }
    // Takes the combination result (or extreme record) of the point with index
    // nSection of nCount, at position x.
    virtual int UpdateFromSection(CTKombSnittRec* pSection, int nSection, int nCount, float x, int nIndex)
    {
        return 1;
    }

protected:
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
