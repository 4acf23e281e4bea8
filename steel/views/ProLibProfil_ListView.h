#pragma once
// CProLibProfil_ListView: the list view of a profile table: the table's code
// and name, its rolled flags where its shape has them, and a grid of its
// profiles (a row's double click shows the profile). New and delete act
// only while the table may be changed; "Tillat editering" (hint 26210)
// refreshes what may be typed.
//
// CStlProfilListView: the list view of one steel shape, made from the
// shape's form: its dialog template, the grid's columns (status prompt,
// binding column, caption) and which rolled flags the form shows. The
// named per-shape list views are these forms under the shapes' class names.

#include "framework/forms/ObjectListView.h"

#include <memory>
#include <vector>

class CProLibProfilKjoringRec;
class CStlProfilGruppeInfo;
class CStlProfilListInfo;
class CTegneInfo;

class CProLibProfil_ListView : public CObjectListView {
    DECLARE_DYNAMIC(CProLibProfil_ListView)
public:
    explicit CProLibProfil_ListView(UINT nIDTemplate);
    ~CProLibProfil_ListView() override;

    // Locks and unlocks the table's fields by what may be changed.
    virtual void UpdateReadOnly() = 0;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    void OnObjectNew() override;
    void OnObjectDelete() override;

protected:
    // The table root of the view's document; none for another document.
    CProLibProfilKjoringRec* GetTableRoot() const;
    BOOL CanModifyTable() const;
};

class CStlProfilListView : public CProLibProfil_ListView {
    DECLARE_DYNAMIC(CStlProfilListView)
public:
    struct SGridColumn {
        UINT nPromptId;
        int nInfoColumn;
        UINT nCaptionId;
    };
    struct SForm {
        UINT nTemplate;
        std::vector<SGridColumn> columns;
        bool bRolled;    // "Valset?"
        bool bHotRolled; // "Varmvalset?"
    };

    CStlProfilListView(const SForm& form, std::unique_ptr<CStlProfilListInfo> pTableInfo);
    ~CStlProfilListView() override;

    CQvSpreadInfo* GetSpreadInfo() override;
    // Both bindings to the table of the selected holder.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    void InitControls() override;
    void UpdateReadOnly() override;
    void OnInitialUpdate() override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The grid's font, widths and header row, once.
    void SetupGrid();

    const SForm& m_form;
    std::unique_ptr<CStlProfilListInfo> m_pTableInfo;
    std::unique_ptr<CStlProfilGruppeInfo> m_pHolderInfo;
    std::unique_ptr<CTegneInfo> m_pOwnHelpInfo;
};

#define QV_PROFIL_LIST_VIEWS(X) X(HATT) X(GEN) X(HUP) X(I) X(Usymm_I) X(L) X(Ror) X(T) X(U) X(DobbL)

#define QV_PROFIL_LIST_VIEW(shape)                                                                     \
    class CProfil_##shape##_ListView : public CStlProfilListView {                                      \
        DECLARE_DYNCREATE(CProfil_##shape##_ListView)                                                   \
    public:                                                                                            \
        static const SForm kForm;                                                                      \
        CProfil_##shape##_ListView();                                                                  \
    };

QV_PROFIL_LIST_VIEWS(QV_PROFIL_LIST_VIEW)

#undef QV_PROFIL_LIST_VIEW

// Makes sure that the profile tables' windows are linked into the program,
// so that the tables find them by class name.
void RegisterProfilViews();
