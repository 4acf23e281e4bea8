/*
 * Binds a single node of the run as the only row, with the support fields first and the release
 * flags after them. SetNodeByIndex can be called for one node after another: the columns are set
 * up at the first node found and kept from then on, while the main source changes each time.
 */
#include "statics/beam/spans/KnuteOpplVKBClipInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/BeamProgram.h"

BOOL CKnuteOpplVKBClipInfo::SetNodeByIndex(CQvDataSource* pRoot, int nIndex)
{
    // The base class is called directly, because the parent's own version would bind the whole
    // node list and its grid columns.
    if (GetRootSource() != pRoot)
        CQvSpreadInfo::SetRootSource(pRoot);
    CBeamRunLink* pRun = GetRun();
    CQvRecordList* pNodes = pRun ? pRun->List(QVL_NODES) : nullptr;
    CQvRecord* pNode = pNodes && nIndex >= 0 && nIndex < pNodes->GetCount() ? pNodes->GetAt(nIndex) : nullptr;
    if (!pNode)
        return FALSE;
    SetMainSource(pNode);
    if (GetColumnCount() == 0) {
        using Node = CKnuteOpplKBElem;
        using Releases = CKBYtreFriRec;
        CQvRecordList* pColumns = pRun->List(QVL_COLUMNS);
        SetColumn(colSupportType, Node::fldKind);
        SetColumn(colWidth, Node::fldWidth);
        SetColumn(colDeviation, Node::fldOffset);
        SetColumn(colColumnBelowRef, Node::fldColumnBelow, -1, pColumns);
        SetColumn(colColumnAboveRef, Node::fldColumnAbove, -1, pColumns);
        // The steel beam program's supports have no releases of their own.
        if (!pRun->Program().HasSpatialSupports())
            return TRUE;
        SetColumn(colAlong, -1, Releases::fldAlong);
        SetColumn(colVertical, -1, Releases::fldVertical);
        SetColumn(colHorizontal, -1, Releases::fldHorizontal);
        SetColumn(colRotVertical, -1, Releases::fldRotVertical);
        SetColumn(colRotHorizontal, -1, Releases::fldRotHorizontal);
        // The torsion flag follows the other five.
        SetColumn(colTorsion, -1, Releases::fldTorsion);
    }
    return TRUE;
}

CQvRecord* CKnuteOpplVKBClipInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(pRowRecord);
    // The range test needs the flag columns to stay consecutive.
    return pNode && nColumn >= colAlong && nColumn <= colTorsion ? pNode->GetReleases() : nullptr;
}
