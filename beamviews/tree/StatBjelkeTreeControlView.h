#pragma once
// CStatBjelkeTreeControlView: the object tree of a continuous-beam
// document. It shows the input when it opens and the results while the
// calculation status says they are valid: a failed or cancelled run, or an
// input change, clears the status and the result branch goes with it. Its
// commands make new cross-sections, columns, load cases and combinations
// (one undo step each, the new node selected) and delete the record of the
// selected node. A selection redraws the graphic pane for the new node.

#include "framework/tree/TreeViewEx.h"

class CBjelkeDocument;
class CQvRecordList;

class CStatBjelkeTreeControlView : public CTreeViewEx {
    DECLARE_DYNCREATE(CStatBjelkeTreeControlView)
public:
    CBjelkeDocument* GetBeamDocument() const;
    // The calculation status the result branch was built for; 0 without one.
    DWORD GetResultState() const { return m_dwResultState; }

    // The input branch, and the result branch when results are valid.
    void OnInitialUpdate() override;
    BOOL OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnNewSection();
    void OnNewColumn();
    void OnNewLoadCase();
    void OnNewCombination();
    void OnDeleteGroup();
    void OnUpdateNewRecord(CCmdUI* pCmdUI);
    void OnUpdateDeleteGroup(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // One undo step "Sett inn" that appends a record to the run's list,
    // then the record's node is selected.
    void AppendRecord(int nListId);
    // The result branch follows the status: removed, then built again
    // when it is non-zero.
    void RebuildResults(DWORD dwStatus);

    DWORD m_dwResultState = 0;
};
