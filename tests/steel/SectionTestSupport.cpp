/*
 * Sets up a profile table and a cross-section point for testing the section computations of a
 * profile. The table's constructor builds document, root, group and holder in that order, each
 * attached to the one before it. On the point, SetForces comes first; Classify then writes the
 * corner records and asks the profile for its class, and Component reads single values from those
 * corners.
 */
#include "tests/steel/SectionTestSupport.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/profiles/StlProfil.h"

IMPLEMENT_SERIAL(CSectionTestHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

void CSectionTestHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    CProLibProfilTabellHolder::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CSectionTestHolder::m_bRolled, 3, QVF_DEFAULT, 0, TRUE);
    ExchangeBool(pDX, &CSectionTestHolder::m_bHotRolled, 4, QVF_DEFAULT, 0, TRUE);
}

namespace {

class CSectionTestDocument : public CQmtDocument {
public:
    CSectionTestDocument()
    {
        SetRootRecord(new CProLibProfilKjoringRec);
        GetRootRecord()->OnInitNew();
    }
};

} // namespace

CSectionTestTable::CSectionTestTable(int nOrigin, bool bRolled, bool bHotRolled) : m_pDocument(new CSectionTestDocument)
{
    auto* pRoot = static_cast<CProLibProfilKjoringRec*>(m_pDocument->GetRootRecord());
    pRoot->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
    CQvRecordList* pGroups = pRoot->GetGroupList();
    auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
    m_pHolder = new CSectionTestHolder;
    pGroup->GetTableList()->AddTail(m_pHolder);
    // 3 and 4 are the field numbers given in DoFieldExchange and must change together with them.
    m_pHolder->SetFieldBool(bRolled, 3);
    m_pHolder->SetFieldBool(bHotRolled, 4);
}

CSectionTestTable::~CSectionTestTable()
{
    delete m_pDocument;
}

CString ValuesOfLine(const CString& strLine)
{
    CString strCode, strName, strText, strValues;
    int nNumber = 0, nFlag = 0;
    CProLibAsciiLine::SplitAsciiProfilLine(strLine, strCode, strName, strText, strValues, nNumber, nFlag);
    return strValues;
}

CSectionTestPoint::CSectionTestPoint()
{
    result.OnInitNew();
    force.SetFieldRecord(&result, CStaalKapSnittRec::fldPointResult);
    // The defaults go in first, since they could otherwise overwrite the grade and the yield set
    // below.
    material.ApplyFieldDefaults();
    material.SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
    material.SetFieldFloat(235.0f, CStaalMatQvRec::fldYield);
}

void CSectionTestPoint::SetForces(const SSectionForces& forces)
{
    // The order must follow the field numbers from frcN upwards: n goes to frcN, mz to frcN + 1
    // and t to frcN + 5.
    const float values[] = {forces.n, forces.mz, forces.my, forces.vz, forces.vy, forces.t};
    for (int i = 0; i < 6; ++i)
        force.SetFieldFloat(values[i], CStlProfil::frcN + i);
}

int CSectionTestPoint::Classify(CStlProfil& rProfil)
{
    if (!rProfil.WriteCornerStresses(&force, &result, Corners(), 3))
        return -1;
    return rProfil.GetSectionClass(&force, &material, nullptr);
}

double CSectionTestPoint::Component(int nCorner, int nFieldId)
{
    CQvRecord* pCorner = Corners()->GetAt(nCorner);
    // A missing corner gives -1e30, far from a real stress, so the comparison in the test fails
    // instead of a null record being read.
    return pCorner ? pCorner->GetFieldFloat(nFieldId) : -1e30;
}
