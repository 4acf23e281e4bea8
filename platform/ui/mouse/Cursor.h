#pragma once
// Mouse cursors: the standard shapes by their IDC_ numbers and the
// program's own cursor resources: a picture with its hot spot from the
// CURSOR resources of the program's resource modules, or else the standard
// shape the program registered for the id. SetCursor shows a cursor over
// the window that handles the current mouse message (its WM_SETCURSOR, or
// the window holding the capture) until a window sets another; a window
// whose WM_SETCURSOR sets none gets its default cursor back.

#include "platform/core/WinTypes.h"

using HCURSOR = struct QvCursorHandle*;

// Standard cursors.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;

// A standard cursor; null for an unknown number.
HCURSOR LoadStandardCursor(int nIdc);
// A program cursor resource: the cursor of its picture, loaded at the
// first call and kept for the program's life, else the registered shape;
// null when the program has neither, or when the picture cannot be read,
// is larger than QV_MAX_CURSOR_SIDE either way or has its hot spot
// outside.
HCURSOR LoadCursorResource(UINT nResourceId);
// Gives a cursor resource without a picture the look of a standard shape.
void RegisterCursorResource(UINT nResourceId, int nIdcShape);
// The size in pixels and the hot spot of a cursor made from a picture;
// FALSE for a standard shape or null.
BOOL GetCursorPicture(HCURSOR hCursor, SIZE* pSize, POINT* pHotSpot);
// Returns the cursor shown before; null hides nothing and shows the
// window's default cursor.
HCURSOR SetCursor(HCURSOR hCursor);
// The cursor last set.
HCURSOR GetCursor();
