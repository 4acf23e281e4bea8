#pragma once
// CVuraDeUtsRec: what the printout of a steel run holds (the one record of
// list 1212 in the steel model): the statics printout's choices, whether
// the largest utilisations of every span are printed (field 18), and per
// combination (list 1214) which member checks, graphics and span stresses.
// Its report is the statics report followed by the steel design: the
// largest utilisations, then per ultimate or fire combination with a
// choice its heading, the utilisation diagrams and the chosen tables.

#include "statics/beam/settings/StaBjeUtsRec.h"

class CKnuteOpplStlBList;
class CStaalBjelkeQvRec;

class CVuraDeUtsRec : public CStaBjeUtsRec {
    DECLARE_SERIAL(CVuraDeUtsRec)
public:
    enum : int { fldMaxUtilisations = 18 };
    // The kinds of the first tables: each explains its columns.
    enum EFirstTable : int {
        firstUtilisations,
        firstFreeBuckling,
        firstBracedBuckling,
        firstLateralTorsional,
        firstPlateBuckling,
        firstStresses,
        firstTableCount
    };

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    std::unique_ptr<CQmtPrintFile> WriteReport(CQmtDocument& document) override;

    // Whether the choice of combination i asks for the diagrams.
    BOOL WantsGraphics(int nCombination);
    // The five utilisation diagrams of combination i, as wide as the beam:
    // only for an ultimate or fire combination that asks for them while
    // the steel results exist.
    void PrintGraphics(CQmtPrintFile& file, int nCombination, DWORD dwStatus);
    // The heading of combination i; FALSE (nothing printed) for other
    // types or a choice that asks for nothing.
    BOOL PrintCombinationHeading(CQmtPrintFile& file, int nCombination);

private:
    void WriteDesign(CQmtPrintFile& file, CStaalBjelkeQvRec& run, DWORD dwStatus);
    void PrintCombinationTables(CQmtPrintFile& file, CStaalBjelkeQvRec& run, CKnuteOpplStlBList& nodes,
                                int nCombination);
    CQvRecord* ChoiceOf(int nCombination) const;

    BOOL m_bMaxUtilisations = TRUE;
    // Set at the start of a report, cleared by the first table of a kind.
    BOOL m_first[firstTableCount] = {};
};
