// The main window of the continuous-beam programs: the print file of a
// document, and what it keeps when it closes.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "drawing/QvPrintFile.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/AppUserFile.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Exception.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

namespace {

// Print settings whose report breaks off with a damaged archive.
class CBrokenReportRec : public CStaBjeUtsRec {
public:
    std::unique_ptr<CQmtPrintFile> WriteReport(CQmtDocument&) override
    {
        throw CArchiveException(CArchiveException::badIndex);
    }
};

} // namespace

class BjelkeMainFrameTest : public BeamDocumentFixture {};

// The run's print settings write the file, which is finished for the
// printer; a report that throws is reported (the printout could not be
// made, and why) and leaves no file.
TEST_F(BjelkeMainFrameTest, PrintFileFromThePrintSettings)
{
    std::unique_ptr<CQvPrintFile> pFile;
    ASSERT_TRUE(app().Main()->CreatePrintFile(pDocument, pFile));
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(pFile->IsFinished());
    EXPECT_TRUE(TakeMessages().empty());

    CQvRecordList* pSettings = pDocument->GetRun()->List(QVL_PRINTSETTINGS);
    pSettings->RemoveAll();
    pSettings->AddTail(new CBrokenReportRec);
    std::unique_ptr<CQvPrintFile> pBroken;
    EXPECT_FALSE(app().Main()->CreatePrintFile(pDocument, pBroken));
    EXPECT_EQ(pBroken, nullptr);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Utskriften kunne ikke lages.\nUgyldig fil format."})
        << "the failure is shown once, as a printout that could not be made";

    pSettings->RemoveAll();
    std::unique_ptr<CQvPrintFile> pNone;
    EXPECT_FALSE(app().Main()->CreatePrintFile(pDocument, pNone)) << "no print settings, nothing to print";
    EXPECT_FALSE(app().Main()->CreatePrintFile(nullptr, pNone));
    EXPECT_EQ(pNone, nullptr);
    pDocument->SetModifiedFlag(FALSE);
}

// Closing the main window keeps the help window's state under
// "MainToolBar" and the window's placement for the next start.
TEST_F(BjelkeMainFrameTest, ClosingKeepsBarsAndPlacement)
{
    ASSERT_NE(app().Main()->GetHelpWindow(), nullptr);
    app().Main()->MoveWindow(10, 20, 900, 640);
    pDocument->SetModifiedFlag(FALSE);
    CUiTest::CloseWindow(app().Main());
    CUiTest::ProcessEvents();
    pDocument = nullptr; // closed with the window
    EXPECT_FALSE(CAppProfile::GetProfileString("MainToolBar", "Rektangel").IsEmpty());
    WINDOWPLACEMENT placement{};
    EXPECT_TRUE(CAppUserFile().ReadMainWindowPlacement(placement));
    EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 900);
}
