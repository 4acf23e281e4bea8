// The message boxes of a running program: a real box with Norwegian
// buttons, answered here through the toolkit.
#include "UiTestApp.h"

#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

CMessageBoxRequest Request(const char* text, UINT type)
{
    CMessageBoxRequest request;
    request.text = text;
    request.caption = "Prøveprogram";
    request.type = type;
    return request;
}

TEST(MessageBoxResponderTest, ShowsTheButtonsInNorwegianAndAnswersWithTheOneChosen)
{
    CUiTestApp app;
    CMessageBoxResponder responder;
    const struct {
        UINT type;
        const char* press;
        int answer;
        std::vector<CString> buttons; // sorted
        const char* defaultButton;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, "OK", IDOK, {"OK"}, "OK"},
        {MB_OKCANCEL, "Avbryt", IDCANCEL, {"Avbryt", "OK"}, "OK"},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Ja", IDYES, {"Ja", "Nei"}, "Nei"},
        {MB_YESNOCANCEL | MB_ICONWARNING, "Nei", IDNO, {"Avbryt", "Ja", "Nei"}, "Ja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        CUiTest::AnswerNextMessageBox(c.press);
        EXPECT_EQ(responder.Answer(Request("Lagre endringene?", c.type)), c.answer);
        const CUiTest::MessageBoxSeen& seen = CUiTest::LastMessageBox();
        ASSERT_TRUE(seen.bSeen);
        EXPECT_EQ(seen.text, "Lagre endringene?");
        EXPECT_EQ(seen.caption, "Prøveprogram");
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

// The letters of the buttons answer the box without the mouse, and the
// buttons show them underlined.
TEST(MessageBoxResponderTest, TheLettersOfTheButtonsAnswerTheBox)
{
    CUiTestApp app;
    CMessageBoxResponder responder;
    const struct {
        char key;
        int answer;
    } cases[] = {{'j', IDYES}, {'n', IDNO}, {'a', IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CUiTest::AnswerNextMessageBoxByKey(c.key);
        EXPECT_EQ(responder.Answer(Request("Lagre endringene?", MB_YESNOCANCEL | MB_ICONWARNING)), c.answer);
        EXPECT_TRUE(CUiTest::LastMessageBox().bSeen);
    }
}

} // namespace
