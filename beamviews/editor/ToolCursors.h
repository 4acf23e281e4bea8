#pragma once
// The cursors of the beam editor's tools by kind: each cursor resource is
// shown as a standard shape (supports and the section tool a cross hair
// or an I-beam, loads the arrows of their direction), registered on the
// first use and kept for the program's life.

#include "platform/ui/mouse/Cursor.h"

// The cursor of the support tool of a kind; none for a kind without one.
HCURSOR SupportToolCursor(int nKind);
// The cursor of the standard cross-section tool.
HCURSOR SectionToolCursor();
// The cursor of the load tool of a load type; none without one.
HCURSOR LoadToolCursor(int nType);
// The framework's shared tool cursor, for a figure a tool does not serve.
HCURSOR SharedToolCursor();
// Shows the tool's cursor over a figure it serves, else the shared one;
// FALSE (the view's default cursor) when the one due is missing.
BOOL ShowToolCursor(BOOL bServedFigure, HCURSOR hToolCursor);
