// A beam from a new document to its diagrams, worked as the user works it
// through the menus, the tool bar, the tree, the forms and the mouse: the
// spans clicked in and the first support made fixed, a load case with a
// point and a uniform load clicked in, a second load case typed into the
// list of load cases, the combinations generated, the beam calculated;
// then the result tables of a combination and of the extremes with their
// titles, each combination's nodes by its limit state, the diagrams of
// each combination in one and in both planes, the values behind a click on
// the moment diagram and behind a double-click in the section table, the
// positions under the mouse, and the editor again.
#include "tests/beamviews/results/ResultViewsTestSupport.h"

#include "beamviews/combinations/KombGenererDial.h"
#include "beamviews/combinations/KombinasjonerKBListView.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadDrawTool.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "beamviews/loads/LastKBAlfaView.h"
#include "beamviews/results/OpplKKreftKBAlfaView.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvFigure.h"
#include "framework/frame/QvStatusBar.h"
#include "framework/grid/SpreadControl.h"
#include "platform/grid/GridTest.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "resources/beamlists_resourcesIds.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <map>
#include <string>
#include <vector>

namespace {

class BeamGraphicsWorkflowTest : public ResultViewsFixture {
protected:
    CKnuteOpplKBGrafView* Editor() const
    {
        auto* pFrame = dynamic_cast<CKnuteOpplKBGrafFrame*>(Frame()->GetGraphicsFrame());
        return pFrame ? pFrame->GetEditorView() : nullptr;
    }
    CTKombKBSnittGrafView* Diagrams() const
    {
        auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
        return pFrame ? dynamic_cast<CTKombKBSnittGrafView*>(pFrame->GetDrawView()) : nullptr;
    }
    // A press and release of the left button at the point of the view.
    static void ClickIn(CWnd* pView, POINT point)
    {
        CUiTest::MouseMove(pView, point);
        CUiTest::MousePress(pView, point);
        CUiTest::MouseRelease(pView, point);
        CUiTest::ProcessEvents();
    }
    // A click in the editor's figure at beam x (millimetres), a little
    // above the beam's axis or, for a load, in the loads' band.
    void ClickBeam(float x)
    {
        CBeamFigure* pFigure = Editor()->GetBeamFigure();
        ClickIn(Editor(), POINT{pFigure->FigureToDevice(CQvPoint(x, 0.0f)).x,
                                pFigure->FigureToDevice(CQvPoint(0.0f, 0.0f)).y - 10});
    }
    void ClickLoads(float x) { ClickIn(Editor(), Editor()->GetLoadFigure()->FigureToDevice(CQvPoint(x, 500.0f))); }
    // The text typed into a cell after a click on it, stored with Enter.
    static void TypeInCell(CSpreadControl* pGrid, long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(pGrid, *p);
        CUiTest::PressKey(pGrid, VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // Item n of a choice cell's list, opened with F4.
    static void ChooseInCell(CSpreadControl* pGrid, long nCol, long nRow, int nItem)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        CUiTest::PressKey(pGrid, VK_F4);
        CGridTest::ChooseEditorItem(pGrid, nItem);
        CUiTest::PressKey(pGrid, VK_LEFT);
        CUiTest::ProcessEvents();
    }
    // "B&eregning..." with the planes chosen in its dialog.
    void Calculate(UINT nPlanes)
    {
        dialogs.Script([nPlanes](CDialog& dialog) {
            CUiTest::Click(dialog.GetDlgItem(int(nPlanes)));
            return IDOK;
        });
        Choose('d', "B&eregning...");
        CUiTest::ProcessEvents();
        ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    }
    CKombQvRec* Comb(int i) const { return dynamic_cast<CKombQvRec*>(List(QVL_COMBINATIONS)->GetAt(i)); }
    std::string NameOf(int nCombination) const
    {
        return static_cast<const char*>(Comb(nCombination)->GetFieldString(CKombQvRec::fldName));
    }
    // The first combination of the limit state.
    int FirstOf(int nType) const
    {
        for (int i = 0; i < List(QVL_COMBINATIONS)->GetCount(); ++i)
            if (Comb(i)->GetType() == nType)
                return i;
        return -1;
    }
    // The texts a dialog shows, by control (its caption under 0).
    static std::map<int, std::string> TextsOf(CDialog& dialog, std::initializer_list<int> ids)
    {
        std::map<int, std::string> texts{{0, static_cast<const char*>(dialog.GetWindowText())}};
        for (const int nId : ids)
            if (CWnd* pControl = dialog.GetDlgItem(nId))
                texts[nId] = static_cast<const char*>(pControl->GetWindowText());
        return texts;
    }

    CResourceModuleScope loadResources{QvBeamLoadsResources()};
};

TEST_F(BeamGraphicsWorkflowTest, FromANewDocumentToTheDiagramsOfItsCombinations)
{
    // A new document through the menu, its main geometry in the editor.
    Choose('f', "&Ny\tCtrl+N");
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 0);
    // The cross-section of the spans, its values typed into its form.
    Choose('r', "Nytt &tverrsnitt");
    ASSERT_NE(Alfa(), nullptr);
    for (const auto& [nId, pszValue] : {std::pair{IDC_GENGEOM_INERTIA, "80000000"}, std::pair{IDC_GENGEOM_AREA, "5000"}}) {
        auto* pEdit = dynamic_cast<CEdit*>(Alfa()->GetDlgItem(nId));
        ASSERT_NE(pEdit, nullptr) << nId;
        CUiTest::Focus(pEdit);
        pEdit->SetSel(0, -1);
        CUiTest::TypeText(pEdit, pszValue);
        CUiTest::PressKey(pEdit, VK_TAB);
        CUiTest::ProcessEvents();
    }
    ASSERT_EQ(List(QVL_GEOMETRIES)->GetCount(), 1);
    Choose('d', "&Hovedgeometri");
    ASSERT_NE(Editor(), nullptr);

    // Three spans clicked in as simple supports, the first support made
    // fixed.
    ClickToolButton(ID_BEAM_MODE_SIMPLE);
    for (const float x : {4000.0f, 9000.0f, 15000.0f})
        ClickBeam(x);
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 3);
    EXPECT_FLOAT_EQ(Member(1)->GetLength(), 5000.0f);
    ClickToolButton(ID_BEAM_MODE_FIXED);
    const RECT first = Editor()->GetBeamFigure()->GetSupportAt(0)->GetBounds();
    ClickIn(Editor(), POINT{(first.left + first.right) / 2, (first.top + first.bottom) / 2});
    EXPECT_EQ(Node(0)->GetSupportKind(), CKnuteOpplKBElem::kindFixed);
    EXPECT_EQ(Node(1)->GetSupportKind(), CKnuteOpplKBElem::kindSimple);

    // A load case from the menu: a point load on span 1 and a uniform load
    // on span 2 clicked into its loads.
    Choose('r', "&Nytt lasttilfelle");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Editor()->AreLoadsEditable());
    ClickToolButton(ID_BEAM_MODE_POINT_LOAD);
    ClickLoads(2000.0f);
    ClickToolButton(ID_BEAM_MODE_UNIFORM_LOAD);
    ClickLoads(6500.0f);
    ASSERT_EQ(List(QVL_LOADCASES)->GetCount(), 1);
    CQvRecordList* pLoads = List(QVL_LOADCASES)->GetAt(0)->GetChildListById(QVL_SINGLELOADS);
    ASSERT_EQ(pLoads->GetCount(), 2);
    EXPECT_EQ(pLoads->GetAt(0)->GetFieldInt(CEnkLastQvRec::fldKind), CEnkLastQvRec::kindPoint);
    EXPECT_EQ(pLoads->GetAt(1)->GetFieldInt(CEnkLastQvRec::fldKind), CEnkLastQvRec::kindUniform);
    EXPECT_EQ(pLoads->GetAt(1)->GetFieldRecord(CEnkLastQvRec::fldMember), Member(1));

    // A second load case, named in its form, its uniform load of 5 kN/m on
    // span 3 typed into its grid.
    Choose('r', "&Nytt lasttilfelle");
    auto* pCase = AlfaAs<CLastKBAlfaView>();
    ASSERT_NE(pCase, nullptr);
    CUiTest::TypeText(pCase->GetDlgItem(IDC_LASTKB_NAME), "Snø");
    CSpreadControl* pLoadGrid = pCase->GetLoadGrid();
    TypeInCell(pLoadGrid, 1, 1, "3");
    ChooseInCell(pLoadGrid, 2, 1, 0);
    TypeInCell(pLoadGrid, 5, 1, "5");
    ASSERT_EQ(List(QVL_LOADCASES)->GetCount(), 2);
    CQvRecordList* pSnow = List(QVL_LOADCASES)->GetAt(1)->GetChildListById(QVL_SINGLELOADS);
    ASSERT_EQ(pSnow->GetCount(), 1);
    EXPECT_EQ(pSnow->GetAt(0)->GetFieldRecord(CEnkLastQvRec::fldMember), Member(2));
    EXPECT_EQ(pSnow->GetAt(0)->GetFieldFloat(CEnkLastQvRec::fldValue), 5.0f);

    // The combinations by the generator: the first case dominant, both
    // limit states.
    Choose('d', "Last&kombinasjoner");
    auto* pCombinations = AlfaAs<CKombinasjonerKBListView>();
    ASSERT_NE(pCombinations, nullptr);
    dialogs.Script([](CDialog& dialog) {
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        ChooseInCell(pGrid, 2, 1, CLastKBRec::categoryB);
        ChooseInCell(pGrid, 3, 1, 1);
        ChooseInCell(pGrid, 2, 2, CLastKBRec::categorySnow);
        CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_ULTIMATE));
        CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_SERVICEABILITY));
        return IDOK;
    });
    CUiTest::Click(pCombinations->GetDlgItem(IDC_KOMB_GENERATE));
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_KOMB_GENERER});
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    const int nUltimate = FirstOf(QV_COMB_ULTIMATE);
    const int nService = FirstOf(QV_COMB_SERVICEABILITY);
    ASSERT_GE(nUltimate, 0);
    ASSERT_GE(nService, 0);

    // The calculation in the vertical plane: the extremes' summary and
    // their diagrams, the ultimate ones first.
    Calculate(IDC_BJEBER_VERTICAL);
    EXPECT_EQ(SelectedText(), kVertical);
    EXPECT_EQ(Title(), "Ekstremverdier fra alle bruddkombinasjoner");
    EXPECT_EQ(DiagramTitles(), (std::vector<UINT>{IDS_FIGURE_M_ULTIMATE, IDS_FIGURE_V_ULTIMATE, IDS_FIGURE_N_ULTIMATE,
                                                  IDS_FIGURE_DISPLACEMENT_SERVICEABILITY}));
    // The extremes of the support forces of each limit state, titled by it.
    ClickNode({kResults, kExtremes, "Oppleggskrefter Brukskombinasjoner"});
    EXPECT_TRUE(AlfaAs<COpplKKreftKBAlfaView>());
    EXPECT_EQ(Title(), "Ekstremverdier fra alle brukskombinasjoner");

    // Each combination: its nodes by its limit state, its tables titled by
    // its name, its diagrams.
    const std::vector<std::string> ultimateNodes = {kVertical, "Snittkrefter horisontalt", "Oppleggskrefter"};
    const std::vector<std::string> serviceNodes = {kVertical, "Snittkrefter horisontalt", "Forskyvning",
                                                   "Oppleggskrefter"};
    const std::vector<UINT> forces = {IDS_FIGURE_M_CURVES, IDS_FIGURE_V_CURVES, IDS_FIGURE_N_CURVES};
    std::vector<UINT> serviceDiagrams = forces;
    serviceDiagrams.push_back(IDS_FIGURE_DISPLACEMENT_CURVES);
    const struct {
        int nCombination;
        const std::vector<std::string>* pNodes;
        std::vector<UINT> diagrams;
    } combinations[] = {{nUltimate, &ultimateNodes, forces}, {nService, &serviceNodes, serviceDiagrams}};
    for (const auto& c : combinations) {
        const std::string name = NameOf(c.nCombination);
        SCOPED_TRACE(name);
        EXPECT_EQ(ChildTexts({kResults, kSingle, name.c_str()}), *c.pNodes);
        for (const std::string& node : *c.pNodes) {
            SCOPED_TRACE(node);
            ClickNode({kResults, kSingle, name.c_str(), node.c_str()});
            EXPECT_EQ(Title(), name);
        }
        ClickNode({kResults, kSingle, name.c_str(), kVertical});
        EXPECT_EQ(Diagrams() ? Diagrams()->GetCombination() : nullptr, Comb(c.nCombination));
        EXPECT_EQ(DiagramTitles(), c.diagrams);
    }

    // A click on the moment diagram of the ultimate combination: the forces
    // of the nearest section, largest and smallest moment in their fields,
    // no displacements.
    ClickNode({kResults, kSingle, NameOf(nUltimate).c_str(), kVertical});
    ASSERT_NE(Diagrams(), nullptr);
    CQvFigure* pMoments = Diagrams()->GetFirstFigure();
    std::map<int, std::string> shown;
    dialogs.Script([&shown](CDialog& dialog) {
        shown = TextsOf(dialog, {IDC_MINMAX_SPAN, IDC_MINMAX_MAX_MOMENT, IDC_MINMAX_MIN_MOMENT,
                                 IDC_MINMAX_MAX_DISPLACEMENT, IDC_MINMAX_MIN_DISPLACEMENT});
        return IDOK;
    });
    ClickIn(Diagrams(), pMoments->FigureToDevice(CQvPoint(6500.0f, 0.0f)));
    ASSERT_FALSE(shown.empty()) << "no dialog";
    EXPECT_EQ(shown[0], "Snittkrefter");
    EXPECT_EQ(shown[IDC_MINMAX_SPAN], "2");
    EXPECT_FALSE(shown[IDC_MINMAX_MAX_MOMENT].empty());
    EXPECT_FALSE(shown[IDC_MINMAX_MIN_MOMENT].empty());
    EXPECT_EQ(shown[IDC_MINMAX_MAX_DISPLACEMENT], "");
    EXPECT_EQ(shown[IDC_MINMAX_MIN_DISPLACEMENT], "");

    // The positions under the mouse in the diagrams' status bar, on the
    // grid: along the beam and into span 3.
    CUiTest::MouseMove(Diagrams(), pMoments->FigureToDevice(CQvPoint(11000.0f, 0.0f)));
    CQvStatusBar* pBar = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame())->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(std::string(pBar->GetPaneText(1)), "11000");
    EXPECT_EQ(std::string(pBar->GetPaneText(3)), "2000");

    // A double-click on an extreme of the section table opens the forces
    // that belong to it.
    ClickNode({kResults, kExtremes, kVertical, "Feltnummer: 2"});
    ASSERT_NE(ResultGrid(), nullptr);
    shown.clear();
    dialogs.Script([&shown](CDialog& dialog) {
        shown = TextsOf(dialog, {IDC_TILHOR_SNITT_SHEAR_LABEL});
        return IDOK;
    });
    CGridTest::DoubleClickCell(ResultGrid(), 5, 3);
    EXPECT_EQ(shown[0], "Tilhørende snittkrefter");
    EXPECT_EQ(shown[IDC_TILHOR_SNITT_SHEAR_LABEL], "Minimal vertikal skjærkraft");

    // Both planes: five force diagrams, and the displacements of both
    // planes for serviceability.
    Calculate(IDC_BJEBER_BOTH);
    std::vector<UINT> both = forces;
    both.insert(both.end(), {IDS_FIGURE_MH_CURVES, IDS_FIGURE_VH_CURVES});
    ClickNode({kResults, kSingle, NameOf(nUltimate).c_str(), kVertical});
    EXPECT_EQ(DiagramTitles(), both);
    both.insert(both.end(), {IDS_FIGURE_DISPLACEMENT_CURVES, IDS_FIGURE_HDISPLACEMENT_CURVES});
    ClickNode({kResults, kSingle, NameOf(nService).c_str(), kVertical});
    EXPECT_EQ(DiagramTitles(), both);

    // A load tool current on a load case; the geometry drops it.
    ASSERT_TRUE(Tree()->SelectSourceItem(List(QVL_LOADCASES)->GetAt(0), 0));
    CUiTest::ProcessEvents();
    ASSERT_NE(Editor(), nullptr);
    ClickToolButton(ID_BEAM_MODE_UNIFORM_LOAD);
    EXPECT_TRUE(dynamic_cast<CLoadDrawTool*>(Editor()->GetTool()));
    ClickNode({"Geometri"});
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetTool(), nullptr);
}

} // namespace
