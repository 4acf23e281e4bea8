#pragma once
// CStaalGeomKBList: the cross-section geometries of a steel run's beam
// (list 112). A new geometry is a plain beam geometry in the statics
// program and a steel geometry without a profile in the steel program; a
// pasted geometry comes with its shape and profile.

#include "statics/beam/geometry/TverrGeomKBList.h"

class COleDataObject;

class CStaalGeomKBList : public CTverrGeomKBList {
    DECLARE_SERIAL(CStaalGeomKBList)
public:
    // A new geometry at the end, as one undo action "Sett inn"; none for a
    // run of another kind when the choice is cancelled.
    CTGeomQvRec* NewGeometry() override;
    // A geometry of the block of one geometry appended, as one undo action;
    // FALSE without the block, and with the paste-failure message for a
    // block that does not read (nothing changed).
    BOOL PasteGeometry(COleDataObject* pDataObject);

    // After an undo put a geometry of another shape back, the tree images
    // follow the shapes.
    void OnSourceNotify(CQvUndoItem* pItem, int nItemKind) override;

protected:
    void PrintGeometry(CQmtPrintFile* pFile, CQvRecord* pGeometry) override;
};
