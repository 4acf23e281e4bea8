#pragma once
// CStalGeomAnalList: the list of the run's one cross-section geometry
// (list 112). Its node shows the geometry form and the profile graphic with
// the image of the geometry's shape. The geometry copies to another
// document of the program with the member's lengths and its profile; a
// paste of another shape replaces the record by one of that shape first,
// and the whole paste is one undo action that a broken block leaves
// undone.

#include "framework/records/QvRecordList.h"

class CStalGeomAnalRec;

class CStalGeomAnalList : public CQvRecordList {
    DECLARE_SERIAL(CStalGeomAnalList)
public:
    // The run's geometry; none in an empty list.
    CStalGeomAnalRec* GetGeometry();

    // A new view of kind 0 is set up by the geometry.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsCopyable() override;
    // The shape code (12 without a profile), then the geometry's rows.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // The view shows once the geometry has its profile.
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // After an undo put a replaced geometry back: its image and profile
    // are shown again.
    void OnSourceNotify(CQvUndoItem* pItem, int nItemKind) override;
};
