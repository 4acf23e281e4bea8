#pragma once
// CTverrGeomKBList: the cross-section geometries of the continuous beam
// (list 112). A geometry's kind (field 1) selects its record class; the
// list remembers the kind that the next new geometry gets.

#include "framework/records/QvRecordList.h"
#include "platform/core/ValueScope.h"

#include <vector>

class CQmtPrintFile;
class CTGeomQvRec;

class CTverrGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrGeomKBList)
public:
    // The kind that new geometries get for the scope's life; the kind set
    // before comes back after it.
    CValueScope<int> NewGeomTypeScope(int nKind) { return {m_nNewKind, nKind}; }
    // The choice dialog hands its answer over here.
    void SetNewGeomType(int nKind) { m_nNewKind = nKind; }
    int GetNewGeomType() const { return m_nNewKind; }
    // The dialog class of the choice of a new geometry's kind, and the
    // kind it starts on.
    static constexpr const char* kKindChoiceDialog = "CVelgGeomDial";
    static constexpr int kInitialChoiceKind = 5;
    // The geometry kind of a steel model's new geometry: no profile yet.
    static constexpr int kSteelNewKind = 12;

    // A new geometry at the end of the list, in one undo action "Sett inn":
    // of kind 0 in the continuous-beam statics (program kind 0), of kind 3
    // in program kind 2, of kind 12 in the steel model (program kind 4),
    // else of the kind the user chooses (none when the choice is cancelled).
    virtual CTGeomQvRec* NewGeometry();
    // The kind of a new geometry as NewGeometry settles it (the user's
    // choice where the program kind leaves it open); -1 when cancelled.
    int NewGeometryKind();
    // The kind the user chooses for a new geometry in the choice dialog;
    // -1 when cancelled, without the dialog (the views supply it) and in
    // the program kinds that settle the kind themselves. The list's next
    // kind is unset afterwards.
    virtual int ChooseGeometryKind();
    // The first geometry of the kind, or none.
    CTGeomQvRec* FindGeometryOfKind(int nKind);

    // Asked with no kind while a new kind is set, the record of that kind.
    CQvRecord* CreateRecord(int nKindValue, int nFieldId) override;
    // Views of the geometries need geometries that pass the check.
    BOOL HasViewData() override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    // The heading "Tverrsnittsgeometrier", then every geometry.
    void PrintGeometries(CQmtPrintFile* pFile);
    // The clipboard: the count, then per geometry its kind and its row, in
    // the format of all geometries. A paste of all replaces the list, a
    // paste of one appends; every geometry gets the class of its kind.
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // Appends the geometry of a block of one; FALSE (nothing changed, the
    // user told) when it does not read.
    BOOL PasteOneGeometry(const std::vector<BYTE>& block);
    // A geometry in use goes only after the run's question.
    BOOL CanRemoveRecord(CQvRecord* pRecord) override;

protected:
    // One geometry of the printout; a program's own geometry class prints
    // itself through its list.
    virtual void PrintGeometry(CQmtPrintFile* pFile, CQvRecord* pGeometry);

private:
    // Reads one geometry (kind and row) and appends it.
    void ReadGeometry(CArchive& ar);

private:
    int m_nNewKind = -1;
};
