#pragma once
// CHelpDockingWnd: the docking help window of the main frame. It explains
// the input the user works on: a picture (the form's sketch with the
// dimension of the focused input highlighted), a line about the focused
// input and a text about the form, in three rows of a splitter. What it
// shows comes from the drawing info of the form that has the focus; the
// window only refers to that info. The row heights are kept as "Deling" of
// the user settings' section "Oppsett1".

#include "framework/help/QvHelpWindow.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/docking/SECControlBar.h"

class CHelpDockingWnd : public SECControlBar, public CQvHelpWindow {
    DECLARE_DYNAMIC(CHelpDockingWnd)
public:
    static constexpr int kRows = 3;
    // The first heights of the rows: picture, input text, form text.
    static constexpr int kInitialHeights[kRows] = {200, 20, 80};
    static constexpr int kMinHeight = 10;

    CHelpDockingWnd() = default;
    ~CHelpDockingWnd() override;

    // A new info becomes current and the whole window is redrawn; the same
    // info with another focused input redraws the picture and the input's
    // text. A null info clears the current one without a redraw.
    void ShowHelpInfo(CTegneInfo* pInfo, int nContext, int nTextId, int nPartId, int nSecondPartId) override;
    void ForgetInfo(CTegneInfo* pInfo) override;
    CTegneInfo* GetInfo() const override { return m_pInfo; }
    int GetContext() const { return m_nContext; }
    // Invalidates and repaints the whole window at once.
    void Redraw();
    // The row heights from "Deling", once, after the window was made.
    void LoadPaneSizes();

    CSplitterWnd& GetSplitter() { return m_wndSplitter; }
    // The height of row n now.
    int GetRowHeight(int nRow) const;
    // The row heights of a stored "Deling" text: the first three numbers
    // (separated by ',' or ';'), each at least 10; a row without a number
    // keeps its initial height. FALSE when the text holds no number.
    static BOOL ParsePaneSizes(const char* pszStored, int heights[kRows]);

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The rows keep their proportions.
    void OnSize(UINT nType, int cx, int cy) override;
    // The row heights go into the settings.
    void OnDestroy() override;

private:
    void RedrawPane(int nRow);
    void SavePaneSizes();

    CSplitterWnd m_wndSplitter;
    CTegneInfo* m_pInfo = nullptr; // not owned
    int m_nContext = 0;
    BOOL m_bSizesPending = TRUE;
};
