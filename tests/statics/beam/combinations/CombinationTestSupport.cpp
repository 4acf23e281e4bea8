/*
 * Turns a document's load combinations into plain rows and builds small beams with load cases and
 * user combinations for the tests. CombinationRows walks the combination list and each
 * combination's entry list, copying field values into SCombinationRow and SEntryRow, so that tests
 * compare values and not records. The two stream operators print the same rows as text. The
 * fixture methods go the other way, from plain values to records; AddUserCombination takes its
 * load case from index 0 of the document's list, so the cases are added before it is called.
 */
#include "tests/statics/beam/combinations/CombinationTestSupport.h"

#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"

#include <cmath>

namespace {

float Rounded(float value)
{
    return std::round(value * 10000.0f) / 10000.0f;
}

} // namespace

std::ostream& operator<<(std::ostream& os, const SEntryRow& row)
{
    return os << "{" << row.loadCase << " " << row.maxFactor << " " << row.minFactor << " " << row.psi << " "
              << row.nKind << "}";
}

std::ostream& operator<<(std::ostream& os, const SCombinationRow& row)
{
    os << "\n\"" << row.name << "\" type " << row.nType << (row.bGenerated ? " generated" : "") << ":";
    for (const SEntryRow& entry : row.entries)
        os << " " << entry;
    return os;
}

CKombinasjonerKBList* Combinations(const CBeamDocument& doc)
{
    // The result is null when the list is of another class.
    return dynamic_cast<CKombinasjonerKBList*>(doc.List(QVL_COMBINATIONS));
}

std::vector<SCombinationRow> CombinationRows(const CBeamDocument& doc)
{
    std::vector<SCombinationRow> rows;
    CQvRecordList* pList = doc.List(QVL_COMBINATIONS);
    for (int i = 0; i < pList->GetCount(); ++i) {
        CQvRecord* pCombination = pList->GetAt(i);
        SCombinationRow row{std::string(pCombination->GetFieldString(CKombQvRec::fldName)),
                            pCombination->GetFieldInt(CKombQvRec::fldType), pCombination->GetFieldInt(2) != 0, {}};
        CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
        for (int j = 0; j < pEntries->GetCount(); ++j) {
            CQvRecord* pEntry = pEntries->GetAt(j);
            // An entry can be without a load case; its row then shows "(ingen)" in place of a
            // name.
            CQvRecord* pCase = pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase);
            row.entries.push_back({pCase ? std::string(pCase->GetFieldString(CLastQvRec::fldName)) : "(ingen)",
                                   Rounded(pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor)),
                                   Rounded(pEntry->GetFieldFloat(CEnkKombQvRec::fldMinFactor)),
                                   Rounded(pEntry->GetFieldFloat(CEnkKombQvRec::fldPsi)),
                                   pEntry->GetFieldInt(CEnkKombQvRec::fldKind)});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

DocumentPtr<CBeamDocument> CombinationFixture::NewBeamWithLoadCases(std::initializer_list<SNewLoadCase> cases)
{
    auto doc = NewBeam({5000});
    for (const SNewLoadCase& loadCase : cases) {
        CLastKBRec* pCase = doc->AddLoadCase(loadCase.pszName);
        pCase->SetFieldInt(loadCase.nCategory, CLastKBRec::fldCategory);
        pCase->SetFieldInt(loadCase.bDominant, CLastKBRec::fldDominant);
    }
    return doc;
}

CKombQvRec* CombinationFixture::AddUserCombination(CBeamDocument& doc, const char* pszName, int nType)
{
    CKombQvRec* pCombination = doc.AddCombination(nType);
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    // AddTail gives a position, which GetRecordAt turns into the new entry.
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    pEntry->SetFieldRecord(doc.List(QVL_LOADCASES)->GetAt(0), CEnkKombQvRec::fldLoadCase);
    // The minimum factor, psi and kind keep the values a new entry has.
    pEntry->SetFieldFloat(1.2f, CEnkKombQvRec::fldMaxFactor);
    return pCombination;
}
