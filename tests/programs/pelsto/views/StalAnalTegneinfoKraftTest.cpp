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
