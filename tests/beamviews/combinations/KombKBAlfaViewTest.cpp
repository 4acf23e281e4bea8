// The form of one load combination as the user works it, in the
// Norwegian locale: the tree's combination node shows its name, limit
// state and entry grid; the grid's headers, widths, items and locked
// cells; factors typed with the local decimal sign or chosen; a load-case
// name that names no load case refused; the load-case names following
// the load cases as they are renamed and added.
#include "tests/beamviews/combinations/CombinationViewsTestSupport.h"

#include "beamviews/combinations/KombKBAlfaView.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/LocaleIntlSource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/forms/ClipboardText.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/support/NorwegianLocale.h"

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

constexpr DWORD kUserPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

class KombKBAlfaViewTest : public CombinationViewsFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(norwegian.Active());
        CombinationViewsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Spans({4000.0f});
        LoadCase("G", 1.0f);
        LoadCase("Nytte", 2.0f);
        pCombination = Combination("K1", QV_COMB_ULTIMATE, 1.2f);
        // The imposed load varies as a whole.
        Entry(1)->SetFieldInt(CEnkKombQvRec::kindVariableTotal, CEnkKombQvRec::fldKind);
        Entry(1)->SetFieldFloat(0.7f, CEnkKombQvRec::fldPsi);
        ShowNode(pCombination, 0);
        ASSERT_NE(Form(), nullptr);
        ASSERT_NE(Grid(), nullptr);
    }
    CKombKBAlfaView* Form() const { return Alfa<CKombKBAlfaView>(); }
    CKombKBSpreadControl* Grid() const { return Form()->GetEntryGrid(); }
    CQvRecord* Entry(int n) const { return pCombination->GetChildListById(QVL_ENTRIES)->GetAt(n); }
    std::string EntryLoadCase(int n) const
    {
        CQvRecord* pLoadCase = Entry(n)->GetFieldRecord(CEnkKombQvRec::fldLoadCase);
        return pLoadCase ? static_cast<const char*>(pLoadCase->GetFieldString(CLastQvRec::fldName)) : "";
    }
    // Text typed into a cell and stored with Enter.
    void TypeInto(long nCol, long nRow, const char* pszText)
    {
        CUiTest::Focus(Grid());
        CGridTest::ClickCell(Grid(), nCol, nRow);
        CUiTest::TypeToFocus(pszText);
        CUiTest::PressFocusKey(VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // Whether the cell is locked when the user enters it.
    bool LockedWhenEntered(long nCol, long nRow)
    {
        CGridTest::ClickCell(Grid(), nCol, nRow);
        Grid()->SetCol(nCol);
        Grid()->SetRow(nRow);
        return Grid()->GetLocked() != FALSE;
    }

    NorwegianLocaleScope norwegian;
    CLocaleIntlSource user;
    CCountrySettingsScope country{user};
    CKombQvRec* pCombination = nullptr;
};

TEST_F(KombKBAlfaViewTest, TheFormShowsTheCombinationAndItsEntries)
{
    EXPECT_EQ(Form()->GetHelpId(), CKombKBAlfaView::kHelpContextId);
    EXPECT_EQ(std::string(Form()->GetDlgItem(IDS_COMBINATION_NAME)->GetWindowText()), "K1");
    EXPECT_EQ(std::string(Form()->GetDlgItem(IDC_KOMB_CALC_TYPE)->GetWindowText()), "Brudd");

    EXPECT_EQ(Grid()->GetColCount(), 5);
    EXPECT_EQ(Row(Grid(), 0, 5), (Texts{"LTnavn", "Ltype", "Max gamma", "Min gamma", "Psi"}));
    EXPECT_EQ(Row(Grid(), 1, 5), (Texts{"G", "Permanent", "1,20", "1,00", "1,00"}));
    EXPECT_EQ(Row(Grid(), 2, 5), (Texts{"Nytte", "Variabel total", "1,20", "1,00", "0,70"}));
    // The widths of the row headers and the five columns.
    const double widths[] = {3.27, 19.62, 11.44, 6.54, 6.54, 6.54};
    for (long nCol = 0; nCol <= 5; ++nCol)
        EXPECT_NEAR(Grid()->GetColWidth(nCol), widths[nCol], 0.01) << "column " << nCol;

    struct SItems {
        long nCol;
        Texts items;
    };
    const SItems items[] = {
        {1, {"G", "Nytte"}},
        {2, {"Permanent", "Variabel feltvis", "Variabel total"}},
        {3, {"0,00", "0,90", "1,00", "1,20", "1,35", "1,50"}},
        {4, {"0,00", "0,90", "1,00", "1,20", "1,35", "1,50"}},
        {5, {"0,40", "0,50", "0,60", "0,70", "0,90", "1,00"}},
    };
    for (const SItems& column : items)
        EXPECT_EQ(Items(Grid(), column.nCol), column.items) << "column " << column.nCol;
    SavePicture(app->Main(), "beamviews_combination_form.png");
}

// Each combination's node shows that combination, the first as the others.
TEST_F(KombKBAlfaViewTest, EachNodeShowsItsOwnCombination)
{
    CKombQvRec* pSecond = Combination("K2", QV_COMB_SERVICEABILITY, 1.0f);
    struct SStep {
        CKombQvRec* pNode;
        Texts shown; // name, limit state, first row's largest factor
    };
    const SStep steps[] = {{pSecond, {"K2", "Bruks", "1,00"}}, {pCombination, {"K1", "Brudd", "1,20"}}};
    for (const SStep& step : steps) {
        ShowNode(step.pNode, 0);
        ASSERT_NE(Form(), nullptr);
        const Texts shown = {static_cast<const char*>(Form()->GetDlgItem(IDS_COMBINATION_NAME)->GetWindowText()),
                             static_cast<const char*>(Form()->GetDlgItem(IDC_KOMB_CALC_TYPE)->GetWindowText()),
                             static_cast<const char*>(Grid()->GetCellText(3, 1))};
        EXPECT_EQ(shown, step.shown);
    }
}

// A permanent entry has no psi; the empty new line takes only a load case.
TEST_F(KombKBAlfaViewTest, CellsAreLockedByTheEntrysCriterion)
{
    const std::vector<bool> rows[] = {
        {false, false, false, false, true},  // permanent
        {false, false, false, false, false}, // variable
        {false, true, true, true, true},     // the new line
    };
    for (long nRow = 1; nRow <= 3; ++nRow)
        for (long nCol = 1; nCol <= 5; ++nCol)
            EXPECT_EQ(LockedWhenEntered(nCol, nRow), rows[nRow - 1][std::size_t(nCol - 1)])
                << "column " << nCol << " row " << nRow;
    // "Variabel total" for the self-weight opens its psi.
    ChooseItem(Grid(), 2, 1, 2);
    CUiTest::PressKey(Grid(), VK_RIGHT);
    EXPECT_EQ(Entry(0)->GetFieldInt(CEnkKombQvRec::fldKind), CEnkKombQvRec::kindVariableTotal);
    EXPECT_FALSE(LockedWhenEntered(5, 1));
}

// A factor that is not among the items is typed; the point goes in as the
// decimal comma; a chosen item stores its value; a value outside the
// field's limits is refused and the stored one stays.
TEST_F(KombKBAlfaViewTest, FactorsAreTypedOrChosen)
{
    struct SCase {
        long nCol;
        const char* pszTyped; // null: the item chosen
        int nItem;
        int nField;
        float stored;
    };
    const SCase cases[] = {
        {3, "1,1", 0, CEnkKombQvRec::fldMaxFactor, 1.1f},
        {4, "0.9", 0, CEnkKombQvRec::fldMinFactor, 0.9f},
        {3, nullptr, 4, CEnkKombQvRec::fldMaxFactor, 1.35f},
        {3, "5", 0, CEnkKombQvRec::fldMaxFactor, 1.35f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszTyped ? c.pszTyped : "item");
        // A refused value offers to change the field's limits: not now.
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDCANCEL);
        if (c.pszTyped) {
            TypeInto(c.nCol, 1, c.pszTyped);
        } else {
            ChooseItem(Grid(), c.nCol, 1, c.nItem);
            CUiTest::PressKey(Grid(), VK_RETURN);
        }
        // A refused text waits in its cell until Escape drops it.
        CUiTest::PressKey(Grid(), VK_ESCAPE);
        EXPECT_FLOAT_EQ(Entry(0)->GetFieldFloat(c.nField), c.stored);
    }
    EXPECT_EQ(Row(Grid(), 1, 5)[2], "1,35");
}

// A name pasted into the load-case column is looked up exactly; one that
// names no load case is refused and the cell shows the entry's again.
TEST_F(KombKBAlfaViewTest, APastedLoadCaseNameMustNameALoadCase)
{
    struct SCase {
        const char* pszPasted;
        std::string stored;
    };
    const SCase cases[] = {{"Ukjent", "G"}, {"Nytte", "Nytte"}, {"", "Nytte"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszPasted);
        QvSetClipboardText(c.pszPasted);
        CUiTest::Focus(Grid());
        CGridTest::ClickCell(Grid(), 1, 1);
        Form()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
        CUiTest::ProcessEvents();
        EXPECT_EQ(EntryLoadCase(0), c.stored);
        EXPECT_EQ(std::string(Grid()->GetCellText(1, 1)), c.stored);
    }
    EXPECT_EQ(List(QVL_LOADCASES)->GetCount(), 2);
}

// The load-case names of the grid follow the load cases: a renamed one in
// the items and in the rows, a new one in the items.
TEST_F(KombKBAlfaViewTest, TheLoadCaseNamesFollowTheLoadCases)
{
    LoadCaseAt(1)->PutFieldString("Nyttelast", kUserPut, nullptr, CLastQvRec::fldName);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Items(Grid(), 1), (Texts{"G", "Nyttelast"}));
    EXPECT_EQ(Row(Grid(), 2, 1), Texts{"Nyttelast"});

    CQvRecordList* pLoadCases = List(QVL_LOADCASES);
    pLoadCases->GetRecordAt(pLoadCases->AddTail())->PutFieldString("Vind", kUserPut, nullptr, CLastQvRec::fldName);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Items(Grid(), 1), (Texts{"G", "Nyttelast", "Vind"}));
    // A load case in no entry is renamed in the items too.
    LoadCaseAt(2)->PutFieldString("Vindlast", kUserPut, nullptr, CLastQvRec::fldName);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Items(Grid(), 1), (Texts{"G", "Nyttelast", "Vindlast"}));

    List(QVL_LOADCASES)->RemoveAtIndex(2);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Items(Grid(), 1), (Texts{"G", "Nyttelast"}));
}

// "Beregnes ikke" is stored as its type -2 and shown again.
TEST_F(KombKBAlfaViewTest, TheLimitStateIsChosenInItsList)
{
    auto* pType = dynamic_cast<CComboBox*>(Form()->GetDlgItem(IDC_KOMB_CALC_TYPE));
    ASSERT_NE(pType, nullptr);
    ASSERT_EQ(pType->GetCount(), 3);
    CUiTest::Focus(pType);
    for (const int nType : {QV_COMB_SERVICEABILITY, QV_COMB_SKIPPED}) {
        CUiTest::PressKey(pType, VK_DOWN);
        EXPECT_EQ(pCombination->GetType(), nType);
    }
    Form()->GetFormData().UpdateControls();
    EXPECT_EQ(std::string(pType->GetWindowText()), "Beregnes ikke");
}

// A new combination from the tree's command is named first.
TEST_F(KombKBAlfaViewTest, ANewCombinationIsNamedFirst)
{
    Choose('r', "Ny &kombinasjon");
    ASSERT_NE(Form(), nullptr);
    auto* pName = dynamic_cast<CEdit*>(Form()->GetDlgItem(IDS_COMBINATION_NAME));
    EXPECT_EQ(CWnd::GetFocus(), pName);
    int nStart = 0, nEnd = 0;
    pName->GetSel(nStart, nEnd);
    // The selection counts characters, the text is UTF-8.
    const std::string name = static_cast<const char*>(pName->GetWindowText());
    const auto nChars = std::count_if(name.begin(), name.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
    EXPECT_EQ(name, Text(IDS_COMBINATION_NAME));
    EXPECT_EQ(nStart, 0);
    EXPECT_EQ(nEnd, nChars);

    // The name typed is the node's label and the frame's title at once.
    CUiTest::TypeToFocus("K9");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    const Texts tree = TreeTexts();
    const auto named = [](const std::string& text) { return text.find("K9") != std::string::npos; };
    EXPECT_NE(std::find_if(tree.begin(), tree.end(), named), tree.end());
    EXPECT_NE(std::string(Frame()->GetWindowText()).find("K9"), std::string::npos);
}

} // namespace
