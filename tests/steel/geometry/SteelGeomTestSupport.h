#pragma once
// A steel run of the beam for the geometry tests: its geometries in the
// steel geometry list (112), the copies of the profiles it uses (710), and
// a document that holds a new run of the steel program kind.

#include "framework/document/QmtDocument.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvOwnedLists.h"

class CGeomTestRun : public CStatBjelkQvRec {
    DECLARE_SERIAL(CGeomTestRun)
public:
    void OnInitNew() override;
    CQvRecordList* GetChildListById(int nListId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CStaalGeomKBList* Geometries();

private:
    CQvOwnedLists m_own;
};

class CGeomTestDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CGeomTestDocument)
public:
    CGeomTestDocument();
    CGeomTestRun* Run() const { return static_cast<CGeomTestRun*>(GetRootRecord()); }
};
