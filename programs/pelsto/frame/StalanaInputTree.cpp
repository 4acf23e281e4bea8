/*
 * Defines the tree of a run as a constant table and builds it in a tree view. Each row names a
 * data source and a kind; SourceOf finds the record or list, and ChangeViewOf fetches its change
 * view and names the window classes it opens. Build collects all change views, links them under
 * the run's on the first build and inserts the items. The geometry node is the exception to the
 * fixed images: its image follows the profile's shape and is refreshed by UpdateGeometryImage.
 */
#include "programs/pelsto/frame/StalanaInputTree.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeViewEx.h"
#include "platform/core/StringTable.h"
#include "programs/pelsto/geometry/ProfilGeomGrafView.h"
#include "programs/pelsto/geometry/StalGeometriView.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/results/TKnekkYStalAnalSnittView.h"
#include "programs/pelsto/results/TKnekkZStalAnalSnittView.h"
#include "programs/pelsto/results/TKpsStalAnalSnittView.h"
#include "programs/pelsto/results/TPlakneStalAnalSnittView.h"
#include "programs/pelsto/results/TResStalAnalSnittView.h"
#include "programs/pelsto/results/TSpeStalAnalSnittView.h"
#include "programs/pelsto/results/TVippStalAnalSnittView.h"
#include "programs/pelsto/views/KonsentrertGrafView.h"
#include "programs/pelsto/views/MatAnalAlfaView.h"
#include "programs/pelsto/views/StalKonsLastView.h"
#include "programs/pelsto/views/TKapStalAnalSnittView.h"
#include "resources/pelsto_resourcesIds.h"

#include <array>

namespace {

using ESource = CStalanaInputTree::ESource;

// The views of an input source whose change view names none.
struct SInputViews {
    ESource source;
    const CRuntimeClass* pAlfa;
    const CRuntimeClass* pGraphic;
};

// The images of the geometry node come from the shape; -1 marks them.
constexpr int kGeometryImage = -1;

// One node of the tree. A parent must stand before its children in the table, because Build looks
// up the parent's item while it inserts in table order.
struct SNode {
    int nParent; // index of the parent node, -1 for the tree's root
    UINT nTextId;
    int nImage;
    int nSelectedImage;
    ESource source;
    int nKind;
};

// The tree in the order of its nodes.
constexpr std::array<SNode, 12> kNodes = {{
    {-1, IDS_STANAL_RUN_TITLE, 1, 2, ESource::run, 0},
    {0, IDS_STANAL_MATERIAL, 10, 11, ESource::material, 0},
    {0, IDS_STANAL_GEOMETRY, kGeometryImage, kGeometryImage, ESource::geometry, 0},
    {0, IDS_STANAL_FORCE_SETS, 40, 41, ESource::forceSets, 0},
    {0, IDS_STANAL_KONSLAST_HEADING, 10, 41, ESource::konsLast, 0},
    {0, IDS_STANAL_RESULTS, 43, 44, ESource::memberResults, 0},
    {5, IDS_STANAL_SECTION_CHECK, 43, 44, ESource::sectionResults, 0},
    {5, IDS_STANAL_BUCKLING_CHECK, 43, 44, ESource::memberResults, 1},
    {7, IDS_STANAL_BUCKLING_Y, 43, 44, ESource::memberResults, 2},
    {7, IDS_STANAL_BUCKLING_Z, 43, 44, ESource::memberResults, 3},
    {7, IDS_STANAL_LATERAL, 43, 44, ESource::memberResults, 4},
    {7, IDS_STANAL_PLATE_BUCKLING, 43, 44, ESource::memberResults, 5},
}};

// The run node is passive: the tree moves on to the material below it.
constexpr DWORD kRunAlfaFlags = CQvChangeView::alfaNoOwnView;
constexpr int kRunImage = 2;

// Gives a change view the window classes for its source and kind. A combination not covered here,
// such as material with kind 1, is left without views.
void NameViews(CQvChangeView& rView, ESource source, int nKind)
{
    // Views named earlier are kept, so repeated calls from the menu and the tree change nothing
    // after the first.
    if (rView.GetAlfaView())
        return;
    if (source == ESource::run) {
        const CRuntimeClass* pClass = RUNTIME_CLASS(CMatAnalAlfaView);
        rView.SetAlfaView(pClass, kRunAlfaFlags);
        // The run names the material's form for both panes.
        rView.SetGraphicFrame(pClass, 0);
        rView.SetImage(kRunImage);
        return;
    }
    // The result tables, one view per kind of the member's results.
    const std::array<const CRuntimeClass*, 6> memberResults = {
        RUNTIME_CLASS(CTResStalAnalSnittView),    RUNTIME_CLASS(CTKpsStalAnalSnittView),
        RUNTIME_CLASS(CTKnekkYStalAnalSnittView), RUNTIME_CLASS(CTKnekkZStalAnalSnittView),
        RUNTIME_CLASS(CTVippStalAnalSnittView),   RUNTIME_CLASS(CTPlakneStalAnalSnittView)};
    // The kind is the index into the array, so kind 3 gives CTKnekkZStalAnalSnittView. The range
    // test keeps an unknown kind from reading outside it. No drawing is named for the result
    // tables.
    if (source == ESource::memberResults && nKind >= 0 && nKind < int(memberResults.size())) {
        rView.SetAlfaView(memberResults[std::size_t(nKind)], 0);
        return;
    }
    if (source == ESource::sectionResults && nKind == 0) {
        rView.SetAlfaView(RUNTIME_CLASS(CTSpeStalAnalSnittView), 0);
        return;
    }
    // The input sources below have a single view each, under kind 0.
    if (nKind != 0)
        return;
    const std::array<SInputViews, 4> views = {{
        {ESource::material, RUNTIME_CLASS(CMatAnalAlfaView), RUNTIME_CLASS(CProfilGeomGrafView)},
        {ESource::geometry, RUNTIME_CLASS(CStalGeometriView), RUNTIME_CLASS(CProfilGeomGrafView)},
        {ESource::forceSets, RUNTIME_CLASS(CTKapStalAnalSnittView), RUNTIME_CLASS(CProfilGeomGrafView)},
        {ESource::konsLast, RUNTIME_CLASS(CStalKonsLastView), RUNTIME_CLASS(CKonsentrertGrafView)},
    }};
    for (const SInputViews& entry : views)
        if (entry.source == source) {
            // The form and the drawing are set together; the material, geometry and force sets
            // share one drawing class and differ only in the form.
            rView.SetAlfaView(entry.pAlfa, 0);
            rView.SetGraphicFrame(entry.pGraphic, 0);
        }
}

} // namespace

CQvDataSource* CStalanaInputTree::SourceOf(CStalAnalyseQvRec& rRun, ESource source)
{
    switch (source) {
    case ESource::run:
        return &rRun;
    case ESource::material:
        return rRun.GetMaterial();
    case ESource::geometry:
        return rRun.GetGeometryList();
    case ESource::forceSets:
        return rRun.GetForceSets();
    case ESource::konsLast:
        return rRun.GetKonsLast();
    case ESource::memberResults:
        return rRun.GetMemberResults();
    case ESource::sectionResults:
        return rRun.GetSectionResults();
    }
    // Reached only by a value outside the enumeration, since each named source returns above.
    return nullptr;
}

// Fetches the change view of a source and makes sure its views are named before it is handed out.
// Null when the run has no such source or the source gives no change view, so callers must test
// the answer.
CQvChangeView* CStalanaInputTree::ChangeViewOf(CStalAnalyseQvRec& rRun, ESource source, int nKind)
{
    CQvDataSource* pSource = SourceOf(rRun, source);
    CQvChangeView* pView = pSource ? pSource->GetChangeView(nKind) : nullptr;
    if (pView)
        NameViews(*pView, source, nKind);
    return pView;
}

// Returns the image of the selected state; the normal image is the one just before it in the list.
int CStalanaInputTree::GeometryImage(CStalAnalyseQvRec& rRun)
{
    CStalGeomAnalRec* pGeometry = rRun.GetGeometry();
    // No geometry stands for no shape chosen (code 12).
    const int nShapeCode = pGeometry ? pGeometry->GetClassKind() : 12;
    return CStalGeomAnalRec::ListImageOf(nShapeCode);
}

// Brings the geometry node in line with the present shape. It can be called at any update, because
// a missing run, list, change view or tree item simply ends it.
void CStalanaInputTree::UpdateGeometryImage(CTreeViewEx& rTree, CQmtDocument& rDocument)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(rDocument.GetRootRecord());
    CQvRecordList* pList = pRun ? pRun->GetGeometryList() : nullptr;
    CQvChangeView* pView = pList ? pList->GetChangeView(0, TRUE) : nullptr;
    const CTreeItemRef item = pView ? rTree.FindChangeViewItem(pView) : CTreeItemRef();
    if (item.IsNull())
        return;
    const int nImage = GeometryImage(*pRun);
    // The change view remembers the image even when the tree already shows it, so a later Build
    // for another window starts from the right one.
    pView->SetImage(nImage);
    int nShown = 0;
    int nSelectedShown = 0;
    rTree.GetTreeCtrl().GetItemImage(item.GetHandle(), nShown, nSelectedShown);
    // Comparing the selected image is enough, since the normal one is always set to one less. An
    // unchanged shape leaves the item alone.
    if (nSelectedShown == nImage)
        return;
    // The two images are a pair: if the shape's image is 21, the item gets 20 when not selected
    // and 21 when selected.
    rTree.GetTreeCtrl().SetItemImage(item.GetHandle(), nImage - 1, nImage);
    if (CQmtTreeNode* pNode = item.GetNode())
        pNode->UpdateStateImage(FALSE);
}

BOOL CStalanaInputTree::Build(CTreeViewEx& rTree, CQmtDocument& rDocument)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(rDocument.GetRootRecord());
    if (!pRun)
        return FALSE;
    CStalAnalyseQvRec& rRun = *pRun;
    // All change views are collected before anything is linked or inserted, so a missing one
    // returns FALSE without leaving half a tree behind.
    std::array<CQvChangeView*, kNodes.size()> views{};
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        views[i] = ChangeViewOf(rRun, kNodes[i].source, kNodes[i].nKind);
        if (!views[i])
            return FALSE;
    }
    // A first build links the change views below the run's, which the
    // document keeps; a tree built again for another window finds them
    // linked.
    const BOOL bFirstBuild = rDocument.GetTreeRoot() != views[0];
    // The run's change view is both the root kept by the document and the mark that the links
    // exist. On a later build the comparison finds it already in place and the linking is skipped.
    if (bFirstBuild) {
        views[0]->SetOwnsDescendants(TRUE);
        rDocument.SetTreeRoot(views[0]);
    }
    // Index 2 is the geometry row of kNodes; if rows are moved, this index has to move with them.
    CQvChangeView* pGeometryView = views[2];
    // An image set earlier is kept; zero or less means that none has been set yet.
    if (pGeometryView->GetImage() <= 0)
        pGeometryView->SetImage(GeometryImage(rRun));
    std::array<HTREEITEM, kNodes.size()> items{};
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        const SNode& node = kNodes[i];
        int nImage = node.nImage;
        int nSelectedImage = node.nSelectedImage;
        if (nImage == kGeometryImage) {
            // The marker in the table is replaced here by the pair from the change view, which
            // holds the selected image.
            nSelectedImage = pGeometryView->GetImage();
            nImage = nSelectedImage - 1;
        }
        // The parent's item is already in the array: the node at index 8 has parent 7, which was
        // inserted one step before and itself hangs under node 5.
        const HTREEITEM hParent = node.nParent < 0 ? TVI_ROOT : items[std::size_t(node.nParent)];
        items[i] = rTree.InsertViewItem(AfxLoadString(node.nTextId), nImage, nSelectedImage, views[i], hParent)
                       .GetHandle();
        // Linked only on the first build, as linking again would enter the same children twice.
        // The run has no parent and is left out.
        if (bFirstBuild && node.nParent >= 0)
            views[std::size_t(node.nParent)]->InsertChild(views[i]);
    }
    return TRUE;
}
