// The colour and font dialogs through the dialog responder: what the user
// picks comes back only with OK, and the font travels as a LOGFONT. The
// toolkit's own dialogs show Norwegian texts.
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/commdlg/ColorDialog.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/commdlg/FontDialog.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Runs the colour, font and file dialogs without a user and checks what they hand back. For the
// first two, a scripted responder calls a lambda in place of the user: it changes the choice and
// returns the button, which DoModal then answers. The script has to be set before DoModal. The
// language test cancels each dialog instead and looks through the texts collected from it.
LOGFONT Font(const char* face, LONG height, LONG weight, BYTE underline)
{
    LOGFONT lf;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfUnderline = underline;
    return lf;
}

TEST(CommonDialogsTest, TheColourDialogStartsAtTheGivenColourAndAnswersThePickedOne)
{
    for (const int answer : {IDOK, IDCANCEL}) {
        CScriptedDialogResponder dialogs;
        CColorDialog dialog(RGB(1, 2, 3), CC_RGBINIT);
        dialogs.Script([answer](CDialog& d) {
            // Casting to a reference throws if some other dialog turns up, so the script cannot go
            // on with the wrong type.
            auto& colours = dynamic_cast<CColorDialog&>(d);
            EXPECT_EQ(colours.GetColor(), RGB(1, 2, 3));
            colours.SetCurrentColor(RGB(200, 0, 0));
            return answer;
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(dialog.GetColor(), answer == IDOK ? RGB(200, 0, 0) : RGB(1, 2, 3));
    }
    EXPECT_EQ(CColorDialog(RGB(1, 2, 3)).GetColor(), 0u) << "without CC_RGBINIT the dialog starts at black";
}

TEST(CommonDialogsTest, TheFontDialogTakesAndGivesALogfontInScreenPixels)
{
    // 96 pixels per inch: 16 pixels are 12 points.
    const LOGFONT initial = Font("Arial", -16, FW_NORMAL, 1);
    // Sizes are in tenths of a point: 140 is 14 points, and 14 * 96 / 72 = 18.67 pixels, rounded
    // to 19. Cancel has to give back the initial -16 and 120.
    const struct {
        DWORD flags;
        int answer;
        LONG height;
        int size;
        BYTE underline;
        COLORREF colour;
    } cases[] = {
        {CF_SCREENFONTS | CF_EFFECTS, IDOK, -19, 140, 0, RGB(255, 0, 0)},
        // Without the effects the underline stays and the colour is not offered.
        {CF_SCREENFONTS, IDOK, -19, 140, 1, RGB(0, 0, 255)},
        {CF_SCREENFONTS | CF_EFFECTS, IDCANCEL, -16, 120, 1, RGB(0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CFontDialog dialog(&initial, c.flags);
        dialog.SetInitialColor(RGB(0, 0, 255));
        EXPECT_EQ(dialog.GetSize(), 120);
        CScriptedDialogResponder dialogs;
        dialogs.Script([&](CDialog& d) {
            auto& fonts = dynamic_cast<CFontDialog&>(d);
            EXPECT_EQ(fonts.GetFaceName(), "Arial");
            // The same pick in every case, so differing results come from the flags and the button
            // alone. The height passed is 0; the expected -19 can only come from the size of 140.
            fonts.SelectFont(Font("Times New Roman", 0, FW_BOLD, 0), 140, RGB(255, 0, 0));
            return c.answer;
        });
        EXPECT_EQ(dialog.DoModal(), c.answer);
        LOGFONT chosen;
        dialog.GetCurrentFont(&chosen);
        EXPECT_EQ(chosen.lfHeight, c.height);
        EXPECT_EQ(dialog.GetSize(), c.size);
        EXPECT_EQ(chosen.lfUnderline, c.underline);
        EXPECT_EQ(dialog.GetColor(), c.colour);
        EXPECT_EQ(dialog.IsBold(), c.answer == IDOK);
    }
}

TEST(CommonDialogsTest, PointSizesAndHeightsConvertBothWays)
{
    // The size is height * 720 / dpi without the sign: 13 * 720 / 96 = 97.5 rounds to 98, and 100
    // * 720 / 600 is 120. A dpi of 0 counts as 96, and a huge height ends at 16380 instead of
    // overflowing.
    const struct {
        LONG height;
        int dpi;
        int size;
    } cases[] = {{-16, 96, 120}, {-13, 96, 98},  {-100, 600, 120},
                 {16, 96, 120},  {-16, 0, 120}, {0x7FFFFFFF, 96, 16380}};
    for (const auto& c : cases)
        EXPECT_EQ(CFontDialog::PointSizeOf(c.height, c.dpi), c.size) << c.height << " at " << c.dpi;
    EXPECT_EQ(CFontDialog::HeightOf(120, 96), -16);
    // 80 * 96 / 720 = 10.67, rounded to 11 and given as a negative height.
    EXPECT_EQ(CFontDialog::HeightOf(80, 96), -11);
}

} // namespace

// The toolkit's own dialogs speak Norwegian Bokmål: the file dialog's
// fields and buttons, the colour and font dialogs' titles and groups.
TEST(CommonDialogsTest, TheToolkitsDialogsSpeakNorwegian)
{
    // Compares whole texts, so a label has to match with its colon.
    const auto shows = [](const std::vector<CString>& texts, const char* pszText) {
        return std::find(texts.begin(), texts.end(), CString(pszText)) != texts.end();
    };
    std::vector<CString> texts;
    // Called anew before each DoModal, which would otherwise wait for a user.
    CUiTest::CancelNextModal(texts);
    CFileDialog files(TRUE, "qva", nullptr, OFN_FILEMUSTEXIST, "Tverrsnitt|*.qva||");
    EXPECT_EQ(files.DoModal(), IDCANCEL);
    for (const char* pszText : {"Søk i:", "Filnavn:", "Filtype:", "Åpne", "Avbryt"})
        EXPECT_TRUE(shows(texts, pszText)) << pszText;
    // Finding "Avbryt" does not rule out an English button beside it, so its absence is checked
    // separately.
    EXPECT_FALSE(shows(texts, "Cancel"));

    CUiTest::CancelNextModal(texts);
    CColorDialog colours(RGB(1, 2, 3), CC_RGBINIT);
    EXPECT_EQ(colours.DoModal(), IDCANCEL);
    for (const char* pszText : {"Grunnfarger", "Rød:", "OK", "Avbryt"})
        EXPECT_TRUE(shows(texts, pszText)) << pszText;

    CUiTest::CancelNextModal(texts);
    CFontDialog fonts;
    EXPECT_EQ(fonts.DoModal(), IDCANCEL);
    for (const char* pszText : {"Skrift", "Skriftsnitt", "Størrelse", "Eksempel"})
        EXPECT_TRUE(shows(texts, pszText)) << pszText;
}
