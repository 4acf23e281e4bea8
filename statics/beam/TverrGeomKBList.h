#pragma once
// CTverrGeomKBList: the cross-section geometries of the continuous beam
// (list 112). A geometry's kind (field 1) selects its record class; the
// list remembers the kind that the next new geometry gets.

#include "framework/records/QvRecordList.h"

class CTGeomQvRec;

class CTverrGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrGeomKBList)
public:
    void SetNewGeomType(int nKind) { m_nNewKind = nKind; }
    int GetNewGeomType() const { return m_nNewKind; }
    // A new geometry at the end of the list, in one undo action "Sett inn":
    // of kind 0 in the continuous-beam statics (program kind 0), of kind 3
    // in program kind 2, else of the kind the user chooses (none when the
    // choice is cancelled).
    CTGeomQvRec* NewGeometry();
    // The kind the user chooses for a new geometry; -1 when cancelled. The
    // views supply the choice dialog; without one there is no choice.
    virtual int ChooseGeometryKind() { return -1; }
    // The first geometry of the kind, or none.
    CTGeomQvRec* FindGeometryOfKind(int nKind);

    // Asked with no kind while a new kind is set, the record of that kind.
    CQvRecord* CreateRecord(int nKindValue, int nFieldId) override;
    // Views of the geometries need geometries that pass the check.
    BOOL HasViewData() override;

private:
    int m_nNewKind = -1;
};
