/*
 * Connects the result lists of a run to their form views and prints the result tables. A print
 * method binds a short-lived info object to the run's root record and lets it write the table. The
 * caller passes one SPendingHeadings through the successive print calls, and each method writes or
 * clears the headings it finds pending, so the order of the calls decides where they appear. The
 * checks about y and z, lateral-torsional and plate buckling first ask the member whether they
 * apply, and print a line of text if not.
 */
#include "programs/pelsto/model/results/TResStalAnalSnittList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/results/TKnekkYStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TKnekkZStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TKpsStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TPlakneStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TResStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TSpeStalAnalSnittInfo.h"
#include "programs/pelsto/model/results/TVippStalAnalSnittInfo.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"
#include "steel/member/StalGeomQvRec.h"

IMPLEMENT_SERIAL(CTResStalAnalSnittList, CQvRecordList, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTResStalAnalTverrSnittList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

// Heading depths: the results at the top, the section and buckling checks below them, and the
// single buckling checks below the latter.
enum : int { levelResults = 0, levelBuckling = 1, levelCheck = 2 };

// Gives FALSE when the list's root leads to no run, so a detached list shows no data.
BOOL HasValidResults(CQvRecordList& rList)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(rList.GetRootRecord());
    return pRun && pRun->CheckInput(CStalAnalyseQvRec::checkResults);
}

template <class TInfo>
void PrintInfoTable(CQvRecordList& rList, CQmtPrintFile& rFile, UINT nTitle, int nLevel)
{
    // The info object lives only for this one table; its root must be set before PrintTable, since
    // the rows come from there.
    TInfo info;
    info.SetRootSource(rList.GetRootRecord());
    info.PrintTable(rFile, nTitle, nLevel);
}

// The form view of each kind of the member results.
constexpr const char* kMemberResultViews[]
    = {"CTResStalAnalSnittView",    "CTKpsStalAnalSnittView",  "CTKnekkYStalAnalSnittView",
       "CTKnekkZStalAnalSnittView", "CTVippStalAnalSnittView", "CTPlakneStalAnalSnittView"};

// The list's change view of the kind: an existing one as it is; a new one
// shows the named form view (none for no name).
CQvChangeView* ResultChangeView(CQvRecordList& rList, int nKind, BOOL bQueryOnly, const char* pszAlfaView)
{
    // The lookup is made with bQueryOnly TRUE first, so that an existing view keeps the form view
    // it has. The qualified call goes to the base class; a virtual call would come back to the
    // override and recurse without end.
    if (CQvChangeView* pView = rList.CQvRecordList::GetChangeView(nKind, TRUE); pView || bQueryOnly)
        return pView;
    CQvChangeView* pView = rList.CQvRecordList::GetChangeView(nKind, FALSE);
    // The class is found by its name at run time, so renaming a form view class without changing
    // the string here compiles but breaks the lookup.
    if (pView && pszAlfaView)
        pView->SetAlfaView(CRuntimeClass::FromName(pszAlfaView), 0);
    return pView;
}

} // namespace

CQvChangeView* CTResStalAnalSnittList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The kind is the index into the table: 5 gives the plate buckling view, while 6 or -1 gives a
    // null name and a change view with no form view set.
    const bool bKnown = nKind >= 0 && nKind < int(std::size(kMemberResultViews));
    return ResultChangeView(*this, nKind, bQueryOnly, bKnown ? kMemberResultViews[nKind] : nullptr);
}

CQvChangeView* CTResStalAnalTverrSnittList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return ResultChangeView(*this, nKind, bQueryOnly, "CTSpeStalAnalSnittView");
}

BOOL CTResStalAnalSnittList::HasViewData()
{
    return HasValidResults(*this);
}

BOOL CTResStalAnalTverrSnittList::HasViewData()
{
    return HasValidResults(*this);
}

// Null when the owner is not a member element; the callers then treat the check as not made.
CStalAnalStavElem* CTResStalAnalSnittList::Member()
{
    return dynamic_cast<CStalAnalStavElem*>(GetOwner());
}

BOOL CTResStalAnalSnittList::UsesPrincipalAxes()
{
    CStalAnalStavElem* pMember = Member();
    CStalGeomQvRec* pGeometry = pMember ? pMember->GetGeometry() : nullptr;
    return pGeometry && pGeometry->UsesPrincipalAxes();
}

// Writes the outer heading before the inner one and clears each mark as it goes. After the
// summary, for example, bResults is already FALSE, so the first buckling check writes only the
// buckling heading and the next one writes neither.
void CTResStalAnalSnittList::PrintPendingHeadings(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    if (rPending.bResults) {
        rFile.HeadingFromResource(IDS_STANAL_RESULTS, levelResults);
        rPending.bResults = FALSE;
    }
    if (rPending.bBuckling) {
        rFile.HeadingFromResource(IDS_STANAL_BUCKLING_CHECK, levelBuckling);
        rPending.bBuckling = FALSE;
    }
}

void CTResStalAnalSnittList::PrintSummary(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    // The summary table carries the results title itself at the top level, so the pending heading
    // is dropped instead of written.
    rPending.bResults = FALSE;
    CTResStalAnalSnittInfo info;
    info.SetRootSource(GetRootRecord());
    info.PrintTable(rFile, IDS_STANAL_RESULTS, levelResults);
    // The test reads the sources set on this info object, and the note belongs directly below the
    // table just printed.
    if (info.HasThetaCrNotComputed())
        rFile.WriteNoteUnderTable(AfxLoadString(IDS_STAL_THETACR_NOT_COMPUTED));
}

void CTResStalAnalSnittList::PrintSectionCheck(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    // Only the results heading is handled here. PrintPendingHeadings would also write the buckling
    // heading, and the section check would then stand under it.
    if (rPending.bResults) {
        rFile.HeadingFromResource(IDS_STANAL_RESULTS, levelResults);
        rPending.bResults = FALSE;
    }
    // The section results lie in the section's list; the rows are the sets.
    PrintInfoTable<CTSpeStalAnalSnittInfo>(*this, rFile, IDS_STANAL_SECTION_CHECK, levelBuckling);
}

void CTResStalAnalSnittList::PrintCombinedBuckling(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    // The table's own title takes the place of the heading.
    rPending.bBuckling = FALSE;
    // With the buckling mark already cleared, this can write only the results heading; in the
    // opposite order the buckling title would appear twice.
    PrintPendingHeadings(rFile, rPending);
    PrintInfoTable<CTKpsStalAnalSnittInfo>(*this, rFile, IDS_STANAL_BUCKLING_CHECK, levelBuckling);
}

template <class TInfo>
void CTResStalAnalSnittList::PrintCheck(CQmtPrintFile& rFile, UINT nTitle, BOOL bChecked, UINT nNotChecked)
{
    // A check that was made prints its table with nTitle as the title; otherwise the same title is
    // written as a heading at the same level, so the outline of the printout is unchanged.
    if (bChecked) {
        PrintInfoTable<TInfo>(*this, rFile, nTitle, levelCheck);
        return;
    }
    rFile.HeadingFromResource(nTitle, levelCheck);
    rFile.NewLines(1);
    rFile.SetTextFont(CQmtPrintFile::fontFixedTexts);
    rFile.TextFromResource(nNotChecked);
    rFile.NewLines(1);
}

void CTResStalAnalSnittList::PrintBucklingY(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    // The headings come before the choice between table and text, so they also stand above a check
    // that was not made.
    PrintPendingHeadings(rFile, rPending);
    CStalAnalStavElem* pMember = Member();
    PrintCheck<CTKnekkYStalAnalSnittInfo>(rFile, IDS_STANAL_BUCKLING_Y,
                                          pMember && pMember->IsStyrtKnekkingChecked(nullptr),
                                          IDS_STANAL_BUCKLING_NOT_CHECKED);
}

void CTResStalAnalSnittList::PrintBucklingZ(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    PrintPendingHeadings(rFile, rPending);
    CStalAnalStavElem* pMember = Member();
    PrintCheck<CTKnekkZStalAnalSnittInfo>(rFile, IDS_STANAL_BUCKLING_Z,
                                          pMember && pMember->IsFriKnekkingChecked(nullptr),
                                          IDS_STANAL_BUCKLING_NOT_CHECKED);
}

void CTResStalAnalSnittList::PrintLateralTorsional(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    PrintPendingHeadings(rFile, rPending);
    CStalAnalStavElem* pMember = Member();
    // The variable serves only as the axis argument of the call; the printing does not read it
    // afterwards.
    int nAxis = 0;
    PrintCheck<CTVippStalAnalSnittInfo>(rFile, IDS_STANAL_LATERAL, pMember && pMember->IsVippingChecked(nAxis, nullptr),
                                        IDS_STANAL_LATERAL_NOT_CHECKED);
}

void CTResStalAnalSnittList::PrintPlateBuckling(CQmtPrintFile& rFile, SPendingHeadings& rPending)
{
    PrintPendingHeadings(rFile, rPending);
    CStalAnalStavElem* pMember = Member();
    // Here the presence of a web decides, not a setting for the check.
    PrintCheck<CTPlakneStalAnalSnittInfo>(rFile, IDS_STANAL_PLATE_BUCKLING, pMember && pMember->HasWeb(),
                                          IDS_STANAL_PLATE_NOT_CHECKED);
}
