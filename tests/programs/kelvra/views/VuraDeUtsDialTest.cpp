// The print-content dialog of a steel run as the user works it: after the
// beam's choices, the member checks of each ultimate or fire combination
// with the stresses of each span its choice has; a click on a check box,
// then OK stores the choice.
#include "framework/records/QvRecordList.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

const CResourceModule& QvBeamAppResources();
const CResourceModule& QvKelvraResultsResources();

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
    CScriptedDialogResponder dialogs;
    DocumentPtr<CKelvraTestDocument> doc;
};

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
        tree.EnsureVisible(hVipping);
        CUiTest::ProcessEvents();
        RECT rect{};
        tree.GetItemRect(hVipping, &rect, FALSE);
        CUiTest::ClickAt(&tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2});
        CUiTest::ProcessEvents();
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
