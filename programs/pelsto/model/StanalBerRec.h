#pragma once
// CStanalBerRec: the calculation choices of a cross-section run (list
// 1011): elastic or plastic calculation (plastic by default), whether the
// concentrated load on the web is calculated, and whether the section may
// move to a larger profile of its table until it holds. It also runs the
// calculation: the member check over every set of section forces, then
// the web check. A change of the choices keeps the document's results.
// Files before version 616 lack the concentrated-load choice.

#include "framework/records/QvRecord.h"

class CStanalBerRec : public CQvRecord {
    DECLARE_SERIAL(CStanalBerRec)
public:
    enum : int { fldKind = 0, fldKonsLast = 1, fldIncrease = 2 };
    enum : int { kindElastic = 0, kindPlastic = 1 };
    static constexpr int kFirstVersionWithKonsLast = 616;

    // The member has an I-profile whose web the concentrated load can be
    // checked on.
    BOOL IsKonsLastPossible();
    // The member check, then the web check when chosen and possible; 1
    // when the member check held its run, else 0. A web check that does
    // not run leaves its forces marked not computed.
    int Calculate();

    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    int m_nKind = kindPlastic;
    BOOL m_bKonsLast = FALSE;
    BOOL m_bIncrease = FALSE;
};
