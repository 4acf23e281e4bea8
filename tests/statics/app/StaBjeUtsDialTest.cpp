// The print-content dialog as the user works it: opened from the document
// window's menu, its tree of choices, the preset levels, a check box
// clicked, then OK (one undoable action) or Cancel (nothing changes).

#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/app/StaBjeUtsDial.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <filesystem>
#include <functional>
#include <map>

namespace {

// The texts of the tree's items, depth first, indented two blanks a level.
std::vector<std::string> ItemTexts(CTreeCtrl& tree)
{
    std::vector<std::string> texts;
    // The lambda goes into a std::function because it has to call itself by name. It loops over
    // siblings and recurses only into children, so the call depth is the depth of the tree, and a
    // null handle ends each row.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM hItem, int nLevel) {
        for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
            texts.push_back(std::string(std::size_t(2 * nLevel), ' ') + static_cast<const char*>(tree.GetItemText(hItem)));
            walk(tree.GetChildItem(hItem), nLevel + 1);
        }
    };
    walk(tree.GetRootItem(), 0);
    return texts;
}

// Every item of the tree, depth first.
std::vector<HTREEITEM> Items(CTreeCtrl& tree)
{
    std::vector<HTREEITEM> items;
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM hItem) {
        for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
            items.push_back(hItem);
            walk(tree.GetChildItem(hItem));
        }
    };
    walk(tree.GetRootItem());
    return items;
}

} // namespace

// A beam with one combination of each kind (ultimate, serviceability, skipped), so that a single
// dialog shows both result parts and must leave one combination out.
class StaBjeUtsDialTest : public BeamDocumentFixture {
protected:
    void SetUp() override
    {
        BeamDocumentFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would go on with a document that may not exist.
        ASSERT_FALSE(HasFatalFailure());
        CBeamBuilder beam = SampleBeam();
        beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
        beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
        beam.Combination("Ikke med", QV_COMB_SKIPPED, 1.0f);
        pSettings = pDocument->GetRun()->GetPrintSettings();
        // Building the beam may have left undo steps. Clearing them here lets the tests read the
        // undo count as the dialog's own: 1 after OK, 0 after Cancel.
        pDocument->GetUndoList()->Clear();
    }
    // "Innhold utskrift..." from the document window's menu.
    void OpenFromMenu()
    {
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app().Main(), 'f'), "&Fil");
        EXPECT_TRUE(CUiTest::ClickMenuItem("&Innhold utskrift...").bDelivered);
        CUiTest::ProcessEvents();
    }

    // Points at the print settings of the document's run, not owned here.
    CStaBjeUtsRec* pSettings = nullptr;
    CScriptedDialogResponder dialogs;
};

// The tree shows the choices of the model; "Liten Utskrift" leaves only
// the small print; a click on a check box adds a choice; OK stores all as
// one action "Egenskaper...", which undo takes back.
TEST_F(StaBjeUtsDialTest, LevelsAndClicksStoredOnOkAsOneAction)
{
    std::vector<std::string> texts;
    std::map<int, int> checkedByLevel;
    // The script must be set before the menu is used: it runs while OpenFromMenu is still working,
    // and fills the captured locals that are checked afterwards.
    dialogs.Script([&](CDialog& dialog) {
        auto& print = dynamic_cast<CStaBjeUtsDial&>(dialog);
        CTreeCtrl& tree = print.GetTree();
        // The texts are read before any preset is clicked.
        texts = ItemTexts(tree);
        CUiTest::Click(dialog.GetDlgItem(IDC_PRINT_SMALL));
        // Counts the ticked boxes by level. The small print must give {0: 10}, ten boxes of level
        // 0; one ticked box of another level would add a key and fail the comparison.
        for (HTREEITEM hItem : Items(tree))
            if (tree.GetCheck(hItem))
                ++checkedByLevel[print.GetLevel(hItem)];
        // The user ticks "Snittkrefter felt 2" of the first combination.
        HTREEITEM hSpan = nullptr;
        // The text stands three times in the tree: under the ultimate extremes, "Brudd 1" and
        // "Bruks 1". The level and the first match in depth-first order pick one, and the stored
        // choice checked after OK shows that it was the one under "Brudd 1".
        for (HTREEITEM hItem : Items(tree))
            if (!hSpan && tree.GetItemText(hItem) == "Snittkrefter felt 2" && print.GetLevel(hItem) == 2)
                hSpan = hItem;
        // EXPECT and not ASSERT, since the lambda returns a value and a failed ASSERT can only
        // return void.
        EXPECT_NE(hSpan, nullptr);
        // An item that is scrolled away or under a collapsed parent has no rectangle to click in,
        // so it is brought into view first.
        tree.EnsureVisible(hSpan);
        CUiTest::ProcessEvents();
        RECT rect{};
        tree.GetItemRect(hSpan, &rect, FALSE);
        // A point 8 to the right of the row's left edge, at half its height: a row from 40 to 56
        // gives y = 48. The hit test below proves that it lies on the check box before the click
        // relies on it.
        const POINT box{rect.left + 8, (rect.top + rect.bottom) / 2};
        UINT flags = 0;
        EXPECT_EQ(tree.HitTest(box, &flags), hSpan);
        EXPECT_EQ(flags, UINT(TVHT_ONITEMSTATEICON));
        CUiTest::ClickAt(&tree, box);
        CUiTest::ProcessEvents();
        EXPECT_TRUE(tree.GetCheck(hSpan)) << "the click ticks the box";
        // The dialog as the user sees it, for a person to look at.
        const std::string dir = QV_TEST_OUTPUT_DIR;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(CUiTest::SaveScreenshot(&dialog, (dir + "/print-contents-dialog.png").c_str()));
        return IDOK;
    });
    OpenFromMenu();
    ASSERT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_PRINT_CONTENTS});

    // Deflections and their curves stand only under serviceability, and the span items of the
    // extremes only under ultimate.
    const std::vector<std::string> expected = {
        "Kontinuerlig bjelke",
        "  Materialdata",
        "  Utskrift Geometri",
        "    Figur Geometri",
        "  Utskrift Laster",
        "    Figur Laster",
        "  Utskrift Kombinasjoner",
        "    Figur Kombinasjoner",
        "  Statikkresultater",
        "    Ekstremverdier Alle bruddgrense-kombinasjoner",
        "      Sammendrag snittkrefter",
        "        Snittkrefter felt 1",
        "        Snittkrefter felt 2",
        "      Oppleggsreaksjoner",
        "      Kurver for snittkrefter",
        "    Ekstremverdier alle bruksgrense-kombinasjoner",
        "      Sammendrag snittkrefter",
        "      Oppleggsreaksjoner",
        "      Kurver for snittkrefter",
        "      Nedbøyninger",
        "      Kurver for nedbøyninger",
        "    Resultater fra enkelte kombinasjoner",
        "      Kombinasjon: Brudd 1",
        "        Sammendrag snittkrefter",
        "          Snittkrefter felt 1",
        "          Snittkrefter felt 2",
        "        Oppleggsreaksjoner",
        "        Kurver for snittkrefter",
        "      Kombinasjon: Bruks 1",
        "        Sammendrag snittkrefter",
        "          Snittkrefter felt 1",
        "          Snittkrefter felt 2",
        "        Oppleggsreaksjoner",
        "        Kurver for snittkrefter",
        "        Nedbøyninger",
        "        Kurver for nedbøyninger",
    };
    EXPECT_EQ(texts, expected) << "no item for the skipped combination";
    EXPECT_EQ(checkedByLevel, (std::map<int, int>{{0, 10}}));

    // The small print: level 0 on, the rest off, and the ticked span.
    const std::pair<int, BOOL> fields[] = {
        {CStaBjeUtsRec::fldMaterial, TRUE},         {CStaBjeUtsRec::fldGeometry, FALSE},
        {CStaBjeUtsRec::fldGeometryFigure, TRUE},   {CStaBjeUtsRec::fldLoads, FALSE},
        {CStaBjeUtsRec::fldCombinations, TRUE},     {CStaBjeUtsRec::fldCombinationFigures, FALSE},
        {CStaBjeUtsRec::fldSummaryServiceability, FALSE}, {CStaBjeUtsRec::fldCurvesServiceability, FALSE},
        {CStaBjeUtsRec::fldDeflections, TRUE},      {CStaBjeUtsRec::fldSupportsUltimate, TRUE},
    };
    for (const auto& [nField, bValue] : fields)
        EXPECT_EQ(pSettings->GetChoice(nField), bValue) << nField;
    EXPECT_EQ(pSettings->GetSpanChoices()->GetAt(0)->GetFieldInt(0), FALSE);
    // The pointer is used again after the undo, so undo has to put the old values back into this
    // same record and not replace it.
    CQvRecord* pFirst = pSettings->GetCombinationChoices()->GetAt(0);
    EXPECT_EQ(pFirst->GetChildListById(QVL_SPANCHOICES)->GetAt(1)->GetFieldInt(0), TRUE);
    CQvUndoList* pUndo = pDocument->GetUndoList();
    // ASSERT, because the undo below needs exactly this one step to take back.
    ASSERT_EQ(pUndo->GetUndoCount(), 1);
    EXPECT_EQ(pUndo->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));

    pUndo->Undo();
    // Geometry tells whether the undo worked: it was on before the dialog and the small print
    // turned it off. Material was on both before and after, and would show nothing.
    EXPECT_TRUE(pSettings->GetChoice(CStaBjeUtsRec::fldGeometry));
    EXPECT_EQ(pFirst->GetChildListById(QVL_SPANCHOICES)->GetAt(1)->GetFieldInt(0), FALSE);
}

// Cancel after "Ingen Utskrift" changes nothing; "Enorm Utskrift" ticks
// every box.
TEST_F(StaBjeUtsDialTest, CancelKeepsTheChoicesAndEnormousTicksAll)
{
    // Starts as FALSE so that the test fails if the script never runs.
    BOOL bAllTicked = FALSE;
    dialogs.Script([&](CDialog& dialog) {
        auto& print = dynamic_cast<CStaBjeUtsDial&>(dialog);
        CUiTest::Click(dialog.GetDlgItem(IDC_PRINT_ENORMOUS));
        bAllTicked = TRUE;
        // Items with a negative level are left out of the demand; for the others, one unticked box
        // keeps the result FALSE to the end.
        for (HTREEITEM hItem : Items(print.GetTree()))
            if (print.GetLevel(hItem) >= 0)
                bAllTicked = bAllTicked && print.GetTree().GetCheck(hItem);
        CUiTest::Click(dialog.GetDlgItem(IDC_PRINT_NONE));
        return IDCANCEL;
    });
    OpenFromMenu();
    EXPECT_TRUE(bAllTicked);
    // The two choices catch opposite mistakes: material would be off if "Ingen Utskrift" had been
    // stored, and the combination figures would be on if "Enorm Utskrift" had.
    EXPECT_TRUE(pSettings->GetChoice(CStaBjeUtsRec::fldMaterial));
    EXPECT_FALSE(pSettings->GetChoice(CStaBjeUtsRec::fldCombinationFigures));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
}
