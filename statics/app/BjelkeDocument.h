#pragma once
// CBjelkeDocument: the document of the continuous-beam programs, whose root
// is the beam's run record. It builds the object tree of the input and,
// while results exist, of the results; validates the input; runs the
// calculation through the run's calculation settings and turns their run
// flags into its calculation status; and tells the user when the
// calculation failed. The profile-library document derives from it.

#include "framework/document/QmtDocument.h"
#include "framework/tree/TreeItemRef.h"

class CQvChangeView;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CStatBjelkQvRec;
class CStaBjeBerRec;
class CTreeViewEx;

class CBjelkeDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CBjelkeDocument)
public:
    // A new beam run record as the root.
    CBjelkeDocument();
    ~CBjelkeDocument() override;

    CStatBjelkQvRec* GetRun() const;
    // The first record of list 1211.
    CStaBjeBerRec* GetCalcSettings() const;
    const CString& GetModelTitle() const { return m_strModelTitle; }
    // The title of the page header and of the tree's root: the printed
    // document heading, which is the title typed for the run where one
    // was typed, else the title of the run's model.
    CString GetPrintedTitle() const;
    // The change view of the "Statikkresultater" item; none while the
    // result part of the tree is not built.
    CQvChangeView* GetResultChangeView() const { return m_pResultView; }

    // The framework's calculation slots, in this order.
    // The calculation-options dialog, modal, with the undo list locked
    // while it is open; TRUE when it ends with OK.
    BOOL DoCalculation() override;
    // Validates the input, empties the undo list and runs the calculation
    // settings; the run flags, 0 for a failure.
    int CalculateResults() override;
    // 0: "Kunne ikke utføre beregning." (nothing after a cancel); else the
    // main window opens the summary of section forces.
    void OnCalculationDone(int nRunFlags) override;
    // The input part of the object tree.
    void BuildInputTree(CView* pTreeView) override;
    // Nodes, members, cross-section geometries, load cases and combinations
    // are all there.
    BOOL ValidateInput() override;
    virtual BOOL CanOpenProgramFile() { return TRUE; }
    virtual BOOL IsDesignRun();
    // The result part of the object tree, when statics results of an
    // ultimate or serviceability combination exist; the calculation status
    // then, else 0. The steel beam program's has one plane ("Snittkrefter")
    // and its envelopes.
    virtual DWORD BuildResultTree(CView* pTreeView, DWORD dwPrevious);
    // The result part of the tree goes; its change views go with it unless
    // another tree still shows them.
    virtual void DeleteResultTree(CView* pTreeView);

    // The framework's document; then the application takes the run's
    // program kind, and another program's document loses its results.
    void Serialize(CArchive& ar) override;
    // The run takes the application's program kind and the document its
    // title; then the document's frame opens.
    BOOL OnNewDocument() override;
    // The print-content dialog, modal.
    void OnPrintContents() override;
    // The page set-up; the tree's root then names the document heading it
    // may have changed.
    void OnFilePageSetup() override;

protected:
    // The calculation-options dialog of the beam's views, modal; IDOK
    // without one (the stored settings then hold).
    virtual int RunCalculationDialog();
    // The title of a new run becomes the document's title text and title,
    // and the printed document heading while that is empty or held the
    // title before.
    void TakeRunTitle(const CString& title);

    // The item of a record list: a list node over the run and the list whose
    // children are the list's records, named by a field.
    struct SListItem {
        UINT nTextId;
        int nImage;         // the item's; the selected image follows it
        CQvRecordList* pList;
        int nViewKind;      // of the list's change view
        int nNameField;     // -1: no children
        int nChildImage;
        int nChildViewKind;
        int nChildFlags;
    };
    // The list's item inserted last under the parent, showing the change
    // view; bBuild: the list node's children are made anew.
    static CTreeItemRef InsertListItem(CTreeViewEx& tree, const SListItem& item, CQvChangeView* pView,
                                       HTREEITEM hParent, CQvRecord* pRun, BOOL bBuild);
    // The change view of the source's kind; a new one is linked as the last
    // child of the parent.
    static CQvChangeView* ChangeViewOf(CQvDataSource* pSource, int nKind, CQvChangeView* pParent);

private:

    CString m_strModelTitle;
    CQvChangeView* m_pResultView = nullptr; // owned by the tree of change views
    // The last calculation failed and told the user why itself.
    bool m_bFailureTold = false;
};
