#pragma once
// CStavKBList: the members (spans) of the continuous beam (list 111) and
// the list of its calculation elements (list 1263). It finds the span of
// a position along the beam and prints the members' tables: segments,
// the span tables of the results (one row per member, numbered from 1)
// and the section tables of the chosen members.

#include "framework/records/QvRecordList.h"

#include <functional>
#include <vector>

class CKombQvRec;
class CTGeomQvRec;
class CStavQvElem;
class CQmtPrintFile;
class CQmtTreeNode;
class CQvChangeView;

class CStavKBList : public CQvRecordList {
    DECLARE_SERIAL(CStavKBList)
public:
    // The index of the first member whose closed range [start, start +
    // length] holds x, the members' lengths summed from 0, with rOffset
    // the distance into it; -1 when x < 0 or the list is empty (rOffset
    // x) and beyond the end (rOffset x minus the total length).
    int FindStavAt(float x, float& rOffset);

    // The member becomes one prismatic segment of the geometry; a geometry
    // of another kind first changes the member's kind (the member may be
    // replaced by one of another class), without renewing the self-weight
    // in between.
    void AssignMember(CStavQvElem* pMember, CTGeomQvRec* pGeometry);
    void AssignMemberAt(int nIndex, CTGeomQvRec* pGeometry);

    // The main geometry on the clipboard: the member rows with their
    // segments and the members to the right of the nodes, then the count
    // of nodes and each node's support.
    COleDataSource* CopyToClipboard() override;
    // The main geometry of the clipboard replaces the members and the
    // supports, as one undo step; a block that does not read changes
    // nothing, and the user is told.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL PasteMainGeometry(const std::vector<BYTE>& block);
    // TRUE while a paste reads into the beam.
    BOOL IsPasting() const { return m_bPasting; }

    // Kind 0: the main geometry, editable in the graphic (its clipboard
    // rows); 1 to 3: the span tables of the results (vertical forces,
    // displacements, horizontal forces).
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly) override;
    // The members as numbered spans (kinds 0 and 1), else the default.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    // Kind 0 while the members are complete; the result kinds while their
    // results are there.
    BOOL IsViewAvailable(CQvChangeView* pView) override;

    // Every member's segment table (only members of several segments or
    // with a hinge have one).
    void PrintSegments(CQmtPrintFile* pFile);
    // The span displacements of the combination or, without one, their
    // extremes over all serviceability combinations: the vertical ones,
    // with bHorizontal the horizontal ones too. The first table of a
    // printout (rbFirst, which is cleared) has its own style.
    void PrintSpanDisplacements(CQmtPrintFile* pFile, BOOL bHorizontal, BOOL& rbFirst, CKombQvRec* pCombination);
    // The span forces of the combination or, without one, the extremes of
    // the limit state nKind; rbFirst as above.
    void PrintSpanForces(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, BOOL& rbFirst);
    // Under one heading, the section table of every member chosen in the
    // span choices (int field 0 of the member's row there), each followed
    // by afterTable; no heading without a chosen member. The combination,
    // kind, horizontal plane and rbFirst as in the section table.
    void PrintSectionResults(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, CQvRecordList* pSpanChoices,
                             BOOL bHorizontal, BOOL& rbFirst, const std::function<void()>& afterTable);

private:
    bool m_bPasting = false;
};
