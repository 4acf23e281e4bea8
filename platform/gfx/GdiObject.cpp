/*
 * Keeps a process-wide table from handle numbers to unchanging, shared descriptions, and lets the
 * pen, brush and font classes create, look up and free entries in it. A creating method checks and
 * normalises its input, fills a QvGdiObjectData and passes it to AttachData, which frees the old
 * handle and stores the new one. Readers get a shared pointer, so a description lives on after its
 * entry is gone for as long as somebody holds it. Stock objects sit in the same table under fixed
 * low handles and are never removed. One mutex guards lookups and changes.
 */
#include "platform/gfx/GdiObject.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

namespace {

// Stock indices run from 0 to 17. Their handles are the index plus one, because 0 means no object.
constexpr int kStockCount = 18;
// Well above the stock handles 1 to 18, so comparing a handle with kStockCount is enough to tell
// the two kinds apart.
constexpr HGDIOBJ kFirstHandle = 0x100;

// An index without a stock object, such as 9, comes back with nType 0; the table's constructor and
// GetStockHandle both read that as "does not exist".
QvGdiObjectData MakeStock(int nIndex)
{
    QvGdiObjectData data;
    auto brush = [&](UINT style, COLORREF colour) {
        data.nType = OBJ_BRUSH;
        data.brush = LOGBRUSH{style, colour, 0};
    };
    auto pen = [&](UINT style, COLORREF colour) {
        data.nType = OBJ_PEN;
        data.pen.lopnStyle = style;
        data.pen.lopnWidth = POINT{1, 0};
        data.pen.lopnColor = colour;
    };
    switch (nIndex) {
    case WHITE_BRUSH: brush(BS_SOLID, 0xFFFFFF); break;
    case LTGRAY_BRUSH: brush(BS_SOLID, 0xC0C0C0); break;
    case GRAY_BRUSH: brush(BS_SOLID, 0x808080); break;
    case DKGRAY_BRUSH: brush(BS_SOLID, 0x404040); break;
    case BLACK_BRUSH: brush(BS_SOLID, 0x000000); break;
    case NULL_BRUSH: brush(BS_NULL, 0); break;
    case WHITE_PEN: pen(PS_SOLID, 0xFFFFFF); break;
    case BLACK_PEN: pen(PS_SOLID, 0x000000); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        data.nType = OBJ_FONT;
        data.font.lfHeight = -11;
        data.font.lfWeight = nIndex == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
        std::strcpy(data.font.lfFaceName, "MS Sans Serif");
        break;
    default: break;
    }
    return data;
}

} // namespace

struct QvGdiHandleTable {
    struct Entry {
        QvGdiObjectDataPtr data;
        std::unique_ptr<CGdiObject> temporary;
    };

    static QvGdiHandleTable& Get()
    {
        static QvGdiHandleTable table;
        return table;
    }

    QvGdiHandleTable()
    {
        for (int i = 0; i < kStockCount; ++i) {
            QvGdiObjectData data = MakeStock(i);
            if (data.nType != 0)
                entries[HGDIOBJ(i + 1)].data = std::make_shared<const QvGdiObjectData>(data);
        }
    }

    // The counter only moves up, so a freed number is not handed out again by the next creation
    // and a stale handle is simply not found.
    HGDIOBJ Add(QvGdiObjectData data)
    {
        std::lock_guard lock(mutex);
        const HGDIOBJ h = next++;
        entries[h].data = std::make_shared<const QvGdiObjectData>(std::move(data));
        return h;
    }

    // Stock handles answer true and stay in the table; an unknown or already freed handle answers
    // false.
    bool Remove(HGDIOBJ h)
    {
        if (h <= HGDIOBJ(kStockCount))
            return true;
        // Declared outside the locked block so that the temporary object is destroyed after the
        // mutex is released. Pointers that FromHandle gave out for this handle end here.
        std::unique_ptr<CGdiObject> temporary;
        {
            std::lock_guard lock(mutex);
            auto it = entries.find(h);
            if (it == entries.end())
                return false;
            temporary = std::move(it->second.temporary);
            entries.erase(it);
        }
        if (temporary)
            temporary->m_hObject = 0;
        return true;
    }

    // The shared pointer is copied under the lock, so the caller may go on reading the description
    // even if another thread removes the handle meanwhile.
    QvGdiObjectDataPtr Find(HGDIOBJ h)
    {
        std::lock_guard lock(mutex);
        auto it = entries.find(h);
        return it == entries.end() ? nullptr : it->second.data;
    }

    // Makes at most one temporary object per handle, on first request, and returns the same
    // pointer afterwards. With nType 0 any kind is accepted, and T must then be the base class.
    template <class T>
    T* Temporary(HGDIOBJ h, int nType)
    {
        std::lock_guard lock(mutex);
        auto it = entries.find(h);
        // The type test is what makes the cast at the end valid: a pen's handle asked for as a
        // brush gives null.
        if (h == 0 || it == entries.end() || (nType != 0 && it->second.data->nType != nType))
            return nullptr;
        auto& slot = it->second.temporary;
        if (!slot) {
            std::unique_ptr<CGdiObject> object;
            // The class follows the stored type, not T. A pen first asked for through
            // CGdiObject::FromHandle is thus a real CPen when CPen::FromHandle returns it later.
            switch (it->second.data->nType) {
            case OBJ_PEN: object = std::make_unique<CPen>(); break;
            case OBJ_BRUSH: object = std::make_unique<CBrush>(); break;
            default: object = std::make_unique<CFont>(); break;
            }
            object->m_hObject = h;
            // Keeps the destructor from freeing a handle that this object does not own.
            object->m_bTemporary = true;
            slot = std::move(object);
        }
        return static_cast<T*>(slot.get());
    }

    int LiveCount()
    {
        std::lock_guard lock(mutex);
        return int(std::count_if(entries.begin(), entries.end(),
                                 [](const auto& e) { return e.first > HGDIOBJ(kStockCount); }));
    }

    std::mutex mutex;
    std::map<HGDIOBJ, Entry> entries;
    HGDIOBJ next = kFirstHandle;
};

CGdiObject::~CGdiObject()
{
    if (!m_bTemporary)
        DeleteObject();
}

// A temporary object refuses, so a handle cannot be freed through the result of FromHandle;
// DeleteHandle does that. For a stock handle the object only lets go of it and answers TRUE.
BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == 0 || m_bTemporary)
        return FALSE;
    const HGDIOBJ h = m_hObject;
    m_hObject = 0;
    return QvGdiHandleTable::Get().Remove(h);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Looked up before the old handle is freed, so an unknown index leaves the object as it was.
    const HGDIOBJ h = GetStockHandle(nIndex);
    if (h == 0)
        return FALSE;
    DeleteObject();
    m_hObject = h;
    return TRUE;
}

int CGdiObject::GetObjectType() const
{
    const QvGdiObjectDataPtr data = GetData(m_hObject);
    return data ? data->nType : 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return QvGdiHandleTable::Get().Temporary<CGdiObject>(hObject, 0);
}

QvGdiObjectDataPtr CGdiObject::GetData(HGDIOBJ hObject)
{
    return hObject == 0 ? nullptr : QvGdiHandleTable::Get().Find(hObject);
}

HGDIOBJ CGdiObject::GetStockHandle(int nIndex)
{
    // Example: WHITE_PEN, index 6, gives handle 7.
    if (nIndex < 0 || nIndex >= kStockCount || MakeStock(nIndex).nType == 0)
        return 0;
    return HGDIOBJ(nIndex + 1);
}

int CGdiObject::GetLiveHandleCount()
{
    return QvGdiHandleTable::Get().LiveCount();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // An unknown handle is refused before anything is freed, so the present one is kept.
    if (hObject == 0 || m_bTemporary || !GetData(hObject))
        return FALSE;
    DeleteObject();
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    // The member becomes 0, so the destructor frees nothing and the caller must free the handle or
    // attach it elsewhere.
    return m_bTemporary ? 0 : std::exchange(m_hObject, 0);
}

BOOL CGdiObject::DeleteHandle(HGDIOBJ hObject)
{
    // 0 is stopped here because Remove would count it among the stock handles and answer true.
    return hObject != 0 && QvGdiHandleTable::Get().Remove(hObject);
}

// Callers validate before they come here, so a failed creation leaves the old object in place and
// a successful one does not leak it.
BOOL CGdiObject::AttachData(QvGdiObjectData data)
{
    DeleteObject();
    m_hObject = QvGdiHandleTable::Get().Add(std::move(data));
    return TRUE;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    LOGPEN pen;
    pen.lopnStyle = UINT(nPenStyle);
    pen.lopnWidth = POINT{nWidth, 0};
    pen.lopnColor = crColor;
    return CreatePenIndirect(&pen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pLogPen)
{
    if (!pLogPen || (pLogPen->lopnStyle & PS_STYLE_MASK) > PS_INSIDEFRAME)
        return FALSE;
    QvGdiObjectData data;
    data.nType = OBJ_PEN;
    data.pen = *pLogPen;
    // Only the low four bits are kept, so that the stored style is a plain number from 0 to 6 that
    // devices can compare directly.
    data.pen.lopnStyle &= PS_STYLE_MASK;
    // A negative width becomes 0, which the painter device draws one pixel wide.
    data.pen.lopnWidth.x = std::max<LONG>(pLogPen->lopnWidth.x, 0);
    return AttachData(data);
}

BOOL CPen::GetLogPen(LOGPEN* pLogPen) const
{
    const QvGdiObjectDataPtr data = GetData(m_hObject);
    if (!pLogPen || !data || data->nType != OBJ_PEN)
        return FALSE;
    *pLogPen = data->pen;
    return TRUE;
}

CPen* CPen::FromHandle(HGDIOBJ hPen)
{
    return QvGdiHandleTable::Get().Temporary<CPen>(hPen, OBJ_PEN);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    LOGBRUSH brush{BS_SOLID, crColor, 0};
    return CreateBrushIndirect(&brush);
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    LOGBRUSH brush{BS_HATCHED, crColor, nIndex};
    return CreateBrushIndirect(&brush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* pLogBrush)
{
    if (!pLogBrush || pLogBrush->lbStyle > BS_HATCHED)
        return FALSE;
    // The hatch index matters only for hatched brushes; other styles keep whatever value they were
    // given.
    if (pLogBrush->lbStyle == BS_HATCHED && (pLogBrush->lbHatch < HS_HORIZONTAL || pLogBrush->lbHatch > HS_DIAGCROSS))
        return FALSE;
    QvGdiObjectData data;
    data.nType = OBJ_BRUSH;
    data.brush = *pLogBrush;
    return AttachData(data);
}

BOOL CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    const QvGdiObjectDataPtr data = GetData(m_hObject);
    if (!pLogBrush || !data || data->nType != OBJ_BRUSH)
        return FALSE;
    *pLogBrush = data->brush;
    return TRUE;
}

CBrush* CBrush::FromHandle(HGDIOBJ hBrush)
{
    return QvGdiHandleTable::Get().Temporary<CBrush>(hBrush, OBJ_BRUSH);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (!pLogFont)
        return FALSE;
    QvGdiObjectData data;
    data.nType = OBJ_FONT;
    data.font = *pLogFont;
    // Ends the name even if the caller filled the whole array.
    data.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AttachData(data);
}

BOOL CFont::CreatePointFont(int nPointSize, const char* pszFaceName, int nLogPixelsY)
{
    LOGFONT lf;
    // 720 is 72 points per inch times the ten of tenths: 120 (12 points) at 96 pixels per inch
    // gives 16, stored as -16 because a negative height means the character height.
    lf.lfHeight = -MulDiv(nPointSize, nLogPixelsY, 720);
    lf.lfWeight = FW_NORMAL;
    // strncpy fills the rest of the array with zeros, and CreateFontIndirect sets the last byte.
    std::strncpy(lf.lfFaceName, pszFaceName ? pszFaceName : "Arial", LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const
{
    const QvGdiObjectDataPtr data = GetData(m_hObject);
    if (!pLogFont || !data || data->nType != OBJ_FONT)
        return FALSE;
    *pLogFont = data->font;
    return TRUE;
}

CFont* CFont::FromHandle(HGDIOBJ hFont)
{
    return QvGdiHandleTable::Get().Temporary<CFont>(hFont, OBJ_FONT);
}
