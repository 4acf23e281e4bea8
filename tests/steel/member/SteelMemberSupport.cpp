#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvRecordList.h"
#include "platform/core/String.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibGeomQvRec.h"

IMPLEMENT_SERIAL(CSteelMemberRun, CTestRunRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CSteelMemberDocument, CQmtDocument)
IMPLEMENT_SERIAL(CPlasticStavElem, CStalStavQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

// The open profile tables of the running test.
CProLibProfilTabell* g_pOpenTable = nullptr;

CProLibProfil* FindInOpenTable(CProLibProfil* pCopy)
{
    for (POSITION pos = g_pOpenTable ? g_pOpenTable->GetHeadPosition() : nullptr; pos;)
        if (auto* pProfil = dynamic_cast<CProLibProfil*>(g_pOpenTable->GetNextRecord(pos));
            pProfil && pProfil->IsEqualProfil(pCopy))
            return pProfil;
    return nullptr;
}

} // namespace

void CSteelMemberRun::OnInitNew()
{
    CTestRunRecord::OnInitNew();
    if (m_pCopies)
        return;
    m_pCopies = new CQvRecordList;
    m_pCopies->SetDeletedByOwner(TRUE);
    AddSubList(m_pCopies);
}

CQvRecordList* CSteelMemberRun::GetChildListById(int nListId)
{
    return nListId == CProLibGeomQvRec::kCopyListId ? m_pCopies : CTestRunRecord::GetChildListById(nListId);
}

int CSteelMemberRun::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pCopies ? CProLibGeomQvRec::kCopyListId : CTestRunRecord::GetChildListId(pList);
}

CSteelMemberDocument::CSteelMemberDocument()
{
    auto* pRun = new CSteelMemberRun;
    pRun->records[QVL_MEMBERS] = [] { return new CStalStavQvElem; };
    pRun->records[QVL_GEOMETRIES] = [] { return new CStalGeomQvRec; };
    pRun->records[QVL_MATERIALS] = [] { return new CStaalMatQvRec; };
    SetRootRecord(pRun);
    pRun->OnInitNew();
}

int CSteelMemberDocument::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}

CStaalMatQvRec* CSteelMemberDocument::AddSteel(double fy)
{
    CQvRecordList* pList = List(QVL_MATERIALS);
    auto* pSteel = static_cast<CStaalMatQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pSteel->SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
    pSteel->SetFieldFloat(float(fy), CStaalMatQvRec::fldYield);
    pSteel->SetFieldFloat(210000.0f, CGenMatQvRec::fldModulus);
    pSteel->SetFieldFloat(80000.0f, CStaalMatQvRec::fldShearModulus);
    pSteel->SetFieldFloat(1.10f, CStaalMatQvRec::fldGammaM);
    return pSteel;
}

CStalGeomQvRec* CSteelMemberDocument::AddGeometry(CStlProfil* pLibrary)
{
    CQvRecordList* pList = List(QVL_GEOMETRIES);
    auto* pGeometry = static_cast<CStalGeomQvRec*>(pList->GetRecordAt(pList->AddTail()));
    EXPECT_TRUE(pGeometry->SetProfil(pLibrary));
    return pGeometry;
}

CStalStavQvElem* CSteelMemberDocument::AddMember(CStaalMatQvRec* pSteel, CStalGeomQvRec* pGeometry, float length,
                                                 std::initializer_list<float> positions)
{
    CQvRecordList* pList = List(QVL_MEMBERS);
    auto* pMember = static_cast<CStalStavQvElem*>(pList->GetRecordAt(pList->AddTail()));
    pMember->SetFieldRecord(pSteel, CStavQvElem::fldMaterial);
    pMember->SetFieldFloat(length, CStavQvElem::fldLength);
    pMember->SetAvsnittGeometri(pGeometry, FALSE);
    for (const float x : positions)
        pMember->AddSnitt(x, pGeometry);
    return pMember;
}

CKombQvRec* CSteelMemberDocument::AddCombination(int nType)
{
    CQvRecordList* pList = List(QVL_COMBINATIONS);
    auto* pCombination = static_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    return pCombination;
}

CStaalKapStavRec* CSteelMemberDocument::AddCapacities(CStalStavQvElem* pMember, CKombQvRec* pCombination)
{
    // A result first: the capacity record links the first free one.
    const auto add = [](CQvRecord* pOwner, int nResultList, int nCapacityList, CQvRecord* pCapacity) {
        CQvRecordList* pResults = pOwner->GetChildListById(nResultList);
        pResults->AddTail();
        pCapacity->SetFieldRecord(nullptr, 0);
        pOwner->GetChildListById(nCapacityList)->AddTail(pCapacity);
        return pCapacity;
    };
    auto* pCapacity = static_cast<CStaalKapStavRec*>(add(pMember, CStalStavQvElem::kResultListId,
                                                         CStalStavQvElem::kCapacityListId, new CStaalKapStavRec));
    pCapacity->SetFieldRecord(pCombination, 0);
    for (CStalTverrsnitt* pPoint : PointsOf(pMember)) {
        auto* pForces = static_cast<CStaalKapSnittRec*>(
            add(pPoint, CStalTverrsnitt::kResultListId, QVL_CAPACITYRESULTS, new CStaalKapSnittRec));
        pForces->SetFieldRecord(pCombination, 0);
        pForces->SetFieldRecord(pCapacity, CStaalKapSnittRec::fldMemberCapacity);
    }
    return pCapacity;
}

std::vector<CStalTverrsnitt*> PointsOf(CStalStavQvElem* pMember)
{
    std::vector<CStalTverrsnitt*> points;
    for (CQvRecord* pRecord : Records(pMember->GetChildListById(QVL_SECTIONS)))
        points.push_back(static_cast<CStalTverrsnitt*>(pRecord));
    return points;
}

void SetForces(CStalStavQvElem* pMember, CStaalKapStavRec* pCapacity, std::initializer_list<SSectionForces> forces)
{
    const std::vector<CStalTverrsnitt*> points = PointsOf(pMember);
    ASSERT_EQ(points.size(), forces.size());
    auto it = forces.begin();
    for (CStalTverrsnitt* pPoint : points) {
        CStaalKapSnittRec* pForces = pPoint->PointCapacityOf(pCapacity);
        ASSERT_TRUE(pForces);
        const SSectionForces& f = *it++;
        for (const auto& [nFieldId, value] : {std::pair{CStaalKapSnittRec::fldN, f.n}, {CStaalKapSnittRec::fldMz, f.mz},
                                              {CStaalKapSnittRec::fldMy, f.my}, {CStaalKapSnittRec::fldVz, f.vz},
                                              {CStaalKapSnittRec::fldVy, f.vy}, {CStaalKapSnittRec::fldT, f.t}})
            pForces->SetFieldFloat(float(value), nFieldId);
    }
}

void SetMomentFactors(CStaalKapStavRec* pCapacity, double betaMy, double betaMz, double c1, double c2, double c3,
                      double zg)
{
    for (const auto& [nFieldId, value] :
         {std::pair{CStaalKapStavRec::fldBetaMy, betaMy}, {CStaalKapStavRec::fldBetaMz, betaMz},
          {CStaalKapStavRec::fldC1, c1}, {CStaalKapStavRec::fldC2, c2}, {CStaalKapStavRec::fldC3, c3},
          {CStaalKapStavRec::fldZg, zg}})
        pCapacity->SetFieldFloat(float(value), nFieldId);
}

void SetBuckling(CStalStavQvElem* pMember, float freeLength, float bracedLength, float ltbLength)
{
    using M = CStalStavQvElem;
    for (const auto& [nFlag, nLength, length] : {std::tuple{M::fldFreeBuckling, M::fldFreeLength, freeLength},
                                                 {M::fldBracedBuckling, M::fldBracedLength, bracedLength},
                                                 {M::fldLateralBuckling, M::fldLtbLength, ltbLength}}) {
        pMember->SetFieldBool(length > 0.0f, nFlag);
        pMember->SetFieldFloat(length, nLength);
    }
}

SteelMemberTest::SteelMemberTest()
{
    g_pOpenTable = table.Table();
    CProLibProfil::SetOpenTablesFinder(FindInOpenTable);
    responder.SetFallbackAnswer(IDOK);
}

SteelMemberTest::~SteelMemberTest()
{
    CProLibProfil::SetOpenTablesFinder(nullptr);
    g_pOpenTable = nullptr;
}

void SteelMemberTest::UseOpenTable(CProLibProfilTabell* pTable)
{
    g_pOpenTable = pTable;
}

int SteelMemberTest::CountShown(UINT nStringId) const
{
    const CString text = AfxLoadString(nStringId);
    int nCount = 0;
    for (const CMessageBoxRequest& request : responder.GetRequests())
        nCount += request.text == text ? 1 : 0;
    return nCount;
}

CStlProfil* SteelMemberTest::AddIpe300()
{
    using I = CStlProfil_I;
    auto* pIpe = table.Add<I>("IPE 300");
    for (const auto& [nFieldId, value] :
         {std::pair{I::fldArea, 5.381e-3}, {I::fldShearArea, 1.978e-3}, {I::fldMass, 42.2}, {I::fldHeight, 0.300},
          {I::fldWidth, 0.150}, {I::fldFlange, 0.0107}, {I::fldRadius, 0.015}, {I::fldWeb, 0.0071},
          {I::fldIy, 8.356e-5}, {I::fldIz, 6.038e-6}, {I::fldWy, 5.571e-4}, {I::fldWz, 8.050e-5},
          {I::fldWpy, 6.284e-4}, {I::fldWpz, 1.252e-4}, {I::fldIt, 2.012e-7}, {I::fldIw, 1.259e-7}})
        pIpe->SetFieldFloat(float(value), nFieldId);
    return pIpe;
}
