#pragma once
// Load combinations for the tests: a beam with named load cases of given
// categories, and the combination list written out as plain values (name,
// type, generated flag and entries) so that whole lists compare as tables.

#include "tests/statics/beam/BeamModelTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

class CKombinasjonerKBList;

struct SEntryRow {
    std::string loadCase;
    float maxFactor, minFactor, psi;
    int nKind;
    bool operator==(const SEntryRow&) const = default;
};

struct SCombinationRow {
    std::string name;
    int nType;
    bool bGenerated;
    std::vector<SEntryRow> entries;
    bool operator==(const SCombinationRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SEntryRow& row);
std::ostream& operator<<(std::ostream& os, const SCombinationRow& row);

// The combinations of the document as rows; factors rounded to 1e-4.
std::vector<SCombinationRow> CombinationRows(const CBeamDocument& doc);
CKombinasjonerKBList* Combinations(const CBeamDocument& doc);

struct SNewLoadCase {
    const char* pszName;
    int nCategory;
    bool bDominant;
};

class CombinationFixture : public BeamModelFixture {
protected:
    // A beam of one span with the load cases, in order.
    DocumentPtr<CBeamDocument> NewBeamWithLoadCases(std::initializer_list<SNewLoadCase> cases);
    // A combination the user made: one entry of the first load case.
    CKombQvRec* AddUserCombination(CBeamDocument& doc, const char* pszName, int nType);
};
