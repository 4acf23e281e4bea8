/*
 * Draws the document's items as bars in a view with two figures, one with heights from the
 * utilisation and one with equal heights. Each figure is bound to the item list and rebuilds all
 * its bars when a cell or row changes. The bars are made in list order, and the index of a bar's
 * group is what links it back to its record for selection and removal. The frame adds rulers and
 * shows the pointer's position in figure units.
 */
#include "programs/framework-demo/DemoGraphics.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/graphics/QvFigureObject.h"
#include "drawing/graphics/RectDrawObject.h"
#include "drawing/graphics/SelectDrawTool.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/app/QmtWinApp.h"
#include "framework/frame/QvStatusBar.h"
#include "framework/tree/QvChangeView.h"
#include "programs/framework-demo/DemoDocument.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNCREATE(CDemoGraphicsView, CQvDrawView)
IMPLEMENT_DYNCREATE(CDemoGraphicsFrame, CDrawMDIChildWnd)

namespace {

// A pitch of 150 with bars 100 wide leaves a gap of 50 between neighbours.
constexpr float kPitch = 150.0f;
constexpr float kWidth = 100.0f;

} // namespace

CDemoItemsFigure::CDemoItemsFigure(CDemoDocument* pDocument, bool bUtilisation)
    : m_pDocument(pDocument), m_bUtilisation(bUtilisation)
{
    // View and world have the same extent, so the coordinates in Rebuild are used at a scale of
    // one to one.
    SetViewExtent(CQvSize{1500.0f, 1000.0f});
    SetWorldExtent(CQvSize{1500.0f, 1000.0f});
    // Binds the figure to the item list, with the name as its column.
    auto* pInfo = new CQvSpreadInfo;
    pInfo->SetRootSource(pDocument->GetRun());
    pInfo->SetMainSource(&pDocument->GetRun()->m_items);
    pInfo->SetColumn(0, CDemoItem::F_NAME);
    SetSpreadInfo(pInfo);
    SetFallbackDocument(pDocument);
    Rebuild();
}

// Makes everything anew instead of patching single bars, which keeps group i matched with item i
// after insertions and removals.
void CDemoItemsFigure::Rebuild()
{
    RemoveAllObjects();
    CQvRecordList& items = m_pDocument->GetRun()->m_items;
    for (int i = 0; i < items.GetCount(); ++i) {
        const auto* pItem = static_cast<CDemoItem*>(items.GetAt(i));
        // Item 2 starts at 50 + 150 · 2 = 350 and ends at 450. Ten items fill the extent, the last
        // one ending at 1500.
        const float left = 50.0f + kPitch * float(i);
        // A utilisation of 0.35 gives 100 + 0.35 · 700 = 345, so the bar runs from 100 to 445. The
        // base height of 100 keeps a bar visible at zero, and the clamp holds the top at 900 for
        // values above 1.
        const float height = m_bUtilisation ? 100.0f + float(std::clamp(pItem->m_utilisation, 0.0, 1.0)) * 700.0f : 300.0f;
        const float bottom = m_bUtilisation ? 100.0f : 350.0f;
        auto* pGroup = new CQvFigureObject;
        pGroup->AddDrawObject(new CRectDrawObject(CQvRect(left, bottom, left + kWidth, bottom + height), i));
        AddFigureObject(pGroup);
    }
}

void CDemoItemsFigure::Draw(CQvDrawing* pDrawing)
{
    // The colour is looked up at each drawing, so a changed setting needs no rebuild. Grey is the
    // fallback passed along.
    const int nColour = m_bUtilisation ? kDemoColourUtilisation : kDemoColourItems;
    CQvDrawingStateScope items(pDrawing);
    items.SolidBrush(CQmtWinApp::GraphicColour(nColour, RGB(128, 128, 128))).Pen(PS_SOLID, 1, RGB(0, 0, 0));
    CQvFigure::Draw(pDrawing);
}

CQvDrawObject* CDemoItemsFigure::FindRecordObject(CQvRecord* pRecord)
{
    // Relies on the groups having been rebuilt since the list last changed, as the item's position
    // is used as the group's number.
    CQvFigureObject* pGroup = FindFigureObject(m_pDocument->GetRun()->m_items.IndexOf(pRecord));
    return pGroup ? pGroup->FindDrawObject(0) : nullptr;
}

void CDemoItemsFigure::RemoveObjectRecord(CQvDrawObject* pObject)
{
    // The group's index serves as the item's position in the list, the reverse of the lookup in
    // FindRecordObject.
    m_pDocument->GetRun()->m_items.RemoveAtIndex(pObject->GetFigureObject()->GetIndex());
}

void CDemoItemsFigure::OnCellChanged(CQvDataCell*, CQvDataDestination*)
{
    CQvDrawView::CUpdateScope update(GetView());
    Rebuild();
}

void CDemoItemsFigure::OnRowInserted(CQvRecordRow*)
{
    // The scope is opened before the old bars are removed, so it spans the whole rebuild.
    CQvDrawView::CUpdateScope update(GetView());
    Rebuild();
}

void CDemoItemsFigure::OnRowsRemoved(CQvRecordRange*)
{
    CQvDrawView::CUpdateScope update(GetView());
    Rebuild();
}

CDemoGraphicsView::CDemoGraphicsView()
{
    SetViewFlags(kGridX | kGridY | kCrosshairHorz | kCrosshairVert);
}

BOOL CDemoGraphicsView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    // When the sender's source is not a record, the figures are given null instead of being left
    // out of the change.
    auto* pRecord = pView ? dynamic_cast<CQvRecord*>(pView->GetDataSource()) : nullptr;
    for (int n = 0; n < GetFigureCount(); ++n)
        GetFigure(n)->SelectRecord(pRecord);
    return TRUE;
}

void CDemoGraphicsView::OnInitialUpdate()
{
    // Figures and tool are set up only once, even if the view gets a further initial update.
    if (GetFigureCount() == 0) {
        if (auto* pDocument = dynamic_cast<CDemoDocument*>(GetDocument())) {
            AddFigure(new CDemoItemsFigure(pDocument, true));
            AddFigure(new CDemoItemsFigure(pDocument, false));
        }
        SetTool(new CSelectDrawTool, TRUE);
    }
    CQvDrawView::OnInitialUpdate();
}

int CDemoGraphicsFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CDrawMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bars must exist before the panes are set below. Returning -1 makes the creation of the
    // window fail.
    if (!CreateToolBar() || !CreateStatusBar() || !CreateHorzRuler() || !CreateVertRuler())
        return -1;
    static const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    GetStatusBar()->SetIndicators(panes, 3);
    // Pane 0 takes the spare width; panes 1 and 2 have a fixed width and receive x and y in
    // ShowRulerPosition.
    GetStatusBar()->SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
    GetStatusBar()->SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 90);
    GetStatusBar()->SetPaneInfo(2, ID_SEPARATOR, SBPS_NOBORDERS, 90);
    return 0;
}

void CDemoGraphicsFrame::ShowRulerPosition(UINT nFlags, int x, int y)
{
    CDrawMDIChildWnd::ShowRulerPosition(nFlags, x, y);
    CQvDrawView* pView = GetDrawView();
    CQvFigure* pFigure = pView ? pView->GetCurrentFigure() : nullptr;
    // Without a current figure there is no scale to convert with, so the panes keep their last
    // text.
    if (!pFigure || !GetStatusBar())
        return;
    const CQvPoint point = pFigure->DeviceToFigure(POINT{x, y});
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", point.x);
    CString value = text;
    // Rounding to whole units can print a small negative value such as -0.4 as "-0", which is put
    // right before it is shown.
    GetStatusBar()->SetPaneText(1, "x: " + QvFixNegativeZero(value));
    std::snprintf(text, sizeof text, "%.0f", point.y);
    value = text;
    GetStatusBar()->SetPaneText(2, "y: " + QvFixNegativeZero(value));
}
