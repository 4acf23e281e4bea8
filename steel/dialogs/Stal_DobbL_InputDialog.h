#pragma once
// CStal_DobbL_InputDialog: the input dialog of a double angle. A pair has no
// dimensions to type: the user picks the angle in the tree of the open
// tables (a double click, or "Bruk denne"), and the dialog keeps the pair
// of that angle and draws it. Only OK stores it, and only when an angle
// was taken; the name may be typed over.

#include "steel/dialogs/ProLibProfilDialog.h"

#include <memory>

class CClientDCDrawing;
class CProfilSketchPane;
class CProfilValgTreeCtrl;
class CStlDobbel_L_Profil;
class CTegneInfo;

class CStal_DobbL_InputDialog : public CProLibProfInnDialog {
    DECLARE_DYNAMIC(CStal_DobbL_InputDialog)
public:
    CStal_DobbL_InputDialog();
    ~CStal_DobbL_InputDialog() override;

    // The dialog works on a copy of the pair's name, dimensions and rolled
    // flag.
    void SetProfil(CProLibProfil* pProfil) override;
    // The name shows the copy's.
    void BindControls() override;
    void DoDataExchange(BOOL bSave) override;
    BOOL OnInitDialog() override;
    // With no name typed, the chosen angle is taken first; the pair taken
    // is stored as one undo step; without one nothing changes.
    void OnOK() override;

    // The angle chosen in the tree becomes the pair; FALSE without one.
    BOOL TakeChosenAngle();
    BOOL WasAngleTaken() const { return m_bTaken; }
    // What the dialog would store.
    CStlDobbel_L_Profil& GetWorkingPair() const { return *m_pWorking; }
    CProfilValgTreeCtrl* GetAngleTree() const { return m_pTree; }
    // The pair as it stands, into the drawing (nothing without a profile
    // or an angle).
    void DrawWorkingPair(CClientDCDrawing& rDrawing);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnUseAngle();
    // "Bruk denne" only while an angle is chosen.
    void UpdateUseButton();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CTegneInfo> m_pSketch;
    // The working copy; never part of a document.
    std::unique_ptr<CStlDobbel_L_Profil> m_pWorking;
    BOOL m_bTaken = FALSE;
    CProfilValgTreeCtrl* m_pTree = nullptr;   // owned by the form's controls
    CProfilSketchPane* m_pPane = nullptr;     // deletes itself with its window
};
