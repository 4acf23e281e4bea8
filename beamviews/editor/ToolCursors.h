#pragma once
// The cursors of the beam editor's tools: each tool's own picture from the
// editor's cursor resources, loaded at the first use and kept for the
// program's life.

#include "platform/ui/mouse/Cursor.h"

// The cursor of the support tool of a kind; none for a kind without one.
HCURSOR SupportToolCursor(int nKind);
// The cursor of the standard cross-section tool.
HCURSOR SectionToolCursor();
// The cursor of the load tool of a load type; none without one.
HCURSOR LoadToolCursor(int nType);
// The cursors of the segment and hinge tools.
HCURSOR SegmentToolCursor();
HCURSOR HingeToolCursor();
// The framework's shared tool cursor, for a figure a tool does not serve.
HCURSOR SharedToolCursor();
// Shows the tool's cursor over a figure it serves, else the shared one;
// FALSE (the view's default cursor) when the one due is missing.
BOOL ShowToolCursor(BOOL bServedFigure, HCURSOR hToolCursor);
