#pragma once
// CStalAnalyseQvRec: the root record of a cross-section document (a run of
// the cross-section program). It owns the run's lists: the copies of the
// library profiles the run uses (710), the calculation choices (1011), the
// printout contents (1012), the material (114), the cross-section geometry
// (112) and the one member (111), which carries the section with the sets
// of section forces and the concentrated load. It creates the records of
// the run, gives the program's formats and limits to the fields of every
// record type that asks, and checks the input before a calculation.

#include "statics/model/QvOwnedLists.h"
#include "statics/model/TekKjoringRec.h"

#include <vector>

class CStaalMatAnalRec;
class CStalAnalKonsentrertLast;
class CStalAnalStavElem;
class CStalGeomAnalRec;
class CStalTverrsnitt;
class CStanalBerRec;

class CStalAnalyseQvRec : public CTekKjoringRec {
    DECLARE_SERIAL(CStalAnalyseQvRec)
public:
    enum : int { fldKind = 14 };
    // List ids of the run.
    enum : int {
        listProfilCopies = 710,
        listCalculation = 1011,
        listPrintout = 1012,
        listMaterial = 114,
        listGeometry = 112,
        listMember = 111,
    };
    // Parts of the input check.
    enum : int { checkAll = 0, checkMaterial = 11, checkGeometry = 14, checkForces = 41, checkResults = 44 };

    static CStalAnalyseQvRec* ToStalAnalyseRec(CObject* pObject);
    // The run record of the record's document, none outside one.
    static CStalAnalyseQvRec* Of(CQvRecord* pRecord);

    // Fills a new run: the kind, then one record in each list; the member
    // gets the geometry as its one segment and a section at 0.
    void InitNewRun(int nKind);

    // The parts of the run; none when a list is empty or absent.
    CStanalBerRec* GetCalculationChoices();
    CStaalMatAnalRec* GetMaterial();
    CQvRecordList* GetGeometryList() { return m_lists.Find(listGeometry); }
    CStalGeomAnalRec* GetGeometry();
    CStalAnalStavElem* GetMember();
    CStalAnalKonsentrertLast* GetKonsLast();
    CStalTverrsnitt* GetSection();
    CQvRecordList* GetForceSets();
    CQvRecordList* GetMemberCapacities();
    CQvRecordList* GetMemberResults();
    CQvRecordList* GetSectionResults();

    // The message ids of what is missing for the part, in order; 1 when
    // nothing is. The full check (0) shows each in a message box with the
    // stop icon.
    int CheckInput(int nPart);
    std::vector<UINT> CollectInputMessages(int nPart);

    // Record operations. A new view of kind 0 shows the material form in
    // both panes, one of kind 1 the empty view; the view of kind 1 is always
    // complete.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // The calculation choices, the printout contents, the material, the
    // geometry and the member are each there.
    BOOL HasRequiredRecords() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;

    // The run's settings of the fields of a child record type.
    void DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nRecordType) override;
    CQvRecordList* CreateRecordList(int nListId) override;
    CAppAdministrator* CreateAppAdministrator(int nElemTypeId) override;

private:
    // The first record of one of the run's lists.
    CQvRecord* First(int nListId);
    // A list of the run keeps one record: appended when empty, else the
    // first switched to the kind (kind < 0: only appended).
    void EnsureOne(int nListId, int nKind);

    int m_nKind = 0;
    CQvOwnedLists m_lists;
};
