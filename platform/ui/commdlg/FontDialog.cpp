/*
 * Chooses a font and, with CF_EFFECTS, its colour. The state is a LOGFONT, a size in tenths of a
 * point and a colour; a responder and RunToolkitDialog both change it through SelectFont, which
 * keeps height and size in step. DoModal saves all three first and puts them back unless the
 * result is IDOK.
 */
#include "platform/ui/commdlg/FontDialog.h"

#include "platform/core/ScreenMetrics.h"
#include "platform/ui/QvWindow_p.h"

#include <QColorDialog>
#include <QFontDialog>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {

constexpr int kDefaultPointSize = 100; // 10 pt
constexpr int kMaxPointSize = 16380;   // tenths; far beyond any face's sizes

void SetFace(LOGFONT& lf, const char* pszFace)
{
    // Clearing first and copying one byte less than the array holds keeps the name terminated; a
    // longer name is cut.
    std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
}

} // namespace

CFontDialog::CFontDialog(const LOGFONT* plfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_dwFlags(dwFlags)
{
    if (plfInitial)
        m_logFont = *plfInitial;
    // The caller's face name may fill the whole array without a terminator.
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    // A height of 0 gives no size to convert, so 10 pt is assumed; lfHeight itself stays 0 until
    // SelectFont runs.
    m_nPointSize = m_logFont.lfHeight ? PointSizeOf(m_logFont.lfHeight, AfxGetScreenLogPixelsY()) : kDefaultPointSize;
}

int CFontDialog::DoModal()
{
    const LOGFONT logFont = m_logFont;
    const int nPointSize = m_nPointSize;
    const COLORREF color = m_color;
    const int nResult = CCommonDialog::DoModal();
    if (nResult != IDOK) {
        m_logFont = logFont;
        m_nPointSize = nPointSize;
        m_color = color;
    }
    return nResult;
}

CString CFontDialog::GetFaceName() const
{
    return CString(m_logFont.lfFaceName, int(strnlen(m_logFont.lfFaceName, LF_FACESIZE)));
}

// Only the magnitude counts. Half the dpi is added to round to the nearest: 16 pixels at 96 dpi
// give (11520 + 48) / 96 = 120, which is 12 pt. The wide type keeps the negation and the product
// from overflowing.
int CFontDialog::PointSizeOf(LONG lfHeight, int nLogPixelsY)
{
    const long long pixels = lfHeight < 0 ? -static_cast<long long>(lfHeight) : lfHeight;
    const int dpi = nLogPixelsY > 0 ? nLogPixelsY : 96;
    return int(std::clamp<long long>((pixels * 720 + dpi / 2) / dpi, 1, kMaxPointSize));
}

// Whole pixels lose precision: 100 at 96 dpi gives (9600 + 360) / 720 = 13, so -13, which
// PointSizeOf turns into 98. The chosen size therefore cannot be recovered from the height.
LONG CFontDialog::HeightOf(int nPointSize, int nLogPixelsY)
{
    const int dpi = nLogPixelsY > 0 ? nLogPixelsY : 96;
    const int size = std::clamp(nPointSize, 1, kMaxPointSize);
    return -LONG((size * dpi + 360) / 720);
}

void CFontDialog::SelectFont(const LOGFONT& lf, int nPointSize, COLORREF color)
{
    const LOGFONT previous = m_logFont;
    m_logFont = lf;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_nPointSize = std::clamp(nPointSize, 1, kMaxPointSize);
    // The height in lf is ignored; nPointSize decides.
    m_logFont.lfHeight = HeightOf(m_nPointSize, AfxGetScreenLogPixelsY());
    m_logFont.lfWidth = 0;
    if (m_dwFlags & CF_EFFECTS) {
        m_color = color;
    } else {
        // Without the effects the dialog offers neither them nor a colour.
        m_logFont.lfUnderline = previous.lfUnderline;
        m_logFont.lfStrikeOut = previous.lfStrikeOut;
    }
}

int CFontDialog::RunToolkitDialog(CWnd* pOwner)
{
    QWidget* owner = QvWindow::WidgetOf(pOwner);
    QWidget* parent = owner ? owner->window() : nullptr;
    QFont initial(QString::fromUtf8(GetFaceName().c_str()));
    initial.setPointSizeF(m_nPointSize / 10.0);
    // A weight of 0 means "don't care" in a LOGFONT and is shown as normal.
    const LONG weight = m_logFont.lfWeight == 0 ? FW_NORMAL : m_logFont.lfWeight;
    initial.setWeight(QFont::Weight(std::clamp<int>(weight, 100, 900)));
    initial.setItalic(m_logFont.lfItalic != 0);
    initial.setUnderline(m_logFont.lfUnderline != 0);
    initial.setStrikeOut(m_logFont.lfStrikeOut != 0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return IDCANCEL;
    COLORREF color = m_color;
    if (m_dwFlags & CF_EFFECTS) {
        // The toolkit's font dialog has no colour: the colour dialog follows.
        const QColor picked = QColorDialog::getColor(QColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)),
                                                     parent, QString(), QColorDialog::DontUseNativeDialog);
        // Cancelling the colour cancels the font too; nothing has been stored yet.
        if (!picked.isValid())
            return IDCANCEL;
        color = RGB(BYTE(picked.red()), BYTE(picked.green()), BYTE(picked.blue()));
    }
    // Starting from the current font keeps the fields that are not set below.
    LOGFONT lf = m_logFont;
    SetFace(lf, chosen.family().toUtf8().constData());
    lf.lfWeight = LONG(chosen.weight());
    lf.lfItalic = chosen.italic() ? 1 : 0;
    lf.lfUnderline = chosen.underline() ? 1 : 0;
    lf.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    // pointSizeF is -1 for a font sized in pixels; the old size then stays.
    const int size = chosen.pointSizeF() > 0 ? int(chosen.pointSizeF() * 10 + 0.5) : m_nPointSize;
    SelectFont(lf, size, color);
    return IDOK;
}
