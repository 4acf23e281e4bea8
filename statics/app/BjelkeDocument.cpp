/*
 * Document whose root record is the run of a beam calculation, on which nearly all the work here
 * rests. BuildInputTree and BuildResultTree show the run's lists as tree items tied to change
 * views; the first tree creates these views and further trees of the document share them.
 * DoCalculation handles the options, CalculateResults sets the status bits and OnCalculationDone
 * tells the outcome; the result tree appears only when those bits include statics results. A new
 * document takes its kind from the application, and TakeRunTitle carries its title to the printed
 * heading, the window title and the tree roots.
 */
#include "statics/app/BjelkeDocument.h"

#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordSnapshot.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeViewEx.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WinApp.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDialog.h"
#include "statics/app/StaBjeUtsDial.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <optional>

IMPLEMENT_DYNCREATE(CBjelkeDocument, CQmtDocument)

namespace {

// The root of the document's tree views named by the title.
void NameTreeRoot(CDocument& rDocument, const CString& title)
{
    // Trees without a root yet are passed over, and a root that already has the text is not
    // written again.
    for (CView* pView : rDocument.GetViews())
        if (auto* pTree = dynamic_cast<CTreeViewEx*>(pView))
            if (const CTreeItemRef root = pTree->GetRootItem(); !root.IsNull() && root.GetText() != title)
                root.GetTree()->SetItemText(root.GetHandle(), title);
}

// Field ids that name the children of the list items.
constexpr int kMemberNameField = 4;
constexpr int kGeometryNameField = 0;
constexpr int kColumnNameField = 0;
constexpr int kLoadCaseNameField = 2;
constexpr int kCombinationNameField = CKombQvRec::fldName;

// View kinds of the run record's change views.
enum : int { kindModel = 0, kindLoads = 1, kindResults = 2, kindExtremes = 3 };

// An item inserted last under the parent, showing the change view.
CTreeItemRef InsertItem(CTreeViewEx& tree, UINT nTextId, int nImage, CQvChangeView* pView, HTREEITEM hParent)
{
    // Images come in pairs with the second at the next index, so image 4 goes with image 5.
    return tree.InsertViewItem(AfxLoadString(nTextId), nImage, nImage + 1, pView, hParent);
}

} // namespace

CBjelkeDocument::CBjelkeDocument()
{
    // The run exists from construction on, so the document template can give it the beam program
    // before a file is read.
    SetRootRecord(new CStatBjelkQvRec);
}

CBjelkeDocument::~CBjelkeDocument() = default;

CStatBjelkQvRec* CBjelkeDocument::GetRun() const
{
    return CStatBjelkQvRec::ToStatBjelkRec(GetRootRecord());
}

CStaBjeBerRec* CBjelkeDocument::GetCalcSettings() const
{
    // Null without a run, without the settings list, or when its first entry is of another class;
    // CalculateResults then counts the calculation as failed.
    CStatBjelkQvRec* pRun = GetRun();
    CQvRecordList* pList = pRun ? pRun->List(QVL_CALCSETTINGS) : nullptr;
    return dynamic_cast<CStaBjeBerRec*>(pList ? pList->GetAt(0) : nullptr);
}

// The object tree's items.

CTreeItemRef CBjelkeDocument::InsertListItem(CTreeViewEx& tree, const SListItem& item, CQvChangeView* pView,
                                             HTREEITEM hParent, CQvRecord* pRun, BOOL bBuild)
{
    // A negative name field marks an item without children, for which a plain item on the change
    // view is enough.
    if (item.nNameField < 0)
        return InsertItem(tree, item.nTextId, item.nImage, pView, hParent);
    CTreeCtrl& ctrl = tree.GetTreeCtrl();
    // The list names the class of its node (numbered spans for the members).
    CQmtTreeNode* pMade = item.pList->CreateTreeNode(pView);
    // The steps below need a CQmtListNode. If the list gives another kind of node, or none, that
    // result is deleted and a plain list node is used.
    auto* pNode = dynamic_cast<CQmtListNode*>(pMade);
    if (!pNode) {
        delete pMade;
        pNode = new CQmtListNode;
    }
    // The node joins the change view before the tree item exists, so a failed insertion has to
    // delete it again to leave no node without an item.
    pView->AddTreeNode(pNode);
    const HTREEITEM hItem = ctrl.InsertItem(AfxLoadString(item.nTextId), item.nImage, item.nImage + 1, hParent);
    if (!hItem) {
        delete pNode; // leaves the change view
        return CTreeItemRef();
    }
    // The item's data leads from the tree item to its node, and SetItem gives the node the way
    // back to the item.
    ctrl.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pNode));
    pNode->SetItem(hItem, &ctrl);
    // Source and name column are set before FillChildren, which needs them to make the children.
    // bBuild is true only for the tree that is first to set up the change views.
    pNode->SetListSource(pRun, item.pList);
    pNode->SetListColumn(item.nNameField, 0);
    pNode->FillChildren(item.nChildImage, bBuild, item.nChildViewKind, item.nChildFlags);
    return CTreeItemRef(hItem, &ctrl);
}


// The calculation.

BOOL CBjelkeDocument::DoCalculation()
{
    // The dialog stores every option, changed or not: options left as
    // they were leave the document as it was.
    const BOOL bWasModified = IsModified();
    // Taken before the dialog opens, so that IsUnchanged can compare the settings with their state
    // on entry.
    const CQvRecordSnapshot settings(GetCalcSettings());
    // Nothing the dialog changes is an action of its own.
    std::optional<CQvUndoList::CItemLock> items;
    // Both locks live until the function returns and so cover the whole dialog; without an undo
    // list they stay empty.
    std::optional<CQvUndoList::CActionLock> actions;
    if (CQvUndoList* pUndo = GetUndoList()) {
        items.emplace(*pUndo);
        actions.emplace(*pUndo);
    }
    const BOOL bOk = RunCalculationDialog() == IDOK;
    // The flag is cleared only when the document was unmodified on entry. Changes made earlier and
    // not yet saved keep it set, even if the dialog changed nothing.
    if (!bWasModified && settings.IsUnchanged())
        SetModifiedFlag(FALSE);
    return bOk;
}

int CBjelkeDocument::RunCalculationDialog()
{
    // The dialog belongs to the beam's views, which this layer does not link.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CStaBjeBerDial"));
    auto* pDialog = dynamic_cast<CBjelkeDialog*>(pObject.get());
    // Where the dialog class is not linked, the options count as accepted as they stand, and the
    // caller goes on as after OK.
    if (!pDialog)
        return IDOK;
    pDialog->SetRunRecord(GetRun());
    return int(pDialog->DoModal());
}

BOOL CBjelkeDocument::ValidateInput()
{
    CStatBjelkQvRec* pRun = GetRun();
    if (!pRun)
        return FALSE;
    // Each of these five lists needs at least one entry. Columns and materials are not asked for,
    // so a run without columns passes.
    for (const int nListId : {QVL_NODES, QVL_MEMBERS, QVL_GEOMETRIES, QVL_LOADCASES, QVL_COMBINATIONS}) {
        const CQvRecordList* pList = pRun->List(nListId);
        if (!pList || pList->GetCount() < 1)
            return FALSE;
    }
    return TRUE;
}

int CBjelkeDocument::CalculateResults()
{
    // Reset for each calculation, or a failure told in an earlier one would silence the message
    // for this one.
    m_bFailureTold = false;
    CStaBjeBerRec* pSettings = GetCalcSettings();
    if (!ValidateInput() || !pSettings) {
        SetCalcOutcome(calcFailed);
        return 0;
    }
    const DWORD dwPrevious = GetCalcStatus();
    const DWORD dwFlags = pSettings->GetRunFlags(0);
    // Zero run flags mean failure. The status bits are left as they were, so results of an earlier
    // run still count, and m_bFailureTold records whether the settings have already informed the
    // user.
    if (dwFlags == 0) {
        SetCalcOutcome(calcFailed);
        m_bFailureTold = pSettings->HasToldItsFailure() != FALSE;
        return 0;
    }
    // Statics calculated now describe themselves alone: an older run's
    // plane, theory and displacements do not outlive them. Without a new
    // statics run the old bits stay. Whether the steel checks stand, the
    // run flags alone say.
    const DWORD dwReplaced = kDesignResults
                             | (pSettings->CalculatesStatics()
                                    ? kStaticsResults | kDisplacementResults | kHorizontalPlane | kSecondOrder
                                    : 0);
    // Example: the old status has statics and second-order bits, and the new run calculates design
    // only. dwReplaced is then kDesignResults alone, so both old bits stay and the design bits
    // come from dwFlags.
    SetCalcStatus((dwPrevious & ~dwReplaced) | dwFlags);
    return int(dwFlags);
}

void CBjelkeDocument::OnCalculationDone(int nRunFlags)
{
    // Takes the value that CalculateResults returns, where 0 stands for a failed calculation. A
    // cancelled one ends here without a message.
    if (nRunFlags == 0) {
        // A failure the calculation told the user of with its reason is
        // not told again.
        if (GetCalcOutcome() != calcCancelled && !m_bFailureTold)
            AfxMessageBox(IDS_CALCULATION_NOT_DONE, MB_OK | MB_ICONERROR);
        return;
    }
    // The summary is opened by sending its menu command to the main window, so the usual command
    // routing finds the handler.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_COMMAND, ID_SUMMARY_SECTION_FORCES);
}

BOOL CBjelkeDocument::IsDesignRun()
{
    CStatBjelkQvRec* pRun = GetRun();
    return pRun ? pRun->IsDesignRun() : FALSE;
}

// The object tree.

CQvChangeView* CBjelkeDocument::ChangeViewOf(CQvDataSource* pSource, int nKind, CQvChangeView* pParent)
{
    if (!pSource)
        return nullptr;
    // A view that exists already is returned as it is and keeps its parent. Only a view made by
    // the second call is inserted under pParent, so a further tree does not insert the same view
    // twice.
    if (CQvChangeView* pView = pSource->GetChangeView(nKind, TRUE))
        return pView;
    CQvChangeView* pView = pSource->GetChangeView(nKind, FALSE);
    if (pView && pParent)
        pParent->InsertChild(pView);
    return pView;
}

void CBjelkeDocument::BuildInputTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStatBjelkQvRec* pRun = GetRun();
    if (!pTree || !pRun)
        return;
    // True for the first tree of the document only; later trees find the root set and add their
    // items to the same change views.
    const BOOL bBuild = GetTreeRoot() == nullptr;
    CQvChangeView* pRunView = ChangeViewOf(pRun, kindModel, nullptr);
    if (bBuild) {
        pRunView->SetOwnsDescendants(TRUE);
        SetTreeRoot(pRunView);
    }
    const CTreeItemRef model = pTree->InsertViewItem(GetPrintedTitle(), 1, 2, pRunView);

    CQvRecordList* pMaterials = pRun->List(QVL_MATERIALS);
    if (CQvRecord* pMaterial = pMaterials ? pMaterials->GetAt(0) : nullptr)
        InsertItem(*pTree, IDS_PRINT_MATERIAL, 10, ChangeViewOf(pMaterial, 0, pRunView), model.GetHandle());

    // The geometry branch itself shows the view of the node list, and the views of the three lists
    // below it become its children.
    CQvChangeView* pNodesView = ChangeViewOf(pRun->List(QVL_NODES), 0, pRunView);
    const CTreeItemRef geometry = InsertItem(*pTree, IDS_TREE_GEOMETRY, 4, pNodesView, model.GetHandle());
    // With vertical layouts the main geometry's name field is -1, and InsertListItem then makes a
    // single item without children.
    const SListItem geometryItems[] = {
        // The steel beam program's spans have one section each and no
        // segment table to show, so its main geometry lists no spans.
        {IDS_MAIN_GEOMETRY, 13, pRun->List(QVL_MEMBERS), 0,
         pRun->Program().HasVerticalLayouts() ? -1 : kMemberNameField, 17, 0, 2},
        {IDS_PRINT_GEOMETRIES, 19, pRun->List(QVL_GEOMETRIES), 0, kGeometryNameField, 23, 0, 3},
        {IDS_PRINT_COLUMNS, 25, pRun->List(QVL_COLUMNS), 0, kColumnNameField, 29, 0, 3},
    };
    // A list the run does not have gets no item, and the others keep their order.
    for (const SListItem& item : geometryItems)
        if (item.pList)
            InsertListItem(*pTree, item, ChangeViewOf(item.pList, item.nViewKind, pNodesView), geometry.GetHandle(),
                           pRun, bBuild);

    // The loads branch has no list of its own. It shows a second change view of the run, of kind
    // kindLoads, placed under the run's model view.
    CQvChangeView* pLoadsView = ChangeViewOf(pRun, kindLoads, pRunView);
    const CTreeItemRef loads = InsertItem(*pTree, IDS_TREE_LOADS, 4, pLoadsView, model.GetHandle());
    const SListItem loadItems[] = {
        {IDS_TREE_LOAD_CASE, 31, pRun->List(QVL_LOADCASES), 0, kLoadCaseNameField, 35, 0, 3},
        {IDS_COMBINATION_TREE, 37, pRun->List(QVL_COMBINATIONS), 0, kCombinationNameField, 41, 0, 3},
    };
    for (const SListItem& item : loadItems)
        if (item.pList)
            InsertListItem(*pTree, item, ChangeViewOf(item.pList, item.nViewKind, pLoadsView), loads.GetHandle(),
                           pRun, bBuild);
}

DWORD CBjelkeDocument::BuildResultTree(CView* pTreeView, DWORD)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStatBjelkQvRec* pRun = GetRun();
    const DWORD dwStatus = GetCalcStatus();
    // Without statics results there is nothing to show; 0 tells the caller that no tree was built,
    // while success returns the status bits.
    if (!pTree || !pRun || dwStatus == 0 || !(dwStatus & kStaticsResults))
        return 0;
    // Results are shown per kind of combination, so a run with neither an ultimate nor a
    // serviceability combination gets no result branch.
    const BOOL bUltimate = pRun->HasBruddKombinasjon();
    const BOOL bServiceability = pRun->HasBrukKombinasjon();
    if (!bUltimate && !bServiceability)
        return 0;
    // The results hang under the model item, so BuildInputTree must have filled this view before;
    // otherwise the item is not found and nothing is added.
    const CTreeItemRef model = pTree->FindChangeViewItem(GetTreeRoot());
    if (model.IsNull())
        return 0;
    // The result view is shared by the document's trees. It is null before the first result tree
    // and again after DeleteResultTree has removed the last one.
    const BOOL bBuild = m_pResultView == nullptr;
    m_pResultView = ChangeViewOf(pRun, kindResults, GetTreeRoot());
    const CTreeItemRef results = InsertItem(*pTree, IDS_TREE_STATICS_RESULTS, 4, m_pResultView, model.GetHandle());
    CQvChangeView* pExtremesView = ChangeViewOf(pRun, kindExtremes, m_pResultView);
    // The steel beam program has one plane and its envelopes.
    const BOOL bOnePlane = pRun->Program().ShowsEnvelopes();
    const CTreeItemRef extremes = InsertItem(*pTree, bOnePlane ? IDS_TREE_ENVELOPES : IDS_TREE_EXTREMES, 4,
                                             pExtremesView, results.GetHandle());

    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pNodes = pRun->List(QVL_NODES);
    struct SResultItem {
        SListItem item;
        BOOL bShown;
    };
    // One list can stand here several times under different view kinds: the members with 1, 3 and
    // 2, the nodes with 1 and 2. Example: with one plane, only ultimate combinations and no
    // displacement bit, just the vertical forces and the ultimate supports are shown.
    const SResultItem extremeItems[] = {
        {{IDS_TREE_FORCES_VERTICAL, 43, pMembers, 1, kMemberNameField, 44, 1, 2}, TRUE},
        {{IDS_TREE_FORCES_HORIZONTAL, 43, pMembers, 3, -1, 0, 0, 0}, !bOnePlane},
        {{IDS_TREE_DISPLACEMENT, 46, pMembers, 2, -1, 0, 0, 0}, (dwStatus & kDisplacementResults) && bServiceability},
        {{IDS_TREE_SUPPORTS_ULTIMATE, 49, pNodes, 1, -1, 0, 0, 0}, bUltimate},
        {{IDS_TREE_SUPPORTS_SERVICEABILITY, 49, pNodes, 2, -1, 0, 0, 0}, bServiceability},
    };
    for (const SResultItem& result : extremeItems)
        if (result.bShown && result.item.pList)
            InsertListItem(*pTree, result.item, ChangeViewOf(result.item.pList, result.item.nViewKind, pExtremesView),
                           extremes.GetHandle(), pRun, bBuild);

    const SListItem combinations{bOnePlane ? IDS_TREE_ENVELOPE_COMBINATIONS : IDS_TREE_SINGLE_COMBINATIONS,
                                 37,
                                 pRun->List(QVL_COMBINATIONS),
                                 1,
                                 kCombinationNameField,
                                 41,
                                 1,
                                 2};
    if (combinations.pList) {
        const CTreeItemRef single =
            InsertListItem(*pTree, combinations, ChangeViewOf(combinations.pList, 1, m_pResultView),
                           results.GetHandle(), pRun, bBuild);
        if (!single.IsNull())
            pTree->GetTreeCtrl().SetItemState(single.GetHandle(), 1);
    }
    return dwStatus;
}

void CBjelkeDocument::DeleteResultTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    if (!pTree || !m_pResultView)
        return;
    // Only this tree's item is removed at this point; other trees of the document may still show
    // the same change view.
    const CTreeItemRef item = pTree->FindChangeViewItem(m_pResultView);
    if (!item.IsNull())
        pTree->GetTreeCtrl().DeleteItem(item.GetHandle());
    // Nodes left on the view belong to items in other trees, so it must stay until the last of
    // them is gone.
    if (m_pResultView->GetTreeNodeCount() > 0)
        return;
    // Its descendants go with it, and it leaves the root.
    delete m_pResultView;
    // Cleared so that the next BuildResultTree sets up the views anew instead of using a deleted
    // one.
    m_pResultView = nullptr;
}

// Files and new documents.

void CBjelkeDocument::Serialize(CArchive& ar)
{
    CQmtDocument::Serialize(ar);
    // Everything below adjusts a document just read; saving is finished with the base call.
    if (!ar.IsLoading())
        return;
    CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp();
    // The application takes over the kind of the loaded run, so a following File New makes a
    // document of that kind, as OnNewDocument asks the application for it.
    if (CStatBjelkQvRec* pRun = GetRun(); pRun && pApp)
        pApp->SetProgramKind(pRun->GetProgramKind());
    // Old files hold no print choices of the combinations.
    if (CStatBjelkQvRec* pRun = GetRun())
        if (CStaBjeUtsRec* pPrint = pRun->GetPrintSettings();
            pPrint && GetFileVersion() <= CStaBjeUtsRec::kLastVersionWithoutChoices)
            pPrint->AddMissingCombinationChoices();
    // Another program's results are not this program's.
    if (pApp && GetProgramType() != pApp->GetProgramType())
        SetCalcStatus(0);
}

BOOL CBjelkeDocument::OnNewDocument()
{
    if (!CQmtDocument::OnNewDocument())
        return FALSE;
    CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp();
    const EProgramKind kind = pApp ? pApp->GetProgramKind() : EProgramKind::statics;
    CStatBjelkQvRec* pRun = GetRun();
    if (pRun)
        pRun->SetProgramKind(kind);
    CString title;
    // Without a beam application the title stays empty, and GetPrintedTitle then finds its text in
    // the string table.
    if (pApp) {
        pApp->GetModelTitle(kind, title);
        pApp->SetModelTitle(title);
    }
    TakeRunTitle(title);
    // The run's set-up is no change of the user's: a new document has
    // nothing to save yet.
    SetModifiedFlag(FALSE);
    // The frame opens last, when kind, title and the cleared modified flag are settled.
    return OpenFrame();
}

void CBjelkeDocument::TakeRunTitle(const CString& title)
{
    // The printed document heading follows the run's title, the one typed
    // for it too, unless it holds another text.
    if (CKjoringRecord* pRun = GetRunRecord()) {
        // A heading equal to the former model title counts as taken from it. Example: with former
        // title A and new title B, an empty heading or A becomes B, while a heading C stays.
        const CString heading = pRun->GetFieldString(CKjoringRecord::F_DOCUMENTHEADING);
        if (heading.IsEmpty() || heading == m_strModelTitle)
            pRun->SetFieldString(title, CKjoringRecord::F_DOCUMENTHEADING);
    }
    // Overwritten only after the comparison above, which needs the former title.
    m_strModelTitle = title;
    SetTitle(title);
    // A tree built before names the heading now.
    if (GetRun())
        NameTreeRoot(*this, GetPrintedTitle());
}

CString CBjelkeDocument::GetPrintedTitle() const
{
    CStatBjelkQvRec* pRun = GetRun();
    if (!pRun)
        return m_strModelTitle;
    // The run's own heading comes first, then the application's title for the run's kind, and last
    // the string table.
    if (CString heading = pRun->GetFieldString(CKjoringRecord::F_DOCUMENTHEADING); !heading.IsEmpty())
        return heading;
    CString title;
    if (CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp())
        pApp->GetModelTitle(pRun->GetProgramKind(), title);
    // The kind's value is added to the id of the statics title, so the title strings must lie in
    // the order of the EProgramKind values.
    if (title.IsEmpty())
        title = AfxLoadString(IDS_MODEL_TITLE_STATICS + UINT(pRun->GetProgramKind()));
    return title;
}

void CBjelkeDocument::OnFilePageSetup()
{
    CQmtDocument::OnFilePageSetup();
    // Only a beam run's tree is rooted in its title.
    if (!GetRun())
        return;
    // Done after the base call, so the root takes the heading as the page set-up left it.
    NameTreeRoot(*this, GetPrintedTitle());
}

void CBjelkeDocument::OnPrintContents()
{
    CStaBjeUtsDial dialog(GetRun(), AfxGetMainWnd());
    dialog.DoModal();
}
