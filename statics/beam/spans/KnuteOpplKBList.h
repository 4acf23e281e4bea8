#pragma once
// CKnuteOpplKBList: the nodes of the continuous beam with their supports
// (list 115 of the run record): the views of the main geometry and of the
// support forces, and the release of the supports that stand on a column
// geometry that is being deleted.

#include "framework/records/QvRecordList.h"

#include <memory>

class CKnuteOpplKBInfo;
class CKombQvRec;
class CQmtPrintFile;
class CQvRecord;
class CBeamRunLink;

class CKnuteOpplKBList : public CQvRecordList {
    DECLARE_SERIAL(CKnuteOpplKBList)
public:
    // Kind 0 the node table, 1 (ultimate) and 2 (serviceability) the
    // support forces.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // The node table needs sound members and nodes, the support forces a
    // calculated statics.
    BOOL IsViewAvailable(CQvChangeView* pView) override;

    // The table of the main geometry: per node its support and the span to
    // its right.
    void PrintMainGeometry(CQmtPrintFile* pFile);
    // The table of the support forces of the combination (kind -1) or of
    // the extremes (kind 0 ultimate, 1 serviceability), with the horizontal
    // plane's columns when asked; the first table of a report part opens
    // with its notes. Clears rbFirst.
    void PrintSupportForces(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, BOOL bHorizontal,
                            BOOL& rbFirst);

    // The nodes whose column below or above is the geometry: after one
    // question, Yes makes their supports simple ("Fri"), No leaves them;
    // FALSE when the user cancelled.
    virtual BOOL ReleaseColumnGeometry(CQvRecord* pColumnGeometry);

protected:
    // The binding of the printed main geometry; a program's may bind more
    // columns.
    virtual std::unique_ptr<CKnuteOpplKBInfo> CreateMainGeometryInfo();
    // The columns a program prints right after the span length.
    virtual void AddSpanColumns(CQmtPrintFile* pFile, int nTable, CBeamRunLink& rRun) {}
};
