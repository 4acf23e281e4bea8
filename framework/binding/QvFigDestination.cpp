/*
 * Passes notices on to a figure, and releases the figure's destinations from their bindings when
 * the figure is destroyed.
 */
#include "framework/binding/QvFigDestination.h"

#include "framework/binding/QvFigureLink.h"
#include "framework/records/QvDataSource.h"

IMPLEMENT_DYNAMIC(CQvFigDestination, CQvDataDestination)

CQvFigureLink::~CQvFigureLink()
{
    // The key is the address of the CQvFigureLink part, the same that GetTarget returns; in a
    // figure with several bases it can differ from the address of the whole object.
    CQvFigDestination::RemoveFigure(this);
}

LRESULT CQvFigDestination::OnCellChanged(CQvDataCell* pCell)
{
    m_pFigure->OnCellChanged(pCell, this);
    return 1;
}

LRESULT CQvFigDestination::OnRowInserted(CQvRecordRow* pRow)
{
    m_pFigure->OnRowInserted(pRow);
    return 1;
}

LRESULT CQvFigDestination::OnRowsRemoved(CQvRecordRange* pRange)
{
    // The 0 says that the notice was not delivered; delivered ones answer 1.
    if (CQvDataSource::GetDocumentMode() == QV_MODE_CLOSING)
        return 0;
    m_pFigure->OnRowsRemoved(pRange);
    return 1;
}

LRESULT CQvFigDestination::OnSelection(CQvSelectRange* pRange)
{
    m_pFigure->OnSelection(pRange);
    return 1;
}

LRESULT CQvFigDestination::OnLinkedInfo(LPARAM value)
{
    m_pFigure->OnLinkedInfo(value);
    return 1;
}
