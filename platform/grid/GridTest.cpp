/*
 * Drives the Qt widget behind a grid window with synthetic mouse and key events and reads back
 * what it shows. The hooks that take a grid look up its view through ViewOf; without one they send
 * nothing and return zero, false or an empty result. Mouse events go to the view's viewport, whose
 * coordinates CellRect uses, while keys go to the open in-place editor or, without one, to the
 * view itself.
 */
#include "platform/grid/GridTest.h"

#include "platform/grid/GridView_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/UiTestPicture_p.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QTest>

namespace {

// Null when the window's widget is not a grid view, so callers test the result before using it.
QvGridView* ViewOf(CWnd* pGrid)
{
    return dynamic_cast<QvGridView*>(QvWindow::WidgetOf(pGrid));
}

QPoint CellCentre(QvGridView* view, long nCol, long nRow)
{
    return view->CellRect(nCol, nRow).center();
}

Qt::KeyboardModifiers Modifiers(bool bShift, bool bControl)
{
    Qt::KeyboardModifiers mods;
    if (bShift)
        mods |= Qt::ShiftModifier;
    if (bControl)
        mods |= Qt::ControlModifier;
    return mods;
}

} // namespace

void CGridTest::ClickCell(CWnd* pGrid, long nCol, long nRow, bool bShift, bool bControl)
{
    if (QvGridView* view = ViewOf(pGrid))
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Modifiers(bShift, bControl), CellCentre(view, nCol, nRow));
}

void CGridTest::DoubleClickCell(CWnd* pGrid, long nCol, long nRow)
{
    if (QvGridView* view = ViewOf(pGrid)) {
        // Taken once before the first click, so both clicks land on the same point even if the
        // first one scrolls the grid.
        const QPoint pos = CellCentre(view, nCol, nRow);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pos);
    }
}

void CGridTest::ClickCellArrow(CWnd* pGrid, long nCol, long nRow)
{
    if (QvGridView* view = ViewOf(pGrid)) {
        const QRect rect = view->CellRect(nCol, nRow);
        // Aims half a cell height in from the right edge: a cell from x 100 that is 80 wide and 20
        // high has right() 179, so the click falls at x 169.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - rect.height() / 2, rect.center().y()));
    }
}

void CGridTest::RightClickCell(CWnd* pGrid, long nCol, long nRow)
{
    if (QvGridView* view = ViewOf(pGrid))
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, CellCentre(view, nCol, nRow));
}

void CGridTest::DragCells(CWnd* pGrid, long nCol, long nRow, long nToCol, long nToRow)
{
    QvGridView* view = ViewOf(pGrid);
    if (!view)
        return;
    const QPoint to = CellCentre(view, nToCol, nToRow);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, CellCentre(view, nCol, nRow));
    // A move has no button of its own, hence NoButton, but lists the left one as held, which marks
    // it as a drag. sendEvent delivers it at once, before the release below.
    QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
}

void CGridTest::DragColumnEdge(CWnd* pGrid, long nCol, int dx)
{
    QvGridView* view = ViewOf(pGrid);
    if (!view)
        return;
    const QRect header = view->CellRect(nCol, 0);
    // QRect::right() is the last pixel inside, so one more is the boundary itself: a header at x
    // 40, 60 wide, ends at 99 and is grabbed at 100. A negative dx drags to the left.
    const QPoint from(header.right() + 1, header.center().y());
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
}

void CGridTest::PressKeypadDecimal(CWnd* pGrid)
{
    QvGridView* view = ViewOf(pGrid);
    if (!view)
        return;
    QWidget* target = view->Editor() ? view->Editor() : view;
    QTest::keyClick(target, Qt::Key_Period, Qt::KeypadModifier);
}

void CGridTest::TypeChar(CWnd* pGrid, char ch)
{
    QvGridView* view = ViewOf(pGrid);
    if (!view)
        return;
    QWidget* target = view->Editor() ? view->Editor() : view;
    // An editable combo takes its typing in its inner line edit; one without a line edit gets the
    // key itself.
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
        target = combo->lineEdit();
    QTest::keyClick(target, ch);
}

bool CGridTest::HasEditor(CWnd* pGrid)
{
    QvGridView* view = ViewOf(pGrid);
    return view && view->Editor();
}

CString CGridTest::EditorText(CWnd* pGrid)
{
    QvGridView* view = ViewOf(pGrid);
    QWidget* editor = view ? view->Editor() : nullptr;
    // qobject_cast passes null through, so a missing view or editor ends in the empty text below,
    // the same as an empty editor; HasEditor tells them apart.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return CString(edit->text().toStdString());
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return CString(combo->currentText().toStdString());
    return CString();
}

bool CGridTest::HasOpenList()
{
    return QApplication::activePopupWidget() != nullptr;
}

void CGridTest::ChooseEditorItem(CWnd* pGrid, int nIndex)
{
    QvGridView* view = ViewOf(pGrid);
    if (auto* combo = qobject_cast<QComboBox*>(view ? view->Editor() : nullptr)) {
        combo->setCurrentIndex(nIndex);
        // Setting the index in code does not emit activated, which Qt keeps for the user's choice,
        // so it is emitted by hand, after the index is in place for its handlers.
        emit combo->activated(nIndex);
    }
}

int CGridTest::ColumnPixels(CWnd* pGrid, long nCol)
{
    QvGridView* view = ViewOf(pGrid);
    return view ? view->ColPixels(nCol) : 0;
}

bool CGridTest::HeaderFits(CWnd* pGrid, long nCol)
{
    QvGridView* view = ViewOf(pGrid);
    return view && view->HeaderTextShown(nCol, 0) == view->HeaderText(nCol, 0);
}

bool CGridTest::CellFits(CWnd* pGrid, long nCol, long nRow)
{
    QvGridView* view = ViewOf(pGrid);
    return view && view->CellTextFits(nCol, nRow);
}

CString CGridTest::ClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? CString(clipboard->text().toStdString()) : CString();
}

long CGridTest::RenderOffscreen(CWnd* pGrid)
{
    QvGridView* view = ViewOf(pGrid);
    if (!view)
        return 0;
    const QPixmap picture = view->grab();
    // Counts the pixmap's device pixels: a 300 by 200 view at a pixel ratio of 2 gives 600 * 400 =
    // 240000.
    return long(picture.width()) * picture.height();
}

CUiTest::Picture CGridTest::CellPicture(CWnd* pGrid, long nCol, long nRow)
{
    QvGridView* view = ViewOf(pGrid);
    const QRect cell = view ? view->CellRect(nCol, nRow) : QRect();
    // Also covers a missing view, whose default QRect is empty, so view is not null below.
    if (cell.isEmpty())
        return {};
    return QvTestPicture(view->viewport()->grab(cell).toImage());
}

bool CGridTest::CellSeenIn(CWnd* pGrid, long nCol, long nRow, CWnd* pWindow)
{
    QvGridView* view = ViewOf(pGrid);
    QWidget* outer = QvWindow::WidgetOf(pWindow);
    // A scroll area shows its content only in its viewport, so its frame and scroll bars must not
    // count as visible space.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(outer))
        outer = area->viewport();
    const QRect cell = view ? view->CellRect(nCol, nRow).intersected(view->viewport()->rect()) : QRect();
    if (!outer || cell.isEmpty())
        return false;
    const QRect global(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    // Both rectangles are in screen coordinates, and the whole shown part must lie inside: an
    // outer area covering y 100 to 399 does not contain a part covering y 390 to 409.
    return QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size()).contains(global);
}
