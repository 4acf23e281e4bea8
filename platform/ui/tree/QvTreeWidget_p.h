#pragma once
// Private to the window layer (names Qt): the widget of a tree control.
// It asks the control's handlers before a selection change, a label edit
// and an expansion, tells them after, and carries drags and drops.

#include "platform/ui/QvRepaintedItemView_p.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <QIcon>
#include <QImage>
#include <QTreeWidget>

#include <map>
#include <unordered_map>

class QvTreeWidget : public QvRepaintedItemView<QTreeWidget> {
public:
    explicit QvTreeWidget(QWidget* parent);

    static QTreeWidgetItem* ItemOf(HTREEITEM hItem) { return reinterpret_cast<QTreeWidgetItem*>(hItem); }
    static HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
    CTreeCtrl* Ctrl() const;

    void SetImageStrip(const QImage& strip, int cx);
    // Shows the item's image, or its selected image when it is current.
    void ShowImage(QTreeWidgetItem* item);
    // Deletes the item and its subtree, telling the control of each item.
    void DeleteSubtree(QTreeWidgetItem* item);
    // A change of the current item asked by the program or the user; FALSE
    // when the control refused it.
    bool ChangeCurrent(QTreeWidgetItem* item);
    bool IsDeleting() const { return m_nDeleting > 0; }
    bool IsEditing() const { return m_editItem != nullptr; }
    QWidget* Editor() const;
    void EndEdit(bool bCancel);
    QRect ItemRect(QTreeWidgetItem* item, bool bTextOnly) const;
    // The item's index among its siblings. A walk from sibling to sibling
    // costs a constant per step: the index of each sibling handed out is
    // kept and checked before it is used (Qt's own search is linear).
    int IndexAmongSiblings(QTreeWidgetItem* item) const;
    // The sibling nStep places from the item; none past either end.
    QTreeWidgetItem* SiblingOf(QTreeWidgetItem* item, int nStep) const;
    UINT HitFlags(QTreeWidgetItem* item, const QPoint& pt) const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // As a tree control: a label longer than the tree is wide widens the
    // tree's content, which then scrolls sideways, instead of being cut.
    void updateGeometries() override;

private:
    void OnExpandedOrCollapsed(QTreeWidgetItem* item, bool bExpanded);
    // The single-expand step after the current item moved.
    void SingleExpand(QTreeWidgetItem* old, QTreeWidgetItem* item);
    QIcon IconAt(int index);

    QImage m_strip;
    int m_cx = 16;
    std::map<int, QIcon> m_icons;
    int m_nDeleting = 0;
    bool m_bReverting = false;
    QTreeWidgetItem* m_editItem = nullptr;
    bool m_bCommitted = false;
    bool m_bFitPending = false;
    // Indices handed out by SiblingOf, held until the item goes.
    mutable std::unordered_map<const QTreeWidgetItem*, int> m_siblingIndex;
};
