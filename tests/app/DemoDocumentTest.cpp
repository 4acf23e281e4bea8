// The demo program's document through a file, opened by the application
// with a quoted path as the command line gives it.
#include "framework/app/QvWinApp.h"
#include "platform/core/ScriptedResponder.h"
#include "programs/framework-demo/DemoDocument.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> ItemNames(CDocument* pDocument)
{
    std::vector<CString> names;
    const CQvRecordList& items = static_cast<CDemoDocument*>(pDocument)->GetRun()->m_items;
    for (POSITION pos = items.GetHeadPosition(); pos;)
        names.push_back(static_cast<CDemoItem*>(items.GetNextRecord(pos))->m_name);
    return names;
}

TEST(DemoDocumentTest, ItemsSurviveSaveAndOpenThroughAQuotedPath)
{
    TempConfigRoot root;
    ScratchDir dir;
    CScriptedResponder boxes;
    CQvWinApp app(0, 1, 0);
    CDemoTemplate docTemplate(3); // without a main window: documents without windows

    CQvDocument* pNew = docTemplate.OpenDocumentFile(nullptr, TRUE);
    ASSERT_NE(pNew, nullptr);
    const std::vector<CString> expected{"Bjelke 1", "Bjelke 2", "Søyle 1"};
    EXPECT_EQ(ItemNames(pNew), expected);
    const CString path((dir / "demo.qv0").c_str());
    ASSERT_TRUE(pNew->OnSaveDocument(path));
    pNew->OnCloseDocument();

    CDocument* pOpened = app.OpenDocumentFile("\"" + path + "\"");
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(ItemNames(pOpened), expected);
    EXPECT_EQ(boxes.GetCount(), 0);
    static_cast<CQvDocument*>(pOpened)->OnCloseDocument();
}

} // namespace
