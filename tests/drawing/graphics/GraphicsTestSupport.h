/*
 * Lets a test move records by moving boxes, and see each change come back to the boxes. A move
 * ends in CBoxDrawObject::OnMoved, which writes the snapped left edge to the record's cell; the
 * figure's column binding brings the change to CBoxFigure::OnCellChanged, which places the box
 * anew. An undo takes the same way back. The row number ties the parts together: it is the item's
 * index and the index of the figure object that holds its box. DrawViewFixture::Open builds
 * everything in a fixed order, since the figure makes its boxes from the items already in the
 * document.
 */
#pragma once
// A graphics view of boxes bound to the test document's items: each item
// is one box whose left edge is the item's float field (column 0). Boxes
// move in every direction, at once, with x snapped to the grid; the view
// has both grid axes and the crosshair. The fixture shows the view in a
// window of 400 x 300 pixels.

#include "tests/framework/RecordTestSupport.h"

#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/QvFigureObject.h"
#include "drawing/graphics/RectDrawObject.h"
#include "drawing/graphics/SelectDrawTool.h"
#include "framework/binding/QvFigDestination.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>

class CBoxDrawObject : public CRectDrawObject {
public:
    static constexpr DWORD kFlags = kSelectable | kMoveMask | kMoveAtOnce | 0x08;
    CBoxDrawObject(const CQvRect& rect, int nKey, DWORD dwFlags = kFlags)
        : CRectDrawObject(dwFlags, 0, rect, nKey)
    {
    }
    // Moved and resized as any draw object (the plain rectangle is not).
    void MoveBy(POINT point) override { CQvDrawObject::MoveBy(point); }
    void ResizeTo(const RECT& rect) override { CQvDrawObject::ResizeTo(rect); }
    // Adds the move, in figure units, to the stored left edge and snaps the sum: from 100, a move
    // of 212 gives 312, written as 300 with a grid step of 100. The vertical part is not used,
    // because a box's height follows from its row. Without a source record nothing is written.
    void OnMoved(const CQvSize& size) override
    {
        if (auto* pItem = static_cast<CTestItem*>(GetSourceRecord()))
            PutGridValue(GetView()->SnapToGrid(pItem->m_float + size.cx), 0, FALSE);
    }
    // Keeps the shifts of the two corners for the test to read; the record is left as it was.
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override
    {
        resizedTopLeft = topLeft;
        resizedBottomRight = bottomRight;
    }
    CQvSize resizedTopLeft;
    CQvSize resizedBottomRight;
    // Objects drawn (not left out as outside the part being painted).
    static inline int drawCount = 0;
    void Draw(CQvDrawing* pDrawing) override
    {
        // Applies the test for being outside the paint before the base class draws. A box without
        // a view, or a drawing without a device context, is counted every time. The counter is
        // shared by all boxes, so a test sets it to 0 before the step it measures.
        if (!(pDrawing->HasDC() && GetView() && GetFigure()->IsOutsidePaint(m_rcBounds)))
            ++drawCount;
        CRectDrawObject::Draw(pDrawing);
    }
};

// Box i of the list lies at y from 800 - 150 i down to 700 - 150 i.
class CBoxFigure : public CQvFigure {
public:
    explicit CBoxFigure(CTestDocument& doc) : m_doc(doc)
    {
        auto* pInfo = new CQvSpreadInfo;
        pInfo->SetRootSource(doc.Root());
        pInfo->SetMainSource(&doc.Items());
        // Column 0 is the item's float field, the same column OnMoved writes to. The destination
        // set below reports changes of that column to this figure.
        pInfo->SetColumn(0, F_FLOAT);
        SetSpreadInfo(pInfo);
        pInfo->SetColumnDestination(0, new CQvFigDestination(this, 0));
        SetFallbackDocument(&doc);
        Rebuild();
    }

    // Row 0 lies at y 700 to 800 and row 1 at 550 to 650, which leaves gaps of 50. Far rows go
    // below zero: the top of row 39 is -5050.
    static CQvRect BoxRect(const CTestItem* pItem, int nRow)
    {
        const float top = 800.0f - 150.0f * float(nRow);
        return CQvRect(pItem->m_float, top - 100.0f, pItem->m_float + 100.0f, top);
    }

    // Adds one group per item in row order, so a group's index is its row and its box is draw
    // object 0. The boxes are new ones, so pointers fetched earlier must be fetched again.
    void Rebuild() override
    {
        RemoveAllObjects();
        for (int i = 0; i < m_doc.Items().GetCount(); ++i) {
            auto* pGroup = new CQvFigureObject;
            pGroup->AddDrawObject(new CBoxDrawObject(BoxRect(Item(i), i), i));
            AddFigureObject(pGroup);
        }
    }
    CQvDrawObject* FindRecordObject(CQvRecord* pRecord) override
    {
        const int nRow = m_doc.Items().IndexOf(pRecord);
        CQvFigureObject* pGroup = FindFigureObject(nRow);
        return pGroup ? pGroup->FindDrawObject(0) : nullptr;
    }
    // Removes the record, not the box; the box goes when the list reports the removal to
    // OnRowsRemoved.
    void RemoveObjectRecord(CQvDrawObject* pObject) override
    {
        m_doc.Items().RemoveAtIndex(pObject->GetFigureObject()->GetIndex());
    }
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override
    {
        const int nRow = pCell->GetRecordIndex();
        CQvFigureObject* pGroup = FindFigureObject(nRow);
        auto* pBox = pGroup ? static_cast<CBoxDrawObject*>(pGroup->FindDrawObject(0)) : nullptr;
        if (!pBox)
            return;
        // Marks the old place for repaint before the box moves; the call after SetBounds marks the
        // new one. Without the first, the old image could stay on the screen.
        if (GetView())
            GetView()->RedrawObject(pBox);
        pBox->SetRect(BoxRect(Item(nRow), nRow));
        if (GetView()) {
            RECT r = FigureRectToDevice(pBox->GetRect());
            // The figure's y axis may run opposite to the device's, so the edges are sorted. The 1
            // is added because the right and bottom of a RECT are exclusive.
            pBox->SetBounds(RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right) + 1,
                                 std::max(r.top, r.bottom) + 1});
            GetView()->RedrawObject(pBox);
        }
    }
    void OnRowsRemoved(CQvRecordRange* pRange) override
    {
        // Goes from the last row to the first, so that a removal does not shift the index of a row
        // still to be removed. The removed group belongs to the caller, which deletes it.
        for (int i = pRange->m_nCount - 1; i >= 0; --i)
            delete RemoveFigureObject(FindFigureObject(pRange->m_nFirst + i));
        CQvFigure::OnRowsRemoved(pRange);
    }
    void OnRowInserted(CQvRecordRow* pRow) override
    {
        // An insertion changes the row, and so the height and key, of every later box; all are
        // therefore made again.
        Rebuild();
        CQvFigure::OnRowInserted(pRow);
    }

    CTestItem* Item(int nRow) const { return static_cast<CTestItem*>(m_doc.Items().GetAt(nRow)); }
    CQvDrawObject* Box(int nRow) const
    {
        CQvFigureObject* pGroup = FindFigureObject(nRow);
        return pGroup ? pGroup->FindDrawObject(0) : nullptr;
    }

private:
    // Held by reference, so the document must outlive the figure.
    CTestDocument& m_doc;
};

class CBoxView : public CQvDrawView {
public:
    CBoxView() { SetViewFlags(kGridX | kGridY | kCrosshairHorz | kCrosshairVert); }
};

// The document's items at x = 100, 300, 500 ..., shown in a view of boxes.
class DrawViewFixture : public testing::Test {
protected:
    void SetUp() override { Open(3); }
    void TearDown() override
    {
        // Null when a test has destroyed the view itself and cleared the pointer.
        if (pView)
            pView->DestroyWindow();
        CUiTest::ProcessEvents();
    }

    // Expects an empty document, since Item(i) counts from its start while the items are added at
    // its end. A test that opens again first destroys the view and removes the items.
    void Open(int nItems)
    {
        for (int i = 0; i < nItems; ++i) {
            doc.Items().AddTail();
            // The left edges repeat after four rows: 100, 300, 500, 700, then 100 again.
            Item(i)->m_float = 100.0f + 200.0f * float(i % 4);
        }
        // Leaves the undo count at 0, so that a test counts its own steps only.
        doc.GetUndoList()->Clear();
        pView = new CBoxView;
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0, &context);
        pView->MoveWindow(0, 0, 400, 300);
        pFigure = new CBoxFigure(doc);
        pView->AddFigure(pFigure);
        pView->SetTool(new CSelectDrawTool, TRUE);
        pView->OnInitialUpdate();
        Repaint();
    }

    void Repaint()
    {
        pView->Invalidate(FALSE);
        pView->UpdateWindow();
        CUiTest::ProcessEvents();
    }

    CTestItem* Item(int nRow) const { return static_cast<CTestItem*>(doc.Items().GetAt(nRow)); }
    // In device pixels, as the mouse helpers take them. The row must have a box.
    POINT Centre(int nRow) const
    {
        const RECT& r = pFigure->Box(nRow)->GetBounds();
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Click(POINT point, UINT nKeys = 0)
    {
        CUiTest::MousePress(pView, point, MK_LBUTTON | nKeys);
        // The release carries no MK_LBUTTON, as the button is then up.
        CUiTest::MouseRelease(pView, point, nKeys);
    }
    // Press, moves in steps to the point, release.
    void Drag(POINT from, POINT to, int nSteps = 4, UINT nKeys = 0)
    {
        CUiTest::MousePress(pView, from, MK_LBUTTON | nKeys);
        // Multiplies before dividing, so the last step lands exactly on the target: 3 pixels in 5
        // steps give 0, 1, 1, 2, 3.
        for (int i = 1; i <= nSteps; ++i)
            CUiTest::MouseMove(pView, POINT{from.x + (to.x - from.x) * i / nSteps, from.y + (to.y - from.y) * i / nSteps},
                               MK_LBUTTON | nKeys);
        CUiTest::MouseRelease(pView, to, nKeys);
    }
    CQvUndoList* Undo() const { return doc.GetUndoList(); }

    CTestDocument doc;
    CBoxView* pView = nullptr;
    CBoxFigure* pFigure = nullptr;
};
