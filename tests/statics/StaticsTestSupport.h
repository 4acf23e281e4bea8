#pragma once
// A statics model for the tests: a run record that owns the model lists and
// the working-copy lists, makes plain lists for every other id, and takes
// administrators from a table; working copies of a load case and of a
// combination; result records that add up one value each, so that the
// superposition can be checked; and a document with such a root.

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "tests/framework/DocumentTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/AppAdministrator.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/TExtrBDSnittRec.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"
#include "statics/model/TekKjoringRec.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CTestRunRecord : public CTekKjoringRec {
    DECLARE_SERIAL(CTestRunRecord)
public:
    // The framework's lists, then the model lists and the working copies.
    void OnInitNew() override;
    CQvRecordList* List(int nListId) { return m_lists.Find(nListId); }

    CQvRecordList* CreateRecordList(int nListId) override;
    CAppAdministrator* CreateAppAdministrator(int nElemTypeId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    BOOL GetFormatFlags(DWORD& rFlags) override;
    void AddCombinationChoice(CKombQvRec* pCombination) override { choices.push_back(pCombination); }
    void RemoveCombinationChoice(CKombQvRec* pCombination) override { std::erase(choices, pCombination); }
    void ClearCombinationChoices() override { choices.clear(); }
    BOOL UsesExtraEntryFactors() override { return bExtraFactors; }
    BOOL GetDefaultEntryFactors(float& rLongTerm, float& rCrack) override;

    // Administrators by element type; list ids the run makes no list for.
    std::map<int, std::function<CAppAdministrator*()>> admins;
    // Record classes by list id in place of the plain ones.
    std::map<int, std::function<CQvRecord*()>> records;
    std::set<int> missingLists;
    std::vector<CKombQvRec*> choices;
    BOOL bExtraFactors = FALSE;
    // The run's defaults of entry fields 5 and 6; none when negative.
    float runLongTerm = -1, runCrack = -1;

private:
    CQvOwnedLists m_lists;
};

// The working copies of a calculation.
class CTestWorkLoadCase : public CLastQvRec {
    DECLARE_SERIAL(CTestWorkLoadCase)
public:
    BOOL IsWorkingCopy() override { return TRUE; }
};

class CTestWorkCombination : public CKombQvRec {
    DECLARE_SERIAL(CTestWorkCombination)
public:
    BOOL IsWorkingCopy() override { return TRUE; }
};

// A load-case result holding one value.
class CTestLoadResult : public CTLastSnittRec {
    DECLARE_SERIAL(CTestLoadResult)
public:
    double value = 0;
};

// A combination result that adds up factor x value; it refuses when asked
// to and counts the steps it took.
class CTestCombResult : public CTExtrBDSnittRec {
    DECLARE_SERIAL(CTestCombResult)
public:
    void ResetResult() override { value = 0; }
    int AddCombination(CTKombSnittRec* pNested, float factor, int nPass) override;
    int AddLoadCase(CTLastSnittRec* pLoadCase, int nEntryKind, float factor, int nPass) override;
    int UpdateExtremes(CTKombSnittRec* pCombination, int nFlag) override;
    double value = 0;
    int steps = 0;
    static bool s_bRefuse;
};

// Gives cross-section points the adding result records.
class CTestPointAdmin : public CAppAdministrator {
    DECLARE_DYNCREATE(CTestPointAdmin)
public:
    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override;
};

class CStaticsDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CStaticsDocument)
public:
    CStaticsDocument();
    CTestRunRecord* Run() const { return static_cast<CTestRunRecord*>(GetRootRecord()); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }

    CKnuteQvElem* AddNode(float x);
    // A member between the nodes, its length from them.
    CStavQvElem* AddMember(CKnuteQvElem* pStart, CKnuteQvElem* pEnd);
    CLastQvRec* AddLoadCase(const char* pszName);
    CKombQvRec* AddCombination(int nType, const char* pszName);
    // An entry whose criterion the user picked (with the factors it sets).
    CEnkKombQvRec* AddEntry(CKombQvRec* pCombination, CLastQvRec* pLoadCase, float factor, int nKind = 0);
};

// The records of a list.
std::vector<CQvRecord*> Records(CQvRecordList* pList);
// The positions of a member's cross-section points.
std::vector<float> Positions(CStavQvElem* pMember);
// The records that the results of a list refer to (field 0), in order.
std::vector<CQvRecord*> References(CQvRecordList* pList);
// Where the fields of the only record of a class begin in a file: right
// after the class name.
std::size_t FieldsOf(const std::string& bytes, const std::string& className);

const CResourceModule& QvFrameworkResources();

// Where the time of the save lies in a document file: number, marker,
// type, norm and language, created, "ABC".
constexpr std::size_t kSavedTimeOffset = 4 + 27 + 12 + 4 + 4;

// Statics documents opened and saved through a document template, with a
// responder that takes the message boxes.
class StaticsDocumentFixture : public ::testing::Test {
protected:
    virtual DocumentPtr<CStaticsDocument> NewDocument()
    {
        return DocumentPtr<CStaticsDocument>(static_cast<CStaticsDocument*>(docTemplate.OpenDocumentFile(nullptr)));
    }
    virtual DocumentPtr<CStaticsDocument> Open(const std::string& path)
    {
        return DocumentPtr<CStaticsDocument>(static_cast<CStaticsDocument*>(docTemplate.OpenDocumentFile(path.c_str())));
    }

    CResourceModuleScope strings{QvFrameworkResources()};
    TempConfigRoot configRoot;
    CPlainAppInfo app;
    CScriptedResponder responder;
    CQvMultiDocTemplate docTemplate{100, RUNTIME_CLASS(CStaticsDocument), nullptr, nullptr};
    ScratchDir dir;
};
