#pragma once
// The combination views of the beam as the user reaches them: a node of
// the object tree clicked, the form it shows, the grid's cells as shown,
// and the load cases of a beam named and put into categories.

#include "tests/beamviews/BeamViewsTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/grid/GridTest.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/support/TreeItemClick.h"

#include <filesystem>
#include <string>
#include <vector>

class CombinationViewsFixture : public BeamViewsFixture {
protected:
    CQvRecordList* List(int nListId) const { return Document()->GetRun()->List(nListId); }
    CLastKBRec* LoadCaseAt(int n) const { return dynamic_cast<CLastKBRec*>(List(QVL_LOADCASES)->GetAt(n)); }

    // A click on the tree's node of the source's view kind.
    void ShowNode(CQvDataSource* pSource, int nKind)
    {
        CQvChangeView* pView = pSource->GetChangeView(nKind, TRUE);
        ASSERT_NE(pView, nullptr) << "no view of kind " << nKind;
        ASSERT_TRUE(ClickTreeItem(Tree()->GetRootItem().FindChangeViewItem(pView))) << "no node of kind " << nKind;
    }
    template <class TView>
    TView* Alfa() const
    {
        return dynamic_cast<TView*>(Frame()->GetAlfaView());
    }

    // The window's picture in the test output folder.
    static void SavePicture(CWnd* pWnd, const char* pszName)
    {
        std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
        EXPECT_TRUE(CUiTest::SaveScreenshot(pWnd, (std::string(QV_TEST_OUTPUT_DIR "/") + pszName).c_str()));
    }

    // The texts of a row of the grid from column 1 on.
    static std::vector<std::string> Row(CSpreadControl* pGrid, long nRow, long nCols)
    {
        std::vector<std::string> texts;
        for (long nCol = 1; nCol <= nCols; ++nCol)
            texts.emplace_back(static_cast<const char*>(pGrid->GetCellText(nCol, nRow)));
        return texts;
    }
    // The items a combo column offers.
    static std::vector<std::string> Items(CSpreadControl* pGrid, long nCol)
    {
        std::vector<std::string> items;
        pGrid->SetCol(nCol);
        pGrid->SetRow(1);
        for (short i = 0; i < pGrid->GetItemCount(); ++i) {
            pGrid->SetItemReadIndex(i);
            items.emplace_back(static_cast<const char*>(pGrid->GetItemText()));
        }
        return items;
    }
    // The item of a combo cell chosen from its open list.
    static void ChooseItem(CSpreadControl* pGrid, long nCol, long nRow, int nItem)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        CUiTest::PressKey(pGrid, VK_F4);
        CGridTest::ChooseEditorItem(pGrid, nItem);
    }
};
