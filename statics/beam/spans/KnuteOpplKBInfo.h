#pragma once
// CKnuteOpplKBInfo: the node table of the continuous beam, one row per node
// of list 115 joined with the span to its right: 0 the span length, 1 the
// support type, 2 the release picture, 3 and 4 the names of the columns
// below and above, 5 the support width, 6 the deviation, 7 and 8 the type
// and name of the span's cross-section geometry (that of its first
// segment), 9 the distance to the axis (field 0 of the span's statics
// object), 10 the second moment Iy and 11 the area of that geometry, 12 to
// 14 the span, column below and column above themselves. The steel beam
// program's supports have no releases: there the picture is left out and
// the columns after it come one lower (0 to 13).

#include "framework/binding/QvSpreadInfo.h"

#include <functional>

class CBeamProgram;
class CBeamRunLink;

class CKnuteOpplKBInfo : public CQvSpreadInfo {
public:
    enum : int {
        colSpanLength = 0, colSupportType, colReleases, colColumnBelow, colColumnAbove, colWidth, colDeviation,
        colGeometryType, colGeometryName, colAxisDistance, colInertia, colArea, colSpan, colColumnBelowRef,
        colColumnAboveRef,
    };

    CKnuteOpplKBInfo() { HearColumnChanges(); }

    // The info column that shows a content (the names above) in the
    // program; -1 for the releases in the steel beam program.
    static int ColumnOf(const CBeamProgram& program, int nContent);
    // The content that an info column of the program shows.
    static int ContentOf(const CBeamProgram& program, int nColumn);
    // The same in the program of the info's run (its root source).
    int ColumnOf(int nContent) const;
    int ContentOf(int nColumn) const;

    // The run record: its node list becomes the main source.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The release record, the segment geometry or the statics object of a
    // node's row; none for other columns.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    // A new record of the list a column's record lives in: a span, a
    // column geometry, a cross-section geometry or a span's statics object.
    CQvRecord* CreateRowSource(int nColumn) override;
    // No row before the first node; the last node stays.
    BOOL CanInsertRow(int nRow) override;
    BOOL CanRemoveRow(int nRow) override;
    // The node list is never empty (but while undo, redo or a paste
    // rebuilds it); a changed column or cross-section list tells the
    // window through the items hook.
    void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) override;
    int QueryColumnKind(int nColumn, int nRow) override { return IsCellLocked(nColumn, nRow); }
    // TRUE when the cell may not be edited: the length of the new row, the
    // support cells the type does not use, the geometry's type, Iy and
    // area, and the span cells of the last node (it has no span).
    virtual BOOL IsCellLocked(int nColumn, int nRow);
    // A length typed into the last node's row appends a span at the end;
    // the support type, width and deviation and whole rows insert at the
    // row; other columns insert nothing.
    BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender) override;

    // Told the list id (the column list or the cross-section geometries)
    // whose names changed, so that the window can renew its items.
    void SetItemsChanged(std::function<void(int)> itemsChanged) { m_itemsChanged = std::move(itemsChanged); }

private:
    CBeamRunLink* GetRun() const;

    std::function<void(int)> m_itemsChanged;
};
