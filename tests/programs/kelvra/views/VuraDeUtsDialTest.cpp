// The print-content dialog of a steel run as the user works it: after the
// beam's choices, the member checks of each ultimate or fire combination
// with the stresses of each span its choice has; a click on a check box,
// then OK stores the choice. The items show the pictures of the program's
// tree: with data once the run has results, without before, the selected
// picture on the chosen item.
#include "framework/records/QvRecordList.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "resources/kelvra_resourcesIds.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"
#include "tests/support/TreeItemClick.h"
#include "tests/support/TreeItemImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

const CResourceModule& QvBeamAppResources();
const CResourceModule& QvKelvraResultsResources();
const CResourceModule& QvKelvraResources();

namespace {

// The texts of the items under the item, depth first, indented two blanks
// a level, with the items.
struct STreeItem {
    std::string text;
    HTREEITEM hItem;
};
std::vector<STreeItem> ItemsBelow(CTreeCtrl& tree, HTREEITEM hFirst)
{
    std::vector<STreeItem> items;
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM hItem, int nLevel) {
        for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
            items.push_back({std::string(std::size_t(2 * nLevel), ' ') + static_cast<const char*>(tree.GetItemText(hItem)),
                             hItem});
            walk(tree.GetChildItem(hItem), nLevel + 1);
        }
    };
    walk(hFirst, 0);
    return items;
}

} // namespace

class VuraDeUtsDialTest : public KelvraModelTest {
protected:
    void SetUp() override
    {
        doc = SteelBeam(2, 6000.0f);
        CLastKBRec* pCase = doc->AddUniformLoadCase("Nyttelast", 20.0f);
        for (const auto& [nType, pszName] : {std::pair{QV_COMB_ULTIMATE, "Brudd"},
                                             std::pair{QV_COMB_SERVICEABILITY, "Bruks"},
                                             std::pair{QV_COMB_FIRE, "Brann"}})
            CKelvraTestDocument::AddEntry(doc->AddCombination(nType, pszName), pCase, 0, 1.5f, 1.5f);
    }
    CVuraDeUtsRec* Contents() const { return dynamic_cast<CVuraDeUtsRec*>(doc->Run()->GetPrintSettings()); }

    CResourceModuleScope beamApp{QvBeamAppResources()};
    CResourceModuleScope results{QvKelvraResultsResources()};
    CResourceModuleScope kelvra{QvKelvraResources()};
    CScriptedDialogResponder dialogs;
    DocumentPtr<CKelvraTestDocument> doc;
};

namespace {

// The item with the text (indented as ItemsBelow gives it) under the item
// of the other text; none when either is missing.
HTREEITEM ItemUnder(const std::vector<STreeItem>& items, const std::string& parent, const std::string& text)
{
    bool bIn = parent.empty();
    for (const STreeItem& item : items) {
        bIn = bIn || item.text == parent;
        if (bIn && item.text == text)
            return item.hItem;
    }
    return nullptr;
}

// A click on the item's check box, as the user makes it.
void ClickCheckBox(CTreeCtrl& tree, HTREEITEM hItem)
{
    tree.EnsureVisible(hItem);
    CUiTest::ProcessEvents();
    RECT rect{};
    tree.GetItemRect(hItem, &rect, FALSE);
    CUiTest::ClickAt(&tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2});
    CUiTest::ProcessEvents();
}

} // namespace

// The steel items follow the beam's: the combinations of types 0 and 6,
// each with its checks and the stresses of the spans its own choice has
// (the fire combination's choice lost its second span); ticking "Vipping"
// of the fire combination and OK store that choice.
TEST_F(VuraDeUtsDialTest, TheChecksOfEachSteelCombinationAreChosenInTheTree)
{
    CQvRecord* pFire = Contents()->GetCombinationChoices()->GetAt(2);
    pFire->GetChildListById(QVL_SPANCHOICES)->RemoveAtIndex(1);
    pFire->SetFieldBool(FALSE, CKombValgVuraDeRec::fldVipping);
    std::vector<std::string> texts;
    dialogs.Script([&](CDialog& dialog) {
        CTreeCtrl& tree = dynamic_cast<CVuraDeUtsDial&>(dialog).GetTree();
        const std::vector<STreeItem> all = ItemsBelow(tree, tree.GetRootItem());
        const auto first = std::find_if(all.begin(), all.end(), [](const STreeItem& item) {
            return item.text == "  Utnyttelser";
        });
        for (auto it = first; it != all.end(); ++it)
            texts.push_back(it->text);
        // The box of "Vipping" of "Brann", clicked.
        HTREEITEM hVipping = nullptr;
        bool bFire = false;
        for (auto it = first; it != all.end(); ++it) {
            bFire = bFire || it->text == "    Kombinasjon: Brann";
            if (bFire && it->text == "      Vipping")
                hVipping = it->hItem;
        }
        EXPECT_NE(hVipping, nullptr);
        if (!hVipping)
            return IDCANCEL;
        ClickCheckBox(tree, hVipping);
        EXPECT_TRUE(tree.GetCheck(hVipping));
        return IDOK;
    });
    CVuraDeUtsDial dialog(doc->Run());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> expected = {
        "  Utnyttelser",
        "    Kombinasjon: Brudd",
        "      Kurver for utnyttelse",
        "      Fri knekking",
        "      Styrt knekking",
        "      Vipping",
        "      Plateknekking",
        "      Spenninger felt 1",
        "      Spenninger felt 2",
        "    Kombinasjon: Brann",
        "      Kurver for utnyttelse",
        "      Fri knekking",
        "      Styrt knekking",
        "      Vipping",
        "      Plateknekking",
        "      Spenninger felt 1",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(pFire->GetFieldInt(CKombValgVuraDeRec::fldVipping));
}

// Clicks on the check boxes of the steel items change those choices and no
// other: the largest utilisations off, the curves of "Brudd" off, the
// stresses of its second span on; "Avbryt" keeps the choices as they were.
TEST_F(VuraDeUtsDialTest, ClicksOnTheCheckBoxesChangeTheChoices)
{
    CQvRecord* pUltimate = Contents()->GetCombinationChoices()->GetAt(0);
    CQvRecord* pSecondSpan = pUltimate->GetChildListById(QVL_SPANCHOICES)->GetAt(1);
    pUltimate->SetFieldBool(TRUE, CKombValgVuraDeRec::fldUtilisationGraphic);
    pSecondSpan->SetFieldBool(FALSE, CFeltValgDimensRec::fldStresses);
    CQvRecord* pFirstSpan = pUltimate->GetChildListById(QVL_SPANCHOICES)->GetAt(0);
    pFirstSpan->SetFieldBool(TRUE, CFeltValgDimensRec::fldStresses);
    struct SChoice {
        const char* pszParent;
        const char* pszItem;
        CQvRecord* pRecord;
        int nFieldId;
        BOOL bBefore;
    };
    const SChoice choices[] = {
        {"", "  Utnyttelser", Contents(), CVuraDeUtsRec::fldMaxUtilisations, TRUE},
        {"    Kombinasjon: Brudd", "      Kurver for utnyttelse", pUltimate, CKombValgVuraDeRec::fldUtilisationGraphic,
         TRUE},
        {"    Kombinasjon: Brudd", "      Spenninger felt 2", pSecondSpan, CFeltValgDimensRec::fldStresses, FALSE},
    };
    for (const int nAnswer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(nAnswer == IDOK ? "OK" : "Avbryt");
        dialogs.Script([&](CDialog& dialog) {
            CTreeCtrl& tree = dynamic_cast<CVuraDeUtsDial&>(dialog).GetTree();
            const std::vector<STreeItem> all = ItemsBelow(tree, tree.GetRootItem());
            for (const SChoice& choice : choices) {
                const HTREEITEM hItem = ItemUnder(all, choice.pszParent, choice.pszItem);
                EXPECT_NE(hItem, nullptr) << choice.pszItem;
                if (!hItem)
                    continue;
                EXPECT_EQ(tree.GetCheck(hItem), choice.bBefore) << choice.pszItem;
                ClickCheckBox(tree, hItem);
                EXPECT_EQ(tree.GetCheck(hItem), !choice.bBefore) << choice.pszItem;
            }
            return nAnswer;
        });
        CVuraDeUtsDial dialog(doc->Run());
        EXPECT_EQ(dialog.DoModal(), nAnswer);
        for (const SChoice& choice : choices)
            EXPECT_EQ(choice.pRecord->GetFieldInt(choice.nFieldId), nAnswer == IDOK ? !choice.bBefore : choice.bBefore)
                << choice.pszItem;
    }
    // The choices that were not clicked stay.
    EXPECT_TRUE(pFirstSpan->GetFieldInt(CFeltValgDimensRec::fldStresses));
}

// The steel items show the pictures of the program's tree: "Utnyttelser"
// and the items below it image 3 once the run has results and image 4
// before (their data is not there yet), and the chosen item its selected
// image 5. The dialog is left as a picture for the eye.
TEST_F(VuraDeUtsDialTest, TheItemsShowThePicturesOfTheirState)
{
    struct SCase {
        DWORD dwStatus;
        int nImage;
    };
    const SCase cases[] = {{0, 4}, {CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults, 3}};
    const std::vector<std::pair<std::string, std::string>> items = {
        {"", "  Utnyttelser"},
        {"", "    Kombinasjon: Brudd"},
        {"    Kombinasjon: Brudd", "      Vipping"},
        {"    Kombinasjon: Brann", "      Spenninger felt 2"},
    };
    constexpr int kWidth = 16;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.dwStatus);
        doc->SetCalcStatus(c.dwStatus);
        dialogs.Script([&](CDialog& dialog) {
            CTreeCtrl& tree = dynamic_cast<CVuraDeUtsDial&>(dialog).GetTree();
            const std::vector<STreeItem> all = ItemsBelow(tree, tree.GetRootItem());
            for (const auto& [parent, text] : items) {
                const HTREEITEM hItem = ItemUnder(all, parent, text);
                EXPECT_NE(hItem, nullptr) << text;
                if (hItem) {
                    EXPECT_TRUE(ShowsBitmapImage(&tree, hItem, IDB_KELVRA_TREE, c.nImage, kWidth)) << text;
                }
            }
            // Chosen by a click on its text, the item shows its selected
            // image; the one chosen before its own again.
            const HTREEITEM hVipping = ItemUnder(all, items[2].first, items[2].second);
            const HTREEITEM hStresses = ItemUnder(all, items[3].first, items[3].second);
            if (!hVipping || !hStresses)
                return IDCANCEL;
            EXPECT_TRUE(ClickTreeItem(CTreeItemRef(hVipping, &tree)));
            EXPECT_EQ(tree.GetSelectedItem(), hVipping);
            EXPECT_TRUE(ShowsBitmapImage(&tree, hVipping, IDB_KELVRA_TREE, 5, kWidth));
            EXPECT_TRUE(ClickTreeItem(CTreeItemRef(hStresses, &tree)));
            EXPECT_TRUE(ShowsBitmapImage(&tree, hStresses, IDB_KELVRA_TREE, 5, kWidth));
            EXPECT_TRUE(ShowsBitmapImage(&tree, hVipping, IDB_KELVRA_TREE, c.nImage, kWidth));
            if (c.dwStatus)
                CUiTest::SaveScreenshot(&dialog, "kelvra_print_contents.png");
            return IDCANCEL;
        });
        CVuraDeUtsDial dialog(doc->Run());
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}
