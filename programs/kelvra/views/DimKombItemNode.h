#pragma once
// CDimKombItemNode: the node of one steel combination under
// "Enkeltkombinasjoner" in the results branch "Utnyttelser". An ultimate or
// fire combination offers the member checks that the calculation options
// made ("Vipping", "Styrt knekking" unless second-order theory is on, "Fri
// knekking" unless it is on in both planes, "Plateknekking"), then its
// spans, each showing the checks of its member for the combination. Other
// combinations offer nothing. A renamed combination renames its item.

#include "beamviews/tree/QmtFeltNode.h"

#include <memory>

class CKombStlBjRec;

class CDimKombItemNode : public CQmtFeltNode {
    DECLARE_DYNCREATE(CDimKombItemNode)
public:
    CDimKombItemNode();
    ~CDimKombItemNode() override;

    // The combination's name becomes the item's text; the spans' changes
    // are the list's.
    BOOL OnDataChanged(CQvUpdateData* pData) override;
    // The subtree; with bBuild the change views are made and linked under
    // the node's own, otherwise only existing ones are shown.
    BOOL Fill(BOOL bBuild) override;
    // A negative kind: the checks of the span's member for this node's
    // combination (view kind 2 of its capacity record).
    CQvChangeView* GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting) override;

private:
    CKombStlBjRec* GetCombination() const;
    // The checks the calculation options call for.
    void InsertCheckItems(CKombStlBjRec& rCombination, BOOL bBuild);

    // The combination's name, told to the node while the spans are its
    // list.
    std::unique_ptr<CQvSpreadInfo> m_pName;
};
