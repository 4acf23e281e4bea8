#pragma once
// The steps of a user at a program's forms: a drop-down list's item chosen
// with the keys, a text typed over an edit's, a grid cell typed or chosen
// from its list, the file and print dialogs given a path, and a grid's row
// read as it shows.

#include "framework/grid/SpreadControl.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/print/PrintDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formsteps {

// The item n of a drop-down list, chosen with the keys; the list is then
// left with Tab.
inline void ChooseItem(CWnd* pCombo, int n)
{
    CUiTest::Focus(pCombo);
    CUiTest::PressKey(pCombo, VK_HOME);
    for (int i = 0; i < n; ++i)
        CUiTest::PressKey(pCombo, VK_DOWN);
    CUiTest::PressKey(pCombo, VK_TAB);
    CUiTest::ProcessEvents();
}

// The text typed over an edit's, which is then left with Tab.
inline void TypeInto(CWnd* pEdit, const char* pszText)
{
    CUiTest::Focus(pEdit);
    CUiTest::PressKey(pEdit, VK_HOME);
    CUiTest::PressKey(pEdit, VK_END, FALSE, TRUE);
    CUiTest::TypeText(pEdit, pszText);
    CUiTest::PressKey(pEdit, VK_TAB);
    CUiTest::ProcessEvents();
}

// The text typed into a grid cell and stored with Enter.
inline void TypeIntoCell(CWnd* pGrid, long nCol, long nRow, const char* pszText)
{
    CUiTest::Focus(pGrid);
    CGridTest::ClickCell(pGrid, nCol, nRow);
    CUiTest::TypeToFocus(pszText);
    CUiTest::PressFocusKey(VK_RETURN);
    CUiTest::ProcessEvents();
}

// Item n of a choice cell's list, opened with F4; the cell is then left
// to the left.
inline void ChooseInCell(CWnd* pGrid, long nCol, long nRow, int nItem)
{
    CGridTest::ClickCell(pGrid, nCol, nRow);
    CUiTest::PressKey(pGrid, VK_F4);
    CGridTest::ChooseEditorItem(pGrid, nItem);
    CUiTest::PressKey(pGrid, VK_LEFT);
    CUiTest::ProcessEvents();
}

// The file dialog takes the path.
inline int ChooseFile(CDialog& dialog, const std::string& path)
{
    auto* pFiles = dynamic_cast<CFileDialog*>(&dialog);
    EXPECT_NE(pFiles, nullptr) << dialog.GetWindowText().c_str();
    if (!pFiles)
        return IDCANCEL;
    pFiles->SetFileName(path.c_str());
    return IDOK;
}

// The print dialog prints into the file of the path.
inline int PrintToFile(CDialog& dialog, const std::string& path)
{
    auto* pPrint = dynamic_cast<CPrintDialog*>(&dialog);
    EXPECT_NE(pPrint, nullptr) << dialog.GetWindowText().c_str();
    if (!pPrint)
        return IDCANCEL;
    pPrint->SetOutputFile(path.c_str());
    return IDOK;
}

// The texts of a grid's row as it shows them.
inline std::vector<std::string> Row(CSpreadControl* pGrid, long nRow)
{
    std::vector<std::string> texts;
    for (long nCol = 1; pGrid && nCol <= pGrid->GetColCount(); ++nCol)
        texts.push_back(static_cast<const char*>(pGrid->GetCellText(nCol, nRow)));
    return texts;
}

// The grid of the id in a view.
inline CSpreadControl* Grid(CWnd* pView, int nId)
{
    return pView ? dynamic_cast<CSpreadControl*>(pView->GetDlgItem(nId)) : nullptr;
}

} // namespace formsteps
