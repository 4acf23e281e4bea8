#pragma once
// CStavKBInfo: the span grid of the main geometry, one row per member of
// list 111: 0 the span length, 1 the type and 2 the name of the member's
// cross-section geometry (that of its segment at 0), 3 the distance to
// the axis (field 0 of its statics object), 4 the second moment Iy and 5
// the area of the geometry. A row new by its length gets the standard
// geometry; one new by its geometry name keeps the one chosen.

#include "framework/binding/QvSpreadInfo.h"

#include <memory>

class CBeamRunLink;
class CStatikkStavKB;
class CStavQvElem;

class CStavKBInfo : public CQvSpreadInfo {
public:
    enum : int { colLength = 0, colGeometryType, colGeometryName, colAxisDistance, colInertia, colArea };

    CStavKBInfo();
    ~CStavKBInfo() override;

    // The run record: its member list becomes the main source.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The member's geometry, or its statics object.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    // A new statics object or geometry, to learn a column's field type.
    CQvRecord* CreateRowSource(int nColumn) override;
    BOOL CanInsertRow(int nRow) override;
    BOOL CanRemoveRow(int nRow) override;
    int QueryColumnKind(int nColumn, int nRow) override { return IsCellLocked(nColumn, nRow); }
    // The geometry's type, Iy and area are shown, not typed.
    virtual BOOL IsCellLocked(int nColumn, int nRow);
    BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender) override;
    // A span whose statics object keeps no distance (a file from before
    // it did) writes 0 and, when a block is read into it, gets one that
    // does.
    CQvRecord* GetCellRecord(int nMode, int nColumn, int nRow, int& rFieldId) override;

    // The geometry of that name becomes the member's at the row (one
    // prismatic segment); a name not in the list changes nothing. Answers
    // -1.
    int PutGeometryByName(const char* pszName, int nRow);
    // The name of the geometry of the member at the row; empty without one.
    void GetGeometryName(int nRow, CString& rText);

protected:
    CBeamRunLink* GetRun() const;
    CStavQvElem* MemberAt(int nRow) const;
    // The member list and the run become the sources.
    CBeamRunLink* AttachRun(CQvDataSource* pSource);

private:
    // The member's statics object that keeps the distance, made when it
    // has none.
    static CStatikkStavKB* GiveAxisObject(CStavQvElem* pMember);

    // What a span without a distance writes.
    std::unique_ptr<CStatikkStavKB> m_pNoDistance;
};
