// The message boxes of a running program: a real box with Norwegian
// buttons, answered here through the toolkit.
#include "UiTestApp.h"

#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestMessageBox.h"

#include <gtest/gtest.h>

#include <string>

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

// A text taller than the screen (a column of numbers refused as one
// value) or one line without a space as long is cut, "..." standing for
// the rest, so that the box with its buttons stays on the screen; what is
// shown begins as the text does.
TEST(MessageBoxResponderTest, ABoxNeverGrowsPastTheScreen)
{
    CUiTestApp app;
    CMessageBoxResponder responder;
    std::string column = "Kan ikke konvertere \"";
    for (int i = 0; i < 3000; ++i)
        column += std::to_string(1000 + i) + "\n";
    column += "\" til flyttall.\nUlovlig tegn.";
    const std::string unbroken = "Kan ikke konvertere \"" + std::string(100000, '7') + "\" til flyttall.";
    for (const std::string& text : {column, unbroken}) {
        SCOPED_TRACE(text.substr(0, 30));
        CUiTest::AnswerNextMessageBox("OK");
        EXPECT_EQ(responder.Answer(Request(text.c_str(), MB_OK | MB_ICONERROR)), IDOK);
        ASSERT_TRUE(CUiTest::LastMessageBox().bSeen);
        const std::string shown = static_cast<const char*>(CUiTest::LastMessageBox().text);
        // Lines may be broken elsewhere, the text read on is the same.
        const auto joined = [](std::string s) {
            std::erase(s, '\n');
            return s.substr(0, 40);
        };
        EXPECT_EQ(joined(shown), joined(text));
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        const SIZE box = CUiTestMessageBox::LastBoxSize(), room = CUiTestMessageBox::ScreenRoom();
        EXPECT_GT(room.cy, 0);
        EXPECT_LE(box.cy, room.cy);
        EXPECT_LE(box.cx, room.cx);
    }
}

// A box is as tall as its text: one or two lines of error give a low box,
// the text's lines, the margins and the row of buttons, not one nearly as
// tall as the screen.
TEST(MessageBoxResponderTest, ABoxIsAsTallAsItsText)
{
    CUiTestApp app;
    CMessageBoxResponder responder;
    const struct {
        const char* text;
        UINT type;
        const char* press;
        int lines;
    } cases[] = {
        {"Kunne ikke utføre beregning.", MB_OK | MB_ICONERROR, "OK", 1},
        {"Lagre endringene?", MB_YESNOCANCEL | MB_ICONWARNING, "Nei", 1},
        {"Det er ikke lov å bruke tverrsnittsklasse 4 i brannberegning.\nKombinasjon: Brann 500, felt 2.",
         MB_OK | MB_ICONERROR, "OK", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CUiTest::AnswerNextMessageBox(c.press);
        responder.Answer(Request(c.text, c.type));
        ASSERT_TRUE(CUiTest::LastMessageBox().bSeen);
        const SIZE box = CUiTestMessageBox::LastBoxSize(), room = CUiTestMessageBox::ScreenRoom();
        const int line = CUiTestMessageBox::LastBoxLineHeight();
        ASSERT_GT(line, 0);
        // The text, the icon beside it, the margins and a row of buttons
        // need no more than a few lines more than the text has.
        EXPECT_LE(box.cy, (c.lines + 9) * line) << "line height " << line;
        EXPECT_LT(box.cy, room.cy / 3);
    }
}

} // namespace
