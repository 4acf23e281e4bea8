#pragma once
// CLastKBRec: a load case of the continuous beam: its single loads by kind
// (lists 118 and 151), its load category after NS 3490 (field 4, 0 not
// generated, 1 self-weight, 2-9 the categories A to H, 10 snow, 11 wind, 12
// temperature), whether it is the dominant load of the generation (field
// 5), and the load factors and psi values that the generation asks for.

#include "statics/model/loads/LastQvRec.h"

struct SLoadFactors {
    float largest = 0;
    float smallest = 0;
    float psi = 0;
    int nKind = 0; // 0 permanent, 1 variable
};

class CQmtPrintFile;
class CLastKBRec : public CLastQvRec {
    DECLARE_SERIAL(CLastKBRec)
public:
    enum : int { fldValue3 = 3, fldCategory = 4, fldDominant = 5 };
    enum : int { categoryNone = 0, categorySelfWeight = 1, categoryA = 2, categoryB = 3, categoryC = 4,
                 categoryD = 5, categoryE = 6, categoryF = 7, categoryG = 8, categoryH = 9, categorySnow = 10,
                 categoryWind = 11, categoryTemperature = 12 };
    static constexpr int kCategoryFieldsVersion = 617;
    static constexpr int kValue3Version = 613;

    int GetCategory() { return GetFieldInt(fldCategory); }
    virtual BOOL IsSelfWeight() { return FALSE; }

    // The psi values of a category (1.0 for categories without a row).
    static void GetPsi(int nCategory, float& rPsi0, float& rPsi1, float& rPsi2);
    // Ultimate limit state: FALSE (nothing set) for category 0; mode 1 is
    // the combination with the reduced variable factor.
    BOOL GetUltimateFactors(int nMode, CLastKBRec* pDominant, SLoadFactors& rFactors);
    // Serviceability limit state, characteristic or (without the flag)
    // quasi-permanent/frequent.
    BOOL GetServiceabilityFactors(CLastKBRec* pDominant, BOOL bCharacteristic, SLoadFactors& rFactors);
    // The nearest normal-force position above x on the member that is
    // below rNext (neither nearly equal); FALSE when there is none.
    BOOL FindNextNormalForce(CStavQvElem* pMember, float x, float& rNext);
    BOOL HasNoLoads();
    // The members' end forces of this case into the support forces of
    // their nodes (transfer 1, 0, 0), after those were reset; the working
    // copies' lists for a working copy.
    int ApplyEndForcesToSupports() override;
    // Removes the loads on the span after one question for all load cases
    // (rAsked, rDelete carry the answer); 0 when the user cancelled.
    int DeleteLoadsOnSpan(CStavQvElem* pSpan, BOOL& rAsked, BOOL& rDelete);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    // A load case's views need loads that pass their checks.
    BOOL HasViewData() override { return CheckLoads() == 0; }
    BOOL IsFieldInFile(int nFieldId) override;

    // The load case's name, then a table of its single loads sorted by
    // span, kind and position.
    virtual void PrintLoadCase(CQmtPrintFile* pFile);
    // The clipboard block of a load case: its self-weight flag (int32), its
    // row (name and field 3) and, unless it is the self-weight case, the
    // rows of its single loads; in the format of one load case. A paste
    // appends the case to the list.
    void WriteClipboardBlock(CArchive& ar);
    // The rows after the flag; a self-weight case reads only its row.
    void ReadClipboard(CArchive& ar);
    BOOL IsCopyable() override { return TRUE; }
    BOOL IsCuttable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    // A single load of the kind (every kind without a class of its own
    // loads as a uniform load).
    static CEnkLastQvRec* CreateLoadOfKind(int nKind);

protected:
    int m_nValue3 = 0;
    int m_nCategory = categoryNone;
    BOOL m_bDominant = FALSE;
};
