#pragma once
// The dialogs of the steel shapes. The geometry dialog shows a profile's
// section constants read-only, with its name in the title; the input
// dialog asks for the name and dimensions of a new or edited profile and
// draws the section as typed. The per-shape classes only name their shape.

#include "steel/dialogs/ProLibProfilDialog.h"

#include <memory>
#include <vector>

class CClientDCDrawing;
class CProfilSketchPane;
class CStlProfil;
class CStlProfilInfo;
class CTegneInfo;
struct SStlProfilForm;

class CStlProfilGeometriDialog : public CProLibProfilDialog {
    DECLARE_DYNAMIC(CStlProfilGeometriDialog)
public:
    explicit CStlProfilGeometriDialog(const SStlProfilForm& rForm);
    ~CStlProfilGeometriDialog() override;

    void BindControls() override;
    CStlProfilInfo& GetInfo() { return *m_pInfo; }

private:
    const SStlProfilForm& m_form;
    std::unique_ptr<CStlProfilInfo> m_pInfo;
    std::unique_ptr<CTegneInfo> m_pSketch;
    std::unique_ptr<CStlProfil> m_pPrototype;
};

class CStlProfilInputDialog : public CProLibProfInnDialog {
    DECLARE_DYNAMIC(CStlProfilInputDialog)
public:
    explicit CStlProfilInputDialog(const SStlProfilForm& rForm);
    ~CStlProfilInputDialog() override;

    void BindControls() override;
    void DoDataExchange(BOOL bSave) override;
    BOOL OnInitDialog() override;

    // What the user has typed: the dimensions in the form's order.
    const std::vector<float>& GetTypedDimensions() const { return m_typed; }
    // The section as typed, into the drawing (nothing without a profile).
    void DrawTypedSection(CClientDCDrawing& rDrawing);

protected:
    void OnTypedValuesChanged() override;

private:
    const SStlProfilForm& m_form;
    std::unique_ptr<CStlProfilInfo> m_pInfo;
    std::vector<float> m_typed;
    CString m_strTypedName;
    std::unique_ptr<CTegneInfo> m_pSketch;
    // Draws what was typed; never part of a document.
    std::unique_ptr<CStlProfil> m_pScratch;
    CProfilSketchPane* m_pPane = nullptr; // deletes itself with its window
};

#define QV_STL_PROFIL_DIALOG(Name, Base)                                                                     \
    class Name : public Base {                                                                               \
        DECLARE_DYNAMIC(Name)                                                                                \
    public:                                                                                                  \
        Name();                                                                                              \
    };

QV_STL_PROFIL_DIALOG(CStal_HATT_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_DobbL_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_GEN_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_HUP_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_I_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_I_Usymm_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_L_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_Ror_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_T_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_U_GeometriDialog, CStlProfilGeometriDialog)
QV_STL_PROFIL_DIALOG(CStal_HATT_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_HUP_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_I_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_I_Usymm_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_L_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_Ror_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_T_InputDialog, CStlProfilInputDialog)
QV_STL_PROFIL_DIALOG(CStal_U_InputDialog, CStlProfilInputDialog)

#undef QV_STL_PROFIL_DIALOG
