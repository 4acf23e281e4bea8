// Every number a user can type into a field of a run of the steel beam
// program, at the smallest and at the largest that the field takes once
// its own limits are switched off, is saved and read back as it was: the
// file never refuses what the fields took.
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/ui/UiTest.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "tests/framework/FieldExtremesTestSupport.h"
#include "tests/programs/kelvra/app/SteelRunOfEveryKind.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

TEST_F(DunmarAppTest, EveryFieldAtItsSmallestAndLargestReadsBack)
{
    ASSERT_TRUE(Start());
    for (const bool bLargest : {false, true}) {
        SCOPED_TRACE(bLargest ? "largest" : "smallest");
        m_app.StartProgramKind(EProgramKind::steel);
        CUiTest::ProcessEvents();
        ASSERT_NE(Document(), nullptr);
        ASSERT_TRUE(CDunmarExample::Make(*Document()));
        AddEveryRecordKind(*Document()->GetSteelRun());
        m_boxes.ClearRecords();
        ExpectExtremesReadBack(*Document(), bLargest, (Dir() / (bLargest ? "largest.qvb" : "smallest.qvb")).string(),
                               [this](const std::string& path) { return m_app.OpenDocumentFile(path.c_str()); });
        EXPECT_FALSE(HasFailure()) << ::testing::PrintToString(Shown());
        for (CQvDocument* pDocument : std::vector<CQvDocument*>(m_app.GetMainTemplate()->GetDocuments())) {
            pDocument->SetModifiedFlag(FALSE);
            pDocument->OnCloseDocument();
        }
        CUiTest::ProcessEvents();
    }
}
