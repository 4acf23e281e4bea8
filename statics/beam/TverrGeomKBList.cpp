/*
 * Creates new cross-section geometries and finds existing ones by kind. NewGeometry settles the
 * kind, holds it in m_nNewKind while the record is added, and CreateRecord uses it when asked
 * without a kind.
 */
#include "statics/beam/TverrGeomKBList.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/StatBjelkQvRec.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_SERIAL(CTverrGeomKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CTGeomQvRec* CTverrGeomKBList::FindGeometryOfKind(int nKind)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* pGeometry = dynamic_cast<CTGeomQvRec*>(GetAt(i));
            pGeometry && pGeometry->GetFieldInt(CTGeomQvRec::fldKind) == nKind)
            return pGeometry;
    return nullptr;
}

CQvRecord* CTverrGeomKBList::CreateRecord(int nKindValue, int nFieldId)
{
    // A caller that names a kind or a field gets just that; the remembered kind only fills in when
    // both are -1.
    if (nKindValue == -1 && nFieldId == -1 && m_nNewKind != -1)
        return CQvRecordList::CreateRecord(m_nNewKind, CTGeomQvRec::fldKind);
    return CQvRecordList::CreateRecord(nKindValue, nFieldId);
}

CTGeomQvRec* CTverrGeomKBList::NewGeometry()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetOwnerRecord());
    const int nProgramKind = pRun ? pRun->GetProgramKind() : 0;
    // A list without a run counts as program kind 0, so it gets kind 0 and the user is not asked.
    const int nKind = nProgramKind == 0 ? 0 : (nProgramKind == 2 ? 3 : ChooseGeometryKind());
    // A cancelled choice leaves before the undo action opens.
    if (nKind < 0)
        return nullptr;
    // The kind is set for this call only and must be in place before AddTail asks for the record.
    CValueScope<int> kind(m_nNewKind, nKind);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_INSERT);
    POSITION position = AddTail(nullptr, QVP_USERENTRY | QVP_EDIT);
    auto* pGeometry = dynamic_cast<CTGeomQvRec*>(position ? GetRecordAt(position) : nullptr);
    if (!pGeometry)
        return nullptr;
    // Reached only with a geometry in the list; a failed insertion leaves the action uncommitted.
    action.Commit();
    return pGeometry;
}

BOOL CTverrGeomKBList::HasViewData()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetOwnerRecord());
    return pRun && pRun->CheckInput(CStatBjelkQvRec::checkGeometries, 0);
}
