/*
 * Readies a change view with classes found by name and its clipboard formats. A null name clears
 * that class, and a null view is ignored, so a caller may pass on a view that was not made.
 */
#include "statics/beam/common/BeamChangeView.h"

#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"

void SetupBeamChangeView(CQvChangeView* pView, const char* pszAlfaView, DWORD dwAlfaFlags, const char* pszFrame,
                         DWORD dwGraphicFlags, std::initializer_list<UINT> formats)
{
    if (!pView)
        return;
    pView->SetAlfaView(pszAlfaView ? CRuntimeClass::FromName(pszAlfaView) : nullptr, dwAlfaFlags);
    pView->SetGraphicFrame(pszFrame ? CRuntimeClass::FromName(pszFrame) : nullptr, dwGraphicFlags);
    for (const UINT nFormat : formats)
        pView->AddClipboardFormat(nFormat);
}
