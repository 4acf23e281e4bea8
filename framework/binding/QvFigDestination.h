#pragma once
// CQvFigDestination: a destination that hands every notice to a figure.
// Rows removed while the document is closing are not passed on: the
// figure's view is going too.

#include "framework/binding/QvDataDestination.h"

class CQvFigureLink;

class CQvFigDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvFigDestination)
public:
    CQvFigDestination(CQvFigureLink* pFigure, int nId = -1) : CQvDataDestination(nId), m_pFigure(pFigure) {}

    CQvFigureLink* GetFigure() const { return m_pFigure; }

    void* GetTarget() const override { return m_pFigure; }
    LRESULT OnCellChanged(CQvDataCell* pCell) override;
    LRESULT OnRowInserted(CQvRecordRow* pRow) override;
    LRESULT OnRowsRemoved(CQvRecordRange* pRange) override;
    LRESULT OnSelection(CQvSelectRange* pRange) override;
    LRESULT OnLinkedInfo(LPARAM value) override;

    // The figure's destructor calls this.
    static void RemoveFigure(CQvFigureLink* pFigure) { RemoveTargetDestinations(pFigure); }

private:
    CQvFigureLink* m_pFigure; // not owned
};
