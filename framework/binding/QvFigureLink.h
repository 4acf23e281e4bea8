#pragma once
// CQvFigureLink: what a figure destination asks of its figure. The figure
// belongs to the drawing layer above this one: CQvFigure derives from
// CObject and from this link. A figure that goes away takes its
// destinations out of their bindings.

#include "platform/core/WinTypes.h"

class CQvDataCell;
class CQvDataDestination;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;

class CQvFigureLink {
public:
    CQvFigureLink() = default;
    virtual ~CQvFigureLink();
    CQvFigureLink(const CQvFigureLink&) = delete;
    CQvFigureLink& operator=(const CQvFigureLink&) = delete;

    // The figure passes the cell to each of its figure objects.
    virtual void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) = 0;
    // Repaint at once.
    virtual void OnRowInserted(CQvRecordRow* pRow) = 0;
    virtual void OnRowsRemoved(CQvRecordRange* pRange) = 0;
    virtual void OnSelection(CQvSelectRange* pRange) = 0;
    // Rebuild the figure objects and repaint.
    virtual void OnLinkedInfo(LPARAM value) = 0;
};
