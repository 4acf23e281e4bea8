#pragma once
// CGrafikkFargerDialog: the colours of the graphic elements ("Grafikk
// farger"). It edits a copy of the application's colour table, one element
// at a time through the colour dialog; OK copies the table back and saves
// it, Cancel leaves the application's colours as they were.

#include "framework/dialogs/QvDialog.h"

#include <vector>

class CGrafikkFargerDialog : public CQvDialog {
    DECLARE_DYNAMIC(CGrafikkFargerDialog)
public:
    explicit CGrafikkFargerDialog(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    const std::vector<COLORREF>& GetColours() const { return m_colours; }

protected:
    void OnOK() override;
    void OnSelectElement();
    void OnEditColour();

    DECLARE_MESSAGE_MAP()

private:
    int GetSelection() const;
    void DrawSample();

    std::vector<COLORREF> m_colours;
};
