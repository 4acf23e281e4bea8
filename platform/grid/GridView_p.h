#pragma once
// Private to the platform (names Qt): QvGridView, the window of the
// spreadsheet grid. It draws a CGridModel that it owns and turns the
// user's keys and mouse into the model's operations: moving the active
// cell, selecting blocks, editing a cell in place with the editor of its
// type, resizing columns and copying the selection.

#include "platform/grid/GridModel.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <memory>

class QComboBox;
class QLineEdit;

class QvGridView : public QAbstractScrollArea {
public:
    explicit QvGridView(QWidget* parent = nullptr);
    ~QvGridView() override;

    CGridModel& Model() { return *m_model; }

    // Where a cell lies in the viewport; empty when it is not shown.
    QRect CellRect(long nCol, long nRow) const;
    // The cell at a point of the viewport: column and row, 0 for the
    // headers, -1 outside the grid.
    void CellAt(const QPoint& pos, long& nCol, long& nRow) const;
    // The check box drawn in a check cell.
    static QRect CheckBoxRect(const QRect& cell);
    // Pixels of a column and a row.
    int ColPixels(long nCol) const;
    int RowPixels(long nRow) const;
    // The editor of the cell being edited, if any.
    QWidget* Editor() const;
    // A header cell's text (its own, else the column's letters or the
    // row's number), and as much of it as its cell shows.
    QString HeaderText(long nCol, long nRow) const;
    QString HeaderTextShown(long nCol, long nRow) const;
    // Whether a plain cell's text is shown whole, not cut short.
    bool CellTextFits(long nCol, long nRow) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Where the grid's focus is: the active cell, so that a form that
    // scrolls shows that cell when the focus comes to the grid, not the
    // middle of a grid taller than the form.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    enum class Drag { None, Cells, Rows, Cols, Resize };

    void OnModelChanged(UINT nWhat);
    void ApplyFont();
    void UpdateScrollBars();
    void EnsureActiveVisible();
    long LastVisibleRow() const;
    long LastVisibleCol() const;
    int ColLeft(long nCol) const; // x of a shown column, -1 when not shown
    int RowTop(long nRow) const;  // y of a shown row, -1 when not shown
    // The column whose right edge in the header row lies at x, else -1.
    long ResizeColAt(const QPoint& pos) const;

    void PaintCell(QPainter& p, long nCol, long nRow, const QRect& rect);
    void PaintHeader(QPainter& p, long nCol, long nRow, const QRect& rect);
    void PaintNotice(QPainter& p);

    // Keys outside edit mode; true when handled.
    bool NavigationKey(int key, Qt::KeyboardModifiers mods);
    // In a dialog the keys that would take the active cell past the
    // grid's first or last cell leave the grid, once the text typed there
    // is taken: Tab and Shift+Tab to the next or previous control, Enter
    // to the dialog (its default button).
    // True when the key was at such an edge (it left, or the text was
    // refused and it stays).
    bool LeaveDialogGrid(int key, Qt::KeyboardModifiers mods);
    void MoveOrExtend(long nCols, long nRows, bool bExtend);
    // A typed character outside edit mode.
    void TypeCharacter(QChar ch);
    // Fires the key events of a key; false when the owner dropped it.
    bool FireKeyDown(QKeyEvent* key);
    // The character the owner lets through (null: dropped).
    QChar FireKeyPress(QChar ch);
    bool AcceptsChar(long nType, QChar ch) const;
    // The character a key enters in the active cell: a point typed into a
    // number cell is the grid's decimal sign.
    QChar CellChar(QChar ch) const;

    // Whether the cell shows the drop-down arrow of the active combo cell.
    bool ShowsComboArrow(long nCol, long nRow) const;
    // The active cell's edit ended by Escape: no arrow until the user works
    // the grid again.
    void EscapeComboCell();
    void StartEditor(const CString& text, bool bEnterMode, bool bPopup);
    void CloseEditor();
    void PlaceEditor();
    bool EditorKey(QKeyEvent* key);
    void PushEditState();

    std::unique_ptr<CGridModel> m_model;
    QFont m_gridFont;
    int m_charWidth = 7;
    QPointer<QLineEdit> m_edit;
    QPointer<QComboBox> m_combo;
    bool m_bEnterMode = false;   // editing began by typing: arrows leave the cell
    bool m_bSyncing = false;     // the view sets the editor or scroll bars itself
    bool m_bForwarding = false;  // a key goes from the grid to its editor
    // The active combo cell whose edit Escape ended: it shows no arrow, and
    // the next Escape goes on to the grid's parent (a dialog's Cancel).
    long m_escapedCol = -1, m_escapedRow = -1;
    Drag m_drag = Drag::None;
    long m_anchorCol = 1, m_anchorRow = 1; // where a block selection started
    long m_extentCol = 1, m_extentRow = 1; // its moving corner
    bool m_bBlockMade = false;
    long m_resizeCol = -1;
    int m_resizeLeft = 0;
};

// The decimal sign of number cells for a key of the numeric keypad.
inline bool QvIsKeypadDecimal(int key, Qt::KeyboardModifiers mods)
{
    return (mods & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
}
