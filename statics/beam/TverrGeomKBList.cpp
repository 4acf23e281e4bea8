#include "statics/beam/TverrGeomKBList.h"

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
    if (nKindValue == -1 && nFieldId == -1 && m_nNewKind != -1)
        return CQvRecordList::CreateRecord(m_nNewKind, CTGeomQvRec::fldKind);
    return CQvRecordList::CreateRecord(nKindValue, nFieldId);
}
