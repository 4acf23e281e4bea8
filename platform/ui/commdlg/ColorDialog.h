#pragma once
// CColorDialog: the colour dialog. The colour is 0x00BBGGRR; with
// CC_RGBINIT the dialog starts at the given colour.

#include "platform/ui/commdlg/CommonDialog.h"

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // Cancel keeps the colour the dialog started with.
    int DoModal() override;

    // The chosen colour; before OK the colour the dialog shows.
    COLORREF GetColor() const { return m_color; }
    // Picks the colour, as the user would.
    void SetCurrentColor(COLORREF color) { m_color = color; }
    DWORD GetFlags() const { return m_dwFlags; }

protected:
    int RunToolkitDialog(CWnd* pOwner) override;

private:
    COLORREF m_color;
    DWORD m_dwFlags;
};
