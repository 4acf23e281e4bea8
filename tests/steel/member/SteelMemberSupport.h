#pragma once
// A steel member model for the member checks: a statics run whose lists
// hold steel members, steel geometries and steel materials and which keeps
// the copies of the profiles its geometries use; combinations with their
// capacity and result records on the member and every point; section
// forces set per point, as the statics would leave them. The document
// answers the steel check warnings.

#include "tests/statics/StaticsTestSupport.h"
#include "tests/steel/SteelTestSupport.h"

#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/member/StalTverrsnitt.h"

#include <initializer_list>
#include <vector>

class CStlProfil;

// The 18 IPE rows of the standard table, IPE 80 to IPE 600.
constexpr int kIpeRowCount = 18;
extern const SIProfilRow kIpeRows[kIpeRowCount];

// The statics test run with the list of profile copies.
class CSteelMemberRun : public CTestRunRecord {
    DECLARE_SERIAL(CSteelMemberRun)
public:
    void OnInitNew() override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;

private:
    CQvRecordList* m_pCopies = nullptr;
};

class CSteelMemberDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CSteelMemberDocument)
public:
    CSteelMemberDocument();
    CSteelMemberRun* Run() const { return static_cast<CSteelMemberRun*>(GetRootRecord()); }
    CQvRecordList* List(int nListId) const { return Run()->GetChildListById(nListId); }
    int ReportCheckWarnings(UINT nWarningBit, int nIndex) override;

    // Steel of fy (MPa, grade "Ukjent"), E 210000, G 80000, GammaM 1.10.
    CStaalMatQvRec* AddSteel(double fy);
    // A geometry linked to the model's copy of the library profile.
    CStalGeomQvRec* AddGeometry(CStlProfil* pLibrary);
    // A member of the length (mm) with its points at the positions, all of
    // the geometry.
    CStalStavQvElem* AddMember(CStaalMatQvRec* pSteel, CStalGeomQvRec* pGeometry, float length,
                               std::initializer_list<float> positions);
    CKombQvRec* AddCombination(int nType);
    // The member's and its points' capacity and result records for the
    // combination; the member's capacity record.
    CStaalKapStavRec* AddCapacities(CStalStavQvElem* pMember, CKombQvRec* pCombination);
};

// The member's points in order.
std::vector<CStalTverrsnitt*> PointsOf(CStalStavQvElem* pMember);
// The forces of each point (in order) for the member's capacity record.
void SetForces(CStalStavQvElem* pMember, CStaalKapStavRec* pCapacity, std::initializer_list<SSectionForces> forces);
// The capacity record's BetaMy, BetaMz, C1-C3 and zg.
void SetMomentFactors(CStaalKapStavRec* pCapacity, double betaMy, double betaMz, double c1, double c2, double c3,
                      double zg);
// Which checks the member runs and their lengths (mm): free (about z),
// braced (about y) and lateral-torsional buckling; a length of 0 leaves
// the check off.
void SetBuckling(CStalStavQvElem* pMember, float freeLength, float bracedLength, float ltbLength);

// Every number field from nFirst to nLast of a result record is "not
// computed" (the largest float): nothing of an earlier run is left.
void ExpectNotComputed(CQvRecord* pResult, int nFirst, int nLast);

// A steel program's member with plastic section theory.
class CPlasticStavElem : public CStalStavQvElem {
    DECLARE_SERIAL(CPlasticStavElem)
public:
    BOOL IsPlasticCalculation() override { return TRUE; }
};

// The member checks' test: strings, a scratch settings root, scripted
// message boxes, a profile table and a model document; the open tables are
// the table of this test while it runs.
class SteelMemberTest : public ::testing::Test {
protected:
    SteelMemberTest();
    ~SteelMemberTest() override;

    // How often the message of the string id was shown.
    int CountShown(UINT nStringId) const;
    // An IPE of the standard table, or all 18 of them in order, at the end
    // of the test's rolled table.
    CStlProfil* AddIpe(const char* pszName);
    CStlProfil* AddIpe300();
    std::vector<CStlProfil*> AddIpeTable();
    // The open tables are this one instead.
    static void UseOpenTable(CProLibProfilTabell* pTable);
    // An IPE 300 member of S355, 6 m, points at 0, 3 and 6 m, in one
    // combination of the type: steel, member, capacity and result.
    void SetUpIpe300(int nCombinationType = QV_COMB_ULTIMATE);
    CStalKapTverrResult* PointResult(int nPoint) { return PointsOf(member)[nPoint]->PointResultOf(capacity); }

    CResourceModuleScope strings{QvFrameworkResources()};
    TempConfigRoot configRoot;
    CPlainAppInfo app;
    CScriptedResponder responder;
    CSteelTableDocument table{CProLibProfilKjoringRec::originStandard, true, false};
    CSteelMemberDocument model;
    COpenTableScope openTable{table.Table()};
    CStaalMatQvRec* steel = nullptr;
    CStalStavQvElem* member = nullptr;
    CStaalKapStavRec* capacity = nullptr;
    CStalKapStavResult* result = nullptr;
};
