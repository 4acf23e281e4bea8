// The framework's modal dialogs driven as a user would: the about box and
// its hidden information, the company data and the document information.
#include "DialogTestApp.h"

#include "framework/dialogs/AboutDialog.h"
#include "framework/dialogs/FirmaDataDialog.h"
#include "framework/settings/VantoIniFile.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Runs each modal dialog to its end with a scripted lambda in place of the user. A test hands the
// lambda to test.dialogs.Script and then opens the dialog, through DoModal or a document command.
// The lambda reads or fills the controls of the live dialog and returns the ID that ends it, so it
// has to be queued before the dialog opens. What the dialog leaves behind is checked afterwards:
// its answer, the stored settings, the document's comment and modified mark, or the counter in
// test.app.
class FrameworkDialogsTest : public testing::Test {
protected:
    DialogTestProgram test;
};

CString Text(const CDialog& dialog, int nID)
{
    CString text;
    dialog.GetDlgItemText(nID, text);
    return text;
}

TEST_F(FrameworkDialogsTest, AboutBoxShowsTheProgram)
{
    test.dialogs.Script([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Om Prøveprogram");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_SYSTEM), "VANTO programsystem");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_PROGRAM), "Prøveprogram versjon 1.0");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_DESCRIPTION), "Kontroll av stålbjelker");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_MODULE), "Modul nummer 17");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_LANGUAGE), "Norsk");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_NORM), "NS 3472, 3. utgave");
        EXPECT_EQ(Text(dialog, IDC_ABOUT_NOTICE), "Kun for prøving.");
        return IDOK;
    });
    EXPECT_EQ(CAboutDialog().DoModal(), IDOK);
}

// Control + left double-click arms, Control + right double-click then
// opens the hidden information; any right double-click disarms.
TEST_F(FrameworkDialogsTest, AboutBoxHiddenInformation)
{
    struct Click {
        bool bLeft;
        bool bControl;
    };
    const struct {
        std::vector<Click> clicks;
        int nShown;
    } cases[] = {
        {{{true, true}, {false, true}}, 1},
        {{{false, true}}, 0},                              // not armed
        {{{true, false}, {false, true}}, 0},               // left without Control
        {{{true, true}, {false, false}, {false, true}}, 0}, // disarmed by a plain right
        {{{true, true}, {false, true}, {false, true}}, 1},  // disarmed after showing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // The cases share one app object, so the count starts from zero for each.
        test.app.hiddenInfoShown = 0;
        test.dialogs.Script([&](CDialog& dialog) {
            for (const Click& click : c.clicks)
                CUiTest::DoubleClick(&dialog, click.bLeft, click.bControl);
            return IDOK;
        });
        CAboutDialog().DoModal();
        EXPECT_EQ(test.app.hiddenInfoShown, c.nShown);
    }
}

// The dialog shows the company data of the family settings; OK writes all
// five fields back, Cancel nothing, and the second address line is left
// alone either way.
TEST_F(FrameworkDialogsTest, CompanyDataWrittenAndReadBack)
{
    // Index n means the same field in kControls, stored, typed and readBack, so the four must keep
    // one order.
    constexpr std::array<int, 5> kControls{IDC_FIRMA_NAME, IDC_FIRMA_ADDRESS, IDC_FIRMA_TOWN, IDC_FIRMA_PHONE,
                                           IDC_FIRMA_FAX};
    {
        // The block ends this object's life before a dialog opens; later reads go through new
        // objects.
        CVantoIniFile settings;
        settings.SetFirmName("Stål og Bjelke AS");
        settings.SetFirmAddress1("Storgata 1");
        // Written by section and key, and read back through GetFirmAddress2 in readBack.
        settings.WriteString("Bruker", "Adresse2", "Postboks 7");
        settings.SetFirmPostTown("0150 Oslo");
        settings.SetFirmPhone("22 00 00 00");
        settings.SetFirmFax("22 00 00 01");
    }
    const std::array<CString, 5> stored{"Stål og Bjelke AS", "Storgata 1", "0150 Oslo", "22 00 00 00", "22 00 00 01"};
    // Every value differs from the stored one, so a field that OK failed to write would show. The
    // empty fax number checks that a cleared field is stored as empty.
    const std::array<CString, 5> typed{"Søylefirma", "Kirkeveien 2", "5003 Bergen", "55 00 00 00", ""};
    auto readBack = [] {
        CVantoIniFile settings;
        std::array<CString, 5> values;
        settings.GetFirmName(values[0]);
        settings.GetFirmAddress1(values[1]);
        settings.GetFirmPostTown(values[2]);
        settings.GetFirmPhone(values[3]);
        settings.GetFirmFax(values[4]);
        CString second;
        settings.GetFirmAddress2(second);
        EXPECT_EQ(second, "Postboks 7");
        return values;
    };

    // Cancel has to come first: the script expects the stored values in the controls in both
    // rounds, and after OK the settings hold the typed ones.
    for (const int nAnswer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(nAnswer == IDOK ? "OK" : "Cancel");
        test.dialogs.Script([&](CDialog& dialog) {
            for (std::size_t n = 0; n < kControls.size(); ++n) {
                EXPECT_EQ(Text(dialog, kControls[n]), stored[n]);
                dialog.SetDlgItemText(kControls[n], typed[n]);
            }
            return nAnswer;
        });
        CFirmaDataDialog dialog;
        EXPECT_EQ(dialog.DoModal(), nAnswer);
        EXPECT_EQ(dialog.IsConfirmed() != FALSE, nAnswer == IDOK);
        if (nAnswer == IDCANCEL) {
            EXPECT_EQ(readBack(), stored);
        }
    }
    EXPECT_EQ(readBack(), typed);
}

// The document command shows the header and the comment; OK stores the
// comment and marks the document modified even when the comment is the
// same; Cancel changes nothing.
TEST_F(FrameworkDialogsTest, DocumentInformationShownFromADocument)
{
    // The member comment is what the document holds afterwards. The second case types the text the
    // sample already has, and still expects TRUE.
    const struct {
        int nAnswer;
        const char* typed;
        const char* comment;
        BOOL bModified;
    } cases[] = {
        {IDOK, "Bjelke over garasje\r\nRevidert", "Bjelke over garasje\r\nRevidert", TRUE},
        {IDOK, "Prøve", "Prøve", TRUE},
        {IDCANCEL, "Forkastet", "Prøve", FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new sample for each case, so that every round starts unmodified and with the comment
        // "Prøve", whatever the round before stored.
        DocumentPtr pDocument(test.program.MakeSample("info.qvh"));
        ASSERT_FALSE(pDocument->IsModified());
        CString created, saved, module;
        CQvDocument::FormatTimeAndUser(pDocument->GetCreatedTime(), pDocument->GetCreatedBy(), created);
        CQvDocument::FormatTimeAndUser(pDocument->GetSavedTime(), pDocument->GetSavedBy(), saved);
        pDocument->GetModuleName(module);
        test.dialogs.Script([&](CDialog& dialog) {
            EXPECT_EQ(Text(dialog, IDC_INFO_CREATED), created);
            EXPECT_EQ(Text(dialog, IDC_INFO_SAVED), saved);
            EXPECT_EQ(Text(dialog, IDC_INFO_MODULE), module);
            // The comparison above would also hold for two empty strings.
            EXPECT_FALSE(module.IsEmpty());
            EXPECT_EQ(Text(dialog, IDC_INFO_LANGUAGE), "Norsk");
            EXPECT_EQ(Text(dialog, IDC_INFO_NORM), "NS");
            EXPECT_EQ(Text(dialog, IDC_INFO_COMMENT), "Prøve");
            dialog.SetDlgItemText(IDC_INFO_COMMENT, c.typed);
            return c.nAnswer;
        });
        // The command counts as handled after Cancel too.
        EXPECT_TRUE(pDocument->OnCommand(ID_DOCUMENT_INFO));
        EXPECT_EQ(test.dialogs.GetDialogs().back(), UINT(IDD_DOCUMENT_INFO));
        EXPECT_EQ(pDocument->GetComment(), c.comment);
        // Both sides are reduced to bool, since a BOOL may be true with a value other than TRUE.
        EXPECT_EQ(pDocument->IsModified() != FALSE, c.bModified != FALSE);
    }
}

} // namespace
