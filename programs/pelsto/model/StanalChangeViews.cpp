#include "programs/pelsto/model/StanalChangeViews.h"

#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"
#include "programs/pelsto/model/StanalClipboard.h"

void CStanalChangeViews::Setup(CQvChangeView& rView, const char* pszAlfaView, const char* pszGraphicView, int nFormat)
{
    rView.SetAlfaView(pszAlfaView ? CRuntimeClass::FromName(pszAlfaView) : nullptr, 0);
    rView.SetGraphicFrame(pszGraphicView ? CRuntimeClass::FromName(pszGraphicView) : nullptr, 0);
    if (nFormat >= 0)
        rView.AddClipboardFormat(CStanalClipboard::Format(nFormat));
}
