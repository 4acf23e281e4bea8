#include "programs/framework-demo/DemoDocument.h"

#include "framework/records/QvDataExchange.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/WinApp.h"
#include "programs/framework-demo/DemoViews.h"

IMPLEMENT_SERIAL(CDemoItem, CQvRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_SERIAL(CDemoRun, CKjoringRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_DYNCREATE(CDemoDocument, CQmtDocument)

void CDemoItem::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CDemoItem::m_name, F_NAME, 0, 0, nullptr);
}

void CDemoRun::OnInitNew()
{
    CKjoringRecord::OnInitNew();
    AddSubList(&m_items);
}

void CDemoRun::OnCreateNew()
{
    for (const char* name : {"Bjelke 1", "Bjelke 2", "Søyle 1"}) {
        // The list initialises a record it takes; the name comes after.
        auto* pItem = new CDemoItem;
        m_items.AddTail(pItem);
        pItem->m_name = name;
    }
}

CQvRecord* CDemoRun::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (pList == &m_items)
        return new CDemoItem;
    return CKjoringRecord::CreateChildRecord(pList, nKindValue, nFieldId);
}

CDemoTemplate::CDemoTemplate(UINT nIDResource)
    : CQvMultiDocTemplate(nIDResource, RUNTIME_CLASS(CDemoDocument), RUNTIME_CLASS(CDemoSplitterFrame),
                          RUNTIME_CLASS(CDemoTreeView))
{
}

BOOL CDemoTemplate::CreateFrame(CQvDocument* pDocument)
{
    CCreateContext context;
    context.m_pNewViewClass = GetViewClass();
    context.m_pCurrentDoc = pDocument;
    // The frame deletes itself when its window is destroyed, also when its
    // panes cannot be made.
    auto* pFrame = new CDemoSplitterFrame;
    if (!pFrame->LoadFrame(GetResourceId(), WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(),
                           &context))
        return FALSE;
    pFrame->InitialUpdateFrame(pDocument, TRUE);
    return TRUE;
}
