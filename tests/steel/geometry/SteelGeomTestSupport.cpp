/*
 * Builds a document around a run that keeps two lists of its own and leaves all other lists to its
 * base class. The document's constructor makes the run, and OnInitNew adds the lists that lookup
 * and record creation then find by id.
 */
#include "tests/steel/geometry/SteelGeomTestSupport.h"

#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "statics/model/StatikkIds.h"
#include "tests/support/TestBeamProgram.h"

IMPLEMENT_SERIAL(CGeomTestRun, CStatBjelkQvRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CGeomTestDocument, CQmtDocument)

namespace {

int NewKindOf(CQvRecordList* pList)
{
    // The cast holds because the only caller has already matched the list to QVL_GEOMETRIES.
    const int nKind = static_cast<CStaalGeomKBList*>(pList)->GetNewGeomType();
    return nKind < 0 ? int(CStalGeomShapes::shapeNone) : nKind;
}

} // namespace

void CGeomTestRun::OnInitNew()
{
    CStatBjelkQvRec::OnInitNew();
    m_own.Add(this, QVL_GEOMETRIES, new CStaalGeomKBList);
    m_own.Add(this, CProLibGeomQvRec::kCopyListId, new CQvRecordList);
}

CQvRecordList* CGeomTestRun::GetChildListById(int nListId)
{
    if (CQvRecordList* pList = m_own.Find(nListId))
        return pList;
    return CStatBjelkQvRec::GetChildListById(nListId);
}

CQvRecord* CGeomTestRun::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // With a field id of zero or more the given kind decides the shape; with a negative one, the
    // list's own choice does.
    if (m_own.IdOf(pList) == QVL_GEOMETRIES)
        return CStalGeomKBRec::CreateByShape(nFieldId >= 0 ? nKindValue : NewKindOf(pList));
    if (m_own.IdOf(pList) == CProLibGeomQvRec::kCopyListId)
        return nullptr;
    return CStatBjelkQvRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

CStaalGeomKBList* CGeomTestRun::Geometries()
{
    return static_cast<CStaalGeomKBList*>(m_own.Find(QVL_GEOMETRIES));
}

CGeomTestDocument::CGeomTestDocument()
{
    auto* pRun = new CGeomTestRun;
    pRun->SetProgram(TestBeamProgram());
    SetRootRecord(pRun);
    pRun->OnInitNew();
    // Set after OnInitNew, so the run ends as steel whatever kind the initialisation leaves.
    pRun->SetFieldInt(int(EProgramKind::steel), CStatBjelkQvRec::fldProgramKind);
}
