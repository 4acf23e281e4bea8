/*
 * Points the dialog's grid at the first calculation settings record of the run and maps its
 * columns to fields according to the run's program.
 */
#include "statics/beam/settings/StaBjeBerInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"

CQvDataSource* CStaBjeBerInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = CBeamRunLink::Of(pSource);
    CQvRecordList* pSettings = pRun ? pRun->List(QVL_CALCSETTINGS) : nullptr;
    SetMainSource(pSettings ? pSettings->GetAt(0) : nullptr);
    // A source without a run takes the one-to-one mapping too, and the test order keeps Program()
    // from being called through a null pointer.
    if (!pRun || !pRun->Program().HasVerticalLayouts()) {
        for (int nColumn = 0; nColumn < kColumnCount; ++nColumn)
            SetColumn(nColumn, nColumn);
        return pOld;
    }
    // Dunmar's settings have the statics and the displacements only.
    SetColumn(CStaBjeBerRec::fldStatics, CStaBjeBerRec::fldStatics);
    SetColumn(CStaBjeBerRec::fldDisplacements, CStaBjeBerRec::fldDunmarDisplacements);
    return pOld;
}
