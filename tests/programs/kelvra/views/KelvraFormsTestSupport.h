#pragma once
// The steel program's input forms as the user works them: the steel
// application of the tests with the standard table open, a steel document
// of two spans of IPE 300 (S355), and a form of the program in a frame of
// its own, showing a record as the tree's selection of its node does.

#include "platform/ui/FrameWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"
#include "tests/steel/StalTestApp.h"

#include <optional>
#include <string>
#include <vector>

class CQvChangeView;
class CQvDataSource;
class CView;

class KelvraFormsTest : public KelvraModelTest {
protected:
    KelvraFormsTest();
    void SetUp() override;
    void TearDown() override;

    // A view of the class in a frame of its own, showing the record's
    // change view of the kind.
    template <class TView>
    TView* Show(CQvDataSource* pRecord, int nKind = 0, int cx = 760, int cy = 520)
    {
        auto* pView = new TView;
        Place(pView, pRecord, nKind, cx, cy);
        return pView;
    }

    // The text typed into an edit, which is then left with Tab.
    static void TypeInto(CWnd* pEdit, const char* pszText);
    // The item n of a drop-down list chosen with the keys.
    static void ChooseItem(CWnd* pCombo, int n);
    // The text typed into a grid cell and stored with Enter.
    static void TypeIntoCell(CWnd* pGrid, long nCol, long nRow, const char* pszText);
    // The same for a cell out of sight: the row's first cell clicked, then
    // the arrow keys to the column.
    static void TypeIntoCellByKeys(CWnd* pGrid, long nCol, long nRow, const char* pszText);
    static std::string Text(CWnd* pWnd);
    static bool Shown(CWnd* pWnd) { return pWnd && pWnd->IsWindowVisible(); }
    // The window's picture under the name in the folder QV_SCREENSHOT_DIR
    // names, when it names one.
    static void Screenshot(CWnd* pWnd, const char* pszName);

    CResourceModuleScope beamViews;
    CResourceModuleScope beamCombinations;
    CResourceModuleScope beamTables;
    CResourceModuleScope beamSegments;
    CResourceModuleScope beamFigures;
    CResourceModuleScope beamApp;
    CResourceModuleScope geometryViews;
    CResourceModuleScope tables;
    CResourceModuleScope forms;
    CScriptedDialogResponder dialogs;
    std::optional<CStalTestApp<CKelvraTestDocument>> stalApp;
    DocumentPtr<CKelvraTestDocument> doc;
    CFrameWnd* pFrame = nullptr; // the last one shown

private:
    void Place(CView* pView, CQvDataSource* pRecord, int nKind, int cx, int cy);

    std::vector<CFrameWnd*> m_frames;
    std::vector<CQvDataSource*> m_shown;
};
