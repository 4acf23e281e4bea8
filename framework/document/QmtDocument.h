#pragma once
// CQmtDocument: the document of every program. For now what the record
// model needs: the undo list, the calculation status word, the root record
// and the root of the change-view tree, all owned. Reading and writing the
// file, the commands and the calculation run are added with the document
// commands.

#include "framework/document/QvDocument.h"

#include <memory>

class CQvChangeView;
class CQvRecord;
class CQvUndoList;

class CQmtDocument : public CQvDocument {
    DECLARE_DYNAMIC(CQmtDocument)
public:
    CQmtDocument();
    // Deletes the root record, the tree root change view and the undo list.
    ~CQmtDocument() override;

    CQvUndoList* GetUndoList() const { return m_pUndoList.get(); }

    DWORD GetCalcStatus() const { return m_dwCalcStatus; }
    // A change sends QVM_CALCSTATUS (the new status) and QVM_REFRESHTREE to
    // the views.
    void SetCalcStatus(DWORD dwStatus);
    // Keeps only the bits of the mask.
    void MaskCalcStatus(DWORD dwMask) { SetCalcStatus(m_dwCalcStatus & dwMask); }

    CQvRecord* GetRootRecord() const { return m_pRootRecord; }
    // Takes the record (deleting a previous one) and gives it the document.
    void SetRootRecord(CQvRecord* pRecord);
    // Gives the root record up without deleting it.
    CQvRecord* ReleaseRootRecord();

    CQvChangeView* GetTreeRoot() const { return m_pTreeRoot; }
    // Takes the change view (deleting a previous one).
    void SetTreeRoot(CQvChangeView* pView);

    // After a successful save: undo and redo mark the document unmodified
    // only on returning to the saved state.
    void OnSaved();

private:
    DWORD m_dwCalcStatus = 0;
    CQvRecord* m_pRootRecord = nullptr;
    CQvChangeView* m_pTreeRoot = nullptr;
    std::unique_ptr<CQvUndoList> m_pUndoList;
};
