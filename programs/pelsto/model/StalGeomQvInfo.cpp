#include "programs/pelsto/model/StalGeomQvInfo.h"

#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/profiles/StlProfil.h"

namespace {

using M = CStalStavQvElem;

struct SMemberColumn {
    int nColumn;
    int nFieldId;
};
// The rows are written and read from the last column bound back to the
// first: the span comes before the lengths, which a new span sets from
// their factors, so that a pasted length stays as it was copied.
constexpr SMemberColumn kMemberColumns[] = {
    {CStalGeomQvInfo::colBucklingY, M::fldBracedBuckling}, {CStalGeomQvInfo::colLengthY, M::fldBracedLength},
    {CStalGeomQvInfo::colBucklingZ, M::fldFreeBuckling},   {CStalGeomQvInfo::colLengthZ, M::fldFreeLength},
    {CStalGeomQvInfo::colLateral, M::fldLateralBuckling},  {CStalGeomQvInfo::colLengthLT, M::fldLtbLength},
    {CStalGeomQvInfo::colSpan, CStavQvElem::fldLength},
};

} // namespace

CQvDataSource* CStalGeomQvInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    SetMainSource(pRun ? pRun->GetGeometry() : nullptr);
    SetColumn(colName, CTGeomQvRec::fldName);
    SetColumn(colPrincipalAxes, CStalGeomQvRec::fldFlag);
    CStalAnalStavElem* pMember = pRun ? pRun->GetMember() : nullptr;
    for (const SMemberColumn& column : kMemberColumns)
        SetColumnField(column.nColumn, column.nFieldId, pMember);
    return pOld;
}

BOOL CStalGeomQvInfo::ApplyProfil(CProLibProfil* pProfil)
{
    auto* pSteel = dynamic_cast<CStlProfil*>(pProfil);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootSource());
    CStalGeomAnalRec* pGeometry = pRun ? pRun->GetGeometry() : nullptr;
    if (!pSteel || !pGeometry)
        return FALSE;
    pGeometry->PutFieldInt(CStalGeomShapes::ShapeOf(pSteel), QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    // The record may have been replaced by one of the profile's shape.
    SetRootSource(pRun);
    pGeometry = pRun->GetGeometry();
    return pGeometry && pGeometry->SetProfil(pSteel);
}
