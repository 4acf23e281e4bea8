#pragma once
// CStlProfilView: the item view of a steel shape: the shape's form bound
// through its grid info to the shown profile, with the shape's sketch as
// help picture. The per-shape classes only name their shape.

#include "steel/itemviews/ProLibProfilView.h"

#include <memory>

class CStlProfil;
class CStlProfilInfo;
class CTegneInfo;
struct SStlProfilForm;

class CStlProfilView : public CProLibProfilView {
    DECLARE_DYNAMIC(CStlProfilView)
public:
    explicit CStlProfilView(const SStlProfilForm& rForm);
    ~CStlProfilView() override;

    void InitControls() override;
    // Shows the change view's profile; 0 without one.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    CQvSpreadInfo* GetSpreadInfo() override;
    void UpdateReadOnly() override;

    const SStlProfilForm& GetForm() const { return m_form; }

private:
    const SStlProfilForm& m_form;
    std::unique_ptr<CStlProfilInfo> m_pInfo;
    std::unique_ptr<CTegneInfo> m_pSketch;
    // Names the form's fields while no profile is shown.
    std::unique_ptr<CStlProfil> m_pPrototype;
};

#define QV_STL_PROFIL_VIEW(Name)                                                                             \
    class Name : public CStlProfilView {                                                                     \
        DECLARE_DYNCREATE(Name)                                                                              \
    public:                                                                                                  \
        Name();                                                                                              \
    };

QV_STL_PROFIL_VIEW(CProfil_HATTView)
QV_STL_PROFIL_VIEW(CProfil_GENView)
QV_STL_PROFIL_VIEW(CProfil_HUPView)
QV_STL_PROFIL_VIEW(CProfil_IView)
QV_STL_PROFIL_VIEW(CProfil_Usymm_IView)
QV_STL_PROFIL_VIEW(CProfil_LView)
QV_STL_PROFIL_VIEW(CProfil_RorView)
QV_STL_PROFIL_VIEW(CProfil_TView)
QV_STL_PROFIL_VIEW(CProfil_UView)

#undef QV_STL_PROFIL_VIEW
