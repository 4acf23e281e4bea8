// A whole beam entered as the user enters it, through the menus, the tree,
// the forms, their grids and the dialogs alone: two cross-sections, a
// rectangular column, three spans of which the first is a cantilever, a
// support on the column, a user-defined support with its releases, a
// second cross-section on span 2, a hinged segment on span 3, a load case
// with a load of every kind, combinations by the generator; then the
// calculation through the menu. The records are read only to check.
#include "tests/beamviews/segments/SegmentsTestSupport.h"

#include "beamviews/columns/SoylOpplQvView.h"
#include "beamviews/combinations/KombGenererDial.h"
#include "beamviews/combinations/KombinasjonerKBListView.h"
#include "beamviews/lists/GenGeomView.h"
#include "beamviews/loads/LastKBAlfaView.h"
#include "beamviews/segments/StavAvsSpreadControl.h"
#include "beamviews/segments/StavAvsVariabView.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/document/QmtDocument.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/beamlists_resourcesIds.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/beamsegments_resourcesIds.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "tests/beamviews/columns/DesignTestDocument.h"

#include <cmath>
#include <filesystem>

namespace {

using Node = CKnuteOpplKBElem;
using Load = CEnkLastQvRec;
using Column = CSoylOpplQvElem;

class BeamEntryTest : public SegmentsFixture {
protected:
    const CRuntimeClass* DocumentClass() const override { return RUNTIME_CLASS(CDesignTestDocument); }
    // A design program whose cross-sections of any kind are chosen in a
    // dialog and whose columns may be rectangular: its new document.
    void SetUp() override
    {
        SegmentsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        app->SetProgramKind(kDesignProgram);
        Choose('f', "&Ny\tCtrl+N");
        ASSERT_TRUE(Document());
        ASSERT_EQ(Run()->GetProgramKind(), kDesignProgram);
    }
    static constexpr EProgramKind kDesignProgram = EProgramKind(3);

    CStatBjelkQvRec* Run() const { return Document()->GetRun(); }
    Node* NodeAt(int i) const { return dynamic_cast<Node*>(List(QVL_NODES)->GetAt(i)); }
    std::string NameOf(CQvRecord* pRecord) const
    {
        return pRecord ? std::string(static_cast<const char*>(pRecord->GetFieldString(0))) : std::string();
    }

    // The text typed into the control of the alpha form, which is then left
    // with Tab.
    void TypeInto(int nID, const char* pszText)
    {
        auto* pEdit = dynamic_cast<CEdit*>(Form()->GetDlgItem(nID));
        ASSERT_TRUE(pEdit) << nID;
        CUiTest::Focus(pEdit);
        pEdit->SetSel(0, -1);
        CUiTest::TypeText(pEdit, pszText);
        CUiTest::PressKey(pEdit, VK_TAB);
        CUiTest::ProcessEvents();
    }
    // The text typed into a cell after a click on it, stored with Enter.
    static void TypeInCell(CSpreadControl* pGrid, long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        CUiTest::ProcessEvents();
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(pGrid, *p);
        CUiTest::PressKey(pGrid, VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // Item n of a choice cell's list, opened with F4; the cell then left
    // sideways.
    static void ChooseInCell(CSpreadControl* pGrid, long nCol, long nRow, int nItem)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        CUiTest::PressKey(pGrid, VK_F4);
        CGridTest::ChooseEditorItem(pGrid, nItem);
        CUiTest::PressKey(pGrid, nCol > 1 ? VK_LEFT : VK_RIGHT);
        CUiTest::ProcessEvents();
    }

    // "Nytt tverrsnitt": a general cross-section, named and given its
    // second moment and area in its form.
    void NewSection(const char* pszName, const char* pszInertia, const char* pszArea)
    {
        CScriptedDialogResponder dialogs;
        dialogs.Script([](CDialog& dialog) {
            CUiTest::Click(dialog.GetDlgItem(IDC_VELGGEOM_GENERAL));
            return IDOK;
        });
        Choose('r', "Nytt &tverrsnitt");
        EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_VELG_GEOM});
        ASSERT_TRUE(FormAs<CGenGeomView>());
        // The new cross-section is to be named first.
        EXPECT_EQ(Focused(), Form()->GetDlgItem(IDC_GENGEOM_NAME)) << pszName;
        TypeInto(IDC_GENGEOM_NAME, pszName);
        TypeInto(IDC_GENGEOM_INERTIA, pszInertia);
        TypeInto(IDC_GENGEOM_AREA, pszArea);
    }

    // The picture of the main window in the test output folder.
    void Picture(const char* pszName)
    {
        CUiTest::ProcessEvents();
        std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
        EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), (std::string(QV_TEST_OUTPUT_DIR "/") + pszName).c_str()));
    }

    CResourceModuleScope loadResources{QvBeamLoadsResources()};
};

TEST_F(BeamEntryTest, ABeamEnteredThroughTheFormsIsCalculated)
{
    // The cross-sections: T1 the standard one, T2 for span 2.
    NewSection("T1", "80000000", "5000");
    NewSection("T2", "160000000", "8000");

    // A rectangular column 250 x 400 under the third support.
    Choose('r', "Ny &søyle");
    ASSERT_TRUE(FormAs<CSoylOpplQvView>());
    TypeInto(IDC_SOYLOPPL_NAME, "S1");
    // Tab goes round the form: from the name, last in its order, to the
    // kind, and not into the tree.
    CWnd* pKind = Form()->GetDlgItem(IDC_SOYLOPPL_KIND);
    ASSERT_EQ(Focused(), pKind);
    CUiTest::PressKey(pKind, VK_HOME); // "Rektangulær"
    CUiTest::ProcessEvents();
    TypeInto(IDC_SOYLOPPL_LENGTH, "3500");
    TypeInto(IDC_SOYLOPPL_FIXITY, "1");
    TypeInto(IDC_SOYLOPPL_MODULUS, "30000");
    TypeInto(IDC_KB_COLUMN_HEIGHT, "400");
    TypeInto(IDC_KB_COLUMN_WIDTH, "250");

    // The main geometry: the lengths typed into the span grid's new line.
    Choose('d', "&Hovedgeometri");
    auto* pMain = FormAs<CKnuteOpplKBAlfaView>();
    ASSERT_TRUE(pMain);
    CStavKBSpreadControl* pSpans = pMain->GetSpanGrid();
    CKnuteOpplKBSpreadControl* pSupports = pMain->GetSupportGrid();
    TypeInCell(pSpans, 1, 1, "1500");
    TypeInCell(pSpans, 1, 2, "5000");
    TypeInCell(pSpans, 1, 3, "4000");
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 3);
    ASSERT_EQ(List(QVL_NODES)->GetCount(), 4);
    // Span 2 takes T2.
    ChooseInCell(pSpans, CStavKBSpreadControl::kNameColumn, 2, 1);
    // The supports' types, as the list offers them: "Utkrager", "Fri",
    // "Søyle under", ..., "Egendefinert" ninth.
    constexpr int kCantilever = 0, kSimple = 1, kColumnBelow = 2, kUser = 8;
    ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colType, 1, kCantilever);
    ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colType, 2, kSimple);
    ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colType, 3, kColumnBelow);
    ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colBelow, 3, 0);
    {
        // The last support a roller of the user's: free along the beam.
        CScriptedDialogResponder dialogs;
        dialogs.Script([](CDialog& dialog) {
            CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_ALONG));
            return IDOK;
        });
        ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colType, 4, kUser);
        EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_FRIHETER});
    }
    CGridTest::ClickCell(pSupports, CKnuteOpplKBSpreadControl::colType, 1);
    Picture("beam_entry_main_geometry.png");

    // Span 3 in two segments, hinged at 1000 mm.
    ClickNode("Feltnummer: 3");
    auto* pSegmentView = FormAs<CStavAvsVariabView>();
    ASSERT_TRUE(pSegmentView);
    CStavAvsSpreadControl* pSegments = pSegmentView->GetSegmentGrid();
    TypeInCell(pSegments, CStavAvsSpreadControl::colStart, 2, "1000");
    ChooseInCell(pSegments, CStavAvsSpreadControl::colHinge, 1, 1);

    // A load case with a load of every kind.
    struct SEntry {
        const char* pszSpan;
        int nKindItem;
        const char* pszX1;
        const char* pszQ1;
        const char* pszX2;
        const char* pszQ2;
    };
    const SEntry entries[] = {
        {"1", 0, "", "5", "", ""},              // 5 kN/m on the cantilever
        {"2", 1, "2000", "10", "", ""},         // 10 kN
        {"2", 2, "1500", "4", "", ""},          // 4 kNm
        {"3", 3, "2000", "2", "1500", "6"},     // 2 to 6 kN/m over 1500 mm
        {"2", 4, "2500", "50", "", ""},         // 50 kN along the beam
    };
    Choose('r', "&Nytt lasttilfelle");
    auto* pLoadView = FormAs<CLastKBAlfaView>();
    ASSERT_TRUE(pLoadView);
    CUiTest::TypeText(pLoadView->GetDlgItem(IDC_LASTKB_NAME), "Nyttelast");
    CSpreadControl* pLoads = pLoadView->GetLoadGrid();
    enum : long { gSpan = 1, gKind, gDirection, gX1, gQ1, gX2, gQ2 };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const SEntry& e = entries[i];
        const long nRow = long(i) + 1;
        TypeInCell(pLoads, gSpan, nRow, e.pszSpan);
        ChooseInCell(pLoads, gKind, nRow, e.nKindItem);
        for (const auto& [nCol, pszText] :
             {std::pair{gX1, e.pszX1}, std::pair{gQ1, e.pszQ1}, std::pair{gX2, e.pszX2}, std::pair{gQ2, e.pszQ2}})
            if (*pszText)
                TypeInCell(pLoads, nCol, nRow, pszText);
    }
    Picture("beam_entry_load_case.png");

    // The combinations generated: the imposed load dominant, ultimate
    // limit state.
    Choose('d', "Last&kombinasjoner");
    auto* pCombinations = FormAs<CKombinasjonerKBListView>();
    ASSERT_TRUE(pCombinations);
    {
        CScriptedDialogResponder dialogs;
        dialogs.Script([](CDialog& dialog) {
            CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
            // The dialog as the user sees it.
            dialog.ShowWindow(SW_SHOW);
            CUiTest::ProcessEvents();
            ChooseInCell(pGrid, 2, 1, CLastKBRec::categoryB);
            ChooseInCell(pGrid, 3, 1, 1);
            CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_ULTIMATE));
            return IDOK;
        });
        CUiTest::Click(pCombinations->GetDlgItem(IDC_KOMB_GENERATE));
        CUiTest::ProcessEvents();
        EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_KOMB_GENERER});
    }
    // None dominant, and the imposed load dominant.
    ASSERT_EQ(List(QVL_COMBINATIONS)->GetCount(), 2);

    // The calculation through the menu, its options as they come.
    {
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDOK);
        Choose('d', "B&eregning...");
        EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_BJE_BEREGNINGER});
    }

    // What was entered.
    EXPECT_EQ(NameOf(List(QVL_GEOMETRIES)->GetAt(0)), "T1");
    EXPECT_EQ(List(QVL_GEOMETRIES)->GetAt(1)->GetFieldFloat(CTGeomQvRec::fldArea), 8000.0f);
    auto* pColumn = dynamic_cast<Column*>(List(QVL_COLUMNS)->GetAt(0));
    ASSERT_TRUE(pColumn);
    EXPECT_EQ(pColumn->GetName(), "S1");
    EXPECT_EQ(pColumn->GetFieldInt(Column::fldType), Column::typeRectangular);
    EXPECT_FLOAT_EQ(pColumn->GetFieldFloat(Column::fldInertia), 250.0f * 400.0f * 400.0f * 400.0f / 12.0f);
    const float lengths[] = {1500.0f, 5000.0f, 4000.0f};
    const char* const geometries[] = {"T1", "T2", "T1"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Member(i)->GetLength(), lengths[i]);
        EXPECT_EQ(GeometryName(i, 0), geometries[i]);
    }
    const float xs[] = {0.0f, 1500.0f, 6500.0f, 10500.0f};
    const int kinds[] = {Node::kindCantilever, Node::kindSimple, Node::kindColumnBelow, Node::kindUser};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NodeAt(i)->GetFieldFloat(CKnuteQvElem::fldX), xs[i]);
        EXPECT_EQ(NodeAt(i)->GetSupportKind(), kinds[i]);
    }
    EXPECT_EQ(NodeAt(2)->GetFieldRecord(Node::fldColumnBelow), pColumn);
    EXPECT_EQ(std::string(NodeAt(3)->GetReleases()->GetPicture()), "_  X  X  X  _  _");
    EXPECT_EQ(Boundaries(2), (std::vector<float>{0.0f, 1000.0f, 4000.0f}));
    EXPECT_EQ(Segment(2, 0)->GetFieldInt(Seg::fldHinge), 1);
    EXPECT_EQ(Segment(2, 1)->GetFieldInt(Seg::fldHinge), 0);
    CQvRecord* pCase = List(QVL_LOADCASES)->GetAt(0);
    EXPECT_EQ(std::string(pCase->GetFieldString(CLastQvRec::fldName)), "Nyttelast");
    CQvRecordList* pCaseLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    ASSERT_EQ(pCaseLoads->GetCount(), 5);
    const int loadKinds[] = {Load::kindUniform, Load::kindPoint, Load::kindMoment, Load::kindTrapezoid,
                             Load::kindNormalForce};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pCaseLoads->GetAt(i)->GetFieldInt(Load::fldKind), loadKinds[i]) << i;
    EXPECT_EQ(pCaseLoads->GetAt(3)->GetFieldFloat(Load::fldExtent), 1500.0f);

    // The calculation gave valid statics.
    EXPECT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    // By hand: the supports carry the vertical loads of the case, 5 kN/m
    // over 1.5 m, 10 kN and (2 + 6) / 2 kN/m over 1.5 m, 23.5 kN in all
    // (the moment and the axial force add nothing), and the 50 kN along
    // the beam. Each support's envelope of a combination holds the force
    // of the case at its largest and at its smallest factor (times psi),
    // so the largest and smallest forces of all supports add up to the sum
    // of the two factors times psi times the loads: with the imposed load
    // dominant (1.5 + 0) x 1.0 x 23.5 = 35.25 kN and 75 kN.
    auto* pCombination = dynamic_cast<CKombQvRec*>(List(QVL_COMBINATIONS)->GetAt(1));
    ASSERT_TRUE(pCombination);
    CQvRecord* pEntry = pCombination->GetChildListById(QVL_ENTRIES)->GetAt(0);
    const double factors = (double(pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor)) +
                            double(pEntry->GetFieldFloat(CEnkKombQvRec::fldMinFactor))) *
                           double(pEntry->GetFieldFloat(CEnkKombQvRec::fldPsi));
    double vertical = 0.0;
    double axial = 0.0;
    for (int i = 0; i < 4; ++i) {
        CQvRecord* pForces = NodeAt(i)->FindKombKreftRec(pCombination, -1);
        ASSERT_TRUE(pForces) << i;
        vertical += double(pForces->GetFieldFloat(3)) + double(pForces->GetFieldFloat(4));
        axial += double(pForces->GetFieldFloat(7)) + double(pForces->GetFieldFloat(8));
    }
    EXPECT_DOUBLE_EQ(factors, 1.5);
    EXPECT_NEAR(std::fabs(vertical), factors * 23.5, 1e-3);
    EXPECT_NEAR(std::fabs(axial), factors * 50.0, 1e-3);
}

// The same program in a window of the desktop for the user, with a new
// document open; it runs until it is ended. Run by hand:
// --gtest_also_run_disabled_tests --gtest_filter='*WaitsForTheUser'
// with QT_QPA_PLATFORM=xcb.
TEST_F(BeamEntryTest, DISABLED_TheProgramWaitsForTheUser)
{
    app->Main()->ShowWindow(SW_SHOWMAXIMIZED);
    app->Run();
}

} // namespace
