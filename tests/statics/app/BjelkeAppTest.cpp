// The continuous-beam application as the user meets it: started through
// its start-up, driven through its menus; its clipboard formats, colours
// and templates.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/document/QvMultiDocTemplate.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <set>

namespace {

const char* const kStaticsTitle = "Statikk for kontinuerlig bjelke";

// The check and enabling of a command as its menu item would show them.
std::pair<int, BOOL> MenuState(CWnd* pTarget, UINT nID)
{
    CCmdUI ui(nID);
    ui.DoUpdate(pTarget, TRUE);
    return {ui.m_nCheck, ui.m_bEnabled};
}

void ChooseFileMenuItem(CBeamTestApp& rApp, const char* pszItem)
{
    ASSERT_EQ(CUiTest::PressMenuBarMnemonic(rApp.Main(), 'f'), "&Fil");
    EXPECT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered);
    CUiTest::ProcessEvents();
}

} // namespace

class BjelkeAppTest : public BeamAppFixture {};

// "Statikk" and "Ny" from the menus open new statics documents whose
// run, title and settings come from the program kind; the menu item shows
// the kind of the active document.
TEST_F(BjelkeAppTest, MenusOpenStaticsDocumentsOfTheProgramKind)
{
    ASSERT_TRUE(app().InitInstance());
    EXPECT_TRUE(app().Main()->IsWindowVisible());
    EXPECT_EQ(app().DocumentCount(), 0u) << "nothing to open at the first start";

    ChooseFileMenuItem(app(), "&Statikk");
    ASSERT_EQ(app().DocumentCount(), 1u);
    CBjelkeDocument* pDocument = app().Document(0);
    EXPECT_STREQ(app().GetModelTitle(), kStaticsTitle);
    EXPECT_STREQ(pDocument->GetModelTitle(), kStaticsTitle);
    EXPECT_STREQ(pDocument->GetTitle(), kStaticsTitle);
    CStatBjelkQvRec* pRun = pDocument->GetRun();
    ASSERT_NE(pRun, nullptr);
    EXPECT_EQ(pRun->GetProgramKind(), EProgramKind::statics);
    EXPECT_NE(pDocument->GetCalcSettings(), nullptr);
    EXPECT_NE(dynamic_cast<CStaBjeUtsRec*>(pRun->List(QVL_PRINTSETTINGS)->GetAt(0)), nullptr);
    EXPECT_EQ(pRun->List(QVL_CALCSETTINGS)->GetCount(), 1);
    EXPECT_EQ(pRun->List(QVL_PRINTSETTINGS)->GetCount(), 1);
    ASSERT_NE(app().TreeOf(pDocument), nullptr);
    EXPECT_EQ(app().TreeOf(pDocument)->ItemTexts().front(), kStaticsTitle);

    ChooseFileMenuItem(app(), "&Ny\tCtrl+N");
    ASSERT_EQ(app().DocumentCount(), 2u);
    EXPECT_EQ(app().Document(1)->GetRun()->GetProgramKind(), EProgramKind::statics);

    // The radio item follows the active document's kind.
    EXPECT_EQ(MenuState(app().Main(), ID_PROGRAM_STATICS), std::make_pair(1, TRUE));
    app().Document(1)->GetRun()->SetFieldInt(3, CStatBjelkQvRec::fldProgramKind);
    EXPECT_EQ(MenuState(app().Main(), ID_PROGRAM_STATICS), std::make_pair(0, TRUE));
    for (std::size_t n = 0; n < app().DocumentCount(); ++n)
        app().Document(n)->SetModifiedFlag(FALSE);
    EXPECT_TRUE(TakeMessages().empty());
}

// A document saved and named on the command line opens at the next start
// and gives the application its program kind; without a main frame the
// start-up stops.
TEST_F(BjelkeAppTest, StartUpOpensTheCommandLineFileOrStops)
{
    const CString path = (dir / "bjelke.qvh").c_str();
    {
        ASSERT_TRUE(app().InitInstance());
        app().StartProgramKind(EProgramKind::statics);
        ASSERT_EQ(app().DocumentCount(), 1u);
        CBjelkeDocument* pDocument = app().Document(0);
        CBeamBuilder(*pDocument).Spans({4000.0f, 5000.0f});
        pDocument->GetRun()->SetFieldInt(2, CStatBjelkQvRec::fldProgramKind);
        ASSERT_TRUE(pDocument->OnSaveDocument(path));
        app().ExitInstance();
    }
    {
        CBeamTestApp& second = Restart();
        second.m_args = {path};
        ASSERT_TRUE(second.InitInstance());
        ASSERT_EQ(second.DocumentCount(), 1u);
        EXPECT_EQ(second.Document(0)->GetRun()->List(QVL_MEMBERS)->GetCount(), 2);
        EXPECT_EQ(second.GetProgramKind(), EProgramKind::walls) << "the loaded document tells its kind";
        second.ExitInstance();
    }
    EXPECT_TRUE(TakeMessages().empty());
    {
        // A start that cannot make its main window stops and says so.
        CBeamTestApp& third = Restart();
        third.bCreateFrame = FALSE;
        EXPECT_FALSE(third.InitInstance());
    }
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("hovedvinduet kunne ikke lages"), std::string::npos) << messages[0];
}

// The ten record formats are registered under the family's names, one
// each, so that another program of the family that registers the same
// names exchanges records with this one.
TEST_F(BjelkeAppTest, ClipboardFormatsAreTheFamilysNames)
{
    std::set<UINT> formats;
    for (int nSlot = 0; nSlot < CBjelkeApp::kClipboardFormatCount; ++nSlot) {
        const UINT nFormat = app().GetClipboardFormat(nSlot);
        EXPECT_NE(nFormat, 0u) << nSlot;
        EXPECT_EQ(nFormat, RegisterClipboardFormat(CBjelkeApp::kClipboardFormatNames[std::size_t(nSlot)])) << nSlot;
        formats.insert(nFormat);
    }
    EXPECT_EQ(formats.size(), std::size_t(CBjelkeApp::kClipboardFormatCount));
    EXPECT_EQ(app().GetClipboardFormat(-1), 0u);
    EXPECT_EQ(app().GetClipboardFormat(CBjelkeApp::kClipboardFormatCount), 0u);
    EXPECT_STREQ(CBjelkeApp::kClipboardFormatNames[CBjelkeApp::cfAllColumnGeometries],
                 "QMTW VezuRiduz Alle Søylegeometrier");
}

// The colour table: every colour has its name, and the framework's table
// starts from the defaults until the user changes one.
TEST_F(BjelkeAppTest, GraphicColoursStartFromTheDefaults)
{
    ASSERT_TRUE(app().InitInstance());
    ASSERT_EQ(app().GetColourCount(), CBjelkeApp::kColourCount);
    ASSERT_EQ(app().GetColours().size(), std::size_t(CBjelkeApp::kColourCount));
    for (int n = 0; n < CBjelkeApp::kColourCount; ++n) {
        EXPECT_EQ(app().GetColours()[std::size_t(n)], CBjelkeApp::kDefaultColours[std::size_t(n)]) << n;
        EXPECT_FALSE(Text(UINT(app().GetFirstColourNameId() + n)).empty()) << n;
    }
    EXPECT_EQ(Text(UINT(app().GetFirstColourNameId())), "Grid-linjer");
    EXPECT_EQ(Text(UINT(app().GetFirstColourNameId() + 25)), "Felter med resultater");
    EXPECT_EQ(app().GetColor(20), COLORREF(0x0000FF)) << "largest results in red";
    EXPECT_EQ(app().GetColor(CBjelkeApp::kColourCount), COLORREF(0));
}

// The main template opens the beam documents; the graphic templates need
// the beam's views, which this layer does not link.
TEST_F(BjelkeAppTest, TemplatesOfTheLinkedClassesOnly)
{
    ASSERT_TRUE(app().InitInstance());
    ASSERT_NE(app().GetMainTemplate(), nullptr);
    EXPECT_EQ(app().GetFirstDocTemplate(), app().GetMainTemplate());
    EXPECT_EQ(app().GetMainTemplate()->GetFrameClass(), RUNTIME_CLASS(CBeamTestFrame));
    EXPECT_EQ(app().GetSupportGraphicTemplate(), nullptr);
    EXPECT_EQ(app().GetSegmentGraphicTemplate(), nullptr);
    EXPECT_EQ(app().GetCombinationGraphicTemplate(), nullptr);
    EXPECT_EQ(app().CBjelkeApp::GetChildFrameClass(), nullptr) << "the beam's views are not linked";
    EXPECT_EQ(app().CBjelkeApp::GetDocumentClass(), nullptr);
}
