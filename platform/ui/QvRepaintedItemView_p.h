#pragma once
// Private to the window layer (names Qt): an item view (a tree or a list)
// that repaints all its items whenever it laid them out again.
//
// The view lays its items out again after items came or went, at the
// latest when its own frame is next painted. The repaint of the whole
// item area it asks for then may be lost when that happens inside a paint
// of the window already under way (another window repainted at once): the
// item area still waits in that paint with the part that was dirty before,
// and only that part is painted, so rows of the old items stay on the
// screen. A repaint asked for again once the current event is done cannot
// be lost; outside such a paint it joins the one already asked for.

#include <QAbstractItemView>
#include <QMetaObject>
#include <QWidget>

template <class View>
class QvRepaintedItemView : public View {
public:
    using View::View;

    void doItemsLayout() override
    {
        View::doItemsLayout();
        // The item area as context: nothing runs once it is gone.
        QWidget* area = this->viewport();
        QMetaObject::invokeMethod(area, [area] { area->update(); }, Qt::QueuedConnection);
    }
};
