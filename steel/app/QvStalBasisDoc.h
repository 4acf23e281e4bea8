#pragma once
// CQvStalBasisDoc: the model document of the steel programs: it answers
// the check warnings of the steel members with their messages. Its file is
// that of the profile-library document.

#include "steel/app/QvProLibBasisDoc.h"

class CQvStalBasisDoc : public CQvProLibBasisDoc {
    DECLARE_DYNCREATE(CQvStalBasisDoc)
public:
    int ReportCheckWarnings(UINT nWarningBit, int nIndex) override;
};
