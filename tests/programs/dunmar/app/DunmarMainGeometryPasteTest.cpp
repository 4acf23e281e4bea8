// The calculated example's main geometry pasted onto itself: the whole
// geometry, as the tree pastes it; in the span grid, cells that hold the
// values pasted. What the whole paste leaves saves to a file that opens
// again; a grid paste that changes no value keeps the results.
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Texts = std::vector<std::string>;

class DunmarMainGeometryPasteTest : public DunmarAppTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTheExample()); }
};

} // namespace

// The main geometry copied and pasted back onto the run as the tree pastes
// it (one action "Lim inn") gives spans that carry no results of the spans
// they replace: saved, the example opens again, and so does it after an
// undo and a redo of the paste.
TEST_F(DunmarMainGeometryPasteTest, TheExampleWithItsMainGeometryPastedBackSavesAndOpens)
{
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    const std::unique_ptr<COleDataSource> pData(pMembers->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    {
        CQvUndoActionScope action(Document(), IDS_ACTION_PASTE);
        pMembers->PasteFromClipboard(&object);
        action.Commit();
    }
    ASSERT_EQ(Shown(), Texts{});
    ASSERT_EQ(Document()->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
    const std::filesystem::path pasted = Dir() / "pasted.qvb";
    ASSERT_TRUE(Document()->DoSave(pasted.c_str())) << ::testing::PrintToString(Shown());
    Document()->GetUndoList()->Undo();
    Document()->GetUndoList()->Redo();
    const std::filesystem::path redone = Dir() / "redone.qvb";
    ASSERT_TRUE(Document()->DoSave(redone.c_str())) << ::testing::PrintToString(Shown());
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();

    for (const std::filesystem::path& path : {pasted, redone}) {
        SCOPED_TRACE(path.filename());
        m_boxes.ClearRecords();
        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(m_app.OpenDocumentFile(path.c_str()));
        ASSERT_NE(pDocument, nullptr) << ::testing::PrintToString(Shown());
        EXPECT_EQ(pDocument->GetSteelRun()->List(QVL_MEMBERS)->GetCount(), 3);
        pDocument->OnCloseDocument();
        CUiTest::ProcessEvents();
    }
}
