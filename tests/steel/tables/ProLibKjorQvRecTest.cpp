// The run record of a model that uses the profile library: one copy per
// library profile used, found again for the next geometry, and only the
// copies that something refers to stored with the model.
#include "tests/steel/SteelTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "platform/ui/View.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/StatikkIds.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/tables/ProLibKjorQvRec.h"
#include "tests/support/TestBeamProgram.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CProLibModelDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CProLibModelDocument)
public:
    CProLibModelDocument()
    {
        auto* pRun = new CProLibKjorQvRec;
        pRun->SetProgram(TestBeamProgram());
        SetRootRecord(pRun);
        GetRootRecord()->OnInitNew();
        // A whole run, as a new document of the programs has it.
        Run()->SetProgramKind(EProgramKind::statics);
    }
    CProLibKjorQvRec* Run() const { return static_cast<CProLibKjorQvRec*>(GetRootRecord()); }
    // A new geometry of the model linked to the library profile.
    CProLibGeomQvRec* AddGeometry(CProLibProfil* pLibrary) const
    {
        auto* pGeometry = new CProLibGeomQvRec;
        Run()->GetChildListById(QVL_GEOMETRIES)->AddTail(pGeometry);
        EXPECT_TRUE(pGeometry->SetProfil(pLibrary));
        return pGeometry;
    }
};

IMPLEMENT_DYNCREATE(CProLibModelDocument, CQmtDocument)

// A view that keeps the profile notices it gets and their lparam, and the
// number of every message.
class CMessageLogView : public CView {
public:
    LRESULT OnQvMessage(UINT message, WPARAM, LPARAM lParam) override
    {
        if (message == kSectionChangedHint)
            messages.emplace_back(message, lParam);
        numbers.push_back(message);
        return 1;
    }
    void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }
    std::vector<std::pair<UINT, LPARAM>> messages;
    std::vector<UINT> numbers;
    int updates = 0;
};

class ProLibKjorQvRecTest : public CSteelDocumentTest<CProLibModelDocument, 17> {};

TEST_F(ProLibKjorQvRecTest, AModelKeepsOneCopyPerProfileAndStoresOnlyThoseInUse)
{
    CSteelTableDocument table;
    auto* pHea = table.AddProfil<CStlProfil_I>({{CStlProfil_I::fldHeight, 0.19}, {CStlProfil_I::fldWidth, 0.2}});
    pHea->SetFieldString("HEA 200", CProLibProfil::fldName);
    auto* pIpe = table.AddProfil<CStlProfil_I>({{CStlProfil_I::fldHeight, 0.2}, {CStlProfil_I::fldWidth, 0.1}});
    pIpe->SetFieldString("IPE 200", CProLibProfil::fldName);

    DocumentPtr<CProLibModelDocument> pModel = Open();
    CProLibModelDocument& model = *pModel;
    CQvRecordList* pCopies = model.Run()->GetProfilList();
    ASSERT_TRUE(pCopies);
    EXPECT_EQ(model.Run()->GetChildListById(CProLibKjorQvRec::listProfilCopies), pCopies);
    EXPECT_EQ(model.Run()->GetChildListId(pCopies), 710);

    CMessageLogView view;
    view.SetDocument(&model);
    const CProLibGeomQvRec* pFirst = model.AddGeometry(pHea);
    const std::vector<std::pair<UINT, LPARAM>> linked{
        {kSectionChangedHint, reinterpret_cast<LPARAM>(static_cast<const CQvRecord*>(pFirst))}};
    EXPECT_EQ(view.messages, linked) << "the views learn of the linked profile";
    view.SetDocument(nullptr);
    const CProLibGeomQvRec* pSecond = model.AddGeometry(pHea);
    ASSERT_EQ(pCopies->GetCount(), 1) << "the same profile is copied once";
    CProLibProfil* pCopy = static_cast<CProLibProfil*>(pCopies->GetAt(0));
    EXPECT_TRUE(pCopy->IsKindOf(RUNTIME_CLASS(CStlProfil_I)));
    EXPECT_TRUE(pCopy->IsEqualProfil(pHea));
    EXPECT_EQ(const_cast<CProLibGeomQvRec*>(pFirst)->GetProfil(), pCopy);
    EXPECT_EQ(const_cast<CProLibGeomQvRec*>(pSecond)->GetProfil(), pCopy);
    const CQvRecord* pUnused = model.Run()->FindOrAddProfilCopy(pIpe);
    EXPECT_EQ(pCopies->GetCount(), 2);
    EXPECT_EQ(pUnused, pCopies->GetAt(1)) << "a profile no geometry uses yet";
    EXPECT_EQ(model.Run()->FindOrAddProfilCopy(nullptr), nullptr);

    // Storing drops the unused copy and keeps the calculation status; the
    // views are told nothing.
    model.SetCalcStatus(CQmtDocument::kStaticsResults);
    view.SetDocument(&model);
    view.numbers.clear();
    view.updates = 0;
    const std::string path = Save(model, "modell.qvh");
    EXPECT_EQ(pCopies->GetCount(), 1);
    EXPECT_EQ(pCopies->GetAt(0), pCopy);
    EXPECT_EQ(model.GetCalcStatus(), CQmtDocument::kStaticsResults);
    EXPECT_EQ(view.numbers, std::vector<UINT>{});
    EXPECT_EQ(view.updates, 0);
    view.SetDocument(nullptr);

    DocumentPtr<CProLibModelDocument> pRead = Open(path.c_str());
    ASSERT_TRUE(pRead);
    CProLibModelDocument& read = *pRead;
    ASSERT_EQ(read.Run()->GetProfilList()->GetCount(), 1);
    auto* pReadGeometry =
        static_cast<CProLibGeomQvRec*>(read.Run()->GetChildListById(QVL_GEOMETRIES)->GetAt(0));
    EXPECT_EQ(pReadGeometry->GetProfil(), read.Run()->GetProfilList()->GetAt(0));
    EXPECT_EQ(pReadGeometry->GetProfil()->GetFieldString(CProLibProfil::fldName), "HEA 200");
}

} // namespace
