/*
 * Builds the state that the model tests start from and the short cuts they change it with. The
 * constructor fills the table before it opens the run, so UseHea can link a profile at once.
 */
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/profiles/StlHEAProfil.h"

PelstoModelTest::PelstoModelTest()
{
    responder.SetFallbackAnswer(IDOK);
    for (int i = 0; i < 3; ++i) {
        hea[i] = table.Add<CStlHEAProfil>(kHeaTestRows[i].pszName);
        StoreIProfilRow(*hea[i], kHeaTestRows[i]);
    }
    doc = Open(nullptr);
}

PelstoModelTest::~PelstoModelTest()
{
    // Closed here, while the dialog responder still exists; as a member it would outlive that one.
    doc.reset();
}

void PelstoModelTest::UseHea(int nIndex)
{
    CStalGeomAnalRec* pGeometry = Run()->GetGeometry();
    pGeometry->PutFieldInt(CStalGeomShapes::shapeI, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    // Asked for again, because setting the kind may have replaced the record behind pGeometry.
    ASSERT_TRUE(Run()->GetGeometry()->SetProfil(hea[nIndex]));
    Run()->GetMaterial()->PutFieldInt(3, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade);
}

CStalAnalKapSnittRec* PelstoModelTest::AddSet(std::initializer_list<float> forces)
{
    CQvRecordList* pSets = Run()->GetForceSets();
    auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetRecordAt(pSets->AddTail()));
    int nFieldId = CStaalKapSnittRec::fldN;
    // Relies on consecutive field ids: {0, 0, 60} writes N, Mz and My, and leaves the rest
    // untouched.
    for (const float value : forces)
        pSet->SetFieldFloat(value, nFieldId++);
    return pSet;
}

int PelstoModelTest::CountShown(UINT nStringId) const
{
    return CountShownMessages(responder, nStringId);
}
