#pragma once
// CQvUpdateData: a changed cell and the destination that delivers it; the
// lparam of QVM_CELLCHANGED and the argument of a tree node's change
// handler. It lives only for the call.

#include "platform/core/Object.h"

class CQvDataCell;
class CQvDataDestination;

class CQvUpdateData : public CObject {
public:
    CQvUpdateData(CQvDataCell* pCell, CQvDataDestination* pDestination) : m_pCell(pCell), m_pDestination(pDestination)
    {
    }

    CQvDataCell* m_pCell;
    CQvDataDestination* m_pDestination;
};
