/*
 * Keeps a list of items under one run record and changes it through commands and a calculation.
 * The field exchange ties the members to the numbers by which the calculation, the insert command
 * and the graphics address them. Inserting runs inside an undo action, and the calculation writes
 * one utilisation per item. A status bit then tells whether those values count, and the views are
 * refreshed after either change.
 */
#include "programs/framework-demo/DemoDocument.h"

#include "framework/records/QvDataExchange.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/CmdUI.h"
#include "programs/framework-demo/DemoApp.h"
#include "programs/framework-demo/DemoViews.h"
#include "resources/framework_resourcesIds.h"
#include "resources/qvdemo_resourcesIds.h"

#include <chrono>
#include <thread>

IMPLEMENT_SERIAL(CDemoItem, CQvRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_SERIAL(CDemoRun, CKjoringRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_DYNCREATE(CDemoDocument, CQmtDocument)

BEGIN_MESSAGE_MAP(CDemoDocument, CQmtDocument)
    ON_COMMAND(ID_DEMO_INSERT, OnInsertItem)
    ON_UPDATE_COMMAND_UI(ID_DEMO_INSERT, OnUpdateAlways)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND(ID_DEMO_GRAPHICS, OnWindowGraphics)
    ON_UPDATE_COMMAND_UI(ID_DEMO_GRAPHICS, OnUpdateAlways)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateAlways)
END_MESSAGE_MAP()

namespace {

// Long enough per item for the calculation window to be seen.
constexpr std::chrono::milliseconds kStepTime{40};

} // namespace

void CDemoItem::DoFieldExchange(CQvDataExchange* pDX)
{
    // The field numbers must agree with the enum in the class, since SetFieldDouble and
    // PutFieldString find the members through them.
    ExchangeString(pDX, &CDemoItem::m_name, F_NAME, 0, 0, nullptr);
    ExchangeDouble(pDX, &CDemoItem::m_utilisation, F_UTILISATION, 0, 0);
}

void CDemoRun::OnInitNew()
{
    CKjoringRecord::OnInitNew();
    // Makes the member list part of the run's record tree.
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

namespace {

// An object's item: its own name, also in the frame's title.
class CDemoItemNode : public CQmtListItemNode {
public:
    CString GetText() override { return CQmtTreeNode::GetText(); }
};

} // namespace

CQmtTreeNode* CDemoItem::CreateTreeNode(void*)
{
    return new CDemoItemNode;
}

CQmtTreeNode* CDemoRun::CreateTreeNode(void*)
{
    return new CQmtListNode;
}

CQvRecord* CDemoRun::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Records for the item list must be CDemoItem, because the calculation and the graphics cast
    // them without a check. Other lists are left to the base class.
    if (pList == &m_items)
        return new CDemoItem;
    return CKjoringRecord::CreateChildRecord(pList, nKindValue, nFieldId);
}

BOOL CDemoDocument::OnNewDocument()
{
    // The window is opened only when the base class has made the document.
    return CQmtDocument::OnNewDocument() && OpenFrame();
}

BOOL CDemoDocument::ValidateInput()
{
    return GetRun() && GetRun()->m_items.GetCount() > 0;
}

int CDemoDocument::CalculateResults()
{
    CQvRecordList& items = GetRun()->m_items;
    int nIndex = 0;
    // GetNextRecord moves the position on, while nIndex counts along for the formula. The values
    // repeat after five items: 0.35, 0.50, 0.65, 0.80, 0.95, then 0.35 again for the sixth.
    for (POSITION pos = items.GetHeadPosition(); pos; ++nIndex) {
        auto* pItem = static_cast<CDemoItem*>(items.GetNextRecord(pos));
        CQvRecord::ShowCalcProgressText(pItem->m_name);
        std::this_thread::sleep_for(kStepTime);
        // A made-up utilisation; each change lets the calculation window
        // take the user's input.
        pItem->SetFieldDouble(0.35 + 0.15 * (nIndex % 5), CDemoItem::F_UTILISATION);
    }
    return 1;
}

void CDemoDocument::OnCalculationDone(int)
{
    // Only a successful calculation sets the bit that HasResults reads, and the other status bits
    // are kept. The views are updated for every outcome.
    if (GetCalcOutcome() == calcSucceeded)
        SetCalcStatus(GetCalcStatus() | kUtilisationResults);
    UpdateAllViews(nullptr);
}

void CDemoDocument::OnInsertItem()
{
    CQvRecordList& items = GetRun()->m_items;
    // Opened before the list is touched, so that both the new record and its name belong to the
    // one action. If it does not open, nothing is changed.
    CQvUndoActionScope action(this, IDS_ACTION_INSERT);
    if (!action.IsOpen())
        return;
    auto* pItem = new CDemoItem;
    items.AddTail(pItem);
    CString name;
    // The count already includes the new item, so a list of three gets "Objekt 4". Names are not
    // keys: after a removal the same number can be given again.
    name.Format("Objekt %d", items.GetCount());
    pItem->PutFieldString(name, 0, nullptr, CDemoItem::F_NAME); // the tree and panes show it
    action.Commit();
    UpdateAllViews(nullptr);
}

void CDemoDocument::OnWindowNew()
{
    OpenFrame();
}

void CDemoDocument::OnWindowGraphics()
{
    // The graphics template belongs to the application. The new window is made on this same
    // document, so both kinds of window show the same items.
    if (auto* pApp = dynamic_cast<CDemoApp*>(AfxGetApp()))
        if (CQvMultiDocTemplate* pTemplate = pApp->GetGraphicsTemplate())
            pTemplate->CreateFrame(this);
}

void CDemoDocument::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

CDemoTemplate::CDemoTemplate(UINT nIDResource)
    : CQvMultiDocTemplate(nIDResource, RUNTIME_CLASS(CDemoDocument), RUNTIME_CLASS(CDemoSplitterFrame),
                          RUNTIME_CLASS(CDemoTreeView))
{
}
