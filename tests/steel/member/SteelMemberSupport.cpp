/*
 * Builds small steel models in memory for the tests and holds the shared checks on their results.
 * The document's constructor decides which record class each list creates. The Add methods then
 * fill those lists in a fixed order: steel and geometry, a member with its points, and the
 * capacity and result records of a combination. SetForces comes last, because it looks up the
 * point records that AddCapacities made. The fixture runs that chain for an IPE 300 taken from the
 * table rows here and keeps the resulting pointers for the test.
 */
#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/String.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibGeomQvRec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string_view>

// The run and the member type carry schema 510 for serialization, while the document only needs to
// be creatable at run time. CPlasticStavElem is registered with CStalStavQvElem as its base, so
// code that handles members accepts it too.
IMPLEMENT_SERIAL(CSteelMemberRun, CTestRunRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CSteelMemberDocument, CQmtDocument)
IMPLEMENT_SERIAL(CPlasticStavElem, CStalStavQvElem, VERSIONABLE_SCHEMA | 510)

// The IPE rows of the standard table.
const SIProfilRow kIpeRows[kIpeRowCount] = {
    {"IPE 80", {0.3278, 7.640e-004, 2.645e-004, 6.00, 0.080, 0.046, 0.0052, 0.0050, 0.0038, 8.014e-007, 8.489e-008, 2.003e-005, 3.691e-006, 2.322e-005, 5.818e-006, 6.700e-009, 1.200e-010}},
    {"IPE 100", {0.3998, 1.032e-003, 3.633e-004, 8.10, 0.100, 0.055, 0.0057, 0.0070, 0.0041, 1.710e-006, 1.592e-007, 3.420e-005, 5.790e-006, 3.941e-005, 9.150e-006, 1.200e-008, 3.500e-010}},
    {"IPE 120", {0.4752, 1.321e-003, 4.726e-004, 10.40, 0.120, 0.064, 0.0063, 0.0070, 0.0044, 3.178e-006, 2.767e-007, 5.296e-005, 8.650e-006, 6.073e-005, 1.358e-005, 1.740e-008, 8.900e-010}},
    {"IPE 140", {0.5506, 1.643e-003, 5.931e-004, 12.90, 0.140, 0.073, 0.0069, 0.0070, 0.0047, 5.412e-006, 4.492e-007, 7.732e-005, 1.231e-005, 8.834e-005, 1.925e-005, 2.450e-008, 1.980e-009}},
    {"IPE 160", {0.6225, 2.009e-003, 7.260e-004, 15.80, 0.160, 0.082, 0.0074, 0.0090, 0.0050, 8.693e-006, 6.831e-007, 1.087e-004, 1.666e-005, 1.239e-004, 2.610e-005, 3.600e-008, 3.960e-009}},
    {"IPE 180", {0.6979, 2.395e-003, 8.692e-004, 18.80, 0.180, 0.091, 0.0080, 0.0090, 0.0053, 1.317e-005, 1.009e-006, 1.463e-004, 2.216e-005, 1.664e-004, 3.460e-005, 4.790e-008, 7.430e-009}},
    {"IPE 200", {0.7682, 2.848e-003, 1.025e-003, 22.40, 0.200, 0.100, 0.0085, 0.0120, 0.0056, 1.943e-005, 1.424e-006, 1.943e-004, 2.847e-005, 2.206e-004, 4.461e-005, 6.980e-008, 1.299e-008}},
    {"IPE 220", {0.8476, 3.337e-003, 1.189e-003, 26.20, 0.220, 0.110, 0.0092, 0.0120, 0.0059, 2.772e-005, 2.049e-006, 2.520e-004, 3.725e-005, 2.854e-004, 5.811e-005, 9.070e-008, 2.267e-008}},
    {"IPE 240", {0.9218, 3.912e-003, 1.366e-003, 30.70, 0.240, 0.120, 0.0098, 0.0150, 0.0062, 3.892e-005, 2.836e-006, 3.243e-004, 4.727e-005, 3.666e-004, 7.392e-005, 1.288e-007, 3.739e-008}},
    {"IPE 270", {1.0410, 4.595e-003, 1.647e-003, 36.10, 0.270, 0.135, 0.0102, 0.0150, 0.0066, 5.790e-005, 4.199e-006, 4.289e-004, 6.220e-005, 4.840e-004, 9.695e-005, 1.594e-007, 7.058e-008}},
    {"IPE 300", {1.1600, 5.381e-003, 1.978e-003, 42.20, 0.300, 0.150, 0.0107, 0.0150, 0.0071, 8.356e-005, 6.038e-006, 5.571e-004, 8.050e-005, 6.284e-004, 1.252e-004, 2.012e-007, 1.259e-007}},
    {"IPE 330", {1.2541, 6.261e-003, 2.302e-003, 49.10, 0.330, 0.160, 0.0115, 0.0180, 0.0075, 1.177e-004, 7.881e-006, 7.131e-004, 9.852e-005, 8.043e-004, 1.537e-004, 2.815e-007, 1.991e-007}},
    {"IPE 360", {1.3531, 7.273e-003, 2.677e-003, 57.10, 0.360, 0.170, 0.0127, 0.0180, 0.0080, 1.627e-004, 1.043e-005, 9.036e-004, 1.228e-004, 1.019e-003, 1.911e-004, 3.732e-007, 3.136e-007}},
    {"IPE 400", {1.4667, 8.446e-003, 3.208e-003, 66.30, 0.400, 0.180, 0.0135, 0.0210, 0.0086, 2.313e-004, 1.318e-005, 1.156e-003, 1.464e-004, 1.307e-003, 2.290e-004, 5.108e-007, 4.900e-007}},
    {"IPE 450", {1.6051, 9.882e-003, 3.956e-003, 77.60, 0.450, 0.190, 0.0146, 0.0210, 0.0094, 3.374e-004, 1.676e-005, 1.500e-003, 1.764e-004, 1.702e-003, 2.764e-004, 6.687e-007, 7.910e-007}},
    {"IPE 500", {1.7435, 1.155e-002, 4.774e-003, 90.70, 0.500, 0.200, 0.0160, 0.0210, 0.0102, 4.820e-004, 2.142e-005, 1.928e-003, 2.142e-004, 2.194e-003, 3.359e-004, 8.929e-007, 1.249e-006}},
    {"IPE 550", {1.8766, 1.344e-002, 5.723e-003, 106.00, 0.550, 0.210, 0.0172, 0.0240, 0.0111, 6.712e-004, 2.668e-005, 2.441e-003, 2.541e-004, 2.787e-003, 4.005e-004, 1.232e-006, 1.884e-006}},
    {"IPE 600", {2.0148, 1.560e-002, 6.744e-003, 122.00, 0.600, 0.220, 0.0190, 0.0240, 0.0120, 9.208e-004, 3.387e-005, 3.069e-003, 3.079e-004, 3.512e-003, 4.856e-004, 1.654e-006, 2.846e-006}},
};

void CSteelMemberRun::OnInitNew()
{
    CTestRunRecord::OnInitNew();
    // A repeated call keeps the list and what it holds; without this return a second copy list
    // would be added beside the first.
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

// The inverse of GetChildListById. The null test matters before OnInitNew has made the list: a
// null argument would otherwise equal the null m_pCopies and be reported as the copy list.
int CSteelMemberRun::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pCopies ? CProLibGeomQvRec::kCopyListId : CTestRunRecord::GetChildListId(pList);
}

// The factories are in place before the root is set and initialised. They remain replaceable
// afterwards: a test can assign another one for QVL_MEMBERS, giving a type derived from
// CStalStavQvElem, as long as it does so before AddMember appends the record.
CSteelMemberDocument::CSteelMemberDocument()
{
    auto* pRun = new CSteelMemberRun;
    pRun->records[QVL_MEMBERS] = [] { return new CStalStavQvElem; };
    pRun->records[QVL_GEOMETRIES] = [] { return new CStalGeomQvRec; };
    pRun->records[QVL_MATERIALS] = [] { return new CStaalMatQvRec; };
    SetRootRecord(pRun);
    pRun->OnInitNew();
}

// Only translates the warning bit and index to a message id through CStalWarnings; nothing is
// shown from here.
int CSteelMemberDocument::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}

CStaalMatQvRec* CSteelMemberDocument::AddSteel(double fy)
{
    CQvRecordList* pList = List(QVL_MATERIALS);
    auto* pSteel = static_cast<CStaalMatQvRec*>(pList->GetRecordAt(pList->AddTail()));
    // With the grade unknown the check uses the yield stress stored next, so a test can choose fy
    // freely. The setter takes the value first and the field id second; both are integers here, so
    // swapping them would still compile.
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
    // A failed expectation marks the test as failed but does not stop it, so the geometry is
    // returned even when the profile was not accepted.
    EXPECT_TRUE(pGeometry->SetProfil(pLibrary));
    return pGeometry;
}

// The member's own geometry and that of each point are the same record. Positions use the unit of
// the length and are added in the order given: {0, 3000, 6000} on a length of 6000 puts the
// midpoint at index 1 of PointsOf.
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

// Gives the member and each of its points one result and one capacity record for the combination.
// The points must exist already, as one added later gets no records from this call. One call per
// combination keeps the places aligned: the second call puts its records at index 1 in the
// member's list and in the list of each point.
CStaalKapStavRec* CSteelMemberDocument::AddCapacities(CStalStavQvElem* pMember, CKombQvRec* pCombination)
{
    // A result first: the capacity record links the first free one.
    const auto add = [](CQvRecord* pOwner, int nResultList, int nCapacityList, CQvRecord* pCapacity) {
        CQvRecordList* pResults = pOwner->GetChildListById(nResultList);
        pResults->AddTail();
        // Field 0 refers to the combination. It is empty while the record enters the list, and the
        // code below sets it once the record is in place.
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
        // Ties the point's record to the member's record of the same combination, the one
        // SetForces passes to PointCapacityOf.
        pForces->SetFieldRecord(pCapacity, CStaalKapSnittRec::fldMemberCapacity);
    }
    return pCapacity;
}

// Returns a snapshot in list order. The pointers are borrowed, and points added to or removed from
// the member afterwards do not show in it.
std::vector<CStalTverrsnitt*> PointsOf(CStalStavQvElem* pMember)
{
    std::vector<CStalTverrsnitt*> points;
    for (CQvRecord* pRecord : Records(pMember->GetChildListById(QVL_SECTIONS)))
        points.push_back(static_cast<CStalTverrsnitt*>(pRecord));
    return points;
}

// Takes one set of forces per point, in point order. All six components are written, so a second
// call replaces the first completely. A failed ASSERT leaves only this function; the calling test
// runs on with the forces not set or partly set.
void SetForces(CStalStavQvElem* pMember, CStaalKapStavRec* pCapacity, std::initializer_list<SSectionForces> forces)
{
    const std::vector<CStalTverrsnitt*> points = PointsOf(pMember);
    ASSERT_EQ(points.size(), forces.size());
    auto it = forces.begin();
    for (CStalTverrsnitt* pPoint : points) {
        CStaalKapSnittRec* pForces = pPoint->PointCapacityOf(pCapacity);
        ASSERT_TRUE(pForces);
        const SSectionForces& f = *it++;
        // The first pair spells out its type so that the plain braces after it can take the same
        // one. Values narrow to float: a torsion of 1e-19 is still non-zero afterwards.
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

// FLT_MAX marks a value that was not computed. Both ends of the range are included and fields of
// other types are skipped, so a range without float fields passes without checking anything. Each
// field that holds a value is reported, not just the first.
void ExpectNotComputed(CQvRecord* pResult, int nFirst, int nLast)
{
    for (int nFieldId = nFirst; nFieldId <= nLast; ++nFieldId) {
        if (pResult->GetFieldType(nFieldId) == QVT_FLOAT) {
            EXPECT_EQ(pResult->GetFieldFloat(nFieldId), FLT_MAX) << "field " << nFieldId;
        }
    }
}

// A length of zero or less switches that form of buckling off, though the length is still stored.
// For example, 6000, 0 and 3000 turn free buckling and lateral buckling on and braced buckling
// off.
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
    // Messages raised during a check get OK as the fallback answer, so a test need not prepare one
    // for each warning.
    responder.SetFallbackAnswer(IDOK);
}

SteelMemberTest::~SteelMemberTest() = default;

void SteelMemberTest::UseOpenTable(CProLibProfilTabell* pTable)
{
    COpenTableScope::Use(pTable);
}

int SteelMemberTest::CountShown(UINT nStringId) const
{
    return CountShownMessages(responder, nStringId);
}

// The name must match a row exactly, space included: "IPE 300" is found, while "IPE300" gives null
// and adds nothing. Each successful call adds a new profile to the table, even for a name already
// there.
CStlProfil* SteelMemberTest::AddIpe(const char* pszName)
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

// Each call adds a new profile, steel, geometry, member and combination and points the fixture at
// them; records of earlier calls stay in the model unless the test removes them. The result is
// read last, since it is linked to the capacity record while AddCapacities runs.
void SteelMemberTest::SetUpIpe300(int nCombinationType)
{
    steel = model.AddSteel(355.0);
    member = model.AddMember(steel, model.AddGeometry(AddIpe300()), 6000.0f, {0.0f, 3000.0f, 6000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(nCombinationType));
    result = capacity->GetMemberResult();
}

CStlProfil* SteelMemberTest::AddIpe300()
{
    return AddIpe("IPE 300");
}

// The profiles come back in the order of kIpeRows, so index i belongs to row i; the row names are
// unique, so each look-up by name finds its own row.
std::vector<CStlProfil*> SteelMemberTest::AddIpeTable()
{
    std::vector<CStlProfil*> profiles;
    for (const SIProfilRow& row : kIpeRows)
        profiles.push_back(AddIpe(row.pszName));
    return profiles;
}
