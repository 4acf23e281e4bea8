// The printout contents as the user marks them: the tree shows the stored
// marks, a click on a check box inverts only that item, "Full", "Liten"
// and "Ingen utskrift" set the marks without storing them, OK stores them
// all as one undo step, and Avbryt stores nothing.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/tree/TreeCtrlEx.h"
#include "framework/tree/TreeItemRef.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/Dialog.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "programs/pelsto/report/StanalUtsDial.h"
#include "resources/pelsto_resourcesIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using U = CStanalUtsRec;

// The items in the order of the tree, each with the mark it shows.
const char* const kItems[] = {"Materialdata",
                              "Geometri",
                              "Tverrsnittskonstanter",
                              "Lastvirkninger",
                              "Konsentrerte laster",
                              "Resultater",
                              "Tverrsnittskontroll",
                              "Knekkingskontroll",
                              "Knekking om horisontal akse",
                              "Knekking om vertikal akse",
                              "Vipping",
                              "Plateknekking"};
constexpr int kFields[] = {U::fldMaterial,  U::fldGeometry,  U::fldSectionConstants, U::fldForces,
                           U::fldKonsLast,  U::fldResults,   U::fldSectionCheck,     U::fldBucklingCheck,
                           U::fldBucklingY, U::fldBucklingZ, U::fldLateralBuckling,  U::fldPlateBuckling};

} // namespace

class StanalUtsDialTest : public PelstoViewTest {
protected:
    CStanalUtsRec* Contents()
    {
        return static_cast<CStanalUtsRec*>(Run()->GetChildListById(CStalAnalyseQvRec::listPrintout)->GetAt(0));
    }
    // The marks as the record holds them, in the order of the tree.
    std::string Stored()
    {
        std::string marks;
        for (const int nField : kFields)
            marks += Contents()->GetFieldInt(nField) ? '1' : '0';
        return marks;
    }
    // The check marks of the tree's items, in the same order.
    static std::string Shown(CTreeCtrlEx& tree)
    {
        std::string marks;
        const CTreeItemRef root(tree.GetRootItem(), &tree);
        for (const char* pszItem : kItems) {
            const CTreeItemRef item = root.FindByText(pszItem);
            marks += item.IsNull() ? '?' : tree.GetCheck(item.GetHandle()) ? '1' : '0';
        }
        return marks;
    }
    static void ClickCheckBox(CTreeCtrlEx& tree, const char* pszItem)
    {
        const CTreeItemRef item = CTreeItemRef(tree.GetRootItem(), &tree).FindByText(pszItem);
        RECT rect{};
        ASSERT_TRUE(tree.GetItemRect(item.GetHandle(), &rect, FALSE)) << pszItem;
        CUiTest::ClickAt(&tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2});
    }
    static void ClickText(CTreeCtrlEx& tree, const char* pszItem)
    {
        const CTreeItemRef item = CTreeItemRef(tree.GetRootItem(), &tree).FindByText(pszItem);
        RECT rect{};
        ASSERT_TRUE(tree.GetItemRect(item.GetHandle(), &rect, TRUE)) << pszItem;
        CUiTest::ClickAt(&tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    // Runs the dialog; the script gets its tree.
    int RunDialog(const std::function<int(CStanalUtsDial&, CTreeCtrlEx&)>& script)
    {
        CStanalUtsDial dialog(doc.get());
        dialogs.Script([&script](CDialog& shown) {
            auto& contents = dynamic_cast<CStanalUtsDial&>(shown);
            EXPECT_TRUE(contents.GetTree());
            return contents.GetTree() ? script(contents, *contents.GetTree()) : IDCANCEL;
        });
        return int(dialog.DoModal());
    }
};

TEST_F(StanalUtsDialTest, TheButtonsSetTheMarksAndOkStoresThemAsOneStep)
{
    EXPECT_EQ(Stored(), "111111111111") << "a new run prints everything";
    doc->GetUndoList()->Clear();
    struct SCase {
        int nButton;
        const char* pszMarks;
    };
    // "Liten" after "Ingen", so that it sets as well as clears.
    const SCase cases[] = {{IDC_STANAL_NO_PRINTOUT, "000000000000"},
                           {IDC_STANAL_SHORT_PRINTOUT, "110101000000"},
                           {IDC_STANAL_FULL_PRINTOUT, "111111111111"}};
    RunDialog([&](CStanalUtsDial& dialog, CTreeCtrlEx& tree) {
        EXPECT_EQ(Shown(tree), "111111111111");
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), CString("Vezorazadizeda"));
        for (const SCase& c : cases) {
            CUiTest::Click(dialog.GetDlgItem(c.nButton));
            EXPECT_EQ(Shown(tree), c.pszMarks) << c.nButton;
            EXPECT_EQ(Stored(), "111111111111") << "nothing is stored before OK";
        }
        CUiTest::Click(dialog.GetDlgItem(IDC_STANAL_SHORT_PRINTOUT));
        CUiTest::SaveScreenshot(&dialog, "pelsto_printout_contents.png");
        return IDOK;
    });
    EXPECT_EQ(Stored(), "110101000000");
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 1);
    doc->GetUndoList()->Undo();
    EXPECT_EQ(Stored(), "111111111111");
}

TEST_F(StanalUtsDialTest, AClickOnACheckBoxInvertsOnlyThatItemAndCancelStoresNothing)
{
    RunDialog([&](CStanalUtsDial&, CTreeCtrlEx& tree) {
        ClickCheckBox(tree, "Vipping");
        EXPECT_EQ(Shown(tree), "111111111101");
        // A click on an item's text leaves its mark.
        ClickText(tree, "Knekkingskontroll");
        EXPECT_EQ(Shown(tree), "111111111101");
        ClickCheckBox(tree, "Resultater");
        EXPECT_EQ(Shown(tree), "111110111101") << "the items below keep their marks";
        return IDCANCEL;
    });
    EXPECT_EQ(Stored(), "111111111111");

    RunDialog([&](CStanalUtsDial&, CTreeCtrlEx& tree) {
        ClickCheckBox(tree, "Vipping");
        return IDOK;
    });
    EXPECT_EQ(Stored(), "111111111101");
}
