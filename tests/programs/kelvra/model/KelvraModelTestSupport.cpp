#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/steelgeom/StaalGeomKBList.h"
#include "programs/steelgeom/StalGeomKBInfo.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalWarnings.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil_I.h"
#include "tests/steel/member/SteelMemberSupport.h"

#include <string_view>

IMPLEMENT_DYNCREATE(CKelvraTestDocument, CQmtDocument)

const CResourceModule& QvSteelgeomResources();
const CResourceModule& QvKelvraModelResources();

namespace {

constexpr DWORD kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
// A load's direction: downwards.
constexpr int kDownwards = 2;

} // namespace

CKelvraTestDocument::CKelvraTestDocument()
{
    SetRootRecord(new CStaalBjelkeQvRec);
    Run()->OnInitNew();
}

int CKelvraTestDocument::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}

void CKelvraTestDocument::StartSteel(int nGrade)
{
    Run()->SetProgramKind(CStaalBjelkeQvRec::kindSteel);
    CGenMatQvRec* pSteel = Run()->GetMaterial();
    pSteel->PutFieldInt(nGrade, kUserEntry, nullptr, CStaalMatQvRec::fldGrade);
    pSteel->SetFieldFloat(210000.0f, CGenMatQvRec::fldModulus);
    pSteel->SetFieldFloat(80000.0f, CStaalMatQvRec::fldShearModulus);
    pSteel->SetFieldFloat(1.10f, CStaalMatQvRec::fldGammaM);
}

CStalGeomKBRec* CKelvraTestDocument::AddProfileGeometry(CStlProfil* pLibrary)
{
    auto* pList = static_cast<CStaalGeomKBList*>(List(QVL_GEOMETRIES));
    pList->NewGeometry();
    const int nIndex = pList->GetCount() - 1;
    CStalGeomKBInfo info;
    info.SetRecord(dynamic_cast<CStalGeomKBRec*>(pList->GetAt(nIndex)));
    EXPECT_TRUE(info.ApplyProfil(pLibrary));
    return dynamic_cast<CStalGeomKBRec*>(pList->GetAt(nIndex));
}

CStavQvElem* CKelvraTestDocument::AppendSpan(float length, CTGeomQvRec* pGeometry)
{
    CQvRecordList* pList = List(QVL_MEMBERS);
    auto* pSpan = dynamic_cast<CStavQvElem*>(pList->GetRecordAt(pList->AddTail()));
    pSpan->PutFieldFloat(length, kUserEntry, nullptr, CStavQvElem::fldLength);
    if (pGeometry)
        pSpan->SetAvsnittGeometri(pGeometry, FALSE);
    return pSpan;
}

CVuraDeelkStavElem* CKelvraTestDocument::SteelSpan(int nIndex) const
{
    return dynamic_cast<CVuraDeelkStavElem*>(List(QVL_MEMBERS)->GetAt(nIndex));
}

CLastKBRec* CKelvraTestDocument::AddUniformLoadCase(const char* pszName, float q)
{
    CQvRecordList* pCases = List(QVL_LOADCASES);
    auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (int i = 0; i < List(QVL_MEMBERS)->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(List(QVL_MEMBERS)->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(0.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(kDownwards, CEnkLastQvRec::fldDirection);
    }
    return pCase;
}

CKombQvRec* CKelvraTestDocument::AddCombination(int nType, const char* pszName)
{
    CQvRecordList* pList = List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    return pCombination;
}

void CKelvraTestDocument::AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor,
                                   float minFactor)
{
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    pEntry->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldInt(nKind, CEnkKombQvRec::fldKind);
    pEntry->SetFieldFloat(maxFactor, CEnkKombQvRec::fldMaxFactor);
    pEntry->SetFieldFloat(minFactor, CEnkKombQvRec::fldMinFactor);
    pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldPsi);
}

KelvraModelTest::KelvraModelTest()
    : staticsStrings(QvStaticsResources()), geometryStrings(QvSteelgeomResources()),
      programStrings(QvKelvraModelResources())
{
    responder.SetFallbackAnswer(IDOK);
}

CStlProfil* KelvraModelTest::AddIpe(const char* pszName)
{
    for (const SIProfilRow& row : kIpeRows) {
        if (std::string_view(row.pszName) != pszName)
            continue;
        auto* pIpe = table.Add<CStlProfil_I>(row.pszName);
        StoreIProfilRow(*pIpe, row);
        return pIpe;
    }
    return nullptr;
}

DocumentPtr<CKelvraTestDocument> KelvraModelTest::SteelBeam(int nSpans, float length)
{
    DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
    doc->StartSteel(3);
    CStalGeomKBRec* pGeometry = doc->AddProfileGeometry(AddIpe("IPE 300"));
    for (int i = 0; i < nSpans; ++i)
        doc->AppendSpan(length, pGeometry);
    return doc;
}

CStalGeomKBRec* KelvraModelTest::AddGrowingSpans(CKelvraTestDocument& doc, int nSpans, float length)
{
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
    pRun->SetCheckMode(bCheckOn, FALSE, 0);
    pRun->SetCheckMethod(nMethod, bIncrease);
    return pRun->RunCalculation(FALSE, FALSE, FALSE);
}

std::vector<CStalTverrsnitt*> SteelPointsOf(CStavQvElem* pMember)
{
    return RecordsOfClass<CStalTverrsnitt>(pMember->GetChildListById(QVL_SECTIONS));
}
