#pragma once
// CFormView: a view whose controls come from a dialog template, laid out
// in dialog units of the template's font, on an area that scrolls when the
// view is smaller than the template. Scale to fit instead gives the area
// the view's own size and shows no scroll bars.

#include "platform/ui/View.h"

struct QvDialogResource;

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);

    UINT GetTemplateID() const { return m_nIDTemplate; }
    // Dialog units of the template's font to pixels.
    void MapDialogRect(RECT* lpRect) const;

    // The area that scrolls (nMapMode: MM_TEXT, pixels).
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    // The area takes the view's size; no scroll bars.
    void SetScaleToFitSize(SIZE sizeTotal);
    SIZE GetTotalSize() const { return m_sizeTotal; }
    BOOL IsScaleToFit() const { return m_bScaleToFit; }

protected:
    // The template, while the view's window is not made yet.
    void SetTemplateID(UINT nIDTemplate) { m_nIDTemplate = nIDTemplate; }
    // Makes the template's controls.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    void ApplySizes();

    UINT m_nIDTemplate;
    const QvDialogResource* m_pTemplate = nullptr;
    SIZE m_baseUnits{6, 13};
    SIZE m_sizeTotal{0, 0};
    BOOL m_bScaleToFit = FALSE;
};
