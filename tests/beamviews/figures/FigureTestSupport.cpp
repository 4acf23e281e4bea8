#include "tests/beamviews/figures/FigureTestSupport.h"

#include "platform/gfx/ImageDC.h"

#include <algorithm>
#include <filesystem>

void FigureFixture::SetUp()
{
    BeamViewsFixture::SetUp();
}

COLORREF FigureFixture::Colour(int nColour) const
{
    return app->GetColours().at(std::size_t(nColour));
}

void FigureFixture::DistinctColours()
{
    std::vector<COLORREF>& colours = app->GetColours();
    for (std::size_t n = 0; n < colours.size(); ++n)
        colours[n] = RGB(int(n) + 1, 100, 200);
}

std::vector<QvRecordedCall> SRecordedSketch::Highlighted(COLORREF crHighlight) const
{
    std::vector<QvRecordedCall> calls;
    for (const QvRecordedCall& call : dc.Calls()) {
        const bool bText = call.op == "TextOut";
        if ((bText && call.crText == crHighlight) ||
            (!bText && call.pen.lopnWidth.x == 2 && call.pen.lopnColor == crHighlight))
            calls.push_back(call);
    }
    return calls;
}

RECT CallBox(const QvRecordedCall& call)
{
    // Polygons lead with their counts.
    std::size_t nFirst = 0;
    if (call.op == "Polygon" || call.op == "PolyPolygon")
        nFirst = std::size_t(1 + call.args.at(0));
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = nFirst; i + 1 < call.args.size(); i += 2) {
        box.left = std::min(box.left, call.args[i]);
        box.right = std::max(box.right, call.args[i]);
        box.top = std::min(box.top, call.args[i + 1]);
        box.bottom = std::max(box.bottom, call.args[i + 1]);
    }
    return box;
}

CSketchPane::CSketchPane(int cx, int cy)
{
    m_pFrame = new CFrameWnd;
    m_pFrame->Create("Skisse", WS_OVERLAPPEDWINDOW, RECT{0, 0, cx + 100, cy + 100}, nullptr, 0);
    m_pane.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx, cy}, m_pFrame, 1, nullptr);
}

CSketchPane::~CSketchPane()
{
    m_pFrame->DestroyWindow();
}

void SaveSketchPicture(CTegneInfo& rInfo, CSketchPane& pane, const std::string& name)
{
    RECT client{0, 0, 0, 0};
    pane.Wnd()->GetClientRect(&client);
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    CImageDC image(client.right, client.bottom);
    image.FillSolidRect(&client, RGB(255, 255, 128));
    CClientDCDrawing drawing(&image, FALSE, client.right, client.bottom);
    rInfo.Draw(pane.Wnd(), drawing);
    EXPECT_TRUE(image.SavePng((folder / (name + ".png")).string().c_str())) << name;
}
