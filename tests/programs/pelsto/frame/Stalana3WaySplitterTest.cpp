// The document frame of a cross-section run: the commands of the menus
// "Data" and "Resultater" select their nodes, the concentrated loads only
// for an I-profile, and nothing works without a document.
#include "tests/programs/pelsto/frame/PelstoFrameTestSupport.h"

#include "platform/ui/UiTest.h"
#include "resources/pelstoframe_resourcesIds.h"
#include "tests/support/CommandProbe.h"

#include <gtest/gtest.h>

#include <string>

class Stalana3WaySplitterTest : public PelstoFrameTest {
protected:
    // The item of the menu bar's pop-up, chosen with the keyboard.
    void ChooseMenu(char chMenu, const char* pszItem)
    {
        ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(pMain, chMenu).IsEmpty()) << chMenu;
        CUiTest::ClickMenuItem(pszItem);
        CUiTest::ProcessEvents();
    }
};

// Each command of the menus selects the node of its record or list, which
// shows its form; the frame opened on the material, form and drawing.
TEST_F(Stalana3WaySplitterTest, MenuCommandsSelectTheirNodes)
{
    UseHea();
    OpenWindows();
    EXPECT_EQ(AlfaClass(), "CMatAnalAlfaView");
    EXPECT_EQ(GraphicClass(), "CProfilGeomGrafView");
    EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), "Materialdata");
    struct SCommand {
        char chMenu;
        const char* pszItem;
        const char* pszNode;
        const char* pszAlfa;
    };
    const SCommand commands[] = {
        {'D', "&Geometri", "Geometri", "CStalGeometriView"},
        {'D', "&Krefter", "Lastvirkninger", "CTKapStalAnalSnittView"},
        {'D', "K&onsentrerte Laster", "Konsentrerte laster", "CStalKonsLastView"},
        {'D', "&Materialdata", "Materialdata", "CMatAnalAlfaView"},
        {'e', "&Utnyttelser", "Resultater", "CTResStalAnalSnittView"},
        {'e', "&Tverrsnittskontroll", "Tverrsnittskontroll", "CTSpeStalAnalSnittView"},
        {'e', "&Knekkingskontroll", "Knekkingskontroll", "CTKpsStalAnalSnittView"},
        {'e', "Knekking om &Y-aksen", "Knekking om horisontal akse", "CTKnekkYStalAnalSnittView"},
        {'e', "Knekking om &Z-aksen", "Knekking om vertikal akse", "CTKnekkZStalAnalSnittView"},
        {'e', "&Vipping", "Vipping", "CTVippStalAnalSnittView"},
        {'e', "&Plateknekking", "Plateknekking", "CTPlakneStalAnalSnittView"},
    };
    for (const SCommand& command : commands) {
        ChooseMenu(command.chMenu, command.pszItem);
        EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), command.pszNode) << command.pszItem;
        EXPECT_EQ(AlfaClass(), command.pszAlfa) << command.pszItem;
    }
}

// The concentrated loads are calculated for I-profiles only: their command
// is disabled in the menu and on the tool bar until the run has one.
TEST_F(Stalana3WaySplitterTest, ConcentratedLoadsNeedAnIProfile)
{
    OpenWindows();
    EXPECT_FALSE(IsCommandEnabled(Frame(), ID_STANAL_SHOW_KONSLAST));
    EXPECT_TRUE(IsCommandEnabled(Frame(), ID_STANAL_SHOW_GEOMETRY));
    ClickNode("Geometri");
    ChooseMenu('D', "K&onsentrerte Laster");
    EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), "Geometri") << "a disabled item does nothing";
    CUiTest::PressMenuKey(VK_ESCAPE);

    UseHea();
    EXPECT_TRUE(IsCommandEnabled(Frame(), ID_STANAL_SHOW_KONSLAST));
    ChooseMenu('D', "K&onsentrerte Laster");
    EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), "Konsentrerte laster");
}

// A frame without a document: the commands are disabled and do nothing.
TEST_F(Stalana3WaySplitterTest, WithoutARunTheCommandsDoNothing)
{
    CStalana3WaySplitter frame;
    EXPECT_EQ(frame.GetRunRecord(), nullptr);
    for (const UINT nID : {ID_STANAL_SHOW_MATERIAL, ID_STANAL_SHOW_FORCES, ID_STANAL_SHOW_KONSLAST,
                           ID_STANAL_SHOW_PLATE_BUCKLING}) {
        EXPECT_FALSE(IsCommandEnabled(&frame, nID)) << nID;
        EXPECT_TRUE(frame.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) << "handled: nothing happens";
    }
}
