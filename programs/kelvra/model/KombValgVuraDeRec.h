#pragma once
// CKombValgVuraDeRec: the printout's choice for one combination of a steel
// run: besides the beam's parts, which member checks are printed: the
// table (field 6) and the graphic (7) of the utilisations, free (8) and
// braced (9) flexural buckling, lateral-torsional buckling (10) and plate
// buckling (11). Its span choices are CFeltValgDimensRec.
//
// Files before version 612 lack field 11; the beam program's documents
// lack fields 8 and 9, which Dunmar's record does not hold.

#include "statics/beam/settings/KombValgRec.h"

class CKombValgVuraDeRec : public CKombValgRec {
    DECLARE_SERIAL(CKombValgVuraDeRec)
public:
    enum : int {
        fldUtilisations = 6,
        fldUtilisationGraphic = 7,
        fldFreeBuckling = 8,
        fldBracedBuckling = 9,
        fldVipping = 10,
        fldPlakne = 11,
    };
    static constexpr int kPlakneVersion = 612;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL IsFieldInFile(int nFieldId) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // A new combination prints its utilisations and the tables of its
    // buckling, lateral-torsional and plate-buckling checks (each where
    // the check was made); the graphic stays a choice. A choice read from
    // a file keeps what it holds.
    void ChooseForNewCombination() override;

protected:
    BOOL m_bUtilisations = FALSE;
    BOOL m_bUtilisationGraphic = FALSE;
    BOOL m_bFreeBuckling = FALSE;
    BOOL m_bBracedBuckling = FALSE;
    BOOL m_bVipping = FALSE;
    BOOL m_bPlakne = TRUE;

private:
    BOOL IsBeamProgramFile();
};
