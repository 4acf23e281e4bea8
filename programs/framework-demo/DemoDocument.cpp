#include "programs/framework-demo/DemoDocument.h"

#include "framework/records/QvDataExchange.h"
#include "platform/gfx/DC.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_SERIAL(CDemoItem, CQvRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_SERIAL(CDemoRun, CKjoringRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_DYNCREATE(CDemoDocument, CQmtDocument)
IMPLEMENT_DYNCREATE(CDemoView, CView)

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

void CDemoView::OnDraw(CDC* pDC)
{
    auto* pDocument = static_cast<CDemoDocument*>(GetDocument());
    if (!pDocument || !pDocument->GetRun())
        return;
    const CQvRecordList& items = pDocument->GetRun()->m_items;
    int y = 10;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CDemoItem*>(items.GetNextRecord(pos));
        pDC->TextOut(10, y, pItem->m_name);
        y += 20;
    }
}

CDemoTemplate::CDemoTemplate(UINT nIDResource)
    : CQvMultiDocTemplate(nIDResource, RUNTIME_CLASS(CDemoDocument), RUNTIME_CLASS(CMDIChildWnd),
                          RUNTIME_CLASS(CDemoView))
{
}

BOOL CDemoTemplate::CreateFrame(CQvDocument* pDocument)
{
    CCreateContext context;
    context.m_pNewViewClass = GetViewClass();
    context.m_pCurrentDoc = pDocument;
    // The frame deletes itself when its window is destroyed.
    auto* pFrame = new CMDIChildWnd;
    if (!pFrame->LoadFrame(GetResourceId(), WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(),
                           &context)) {
        delete pFrame;
        return FALSE;
    }
    pFrame->InitialUpdateFrame(pDocument, TRUE);
    return TRUE;
}
