/*
 * Builds steel beam documents for the model tests in the order the records depend on each other:
 * run record, steel kind and material, geometry, spans, then loads and combinations. The document
 * class does the record work, and the fixture adds table profiles and puts the steps together in
 * SteelBeam and AddGrowingSpans. Both share one geometry record among all the spans they append.
 * RunChecked comes last, since it sets the check options on the run just before calculating.
 */
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "resources/statics_resourcesIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalWarnings.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlProfil_I.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/steel/member/SteelMemberSupport.h"
#include "tests/support/TestBeamProgram.h"

#include <span>
#include <string_view>

IMPLEMENT_DYNCREATE(CKelvraTestDocument, CQmtDocument)

const CResourceModule& QvSteelgeomResources();
const CResourceModule& QvKelvraModelResources();

// Run() reads the root record, so the new run has to be installed with SetRootRecord before
// OnInitNew can be reached through it. The program is set even earlier, so that it is in place
// when the initialisation runs.
CKelvraTestDocument::CKelvraTestDocument()
{
    auto* pRun = new CStaalBjelkeQvRec;
    pRun->SetProgram(TestBeamProgram());
    SetRootRecord(pRun);
    Run()->OnInitNew();
}

// Only the message id is handed back for the warning bit and index; no box is opened here.
int CKelvraTestDocument::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}

void CKelvraTestDocument::StartSteel(int nGrade)
{
    // The kind is chosen before the material is fetched, because the fields written below include
    // those of CStaalMatQvRec, the steel material.
    Run()->SetProgramKind(EProgramKind::steel);
    CGenMatQvRec* pSteel = Run()->GetMaterial();
    // The grade goes in as typed input, while the moduli and the material factor are set directly
    // afterwards. In this order the three values below stand, whatever the grade entry put in
    // those fields.
    pSteel->PutFieldInt(nGrade, kTyped, nullptr, CStaalMatQvRec::fldGrade);
    pSteel->SetFieldFloat(210000.0f, CGenMatQvRec::fldModulus);
    pSteel->SetFieldFloat(80000.0f, CStaalMatQvRec::fldShearModulus);
    pSteel->SetFieldFloat(1.10f, CStaalMatQvRec::fldGammaM);
}

CStalGeomKBRec* CKelvraTestDocument::AddProfileGeometry(CStlProfil* pLibrary)
{
    auto* pList = static_cast<CStaalGeomKBList*>(List(QVL_GEOMETRIES));
    pList->NewGeometry();
    // NewGeometry returns nothing that is used here, so the new record is found as the last one:
    // with two geometries already present the count becomes 3 and the index 2.
    const int nIndex = pList->GetCount() - 1;
    CStalGeomKBInfo info;
    info.SetRecord(dynamic_cast<CStalGeomKBRec*>(pList->GetAt(nIndex)));
    // A failed EXPECT_TRUE marks the test as failed but does not stop it, so the record is still
    // returned. It is fetched again by index, which gives the caller what the list holds after the
    // profile was applied.
    EXPECT_TRUE(info.ApplyProfil(pLibrary));
    return dynamic_cast<CStalGeomKBRec*>(pList->GetAt(nIndex));
}

CStavQvElem* CKelvraTestDocument::AppendSpan(float length, CTGeomQvRec* pGeometry)
{
    return steelinput::AppendSpan(*Run(), length, pGeometry);
}

// Gives null when the member at the index is of another class than the steel span.
CVuraDeelkStavElem* CKelvraTestDocument::SteelSpan(int nIndex) const
{
    return dynamic_cast<CVuraDeelkStavElem*>(List(QVL_MEMBERS)->GetAt(nIndex));
}

CLastKBRec* CKelvraTestDocument::AddUniformLoadCase(const char* pszName, float q)
{
    return steelinput::AddUniformLoadCase(*Run(), pszName, q);
}

CKombQvRec* CKelvraTestDocument::AddCombination(int nType, const char* pszName)
{
    return steelinput::AddCombination(*Run(), nType, pszName);
}

void CKelvraTestDocument::AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor,
                                   float minFactor)
{
    steelinput::AddEntry(pCombination, pCase, nKind, maxFactor, minFactor);
}

KelvraModelTest::KelvraModelTest()
    : staticsStrings(QvStaticsResources()), geometryStrings(QvSteelgeomResources()),
      programStrings(QvKelvraModelResources())
{
    // A message box that a test has not scripted is answered with OK.
    responder.SetFallbackAnswer(IDOK);
}

namespace {

// The row of the name, added to the table as a profile of the class.
template <class TProfil>
CStlProfil* AddRow(CSteelTableDocument& rTable, std::span<const SIProfilRow> rows, const char* pszName)
{
    for (const SIProfilRow& row : rows) {
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address.
        if (std::string_view(row.pszName) != pszName)
            continue;
        auto* pProfil = rTable.Add<TProfil>(row.pszName);
        StoreIProfilRow(*pProfil, row);
        return pProfil;
    }
    // A name that is not among the rows adds nothing to the table and gives null.
    return nullptr;
}

} // namespace

// AddRow does not look for the name in the table first, so calling this twice with one name adds
// twice.
CStlProfil* KelvraModelTest::AddIpe(const char* pszName)
{
    return AddRow<CStlProfil_I>(table, kIpeRows, pszName);
}

CStlProfil* KelvraModelTest::AddHea(const char* pszName)
{
    return AddRow<CStlHEAProfil>(table, kHeaTestRows, pszName);
}

DocumentPtr<CKelvraTestDocument> KelvraModelTest::SteelBeam(int nSpans, float length, CStlProfil* pProfil)
{
    DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
    doc->StartSteel(3);
    // IPE 300 is added to the table only when no profile is passed; a caller's own profile leaves
    // the table as it was.
    CStalGeomKBRec* pGeometry = doc->AddProfileGeometry(pProfil ? pProfil : AddIpe("IPE 300"));
    for (int i = 0; i < nSpans; ++i)
        doc->AppendSpan(length, pGeometry);
    return doc;
}

CStalGeomKBRec* KelvraModelTest::AddGrowingSpans(CKelvraTestDocument& doc, int nSpans, float length)
{
    // IPE 160 goes in first and the larger ones follow in rising order, so each later row of the
    // table is a bigger section than the one the spans start with. The document must already be
    // started as steel, as this is not done here.
    CStalGeomKBRec* pGeometry = doc.AddProfileGeometry(AddIpe("IPE 160"));
    for (const char* pszName : {"IPE 180", "IPE 200", "IPE 220", "IPE 240", "IPE 270"})
        AddIpe(pszName);
    for (int s = 0; s < nSpans; ++s)
        doc.AppendSpan(length, pGeometry)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    return pGeometry;
}

int KelvraModelTest::RunChecked(CKelvraTestDocument& doc, BOOL bCheckOn, int nMethod, BOOL bIncrease)
{
    CStaalBjelkeQvRec* pRun = doc.Run();
    // Mode and method stay on the run after the call, so each call sets both again and does not
    // inherit the choices of the previous one.
    pRun->SetCheckMode(bCheckOn, FALSE, 0);
    pRun->SetCheckMethod(nMethod, bIncrease);
    return pRun->RunCalculation(FALSE, FALSE, FALSE);
}

// Filters the member's section list by class, so records of other classes in it are left out. The
// member must not be null.
std::vector<CStalTverrsnitt*> SteelPointsOf(CStavQvElem* pMember)
{
    return RecordsOfClass<CStalTverrsnitt>(pMember->GetChildListById(QVL_SECTIONS));
}
