#pragma once
// CStaBjeReport: the statics printout of a beam run as its print settings
// choose it, written into an open print file: the input figures, the input
// tables, then, while results exist, the result figures and the extreme
// tables, the sections of the chosen combinations and the sign
// conventions.

#include "framework/document/QmtDocument.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <vector>

class CKombQvRec;
class CLastQvRec;
class CQmtPrintFile;
class CQvRecord;
class CQvRecordList;
class CStaBjeUtsRec;
class CBeamRunLink;

class CStaBjeReport {
public:
    CStaBjeReport(CStaBjeUtsRec& settings, CBeamRunLink& run, CQmtPrintFile& file, DWORD dwStatus);

    void Write();

    // The x of the last node; 0 with fewer than two nodes.
    static float GetBeamLength(CBeamRunLink& run);

private:
    // The input.
    void WriteInputFigures();
    void WriteInputTables();
    void PrintMaterial();
    void PrintMainGeometry();
    // The segment table of every member with two or more segments or a
    // hinge.
    void PrintSegments();
    void PrintGeometries();
    void PrintColumns();
    void PrintLoadCases();
    void PrintCombinations();

    // The results.
    void PrintResultFigures(int nCombination);
    // The steel beam program's envelope diagrams of the vertical plane.
    void PrintEnvelopeFigures(int nCombination);
    void WriteResultTables(int nCombination);
    BOOL WriteCombinationHeading(int nCombination);
    void WriteCombinationFigureHeading(int nType);
    void PrintSpanDisplacements(CKombQvRec* pCombination);
    void PrintSpanForces(CKombQvRec* pCombination, int nKind);
    void PrintSectionResults(CKombQvRec* pCombination, int nKind, CQvRecordList* pSpanChoices);
    void PrintSupportForces(CKombQvRec* pCombination, int nKind);
    void WriteTheoryNote();
    void WriteSignConventions();

    void ShowProgress(UINT nStringId);

    // The figures.
    void DrawBeamFigure();
    void DrawLoadFigure(CLastQvRec* pLoadCase, float fLargest);
    // The largest load of every load case, for one scale of all figures.
    float LargestLoad();
    // A min/max diagram of a result list of the section points: the two
    // fields, the title, whether it is of the horizontal plane, and the
    // swap and negate flags of its figure.
    struct SResultDiagram {
        int nMax;
        int nMin;
        UINT nTitle;
        bool bHorizontal;
        BOOL bSwap;
        BOOL bNegate;
    };
    void DrawMinMaxFigure(int nListId, int nIndex, CKombQvRec* pCombination, const SResultDiagram& diagram);
    // The combination's record index in a result list of the sections; -1
    // when the list has none for it.
    int ResultIndex(int nListId, CKombQvRec* pCombination) const;

    BOOL Choice(int nFieldId) const;
    BOOL HasStatics() const { return (m_dwStatus & CQmtDocument::kStaticsResults) != 0; }
    BOOL HasDisplacements() const { return (m_dwStatus & CQmtDocument::kDisplacementResults) != 0; }
    BOOL HasHorizontal() const { return (m_dwStatus & CQmtDocument::kHorizontalPlane) != 0; }
    CQvRecord* CombinationChoice(int nCombination) const;
    std::vector<CKombQvRec*> Combinations() const;

    CStaBjeUtsRec& m_settings;
    CBeamRunLink& m_run;
    CQmtPrintFile& m_file;
    DWORD m_dwStatus;
    BOOL m_bUltimate;
    BOOL m_bServiceability;
    // Only the first table of each kind gets the opening layout.
    struct SFirstTables {
        bool bDisplacements = true;
        bool bSummary = true;
        bool bSections = true;
        bool bSupports = true;
    } m_first;
};
