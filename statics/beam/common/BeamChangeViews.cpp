/*
 * Makes the change views and tree nodes of the beam records on demand, finding their classes by
 * name.
 */
#include "statics/beam/common/BeamChangeViews.h"

#include "framework/records/QvDataSource.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"

CQvChangeView* GetBeamChangeView(CQvDataSource* pSource, int nKind, BOOL bQueryOnly, const SBeamChangeView* pSetup)
{
    // The qualified call bypasses the source's own GetChangeView, which may be the caller; a
    // virtual call would then recurse without end.
    if (CQvChangeView* pView = pSource->CQvDataSource::GetChangeView(nKind, TRUE); pView || bQueryOnly || !pSetup)
        return pView;
    CQvChangeView* pView = pSource->CQvDataSource::GetChangeView(nKind, FALSE);
    if (!pView)
        return nullptr;
    pView->SetAlfaView(CRuntimeClass::FromName(pSetup->pszAlfaView), pSetup->dwAlfaFlags);
    pView->SetGraphicFrame(CRuntimeClass::FromName(pSetup->pszGraphicFrame), pSetup->dwGraphicFlags);
    if (pSetup->dwNodeFlags)
        pView->SetFlags(pSetup->dwNodeFlags, TRUE);
    // A view with fewer than two formats leaves 0 in the unused slots.
    for (const UINT nFormat : pSetup->nFormats)
        if (nFormat)
            pView->AddClipboardFormat(nFormat);
    return pView;
}

int TreeNodeViewKind(CQvDataSource* pSource, void* pArgument)
{
    // Only compared with the source's own change views, never followed.
    return pSource->GetChangeViewIndex(static_cast<const CQvChangeView*>(pArgument));
}

CQmtTreeNode* CreateTreeNodeNamed(const char* pszClass, const CRuntimeClass* pFallback)
{
    const CRuntimeClass* pBase = pFallback ? pFallback : RUNTIME_CLASS(CQmtTreeNode);
    // The named class is taken only if it derives from the fallback, which must itself derive from
    // CQmtTreeNode for the cast below to hold. A class that is not found or makes no object gives
    // way to the next.
    for (const CRuntimeClass* pClass : {CRuntimeClass::FromName(pszClass), pBase})
        if (pClass && pClass->IsDerivedFrom(pBase))
            if (CObject* pObject = pClass->CreateObject())
                return static_cast<CQmtTreeNode*>(pObject);
    return new CQmtTreeNode;
}
