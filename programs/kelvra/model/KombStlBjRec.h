#pragma once
// CKombStlBjRec: a load combination of a steel run (list 119). Besides the
// beam's combination it keeps the steel temperature of a fire combination
// (field 3) and, for the ultimate and fire combinations that the steel
// checks cover, the moment factors C1 to C3 and zg of every member (the
// members' capacity records of the combination): these show in its
// printout and travel with it on the clipboard, and it opens the member
// checks of the combination after a steel calculation.
//
// Files before version 613 lack field 3.

#include "statics/beam/combinations/KombKBRec.h"

class CBeamProgram;
class CKombStlBjInfo;

class CKombStlBjRec : public CKombKBRec {
    DECLARE_SERIAL(CKombStlBjRec)
public:
    enum : int { fldTemperature = 3 };
    static constexpr int kTemperatureVersion = 613;
    // The view kinds of the member checks: 2 the results of the members,
    // 7 to 10 lateral-torsional, braced and free flexural buckling and
    // plate buckling.
    enum : int { viewResults = 2, viewVipping = 7, viewStyrtKnekk = 8, viewFriKnekk = 9, viewPlakne = 10 };
    // The view kind of one of the check tables above in the program:
    // Dunmar has only lateral-torsional buckling (6) and plate buckling
    // (7); -1 for a table it does not have.
    static int CheckViewKind(const CBeamProgram& program, int nTable);
    // The check table (one of Kelvra's kinds 7 to 10) that a view kind of
    // the program shows; -1 for none.
    static int CheckTableOf(const CBeamProgram& program, int nViewKind);

    // Ultimate (0) and fire (6) combinations are checked as steel.
    BOOL IsSteelChecked() const { return IsSteelType(GetType()); }
    static BOOL IsSteelType(int nType) { return nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE; }
    float GetTemperature() { return GetFieldFloat(fldTemperature); }

    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    // An ultimate or fire combination goes out under "En stålkombinasjon"
    // with its moment factors; any other as the beam's combination.
    COleDataSource* CopyToClipboard() override;
    // The beam's one combination goes to the beam's paste; in a steel run
    // a steel combination is appended by the list.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;

    // The beam's table of entries; then, for an ultimate or fire
    // combination, the moment factors per span and, for a fire one, the
    // temperature.
    void Print(CQmtPrintFile* pFile, BOOL bFirst) override;
    // "Brann" for a fire combination, else the beam's limit states.
    CString GetLimitStateText() override;

    // The combination as the steel formats hold it: its row (type, name and
    // temperature), its entries' rows, then for an ultimate or fire
    // combination the rows of its moment factors, one per member. Reading
    // puts the factors into the members' capacity records in place (rows
    // beyond the run's members are read and dropped) and throws the
    // archive exception on a short or malformed block.
    void WriteClipboardWithFactors(CArchive& ar);
    void ReadClipboardWithFactors(CArchive& ar);
    // The binding of the combination's own fields.
    CKombStlBjInfo* CreateSpreadInfo();

protected:
    float m_fTemperature = 20.0f;
};
