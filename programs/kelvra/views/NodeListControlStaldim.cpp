/*
 * Turns a double click on a result row into a selection of that member's stress view in the
 * surrounding frame.
 */
#include "programs/kelvra/views/NodeListControlStaldim.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/model/results/StalStavResInfo.h"
#include "statics/beam/common/RunProgram.h"

IMPLEMENT_DYNAMIC(CNodeListControlStaldim, CNodeListControlStatic)

CNodeListControlStaldim::CNodeListControlStaldim() = default;

BOOL CNodeListControlStaldim::OnGridDblClick(long, long nRow)
{
    // Row 0 is the header. The binding is checked before m_pInfo and its root source are
    // dereferenced below.
    if (nRow <= 0 || !IsBound())
        return TRUE;
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    const CBeamProgram& program = ProgramOfRun(*m_pInfo->GetRootSource());
    // Grid rows count from 1 and records from 0, so row 3 opens record 2. Without a splitter frame
    // or a record nothing is selected.
    if (CQvRecord* pCapacity = pFrame ? m_pInfo->GetRecordAt(CStalStavResInfo::BetaMyColumn(program), int(nRow) - 1)
                                         : nullptr)
        pFrame->SelectSource(pCapacity, CVuraDeelkKapStavRec::StressViewKind(program));
    return TRUE;
}
