#pragma once
// CQmtAlfaFormView: the record form of the alpha pane of the three-way
// frame. A program form binds its controls and fills its item lists in
// InitControls; the controls then show their fields.

#include "framework/forms/QvFormView.h"

class CCmdUI;
class CQvSpreadInfo;

class CQmtAlfaFormView : public CQvFormView {
    DECLARE_DYNAMIC(CQmtAlfaFormView)
public:
    explicit CQmtAlfaFormView(UINT nIDTemplate);

    virtual void InitControls() {}
    // The object navigation commands; disabled here.
    virtual void OnUpdateObjectCommand(CCmdUI* pCmdUI);
    // The binding that holds the record or list the form shows.
    virtual CQvSpreadInfo* GetSpreadInfo() { return nullptr; }

    void OnInitialUpdate() override;
};
