// The schematic sketches of the shapes: every dimension labelled with its
// symbol, the edited dimension highlighted, the layout by the window's
// shape; each sketch is left in the build folder as a picture
// (ProfilSketch_<shape>.png) for a person to look at.
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/FrameWnd.h"
#include "resources/framework_resourcesIds.h"
#include "steel/dialogs/ProfilSketchPane.h"
#include "steel/profiles/StlProfil.h"
#include "steel/sketches/StalProfilTegneinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct SSketchCase {
    const char* pszShape;
    const CRuntimeClass* pClass;
    std::vector<std::string> texts; // sorted
};

// The shape name also becomes part of the picture's file name, so two rows with the same name
// would overwrite each other's picture.
const SSketchCase kSketches[] = {
    {"I", RUNTIME_CLASS(CStalProfil_I_Tegneinfo), {"Rd", "b", "h", "tf", "tf", "tw"}},
    {"UsI", RUNTIME_CLASS(CStalProfil_UsI_Tegneinfo), {"Rd", "bo", "bu", "cs", "cy", "h", "tfo", "tfu", "tw"}},
    {"HUP", RUNTIME_CLASS(CStalProfil_HUP_Tegneinfo), {"b", "h", "t"}},
    {"Ror", RUNTIME_CLASS(CStalProfil_Ror_Tegneinfo), {"d", "t"}},
    {"L", RUNTIME_CLASS(CStalProfil_L_Tegneinfo), {"Rd", "b", "cy", "cz", "h", "t", "t"}},
    {"DobbL", RUNTIME_CLASS(CStalProfil_DobbL_Tegneinfo), {"Rd", "b", "cy", "h", "t", "t"}},
    {"HATT", RUNTIME_CLASS(CStalProfil_HATT_Tegneinfo), {"Rd", "bo", "bu", "cs", "cy", "h", "tfo", "tfu", "tw"}},
    {"U", RUNTIME_CLASS(CStalProfil_U_Tegneinfo), {"Rd", "b", "cs", "cz", "h", "tf", "tf", "tw"}},
    {"T", RUNTIME_CLASS(CStalProfil_T_Tegneinfo), {"Rd", "b", "cy", "h", "tf", "tw"}},
};

// Creates the sketch from its runtime class and hands ownership to the caller. The cast is
// unchecked, so a class in the table must derive from CStalProfilTegneinfo.
std::unique_ptr<CStalProfilTegneinfo> MakeSketch(const CRuntimeClass* pClass)
{
    return std::unique_ptr<CStalProfilTegneinfo>(static_cast<CStalProfilTegneinfo*>(pClass->CreateObject()));
}

// A drawing that keeps the values its picture was begun with.
class CPictureDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override
    {
        // Margins and flags are left out. The order of these six values is the order the layout
        // test lists them in, and a second call replaces the first.
        picture = {float(nWidth), float(nHeight), fOffsetX, fOffsetY, fWorldWidth, fWorldHeight};
        CClientDCDrawing::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth,
                                       fWorldHeight, dwFlags);
    }
    std::vector<float> picture;
};

class StalProfilTegneinfoTest : public testing::Test {
protected:
    // A pane of the client size in a frame, as the help window's picture
    // pane.
    CWnd* Window(int cx, int cy)
    {
        // A test may ask for several windows in turn. The pointer is overwritten just below, so
        // the previous frame has to go first, and its pane goes with it: a pane returned earlier
        // must not be used after this call.
        if (m_pWindow)
            m_pWindow->DestroyWindow();
        m_pWindow = new CFrameWnd;
        m_pWindow->Create("Skisse", WS_OVERLAPPEDWINDOW, RECT{0, 0, cx + 100, cy + 100}, nullptr, 0);
        auto* pPane = new CProfilSketchPane(nullptr);
        pPane->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx, cy}, m_pWindow, 1, nullptr);
        return pPane;
    }
    // The body of a destructor runs before the members are destroyed, so the window is closed
    // while the test program object still exists.
    ~StalProfilTegneinfoTest() override
    {
        if (m_pWindow)
            m_pWindow->DestroyWindow();
    }
    ProfilWindowsTestProgram test;
    CFrameWnd* m_pWindow = nullptr;
};

// Sorting makes the comparison independent of the order in which a sketch draws its labels.
// Duplicates are kept, so a missing second "tf" still shows as a difference.
std::vector<std::string> SortedTexts(const CRecordingDC& dc)
{
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST_F(StalProfilTegneinfoTest, EverySketchLabelsItsDimensionsWithTheirSymbols)
{
    CWnd* pWindow = Window(900, 450);
    RECT client{0, 0, 0, 0};
    pWindow->GetClientRect(&client);
    for (const SSketchCase& c : kSketches) {
        SCOPED_TRACE(c.pszShape);
        std::unique_ptr<CStalProfilTegneinfo> pSketch = MakeSketch(c.pClass);
        // A fresh recording per shape keeps the labels and outlines of one sketch out of the
        // counts for the next.
        CRecordingDC recording;
        CClientDCDrawing recorded(&recording, FALSE, client.right, client.bottom);
        pSketch->Draw(pWindow, recorded);
        EXPECT_EQ(SortedTexts(recording), c.texts);
        // A section is either one polygon, one poly-polygon or a pair of ellipses: 0 + 0 + 2 / 2 =
        // 1. The division is in whole numbers, so a lone ellipse counts as 0 and fails.
        EXPECT_EQ(recording.CallsOf("Polygon").size() + recording.CallsOf("PolyPolygon").size() +
                      recording.CallsOf("Ellipse").size() / 2,
                  1u)
            << "one section";
        // The bounds are read after Draw, when they cover what was drawn. They may touch the
        // client's edges but not pass them.
        const RECT bounds = recorded.GetBounds();
        EXPECT_GE(bounds.left, 0);
        EXPECT_GE(bounds.top, 0);
        EXPECT_LE(bounds.right, client.right);
        EXPECT_LE(bounds.bottom, client.bottom);

        CImageDC image(client.right, client.bottom);
        // The white ground must be laid before the sketch is drawn, since filling afterwards would
        // cover it.
        image.FillSolidRect(&client, RGB(255, 255, 255));
        CClientDCDrawing painted(&image, FALSE, client.right, client.bottom);
        pSketch->Draw(pWindow, painted);
        EXPECT_TRUE(image.SavePng((std::string("ProfilSketch_") + c.pszShape + ".png").c_str()));
    }
}

TEST_F(StalProfilTegneinfoTest, TheEditedDimensionAloneIsHighlighted)
{
    CWnd* pWindow = Window(600, 300);
    CStalProfil_I_Tegneinfo sketch;
    const COLORREF dimension = CStlProfil::SketchColour(CStlProfil::colourDimensionText);
    // Zero stands for no edited dimension, the second value for the flange thickness. The same
    // sketch object serves both rounds.
    for (const UINT nEdited : {0u, UINT(IDS_PROFIL_FLANGE_LONG)}) {
        sketch.SetHelp(nullptr, 0, int(nEdited), -1);
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, 600, 300);
        sketch.Draw(pWindow, drawing);
        // Both sides are truth values. With nothing edited, each label must have the ordinary
        // colour; with the flange edited, the two "tf" labels must differ from it while "h", "b",
        // "tw" and "Rd" keep it.
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            EXPECT_EQ(call.crText == dimension, !(nEdited && call.text == "tf")) << call.text;
        EXPECT_FALSE(sketch.IsHighlighted()) << "off after the labels";
    }
}

TEST_F(StalProfilTegneinfoTest, AWindowAtLeastAsWideAsHighGetsTheSectionBesideTheSideView)
{
    CStalProfil_T_Tegneinfo sketch;
    // The square 400 x 400 window is the boundary case and counts as wide. It expects the same six
    // values as 600 x 300, so the layout depends on the proportions and not on the size in pixels.
    for (const auto& [cx, cy, landscape] : {std::tuple{400, 400, true}, std::tuple{600, 300, true},
                                            std::tuple{300, 600, false}}) {
        CRecordingDC dc;
        CPictureDrawing drawing(&dc, FALSE, cx, cy);
        sketch.Draw(Window(cx, cy), drawing);
        const std::vector<float> wide{1000, 500, 660, 40, 1000, 500};
        const std::vector<float> tall{500, 1000, 160, 40, 500, 1000};
        EXPECT_EQ(drawing.picture, landscape ? wide : tall) << cx << " x " << cy;
    }
}

} // namespace
