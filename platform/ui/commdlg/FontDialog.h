#pragma once
// CFontDialog: the font dialog over a LOGFONT. The initial font is the
// given one; after OK the chosen font comes back as a LOGFONT whose height
// is the negative character height in pixels of the screen, with its size
// in tenths of a point. With CF_EFFECTS the dialog also offers underline,
// strike-out and the text colour. A printer device context may be given;
// the toolkit lists the same fonts for screen and printer.

#include "platform/ui/commdlg/CommonDialog.h"

class CDC;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_EFFECTS = 0x00000100;

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONT* plfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    // Cancel keeps the font and colour the dialog started with.
    int DoModal() override;

    // The colour the dialog starts with (CF_EFFECTS).
    void SetInitialColor(COLORREF color) { m_color = color; }

    // The chosen font (before OK: the one the dialog shows).
    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_logFont; }
    const LOGFONT& GetLogFont() const { return m_logFont; }
    // Tenths of a point.
    int GetSize() const { return m_nPointSize; }
    COLORREF GetColor() const { return m_color; }
    CString GetFaceName() const;
    BOOL IsBold() const { return m_logFont.lfWeight >= FW_BOLD; }
    BOOL IsItalic() const { return m_logFont.lfItalic != 0; }
    DWORD GetFlags() const { return m_dwFlags; }

    // Picks a font, as the user would: the face, style and effects of the
    // LOGFONT at the size in tenths of a point, and the colour.
    void SelectFont(const LOGFONT& lf, int nPointSize, COLORREF color);

    // Tenths of a point from a LOGFONT height on a device of that many
    // pixels per inch, and back (negative: the character height).
    static int PointSizeOf(LONG lfHeight, int nLogPixelsY);
    static LONG HeightOf(int nPointSize, int nLogPixelsY);

protected:
    int RunToolkitDialog(CWnd* pOwner) override;

private:
    LOGFONT m_logFont;
    int m_nPointSize = 0;
    COLORREF m_color = 0;
    DWORD m_dwFlags;
};
