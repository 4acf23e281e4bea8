// The profile dialogs run modally, answered as a user would: a welded I
// profile typed into its input dialog (the sketch follows what is typed,
// the profile changes only on OK, Cancel keeps it), the dialog without a
// profile, and the read-only geometry dialog.
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/undo/QvUndoList.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/dialogs/StlProfilDialogs.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using K = CStalProfilKoder;
using I = CStlProfil_I;

// A drawing that keeps the world extents of the picture it was begun with.
class CExtentsDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;
    // Notes the extents and then passes the call on unchanged, so that the rest of the drawing
    // works as usual. If no picture is begun, both extents stay 0, and the test without a profile
    // relies on that.
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override
    {
        worldWidth = fWorldWidth;
        worldHeight = fWorldHeight;
        CClientDCDrawing::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth,
                                       fWorldHeight, dwFlags);
    }
    float worldWidth = 0, worldHeight = 0;
};

class StlProfilDialogsTest : public testing::Test {
protected:
    StlProfilDialogsTest()
    {
        // The sizes are stored in metres, while the sketch extents in the tests are in
        // millimetres: the height 0.3 appears there as 300.
        m_pProfil = document.AddProfil(document.Table(K::groupI, K::kOwnTableKind), "I 300x200",
                                       {{I::fldHeight, 0.3}, {I::fldWidth, 0.2}, {I::fldFlange, 0.012},
                                        {I::fldWeb, 0.008}});
    }
    // The dialog of the profile (or none), run modally; its answer.
    int Run(CQvDialog* pDialog, CProLibProfil* pProfil)
    {
        // Takes over the dialog, which is deleted once the modal run has ended. The caller hands
        // over a pointer from a create call and may not use it afterwards.
        std::unique_ptr<CQvDialog> pOwned(pDialog);
        auto* pProfilDialog = dynamic_cast<CProLibProfilDialog*>(pDialog);
        // The document and the profile have to be set before DoModal, because the scripted answers
        // look at the filled fields as soon as the dialog is open. A null profile is allowed and
        // is passed on as such.
        pProfilDialog->SetDocument(&document);
        pProfilDialog->SetProfil(pProfil);
        // Blocks until the dialog is closed, so the script that answers it must be registered
        // before Run is called.
        return pDialog->DoModal();
    }
    // Gives null when the dialog has no such field, which the geometry tests use to check that a
    // field is absent.
    static CWnd* Field(CDialog& dialog, UINT nId) { return dialog.GetDlgItem(int(nId)); }
    // Focus into the field, select all, type, and leave it for the name.
    static void TypeInto(CDialog& dialog, UINT nId, const char* pszText)
    {
        CWnd* pField = Field(dialog, nId);
        CUiTest::Focus(pField);
        // With the old text selected, typing replaces it; otherwise the new digits would be added
        // to the old ones.
        dynamic_cast<CEdit*>(pField)->SetSel(0, -1);
        CUiTest::TypeText(pField, pszText);
        // A typed size is taken up when its field loses the focus, so this step is needed before
        // the sizes or the sketch are read. When the name itself is typed, the focus simply stays
        // there.
        CUiTest::Focus(Field(dialog, IDS_PROFIL_NAME_LONG));
    }
    // The world extents of the sketch the dialog paints now.
    static std::pair<float, float> SketchExtents(CStlProfilInputDialog& dialog)
    {
        // The sketch is drawn on a recording device, so the extents can be read without painting
        // the dialog's window.
        CRecordingDC dc;
        CExtentsDrawing drawing(&dc, FALSE, 400, 400);
        dialog.DrawTypedSection(drawing);
        return {drawing.worldWidth, drawing.worldHeight};
    }
    // Reads the stored profile and not the dialog, so the tests can compare the two while the
    // dialog is open.
    float Height() const { return m_pProfil->GetFieldFloat(I::fldHeight); }

    // Declared before the document so that the test program is up when the document is built and
    // goes away after it.
    ProfilWindowsTestProgram test;
    CProfilTableDocument document{CProLibProfilKjoringRec::originWelded};
    CProLibProfil* m_pProfil = nullptr;
};

TEST_F(StlProfilDialogsTest, AWeldedIProfileIsStoredOnlyOnOk)
{
    ASSERT_TRUE(m_pProfil);
    const float fArea = m_pProfil->GetFieldFloat(I::fldArea);
    // The script runs inside Run, while the dialog is open. It ends with 0 where a click has
    // already closed the dialog; another value is the answer the dialog ends with.
    test.dialogs.Script([&](CDialog& dialog) {
        auto& input = dynamic_cast<CStlProfilInputDialog&>(dialog);
        EXPECT_EQ(input.GetWindowText(), "I-profil");
        // The user sees a decimal comma and three decimals, while the typed dimensions on the next
        // line are plain floats in metres.
        EXPECT_EQ(Field(dialog, IDS_PROFIL_HEIGHT_LONG)->GetWindowText(), "0,300");
        EXPECT_EQ(input.GetTypedDimensions(), (std::vector<float>{0.3f, 0.2f, 0.012f, 0.008f}));
        // e = a tenth of the larger size, in millimetres: 4 e of room.
        EXPECT_EQ(SketchExtents(input), std::make_pair(200.0f + 120, 300.0f + 120));

        TypeInto(dialog, IDS_PROFIL_HEIGHT_LONG, "0,5");
        TypeInto(dialog, IDS_PROFIL_WEB_LONG, "0,01");
        // The dimensions follow the order height, width, flange, web, so the two typed values are
        // at 0 and 3.
        EXPECT_FLOAT_EQ(input.GetTypedDimensions()[0], 0.5f);
        EXPECT_FLOAT_EQ(input.GetTypedDimensions()[3], 0.01f);
        // With a height of 500 the tenth is 50, so the margin grows from 120 to 200 and the
        // picture becomes 400 by 700.
        EXPECT_EQ(SketchExtents(input), std::make_pair(200.0f + 200, 500.0f + 200)) << "the sketch follows";
        EXPECT_FLOAT_EQ(Height(), 0.3f) << "the profile keeps its height while the dialog is open";
        TypeInto(dialog, IDS_PROFIL_NAME_LONG, "I 500x200");
        CUiTest::SaveScreenshot(&dialog, "StlProfil_I_InputDialog.png");
        CUiTest::Click(Field(dialog, IDOK));
        return 0;
    });
    CQvUndoList& undo = *document.GetUndoList();
    // Counted before the dialog opens, because adding the profile may already have left actions of
    // its own.
    const int nActions = undo.GetUndoCount();
    EXPECT_EQ(Run(m_pProfil->CreateInputDialog(), m_pProfil), IDOK);
    EXPECT_FLOAT_EQ(Height(), 0.5f);
    EXPECT_FLOAT_EQ(m_pProfil->GetFieldFloat(I::fldWeb), 0.01f);
    EXPECT_EQ(m_pProfil->GetFieldString(I::fldName), "I 500x200");
    // The area was not typed, so its growth shows that OK also recomputes the derived values.
    EXPECT_GT(m_pProfil->GetFieldFloat(I::fldArea), fArea) << "the section is computed from the new sizes";
    EXPECT_EQ(undo.GetUndoCount(), nActions + 1) << "one action for the dialog";
    // One undo takes back the sizes and the name together.
    undo.Undo();
    EXPECT_FLOAT_EQ(Height(), 0.3f);
    EXPECT_EQ(m_pProfil->GetFieldString(I::fldName), "I 300x200");
}

TEST_F(StlProfilDialogsTest, CancelStoresNothing)
{
    test.dialogs.Script([&](CDialog& dialog) {
        // Leaving the field makes the dialog accept the new height, so Cancel has to discard an
        // accepted value and not just unread text.
        TypeInto(dialog, IDS_PROFIL_HEIGHT_LONG, "0,5");
        TypeInto(dialog, IDS_PROFIL_NAME_LONG, "Endret");
        CUiTest::Click(Field(dialog, IDCANCEL));
        return 0;
    });
    const int nActions = document.GetUndoList()->GetUndoCount();
    EXPECT_EQ(Run(m_pProfil->CreateInputDialog(), m_pProfil), IDCANCEL);
    EXPECT_FLOAT_EQ(Height(), 0.3f);
    EXPECT_EQ(m_pProfil->GetFieldString(I::fldName), "I 300x200");
    // Cancel may not leave an empty action behind either, or the user's next undo would seem to do
    // nothing.
    EXPECT_EQ(document.GetUndoList()->GetUndoCount(), nActions);
}

TEST_F(StlProfilDialogsTest, WithoutAProfileNothingCanBeStored)
{
    // The dialog shows the document's first I profile but cannot store
    // into it, and draws no sketch.
    test.dialogs.Script([&](CDialog& dialog) {
        auto& input = dynamic_cast<CStlProfilInputDialog&>(dialog);
        EXPECT_EQ(Field(dialog, IDS_PROFIL_HEIGHT_LONG)->GetWindowText(), "0,300");
        EXPECT_FALSE(Field(dialog, IDOK)->IsWindowEnabled());
        // No picture is begun at all, so the extents keep their initial 0.
        EXPECT_EQ(SketchExtents(input), std::make_pair(0.0f, 0.0f));
        TypeInto(dialog, IDS_PROFIL_HEIGHT_LONG, "0,5");
        CUiTest::Click(Field(dialog, IDOK));
        EXPECT_TRUE(dialog.IsWindowVisible()) << "OK does nothing";
        // The disabled OK button leaves the dialog open, so the script itself supplies the answer
        // that ends it.
        return IDCANCEL;
    });
    // The temporary profile serves only to make the right kind of dialog and lives until Run
    // returns. The dialog is given null as its profile.
    EXPECT_EQ(Run(CStlProfil_I().CreateInputDialog(), nullptr), IDCANCEL);
    EXPECT_FLOAT_EQ(Height(), 0.3f);
}

TEST_F(StlProfilDialogsTest, TheGeometryDialogShowsTheSectionConstantsReadOnly)
{
    // The curve is set to 1 so that a dialog which wrote another choice back would be noticed at
    // the end of the test.
    CProLibProfil* pGen = document.AddProfil(document.Table(K::groupGeneral, K::kOwnTableKind), "Generell 1",
                                             {{CStlProfil_GEN::fldArea, 0.01}, {CStlProfil_GEN::fldCurve, 1}});
    CProLibProfil* pPair = document.AddProfil(document.Table(K::groupAngle, K::tableDoubleAngle), "2 * L 80x80x8",
                                              {{CStlProfil_L::fldHeight, 0.08}, {CStlProfil_L::fldWidth, 0.08},
                                               {CStlProfil_L::fldThickness, 0.008}, {CStlProfil_L::fldCy, 0.0226}});
    struct SCase {
        CProLibProfil* pProfil;
        const char* pszTitle;
        // Only a selection of fields for each profile, enough to show that its own kind of dialog
        // was opened.
        std::vector<UINT> fields;
    };
    const SCase cases[] = {
        {m_pProfil, "Tverrsnittskonstanter for I 300x200",
         {IDS_PROFIL_HEIGHT_LONG, IDS_PROFIL_RADIUS_LONG, IDS_PROFIL_AREA_LONG, IDS_PROFIL_IY_LONG}},
        {pGen, "Tverrsnittskonstanter for Generell 1", {IDS_PROFIL_AREA_LONG, IDS_PROFIL_CURVE_LONG}},
        // The pair: the values of its item view, no principal axes.
        {pPair, "Tverrsnittskonstanter for 2 * L 80x80x8",
         {IDS_PROFIL_HEIGHT_LONG, IDS_PROFIL_THICKNESS_LONG, IDS_PROFIL_CY_LONG, IDS_PROFIL_AREA_LONG,
          IDS_PROFIL_WPZ_LONG, IDS_PROFIL_IW_LONG}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszTitle);
        test.dialogs.Script([&](CDialog& dialog) -> int {
            EXPECT_EQ(dialog.GetWindowText(), c.pszTitle);
            // In the input dialog this same id is the editable name field; here it has to be
            // absent.
            EXPECT_EQ(Field(dialog, IDS_PROFIL_NAME_LONG), nullptr) << "the name is in the title";
            for (const UINT nId : c.fields) {
                CWnd* pField = Field(dialog, nId);
                EXPECT_TRUE(pField) << nId;
                // GoogleTest's ASSERT macros return without a value and cannot be used in a script
                // that returns an int, so a missing field is reported and then skipped by hand.
                if (!pField)
                    continue;
                EXPECT_FALSE(pField->GetWindowText().IsEmpty()) << nId;
                // Edit fields are read-only but can still be selected. The curve is no edit field,
                // so it has to be disabled instead.
                if (auto* pEdit = dynamic_cast<CEdit*>(pField))
                    EXPECT_TRUE(pEdit->IsReadOnly()) << nId;
                else
                    EXPECT_FALSE(pField->IsWindowEnabled()) << "the curve cannot be changed here";
            }
            if (c.pProfil == pPair) {
                EXPECT_EQ(Field(dialog, IDS_PROFIL_IU_LONG), nullptr) << "the pair has no principal axes";
                CUiTest::SaveScreenshot(&dialog, "StlDobbel_L_GeometryDialog.png");
            }
            CUiTest::Click(Field(dialog, IDOK));
            return 0;
        });
        ASSERT_TRUE(c.pProfil);
        // The dialog is made from the profile itself, so the profile's class decides which fields
        // appear.
        CQvDialog* pDialog = c.pProfil->CreateGeometryDialog();
        ASSERT_TRUE(pDialog);
        EXPECT_EQ(Run(pDialog, c.pProfil), IDOK);
    }
    // Closing with OK stores nothing here, unlike in the input dialogs.
    EXPECT_EQ(pGen->GetFieldInt(CStlProfil_GEN::fldCurve), 1);
}

TEST_F(StlProfilDialogsTest, EveryShapesDialogsBindTheirFields)
{
    // A new profile of each shape: its input dialog shows the dimensions
    // and stores the typed height (or diameter) on OK; its geometry dialog
    // shows every field read-only.
    struct SCase {
        const char* pszShape;
        int nGroup, nKind;
        UINT nFirstDimension; // the first dimension's field
        // The record field in which the typed first dimension must arrive. It is checked after OK,
        // so a dialog that bound its edit field to another member would fail.
        int nFieldId;
        std::vector<UINT> dimensions;
    };
    const SCase cases[] = {
        {"I", K::groupI, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, I::fldHeight,
         {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_FLANGE_LONG, IDS_PROFIL_WEB_LONG}},
        {"Usymm. I", K::groupI, K::tableMonoI, IDS_PROFIL_HEIGHT_LONG, I::fldHeight,
         {IDS_PROFIL_BO_LONG, IDS_PROFIL_BU_LONG, IDS_PROFIL_TFO_LONG, IDS_PROFIL_TFU_LONG, IDS_PROFIL_WEB_LONG}},
        {"HATT", K::groupHat, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, 7,
         {IDS_PROFIL_BO_LONG, IDS_PROFIL_BU_LONG, IDS_PROFIL_TFO_LONG, IDS_PROFIL_TFU_LONG, IDS_PROFIL_WEB_LONG}},
        {"HUP", K::groupHollow, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, 6,
         {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_THICKNESS_LONG}},
        {"L", K::groupAngle, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, 6,
         {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_THICKNESS_LONG}},
        {"ROR", K::groupTube, K::kOwnTableKind, IDS_PROFIL_DIAMETER_LONG, 6, {IDS_PROFIL_THICKNESS_LONG}},
        {"T", K::groupTee, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, 6,
         {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_FLANGE_LONG, IDS_PROFIL_WEB_LONG}},
        {"U", K::groupChannel, K::kOwnTableKind, IDS_PROFIL_HEIGHT_LONG, 6,
         {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_FLANGE_LONG, IDS_PROFIL_WEB_LONG}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszShape);
        // No sizes are given, so the dialogs also have to open and show text for a profile with
        // nothing but a name.
        CProLibProfil* pProfil = document.AddProfil(document.Table(c.nGroup, c.nKind), c.pszShape, {});
        ASSERT_TRUE(pProfil);
        test.dialogs.Script([&](CDialog& dialog) -> int {
            EXPECT_EQ(Field(dialog, IDS_PROFIL_NAME_LONG)->GetWindowText(), c.pszShape);
            for (const UINT nId : c.dimensions) {
                CWnd* pField = Field(dialog, nId);
                EXPECT_TRUE(pField && !pField->GetWindowText().IsEmpty()) << nId;
            }
            EXPECT_TRUE(Field(dialog, IDC_PROFIL_SKETCH)) << "the sketch area";
            TypeInto(dialog, c.nFirstDimension, "0,25");
            CUiTest::Click(Field(dialog, IDOK));
            return 0;
        });
        EXPECT_EQ(Run(pProfil->CreateInputDialog(), pProfil), IDOK);
        // The text 0,25 has to arrive as 0.25 in the shape's own field, which ties the edit field
        // to the record field through the whole dialog.
        EXPECT_FLOAT_EQ(pProfil->GetFieldFloat(c.nFieldId), 0.25f);

        // The second dialog needs its own script, registered only after the first has been used
        // up.
        test.dialogs.Script([&](CDialog& dialog) -> int {
            EXPECT_EQ(dialog.GetWindowText(), CString("Tverrsnittskonstanter for ") + c.pszShape);
            for (const UINT nId : c.dimensions) {
                auto* pEdit = dynamic_cast<CEdit*>(Field(dialog, nId));
                EXPECT_TRUE(pEdit && pEdit->IsReadOnly() && !pEdit->GetWindowText().IsEmpty()) << nId;
            }
            auto* pArea = dynamic_cast<CEdit*>(Field(dialog, IDS_PROFIL_AREA_LONG));
            EXPECT_TRUE(pArea && pArea->IsReadOnly() && !pArea->GetWindowText().IsEmpty());
            CUiTest::Click(Field(dialog, IDOK));
            return 0;
        });
        EXPECT_EQ(Run(pProfil->CreateGeometryDialog(), pProfil), IDOK);
    }
    // A script that did not run would have skipped its expectations without a failure, so none may
    // be left over.
    EXPECT_EQ(test.dialogs.GetPendingSteps(), 0);
}

TEST_F(StlProfilDialogsTest, ARefusedSizeKeepsTheLastAcceptedOne)
{
    test.dialogs.Script([&](CDialog& dialog) {
        auto& input = dynamic_cast<CStlProfilInputDialog&>(dialog);
        // Clears earlier messages so that the count of one below belongs to the refused size.
        test.program.responder.ClearRecords();
        // The helper moves the focus to the name, and that attempt to leave the field triggers the
        // refusal. This is why the focus is found back in the height field.
        TypeInto(dialog, IDS_PROFIL_HEIGHT_LONG, "-0,5");
        EXPECT_EQ(test.program.responder.GetCount(), 1) << "the user is told";
        EXPECT_EQ(CWnd::GetFocus(), Field(dialog, IDS_PROFIL_HEIGHT_LONG)) << "and stays in the field";
        // The refused text may still stand in the field, but the sizes behind it and the sketch
        // keep the accepted 0.3.
        EXPECT_FLOAT_EQ(input.GetTypedDimensions()[0], 0.3f);
        EXPECT_EQ(SketchExtents(input), std::make_pair(200.0f + 120, 300.0f + 120));
        // Cancel has to close the dialog even though the field with the focus holds a size that
        // was refused.
        CUiTest::Click(Field(dialog, IDCANCEL));
        return 0;
    });
    EXPECT_EQ(Run(m_pProfil->CreateInputDialog(), m_pProfil), IDCANCEL);
    EXPECT_FLOAT_EQ(Height(), 0.3f);
}

TEST_F(StlProfilDialogsTest, EachSectionSketchFollowsWhatIsTyped)
{
    // The world extents of each shape's picture (millimetres) before and
    // after one size is typed. e (m for the tube) is a tenth of the larger
    // outer size.
    using H = CStlProfil_HATT;
    using Us = CStlUsymm_I_Profil;
    using Hup = CStlProfil_HUP;
    using Ror = CStlProfil_Ror;
    struct SCase {
        const char* pszShape;
        int nGroup, nKind;
        // The order matters: the loop takes the field at index 1 to check that Cancel kept the
        // stored value.
        std::initializer_list<std::pair<int, double>> values; // the second one typed
        UINT nTyped;
        const char* pszTyped;
        std::pair<float, float> before, after;
    };
    // The extents can be followed by hand. The hat is 400 wide at its lower flange, so e is 40 and
    // the picture 640 by 500; with bo typed as 500 the upper flange becomes the wider one, e is 50
    // and the picture 800 by 550. For the angle the height goes from 100 to 200, so e goes from 10
    // to 20 and the width from 150 to 220, although the angle's own width stays 80.
    const SCase cases[] = {
        // The tube: 3 m left of the circle, 3 m above it; d both ways.
        {"Ror", K::groupTube, K::kOwnTableKind, {{Ror::fldT, 0.01}, {Ror::fldD, 0.2}}, IDS_PROFIL_DIAMETER_LONG,
         "0,3", {200 + 80, 200 + 80}, {300 + 120, 300 + 120}},
        // The hollow box: 3 e left, e right, e below, 2 e above.
        {"HUP", K::groupHollow, K::kOwnTableKind, {{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.008}},
         IDS_PROFIL_WIDTH_LONG, "0,3", {100 + 80, 200 + 60}, {300 + 120, 200 + 90}},
        // The hat and the monosymmetric I over the wider flange, bu and
        // then bo.
        {"HATT", K::groupHat, K::kOwnTableKind,
         {{H::fldH, 0.3}, {H::fldBo, 0.2}, {H::fldBu, 0.4}, {H::fldTfo, 0.015}, {H::fldTfu, 0.02},
          {H::fldTw, 0.01}, {H::fldRadius, 0.01}},
         IDS_PROFIL_BO_LONG, "0,5", {400 + 240, 300 + 200}, {500 + 300, 300 + 250}},
        {"UsI", K::groupI, K::tableMonoI,
         {{I::fldHeight, 0.3}, {I::fldWidth, 0.2}, {Us::fldLowerWidth, 0.4}, {I::fldFlange, 0.015},
          {Us::fldLowerFlange, 0.02}, {I::fldWeb, 0.01}, {I::fldRadius, 0.01}},
         IDS_PROFIL_BO_LONG, "0,5", {400 + 240, 300 + 200}, {500 + 300, 300 + 250}},
        // The channel leaves room behind its web for the shear centre (0
        // while typing), the tee 4 e left of it.
        {"U", K::groupChannel, K::kOwnTableKind, {{6, 0.2}, {7, 0.1}, {8, 0.008}, {9, 0.008}},
         IDS_PROFIL_WIDTH_LONG, "0,4", {100 + 5 * 20, 200 + 5 * 20}, {400 + 5 * 40, 200 + 5 * 40}},
        {"T", K::groupTee, K::kOwnTableKind, {{6, 0.2}, {7, 0.1}, {8, 0.008}, {20, 0.008}}, IDS_PROFIL_WIDTH_LONG,
         "0,4", {100 + 5 * 20, 200 + 4 * 20}, {400 + 5 * 40, 200 + 4 * 40}},
        // The angle: 4 e left of and below it, 3 e right, 2 e above.
        {"L", K::groupAngle, K::kOwnTableKind, {{7, 0.08}, {6, 0.1}, {8, 0.008}}, IDS_PROFIL_HEIGHT_LONG, "0,2",
         {80 + 7 * 10, 100 + 6 * 10}, {80 + 7 * 20, 200 + 6 * 20}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszShape);
        CProLibProfil* pProfil = document.AddProfil(document.Table(c.nGroup, c.nKind), c.pszShape, c.values);
        ASSERT_TRUE(pProfil);
        // Read back from the record and not from the case table, so the later comparison is with
        // what was really stored.
        const float fStored = pProfil->GetFieldFloat(c.values.begin()[1].first);
        test.dialogs.Script([&](CDialog& dialog) {
            auto& input = dynamic_cast<CStlProfilInputDialog&>(dialog);
            EXPECT_EQ(SketchExtents(input), c.before);
            TypeInto(dialog, c.nTyped, c.pszTyped);
            // The new extents appear before OK or Cancel, so they can only come from the typed
            // value.
            EXPECT_EQ(SketchExtents(input), c.after);
            CUiTest::SaveScreenshot(&dialog, (std::string("StlProfil_") + c.pszShape + "_InputDialog.png").c_str());
            CUiTest::Click(Field(dialog, IDCANCEL));
            return 0;
        });
        EXPECT_EQ(Run(pProfil->CreateInputDialog(), pProfil), IDCANCEL);
        EXPECT_FLOAT_EQ(pProfil->GetFieldFloat(c.values.begin()[1].first), fStored);

        // The stored section with its centroid and shear centre, as the
        // table shows it.
        CImageDC image(500, 500);
        const RECT all{0, 0, 500, 500};
        image.FillSolidRect(&all, RGB(255, 255, 255));
        CClientDCDrawing drawing(&image, FALSE, 500, 500);
        // This drawing comes after Cancel, so it shows the stored sizes and not the typed ones.
        pProfil->DrawProfil(&drawing, 0);
        // Only the writing of the file is checked; the picture itself is meant to be looked at.
        EXPECT_TRUE(image.SavePng((std::string("StlProfil_") + c.pszShape + "_Sketch.png").c_str()));
    }
}

} // namespace
