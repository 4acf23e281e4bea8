// CStavKBList: the main geometry on the clipboard, and a geometry given to
// a member.
#include "statics/beam/spans/StavKBList.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/ole/OleDataSource.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/spans/KnuteOpplVKBClipInfo.h"
#include "statics/beam/spans/StavKBClipInfo.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <cstdint>

// A null member or geometry changes nothing. The kinds are compared first, so a member already of
// the geometry's kind keeps its object and only gets the new geometry.
void CStavKBList::AssignMember(CStavQvElem* pMember, CTGeomQvRec* pGeometry)
{
    if (!pMember || !pGeometry)
        return;
    const int nKind = pGeometry->GetFieldInt(CTGeomQvRec::fldKind);
    if (pMember->GetFieldInt(CStavQvElem::fldKind) != nKind) {
        // The suspension lasts to the end of this block only, so it is over before the geometry is
        // set below.
        const CBeamRunLink::CSelfWeightSuspension suspended(CBeamRunLink::Of(GetOwnerRecord()));
        // ChangeKind may answer another object, so the pointer is taken anew and the old one is
        // not used again. Without a CStavQvElem in return, no geometry is set.
        pMember = dynamic_cast<CStavQvElem*>(pMember->ChangeKind(nKind, CStavQvElem::fldKind));
        if (!pMember)
            return;
    }
    pMember->SetAvsnittGeometri(pGeometry, TRUE);
}

// An index outside the list is ignored, and a record that is no CStavQvElem reaches AssignMember
// as null, which does nothing.
void CStavKBList::AssignMemberAt(int nIndex, CTGeomQvRec* pGeometry)
{
    if (nIndex >= 0 && nIndex < GetCount())
        AssignMember(dynamic_cast<CStavQvElem*>(GetAt(nIndex)), pGeometry);
}

COleDataSource* CStavKBList::CopyToClipboard()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    CQvRecordList* pNodes = pRun ? pRun->List(QVL_NODES) : nullptr;
    if (!pNodes)
        return nullptr;
    // The order written here is the one PasteMainGeometry reads: member rows, a 32-bit node count,
    // then the rows of each node. A change to one side needs the same change to the other.
    return CBeamClipboard::Write(CBeamClipboard::MainGeometry(pRun->Program()), [&](CArchive& ar) {
               CStavKBClipInfo members;
               members.SetRootSource(&pRun->Record());
               members.WriteRows(ar);
               ar << std::int32_t(pNodes->GetCount());
               CKnuteOpplVKBClipInfo node;
               for (int i = 0; i < pNodes->GetCount(); ++i) {
                   node.SetNodeByIndex(&pRun->Record(), i);
                   node.WriteRows(ar);
               }
           })
        .release();
}

void CStavKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    if (const auto block = CBeamClipboard::Block(pDataObject, CBeamClipboard::MainGeometry(ProgramOfRun(*this))))
        PasteMainGeometry(*block);
}

BOOL CStavKBList::PasteMainGeometry(const std::vector<BYTE>& block)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    CQvRecordList* pNodes = pRun ? pRun->List(QVL_NODES) : nullptr;
    if (!pNodes)
        return FALSE;
    // The views take the rebuilt beam once, at the end.
    const CQvChangeBracket bracket(GetDocument(), 0, QV_VIEWMASK_ALL);
    return CQvRecordClipboard::PasteArchive(block, GetDocument(), [&](CArchive& ar) {
        const CFlagScope pasting(m_bPasting);
        CStavKBClipInfo members;
        members.SetRootSource(&pRun->Record());
        // The members come first because the node check below measures the beam as these rows
        // leave it.
        members.ReadRows(ar);
        // Every node of the beam as it now is has its row, and no more.
        if (CQvSpreadInfo::ReadCount(ar) != pNodes->GetCount() || pNodes->GetCount() != GetCount() + 1)
            AfxThrowArchiveException(CArchiveException::genericException);
        // One more node than members is required: three spans need four nodes, so a block whose
        // count is 3 throws above, before a node row is read.
        CKnuteOpplVKBClipInfo node;
        for (int i = 0; i < pNodes->GetCount(); ++i) {
            node.SetNodeByIndex(&pRun->Record(), i);
            node.ReadRowsInPlace(ar);
        }
    });
}
