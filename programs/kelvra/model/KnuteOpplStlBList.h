#pragma once
// CKnuteOpplStlBList: the nodes with their supports of a steel run's beam
// (list 115). In the steel model its input view is the steel program's node
// table, told of a selection. It prints the tables of the member checks,
// one row per span: each gets the print file, the first-table mark of its
// kind (a first table explains its columns and clears the mark) and the
// combination (none: the largest utilisations over all combinations).

#include "statics/beam/spans/KnuteOpplKBList.h"

class CKombQvRec;
class CQmtPrintFile;
class CQvRecordList;
class CStaalKapStavRec;
class CStalStavQvElem;
class CStalStavTableInfo;

class CKnuteOpplStlBList : public CKnuteOpplKBList {
    DECLARE_SERIAL(CKnuteOpplStlBList)
public:
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;

    // ---- The printout of the member checks ----
    void PrintUtilisations(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination);
    // Replaced by a text when the second order was computed in both
    // planes, or no span is checked for free buckling.
    void PrintFreeBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination, BOOL bSecondOrderBoth);
    // Replaced by a text when the second order was computed, or no span is
    // checked for braced buckling.
    void PrintBracedBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination, BOOL bSecondOrder);
    void PrintLateralTorsional(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination);
    void PrintPlateBuckling(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination);
    // The stress table of every span whose span choice asks for it, under
    // one heading; only the report's first stress table explains its
    // columns.
    void PrintStresses(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination, CQvRecordList* pSpanChoices);

protected:
    // The printed main geometry of the steel model adds the buckling
    // length of each span after its length.
    std::unique_ptr<CKnuteOpplKBInfo> CreateMainGeometryInfo() override;
    void AddSpanColumns(CQmtPrintFile* pFile, int nTable, CBeamRunLink& rRun) override;

private:
    // The table when some span answers pfnChecked for its capacity record
    // of the combination, else its title and the text that it was not
    // checked; none: never checked.
    void PrintCheck(CQmtPrintFile& file, BOOL& rbFirst, CKombQvRec* pCombination, CStalStavTableInfo& info,
                    BOOL (CStalStavQvElem::*pfnChecked)(CStaalKapStavRec*), UINT nTitle, UINT nNotChecked);
};
