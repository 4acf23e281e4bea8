#pragma once
// CKBFormView: what every form of the continuous beam does alike, kept once
// over any form base of the framework (item, list or geometry form). A form
// describes itself in one SKBForm table: its template, help text, help
// context and help sketch, the controls and grid columns bound to its
// spread info, the grid wrapper of its grid 23235 and the name field that
// takes the focus while the shown record keeps its default name. The
// concrete form then adds its spread info (GetSpreadInfo) and only its own
// rules.
//
// From the table the form, in this order: creates the grid wrapper when
// the form makes its controls (header texts and widths written); at its
// initial update attaches the spread info to the run record and binds the
// controls and grid columns; rebinds the spread info to the record of a
// selected tree node; and, when the tree has shown that node, puts the
// focus into the name field with its text selected if the name is still
// the field's default.
//
// A form, for example:
//
//     class CSomeView : public CKBFormView<CObjectListView> {
//         DECLARE_DYNCREATE(CSomeView)
//     public:
//         static const SKBForm kForm; // template, help, columns ...
//         CSomeView() : CKBFormView<CObjectListView>(kForm) {}
//         CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
//     private:
//         CSomeInfo m_info;
//     };
//     IMPLEMENT_DYNCREATE(CSomeView, CObjectListView)
//
// (the run-time class names the framework base: the template is no class
// of its own to the framework).
//
// A form whose table depends on the program (CBeamProgram) names the
// function that chooses it instead: the form is chosen by the program of
// the document's run when the view is made for its document.

#include "framework/forms/ObjectItemView.h"
#include "framework/forms/ObjectListView.h"
#include "framework/forms/QvFormData.h"
#include "framework/help/TegneInfo.h"
#include "steel/geometryviews/BasGeomView.h"
#include "platform/core/WinTypes.h"

#include <memory>
#include <span>

class CBeamProgram;
class CCmdUI;
class CQvChangeView;
class CQvDataSource;
class CQvRecord;
class CQvSpreadInfo;
class CSpreadControl;
class CWnd;

// One column of the grid 23235: the header text of row 0, the status
// prompt (0: the header's string), the spread info's column, the width in
// the grid's units (0: the grid's own) and whether its cells are combo
// cells.
struct SKBGridColumn {
    UINT nHeaderId;
    UINT nPromptId;
    int nInfoColumn;
    double width;
    bool bCombo;
};

// The form flags a list form sets on its initial update: after the base's
// (the grid then no longer fills the form, nor fits itself to it), or
// before it.
enum class EKBFormFlags { none, after, before };

struct SKBForm {
    UINT nTemplate;
    UINT nHelpTextId;
    int nHelpContextId;
    // Edit fields, check boxes and combo boxes and their info columns.
    std::span<const CQvFormData::SBinding> controls = {};
    // The columns of the grid 23235; none: the form has no grid.
    std::span<const SKBGridColumn> columns = {};
    // The grid wrapper; null: a list of the records of a node
    // (CNodeListControlStatic) whose activated row shows its record in
    // the view kind.
    CSpreadControl* (*pfnCreateGrid)() = nullptr;
    int nActivationKind = 0;
    // The help sketch; null: a plain drawing info (title and texts).
    CTegneInfo* (*pfnCreateHelpInfo)() = nullptr;
    // The name field focused on a record with its default name; 0: none.
    int nDefaultNameControl = 0;
    EKBFormFlags flagsWhen = EKBFormFlags::none;
    int nFormFlags = 0;
    // The control id of the grid; 0: the object grid 23235.
    UINT nGridId = 0;
};

// Which of the navigation commands a form offers where it stands; the
// command of the update gets its state (USE and others: off).
struct SKBNavigation {
    bool bPrevious = false;
    bool bOverview = false;
    bool bNew = false;
    bool bEdit = false;
    bool bDelete = false;
    bool bNext = false;
};
void KBEnableNavigation(CCmdUI* pCmdUI, const SKBNavigation& states);

template <class TBase>
class CKBFormView : public TBase {
public:
    explicit CKBFormView(const SKBForm& form);
    // The form that the program chooses.
    using FormChoice = const SKBForm& (*)(const CBeamProgram& program);
    explicit CKBFormView(FormChoice pfnChoose);
    ~CKBFormView() override;

    // The form's table; a chosen one once the view is made.
    const SKBForm& GetForm() const { return *m_pForm; }
    // The grid of the form (23235 unless the form names another); none
    // without one.
    CSpreadControl* GetGrid() const;
    // The spread info of the grid: the form's own unless a form binds its
    // grid to another.
    virtual CQvSpreadInfo* GetGridInfo() { return this->GetSpreadInfo(); }

    // The spread info gets its owner and the run record; the controls and
    // grid columns of the table are bound.
    void InitControls() override;
    void OnInitialUpdate() override;
    // The record of the selected node is shown; FALSE when the node shows
    // no record.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // A chosen form is chosen by the program of the document the view is
    // made for, then the window is made from its template.
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
    // Binds the spread info to the record of a selected node: the info
    // takes its columns from the run record the first time, then the record
    // is its main source. A list form keeps its list. A form whose info
    // binds a record its own way overrides it.
    virtual void BindRecord(CQvRecord* pRecord);
    // Whether the record shown still has the default text in the field of
    // the name control.
    BOOL HasDefaultName() const;

private:
    // The form's table with its template, help sketch and help texts.
    void TakeForm(const SKBForm& form);
    UINT GridId() const;
    // The grid wrapper of the grid control with its columns, header texts
    // and widths; none when it cannot take the window.
    CWnd* CreateGridWrapper(UINT nID);
    void FocusDefaultName();

    const SKBForm* m_pForm = nullptr;
    const FormChoice m_pfnChoose = nullptr;
    std::unique_ptr<CTegneInfo> m_pHelp;
};

extern template class CKBFormView<CQmtAlfaFormView>;
extern template class CKBFormView<CObjectItemView>;
extern template class CKBFormView<CObjectListView>;
extern template class CKBFormView<CBasGeomView>;
