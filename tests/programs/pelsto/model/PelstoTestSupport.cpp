#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/steelgeom/StalGeomShapes.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/profiles/StlHEAProfil.h"

namespace {

// HEA rows of the standard table.
constexpr SIProfilRow kHeaRows[] = {
    {"HEA 200", {1.1361, 5.380e-003, 1.105e-003, 42.30, 0.190, 0.200, 0.0100, 0.0180, 0.0065, 3.692e-005, 1.336e-005, 3.886e-004, 1.336e-004, 4.295e-004, 2.038e-004, 2.098e-007, 1.080e-007}},
    {"HEA 220", {1.2551, 6.430e-003, 1.316e-003, 50.50, 0.210, 0.220, 0.0110, 0.0180, 0.0070, 5.410e-005, 1.955e-005, 5.152e-004, 1.777e-004, 5.685e-004, 2.706e-004, 2.846e-007, 1.930e-007}},
    {"HEA 240", {1.3689, 7.680e-003, 1.545e-003, 60.30, 0.230, 0.240, 0.0120, 0.0210, 0.0075, 7.763e-005, 2.769e-005, 6.751e-004, 2.307e-004, 7.446e-004, 3.517e-004, 4.155e-007, 3.280e-007}},
};

} // namespace

PelstoModelTest::PelstoModelTest()
{
    responder.SetFallbackAnswer(IDOK);
    for (int i = 0; i < 3; ++i) {
        hea[i] = table.Add<CStlHEAProfil>(kHeaRows[i].pszName);
        StoreIProfilRow(*hea[i], kHeaRows[i]);
    }
    doc = Open(nullptr);
}

PelstoModelTest::~PelstoModelTest()
{
    doc.reset();
}

void PelstoModelTest::UseHea(int nIndex)
{
    CStalGeomAnalRec* pGeometry = Run()->GetGeometry();
    pGeometry->PutFieldInt(CStalGeomShapes::shapeI, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    ASSERT_TRUE(Run()->GetGeometry()->SetProfil(hea[nIndex]));
    Run()->GetMaterial()->PutFieldInt(3, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade);
}

CStalAnalKapSnittRec* PelstoModelTest::AddSet(std::initializer_list<float> forces)
{
    CQvRecordList* pSets = Run()->GetForceSets();
    auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetRecordAt(pSets->AddTail()));
    int nFieldId = CStaalKapSnittRec::fldN;
    for (const float value : forces)
        pSet->SetFieldFloat(value, nFieldId++);
    return pSet;
}

int PelstoModelTest::CountShown(UINT nStringId) const
{
    return CountShownMessages(responder, nStringId);
}
