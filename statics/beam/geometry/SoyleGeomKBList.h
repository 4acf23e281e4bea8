#pragma once
// CSoyleGeomKBList: the column geometries of the continuous beam (list
// 1235), which the supports of kinds 3 to 5 refer to.

#include "framework/records/QvRecordList.h"

#include <vector>

class CQmtPrintFile;
class CSoyleGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CSoyleGeomKBList)
public:
    BOOL HasViewData() override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    // The heading "Søylegeometrier", then every column geometry.
    void PrintColumns(CQmtPrintFile* pFile);
    // The clipboard: the count, then each column's row, in the format of
    // all columns. A paste of all replaces the list, a paste of one
    // appends.
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // Appends the column of a block of one; FALSE (nothing changed, the
    // user told) when it does not read.
    BOOL PasteOneColumn(const std::vector<BYTE>& block);
    // A column in use goes only after the run's question.
    BOOL CanRemoveRecord(CQvRecord* pRecord) override;

private:
    void ReadColumn(CArchive& ar);
};
