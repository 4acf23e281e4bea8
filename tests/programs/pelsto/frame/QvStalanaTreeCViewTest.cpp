// The document tree of a cross-section run: its twelve nodes in order,
// their images, the change views linked as the tree is, and the form and
// drawing that each node shows when the user clicks it.
#include "tests/programs/pelsto/frame/PelstoFrameTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/member/StalGeomQvRec.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class QvStalanaTreeCViewTest : public PelstoFrameTest {};

// A new document: the run, its input and the results, the four checks of
// buckling below "Knekkingskontroll"; the run open, with the images of the
// tree's bitmap (the geometry's from the shape: I-profile 17).
TEST_F(QvStalanaTreeCViewTest, NewDocumentShowsTheTwelveNodes)
{
    UseHea();
    OpenWindows();
    const std::vector<std::string> expected = {
        "Vezorazadizeda",
        "  Materialdata",
        "  Geometri",
        "  Lastvirkninger",
        "  Konsentrerte laster",
        "  Resultater",
        "    Tverrsnittskontroll",
        "    Knekkingskontroll",
        "      Knekking om horisontal akse",
        "      Knekking om vertikal akse",
        "      Vipping",
        "      Plateknekking",
    };
    EXPECT_EQ(NodeTexts(), expected);
    EXPECT_TRUE(Tree()->GetTreeCtrl().IsExpanded(Tree()->GetRootItem().GetHandle()));

    // The selected image is the node's own; the normal one follows the
    // state of the data: two below when complete (the material, the
    // geometry with its profile), one below when not (no sets of section
    // forces, no concentrated force yet).
    struct SImages {
        const char* pszNode;
        int nImage, nSelected;
    };
    const SImages images[] = {
        {"Vezorazadizeda", 1, 2},   {"Materialdata", 9, 11},        {"Geometri", 15, 17},
        {"Lastvirkninger", 40, 41}, {"Konsentrerte laster", 40, 41}, {"Resultater", 43, 44},
        {"Plateknekking", 43, 44},
    };
    for (const SImages& entry : images) {
        int nImage = -1, nSelected = -1;
        ASSERT_TRUE(Tree()->GetTreeCtrl().GetItemImage(Item(entry.pszNode).GetHandle(), nImage, nSelected));
        EXPECT_EQ(nImage, entry.nImage) << entry.pszNode;
        EXPECT_EQ(nSelected, entry.nSelected) << entry.pszNode;
    }
}

// The geometry node's image follows the shape of the chosen profile: a
// new run has none (image 14), an HEA is an I-profile (17).
TEST_F(QvStalanaTreeCViewTest, GeometryImageFollowsTheShape)
{
    OpenWindows();
    auto selectedImage = [this] {
        int nImage = -1, nSelected = -1;
        Tree()->GetTreeCtrl().GetItemImage(Item("Geometri").GetHandle(), nImage, nSelected);
        return nSelected;
    };
    const int nFirst = selectedImage();
    UseHea();
    doc->UpdateAllViews(nullptr, CStalGeomQvRec::kHintProfilChanged, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_EQ(selectedImage(), 17);
    EXPECT_NE(nFirst, 17);
}

// The first build links each node's change view below its parent's, so
// the object navigation follows the tree; a second window on the same run
// builds the same tree without linking them twice.
TEST_F(QvStalanaTreeCViewTest, ChangeViewsFollowTheTree)
{
    OpenWindows();
    auto childTexts = [this](const char* pszParent) {
        std::vector<std::string> texts;
        CQvChangeView* pParent = Item(pszParent).GetChangeView();
        for (CQvChangeView* pChild = pParent->GetFirstChild(); pChild; pChild = pChild->GetNextSibling())
            texts.push_back(static_cast<const char*>(Tree()->FindChangeViewItem(pChild).GetText()));
        return texts;
    };
    const std::vector<std::string> runChildren = {"Materialdata", "Geometri", "Lastvirkninger",
                                                  "Konsentrerte laster", "Resultater"};
    EXPECT_EQ(childTexts("Vezorazadizeda"), runChildren);
    EXPECT_EQ(childTexts("Resultater"), (std::vector<std::string>{"Tverrsnittskontroll", "Knekkingskontroll"}));
    EXPECT_EQ(childTexts("Knekkingskontroll"),
              (std::vector<std::string>{"Knekking om horisontal akse", "Knekking om vertikal akse", "Vipping",
                                        "Plateknekking"}));

    auto* pSecond = new CQvStalanaTreeCView;
    CCreateContext context;
    context.m_pCurrentDoc = doc.get();
    ASSERT_TRUE(pSecond->Create(nullptr, WS_CHILD, RECT{0, 0, 200, 300}, pMain, AFX_IDW_PANE_LAST, &context));
    pSecond->OnInitialUpdate();
    EXPECT_EQ(pSecond->GetTreeCtrl().GetCount(), 12);
    EXPECT_EQ(childTexts("Vezorazadizeda"), runChildren) << "linked once";
    pSecond->DestroyWindow();
}

// Each node clicked shows its form above and its drawing below; the run
// itself is a heading, so its click lands on the material below it.
TEST_F(QvStalanaTreeCViewTest, ClickingANodeShowsItsForm)
{
    UseHea();
    AddSet({-200, 0, 40});
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    OpenWindows();
    struct SNodeView {
        const char* pszNode;
        const char* pszSelected;
        const char* pszAlfa;
        const char* pszGraphic; // empty: whatever the last node drew
    };
    const SNodeView nodes[] = {
        {"Geometri", "Geometri", "CStalGeometriView", "CProfilGeomGrafView"},
        {"Vezorazadizeda", "Materialdata", "CMatAnalAlfaView", "CProfilGeomGrafView"},
        {"Lastvirkninger", "Lastvirkninger", "CTKapStalAnalSnittView", "CProfilGeomGrafView"},
        {"Konsentrerte laster", "Konsentrerte laster", "CStalKonsLastView", "CKonsentrertGrafView"},
        {"Materialdata", "Materialdata", "CMatAnalAlfaView", "CProfilGeomGrafView"},
        {"Resultater", "Resultater", "CTResStalAnalSnittView", ""},
        {"Tverrsnittskontroll", "Tverrsnittskontroll", "CTSpeStalAnalSnittView", ""},
        {"Knekkingskontroll", "Knekkingskontroll", "CTKpsStalAnalSnittView", ""},
        {"Knekking om horisontal akse", "Knekking om horisontal akse", "CTKnekkYStalAnalSnittView", ""},
        {"Knekking om vertikal akse", "Knekking om vertikal akse", "CTKnekkZStalAnalSnittView", ""},
        {"Vipping", "Vipping", "CTVippStalAnalSnittView", ""},
        {"Plateknekking", "Plateknekking", "CTPlakneStalAnalSnittView", ""},
    };
    for (const SNodeView& node : nodes) {
        ClickNode(node.pszNode);
        EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), node.pszSelected) << node.pszNode;
        EXPECT_EQ(AlfaClass(), node.pszAlfa) << node.pszNode;
        if (*node.pszGraphic) {
            EXPECT_EQ(GraphicClass(), node.pszGraphic) << node.pszNode;
        }
        EXPECT_NE(std::string(Frame()->GetWindowText()).find(node.pszSelected), std::string::npos)
            << "the title names the node";
    }
    ClickNode("Geometri");
    Screenshot("pelsto_frame_geometry.png");
    ClickNode("Knekking om horisontal akse");
    Screenshot("pelsto_frame_buckling_y.png");
}

// A fire calculation at 500 C of a member whose lateral-torsional buckling
// governs at 20 C: "Resultater" shows the note of the critical temperature
// under its table, where the user sees it, in the form as the frame makes
// it.
TEST_F(QvStalanaTreeCViewTest, TheResultsOfAFireCalculationShowTheNoteOfTheCriticalTemperature)
{
    UseHea();
    CStalAnalStavElem* pMember = Run()->GetMember();
    pMember->SetFieldFloat(4000.0f, CStavQvElem::fldLength);
    pMember->SetFieldBool(TRUE, CStalStavQvElem::fldLateralBuckling);
    pMember->SetFieldFloat(4000.0f, CStalStavQvElem::fldLtbLength);
    AddSet({-200, 0, 40});
    Run()->GetMaterial()->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    Run()->GetMaterial()->SetFieldFloat(500.0f, CStaalMatAnalRec::fldTemperature);
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    OpenWindows();
    ClickNode("Resultater");
    ASSERT_EQ(AlfaClass(), "CTResStalAnalSnittView");
    CWnd* pView = Frame()->GetAlfaView();
    CWnd* pNote = pView->GetDlgItem(IDC_STANAL_RESULTS_NOTE);
    ASSERT_TRUE(pNote);
    EXPECT_TRUE(pNote->IsWindowVisible());
    // The text's dark pixels in the note's place of the form's picture.
    RECT note{};
    pNote->GetWindowRect(&note);
    POINT corners[2] = {{note.left, note.top}, {note.right, note.bottom}};
    for (POINT& corner : corners)
        pView->ScreenToClient(&corner);
    const CUiTest::Picture picture = CUiTest::WindowPicture(pView);
    int nDark = 0;
    for (int y = std::max(0, int(corners[0].y)); y < std::min(picture.cy, int(corners[1].y)); ++y)
        for (int x = std::max(0, int(corners[0].x)); x < std::min(picture.cx, int(corners[1].x)); ++x) {
            const std::uint32_t argb = picture.argb[std::size_t(y) * std::size_t(picture.cx) + std::size_t(x)];
            nDark += ((argb >> 16) & 0xFF) < 96 && ((argb >> 8) & 0xFF) < 96 && (argb & 0xFF) < 96 ? 1 : 0;
        }
    EXPECT_GT(nDark, 50) << "the note is hidden";
    Screenshot("pelsto_frame_thetacr_note.png");
}

// The tree's context menu: cut, copy and paste.
TEST_F(QvStalanaTreeCViewTest, ContextMenuHoldsTheClipboardCommands)
{
    OpenWindows();
    std::vector<CString> texts;
    CUiTest::WhenMenuOpens([&] {
        texts = CUiTest::OpenMenuTexts();
        CUiTest::PressMenuKey(VK_ESCAPE);
    });
    RECT rc{};
    CTreeCtrl& tree = Tree()->GetTreeCtrl();
    ASSERT_TRUE(tree.GetItemRect(Item("Materialdata").GetHandle(), &rc, TRUE));
    CUiTest::RightClickAt(&tree, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    CUiTest::ProcessEvents();
    EXPECT_EQ(texts, (std::vector<CString>{"Klipp &ut\tCtrl+X", "&Kopier\tCtrl+C", "&Lim inn\tCtrl+V"}));
}
