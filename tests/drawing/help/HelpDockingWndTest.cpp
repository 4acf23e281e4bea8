// The help window of the main frame: the focused input of a form shows as
// the highlighted dimension of the form's sketch and as a line of text;
// the pane heights come back after a restart and keep their proportions
// when the window grows; an info that goes is forgotten.
#include "drawing/QvDrawing.h"
#include "drawing/help/HelpAllView.h"
#include "drawing/help/HelpDockingWnd.h"
#include "framework/app/QvWinApp.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/help/QvHelpWindow.h"
#include "framework/help/TegneInfo.h"
#include "framework/settings/AppUserFile.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The parts of the sketch: the height and the width of a section.
constexpr int kHeightPart = IDS_YES; // "Ja"
constexpr int kWidthPart = IDS_NO;   // "Nei"

// A rectangular section with its height dimensioned on the left and its
// width below, each dimension highlighted when its input has the focus.
class CSectionSketchInfo : public CTegneInfo {
public:
    void Draw(CWnd*, CQvDrawing& d) override
    {
        d.SelectPen(int(PS_SOLID), 1, RGB(0, 0, 0), TRUE);
        d.Rectangle(60, 40, 140, 160);
        HighlightPart(&d, kHeightPart, -1, 1);
        d.MoveTo(kHeightX, 40);
        d.LineTo(kHeightX, 160);
        HighlightPart(&d, kHeightPart, -1, 0);
        HighlightPart(&d, kWidthPart, -1, 1);
        d.MoveTo(60, kWidthY);
        d.LineTo(140, kWidthY);
        HighlightPart(&d, kWidthPart, -1, 0);
        d.PopPen();
        ++draws;
    }
    void SetTitleText(CWnd* pWnd) override
    {
        ++titles;
        CTegneInfo::SetTitleText(pWnd);
    }
    static constexpr float kHeightX = 30;
    static constexpr float kWidthY = 20;
    int draws = 0;
    int titles = 0; // paints of the form's text
};

class CHelpMainFrame : public CQvMDIFrameWnd {
public:
    CWnd* GetHelpWindow() override { return pHelp.get(); }
    std::unique_ptr<CHelpDockingWnd> pHelp;
};

class HelpDockingWndTest : public testing::Test {
protected:
    void TearDown() override { CloseMain(); }

    // The main window with its help window docked on the left, as a
    // program makes it at start.
    CHelpDockingWnd* OpenMain(int nHeight = 700)
    {
        auto* pMain = new CHelpMainFrame;
        if (!pMain->Create("Hovedvindu", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, nHeight}, nullptr, 0))
            return nullptr;
        m_app.m_pMainWnd = pMain;
        pMain->pHelp = std::make_unique<CHelpDockingWnd>();
        if (!pMain->pHelp->Create(pMain, "Hjelpeinfo"))
            return nullptr;
        pMain->ShowWindow(SW_SHOW);
        pMain->pHelp->SetDockedExtent(220);
        pMain->pHelp->LoadPaneSizes();
        CUiTest::ProcessEvents();
        return pMain->pHelp.get();
    }
    void CloseMain()
    {
        if (auto* pMain = dynamic_cast<CHelpMainFrame*>(m_app.m_pMainWnd)) {
            std::unique_ptr<CHelpDockingWnd> pHelp = std::move(pMain->pHelp);
            pMain->DestroyWindow();
        }
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
    }
    static CString StoredSplit()
    {
        CString text;
        CAppUserFile().GetPrivateString("Oppsett1", "Deling", nullptr, text, 256);
        return text;
    }
    // Pixels of the highlight colour (255 in red) in a column or row of
    // the picture pane's image.
    static int RedPixels(const QImage& image, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return n;
    }

    TempConfigRoot m_root;
    AppProfileScope m_profile{"Software\\XRB\\Test\\Help_32"};
    class CApp : public CQvWinApp {
    public:
        CApp() : CQvWinApp(17, 1, 0) {}
    } m_app;
};

TEST_F(HelpDockingWndTest, TheFocusedInputIsTheHighlightedDimensionOfTheSketch)
{
    CHelpDockingWnd* pHelp = OpenMain();
    ASSERT_NE(pHelp, nullptr);
    CSectionSketchInfo info;
    CWnd* pPicture = pHelp->GetSplitter().GetPane(0, 0);
    CWnd* pInputText = pHelp->GetSplitter().GetPane(1, 0);
    CWnd* pFormText = pHelp->GetSplitter().GetPane(2, 0);
    const std::string dir = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    // The picture's world has its y axis up from the pane's bottom.
    RECT pane;
    pPicture->GetClientRect(&pane);
    const int heightX = int(CSectionSketchInfo::kHeightX);
    const int widthY = pane.bottom - int(CSectionSketchInfo::kWidthY);

    const struct {
        int part;
        const char* inputText;
        bool heightRed;
        bool widthRed;
        const char* shot;
    } focus[] = {
        {kHeightPart, "Ja", true, false, "/help-window-height.png"},
        {kWidthPart, "Nei", false, true, "/help-window-width.png"},
        {0, "", false, false, nullptr},
    };
    for (const auto& f : focus) {
        SCOPED_TRACE(f.part);
        QvShowNodeHelp(&info, 7, IDS_CALCULATING, f.part, -1);
        CUiTest::ProcessEvents();
        EXPECT_EQ(pHelp->GetInfo(), &info);
        EXPECT_EQ(pHelp->GetContext(), 7);
        EXPECT_FALSE(info.IsHighlighted()) << "every dimension ends its highlight";
        EXPECT_EQ(pInputText->GetWindowText(), f.inputText);
        EXPECT_EQ(pFormText->GetWindowText(), "Beregning pågår...");
        const std::string path = dir + (f.shot ? f.shot : "/help-window-none.png");
        ASSERT_TRUE(CUiTest::SaveScreenshot(pPicture, path.c_str()));
        const QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(RedPixels(image, heightX - 2, widthY - 100, heightX + 2, widthY - 30) > 20, f.heightRed);
        EXPECT_EQ(RedPixels(image, 70, widthY - 2, 130, widthY + 2) > 20, f.widthRed);
    }
    ASSERT_TRUE(CUiTest::SaveScreenshot(m_app.m_pMainWnd, (dir + "/help-window-main.png").c_str()));
    // A click into the help window leaves the focus (and the active view)
    // where the user works.
    CUiTest::DoubleClick(pPicture, TRUE);
    CUiTest::ProcessEvents();
    EXPECT_NE(CWnd::GetFocus(), pPicture);
    EXPECT_EQ(static_cast<CFrameWnd*>(m_app.m_pMainWnd)->GetActiveView(), nullptr);
    // A second part id names the text of the input.
    QvShowNodeHelp(&info, 7, IDS_CALCULATING, kHeightPart, kWidthPart);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pInputText->GetWindowText(), "Nei");
}

TEST_F(HelpDockingWndTest, ADimensionIsTheFocusedInputByItsTwoIds)
{
    const struct {
        int part, second; // of the focused input
        int a, b;         // of the dimension
        bool focused;
    } cases[] = {
        {5, -1, 5, -1, true}, {5, -1, 5, 3, false}, {5, 3, 5, 3, true},  {5, 3, 5, -1, true},
        {5, 3, 3, 5, false},  {5, 5, 9, 5, true},   {5, 5, 5, 9, false}, {5, -1, 6, -1, false},
    };
    for (const auto& c : cases) {
        CSectionSketchInfo info;
        info.SetHelp(nullptr, 0, c.part, c.second);
        EXPECT_EQ(info.IsFocusedPart(c.a, c.b), c.focused) << c.part << "," << c.second << " " << c.a << "," << c.b;
    }
}

TEST_F(HelpDockingWndTest, InfosComeAndGo)
{
    CHelpDockingWnd* pHelp = OpenMain();
    ASSERT_NE(pHelp, nullptr);
    auto pFirst = std::make_unique<CSectionSketchInfo>();
    CSectionSketchInfo second;
    pHelp->ShowHelpInfo(pFirst.get(), 3, IDS_CALCULATING, kHeightPart, -1);
    CUiTest::ProcessEvents();
    EXPECT_GT(pFirst->titles, 0);
    const int draws = pFirst->draws;
    EXPECT_GT(draws, 0);
    // Another input of the same form: the picture and the input's text
    // again at once, the form's text stays.
    const int titles = pFirst->titles;
    pHelp->ShowHelpInfo(pFirst.get(), 3, IDS_CALCULATING, kWidthPart, -1);
    EXPECT_EQ(pFirst->draws, draws + 1);
    EXPECT_EQ(pFirst->titles, titles);
    // Another form: everything at once.
    pHelp->ShowHelpInfo(&second, 4, IDS_CALCULATING, kHeightPart, -1);
    EXPECT_EQ(second.draws, 1);
    EXPECT_EQ(second.titles, 1);
    pHelp->ShowHelpInfo(pFirst.get(), 3, IDS_CALCULATING, kWidthPart, -1);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pFirst->GetPartId(), kWidthPart);
    // A null info clears the current one.
    pHelp->ShowHelpInfo(nullptr, 3, 0, 0, -1);
    EXPECT_EQ(pHelp->GetInfo(), nullptr);
    EXPECT_EQ(pHelp->GetContext(), 0);
    // Another form: the first info is let go.
    pHelp->ShowHelpInfo(pFirst.get(), 3, IDS_CALCULATING, kHeightPart, -1);
    pHelp->ShowHelpInfo(&second, 4, IDS_CALCULATING, kHeightPart, -1);
    EXPECT_EQ(pFirst->GetHelpWindow(), nullptr);
    EXPECT_EQ(second.GetHelpWindow(), pHelp);
    // The closing form's info goes: the window shows nothing and paints
    // nothing of it.
    pHelp->ShowHelpInfo(pFirst.get(), 3, IDS_CALCULATING, kHeightPart, -1);
    pFirst.reset();
    EXPECT_EQ(pHelp->GetInfo(), nullptr);
    pHelp->Redraw();
    CUiTest::ProcessEvents();
    // An info that outlives the help window does not call back into it.
    CSectionSketchInfo survivor;
    pHelp->ShowHelpInfo(&survivor, 1, IDS_CALCULATING, kHeightPart, -1);
    CloseMain();
    EXPECT_EQ(survivor.GetHelpWindow(), nullptr);
}

TEST_F(HelpDockingWndTest, PaneHeightsComeBackAndKeepTheirProportions)
{
    // A first start: the picture, the line and the text at 200, 20 and 80
    // (in proportion to the window's height).
    CHelpDockingWnd* pHelp = OpenMain();
    ASSERT_NE(pHelp, nullptr);
    EXPECT_TRUE(StoredSplit().IsEmpty());
    const int h0 = pHelp->GetRowHeight(0), h1 = pHelp->GetRowHeight(1), h2 = pHelp->GetRowHeight(2);
    EXPECT_NEAR(double(h0) / h2, 200.0 / 80.0, 0.1);
    EXPECT_NEAR(double(h1) / h2, 20.0 / 80.0, 0.05);

    // The user drags the bars; the window grows to 600 high.
    pHelp->GetSplitter().SetRowInfo(0, 150, 10);
    pHelp->GetSplitter().SetRowInfo(1, 30, 10);
    pHelp->GetSplitter().SetRowInfo(2, 120, 10);
    pHelp->GetSplitter().RecalcLayout();
    CUiTest::ProcessEvents();
    const int bars = [&] {
        RECT r;
        pHelp->GetSplitter().GetClientRect(&r);
        return int(r.bottom) - pHelp->GetRowHeight(0) - pHelp->GetRowHeight(1) - pHelp->GetRowHeight(2);
    }();
    const int s0 = pHelp->GetRowHeight(0), s1 = pHelp->GetRowHeight(1), s2 = pHelp->GetRowHeight(2);
    const double sum = s0 + s1 + s2;
    RECT client;
    pHelp->GetClientRect(&client);
    pHelp->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.right), WORD(600 + bars)));
    CUiTest::ProcessEvents();
    EXPECT_NEAR(pHelp->GetRowHeight(0), 600 * s0 / sum, 2);
    EXPECT_NEAR(pHelp->GetRowHeight(1), 600 * s1 / sum, 2);
    EXPECT_NEAR(pHelp->GetRowHeight(2), 600 * s2 / sum, 2);
    const int r0 = pHelp->GetRowHeight(0), r1 = pHelp->GetRowHeight(1), r2 = pHelp->GetRowHeight(2);
    CloseMain();
    EXPECT_EQ(StoredSplit(), CString(std::to_string(r0) + "," + std::to_string(r1) + "," + std::to_string(r2)));

    // After a restart the saved heights come back (in proportion again).
    pHelp = OpenMain();
    ASSERT_NE(pHelp, nullptr);
    const double total = pHelp->GetRowHeight(0) + pHelp->GetRowHeight(1) + pHelp->GetRowHeight(2);
    EXPECT_NEAR(pHelp->GetRowHeight(0) / total, r0 / double(r0 + r1 + r2), 0.01);
    EXPECT_NEAR(pHelp->GetRowHeight(1) / total, r1 / double(r0 + r1 + r2), 0.01);
}

TEST_F(HelpDockingWndTest, StoredHeightsAreReadCheckedAndBounded)
{
    const struct {
        const char* stored;
        BOOL bFound;
        int heights[3];
    } cases[] = {
        {"150,30,120", TRUE, {150, 30, 120}},
        {"150;30;120;77", TRUE, {150, 30, 120}},
        {"5,-3,0", TRUE, {10, 10, 10}},
        {"150,30", TRUE, {150, 30, 80}},
        {"x,40,", TRUE, {200, 40, 80}},
        {"99999999999999999999,1,1", TRUE, {200, 10, 10}},
        {"2000000000,20,80", TRUE, {16384, 20, 80}},
        {"", FALSE, {200, 20, 80}},
        {"a;b", FALSE, {200, 20, 80}},
    };
    for (const auto& c : cases) {
        int heights[3];
        EXPECT_EQ(CHelpDockingWnd::ParsePaneSizes(c.stored, heights), c.bFound) << c.stored;
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(heights[n], c.heights[n]) << c.stored << " row " << n;
    }
}

} // namespace
