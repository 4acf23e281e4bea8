#pragma once
// CStalAnalKonsentrertLast: the concentrated load on the web of the member
// of a cross-section run (list 752): at the end of the member or in the
// span, between transverse stiffeners or not, on one flange or both; its
// forces (list 753) carry the design force and receive the results of the
// check of the web's resistance to the transverse force (EN 1993-1-5,
// section 6). Only I-profiles can be checked.

#include "steel/member/StalKonsentrertLast.h"

class CQmtPrintFile;
class CStalKonsentrertKraft;

class CStalAnalKonsentrertLast : public CStalKonsentrertLast {
    DECLARE_SERIAL(CStalAnalKonsentrertLast)
public:
    // The fields as this program uses them.
    enum : int { fldC = 4, fldA = 5, fldSs = 6 };

    // What the web check of one force works with (mm, MPa).
    struct SWebInput {
        double h = 0, b = 0, tw = 0, tf = 0; // the I-profile
        double E = 0, fy = 0, gammaM = 0;    // the material
        bool bAtEnd = false, bBetween = false, bBoth = false;
        double c = 0, a = 0, Ss = 0;
    };
    // The results of one force, in its field order 2 to 10 (Fcr in kN, Fd
    // in kN); le is the largest float when the load is not at the end.
    struct SWebResult {
        double kF = 0, m1 = 0, m2 = 0, le = 0, ly = 0, Fcr = 0, lambdaF = 0, chiF = 0, Fd = 0;
    };

    // The owner member's profile is an I-profile (h, b, tw, tf in mm).
    BOOL IsPossible();
    BOOL GetProfileDimensions(double& h, double& b, double& tw, double& tf);
    // E, fy and GammaM of the member's material.
    BOOL GetMaterialValues(double& E, double& fy, double& gammaM);
    // The message id of the missing forces, else 0.
    UINT CheckForces();

    // Every force calculated; 1 when every one was. A force that cannot be
    // calculated has its results marked not computed and the user is told
    // why.
    int CheckAll();
    // Every force's results marked not computed.
    void ClearResults();
    // One force; 0 (results marked not computed) when it cannot be
    // calculated, rMessageId then says why.
    int Calculate(CStalKonsentrertKraft* pForce, UINT& rMessageId);

    // The check itself; 0 with the message id of the input that makes it
    // impossible.
    static UINT CheckWebInput(const SWebInput& in);
    static SWebResult ComputeWeb(const SWebInput& in);

    // The load and a table of its forces in the printout; nothing without
    // forces.
    void Print(CQmtPrintFile& rFile);
    // The load and its forces copy to another document of the program;
    // the load has its own view only where it can be checked, and its view
    // is complete with at least one force.
    // A new view of kind 0: the load's form and its sketch.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsCopyable() override { return TRUE; }
    BOOL HasOwnView(CQvChangeView* pView) override { return IsPossible(); }
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
};
