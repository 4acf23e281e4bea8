// The cross-section geometry form of the beam programs and its profile
// graphic, with the standard table open: the form shows the geometry, a
// profile picked in the tree is used in one undo step (the record takes
// the profile's shape), a double click on a profile uses it, an angle
// offers its principal axes, and the graphic follows the geometry, its
// profile, its rotation and its axes choice.
#include "tests/steel/geometry/SteelGeomTestSupport.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/geometryviews/ProfilGeomKBGrafView.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "resources/framework_resourcesIds.h"
#include "resources/steelgeomviews_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/steel/StalTestApp.h"
#include "tests/support/FormSteps.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

const CResourceModule& QvSteelgeomResources();
const CResourceModule& QvSteelgeomViewsResources();

namespace {

class StalGeometriKBViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr");
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_TRUE(m_app.EnsureStandardTable());
        ASSERT_EQ(m_app.GetProfilDocs().size(), 1U);
        ASSERT_TRUE(List()->NewGeometry());
    }
    void TearDown() override
    {
        for (CFrameWnd* pFrame : m_frames)
            pFrame->DestroyWindow(); // the frame deletes itself and its view
        // No tree owns the geometries' change views here.
        for (int i = 0; i < List()->GetCount(); ++i)
            List()->GetAt(i)->RemoveAllChangeViews(true);
        m_app.CloseWindows();
    }
    CStaalGeomKBList* List() { return m_doc.Run()->Geometries(); }
    CStalGeomKBRec* Geometry() { return dynamic_cast<CStalGeomKBRec*>(List()->GetAt(0)); }
    CQvUndoList& Undo() { return *m_doc.GetUndoList(); }
    // A view of the class in a frame of its own, showing the first
    // geometry as the tree's selection of its node does.
    template <class TView>
    TView* Show(int cx, int cy)
    {
        m_pFrame = m_frames.emplace_back(new CFrameWnd);
        m_pFrame->Create("Kelvra", WS_OVERLAPPEDWINDOW, RECT{20, 20, 20 + cx, 20 + cy}, nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        auto* pView = new TView;
        pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx - 20, cy - 40}, m_pFrame, AFX_IDW_PANE_FIRST,
                      &context);
        pView->OnInitialUpdate();
        pView->OnChangeView(Geometry()->GetChangeView(0));
        m_pFrame->SetActiveView(pView);
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        return pView;
    }
    BOOL UseButtonEnabled(CStalGeometriKBView* pForm)
    {
        m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        CUiTest::ProcessEvents();
        return CUiTest::GetToolButton(&pForm->GetNavBar(), kUseButton).bEnabled;
    }
    static BOOL Shown(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowVisible(); }

    static constexpr int kUseButton = 6;

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CResourceModuleScope m_geomStrings{QvSteelgeomResources()};
    CResourceModuleScope m_viewResources{QvSteelgeomViewsResources()};
    CStalTestApp<CGeomTestDocument> m_app{m_dir.path()};
    CGeomTestDocument m_doc;
    std::vector<CFrameWnd*> m_frames;
    CFrameWnd* m_pFrame = nullptr; // the last one shown
};

// How the graphic paints: the points of its lines and outlines.
std::vector<std::vector<int>> Strokes(CProfilGeomKBGrafView& view)
{
    CRecordingDC dc;
    view.OnDraw(&dc);
    std::vector<std::vector<int>> strokes;
    for (const char* pszOp : {"LineTo", "Polygon", "Polyline", "PolyPolygon", "Rectangle"})
        for (const QvRecordedCall& call : dc.CallsOf(pszOp))
            strokes.push_back(call.args);
    return strokes;
}

TEST_F(StalGeometriKBViewTest, APickedProfilIsUsedInOneUndoStepAndGivesTheRecordItsShape)
{
    // The geometry's node names the form and the graphic by class name.
    CQvChangeView* pNode = Geometry()->GetChangeView(0);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->GetAlfaView(), RUNTIME_CLASS(CStalGeometriKBView));
    EXPECT_EQ(pNode->GetGraphicFrame(), RUNTIME_CLASS(CProfilGeomKBGrafView));
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(pTree->GetItemText(pTree->GetRootItem()), "Tilgjenglige stålprofiler");
    EXPECT_TRUE(pTree->IsExpanded(pTree->GetRootItem()));
    EXPECT_NE(pTree->GetChildItem(pTree->GetRootItem()), nullptr) << "the standard table";
    auto* pRotation = dynamic_cast<CComboBox*>(pForm->GetDlgItem(IDC_STALGEOM_ROTATION));
    ASSERT_NE(pRotation, nullptr);
    std::vector<CString> rotations(std::size_t(pRotation->GetCount()));
    for (int i = 0; i < pRotation->GetCount(); ++i)
        pRotation->GetLBText(i, rotations[std::size_t(i)]);
    EXPECT_EQ(rotations, (std::vector<CString>{"0", "90", "180", "270"}));
    EXPECT_FALSE(Shown(pForm, IDC_STALGEOM_UV));
    EXPECT_FALSE(UseButtonEnabled(pForm)) << "nothing picked yet";

    CStalGeomKBRec* pNoShape = Geometry();
    ASSERT_NE(ClickProfilItem(pTree, "HEA 200"), nullptr);
    EXPECT_EQ(Geometry(), pNoShape) << "picking alone changes nothing";
    ASSERT_TRUE(UseButtonEnabled(pForm));
    const int nUndo = Undo().GetUndoCount();
    CUiTest::ClickToolButton(&pForm->GetNavBar(), kUseButton);
    CUiTest::ProcessEvents();

    EXPECT_TRUE(Geometry()->IsKindOf(RUNTIME_CLASS(CStalGeom_I_KBRec)));
    EXPECT_EQ(pForm->GetGeometry(), Geometry()) << "the form follows the replaced record";
    EXPECT_EQ(pForm->GetDlgItem(IDC_STALGEOM_NAME)->GetWindowText(), "HEA 200");
    EXPECT_EQ(Undo().GetUndoCount(), nUndo + 1);
    EXPECT_EQ(Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
    CUiTest::SaveScreenshot(m_pFrame, "steel_geometry_form.png");

    Undo().Undo();
    EXPECT_EQ(Geometry(), pNoShape) << "one undo takes the profile back";
}

TEST_F(StalGeometriKBViewTest, ADoubleClickUsesAProfilAndAnAngleOffersItsPrincipalAxes)
{
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    const int nUndo = Undo().GetUndoCount();
    ASSERT_NE(ClickProfilItem(pTree, "L 100x100x10", TRUE), nullptr);
    ASSERT_TRUE(Geometry()->IsKindOf(RUNTIME_CLASS(CStalGeom_L_KBRec)));
    EXPECT_EQ(Undo().GetUndoCount(), nUndo + 1);
    EXPECT_TRUE(Shown(pForm, IDC_STALGEOM_UV));
    CUiTest::Click(pForm->GetDlgItem(IDC_STALGEOM_UV));
    CUiTest::ProcessEvents();
    EXPECT_EQ(Geometry()->GetFieldInt(CStalGeomQvRec::fldFlag), 1);
    EXPECT_TRUE(Geometry()->UseUV());

    ASSERT_NE(ClickProfilItem(pTree, "HEA 200", TRUE), nullptr);
    EXPECT_TRUE(Geometry()->IsKindOf(RUNTIME_CLASS(CStalGeom_I_KBRec)));
    EXPECT_FALSE(Shown(pForm, IDC_STALGEOM_UV)) << "an I-profile has no principal axes";
}

TEST_F(StalGeometriKBViewTest, TheGraphicFollowsTheGeometryItsProfileAndItsRotation)
{
    auto* pView = Show<CProfilGeomKBGrafView>(420, 420);
    EXPECT_EQ(pView->GetRecord(), Geometry());
    EXPECT_TRUE(Strokes(*pView).empty()) << "nothing without a profile";

    // The form beside it links an angle: the record is replaced.
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    ASSERT_NE(ClickProfilItem(pForm->GetProfilTree(), "L 100x100x10", TRUE), nullptr);
    EXPECT_EQ(pView->GetRecord(), Geometry()) << "the graphic follows the replaced record";
    const std::vector<std::vector<int>> upright = Strokes(*pView);
    EXPECT_EQ(pView->GetProfil(), Geometry()->GetProfil());
    EXPECT_FALSE(upright.empty());

    // A new rotation or axes choice paints the section again.
    EXPECT_TRUE(CUiTest::PaintsDuring(pView, [this] {
        Geometry()->PutFieldInt(1, QVP_VALIDATEAFTER, nullptr, CProLibGeomQvRec::fldOrientation);
    }));
    EXPECT_NE(Strokes(*pView), upright) << "the section turns with the rotation";
    EXPECT_TRUE(CUiTest::PaintsDuring(pView, [this] { Geometry()->PutFieldInt(1, QVP_VALIDATEAFTER, nullptr, CStalGeomQvRec::fldFlag); }));
    CUiTest::SaveScreenshot(m_frames.front(), "steel_geometry_graphic.png");
}

TEST_F(StalGeometriKBViewTest, NewAddsAGeometryWithoutAShapeInOneUndoStep)
{
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    constexpr int kNewButton = 2;
    m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(CUiTest::GetToolButton(&pForm->GetNavBar(), kNewButton).bEnabled);
    CUiTest::ClickToolButton(&pForm->GetNavBar(), kNewButton);
    ASSERT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(List()->GetAt(1)->GetFieldInt(CTGeomQvRec::fldKind), CStalGeomShapes::shapeNone);
    EXPECT_EQ(Undo().GetUndoName(), UINT(IDS_ACTION_INSERT));
}

// A name typed into the name field that a profile of the open tables
// carries links that profile as the tree does (its section values, one undo
// step, no question about a name another geometry holds); any other name
// renames the geometry, which keeps its profile and shows the profile's
// name beside its own.
TEST_F(StalGeometriKBViewTest, ATypedProfilNameLinksThatProfilAndAnyOtherNameRenames)
{
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    ASSERT_NE(ClickProfilItem(pForm->GetProfilTree(), "IPE 240", TRUE), nullptr);
    ASSERT_TRUE(List()->NewGeometry());
    List()->GetAt(1)->SetFieldString("IPE 160", CTGeomQvRec::fldName);
    CWnd* pName = pForm->GetDlgItem(IDC_STALGEOM_NAME);
    ASSERT_NE(pName, nullptr);
    const float fArea240 = Geometry()->GetFieldFloat(CTGeomQvRec::fldArea);
    const int nUndo = Undo().GetUndoCount();
    m_boxes.ClearRecords();

    formsteps::TypeInto(pName, "IPE 160");
    ASSERT_NE(Geometry()->GetProfil(), nullptr);
    EXPECT_EQ(Geometry()->GetProfil()->GetFieldString(CProLibProfil::fldName), "IPE 160");
    EXPECT_EQ(Geometry()->GetFieldString(CTGeomQvRec::fldName), "IPE 160");
    EXPECT_NEAR(Geometry()->GetFieldFloat(CTGeomQvRec::fldArea), 2009.0f, 2.0f) << "IPE 160's area in mm2";
    EXPECT_EQ(Geometry()->GetShownName(), "IPE 160");
    EXPECT_EQ(Undo().GetUndoCount(), nUndo + 1);
    EXPECT_EQ(Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
    EXPECT_EQ(m_boxes.GetCount(), 0) << "a name the link sets is checked without a word";
    EXPECT_EQ(pName->GetWindowText(), "IPE 160");

    Undo().Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(Geometry()->GetProfil()->GetFieldString(CProLibProfil::fldName), "IPE 240");
    EXPECT_FLOAT_EQ(Geometry()->GetFieldFloat(CTGeomQvRec::fldArea), fArea240);
    EXPECT_EQ(pName->GetWindowText(), "IPE 240");

    formsteps::TypeInto(pName, "Bjelke A");
    EXPECT_EQ(Geometry()->GetFieldString(CTGeomQvRec::fldName), "Bjelke A");
    EXPECT_EQ(Geometry()->GetProfil()->GetFieldString(CProLibProfil::fldName), "IPE 240");
    EXPECT_FLOAT_EQ(Geometry()->GetFieldFloat(CTGeomQvRec::fldArea), fArea240);
    EXPECT_EQ(Geometry()->GetShownName(), "Bjelke A (IPE 240)");
    CUiTest::SaveScreenshot(m_pFrame, "steel_geometry_renamed.png");
}

// The rotation list shows the angle of the geometry's rotation: as the
// form opens, as chosen with the keys, and after an undo.
TEST_F(StalGeometriKBViewTest, TheRotationListShowsTheAngle)
{
    Geometry()->SetFieldInt(1, CProLibGeomQvRec::fldOrientation);
    auto* pForm = Show<CStalGeometriKBView>(800, 420);
    CWnd* pRotation = pForm->GetDlgItem(IDC_STALGEOM_ROTATION);
    EXPECT_EQ(pRotation->GetWindowText(), "90");

    CUiTest::Focus(pRotation);
    CUiTest::PressKey(pRotation, VK_DOWN);
    CUiTest::PressKey(pRotation, VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Geometry()->GetFieldInt(CProLibGeomQvRec::fldOrientation), 2);
    EXPECT_EQ(pRotation->GetWindowText(), "180");

    Undo().Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(Geometry()->GetFieldInt(CProLibGeomQvRec::fldOrientation), 1);
    EXPECT_EQ(pRotation->GetWindowText(), "90");
}

} // namespace
