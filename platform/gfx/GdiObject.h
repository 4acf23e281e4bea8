#pragma once
// Pens, brushes and fonts as the class library has them: a CGdiObject owns
// a handle to a logical description, which device contexts select. The
// description is device independent; each device realises it on drawing.
//
// Handles are process-wide numbers. A device context keeps the description
// of what it has selected alive, so deleting a selected object never leaves
// the device drawing with nothing. FromHandle answers a temporary object
// that does not own the handle; it stays valid until the handle is deleted.

#include "platform/core/Object.h"
#include "platform/gfx/GdiDefs.h"

#include <memory>

// The logical description behind a handle.
struct QvGdiObjectData {
    int nType = 0; // OBJ_PEN, OBJ_BRUSH or OBJ_FONT
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONT font;
};
using QvGdiObjectDataPtr = std::shared_ptr<const QvGdiObjectData>;

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    // Frees the handle (a stock object stays); FALSE when there was none.
    BOOL DeleteObject();
    // Takes a stock object's handle (never deleted).
    BOOL CreateStockObject(int nIndex);
    int GetObjectType() const;
    // Takes over a handle (deleted with this object) or gives it up.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Frees a handle that no object owns any more.
    static BOOL DeleteHandle(HGDIOBJ hObject);

    // A temporary object for the handle, or null for 0 or an unknown handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // The description behind a handle; null for 0 or an unknown handle.
    static QvGdiObjectDataPtr GetData(HGDIOBJ hObject);
    // The handle of a stock object; 0 for an unknown index.
    static HGDIOBJ GetStockHandle(int nIndex);
    // Number of live handles other than the stock objects (for leak tests).
    static int GetLiveHandleCount();

    HGDIOBJ m_hObject = 0;

protected:
    BOOL AttachData(QvGdiObjectData data);

private:
    friend struct QvGdiHandleTable;
    bool m_bTemporary = false;
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* pLogPen);
    BOOL GetLogPen(LOGPEN* pLogPen) const;
    static CPen* FromHandle(HGDIOBJ hPen);
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    // An unknown hatch index makes no brush.
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* pLogBrush);
    BOOL GetLogBrush(LOGBRUSH* pLogBrush) const;
    static CBrush* FromHandle(HGDIOBJ hBrush);
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    BOOL CreateFontIndirect(const LOGFONT* pLogFont);
    // Height in tenths of a point on a device of nLogPixelsY pixels per inch.
    BOOL CreatePointFont(int nPointSize, const char* pszFaceName, int nLogPixelsY = 96);
    BOOL GetLogFont(LOGFONT* pLogFont) const;
    static CFont* FromHandle(HGDIOBJ hFont);
};
