/*
 * Implements the tree control on top of a Qt tree widget. CTreeCtrl's methods find the widget with
 * TreeOf and treat an HTREEITEM as the address of a QTreeWidgetItem, whose data roles hold the
 * images, check box state and caller's data. In the other direction QvTreeWidget turns Qt's events
 * into calls of the control's handlers, which can refuse a selection, an expansion or a label
 * edit. Selection changes by mouse, keyboard or program meet in ChangeCurrent; deletion raises
 * m_nDeleting so that the selection moves Qt makes meanwhile are not reported one by one.
 */
#include "platform/ui/tree/TreeCtrl.h"

#include "platform/core/ValueScope.h"
#include "platform/ui/QvBitmap_p.h"
#include "platform/ui/QvKeys_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/ole/QvOleData_p.h"
#include "platform/ui/tree/QvTreeWidget_p.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <vector>
#include <functional>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Values kept in column 0 of each item. kStateRole is 0 for no check box, otherwise 1 or 2 as last
// set by SetItemState.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;
constexpr int kStateRole = Qt::UserRole + 3;
constexpr int kDataRole = Qt::UserRole + 4;
// Pixels of this colour in an image strip are made transparent by IconAt.
constexpr QRgb kMaskColour = qRgb(0, 128, 128);

// Null while the control has no window, which the methods below answer with FALSE, null or 0.
QvTreeWidget* TreeOf(const CTreeCtrl* pTree)
{
    return dynamic_cast<QvTreeWidget*>(QvWindow::WidgetOf(pTree));
}

QTreeWidgetItem* ItemOf(HTREEITEM hItem)
{
    return QvTreeWidget::ItemOf(hItem);
}

HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return QvTreeWidget::HandleOf(item);
}

// The TVI_ values are markers, not addresses; a handle must pass this test before ItemOf's result
// is dereferenced.
bool IsRealItem(HTREEITEM hItem)
{
    return hItem && hItem != TVI_ROOT && hItem != TVI_FIRST && hItem != TVI_LAST;
}

// The only change of the current item goes through the tree, which asks
// the control first; the selection always is the current item.
class QvTreeSelection : public QItemSelectionModel {
public:
    QvTreeSelection(QAbstractItemModel* model, QvTreeWidget* tree) : QItemSelectionModel(model, tree), m_tree(tree) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        // Anything but the current index or a call from MakeCurrent is turned into a request to
        // the tree, which may refuse it.
        if (index == currentIndex() || m_bOwn) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        m_tree->ChangeCurrent(m_tree->itemFromIndex(index));
    }
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        // Qt's view also selects directly on clicks and keys. Those calls are dropped, or a
        // refused item would be highlighted without being current.
        if (m_bOwn)
            QItemSelectionModel::select(selection, command);
    }
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (m_bOwn)
            QItemSelectionModel::select(index, command);
    }
    // Makes the index current and the only one selected.
    void MakeCurrent(const QModelIndex& index)
    {
        // The base class selects through the virtual select above, which lets the call pass only
        // while this flag is set.
        CFlagScope own(m_bOwn);
        QItemSelectionModel::setCurrentIndex(index, index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                                    : QItemSelectionModel::Clear);
    }

private:
    QvTreeWidget* m_tree;
    bool m_bOwn = false;
};

} // namespace

QvTreeWidget::QvTreeWidget(QWidget* parent) : QvRepaintedItemView<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // A stretched section would hold the column to the width of the view; updateGeometries needs
    // to make it wider.
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // ChangeCurrent and DeleteSubtree cast the selection model to this class without a check, so
    // it must stay installed.
    setSelectionModel(new QvTreeSelection(model(), this));
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { OnExpandedOrCollapsed(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { OnExpandedOrCollapsed(item, false); });
}

void QvTreeWidget::updateGeometries()
{
    QTreeWidget::updateGeometries();
    // Once for a burst of changes (a whole tree opened at once).
    if (m_bFitPending)
        return;
    m_bFitPending = true;
    // Runs once control is back in the event loop, and not at all if the widget has gone by then.
    QTimer::singleShot(0, this, [this] {
        m_bFitPending = false;
        // A view of 200 pixels with labels needing 320 gets a column of 320 and scrolls; with
        // labels needing 120 it gets 200. The width is set only when it differs, so the geometry
        // update that follows from it comes to rest.
        const int width = std::max(viewport()->width(), sizeHintForColumn(0));
        if (columnWidth(0) != width)
            setColumnWidth(0, width);
    });
}

CTreeCtrl* QvTreeWidget::Ctrl() const
{
    return dynamic_cast<CTreeCtrl*>(QvWindow::FromWidget(this));
}

void QvTreeWidget::SetImageStrip(const QImage& strip, int cx)
{
    m_strip = strip;
    m_cx = cx > 0 ? cx : 16;
    // The cached icons were cut from the previous strip.
    m_icons.clear();
    setIconSize(QSize(m_cx, std::max(1, std::min(m_strip.height(), 64))));
}

QIcon QvTreeWidget::IconAt(int index)
{
    // A strip 70 pixels wide with images of 16 has indices 0 to 3; the remainder of 6 is no image.
    // Outside that range the item gets an empty icon.
    if (m_strip.isNull() || index < 0 || index >= m_strip.width() / m_cx)
        return QIcon();
    auto it = m_icons.find(index);
    if (it == m_icons.end()) {
        // Converted to a format with alpha, because a masked pixel is written as 0, fully
        // transparent. The comparison ignores the alpha of the source. Each index is cut once and
        // then served from m_icons.
        QImage image = m_strip.copy(index * m_cx, 0, m_cx, m_strip.height()).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (kMaskColour & 0xFFFFFF))
                    image.setPixel(x, y, 0);
        it = m_icons.emplace(index, QIcon(QPixmap::fromImage(image))).first;
    }
    return it->second;
}

void QvTreeWidget::ShowImage(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int role = item == currentItem() ? kSelectedImageRole : kImageRole;
    item->setIcon(0, IconAt(item->data(0, role).toInt()));
}

// Asks OnSelChanging, where a nonzero answer refuses, then moves the selection and reports it with
// OnSelChanged. A null item clears the selection. While items are being deleted the control is
// neither asked nor told; DeleteSubtree reports the outcome at its end.
bool QvTreeWidget::ChangeCurrent(QTreeWidgetItem* item)
{
    QTreeWidgetItem* old = currentItem();
    if (item == old)
        return true;
    CTreeCtrl* pCtrl = Ctrl();
    if (!IsDeleting() && pCtrl && pCtrl->OnSelChanging(HandleOf(old), HandleOf(item)))
        return false;
    // Must come before ShowImage, which picks the selected or the normal image by comparing with
    // the current item.
    static_cast<QvTreeSelection*>(selectionModel())->MakeCurrent(item ? indexFromItem(item) : QModelIndex());
    ShowImage(old);
    ShowImage(item);
    if (!IsDeleting() && pCtrl)
        pCtrl->OnSelChanged(HandleOf(old), HandleOf(item));
    if (!IsDeleting())
        SingleExpand(old, item);
    return true;
}

void QvTreeWidget::SingleExpand(QTreeWidgetItem* old, QTreeWidgetItem* item)
{
    CTreeCtrl* pCtrl = Ctrl();
    if (!pCtrl || !(pCtrl->GetStyle() & TVS_SINGLEEXPAND) || !item)
        return;
    // The handler may destroy the tree, so no member is touched afterwards until this is checked.
    const QPointer<QvTreeWidget> alive(this);
    const UINT nAnswer = pCtrl->OnSingleExpand(HandleOf(old), HandleOf(item));
    if (!alive)
        return;
    // The old branch: the old item and its parents below the first one
    // that also holds the new item.
    if (old && !(nAnswer & TVNRET_SKIPOLD)) {
        // With the old item C in A/B/C and the new one D in A/D, newLine is D, A: C and B are
        // collapsed and A stays open. If the new item lies below the old one, nothing is
        // collapsed. The new item is already current here, so collapsing the old branch does not
        // move the selection.
        std::vector<QTreeWidgetItem*> newLine;
        for (QTreeWidgetItem* at = item; at; at = at->parent())
            newLine.push_back(at);
        for (QTreeWidgetItem* at = old; at && std::find(newLine.begin(), newLine.end(), at) == newLine.end(); at = at->parent())
            at->setExpanded(false);
    }
    if (!(nAnswer & TVNRET_SKIPNEW))
        item->setExpanded(true);
}

int QvTreeWidget::IndexAmongSiblings(QTreeWidgetItem* item) const
{
    // Qt gives a top-level item no parent; its siblings are the children of the invisible root.
    QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    // A kept index still holds unless items came or went before it.
    if (const auto kept = m_siblingIndex.find(item); kept != m_siblingIndex.end()) {
        // If an item was inserted in front, a kept index of 3 now finds another child there, and
        // the search below replaces it with 4.
        const int index = kept->second;
        if (index < parent->childCount() && parent->child(index) == item)
            return index;
    }
    const int index = parent->indexOfChild(item);
    m_siblingIndex[item] = index;
    return index;
}

QTreeWidgetItem* QvTreeWidget::SiblingOf(QTreeWidgetItem* item, int nStep) const
{
    QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    const int index = IndexAmongSiblings(item) + nStep;
    if (index < 0 || index >= parent->childCount())
        return nullptr;
    QTreeWidgetItem* sibling = parent->child(index);
    // Keeping the neighbour's index lets the next step of a walk start from it without a search.
    m_siblingIndex[sibling] = index;
    return sibling;
}

void QvTreeWidget::DeleteSubtree(QTreeWidgetItem* item)
{
    // Kept only to compare addresses further down; the item may be deleted by then and must not be
    // dereferenced.
    QTreeWidgetItem* old = currentItem();
    {
        // Covers the whole deletion, since Qt moves the current item while the subtree goes. The
        // count drops back at the end of this block, so the final OnSelChanged is sent, unless an
        // outer deletion is still running.
        CValueScope<int> deleting(m_nDeleting, m_nDeleting + 1);
        // An open label edit ends without its text.
        EndEdit(true);
        // Children first, then the item, each told before it goes.
        std::function<void(QTreeWidgetItem*)> tell = [&](QTreeWidgetItem* node) {
            // For an item A with children B and C the order is B, C, A, so a handler still finds
            // the parent in place.
            for (int i = 0; i < node->childCount(); ++i)
                tell(node->child(i));
            if (CTreeCtrl* pCtrl = Ctrl())
                pCtrl->OnDeleteItem(HandleOf(node), DWORD_PTR(node->data(0, kDataRole).toULongLong()));
            node->setData(0, kDataRole, QVariant());
            // The map is keyed by address, which a later item may be given again.
            m_siblingIndex.erase(node);
        };
        tell(item);
        delete item;
    }
    QTreeWidgetItem* now = currentItem();
    // Qt has chosen another current item, or none. It is selected and reported with a null old
    // item, because the old one may no longer exist.
    if (now != old) {
        static_cast<QvTreeSelection*>(selectionModel())->MakeCurrent(now ? indexFromItem(now) : QModelIndex());
        ShowImage(now);
        if (CTreeCtrl* pCtrl = Ctrl(); pCtrl && !IsDeleting())
            pCtrl->OnSelChanged(nullptr, HandleOf(now));
    }
}

QWidget* QvTreeWidget::Editor() const
{
    if (!m_editItem)
        return nullptr;
    // A closed editor can linger hidden until Qt deletes it, so only a visible one counts.
    for (QLineEdit* edit : viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

void QvTreeWidget::EndEdit(bool bCancel)
{
    QWidget* editor = Editor();
    if (!editor)
        return;
    // Without the commit, closeEditor finds m_bCommitted false and reports the edit to the control
    // as cancelled.
    if (!bCancel)
        commitData(editor);
    closeEditor(editor, bCancel ? QAbstractItemDelegate::RevertModelCache : QAbstractItemDelegate::NoHint);
}

bool QvTreeWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Calls that start no new label edit, such as plain event forwarding, keep Qt's behaviour.
    if (trigger == QAbstractItemView::NoEditTriggers || !index.isValid() || m_editItem)
        return QTreeWidget::edit(index, trigger, event);
    CTreeCtrl* pCtrl = Ctrl();
    QTreeWidgetItem* item = itemFromIndex(index);
    // A click on the check box ticks it and edits no label.
    if (event && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress ||
                  event->type() == QEvent::MouseButtonDblClick))
        if (HitFlags(item, static_cast<QMouseEvent*>(event)->position().toPoint()) == TVHT_ONITEMSTATEICON)
            return QTreeWidget::edit(index, trigger, event);
    // A double click opens or closes the item's branch, never its label.
    if (!pCtrl || !(pCtrl->GetStyle() & TVS_EDITLABELS) || trigger == QAbstractItemView::CurrentChanged ||
        trigger == QAbstractItemView::DoubleClicked)
        return false;
    // Nonzero refuses the edit.
    if (pCtrl->OnBeginLabelEdit(HandleOf(item)))
        return false;
    // Items are not editable otherwise (see InsertItem), so the flag is lent just long enough for
    // Qt to open its editor. The triggers have been checked above, hence AllEditTriggers in the
    // call.
    const Qt::ItemFlags flags = item->flags();
    item->setFlags(flags | Qt::ItemIsEditable);
    // Only an open editor is an edit: the item's delegate may take the
    // event for itself instead.
    const bool bOpened = QTreeWidget::edit(index, QAbstractItemView::AllEditTriggers, event) && state() == QAbstractItemView::EditingState;
    item->setFlags(flags);
    if (bOpened) {
        m_editItem = item;
        m_bCommitted = false;
        if (auto* edit = qobject_cast<QLineEdit*>(Editor()))
            edit->selectAll();
    }
    return bOpened;
}

void QvTreeWidget::commitData(QWidget* editor)
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    QTreeWidgetItem* item = m_editItem;
    // Both Qt and EndEdit can commit the same editor; the control is asked once per edit.
    if (!edit || !item || m_bCommitted)
        return;
    // Set before the handler runs, so that a second commit it may set off, for instance by taking
    // the focus, returns at once.
    m_bCommitted = true;
    const CString text(edit->text().toStdString());
    CTreeCtrl* pCtrl = Ctrl();
    // The item takes the new text only when the handler agrees; otherwise it keeps its old label.
    if (pCtrl && pCtrl->OnEndLabelEdit(HandleOf(item), &text))
        item->setText(0, edit->text());
}

void QvTreeWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidgetItem* item = m_editItem;
    if (!item)
        return; // the editor's focus loss after the edit ended
    const bool bCommitted = m_bCommitted;
    // Cleared before Qt closes the editor: the focus change this causes may call here again, and
    // must find no edit. The flag above is read first because a new edit resets it.
    m_editItem = nullptr;
    QTreeWidget::closeEditor(editor, hint);
    // An edit that ended without a commit is reported with a null text.
    if (!bCommitted)
        if (CTreeCtrl* pCtrl = Ctrl())
            pCtrl->OnEndLabelEdit(HandleOf(item), nullptr);
}

void QvTreeWidget::keyPressEvent(QKeyEvent* event)
{
    // The open label edit ends with Enter (keeping its text) or Escape.
    if (IsEditing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)) {
        EndEdit(event->key() == Qt::Key_Escape);
        return;
    }
    // The control hears of the key before the tree acts on it. Keys without a virtual key code are
    // not reported.
    if (CTreeCtrl* pCtrl = Ctrl())
        if (const UINT vk = QvVirtualKeyFromQt(event->key()))
            pCtrl->OnTreeKeyDown(vk);
    // Backspace selects the parent and is not passed on to Qt, even on a top-level item, where
    // nothing happens.
    if (event->key() == Qt::Key_Backspace) {
        if (QTreeWidgetItem* item = currentItem(); item && item->parent())
            ChangeCurrent(item->parent());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void QvTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // The tree's context menu acts on the selected item: the press moves
    // nothing.
    event->accept();
    if (CTreeCtrl* pCtrl = Ctrl()) {
        const QPoint pt = event->position().toPoint();
        pCtrl->OnRButtonDown(POINT{pt.x(), pt.y()});
    }
}

void QvTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool bLeft = event->button() == Qt::LeftButton;
    // Follows the item if rows are added or removed by the handlers, and turns invalid when the
    // item is deleted.
    const QPersistentModelIndex index(indexAt(event->position().toPoint()));
    // The owner may act on the double click and close the tree's window
    // meanwhile.
    const QPointer<QvTreeWidget> alive(this);
    // A nonzero answer from the owner suppresses Qt's own response, such as opening the branch,
    // but not the OnItemDoubleClick call at the end.
    LRESULT suppressed = 0;
    if (bLeft) {
        // The first click of a double click selects the item under it.
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint()); item && item != currentItem())
            ChangeCurrent(item);
        CTreeCtrl* pCtrl = Ctrl();
        suppressed = pCtrl ? pCtrl->NotifyOwner(NM_DBLCLK) : 0;
        if (!alive)
            return;
    }
    if (suppressed)
        event->accept();
    else
        QTreeWidget::mouseDoubleClickEvent(event);
    // The item may be gone since.
    if (!alive || !bLeft || !index.isValid())
        return;
    if (CTreeCtrl* pCtrl = Ctrl())
        pCtrl->OnItemDoubleClick(HandleOf(itemFromIndex(index)));
}

void QvTreeWidget::OnExpandedOrCollapsed(QTreeWidgetItem* item, bool bExpanded)
{
    if (m_bReverting)
        return;
    CTreeCtrl* pCtrl = Ctrl();
    // Qt signals after the fact, so a refusal has to undo the change. That signals again, and
    // m_bReverting keeps the second signal from reaching the control.
    if (pCtrl && pCtrl->OnItemExpanding(HandleOf(item), bExpanded)) {
        CFlagScope reverting(m_bReverting);
        item->setExpanded(!bExpanded);
        return;
    }
    // A selected item that the collapse hides gives the selection to the
    // collapsed item.
    if (!bExpanded && !IsDeleting())
        for (QTreeWidgetItem* at = currentItem() ? currentItem()->parent() : nullptr; at; at = at->parent())
            if (at == item) {
                // This goes through the usual selection change, so the control can refuse it.
                ChangeCurrent(item);
                break;
            }
}

QRect QvTreeWidget::ItemRect(QTreeWidgetItem* item, bool bTextOnly) const
{
    QRect rect = visualItemRect(item);
    if (bTextOnly) {
        // The check box takes 20 pixels and the image its width plus 4. With both and images of
        // 16, the text of an item at 40 starts at 40 + 20 + 20 = 80. HitFlags uses the same
        // figures; change them together.
        const int left = rect.left() + (item->data(0, kStateRole).toInt() ? 20 : 0) + (m_strip.isNull() ? 0 : m_cx + 4);
        rect.setLeft(std::min(left, rect.right()));
        // The text width plus 6 pixels, but no more than what is left of the row.
        rect.setWidth(std::min(rect.width(), fontMetrics().horizontalAdvance(item->text(0)) + 6));
    }
    return rect;
}

UINT QvTreeWidget::HitFlags(QTreeWidgetItem* item, const QPoint& pt) const
{
    if (!item)
        return TVHT_NOWHERE;
    const QRect rect = visualItemRect(item);
    // Measured from the item's left edge. With a check box and images of 16, 0 to 19 is the box,
    // 20 to 39 the image and from 40 on the label; without a box the image starts at 0.
    int x = pt.x() - rect.left();
    if (item->data(0, kStateRole).toInt()) {
        if (x < 20)
            return TVHT_ONITEMSTATEICON;
        x -= 20;
    }
    if (!m_strip.isNull() && x < m_cx + 4)
        return TVHT_ONITEMICON;
    return TVHT_ONITEMLABEL;
}

void QvTreeWidget::startDrag(Qt::DropActions)
{
    // Qt's own drag is not started; the control's handler decides what to do. It gets the current
    // item and the cursor's place in viewport coordinates.
    CTreeCtrl* pCtrl = Ctrl();
    QTreeWidgetItem* item = currentItem();
    if (!pCtrl || !item)
        return;
    const QPoint pt = viewport()->mapFromGlobal(QCursor::pos());
    pCtrl->OnBeginDrag(HandleOf(item), POINT{pt.x(), pt.y()});
}

namespace {

DROPEFFECT EffectOf(Qt::DropAction action)
{
    return action == Qt::CopyAction ? DROPEFFECT_COPY : action == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

// Answers a drag entering or moving over the tree with the handler's effect.
template <class Event, class Handler>
void AnswerDrag(Event* event, Handler handler)
{
    COleDataObject data;
    QvOleAccess::Attach(data, event->mimeData());
    const QPoint pt = event->position().toPoint();
    const DROPEFFECT effect = handler(&data, POINT{pt.x(), pt.y()});
    // Only an answer that includes copy accepts the drag. A handler that returns move alone has it
    // ignored.
    if (effect & DROPEFFECT_COPY) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

void QvTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    CTreeCtrl* pCtrl = Ctrl();
    AnswerDrag(event, [pCtrl](COleDataObject* pData, POINT pt) { return pCtrl ? pCtrl->OnDragEnter(pData, 0, pt) : DROPEFFECT_NONE; });
}

void QvTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    CTreeCtrl* pCtrl = Ctrl();
    AnswerDrag(event, [pCtrl](COleDataObject* pData, POINT pt) { return pCtrl ? pCtrl->OnDragOver(pData, 0, pt) : DROPEFFECT_NONE; });
}

void QvTreeWidget::dropEvent(QDropEvent* event)
{
    CTreeCtrl* pCtrl = Ctrl();
    COleDataObject data;
    QvOleAccess::Attach(data, event->mimeData());
    const QPoint pt = event->position().toPoint();
    // Here the handler's result decides, not an effect: the proposed action is accepted when
    // OnDrop returns nonzero.
    if (pCtrl && pCtrl->OnDrop(&data, EffectOf(event->dropAction()), POINT{pt.x(), pt.y()}))
        event->acceptProposedAction();
    else
        event->ignore();
}

// CTreeCtrl

QvWindow* CTreeCtrl::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    // Made without a parent; only a WS_CHILD control is then placed in its parent's window.
    auto* widget = new QvTreeWidget(nullptr);
    auto* pWindow = new QvWindow(this, widget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}

BOOL CTreeCtrl::SetImageList(UINT nIDBitmap, int cx)
{
    QvTreeWidget* tree = TreeOf(this);
    const QImage strip = QvLoadBitmap(nIDBitmap);
    // On failure the images set before stay in use.
    if (!tree || strip.isNull())
        return FALSE;
    tree->SetImageStrip(strip, cx);
    return TRUE;
}

void CTreeCtrl::SetTreeStyle(DWORD dwBits, BOOL bOn)
{
    // The style is changed even without a widget. Label editing and single expansion read it when
    // needed; only the root decoration has to be handed to Qt here.
    ModifyStyle(bOn ? 0 : dwBits, bOn ? dwBits : 0);
    QvTreeWidget* tree = TreeOf(this);
    if (!tree)
        return;
    if (dwBits & TVS_LINESATROOT)
        tree->setRootIsDecorated((GetStyle() & TVS_LINESATROOT) != 0);
}

HTREEITEM CTreeCtrl::InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    item->setData(0, kImageRole, nImage);
    item->setData(0, kSelectedImageRole, nSelectedImage);
    // Not editable: edit lends that flag for the time an editor opens.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    QTreeWidgetItem* parent = IsRealItem(hParent) ? ItemOf(hParent) : tree->invisibleRootItem();
    // The end is the default, also for TVI_LAST and for an hInsertAfter that has another parent.
    // After the first of three children the index is 0 + 1 = 1. A top-level item's parent is null
    // in Qt, hence the comparison with nullptr rather than the invisible root.
    int index = parent->childCount();
    if (hInsertAfter == TVI_FIRST)
        index = 0;
    else if (IsRealItem(hInsertAfter) && ItemOf(hInsertAfter)->parent() == (IsRealItem(hParent) ? parent : nullptr))
        index = parent->indexOfChild(ItemOf(hInsertAfter)) + 1;
    parent->insertChild(index, item);
    tree->ShowImage(item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree || !hItem)
        return FALSE;
    // TVI_ROOT empties the tree, each top-level branch going through DeleteSubtree so that the
    // control is told of its items.
    if (hItem == TVI_ROOT) {
        while (tree->topLevelItemCount() > 0)
            tree->DeleteSubtree(tree->topLevelItem(tree->topLevelItemCount() - 1));
        return TRUE;
    }
    tree->DeleteSubtree(ItemOf(hItem));
    return TRUE;
}

int CTreeCtrl::GetCount() const
{
    const QvTreeWidget* tree = TreeOf(this);
    if (!tree)
        return 0;
    int n = 0;
    // Walks the whole tree, collapsed branches included, so the cost grows with the number of
    // items.
    for (QTreeWidgetItemIterator it(const_cast<QvTreeWidget*>(tree)); *it; ++it)
        ++n;
    return n;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    const QvTreeWidget* tree = TreeOf(this);
    return tree && tree->topLevelItemCount() > 0 ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    if (!hItem || hItem == TVI_ROOT)
        return GetRootItem();
    QTreeWidgetItem* item = ItemOf(hItem);
    return item->childCount() > 0 ? HandleOf(item->child(0)) : nullptr;
}

namespace {

// Null for a marker handle, without a widget, and past either end.
HTREEITEM SiblingOf(const QvTreeWidget* tree, HTREEITEM hItem, int nStep)
{
    return tree && IsRealItem(hItem) ? HandleOf(tree->SiblingOf(ItemOf(hItem), nStep)) : nullptr;
}

} // namespace

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    return SiblingOf(TreeOf(this), hItem, 1);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    return SiblingOf(TreeOf(this), hItem, -1);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    // A top-level item gives null, not TVI_ROOT.
    return IsRealItem(hItem) ? HandleOf(ItemOf(hItem)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    const QvTreeWidget* tree = TreeOf(this);
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // Null and the TVI_ markers clear the selection.
    QTreeWidgetItem* item = IsRealItem(hItem) ? ItemOf(hItem) : nullptr;
    if (!tree->ChangeCurrent(item))
        return FALSE;
    if (item)
        tree->scrollToItem(item);
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return IsRealItem(hItem) ? CString(ItemOf(hItem)->text(0).toStdString()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, const char* lpszItem)
{
    if (!IsRealItem(hItem))
        return FALSE;
    ItemOf(hItem)->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (!IsRealItem(hItem))
        return FALSE;
    nImage = ItemOf(hItem)->data(0, kImageRole).toInt();
    nSelectedImage = ItemOf(hItem)->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree || !IsRealItem(hItem))
        return FALSE;
    ItemOf(hItem)->setData(0, kImageRole, nImage);
    ItemOf(hItem)->setData(0, kSelectedImageRole, nSelectedImage);
    // Picks the icon anew, since the item may be the current one and show its selected image.
    tree->ShowImage(ItemOf(hItem));
    return TRUE;
}

int CTreeCtrl::GetItemState(HTREEITEM hItem) const
{
    if (!IsRealItem(hItem))
        return 0;
    // The user toggles the check box itself: its state is the item's.
    QTreeWidgetItem* item = ItemOf(hItem);
    // The role only tells whether there is a check box. After the user unticks a box set to 2 the
    // role still says 2, but the result is 1, taken from Qt's check state.
    if (item->data(0, kStateRole).toInt() == 0)
        return 0;
    return item->checkState(0) == Qt::Checked ? 2 : 1;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, int nStateImage)
{
    if (!IsRealItem(hItem) || nStateImage < 0 || nStateImage > 2)
        return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    item->setData(0, kStateRole, nStateImage);
    if (nStateImage == 0) {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Qt draws a check box for as long as this role holds a value, so clearing the flag alone
        // would leave it visible.
        item->setData(0, Qt::CheckStateRole, QVariant());
    } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, nStateImage == 2 ? Qt::Checked : Qt::Unchecked);
    }
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return IsRealItem(hItem) ? DWORD_PTR(ItemOf(hItem)->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    if (!IsRealItem(hItem))
        return FALSE;
    ItemOf(hItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(dwData));
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    // Relies on the codes for collapse, expand and toggle being consecutive.
    if (!IsRealItem(hItem) || nCode < TVE_COLLAPSE || nCode > TVE_TOGGLE)
        return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    const bool bExpand = nCode == TVE_TOGGLE ? !item->isExpanded() : nCode == TVE_EXPAND;
    item->setExpanded(bExpand);
    // OnItemExpanding has run inside setExpanded and may have undone the change; FALSE then tells
    // the caller.
    return item->isExpanded() == bExpand;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM hItem) const
{
    return IsRealItem(hItem) && ItemOf(hItem)->isExpanded();
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree || !IsRealItem(hItem))
        return FALSE;
    tree->scrollToItem(ItemOf(hItem));
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(POINT pt, UINT* pFlags) const
{
    const QvTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->itemAt(QPoint(pt.x, pt.y)) : nullptr;
    // The flags are filled in even when no item is hit: TVHT_NOWHERE.
    if (pFlags)
        *pFlags = tree ? tree->HitFlags(item, QPoint(pt.x, pt.y)) : TVHT_NOWHERE;
    return HandleOf(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const
{
    const QvTreeWidget* tree = TreeOf(this);
    if (!tree || !IsRealItem(hItem) || !pRect)
        return FALSE;
    // QRect's right and bottom are the last pixels inside, RECT's lie one past them: left 10 and
    // width 30 give right() 39 and a RECT right of 40. An item without a visible rectangle returns
    // FALSE, though pRect has been written.
    const QRect rect = tree->ItemRect(ItemOf(hItem), bTextOnly);
    *pRect = RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    return rect.isValid();
}

BOOL CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    QvTreeWidget* tree = TreeOf(this);
    if (!tree || !IsRealItem(hItem))
        return FALSE;
    tree->setFocus();
    // Goes through QvTreeWidget::edit, so the style and OnBeginLabelEdit can prevent it. The call
    // returns nothing, hence the question to IsEditing.
    tree->editItem(ItemOf(hItem), 0);
    return tree->IsEditing();
}

BOOL CTreeCtrl::IsEditingLabel() const
{
    const QvTreeWidget* tree = TreeOf(this);
    return tree && tree->IsEditing();
}

void CTreeCtrl::EndEditLabelNow(BOOL bCancel)
{
    if (QvTreeWidget* tree = TreeOf(this))
        tree->EndEdit(bCancel);
}

namespace {

// Null when no label is being edited; cut, copy and paste then do nothing.
QLineEdit* LabelEditOf(const CTreeCtrl* pTree)
{
    const QvTreeWidget* tree = TreeOf(pTree);
    return tree ? qobject_cast<QLineEdit*>(tree->Editor()) : nullptr;
}

} // namespace

void CTreeCtrl::CutLabel()
{
    if (QLineEdit* edit = LabelEditOf(this))
        edit->cut();
}

void CTreeCtrl::CopyLabel()
{
    if (QLineEdit* edit = LabelEditOf(this))
        edit->copy();
}

void CTreeCtrl::PasteLabel()
{
    if (QLineEdit* edit = LabelEditOf(this))
        edit->paste();
}

void CTreeCtrl::RegisterDropTarget()
{
    if (QvTreeWidget* tree = TreeOf(this)) {
        // Until this call the tree is DragOnly and no drop reaches the control's handlers.
        tree->setAcceptDrops(true);
        tree->viewport()->setAcceptDrops(true);
        tree->setDragDropMode(QAbstractItemView::DragDrop);
    }
}

LRESULT CTreeCtrl::NotifyOwner(UINT nCode)
{
    CWnd* pOwner = GetOwner();
    if (!pOwner)
        return 0;
    const UINT nID = UINT(GetDlgCtrlID());
    // Lives on the stack for the length of the SendMessage call, so the owner must not keep the
    // pointer.
    NMHDR header{GetSafeHwnd(), nID, nCode};
    return pOwner->SendMessage(WM_NOTIFY, WPARAM(nID), reinterpret_cast<LPARAM>(&header));
}

void CTreeCtrl::ProcessKey(UINT nVirtKey)
{
    QvTreeWidget* tree = TreeOf(this);
    const int key = QvQtKeyFromVirtualKey(nVirtKey);
    if (!tree || key == 0)
        return;
    // Sent synchronously to the tree itself, so it takes the path of a typed key through
    // keyPressEvent: OnTreeKeyDown is called, and Enter or Escape ends an open label edit.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(tree, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(tree, &release);
}
