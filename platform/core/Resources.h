#pragma once
// Look-up of menus, accelerator tables, tool bars, dialog templates,
// bitmaps and cursors by id in the resource modules the program has added
// (see CStringTable); a module added later overrides earlier ones, as for
// strings.

#include "platform/core/ResourceModule.h"

struct QvCursorResource;

class CResources {
public:
    // The resource of that id, or null when no module has it.
    static const QvMenuResource* FindMenu(UINT nID);
    static const QvAccelResource* FindAccelerators(UINT nID);
    static const QvToolBarResource* FindToolBar(UINT nID);
    static const QvDialogResource* FindDialog(UINT nID);
    static const QvBitmapResource* FindBitmap(UINT nID);
    static const QvCursorResource* FindCursor(UINT nID);
};
