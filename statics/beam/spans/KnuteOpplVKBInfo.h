#pragma once
// CKnuteOpplVKBInfo: the support grid of the main geometry, one row per
// node of list 115: 0 the position along the beam, 1 the support type, 2
// the release picture, 3 and 4 the columns below and above (chosen from
// the column list), 5 the support width, 6 the deviation from the support
// centre, 7 the span to the right, 8 and 9 the columns below and above as
// plain references. The rules of the support cells and rows are shared
// with the node table (CKnuteOpplKBInfo).

#include "framework/binding/QvSpreadInfo.h"

class CKnuteOpplKBElem;
class CBeamRunLink;

class CKnuteOpplVKBInfo : public CQvSpreadInfo {
public:
    enum : int {
        colX = 0, colSupportType, colReleases, colColumnBelow, colColumnAbove, colWidth, colDeviation,
        colRightMember, colColumnBelowRef, colColumnAboveRef,
    };

    // The run record: its node list becomes the main source.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The release record for the picture column.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    // No row before the first node; the last node stays.
    BOOL CanInsertRow(int nRow) override;
    BOOL CanRemoveRow(int nRow) override;
    // The grid asks whether a cell is locked.
    int QueryColumnKind(int nColumn, int nRow) override { return IsCellLocked(nColumn, nRow); }
    // TRUE when the cell may not be edited: the positions (they follow the
    // span lengths) and the support cells the type does not use.
    virtual BOOL IsCellLocked(int nColumn, int nRow);
    // A whole row inserted from a grid before the end comes after the
    // row's node, which then hands it its support (the nodes keep their
    // spans); the support type, width and deviation columns and other
    // whole rows insert at the row; other columns insert nothing.
    BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender) override;

    // The column geometry whose name is the text exactly; none.
    CQvRecord* FindColumnByName(const char* pszName);
    // The column of that name into the node of the row (info column 3 the
    // column below, any other the column above), through the validated
    // setter; a name not in the list changes nothing. Answers -1.
    int PutColumnByName(int nColumn, const char* pszName, int nRow, CObject* pSender);
    // The name of the column the node of the row refers to by the field;
    // empty without one.
    void GetColumnName(int nFieldId, int nRow, CString& rText);

    // The rules both node infos share. The support type of the row, -1
    // past the end.
    static int SupportTypeAt(CQvDataSource* pNodes, int nRow);
    // Columns 3 to 6 of either info (below, above, width, deviation):
    // locked when the type does not use them; the deviation is open only
    // at the ends of the beam. Other columns answer FALSE.
    static BOOL IsSupportCellLocked(CQvDataSource* pNodes, int nColumn, int nRow);
    static BOOL CanInsertNode(CQvDataSource* pNodes, int nRow);
    static BOOL CanRemoveNode(CQvDataSource* pNodes, int nRow);

protected:
    CBeamRunLink* GetRun() const;
    CKnuteOpplKBElem* NodeAt(int nRow) const;

private:
    // The two nodes swap their supports: type, flags, spring, deviation,
    // width, columns and the six releases.
    static void ExchangeSupports(CKnuteOpplKBElem* pFirst, CKnuteOpplKBElem* pSecond);
};
