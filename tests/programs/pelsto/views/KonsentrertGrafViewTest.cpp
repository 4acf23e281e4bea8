// The sketches of the concentrated load: the load sketch of the graphic
// pane (its picture, flanges, stiffeners and dimensions follow the load;
// nothing without an I-profile) and the help sketch of the form (its
// layout by the pane, the focused control's mark highlighted).
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/RecordingDC.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/views/KonsentrertGrafView.h"
#include "programs/pelsto/views/StalAnalTegneinfoKonsentrert.h"
#include "resources/pelsto_resourcesIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kClient = 700;

// A window drawing that keeps the values its picture was begun with.
class CPictureDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override
    {
        picture = {float(nWidth), float(nHeight), float(nMarginX), float(nMarginY), fOffsetX, fOffsetY,
                   fWorldWidth, fWorldHeight, float(dwFlags)};
        CClientDCDrawing::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth,
                                       fWorldHeight, dwFlags);
    }
    std::vector<float> picture;
};

std::vector<std::string> SortedTexts(const CRecordingDC& dc)
{
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

class KonsentrertGrafViewTest : public PelstoViewTest {
protected:
    CStalAnalKonsentrertLast* Load() { return Run()->GetKonsLast(); }
    void SetLoad(bool bAtEnd, bool bBetween, bool bBoth, float c, float a, float Ss)
    {
        Load()->SetFieldBool(bAtEnd, CStalKonsentrertLast::fldAtEnd);
        Load()->SetFieldBool(bBetween, CStalKonsentrertLast::fldBetweenStiffeners);
        Load()->SetFieldBool(bBoth, CStalKonsentrertLast::fldBothSides);
        Load()->SetFieldFloat(c, CStalAnalKonsentrertLast::fldC);
        Load()->SetFieldFloat(a, CStalAnalKonsentrertLast::fldA);
        Load()->SetFieldFloat(Ss, CStalAnalKonsentrertLast::fldSs);
    }
};

TEST_F(KonsentrertGrafViewTest, TheLoadSketchFollowsTheLoad)
{
    // HEA 200: h 190, tf 10. The drawn length is 1.5 times the larger of h
    // and a (at the end at least 1.5 (Ss + c)); m is a tenth of the larger
    // of h and that length.
    UseHea();
    struct SCase {
        const char* pszWhat;
        bool bAtEnd, bBetween, bBoth;
        float c, a, Ss;
        float L;
        std::size_t nRectangles; // the load pads and the stiffeners
        std::vector<std::string> texts; // the arrows' labels are empty
    };
    const SCase cases[] = {
        {"span", false, false, false, 500, 400, 50, 285, 1, {"", "10", "10", "190", "50"}},
        {"stiffeners", false, true, false, 500, 400, 50, 600, 3, {"", "10", "10", "190", "400", "50"}},
        {"both flanges", false, false, true, 0, 0, 40, 285, 2, {"", "", "10", "10", "190", "40"}},
        {"end", true, true, true, 300, 400, 100, 600, 1, {"", "10", "10", "100", "190", "300"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        SetLoad(c.bAtEnd, c.bBetween, c.bBoth, c.c, c.a, c.Ss);
        CRecordingDC dc;
        CPictureDrawing drawing(&dc, FALSE, kClient, kClient);
        ASSERT_TRUE(CKonsentrertGrafView::DrawLoadSketch(drawing, *Load()));
        const float m = std::max(190.0f, c.L) / 10;
        EXPECT_EQ(drawing.picture, (std::vector<float>{1500, 1000, 40, 40, 3 * m, m, c.L + 4 * m, 190 + 4 * m, 52}));
        EXPECT_EQ(dc.CallsOf("Rectangle").size(), c.nRectangles);
        EXPECT_EQ(SortedTexts(dc), c.texts);
    }
}

TEST_F(KonsentrertGrafViewTest, WithoutAnIProfileNothingIsDrawn)
{
    CRecordingDC dc;
    CPictureDrawing drawing(&dc, FALSE, kClient, kClient);
    EXPECT_FALSE(CKonsentrertGrafView::DrawLoadSketch(drawing, *Load()));
    EXPECT_TRUE(drawing.picture.empty());
    EXPECT_TRUE(dc.Calls().empty());
    // The view in its window stays empty and follows the load.
    CKonsentrertGrafView* pView = Show<CKonsentrertGrafView>();
    EXPECT_EQ(pView->GetLoad(), Load());
}

TEST_F(KonsentrertGrafViewTest, TheHelpSketchFitsThePaneAndMarksTheFocusedControl)
{
    struct SCase {
        int cx, cy;
        std::vector<float> picture;
    };
    const SCase layouts[] = {{600, 300, {1000, 500, 40, 40, 465, 40, 850, 425, 52}},
                             {300, 600, {500, 1000, 40, 40, 40, 40, 425, 850, 52}}};
    for (const SCase& c : layouts) {
        CStalAnalTegneinfoKonsentrert sketch;
        CRecordingDC dc;
        CPictureDrawing drawing(&dc, FALSE, c.cx, c.cy);
        sketch.DrawInPane(drawing, c.cx, c.cy);
        EXPECT_EQ(drawing.picture, c.picture) << c.cx;
        // Two beams with webs and load pads, two stiffeners.
        EXPECT_EQ(dc.CallsOf("Rectangle").size(), 8u) << c.cx;
    }
    // Focus on Ss: its two dimension lines in the highlight pen, nothing
    // else; focus on another control: no highlight.
    const auto highlighted = [](int nPartId, int nSecondPartId) {
        CStalAnalTegneinfoKonsentrert sketch;
        sketch.SetHelp(nullptr, IDS_STANAL_KONSLAST_HELP, nPartId, nSecondPartId);
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, kClient, kClient / 2);
        sketch.DrawInPane(drawing, kClient, kClient / 2);
        std::size_t n = 0;
        for (const QvRecordedCall& call : dc.CallsOf("LineTo"))
            n += call.pen.lopnWidth.x >= 2 ? 1 : 0;
        return n;
    };
    EXPECT_GT(highlighted(IDC_STANAL_SS, -1), 0u);
    EXPECT_EQ(highlighted(IDC_STANAL_ATEND, -1), 0u);
    EXPECT_GT(highlighted(IDC_STANAL_FORCES, IDS_STANAL_FF), 0u);
}
