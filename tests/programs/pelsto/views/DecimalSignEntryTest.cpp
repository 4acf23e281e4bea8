// Numbers typed the way Norwegian users type them, in the Norwegian locale
// with its decimal comma, into a number field of a form and into a cell of
// the grid of section forces: a point is entered as the decimal comma,
// letters are refused with a beep, and a text with two decimal signs is
// refused with the message of the character that does not belong. No
// keystroke changes the value without the user hearing or seeing it. A
// point pasted is not typed: the text is refused with the message. Escape
// drops a refused text. A new set shows its defaults with the comma too.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/LocaleIntlSource.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Edit.h"
#include "platform/ui/forms/ClipboardText.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/views/MatAnalAlfaView.h"
#include "programs/pelsto/views/TKapStalAnalSnittView.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "tests/support/NorwegianLocale.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <utility>

namespace {

struct SEntry {
    const char* pszTyped;
    std::optional<float> stored; // none: the value stays as it was
    int nBeeps;
    bool bParseMessage; // the conversion message with "Ulovlig tegn."
};

// The text refused is left last: it stays in its field or cell.
const SEntry kEntries[] = {
    {"45,5", 45.5f, 0, false},
    {"45.5", 45.5f, 0, false},  // the point goes in as the decimal comma
    {"1,5e3", 1500.0f, 0, false}, // with an exponent
    {"abc", std::nullopt, 3, false}, // no letter goes into a number
    {"4.5.5", std::nullopt, 0, true}, // "4,5,5" holds two decimal signs
};

} // namespace

class DecimalSignEntryTest : public PelstoViewTest {
protected:
    void SetUp() override { ASSERT_TRUE(norwegian.Active()); }
    // What the entry showed: its beeps and its message.
    void ExpectHeard(const SEntry& entry, int nBoxesBefore, int nBeepsBefore)
    {
        EXPECT_EQ(responder.GetBeepCount() - nBeepsBefore, entry.nBeeps) << entry.pszTyped;
        ASSERT_EQ(responder.GetCount() - nBoxesBefore, entry.bParseMessage ? 1 : 0) << entry.pszTyped;
        if (entry.bParseMessage) {
            EXPECT_NE(responder.GetLast().text.Find("\"4,5,5\""), -1) << responder.GetLast().text;
            EXPECT_NE(responder.GetLast().text.Find(AfxLoadString(IDS_PARSE_BAD_CHARACTER)), -1)
                << responder.GetLast().text;
        }
    }

    NorwegianLocaleScope norwegian;
    CLocaleIntlSource user;
    CCountrySettingsScope country{user};
};

// The temperature of a fire calculation, a field of one decimal place less.
TEST_F(DecimalSignEntryTest, TypedIntoANumberField)
{
    auto* view = Show<CMatAnalAlfaView>();
    CUiTest::Click(view->GetDlgItem(IDC_STANAL_FIRE));
    auto* pField = dynamic_cast<CEdit*>(view->GetDlgItem(IDC_STANAL_TEMPERATURE));
    ASSERT_NE(pField, nullptr);
    float value = Run()->GetMaterial()->GetFieldFloat(CStaalMatAnalRec::fldTemperature);
    for (const SEntry& entry : kEntries) {
        const int nBoxes = responder.GetCount(), nBeeps = responder.GetBeepCount();
        CUiTest::Focus(pField);
        pField->SetSel(0, -1);
        CUiTest::TypeToFocus(entry.pszTyped);
        view->ReclaimFocus();
        CUiTest::ProcessEvents();
        value = entry.stored.value_or(value);
        EXPECT_FLOAT_EQ(Run()->GetMaterial()->GetFieldFloat(CStaalMatAnalRec::fldTemperature), value)
            << entry.pszTyped;
        ExpectHeard(entry, nBoxes, nBeeps);
    }
}

// N of a new set typed into the grid's new line and stored with Enter.
TEST_F(DecimalSignEntryTest, TypedIntoAGridCell)
{
    auto* view = Show<CTKapStalAnalSnittView>(900, 300);
    CSpreadControl* pGrid = view->GetGrid();
    CQvRecordList* pSets = Run()->GetForceSets();
    CUiTest::Focus(pGrid);
    for (const SEntry& entry : kEntries) {
        const int nBoxes = responder.GetCount(), nBeeps = responder.GetBeepCount();
        const int nSets = pSets->GetCount();
        CGridTest::ClickCell(pGrid, 1, nSets + 1);
        CUiTest::TypeToFocus(entry.pszTyped);
        CUiTest::PressFocusKey(VK_RETURN);
        ASSERT_EQ(pSets->GetCount(), nSets + (entry.stored ? 1 : 0)) << entry.pszTyped;
        if (entry.stored) {
            auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetAt(nSets));
            EXPECT_FLOAT_EQ(pSet->GetFieldFloat(CStaalKapSnittRec::fldN), *entry.stored) << entry.pszTyped;
        }
        ExpectHeard(entry, nBoxes, nBeeps);
    }
    // The refused text stays in its cell for the user to mend.
    EXPECT_EQ(pGrid->GetCellText(1, pSets->GetCount() + 1), "4,5,5");
}

// "45.5" pasted into the field and into a cell of the new line.
TEST_F(DecimalSignEntryTest, APointPastedIsRefusedWithTheMessage)
{
    const auto expectRefused = [this](int nBoxesBefore) {
        ASSERT_EQ(responder.GetCount(), nBoxesBefore + 1);
        EXPECT_NE(responder.GetLast().text.Find("\"45.5\""), -1) << responder.GetLast().text;
        EXPECT_NE(responder.GetLast().text.Find(AfxLoadString(IDS_PARSE_BAD_CHARACTER)), -1);
    };
    QvSetClipboardText("45.5");
    auto* material = Show<CMatAnalAlfaView>();
    CWnd* pGammaM = material->GetDlgItem(IDC_STANAL_GAMMAM);
    const float gammaM = Run()->GetMaterial()->GetFieldFloat(CStaalMatQvRec::fldGammaM);
    CUiTest::Focus(pGammaM);
    dynamic_cast<CEdit*>(pGammaM)->SetSel(0, -1);
    int nBoxes = responder.GetCount();
    pGammaM->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    expectRefused(nBoxes);
    material->ReclaimFocus();
    EXPECT_FLOAT_EQ(Run()->GetMaterial()->GetFieldFloat(CStaalMatQvRec::fldGammaM), gammaM);
    m_pFrame->DestroyWindow();
    m_pFrame = nullptr;

    auto* forces = Show<CTKapStalAnalSnittView>(900, 300);
    CGridTest::ClickCell(forces->GetGrid(), 1, 1);
    nBoxes = responder.GetCount();
    forces->GetGrid()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    expectRefused(nBoxes);
    EXPECT_EQ(Run()->GetForceSets()->GetCount(), 0);
}

// "4.5.5" refused in Mx of a set: Escape, right after the message or after
// typing again, drops the text and the cell shows the stored value; the
// user leaves the cell without a second refusal and nothing is stored.
TEST_F(DecimalSignEntryTest, EscapeDropsARefusedText)
{
    AddSet({-50.0f});
    auto* view = Show<CTKapStalAnalSnittView>(900, 300);
    CSpreadControl* pGrid = view->GetGrid();
    CUiTest::Focus(pGrid);
    constexpr long nMx = 6;
    for (const char* pszRetyped : {"", "7"}) {
        const int nBoxes = responder.GetCount();
        CGridTest::ClickCell(pGrid, nMx, 1);
        CUiTest::TypeToFocus("4.5.5");
        CUiTest::PressFocusKey(VK_RETURN);
        ASSERT_EQ(responder.GetCount(), nBoxes + 1) << pszRetyped;
        CUiTest::TypeToFocus(pszRetyped);
        CUiTest::PressFocusKey(VK_ESCAPE);
        EXPECT_FALSE(CGridTest::HasEditor(pGrid)) << pszRetyped;
        EXPECT_EQ(pGrid->GetCellText(nMx, 1), "0,0") << pszRetyped;
        CGridTest::ClickCell(pGrid, 1, 1);
        EXPECT_EQ(responder.GetCount(), nBoxes + 1) << pszRetyped;
        EXPECT_EQ(std::pair(pGrid->GetActiveCol(), pGrid->GetActiveRow()), std::pair(1L, 1L)) << pszRetyped;
        EXPECT_FLOAT_EQ(Run()->GetForceSets()->GetAt(0)->GetFieldFloat(CStaalKapSnittRec::fldT), 0.0f);
    }
}

// A set made in the new line of a new document shows every value with the
// decimal comma, the defaults it was not typed into as well.
TEST_F(DecimalSignEntryTest, ANewSetShowsItsDefaultsWithTheDecimalComma)
{
    auto* view = Show<CTKapStalAnalSnittView>(900, 300);
    CSpreadControl* pGrid = view->GetGrid();
    CUiTest::Focus(pGrid);
    CGridTest::ClickCell(pGrid, 1, 1);
    CUiTest::TypeToFocus("-50");
    CUiTest::PressFocusKey(VK_RETURN);
    ASSERT_EQ(Run()->GetForceSets()->GetCount(), 1);
    const char* shown[] = {"-50,0", "0,0", "0,0", "0,0", "0,0", "0,0", "1,10", "1,10"};
    for (long nCol = 1; nCol <= long(std::size(shown)); ++nCol)
        EXPECT_EQ(pGrid->GetCellText(nCol, 1), shown[nCol - 1]) << nCol;
}
