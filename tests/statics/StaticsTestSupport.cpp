/*
 * Supplies a run record, result records and a document from which statics tests build their
 * models. Constructing CStaticsDocument installs the run record as its root and fills it with the
 * model lists; the Add functions then append records to those lists and set their fields.
 * CTestRunRecord chooses the class for each list, and tests steer it through its public tables.
 * The result records keep one plain number, so a superposition can be checked by hand.
 */
#include "StaticsTestSupport.h"

#include "framework/app/QvAppInfo.h"
#include "framework/records/QvDataExchange.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/TGeomQvRec.h"

#include <gtest/gtest.h>

#include <algorithm>

IMPLEMENT_SERIAL(CTestRunRecord, CTekKjoringRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTestWorkLoadCase, CLastQvRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTestWorkCombination, CKombQvRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTestLoadResult, CTLastSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTestCombResult, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CTestPointAdmin, CAppAdministrator)

bool CTestCombResult::s_bRefuse = false;

IMPLEMENT_DYNCREATE(CStaticsDocument, CQmtDocument)

CStaticsDocument::CStaticsDocument()
{
    // The root must be set first, because Run() is a cast of the root record and OnInitNew fills
    // the lists that the Add functions look up.
    SetRootRecord(new CTestRunRecord);
    Run()->OnInitNew();
}

// Ids that already have a list after the base call keep it, so a second call adds nothing and
// existing records stay where they are.
void CTestRunRecord::OnInitNew()
{
    CTekKjoringRec::OnInitNew();
    for (const int nListId : {QVL_MATERIALS, QVL_GEOMETRIES, QVL_MEMBERS, QVL_NODES, QVL_LOADCASES, QVL_COMBINATIONS,
                              QVL_COLUMNS, QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS, QVL_WORKMEMBERS, QVL_WORKNODES})
        if (!m_lists.Contains(nListId))
            m_lists.Add(this, nListId, new CQvRecordList);
}

// The base decides first and handles rFlags; the version is compared only if it agrees. With an
// application format version of 510, a file of version 510 passes and one of 511 gives FALSE.
BOOL CTestRunRecord::GetFormatFlags(DWORD& rFlags)
{
    return CTekKjoringRec::GetFormatFlags(rFlags) && GetFileVersion() <= CQvAppInfo::Get().GetFormatVersion();
}

// Putting an id into missingLists makes this return null, which lets a test play a run without
// that list. The new list is not entered in m_lists here.
CQvRecordList* CTestRunRecord::CreateRecordList(int nListId)
{
    return missingLists.contains(nListId) ? nullptr : new CQvRecordList;
}

// Runs the factory stored for the type on each call and returns null for a type without one. An
// entry must hold a callable, since calling an empty std::function throws.
CAppAdministrator* CTestRunRecord::CreateAppAdministrator(int nElemTypeId)
{
    const auto it = admins.find(nElemTypeId);
    return it == admins.end() ? nullptr : it->second();
}

// The list is translated to its id, and a factory in records wins over the switch. A replacement
// for a list that the Add functions fill must still derive from the class they cast to with
// static_cast.
CQvRecord* CTestRunRecord::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (const auto it = records.find(m_lists.IdOf(pList)); it != records.end())
        return it->second();
    switch (m_lists.IdOf(pList)) {
    case QVL_MATERIALS:
        return new CGenMatQvRec;
    case QVL_GEOMETRIES:
        return new CTGeomQvRec;
    case QVL_MEMBERS:
    case QVL_WORKMEMBERS:
        return new CStavQvElem;
    case QVL_NODES:
    case QVL_WORKNODES:
        return new CKnuteQvElem;
    case QVL_LOADCASES:
        return new CLastQvRec;
    case QVL_COMBINATIONS:
        return new CKombQvRec;
    // Working load cases and combinations need classes of their own, since IsWorkingCopy must
    // return TRUE for them; working members and nodes share the plain classes above.
    case QVL_WORKLOADCASES:
        return new CTestWorkLoadCase;
    case QVL_WORKCOMBINATIONS:
        return new CTestWorkCombination;
    default:
        return CTekKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
    }
}

// runLongTerm alone decides: a negative value returns FALSE and leaves both outputs untouched,
// while 0 counts as a default that is set.
BOOL CTestRunRecord::GetDefaultEntryFactors(float& rLongTerm, float& rCrack)
{
    if (runLongTerm < 0)
        return FALSE;
    rLongTerm = runLongTerm;
    rCrack = runCrack;
    return TRUE;
}

// Adds factor times the nested value: 10 with a nested 4 and factor 1.5 becomes 16. A nested
// result of another class adds nothing but still reports 1.
int CTestCombResult::AddCombination(CTKombSnittRec* pNested, float factor, int nPass)
{
    // Counted before the refusal check, so a refused call shows up in steps although it returns 0
    // and leaves the value alone.
    ++steps;
    if (s_bRefuse)
        return 0;
    if (auto* pOther = dynamic_cast<CTestCombResult*>(pNested))
        value += factor * pOther->value;
    return 1;
}

// Works as AddCombination does, but takes its value from a CTestLoadResult. The entry kind and the
// pass have no influence on the sum.
int CTestCombResult::AddLoadCase(CTLastSnittRec* pLoadCase, int nEntryKind, float factor, int nPass)
{
    ++steps;
    if (s_bRefuse)
        return 0;
    if (auto* pResult = dynamic_cast<CTestLoadResult*>(pLoadCase))
        value += factor * pResult->value;
    return 1;
}

// Keeps the larger of the two values: from 0, combinations of -5 and 3 leave 3. It neither counts
// a step nor heeds s_bRefuse.
int CTestCombResult::UpdateExtremes(CTKombSnittRec* pCombination, int nFlag)
{
    if (auto* pOther = dynamic_cast<CTestCombResult*>(pCombination))
        value = std::max(value, pOther->value);
    return 1;
}

// Extremes share the class of the combination results because UpdateExtremes compares two
// CTestCombResult objects. Other list ids get null.
CQvRecord* CTestPointAdmin::CreateChildRecord(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_SECTIONLOADRESULTS:
        return new CTestLoadResult;
    case QVL_SECTIONCOMBRESULTS:
    case QVL_SECTIONEXTREMES:
        return new CTestCombResult;
    default:
        return nullptr;
    }
}

CKnuteQvElem* CStaticsDocument::AddNode(float x)
{
    CQvRecordList* pNodes = List(QVL_NODES);
    auto* pNode = static_cast<CKnuteQvElem*>(pNodes->GetRecordAt(pNodes->AddTail()));
    pNode->SetFieldFloat(x, CKnuteQvElem::fldX);
    return pNode;
}

CStavQvElem* CStaticsDocument::AddMember(CKnuteQvElem* pStart, CKnuteQvElem* pEnd)
{
    CQvRecordList* pMembers = List(QVL_MEMBERS);
    auto* pMember = static_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
    // The nodes are put as user entries with validation afterwards, unlike the coordinate in
    // AddNode. No length is written here; that is left to the handling of these entries.
    pMember->PutFieldRecord(pStart, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldStartNode);
    pMember->PutFieldRecord(pEnd, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldEndNode);
    return pMember;
}

CLastQvRec* CStaticsDocument::AddLoadCase(const char* pszName)
{
    CQvRecordList* pCases = List(QVL_LOADCASES);
    auto* pCase = static_cast<CLastQvRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    return pCase;
}

CKombQvRec* CStaticsDocument::AddCombination(int nType, const char* pszName)
{
    // A new combination joins with the default type; the user then picks one.
    CQvRecordList* pCombinations = List(QVL_COMBINATIONS);
    auto* pCombination = static_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->AddTail()));
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    pCombination->PutFieldInt(nType, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CKombQvRec::fldType);
    return pCombination;
}

CEnkKombQvRec* CStaticsDocument::AddEntry(CKombQvRec* pCombination, CLastQvRec* pLoadCase, float factor, int nKind)
{
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    auto* pEntry = static_cast<CEnkKombQvRec*>(pEntries->GetRecordAt(pEntries->AddTail()));
    pEntry->SetFieldRecord(pLoadCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMaxFactor);
    // The kind goes in last, as a user entry, so that its handling finds the load case and the
    // factor already in place.
    pEntry->PutFieldInt(nKind, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CEnkKombQvRec::fldKind);
    return pEntry;
}

std::vector<CQvRecord*> Records(CQvRecordList* pList)
{
    return RecordsOf(pList);
}

std::vector<float> Positions(CStavQvElem* pMember)
{
    std::vector<float> positions;
    for (CQvRecord* pRecord : Records(pMember->GetChildListById(QVL_SECTIONS)))
        positions.push_back(pRecord->GetFieldFloat(CQvTverrElem::fldPosition));
    return positions;
}

// One pointer is added per record, without filtering, so index n of the result belongs to record n
// of the list.
std::vector<CQvRecord*> References(CQvRecordList* pList)
{
    std::vector<CQvRecord*> references;
    for (CQvRecord* pRecord : Records(pList))
        references.push_back(pRecord->GetFieldRecord(0));
    return references;
}

// The bytes of a record's fields start right after the first appearance of
// its class name.
std::size_t FieldsOf(const std::string& bytes, const std::string& className)
{
    // A name of 14 characters found at offset 10 gives 24. The second search starts one byte
    // further on and also catches the name inside a longer one, where the offset would be
    // ambiguous. EXPECT is used because ASSERT needs a function returning void, so the function
    // still returns after a failure.
    const std::size_t at = bytes.find(className);
    EXPECT_NE(at, std::string::npos) << className;
    EXPECT_EQ(bytes.find(className, at + 1), std::string::npos) << className << " appears once";
    return at + className.size();
}
