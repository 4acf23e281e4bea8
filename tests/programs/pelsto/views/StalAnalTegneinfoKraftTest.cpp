// The help sketch of the section axes and the section forces: the
// section with its y and z axes and the five forces with their labels, in
// a wide pane and in a tall one.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(StalAnalTegneinfoKraftTest, TheSketchShowsTheSectionAxesAndTheForcesInWideAndTallPanes)
{
    const CResourceModuleScope strings{QvPelstoResources()};
    for (const SIZE pane : {SIZE{600, 300}, SIZE{300, 600}}) {
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, pane.cx, pane.cy);
        CStalAnalTegneinfoKraft sketch;
        sketch.DrawInPane(drawing, pane.cx, pane.cy);
        std::vector<std::string> texts;
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            texts.push_back(call.text);
        for (const char* pszText : {"y", "z", "N (kN)", "My (kNm)", "Mz (kNm)", "Vy (kN)", "Vz (kN)"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), pszText), texts.end()) << pszText << " " << pane.cx;
        // The I-section's outline.
        ASSERT_EQ(dc.CallsOf("Polygon").size(), 1u) << pane.cx;
    }
}

TEST(StalAnalTegneinfoKraftTest, TheWideSketchAsAPicture)
{
    const CResourceModuleScope strings{QvPelstoResources()};
    CImageDC dc(600, 300);
    CClientDCDrawing drawing(&dc, FALSE, 600, 300);
    CStalAnalTegneinfoKraft().DrawInPane(drawing, 600, 300);
    EXPECT_TRUE(dc.SavePng("pelsto_forces_help_sketch.png"));
}

// Everything drawn, the texts included, lies inside the pane: a narrow tall
// help pane and a wide one, on a screen of 96 dots per inch.
TEST(StalAnalTegneinfoKraftTest, TheSketchStaysInsideThePane)
{
    const CResourceModuleScope strings{QvPelstoResources()};
    QvRecordingMetrics screen;
    screen.nWidth = 1280;
    screen.nHeight = 1024;
    screen.nDpiX = screen.nDpiY = 96;
    for (const SIZE pane : {SIZE{220, 380}, SIZE{220, 700}, SIZE{600, 300}}) {
        CRecordingDC dc(screen);
        CClientDCDrawing drawing(&dc, FALSE, pane.cx, pane.cy);
        CStalAnalTegneinfoKraft().DrawInPane(drawing, pane.cx, pane.cy);
        for (const QvRecordedCall& call : dc.Calls()) {
            if (call.op != "MoveTo" && call.op != "LineTo" && call.op != "Polygon" && call.op != "Rectangle" &&
                call.op != "TextOut")
                continue;
            int nRight = 0;
            if (call.op == "TextOut" && (call.nTextAlign & (TA_CENTER | TA_RIGHT)) == 0)
                nRight = dc.GetTextExtent(call.text.c_str(), int(call.text.size())).cx;
            // A polygon's points follow its count of rings and points.
            for (size_t i = call.op == "Polygon" ? 2 : 0; i + 1 < call.args.size(); i += 2) {
                EXPECT_GE(call.args[i], 0) << call.op << " " << call.text << " in " << pane.cx << "x" << pane.cy;
                EXPECT_LE(call.args[i] + nRight, pane.cx)
                    << call.op << " " << call.text << " in " << pane.cx << "x" << pane.cy;
                EXPECT_GE(call.args[i + 1], 0) << call.op << " " << call.text << " in " << pane.cx << "x" << pane.cy;
                EXPECT_LE(call.args[i + 1], pane.cy) << call.op << " " << call.text << " in " << pane.cx << "x" << pane.cy;
            }
        }
    }
}
