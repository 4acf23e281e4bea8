#pragma once
// CStaBjeUtsRec: what the statics printout of a continuous-beam run holds
// (the one record of list 1212): eighteen yes/no choices of the input and
// the extreme results, one span choice per member (list 1213) and one
// combination choice per load combination (list 1214). It writes the
// report of the run's document into a new print file.

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordPtr.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/StatikkIds.h"

#include <memory>

class CKombQvRec;
class CKombValgRec;
class CQmtDocument;
class CQmtPrintFile;
class CBeamRunLink;

class CStaBjeUtsRec : public CQvRecord {
    DECLARE_SERIAL(CStaBjeUtsRec)
public:
    enum : int {
        fldMaterial = 0,
        fldGeometry = 1,
        fldGeometryFigure = 2,
        fldLoads = 3,
        fldLoadFigures = 4,
        fldCombinations = 5,
        fldCombinationFigures = 6,
        fldDeflections = 7,
        fldDeflectionCurves = 8,
        fldSummaryUltimate = 9,
        fldSummaryServiceability = 10,
        fldUnused11 = 11,
        fldCombination = 12, // a combination of list 119
        fldUnused13 = 13,
        fldCurvesServiceability = 14,
        fldCurvesUltimate = 15,
        fldSupportsUltimate = 16,
        fldSupportsServiceability = 17,
    };
    static constexpr int kChoiceCount = 18;
    // Files up to this version have no combination choices.
    static constexpr int kLastVersionWithoutChoices = 610;

    CStaBjeUtsRec();
    ~CStaBjeUtsRec() override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    // Files up to version 610 lack the combination choices (format flags
    // 0x18); newer files than the program's are refused.
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsChildListInFile(CQvDataSource* pList) override;
    // Field 12: the combination at the index of list 119.
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

    // The report of the document in a new print file bound to the run; an
    // unopened file when none could be made.
    virtual std::unique_ptr<CQmtPrintFile> WriteReport(CQmtDocument& document);
    virtual BOOL HasInputFigures();
    virtual BOOL HasResultFigures();
    // Combination choice i asks for curves of section forces or of
    // deflections.
    virtual BOOL HasCombinationFigures(int nCombination);

    // The span choices follow the members: a chosen one here, one not
    // chosen in every combination choice.
    virtual void AddSpan();
    virtual void InsertSpan(int nIndex);
    virtual void RemoveSpan(int nIndex);
    // The span choices of the member at nTo, here and in every combination
    // choice, take those of the member at nFrom (both parts of a split
    // span are printed as the span was).
    void CopySpanChoices(int nFrom, int nTo);

    // The combination choices follow the combinations of the model: a new
    // one at the index (-1 appends) points at its combination; the choice
    // made, or null.
    CKombValgRec* AddCombinationChoice(CKombQvRec* pCombination, int nIndex);
    // The choice of the combination (at the index; -1 finds it).
    void RemoveCombinationChoice(CKombQvRec* pCombination, int nIndex);
    void ClearCombinationChoices();
    // A choice for every combination of the model that has none (a file
    // without choices has been read).
    void AddMissingCombinationChoices();

    BOOL GetChoice(int nFieldId) { return GetFieldInt(nFieldId); }
    CQvRecordList* GetSpanChoices() const { return m_lists.Find(QVL_SPANCHOICES); }
    CQvRecordList* GetCombinationChoices() const { return m_lists.Find(QVL_COMBCHOICES); }
    CBeamRunLink* GetRun();

private:

    // One member per field; field 12 is the combination.
    BOOL m_bMaterial = TRUE, m_bGeometry = TRUE, m_bGeometryFigure = TRUE, m_bLoads = TRUE, m_bLoadFigures = TRUE;
    BOOL m_bCombinations = TRUE, m_bCombinationFigures = FALSE, m_bDeflections = TRUE, m_bDeflectionCurves = TRUE;
    BOOL m_bSummaryUltimate = TRUE, m_bSummaryServiceability = TRUE, m_bUnused11 = FALSE, m_bUnused13 = TRUE;
    BOOL m_bCurvesServiceability = TRUE, m_bCurvesUltimate = TRUE, m_bSupportsUltimate = TRUE;
    BOOL m_bSupportsServiceability = TRUE;
    CQvRecordPtr m_combination;
    CQvOwnedLists m_lists;
};
