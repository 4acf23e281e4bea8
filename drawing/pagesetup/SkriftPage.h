#pragma once
// CSkriftPage: the page set-up page "Skrift": the font of each text type of
// the printout, changed through the font dialog. The page holds a copy of
// the working copy's fonts while it is in front.

#include "drawing/pagesetup/UtskriftPropPage.h"

#include <memory>
#include <vector>

class CSkriftPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSkriftPage)
public:
    CSkriftPage();
    ~CSkriftPage() override;

    void LoadFromInfo() override;
    void StoreToInfo() override;
    void InitControls() override;
    void ShowValues() override;

    int GetFontEntryCount() const { return int(m_fonts.size()); }
    const QvFontEntry* GetFontEntry(int n) const;

protected:
    // The font dialog for the selected text type.
    void OnEditFont();
    void OnSelectTextType();
    void OnListDoubleClick();
    // The selected entry's face, size and colour in the sample field.
    void DrawSample();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<QvFontEntry>> m_fonts;
};
