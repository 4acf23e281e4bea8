/*
 * Builds a small table tree in memory: root, one group, one holder and its table, to which tests
 * add profiles. The root must be initialised before its origin is set and its group added.
 */
#include "tests/steel/ShapeTestSupport.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "steel/ProLibProfilGruppeHolder.h"
#include "steel/ProLibProfilKjoringRec.h"

IMPLEMENT_SERIAL(CTestSteelHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

void CTestSteelHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    CProLibProfilTabellHolder::DoFieldExchange(pDX);
    // Field numbers 3 and 4 must match the ones the CShapeTable constructor sets.
    ExchangeBool(pDX, &CTestSteelHolder::m_bRolled, 3, QVF_DEFAULT, 0, TRUE);
    ExchangeBool(pDX, &CTestSteelHolder::m_bHotRolled, 4, QVF_DEFAULT, 0, TRUE);
}

namespace {

class CShapeTableDocument : public CQmtDocument {
public:
    CShapeTableDocument()
    {
        SetRootRecord(new CProLibProfilKjoringRec);
        GetRootRecord()->OnInitNew();
    }
};

} // namespace

CShapeTable::CShapeTable(int nOrigin, bool bRolled, bool bHotRolled) : m_pDocument(new CShapeTableDocument)
{
    auto* pRoot = static_cast<CProLibProfilKjoringRec*>(m_pDocument->GetRootRecord());
    pRoot->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
    CQvRecordList* pGroups = pRoot->GetGroupList();
    // AddTail without a record makes the group itself and returns its position, from which the
    // record is fetched.
    auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
    m_pHolder = new CTestSteelHolder;
    pGroup->GetTableList()->AddTail(m_pHolder);
    m_pHolder->SetFieldBool(bRolled, 3);
    m_pHolder->SetFieldBool(bHotRolled, 4);
}

CShapeTable::~CShapeTable()
{
    // m_pHolder points into the document's tree, so it is not deleted separately.
    delete m_pDocument;
}
