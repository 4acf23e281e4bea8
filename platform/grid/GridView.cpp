/*
 * Draws a CGridModel in a scroll area and turns keys, mouse events and editor input into calls on
 * it. The model holds the cells, active cell, selection, scroll position and edit text; what it
 * changes comes back through its change sink to OnModelChanged, which refreshes the scroll bars,
 * the editor and the picture. One editor at most, m_edit or m_combo, stands over the active cell:
 * StartEditor makes it once the model has begun the edit, and the model's end of the edit removes
 * it. m_bSyncing is set while the view itself writes to its scroll bars or editor, so that their
 * signals are not taken for the user's input.
 */
#include "platform/grid/GridView_p.h"

#include "platform/core/ValueScope.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvKeys_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextMargin = 3;
constexpr int kHeaderMargin = 2;
constexpr int kResizeGrip = 3;
constexpr QRgb kGridLine = 0xFFC8C8C8;

// A COLORREF keeps red in its lowest byte, the reverse of a QRgb, so the bytes are taken apart
// here: 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromColorRef(COLORREF cr)
{
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}

// The column letters of a header without a text: A ... Z, AA ...
QString ColumnLetters(long nCol)
{
    // There is no letter for zero, hence the n - 1 in both places. 28 gives B (27 % 26 = 1), then
    // n = 27 / 26 = 1 gives A in front: AB. 26 gives Z and stops. A column below 1 gives an empty
    // text.
    QString s;
    for (long n = nCol; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(char('A' + (n - 1) % 26)));
    return s;
}

// The shift value of the key events: the one modifier's key, or the sum.
short ShiftValue(Qt::KeyboardModifiers mods)
{
    const bool shift = mods & Qt::ShiftModifier, control = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    const int count = int(shift) + int(control) + int(alt);
    // One key alone is told by its constant; two or more are added up as bits, so Shift+Alt gives
    // 1 + 4 = 5. No modifier gives 0.
    if (count == 1)
        return shift ? GRIDSHIFT_SHIFT : control ? GRIDSHIFT_CONTROL : GRIDSHIFT_ALT;
    return short((shift ? 1 : 0) + (control ? 2 : 0) + (alt ? 4 : 0));
}

// The columns and the rows are two axes of the same kind: item 0 (the
// headers) always shown, then the items from the first one scrolled to;
// px gives the pixels of an item.

// Where item n starts; -1 when it is not shown within limit.
template <class Px>
int AxisStart(long n, long first, long count, int limit, Px px)
{
    // Item 0 does not scroll, so it starts at 0 whatever the first item shown is.
    if (n == 0)
        return 0;
    if (n < first || n > count)
        return -1;
    // With item 0 at 40 pixels, the others at 20 and the first shown being 5, item 7 starts at 40
    // + 20 + 20 = 80. The walk stops once it is past the limit, so a far item costs no more than a
    // screenful of steps.
    int x = px(0);
    for (long i = first; i < n && x <= limit; ++i)
        x += px(i);
    return x <= limit ? x : -1;
}

// The last item shown, wholly or in part, within limit.
template <class Px>
long AxisLast(long first, long count, int limit, Px px)
{
    // When all the items fit, the loop ends with i one past the count, and the minimum brings it
    // back to the last item; with no items the result is 0.
    int x = px(0);
    long i = first;
    for (; i <= count; ++i) {
        x += px(i);
        if (x >= limit)
            break;
    }
    return std::min(i, count);
}

// The item at pos; -1 past the last one.
template <class Px>
long AxisAt(int pos, long first, long count, Px px)
{
    // A drag can carry the pointer beyond the left or upper edge, where the position is negative
    // and no item lies.
    if (pos < 0)
        return -1;
    int x = px(0);
    if (pos < x)
        return 0;
    // An item without width cannot be hit: it leaves x where it was, and pos was already found not
    // to lie before that x.
    for (long i = first; i <= count; ++i) {
        x += px(i);
        if (pos < x)
            return i;
    }
    return -1;
}

// The cell Tab (bForward) or Shift+Tab goes to from the active cell, row by
// row: cells locked against editing are passed over. False when no cell
// that is not locked lies before the grid's end (its start).
bool NextTabStop(CGridModel& model, bool bForward, long& rCol, long& rRow)
{
    // The search moves one cell a round and wraps at the row's end: with 3 columns, forward from
    // column 3 of row 2 comes to column 1 of row 3, and backward from column 1 of row 2 to column
    // 3 of row 1. rCol and rRow are written only when a cell is found.
    const long cols = model.GetColCount(), rows = model.GetRowCount();
    long c = model.GetActiveCol(), r = model.GetActiveRow();
    for (;;) {
        // The direction is tested before the step in both conditions, so a round changes c in one
        // direction only.
        if (bForward && ++c > cols) {
            c = 1;
            ++r;
        } else if (!bForward && --c < 1) {
            c = cols;
            --r;
        }
        // A grid without columns ends the search here too; without that test the locks of cells
        // that do not exist would be asked for.
        if (cols < 1 || r < 1 || r > rows)
            return false;
        // A row not yet shown learns its locks from the owner first.
        model.FetchRows(r, r);
        if (!model.Cells().IsLocked(c, r)) {
            rCol = c;
            rRow = r;
            return true;
        }
    }
}

} // namespace

// The model gets its three callbacks before the font is applied. ApplyFont comes last and sets
// m_charWidth, the unit that the column widths and the text measure divide or multiply by.
QvGridView::QvGridView(QWidget* parent) : QAbstractScrollArea(parent), m_model(std::make_unique<CGridModel>())
{
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button held are needed for the resize cursor over the header's grips.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself, so a background painted before it would be
    // wasted.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_model->SetChangeSink([this](UINT nWhat) { OnModelChanged(nWhat); });
    m_model->SetClipboardWriter([](const CString& text) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(ToQt(text));
    });
    // A header is read in a cell narrowed by its margins.
    m_model->SetTextMeasure([this](const CString& text) {
        // The model counts column widths in characters, so the pixels are turned back into them: a
        // text of 66 pixels and the two margins of 2 make 70, which is 10 characters of 7 pixels.
        const int pixels = QFontMetrics(m_gridFont, viewport()).horizontalAdvance(ToQt(text)) + 2 * kHeaderMargin;
        return double(pixels) / double(m_charWidth);
    });
    ApplyFont();
}

// The callbacks for changes and for measuring hold this view, and the model is destroyed only
// after this body has run. Emptying them first keeps the model from calling into a view that is
// half gone.
QvGridView::~QvGridView()
{
    m_model->SetChangeSink({});
    m_model->SetClipboardWriter({});
    m_model->SetTextMeasure({});
}

// ---------------------------------------------------------------------------
// Geometry

void QvGridView::ApplyFont()
{
    // The face "MS Sans Serif" stands for the application's own font family, and with size 8 for
    // its size as well. With that face and size 10 the family stays and only the size is set; any
    // other face sets both. The four style flags are set in every case.
    const CGridFont& f = m_model->GetFont();
    QFont font = QApplication::font();
    if (f.face != "MS Sans Serif")
        font.setFamily(ToQt(f.face));
    if (f.face != "MS Sans Serif" || f.size != 8.0)
        font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strike);
    font.setUnderline(f.underline);
    m_gridFont = font;
    setFont(font);
    // The widths count characters of the grid's font as the forms count
    // theirs: the average of the alphabet (the font's own average is for
    // a narrower mix of text).
    m_charWidth = std::max(1, int(QvDialogBaseUnits(font).cx));
}

// Widths are in characters and may have fractions: 8.5 characters of 7 pixels are 59.5, rounded to
// 60. Painting, hit testing and scrolling all measure columns through this method, so they agree
// to the pixel.
int QvGridView::ColPixels(long nCol) const
{
    return int(std::lround(m_model->GetColWidth(nCol) * m_charWidth));
}

// Row heights are in points, 72 to the inch: 12.75 points at 96 dots per inch are 17 pixels. The
// result is at least 1, so even a row of height 0 moves the walks over the rows forward.
int QvGridView::RowPixels(long nRow) const
{
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    return std::max(1, int(std::lround(m_model->GetRowHeight(nRow) * dpi / 72.0)));
}

// The left edge in viewport pixels, or -1 when the column is scrolled off to the left, does not
// exist or starts beyond the right edge. RowTop does the same for the rows.
int QvGridView::ColLeft(long nCol) const
{
    return AxisStart(nCol, m_model->GetLeftCol(), m_model->GetColCount(), viewport()->width(),
                     [this](long c) { return ColPixels(c); });
}

int QvGridView::RowTop(long nRow) const
{
    return AxisStart(nRow, m_model->GetTopRow(), m_model->GetRowCount(), viewport()->height(),
                     [this](long r) { return RowPixels(r); });
}

// An empty rectangle means that the cell is not shown, and callers test for that. The rectangle of
// a cell cut off by the viewport's edge is given whole, so callers that need the visible part
// intersect it themselves.
QRect QvGridView::CellRect(long nCol, long nRow) const
{
    const int x = ColLeft(nCol), y = RowTop(nRow);
    if (x < 0 || y < 0)
        return QRect();
    return QRect(x, y, ColPixels(nCol), RowPixels(nRow));
}

// Header cells come back as column or row 0, and a place outside the cells as -1; the two axes are
// found independently, so one can be -1 and the other valid.
void QvGridView::CellAt(const QPoint& pos, long& nCol, long& nRow) const
{
    nCol = AxisAt(pos.x(), m_model->GetLeftCol(), m_model->GetColCount(), [this](long c) { return ColPixels(c); });
    nRow = AxisAt(pos.y(), m_model->GetTopRow(), m_model->GetRowCount(), [this](long r) { return RowPixels(r); });
}

// The box follows the row's height between 7 and 13 pixels: a row of 17 gives 13, one of 14 gives
// 10, one of 9 gives 7. PaintCell draws this rectangle and mousePressEvent tests it, so the
// clickable area is the box that is seen.
QRect QvGridView::CheckBoxRect(const QRect& cell)
{
    const int side = std::max(7, std::min(13, cell.height() - 4));
    return QRect(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
}

// The grip is the 3 pixels on both sides of a column's right edge, within the header row. The row
// header column has none, because the first edge tested is that of the first data column shown.
// Where grips of narrow columns overlap, the column further left wins.
long QvGridView::ResizeColAt(const QPoint& pos) const
{
    if (pos.y() < 0 || pos.y() >= RowPixels(0))
        return -1;
    int x = ColPixels(0);
    for (long c = m_model->GetLeftCol(); c <= m_model->GetColCount() && x <= viewport()->width(); ++c) {
        x += ColPixels(c);
        if (std::abs(pos.x() - x) <= kResizeGrip)
            return c;
    }
    return -1;
}

long QvGridView::LastVisibleRow() const
{
    return AxisLast(m_model->GetTopRow(), m_model->GetRowCount(), viewport()->height(),
                    [this](long r) { return RowPixels(r); });
}

long QvGridView::LastVisibleCol() const
{
    return AxisLast(m_model->GetLeftCol(), m_model->GetColCount(), viewport()->width(),
                    [this](long c) { return ColPixels(c); });
}

// Row-wise and column-wise scrolling: a scroll bar's value is the first
// data row or column shown.
void QvGridView::UpdateScrollBars()
{
    // Setting a range or a value makes the scroll area call scrollContentsBy; the flag keeps these
    // values, which come from the model, from being sent back to it.
    const CFlagScope syncing(m_bSyncing);
    // The page is reckoned with the height of row 1 for all the rows. A viewport of 220 pixels
    // with a header of 20 and rows of 17 holds 11 whole rows; the model is told 12, counting the
    // one cut off at the bottom.
    const int rowPx = std::max(1, RowPixels(1));
    const long pageRows = std::max(1, (viewport()->height() - RowPixels(0)) / rowPx);
    m_model->SetViewport(m_model->GetTopRow(), pageRows + 1);
    // The greatest value puts the last row at the bottom of a full page: 100 rows with 11 to a
    // page give 1 to 90, and from 90 on rows 90 to 100 are shown. A grid shorter than a page gets
    // the range 1 to 1, which hides the bar.
    verticalScrollBar()->setRange(1, int(std::max(1L, m_model->GetRowCount() - pageRows + 1)));
    verticalScrollBar()->setPageStep(int(pageRows));
    verticalScrollBar()->setValue(int(m_model->GetTopRow()));
    // The last columns that fit the width decide how far the grid scrolls.
    long fit = 0;
    // Columns differ in width, so the count that fits is taken from the right end backwards. If
    // the last 4 of 10 fit, the range is 1 to 7. When not even the last one fits, the page step is
    // still 1.
    int width = viewport()->width() - ColPixels(0);
    for (long c = m_model->GetColCount(); c >= 1 && width >= ColPixels(c); --c, ++fit)
        width -= ColPixels(c);
    horizontalScrollBar()->setRange(1, int(std::max(1L, m_model->GetColCount() - fit + 1)));
    horizontalScrollBar()->setPageStep(int(std::max(1L, fit)));
    horizontalScrollBar()->setValue(int(m_model->GetLeftCol()));
}

// The pixel distances are ignored because the bars count rows and columns. The new values go to
// the model, and the picture follows from the change it reports.
void QvGridView::scrollContentsBy(int, int)
{
    if (m_bSyncing)
        return;
    m_model->ScrollTo(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

namespace {

// The first row or column to show so that `index` is shown whole: `first` if that already
// shows it, else the one that puts it at the far edge. `extent` is the viewport's size less
// the fixed header and `index` itself.
template <typename Pixels>
long FirstShowing(long index, long first, int extent, Pixels pixels)
{
    // An item before the first one shown becomes the first itself, which puts it right after the
    // header.
    if (index < first)
        return index;
    // Going back from the item, as many earlier ones are taken as fit before it: for item 12 with
    // 60 pixels left and items of 20, these are 11, 10 and 9, so 9 is the answer unless the view
    // already starts later. An item larger than the viewport has a negative extent, so none is
    // taken and its start is shown.
    long lowest = index;
    while (lowest > 1 && extent >= pixels(lowest - 1))
        extent -= pixels(--lowest);
    return std::max(first, lowest);
}

// A form that shows only part of the grid (a window narrower than the
// form) scrolls so that the cell, as far as the grid shows it, is seen.
void ShowInForm(QWidget* viewport, const QRect& cell)
{
    constexpr int kMargin = 4;
    // What the grid itself cuts off cannot be brought into view by the form, so only the visible
    // part of the cell counts, and a cell that is not shown moves nothing.
    const QRect shown = cell.intersected(viewport->rect());
    if (shown.isEmpty())
        return;
    // The nearest scroll area around the grid is used, and no further one is scrolled. The grid is
    // not a QScrollArea itself, so it is passed over on the way up.
    for (QWidget* w = viewport->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(viewport))
            continue;
        // ensureVisible counts in the coordinates of the scrolled widget. Half the cell's size and
        // 4 pixels are given as margins around its centre: a cell of 60 by 20 asks for 34 and 14,
        // so the whole cell comes into view and not just its middle.
        const QPoint centre = viewport->mapTo(area->widget(), shown.center());
        area->ensureVisible(centre.x(), centre.y(), shown.width() / 2 + kMargin, shown.height() / 2 + kMargin);
        return;
    }
}

} // namespace

// Tells input methods where the text goes: the visible part of the active cell, moved from the
// viewport's coordinates to the grid's. While the active cell is out of view the base class
// answers.
QVariant QvGridView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        const QRect cell = CellRect(m_model->GetActiveCol(), m_model->GetActiveRow()).intersected(viewport()->rect());
        if (!cell.isEmpty())
            return QRect(viewport()->mapTo(this, cell.topLeft()), cell.size());
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

// Both directions are worked out before the model is told, so that a move across and down is one
// scroll. The space handed to FirstShowing is what remains beside the fixed header and the active
// cell.
void QvGridView::EnsureActiveVisible()
{
    const long row = m_model->GetActiveRow(), col = m_model->GetActiveCol();
    const auto rowPixels = [this](long n) { return RowPixels(n); };
    const auto colPixels = [this](long n) { return ColPixels(n); };
    const long top = FirstShowing(row, m_model->GetTopRow(), viewport()->height() - RowPixels(0) - RowPixels(row), rowPixels);
    const long left = FirstShowing(col, m_model->GetLeftCol(), viewport()->width() - ColPixels(0) - ColPixels(col), colPixels);
    m_model->ScrollTo(top, left);
}

// A new size changes how many rows and columns fit, and an open editor may have come into view or
// gone out of it.
void QvGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    PlaceEditor();
}

void QvGridView::OnModelChanged(UINT nWhat)
{
    // nWhat can carry several changes at once, and their order here matters: the font and the
    // widths come first, because bringing the active cell into view reckons in pixels.
    if (nWhat & GRIDCHG_LAYOUT) {
        ApplyFont();
        UpdateScrollBars();
    }
    if (nWhat & GRIDCHG_ACTIVE)
        EnsureActiveVisible();
    // The scroll bars are set after the active cell was brought into view, so they show the
    // position it ended at.
    if (nWhat & (GRIDCHG_SCROLLED | GRIDCHG_LAYOUT | GRIDCHG_ACTIVE))
        UpdateScrollBars();
    // Ending an edit in the model is what closes the editor; the methods that call EndEdit rely on
    // this branch and do not remove the widget themselves.
    if (nWhat & GRIDCHG_EDITOR) {
        if (!m_model->IsEditing()) {
            CloseEditor();
        } else if (m_edit && m_edit->text() != ToQt(m_model->GetEditText())) {
            // The text is written only when it differs, since setText moves the cursor to the end
            // and would do so after each typed character. The flag keeps the cursor signal of this
            // write from going back to the model as an edit.
            const CFlagScope syncing(m_bSyncing);
            m_edit->setText(ToQt(m_model->GetEditText()));
        }
    }
    PlaceEditor();
    // While the model holds back redrawing, the editor is still kept in place, but no repaint is
    // asked for.
    if (!m_model->IsRedrawHeld())
        viewport()->update();
}

// ---------------------------------------------------------------------------
// Painting

void QvGridView::paintEvent(QPaintEvent*)
{
    // The rows about to be shown are asked for first.
    m_model->FetchRows(m_model->GetTopRow(), LastVisibleRow());
    QPainter p(viewport());
    p.setFont(m_gridFont);
    p.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const int width = viewport()->width(), height = viewport()->height();
    // The last row is worked out again and not kept from the fetch above, so the loops go by the
    // rows as they stand after it.
    const long lastRow = LastVisibleRow(), lastCol = LastVisibleCol();
    int y = RowPixels(0);
    // Both loops start at the scrolled position and at the header's edge, and add up the sizes as
    // they go; cells outside the viewport are neither read nor drawn.
    for (long r = m_model->GetTopRow(); r <= lastRow && y < height; ++r) {
        int x = ColPixels(0);
        for (long c = m_model->GetLeftCol(); c <= lastCol && x < width; ++c) {
            PaintCell(p, c, r, QRect(x, y, ColPixels(c), RowPixels(r)));
            x += ColPixels(c);
        }
        PaintHeader(p, 0, r, QRect(0, y, ColPixels(0), RowPixels(r)));
        y += RowPixels(r);
    }
    // The column headers are drawn after the cells and the corner after both, so the fixed parts
    // lie on top.
    int x = ColPixels(0);
    for (long c = m_model->GetLeftCol(); c <= lastCol && x < width; ++c) {
        PaintHeader(p, c, 0, QRect(x, 0, ColPixels(c), RowPixels(0)));
        x += ColPixels(c);
    }
    PaintHeader(p, 0, 0, QRect(0, 0, ColPixels(0), RowPixels(0)));
    // The active cell's frame.
    const QRect active = CellRect(m_model->GetActiveCol(), m_model->GetActiveRow());
    // An open editor covers the cell, so the frame is left out then.
    if (!active.isEmpty() && !Editor()) {
        // The frame is black with the focus and grey without it. The pen is 2 pixels wide and
        // centred on the outline, so the rectangle is drawn in by 1 to keep the frame inside the
        // cell.
        p.setPen(QPen(hasFocus() ? QColor(Qt::black) : QColor(Qt::darkGray), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(active.adjusted(1, 1, -1, -1));
    }
    // The notice comes last because it has to cover the cells and the active cell's frame.
    PaintNotice(p);
}

// Draws one cell from the background up: colour, grid lines, then either the check box or the
// text. Colours and type come from the cells, the text from the model.
void QvGridView::PaintCell(QPainter& p, long nCol, long nRow, const QRect& rect)
{
    const CGridCells& cells = m_model->Cells();
    QColor back = FromColorRef(cells.GetBackColor(nCol, nRow));
    // A selected cell mixes two parts of its own colour with one part of the highlight, so a
    // coloured cell can still be told apart: 255 with a highlight of 0 gives 170.
    if (m_model->IsSelected(nCol, nRow)) {
        const QColor hi = palette().color(QPalette::Highlight);
        back = QColor((back.red() * 2 + hi.red()) / 3, (back.green() * 2 + hi.green()) / 3, (back.blue() * 2 + hi.blue()) / 3);
    }
    p.fillRect(rect, back);
    p.setPen(QColor::fromRgb(kGridLine));
    // Each cell draws only its right and bottom line, which lie inside its rectangle; its left and
    // top line belong to the neighbours.
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    const long type = cells.GetType(nCol, nRow);
    const QString text = ToQt(m_model->GetCellText(nCol, nRow));
    const QRect inner = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    p.setPen(FromColorRef(cells.GetForeColor(nCol, nRow)));
    // A check cell shows no text: the text "1" draws the tick, and any other text leaves the box
    // empty.
    if (type == GRIDCELL_CHECK) {
        const QRect box = CheckBoxRect(rect);
        p.setBrush(Qt::white);
        p.setPen(QColor(Qt::darkGray));
        // An outline drawn with a thin pen is one pixel larger than its rectangle each way, so the
        // rectangle is shrunk to stay within the box that a click is tested against.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (text == QLatin1String("1")) {
            p.setPen(QPen(FromColorRef(cells.GetForeColor(nCol, nRow)), 2));
            const QPolygon tick({QPoint(box.left() + 2, box.center().y()), QPoint(box.center().x() - 1, box.bottom() - 3),
                                 QPoint(box.right() - 2, box.top() + 2)});
            p.drawPolyline(tick);
        }
        return;
    }
    const Qt::Alignment align = (type == GRIDCELL_NUMBER ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    QRect textRect = inner;
    if (ShowsComboArrow(nCol, nRow)) {
        // The drop-down arrow of the active combo cell.
        const int side = std::min(rect.height() - 4, 12);
        const QRect arrow(rect.right() - side - 2, rect.center().y() - side / 2, side, side);
        const QPolygon tri({QPoint(arrow.left() + 2, arrow.top() + side / 3), QPoint(arrow.right() - 2, arrow.top() + side / 3),
                            QPoint(arrow.center().x(), arrow.bottom() - side / 3)});
        // The arrow needs another brush and no pen; restoring them gives the text below the cell's
        // own colour again.
        p.save();
        p.setBrush(QColor(Qt::darkGray));
        p.setPen(Qt::NoPen);
        p.drawPolygon(tri);
        p.restore();
        // The text ends before the arrow, so a long one is shortened instead of running under it.
        textRect.setRight(arrow.left() - 1);
    }
    p.drawText(textRect, int(align), p.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

// The notice lies over the first data rows, across the columns shown, so
// that it is read before any cell.
void QvGridView::PaintNotice(QPainter& p)
{
    const QString notice = ToQt(m_model->GetNotice());
    if (notice.isEmpty())
        return;
    const int left = ColPixels(0), top = RowPixels(0);
    // The band reaches to the end of the columns shown, or as far as the text needs if the columns
    // are narrower, but not beyond the viewport; a notice too long even for that is shortened.
    int columnsRight = left;
    for (long c = m_model->GetLeftCol(); c <= LastVisibleCol() && columnsRight < viewport()->width(); ++c)
        columnsRight += ColPixels(c);
    QFont bold = p.font();
    bold.setBold(true);
    // The extra 4 * 3 + 8 = 20 pixels cover the insets of the text, 7 on the left and 3 on the
    // right, and leave 10 to spare. A text of 200 pixels beside a row header of 40 thus ends the
    // band at 260.
    const int textRight = left + QFontMetrics(bold).horizontalAdvance(notice) + 4 * kTextMargin + 8;
    const int right = std::min(viewport()->width(), std::max(columnsRight, textRight));
    // The band is two data rows high, or higher when the bold text needs it. The width is kept at
    // 1 or more for a viewport narrower than the row headers.
    const QRect band(left, top, std::max(right - left, 1), std::max(2 * RowPixels(1), QFontMetrics(bold).height() + 8));
    p.save();
    p.fillRect(band, palette().color(QPalette::ToolTipBase));
    p.setPen(QColor(Qt::darkGray));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band.adjusted(0, 0, -1, -1));
    p.setFont(bold);
    p.setPen(palette().color(QPalette::ToolTipText));
    const QRect inner = band.adjusted(kTextMargin + 4, 0, -kTextMargin, 0);
    p.drawText(inner, int(Qt::AlignLeft | Qt::AlignVCenter), p.fontMetrics().elidedText(notice, Qt::ElideRight, inner.width()));
    p.restore();
}

// Draws a column header (row 0), a row header (column 0) or the corner, where both are 0.
void QvGridView::PaintHeader(QPainter& p, long nCol, long nRow, const QRect& rect)
{
    QColor back = FromColorRef(m_model->GetHeaderColor());
    const bool current = (nRow == 0 && nCol == m_model->GetActiveCol()) || (nCol == 0 && nRow == m_model->GetActiveRow());
    // The headers of the active cell's column and row are darkened to point it out; the corner
    // keeps its colour.
    if (current && (nCol > 0 || nRow > 0))
        back = back.darker(112);
    p.fillRect(rect, back);
    // Light lines above and on the left, then dark ones on the right and below, make the header
    // look raised. The dark ones are drawn last and so own the shared corner pixels.
    p.setPen(back.lighter(130));
    p.drawLine(rect.topLeft(), rect.topRight());
    p.drawLine(rect.topLeft(), rect.bottomLeft());
    p.setPen(back.darker(150));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(rect.adjusted(kHeaderMargin, 0, -kHeaderMargin, 0), Qt::AlignCenter, HeaderTextShown(nCol, nRow));
}

// The model's text comes first. Without one a column shows its letters and a row its number, while
// the corner stays empty.
QString QvGridView::HeaderText(long nCol, long nRow) const
{
    const QString text = ToQt(m_model->GetCellText(nCol, nRow));
    if (text.isEmpty() && nRow == 0 && nCol > 0)
        return ColumnLetters(nCol);
    if (text.isEmpty() && nCol == 0 && nRow > 0)
        return QString::number(nRow);
    return text;
}

// A row header has the width of column 0, whatever its row; a column header has that of its own
// column. The margins taken off are the ones PaintHeader leaves.
QString QvGridView::HeaderTextShown(long nCol, long nRow) const
{
    const int width = (nRow == 0 ? ColPixels(nCol) : ColPixels(0)) - 2 * kHeaderMargin;
    return QFontMetrics(m_gridFont, viewport()).elidedText(HeaderText(nCol, nRow), Qt::ElideRight, width);
}

// Compares the whole text with the room between the margins PaintCell uses. The room the drop-down
// arrow takes in an active combo cell is not counted.
bool QvGridView::CellTextFits(long nCol, long nRow) const
{
    const int room = ColPixels(nCol) - 2 * kTextMargin;
    return QFontMetrics(m_gridFont, viewport()).horizontalAdvance(ToQt(m_model->GetCellText(nCol, nRow))) <= room;
}

// ---------------------------------------------------------------------------
// Keys

bool QvGridView::FireKeyDown(QKeyEvent* key)
{
    // The result says whether the key goes on. A key without a virtual key code is not reported
    // and goes on; for the others a 0 from the model means that the key is used up.
    const UINT vk = QvVirtualKeyFromQt(key->key());
    if (!vk)
        return true;
    return m_model->KeyDown(short(vk), ShiftValue(key->modifiers())) != 0;
}

QChar QvGridView::FireKeyPress(QChar ch)
{
    // The model may hand back another character than the one typed, and callers go on with that
    // one. The null character tells them that the key is used up.
    const short left = m_model->KeyPress(short(ch.unicode()));
    return left > 0 ? QChar(char16_t(left)) : QChar();
}

bool QvGridView::AcceptsChar(long nType, QChar ch) const
{
    // A number cell takes digits, signs, an exponent letter and the model's decimal sign. The
    // characters are judged one at a time; whether they form a number is not looked at here.
    if (nType != GRIDCELL_NUMBER)
        return true;
    return ch.isDigit() || ch == u'+' || ch == u'-' || ch == u'e' || ch == u'E' || ch == QChar(m_model->GetDecimalSign());
}

bool QvGridView::event(QEvent* event)
{
    // Tab moves between the cells as in a spreadsheet; the toolkit would
    // move the focus out of the grid.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to the toolkit. Other Tabs count as handled whatever
        // keyPressEvent does with them, so the focus cannot move on by itself.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

QChar QvGridView::CellChar(QChar ch) const
{
    const long type = m_model->Cells().GetType(m_model->GetActiveCol(), m_model->GetActiveRow());
    return type == GRIDCELL_NUMBER && ch == u'.' ? QChar(m_model->GetDecimalSign()) : ch;
}

void QvGridView::keyPressEvent(QKeyEvent* event)
{
    // Keys sent to the grid while its editor is open belong to the editor;
    // a key the editor left comes up here and goes on to the grid's parent.
    if (QWidget* editor = Editor()) {
        // An editable combo box takes its text in an inner line edit, so the key has to go there
        // and not to the box.
        QWidget* target = m_combo && m_combo->lineEdit() ? m_combo->lineEdit() : editor;
        QWidget* focus = QApplication::focusWidget();
        // A forwarded key that the editor leaves travels up through its parents and arrives here
        // again. Without this test it would be sent to the editor once more, and so on without
        // end.
        if (m_bForwarding || (focus && focus != this && isAncestorOf(focus))) {
            event->ignore();
            return;
        }
        const CFlagScope forwarding(m_bForwarding);
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                       ushort(event->count()));
        QApplication::sendEvent(target, &copy);
        return;
    }
    // Any other key ends the effect of an earlier Escape, so the arrow shows again and the next
    // Escape is once more for the cell.
    const bool escape = event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier);
    if (!escape)
        m_escapedCol = m_escapedRow = -1;
    // The model is told of the key before the view does anything with it, and can use it up.
    if (!FireKeyDown(event))
        return;
    // A combo cell shows its arrow while it is active, as a cell being
    // edited: Escape ends that edit first, as in an open editor, and only
    // a further Escape goes on to the parent (a dialog's Cancel).
    if (escape && ShowsComboArrow(m_model->GetActiveCol(), m_model->GetActiveRow())) {
        EscapeComboCell();
        return;
    }
    if (NavigationKey(event->key(), event->modifiers())) {
        // The cell the key went to is seen, in the grid and in its form.
        ShowInForm(viewport(), CellRect(m_model->GetActiveCol(), m_model->GetActiveRow()));
        return;
    }
    QString text = event->text();
    // The decimal key of the keypad gives the model's decimal sign, whatever character the
    // keyboard layout puts on it.
    if (QvIsKeypadDecimal(event->key(), event->modifiers()))
        text = QChar(m_model->GetDecimalSign());
    // Control characters such as those of Enter or Escape are not printable and do not start an
    // edit, and neither do letters held with Ctrl or Alt.
    if (!text.isEmpty() && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TypeCharacter(CellChar(text[0]));
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void QvGridView::MoveOrExtend(long nCols, long nRows, bool bExtend)
{
    // A plain move drops the selection. The extent is read back from the model afterwards and not
    // reckoned, because the active cell may not have gone as far as asked.
    if (!bExtend) {
        m_model->ClearSelection();
        m_model->MoveActiveBy(nCols, nRows);
        m_extentCol = m_model->GetActiveCol();
        m_extentRow = m_model->GetActiveRow();
        return;
    }
    // In an extension the active cell is the fixed corner and the extent the moving one. Without a
    // selection the extent starts at the active cell.
    if (m_model->GetSelection().empty()) {
        m_extentCol = m_model->GetActiveCol();
        m_extentRow = m_model->GetActiveRow();
    }
    // The upper bound is raised to 1 for an empty grid, since std::clamp requires bounds in order.
    // From active cell (2, 3), Shift+Right twice and Shift+Down once bring the extent to (4, 4)
    // and select columns 2 to 4 of rows 3 and 4.
    m_extentCol = std::clamp(m_extentCol + nCols, 1L, std::max(1L, m_model->GetColCount()));
    m_extentRow = std::clamp(m_extentRow + nRows, 1L, std::max(1L, m_model->GetRowCount()));
    const long c = m_model->GetActiveCol(), r = m_model->GetActiveRow();
    // Minimum and maximum put the corners in order, as the extent may lie before the active cell.
    m_model->ExtendSelection({std::min(c, m_extentCol), std::min(r, m_extentRow), std::max(c, m_extentCol),
                              std::max(r, m_extentRow)});
    m_model->FinishSelection();
}

// In a dialog, Enter on the last row and Tab or Shift+Tab with no cell left to go to are meant for
// the dialog. True means that the key is used up, false that the caller moves within the grid.
bool QvGridView::LeaveDialogGrid(int key, Qt::KeyboardModifiers mods)
{
    QWidget* dialog = window();
    if (!qobject_cast<QDialog*>(dialog))
        return false;
    const bool last = m_model->GetActiveRow() >= m_model->GetRowCount();
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter)
                       && !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    long stopCol = 0, stopRow = 0;
    // The search for a cell runs only for the key concerned, and only its success counts; the
    // place found is not used here. Shift+Tab has to come in as Key_Backtab to be seen.
    const bool forward = key == Qt::Key_Tab && !NextTabStop(*m_model, true, stopCol, stopRow);
    const bool backward = key == Qt::Key_Backtab && !NextTabStop(*m_model, false, stopCol, stopRow);
    if (!(enter && last) && !forward && !backward)
        return false;
    // When the model does not take the active cell's text, the key is used up and the focus stays
    // on that cell.
    if (!m_model->CommitActiveCell())
        return true;
    if (enter) {
        // The dialog gets an Enter of its own, which it treats as if pressed outside the grid, for
        // its default button.
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(dialog, &press);
    } else {
        focusNextPrevChild(forward);
    }
    return true;
}

bool QvGridView::NavigationKey(int key, Qt::KeyboardModifiers mods)
{
    const bool shift = mods & Qt::ShiftModifier, control = mods & Qt::ControlModifier;
    // Shift+Tab can arrive under either key code; from here on only Key_Backtab stands for going
    // back.
    if (key == Qt::Key_Tab && shift)
        key = Qt::Key_Backtab;
    // The moves below are relative, so they are reckoned from the place the active cell had before
    // the key.
    const long col = m_model->GetActiveCol(), row = m_model->GetActiveRow();
    const long page = std::max(1L, m_model->GetPageRows() - 1);
    // Leaving a dialog's grid comes before the moves, as the same keys would otherwise stay inside
    // it.
    if (LeaveDialogGrid(key, mods))
        return true;
    switch (key) {
    case Qt::Key_Left: MoveOrExtend(-1, 0, shift); return true;
    case Qt::Key_Right: MoveOrExtend(1, 0, shift); return true;
    case Qt::Key_Up: MoveOrExtend(0, -1, shift); return true;
    case Qt::Key_Down: MoveOrExtend(0, 1, shift); return true;
    // The step is cut to the rows there are: from row 5 a page of 10 becomes 4 and ends on row 1.
    // Page Down is cut at the last row the same way.
    case Qt::Key_PageUp: MoveOrExtend(0, -std::min(page, row - 1), shift); return true;
    case Qt::Key_PageDown: MoveOrExtend(0, std::min(page, m_model->GetRowCount() - row), shift); return true;
    // The distance to column 1 is 1 - col, so -3 from column 4. Ctrl adds the distance to the
    // first row, and for End to the last.
    case Qt::Key_Home: MoveOrExtend(1 - col, control ? 1 - row : 0, shift); return true;
    case Qt::Key_End:
        MoveOrExtend(m_model->GetColCount() - col, control ? m_model->GetRowCount() - row : 0, shift);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter on a combo cell that can be edited is not a move, so it is handed back to the
        // caller.
        if (m_model->Cells().GetType(col, row) == GRIDCELL_COMBO && m_model->CanEdit(col, row) && control)
            return false;
        // Shift turns the direction of Enter and does not extend a selection, hence the fixed
        // false.
        MoveOrExtend(0, shift ? -1 : 1, false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Tab passes over the cells locked against editing (nothing typed
        // there would go anywhere); with none left it goes on as at the
        // grid's end.
        m_model->ClearSelection();
        const bool forward = key == Qt::Key_Tab;
        long stopCol = 0, stopRow = 0;
        // With no free cell left the step is a plain one with wrapping: from column 3 of 3 forward
        // it is -2 columns and +1 row, and from column 1 backward +2 columns and -1 row.
        if (NextTabStop(*m_model, forward, stopCol, stopRow))
            m_model->MoveActiveBy(stopCol - col, stopRow - row);
        else if (forward && col < m_model->GetColCount())
            m_model->MoveActiveBy(1, 0);
        else if (forward)
            m_model->MoveActiveBy(1 - col, 1);
        else if (col > 1)
            m_model->MoveActiveBy(-1, 0);
        else if (row > 1)
            m_model->MoveActiveBy(m_model->GetColCount() - 1, -1);
        return true;
    }
    case Qt::Key_F2:
        // F2 edits the text that is there, not in enter mode, so Left and Right move within the
        // text. F4 below does the same for a combo cell and opens its list.
        if (m_model->Cells().GetType(col, row) != GRIDCELL_CHECK)
            StartEditor(m_model->GetCellText(col, row), false, false);
        return true;
    case Qt::Key_F4:
        if (m_model->Cells().GetType(col, row) == GRIDCELL_COMBO)
            StartEditor(m_model->GetCellText(col, row), false, true);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_model->CanEdit(col, row) && m_model->Cells().GetType(col, row) != GRIDCELL_CHECK) {
            // Delete empties the cell by beginning and ending an edit in the model, without an
            // editor. Backspace opens one with an empty text, ready for typing.
            if (key == Qt::Key_Delete) {
                if (m_model->BeginEdit(CString()))
                    m_model->EndEdit(true);
            } else {
                StartEditor(CString(), true, false);
            }
        }
        return true;
    case Qt::Key_A:
        // Without Ctrl the key is a letter like the others; false lets keyPressEvent type it into
        // the cell.
        if (!control)
            return false;
        // A block of -1 on all sides is the whole grid, as a click on the corner selects it.
        m_model->SelectBlock({-1, -1, -1, -1}, false);
        m_model->FinishSelection();
        return true;
    case Qt::Key_C:
    case Qt::Key_Insert:
        if (!control)
            return false;
        m_model->CopySelection();
        return true;
    default:
        return false;
    }
}

void QvGridView::TypeCharacter(QChar ch)
{
    const long col = m_model->GetActiveCol(), row = m_model->GetActiveRow();
    // The character is reported before the cell is asked whether it can be edited, so the owner
    // hears of typing in a locked cell too.
    ch = FireKeyPress(ch);
    if (ch.isNull() || !m_model->CanEdit(col, row))
        return;
    const long type = m_model->Cells().GetType(col, row);
    if (type == GRIDCELL_CHECK) {
        if (ch == u' ')
            m_model->ToggleCheck();
        return;
    }
    if (type == GRIDCELL_COMBO && !m_model->Cells().IsComboEditable(col, row)) {
        // A letter chooses the next item that begins with it.
        const std::vector<CString>& items = m_model->Cells().GetItems(col, row);
        const long n = long(items.size());
        const long current = m_model->Cells().GetItemIndex(col, row);
        // The search starts after the current item, goes round and comes to the current one last,
        // so repeating a letter walks through its items. Adding n keeps the index valid with no
        // item chosen: -1 + 1 + 5 over 5 items gives 0. Without items the loop does not run.
        for (long i = 1; i <= n; ++i) {
            const long k = (current + i + n) % n;
            if (ToQt(items[std::size_t(k)]).startsWith(ch, Qt::CaseInsensitive)) {
                m_model->ChooseItem(k);
                break;
            }
        }
        // Space opens the list with the current text.
        if (ch == u' ')
            StartEditor(m_model->GetCellText(col, row), false, true);
        return;
    }
    if (!AcceptsChar(type, ch))
        return;
    // The typed character replaces the cell's text, and enter mode lets Left and Right leave the
    // cell.
    StartEditor(FromQt(QString(ch)), true, false);
}

// ---------------------------------------------------------------------------
// The cell editors

QWidget* QvGridView::Editor() const
{
    if (m_edit)
        return m_edit;
    return m_combo;
}

// True for the active cell alone, if it is a combo cell that can be edited and Escape was not just
// pressed on it. keyPressEvent asks the same question to decide whether Escape is for the cell, so
// what is drawn and what the key does agree.
bool QvGridView::ShowsComboArrow(long nCol, long nRow) const
{
    return nCol == m_model->GetActiveCol() && nRow == m_model->GetActiveRow() &&
           (nCol != m_escapedCol || nRow != m_escapedRow) && m_model->Cells().GetType(nCol, nRow) == GRIDCELL_COMBO &&
           m_model->CanEdit(nCol, nRow);
}

// Remembers the cell by its place, so the arrow is hidden for this cell only. The next key other
// than Escape, a click or a new edit forgets it.
void QvGridView::EscapeComboCell()
{
    m_escapedCol = m_model->GetActiveCol();
    m_escapedRow = m_model->GetActiveRow();
    viewport()->update();
}

// text is what the edit starts with, bEnterMode lets Left and Right end it, and bPopup opens a
// combo cell's list. Nothing happens while another editor is open.
void QvGridView::StartEditor(const CString& text, bool bEnterMode, bool bPopup)
{
    const long col = m_model->GetActiveCol(), row = m_model->GetActiveRow();
    if (Editor() || !m_model->CanEdit(col, row))
        return;
    const long type = m_model->Cells().GetType(col, row);
    // The model begins the edit before there is a widget, and if it refuses, none is made. The
    // widget then takes its text from the model and not from the argument.
    if (type == GRIDCELL_CHECK || !m_model->BeginEdit(text))
        return;
    m_escapedCol = m_escapedRow = -1;
    // The cell is scrolled into view first, since PlaceEditor hides the editor of a cell that is
    // not shown.
    EnsureActiveVisible();
    m_bEnterMode = bEnterMode;
    // Filling the new editor moves its cursor and fires signals; until this method returns,
    // PushEditState ignores them.
    const CFlagScope syncing(m_bSyncing);
    if (type == GRIDCELL_COMBO) {
        auto* combo = new QComboBox(viewport());
        for (const CString& item : m_model->Cells().GetItems(col, row))
            combo->addItem(ToQt(item));
        const bool editable = m_model->Cells().IsComboEditable(col, row);
        combo->setEditable(editable);
        if (editable) {
            // Enter would otherwise add the typed text to the list as a new item.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->setText(ToQt(m_model->GetEditText()));
            combo->lineEdit()->installEventFilter(this);
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { PushEditState(); });
        }
        combo->setCurrentIndex(int(m_model->Cells().GetItemIndex(col, row)));
        // Choosing the index put the item's own text into the line edit, so the text of the edit
        // is set once more; without this a character typed to open the editor would be lost.
        if (editable)
            combo->lineEdit()->setText(ToQt(m_model->GetEditText()));
        combo->setFont(m_gridFont);
        // The box, its line edit and its list can each receive the keys, so all of them are
        // filtered.
        combo->installEventFilter(this);
        combo->view()->installEventFilter(this);
        // This signal comes from the user's choice alone, not from the setCurrentIndex above. The
        // item's text is read before the edit ends, because ending it closes the editor and clears
        // m_combo.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            if (!m_combo || index < 0)
                return;
            m_model->SetEditState(FromQt(m_combo->itemText(index)), 0, 0);
            m_model->EndEdit(true);
            setFocus();
        });
        m_combo = combo;
    } else {
        auto* edit = new QLineEdit(viewport());
        edit->setFrame(false);
        edit->setFont(m_gridFont);
        edit->setAlignment((type == GRIDCELL_NUMBER ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        edit->setText(ToQt(m_model->GetEditText()));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { PushEditState(); });
        // textEdited stays silent when only the cursor moves, but the model also keeps the
        // selection, so cursor moves are reported as well.
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { PushEditState(); });
        m_edit = edit;
    }
    PlaceEditor();
    QWidget* editor = Editor();
    editor->show();
    editor->setFocus();
    // The list opens last, because it takes its position from the box, which has to be placed and
    // shown by then.
    if (m_combo && bPopup)
        m_combo->showPopup();
    viewport()->update();
}

void QvGridView::PushEditState()
{
    if (m_bSyncing)
        return;
    // A combo box that is not editable has no line edit, so there is no text or cursor to hand
    // over.
    QLineEdit* edit = m_edit ? m_edit.data() : m_combo ? m_combo->lineEdit() : nullptr;
    if (!edit)
        return;
    // Without a selection the cursor's place is given with length 0, as selectionStart is -1 then.
    const long start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const long length = edit->hasSelectedText() ? long(edit->selectedText().size()) : 0;
    // The selection in bytes of the UTF-8 text, as the owner counts.
    const QString text = edit->text();
    // Characters outside ASCII take more than one byte: in "für" with the ü selected, the start is
    // 1 and the length 2, and a cursor after the ü is at 3.
    const long byteStart = long(text.left(int(start)).toUtf8().size());
    const long byteLength = long(text.mid(int(start), int(length)).toUtf8().size());
    m_model->SetEditState(FromQt(text), byteStart, byteLength);
}

void QvGridView::CloseEditor()
{
    QWidget* editor = Editor();
    if (!editor)
        return;
    // The focus is asked for before anything is hidden, because hiding the editor moves it
    // elsewhere. Only an editor that had it gives it back to the grid.
    const bool hadFocus = editor->hasFocus() || (m_combo && m_combo->lineEdit() && m_combo->lineEdit()->hasFocus());
    // The list is a window of its own: it would stay up until the combo
    // box is deleted.
    if (m_combo)
        m_combo->hidePopup();
    // The pointers are cleared before the editor is hidden, so the focus event that causes finds
    // no editor and does not end the edit a second time.
    m_edit = nullptr;
    m_combo = nullptr;
    editor->removeEventFilter(this);
    editor->hide();
    // The edit is often ended from within the editor's own key or signal, so the widget must
    // outlive that call and is deleted later by the event loop.
    editor->deleteLater();
    if (hadFocus)
        setFocus();
    viewport()->update();
}

void QvGridView::PlaceEditor()
{
    QWidget* editor = Editor();
    if (!editor)
        return;
    const QRect rect = CellRect(m_model->GetActiveCol(), m_model->GetActiveRow());
    // An editor scrolled out of view is only hidden; the edit goes on, and the editor is shown
    // again when its cell comes back.
    if (rect.isEmpty()) {
        editor->hide();
        return;
    }
    // A combo box may be higher than its row and then grows downwards: a hint of 24 in a row of 17
    // adds 7 pixels. A line edit stays 1 pixel inside the cell, so the lines around it remain
    // visible.
    editor->setGeometry(m_combo ? rect.adjusted(0, 0, 0, std::max(0, editor->sizeHint().height() - rect.height())) : rect.adjusted(1, 1, -1, -1));
    editor->show();
}

// Keys in the editor: the owner sees each key and character first; keys
// that leave the cell end the edit and move.
bool QvGridView::EditorKey(QKeyEvent* key)
{
    // True keeps the key from the editor, false lets the editor handle it. A key used up by the
    // owner does not reach the editor.
    if (!FireKeyDown(key))
        return true;
    const int k = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    switch (k) {
    case Qt::Key_Escape:
        // The text is dropped, and the cell then counts as escaped, so a further Escape in the
        // grid goes on to the parent.
        m_model->EndEdit(false);
        EscapeComboCell();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While the list is open, Enter chooses its item, which ends the edit through the
        // activated signal.
        if (m_combo && m_combo->view()->isVisible())
            return false;
        // The edit ends before the active cell moves, so that the text goes to the cell it was
        // typed in. The other keys that leave the cell keep the same order.
        m_model->EndEdit(true);
        if (!LeaveDialogGrid(k, mods))
            MoveOrExtend(0, shift ? -1 : 1, false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_model->EndEdit(true);
        NavigationKey(k, mods);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A box without typed text uses Up and Down to change its item.
        if (m_combo && !m_combo->isEditable())
            return false;
        m_model->EndEdit(true);
        MoveOrExtend(0, k == Qt::Key_Up ? -1 : 1, false);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // In enter mode Left and Right leave the cell; otherwise they move the cursor within the
        // text.
        if (!m_bEnterMode)
            return false;
        m_model->EndEdit(true);
        MoveOrExtend(k == Qt::Key_Left ? -1 : 1, 0, false);
        return true;
    default:
        break;
    }
    QString text = key->text();
    if (QvIsKeypadDecimal(k, mods))
        text = QChar(m_model->GetDecimalSign());
    if (text.isEmpty() || !text[0].isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The model gets the text and selection as they are before the character, so the owner judges
    // it against the current state.
    PushEditState();
    const QChar ch = FireKeyPress(CellChar(text[0]));
    const long type = m_model->Cells().GetType(m_model->GetActiveCol(), m_model->GetActiveRow());
    if (ch.isNull() || !AcceptsChar(type, ch))
        return true;
    if (QLineEdit* edit = m_edit ? m_edit.data() : m_combo ? m_combo->lineEdit() : nullptr) {
        // The character the owner returned goes in, replacing any selection. True then keeps the
        // typed one from being added by the editor too.
        edit->insert(QString(ch));
        PushEditState();
        return true;
    }
    return false;
}

bool QvGridView::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the open list closes it and ends the edit as Escape in the
    // cell does: no list is left behind to show again in the grid of the
    // next record.
    if (m_combo && watched == m_combo->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The list is closed while m_combo still points to it; ending the edit clears the pointer.
        m_combo->hidePopup();
        m_model->EndEdit(false);
        EscapeComboCell();
        setFocus();
        return true;
    }
    // A letter typed into the open list of a cell that takes no typed text
    // does what it does on the cell, however the list was opened: the list
    // closes, and the owner sees the key before it chooses an item.
    if (m_combo && !m_combo->isEditable() && watched == m_combo->view() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Space is left to the list and not taken as the start of an item.
        if (!text.isEmpty() && text[0].isPrint() && text[0] != u' ' &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_combo->hidePopup();
            // The edit is dropped first, because TypeCharacter works on a cell without an open
            // editor: it chooses the item directly in the model.
            m_model->EndEdit(false);
            setFocus();
            if (FireKeyDown(key))
                TypeCharacter(CellChar(text[0]));
            return true;
        }
    }
    const bool isEditor = watched == m_edit.data() || watched == m_combo.data() ||
                          (m_combo && watched == m_combo->lineEdit());
    if (!isEditor)
        return QAbstractScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return EditorKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        // The focus went out of the grid: the text stays in the cell.
        QWidget* focus = QApplication::focusWidget();
        const bool inside = focus && (focus == this || isAncestorOf(focus));
        // The open list is a window of its own and takes the focus, which does not mean that the
        // user has left the cell.
        const bool popup = m_combo && m_combo->view()->isVisible();
        if (!inside && !popup && m_model->IsEditing()) {
            // A grid on its way out (hidden, closed) only ends the edit.
            if (isVisible())
                m_model->CommitActiveCell();
            else
                m_model->EndEdit(true);
        }
    }
    // Events other than keys are only watched; the editor still gets them.
    return false;
}

void QvGridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The focus went out of the grid (not into its editor or a menu): a
    // text typed and not yet handed over goes to the owner.
    QWidget* focus = QApplication::focusWidget();
    // When the focus goes to the editor nothing is handed over, and while an editor is open its
    // own focus event in eventFilter sees to it.
    const bool inside = focus && (focus == this || isAncestorOf(focus));
    if (!inside && !Editor() && isVisible() && event->reason() != Qt::PopupFocusReason)
        m_model->CommitActiveCell();
    // The active cell's frame changes its colour with the focus.
    viewport()->update();
}

// ---------------------------------------------------------------------------
// The mouse

void QvGridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    long col, row;
    CellAt(pos, col, row);
    // An open editor keeps the focus for now; its edit is ended further down, if the click turns
    // out to need that.
    if (!hasFocus() && !Editor())
        setFocus(Qt::MouseFocusReason);
    m_escapedCol = m_escapedRow = -1;
    if (event->button() == Qt::RightButton) {
        // A right click inside the selection leaves it alone, so that a menu can act on it;
        // elsewhere the clicked cell becomes the active one first.
        if (col >= 1 && row >= 1 && !m_model->IsSelected(col, row)) {
            m_model->ClearSelection();
            m_model->MoveActiveCell(col, row);
        }
        m_model->RightClick(col, row, pos.x(), pos.y());
        return;
    }
    // The grip of the last column lies partly past the grid's cells.
    const long resize = event->button() == Qt::LeftButton ? ResizeColAt(pos) : -1;
    if (resize < 0 && (event->button() != Qt::LeftButton || col < 0 || row < 0))
        return;
    // The text typed so far is kept in its cell before the click changes the active cell or a
    // width.
    if (m_model->IsEditing())
        m_model->EndEdit(true);
    if (resize >= 0) {
        m_drag = Drag::Resize;
        m_resizeCol = resize;
        // The left edge stays where it is while the column is dragged, so the width is the
        // pointer's distance from it.
        m_resizeLeft = ColLeft(resize);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Tells mouseReleaseEvent whether this press or its drag made a block that has to be finished.
    m_bBlockMade = false;
    if (col == 0 || row == 0) {
        // Whole rows, whole columns or (the corner) the whole grid.
        m_drag = col == 0 && row == 0 ? Drag::None : col == 0 ? Drag::Rows : Drag::Cols;
        // Without Shift the active cell goes to the row's or column's first cell, so clicking the
        // header of row 5 makes (1, 5) active. With Shift it stays and is the fixed end.
        if (!shift)
            m_model->MoveActiveCell(col == 0 ? 1 : col, row == 0 ? 1 : row);
        m_anchorCol = shift ? m_model->GetActiveCol() : col;
        m_anchorRow = shift ? m_model->GetActiveRow() : row;
        // -1 stands for the full extent of an axis. With row 3 active, Shift and a click on the
        // header of row 7 give columns -1 to -1 and rows 3 to 7.
        const CGridBlock block = col == 0 && row == 0 ? CGridBlock{-1, -1, -1, -1}
                                 : col == 0 ? CGridBlock{-1, std::min(m_anchorRow, row), -1, std::max(m_anchorRow, row)}
                                            : CGridBlock{std::min(m_anchorCol, col), -1, std::max(m_anchorCol, col), -1};
        // Ctrl+Shift stretches the block the Ctrl click began, as with cells.
        if (shift && control)
            m_model->ExtendSelection(block);
        else
            m_model->SelectBlock(block, control);
        m_bBlockMade = true;
        // The corner starts no drag, so its selection is finished at once; the others are finished
        // when the button is released.
        if (m_drag == Drag::None)
            m_model->FinishSelection();
        return;
    }
    m_drag = Drag::Cells;
    // Shift spans a block from the active cell to the clicked one and leaves the active cell where
    // it is, also as the anchor of a drag that follows.
    if (shift) {
        m_extentCol = col;
        m_extentRow = row;
        const long c = m_model->GetActiveCol(), r = m_model->GetActiveRow();
        m_anchorCol = c;
        m_anchorRow = r;
        m_model->ExtendSelection({std::min(c, col), std::min(r, row), std::max(c, col), std::max(r, row)});
        m_bBlockMade = true;
        return;
    }
    if (!control)
        m_model->ClearSelection();
    // Taken before the move, because a combo cell opens its list only on a click that finds it
    // active already: before that it showed no arrow.
    const bool wasActive = col == m_model->GetActiveCol() && row == m_model->GetActiveRow();
    // If the model refuses to move, the click ends here and no drag begins.
    if (!wasActive && !m_model->MoveActiveCell(col, row)) {
        m_drag = Drag::None;
        return;
    }
    m_anchorCol = m_extentCol = col;
    m_anchorRow = m_extentRow = row;
    if (control) {
        // With Ctrl even a single cell is a block, added to the ones already selected.
        m_model->SelectBlock({col, row, col, row}, true);
        m_bBlockMade = true;
    }
    m_model->Click(col, row);
    const QRect rect = CellRect(col, row);
    // Only the box toggles, not the whole cell. For a combo cell the zone that opens the list is
    // as wide as the row is high: in a row of 17 it starts 17 pixels before the right edge and the
    // arrow 14, so the arrow lies within it.
    if (m_model->Cells().GetType(col, row) == GRIDCELL_CHECK && CheckBoxRect(rect).contains(pos))
        m_model->ToggleCheck();
    else if (wasActive && m_model->Cells().GetType(col, row) == GRIDCELL_COMBO && pos.x() >= rect.right() - rect.height())
        StartEditor(m_model->GetCellText(col, row), false, true);
}

void QvGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        viewport()->setCursor(ResizeColAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    if (m_drag == Drag::Resize) {
        // The width is kept to tenths of a character: 75 pixels at 7 to the character are 10.71,
        // stored as 10.7. A pointer left of the column's edge gives 0.
        const double width = std::max(0, pos.x() - m_resizeLeft) / double(m_charWidth);
        m_model->PutIndexed(GRID_COLWIDTH, m_resizeCol, std::round(width * 10.0) / 10.0);
        return;
    }
    long col, row;
    CellAt(pos, col, row);
    // The pointer moves many times within one cell, so the selection is extended only when another
    // cell is reached. Headers and places outside the cells leave it as it was.
    if (m_drag == Drag::Cells && col >= 1 && row >= 1 && (col != m_extentCol || row != m_extentRow)) {
        m_extentCol = col;
        m_extentRow = row;
        m_model->ExtendSelection({std::min(m_anchorCol, col), std::min(m_anchorRow, row), std::max(m_anchorCol, col),
                                  std::max(m_anchorRow, row)});
        m_bBlockMade = true;
    } else if (m_drag == Drag::Rows && row >= 1) {
        // The anchor may lie on either side of the pointer, so the order is settled anew at each
        // move.
        m_model->ExtendSelection({-1, std::min(m_anchorRow, row), -1, std::max(m_anchorRow, row)});
    } else if (m_drag == Drag::Cols && col >= 1) {
        m_model->ExtendSelection({std::min(m_anchorCol, col), -1, std::max(m_anchorCol, col), -1});
    }
}

void QvGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag is over before the selection is finished, so whatever that sets off finds no drag
    // going on. A plain click on a cell made no block and finishes nothing.
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag != Drag::Resize && drag != Drag::None && m_bBlockMade)
        m_model->FinishSelection();
}

void QvGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    long col, row;
    CellAt(event->position().toPoint(), col, row);
    if (event->button() != Qt::LeftButton || col < 0 || row < 0)
        return;
    // Double clicks on headers are reported too, but open no editor.
    m_model->DoubleClick(col, row);
    // The active cell is compared after the report, so the editor opens only if the clicked cell
    // is still the active one. A combo cell opens with its list down.
    if (col >= 1 && row >= 1 && col == m_model->GetActiveCol() && row == m_model->GetActiveRow() &&
        m_model->Cells().GetType(col, row) != GRIDCELL_CHECK)
        StartEditor(m_model->GetCellText(col, row), false, m_model->Cells().GetType(col, row) == GRIDCELL_COMBO);
}

bool QvGridView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        long col, row;
        CellAt(help->pos(), col, row);
        CString tip;
        // The tip is tied to the cell's rectangle, so it disappears when the pointer leaves the
        // cell. Without a tip for this place, one still shown is taken down.
        if (col >= 0 && row >= 0 && m_model->QueryTip(col, row, tip))
            QToolTip::showText(help->globalPos(), ToQt(tip), viewport(), CellRect(col, row));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
