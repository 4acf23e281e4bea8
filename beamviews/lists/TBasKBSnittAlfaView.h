#pragma once
// CTBasKBSnittAlfaView: the base of the forms that show the results or the
// segments of one member. It owns the form's spread info (a subclass may
// hand it one of its own kind) and binds it to a member of the run; the
// navigation pages to the member before and after, and offers the overview
// unless the subclass switches it off.

#include "beamviews/lists/KBFormView.h"

class CBeamRunLink;
class CStavQvElem;

class CTBasKBSnittAlfaView : public CKBFormView<CObjectItemView> {
    DECLARE_DYNAMIC(CTBasKBSnittAlfaView)
public:
    explicit CTBasKBSnittAlfaView(const SKBForm& form, std::unique_ptr<CQvSpreadInfo> pInfo = nullptr);
    explicit CTBasKBSnittAlfaView(FormChoice pfnChoose);
    ~CTBasKBSnittAlfaView() override;

    // Member n of the run; nothing bound when there is none.
    void SetMemberByIndex(CBeamRunLink* pRun, int nIndex);
    // The member becomes the info's main source; an info without a source
    // or columns first takes the run and shows the member's length in
    // column 0.
    void SetMember(CBeamRunLink* pRun, CQvRecord* pMember);
    // The member nDelta places from the member in its list; none past
    // either end.
    static CStavQvElem* MemberBeside(CQvRecord* pMember, int nDelta);

    CQvSpreadInfo* GetSpreadInfo() override { return m_pInfo.get(); }
    // Previous and next while there is a member before or after, the
    // overview unless switched off; nothing else.
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;

protected:
    void BindRecord(CQvRecord* pRecord) override;

    // Non-zero: the form offers no overview.
    int m_nNoOverview = 0;

private:
    std::unique_ptr<CQvSpreadInfo> m_pInfo;
};
