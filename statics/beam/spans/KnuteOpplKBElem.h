#pragma once
// CKnuteOpplKBElem: a node of the continuous beam with its support: the
// spring, the offset and width of the support, the support kind, the span
// to its right and the columns above and below; its releases (list 161,
// one CKBYtreFriRec) follow the support kind.
//
// Support kinds: 0 cantilever end, 1 simple, 2 spring, 3 column below, 4
// column above, 5 columns below and above, 6 fixed, 7 roller, 8 lateral
// support, 9 user-defined. Kinds 0 and 6 stand only at the ends of the beam.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/KnuteOpplElem.h"

class CKBYtreFriRec;
class CSoylOpplQvElem;
class CBeamRunLink;
class CStavQvElem;

class CKnuteOpplKBElem : public CKnuteOpplElem {
    DECLARE_SERIAL(CKnuteOpplKBElem)
public:
    enum : int {
        fldFlag3 = 3,
        fldFlag4 = 4,
        fldSpring = 5,       // additional rotational spring, Nmm/rad
        fldOffset = 6,       // offset from the support centre, mm
        fldWidth = 7,        // support width, mm
        fldKind = 8,
        fldRightMember = 9,
        fldColumnAbove = 10,
        fldColumnBelow = 11,
    };
    enum : int {
        kindCantilever = 0, kindSimple = 1, kindSpring = 2, kindColumnBelow = 3, kindColumnAbove = 4,
        kindColumns = 5, kindFixed = 6, kindRoller = 7, kindLateral = 8, kindUser = 9,
    };
    static constexpr float kDefaultWidth = 300.0f;

    int GetSupportKind() override { return GetFieldInt(fldKind); }
    // A release flag (1 to 6) of the support, FALSE without releases.
    BOOL GetReleaseFlag(int nFlag);
    CKBYtreFriRec* GetReleases();
    CStavQvElem* GetRightMember();
    CSoylOpplQvElem* GetColumnAbove();
    CSoylOpplQvElem* GetColumnBelow();
    // The rotational stiffness of the support: the spring and the columns
    // that the kind uses (Nmm/rad).
    double GetSpringStiffness();
    // The same total, and the shares of spring, column below and column
    // above; (0, 1, 0) when the total is not positive.
    double GetStiffnessShares(double& rSpring, double& rBelow, double& rAbove) override;
    // Sets the kind and the releases it implies (no rule is asked).
    void SetSupportKind(int nKind);
    // For an interior node of kind 0 or 6: 1, or with the flag the kind
    // becomes 1 and -1; otherwise 0.
    int FixInteriorKind(BOOL bFix);
    // 1 for the first and the last node of the beam.
    BOOL IsEndNode();
    BOOL IsFirstNode();
    BOOL IsLastNode();
    UINT CheckNode() override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsChildListInFile(CQvDataSource* pList) override;
    void OnRecordLoaded();

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;

private:
    CBeamRunLink* GetBeamRun() const;
    // A node of the beam (list 115), not a calculation node.
    BOOL IsModelNode() const;
    BOOL IsInterior();
    // The releases record, made and set from the kind when missing.
    void EnsureReleases();

    BOOL m_bFlag3 = TRUE;
    BOOL m_bFlag4 = FALSE;
    float m_fSpring = 0;
    float m_fOffset = 0;
    float m_fWidth = kDefaultWidth;
    int m_nKind = kindSimple;
    CQvRecordPtr m_rightMember;
    CQvRecordPtr m_columnAbove;
    CQvRecordPtr m_columnBelow;
};
