#pragma once
// CStalAnalStavElem: the one member of a cross-section run (list 111). It
// carries the lengths and buckling choices, one section whose list 135
// holds the sets of section forces, the member capacity records of the
// sets (list 781, the moment factors typed in), and one concentrated load
// on the web. It is checked as the steel member is, each set as one
// combination, elastic or plastic as the calculation asks.

#include "steel/member/StalStavQvElem.h"

class CStaalMatAnalRec;

class CStalAnalStavElem : public CStalStavQvElem {
    DECLARE_SERIAL(CStalAnalStavElem)
public:
    // The member check of every set with the calculation kind (0 elastic,
    // 1 plastic), moving to larger profiles of the table when bIncrease; 1
    // when the check answered non-zero, else 0.
    int RunCheck(int nCalcKind, BOOL bIncrease);
    // After the check: a set whose results hold a number that is none (a
    // von Mises stress beyond the largest float, from a torsional moment
    // of 2.7e36 kNm) has all its results not computed, and the user is
    // told the set and the force whose stress is out of range, each set
    // once. FALSE when a set was refused.
    BOOL RefuseSetsOutOfRange();
    BOOL IsPlasticCalculation() override { return m_nCalcKind == 1; }
    // Every set is checked as an ultimate combination, or a fire
    // combination while the material lends its fire data.
    int CombinationTypeOf(CQvRecord* pCombination) override;
    CStaalMatAnalRec* GetAnalMaterial();

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Every member has its concentrated load: one is added to a new member
    // and to one read from a file without loads.
    void OnAttach(BOOL bLoadingOrReplaying) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;

private:
    int m_nCalcKind = 0;
};
