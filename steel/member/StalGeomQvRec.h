#pragma once
// CStalGeomQvRec: the geometry of a steel member or cross-section point,
// through which the checks reach the linked profile. Every section query
// goes to the profile with its axis mapped to the principal axes where the
// geometry uses them; without a profile the answers are neutral (0, or -1
// for the buckling curve). Field 11 is a flag of the program's geometry
// views. Fields 10 and 11 came with file version 612.

#include "steel/tables/ProLibGeomQvRec.h"

#include <span>

class CArchive;
class CHjorneSpenning;
class CQvRecordList;
class CStaalMatQvRec;
class CStalKapTverrResult;
class CStlProfil;

class CStalGeomQvRec : public CProLibGeomQvRec {
    DECLARE_SERIAL(CStalGeomQvRec)
public:
    enum : int { fldFlag = 11 };
    static constexpr int kFirstVersionWithOrientation = 612;
    // The hint the views get when a member's profile changed.
    static constexpr LPARAM kHintProfilChanged = 32809;

    CStlProfil* GetStlProfil();
    // The per-shape geometries of the programs answer.
    virtual BOOL UsesPrincipalAxes() { return FALSE; }
    // A new, empty profile object of the geometry's shape for the table
    // number; none without a shape.
    virtual CStlProfil* CreateProfil(int nTable) { return nullptr; }

    // The profile part of a geometry on the clipboard: the table number of
    // the linked profile (-1 when no open table holds it), then, with a
    // profile linked, the profile's own clipboard rows.
    void WriteProfilRows(CArchive& ar);
    // Reads that part. With bExpectProfil a profile object of the table
    // number (CreateProfil) reads the rows, and the run's copy of it is
    // linked; without, or when the shape makes no profile, only the table
    // number is read. FALSE when no profile was linked.
    BOOL ReadProfilRows(CArchive& ar, BOOL bExpectProfil);
    BOOL ProfilIsIFamily();
    // 2 -> 4 and 3 -> 5 when the geometry uses the principal axes of a
    // profile that has them; otherwise unchanged.
    int MapAxis(int nAxis);

    int GetBucklingCurve(int nAxis, double dFy);
    // The geometry adds itself as the classification's geometry.
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial);
    // Plastic moduli only without torsion in the force record.
    BOOL HasPlasticModuli(CQvRecord* pForce);
    BOOL HasTorsionConstant();
    double GetMaxThickness();
    double GetRadiusOfGyration(int nAxis);
    double GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult);
    double GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult);
    double GetArea(int nClass, CStalKapTverrResult* pResult);
    BOOL GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness);
    double GetTorsionConstant();
    double GetWarpingConstant();
    double GetSignedOffset(int nAxis, BOOL bPositive);
    BOOL GetMajorAxis(int& rAxis);
    BOOL UsesCornerPoints();
    BOOL HasPrincipalAxes();
    double GetTorsionalCriticalTerm(double dE, double dG, double dLength);
    BOOL ComponentUtilisations(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    BOOL InteractionUtilisation(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass);
    BOOL IsRolled();
    double MinCornerStressNy(CQvRecordList* pCorners);
    double MinCornerStressNz(CQvRecordList* pCorners);
    double GetMaxAbsValue(CQvRecordList* pCorners, int nCount);
    // In the principal axes when the geometry uses them. pWritten as the
    // profile's WriteCornerStresses tells it; left as it is in the
    // principal axes.
    BOOL WriteCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners, int nClass,
                             std::span<CHjorneSpenning* const>* pWritten = nullptr);

    // The table number of the open table that holds the linked profile; -1
    // without a profile or when no open table holds it.
    int GetLibraryHolderNumber();
    // Links the profile that follows the linked one in its table and tells
    // the views; FALSE for the last profile of a table or a failed link. A
    // profile that no open table holds cannot be searched: warning 8.
    BOOL SelectNextProfilInTable();

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    BOOL m_bFlag = FALSE;

private:
    // MapAxis for the linked profile, looked up by the caller.
    int MapAxis(CStlProfil* pProfil, int nAxis);

    // The linked record that GetStlProfil last cast, and the cast.
    CQvRecord* m_pCastProfil = nullptr;
    CStlProfil* m_pStlProfil = nullptr;
};
