/*
 * Runs the root of a steel profile-table document: it makes tables, reads clipboard blocks and
 * guards the switch to editing. A table's code carries the decisions: CreateTable builds it from
 * the document's origin and the group, and ReadClipboardBlock takes it from the block to find the
 * table to fill. The record factories hand out steel groups and the table class of each shape, and
 * leave other lists to the base class. Clipboard data comes in either through PasteFromClipboard
 * or, as an archive, through PasteClipboardData, and both end in ReadClipboardBlock.
 */
#include "steel/tables/StalProfilKjoringRec.h"

#include "framework/app/QvAppInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/QmtProfilGruppeHolder.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "steel/tables/StalProfilClipboard.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilViews.h"
#include "steel/tables/StalProfilShape.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/tables/StlProfilTabell.h"

#include <algorithm>

IMPLEMENT_SERIAL(CStalProfilKjoringRec, CProLibProfilKjoringRec, VERSIONABLE_SCHEMA | 0x208)

namespace {

using K = CStalProfilKoder;

constexpr DWORD kCreatePut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

// What a dialog button stands for. The row's position in kChoices is the button's number, so
// moving a row changes what the button makes.
struct SChoice {
    int nGroup;
    int nKind;
};

// The buttons of the new-table dialog in order.
constexpr SChoice kChoices[] = {
    {K::groupI, K::kOwnTableKind},       {K::groupI, K::tableMonoI},
    {K::groupTube, K::kOwnTableKind},    {K::groupHollow, K::kOwnTableKind},
    {K::groupChannel, K::kOwnTableKind}, {K::groupAngle, K::kOwnTableKind},
    {K::groupAngle, K::tableDoubleAngle}, {K::groupTee, K::kOwnTableKind},
    {K::groupHat, K::kOwnTableKind},     {K::groupGeneral, K::kOwnTableKind},
};

// The code of the group's own table of the number.
CString OwnTableCode(const CString& strPrefix, int nGroupIndex, int nNumber)
{
    // With prefix "//STD/NOR", group 0 and number 2 this gives "//STD/NOR/STL/I/OPS2".
    CString strCode;
    strCode.Format("%s%s/OPS%i", strPrefix.c_str(), K::GroupCode(nGroupIndex), nNumber);
    return strCode;
}

} // namespace

// Accepts derived classes too, and answers null for null or for an object of another class, so
// callers can pass any CObject and test the result.
CStalProfilKjoringRec* CStalProfilKjoringRec::AsStalProfilKjoringRec(CObject* pObject)
{
    return pObject && pObject->IsKindOf(RUNTIME_CLASS(CStalProfilKjoringRec))
               ? static_cast<CStalProfilKjoringRec*>(pObject)
               : nullptr;
}

// Choice 1 gives group 0 with table 17, and choice 6 gives group 4 with table 18. Choice 10 is
// past the last row and gives group -1 with kind 21.
void CStalProfilKjoringRec::TableOfChoice(int nChoice, int& rGroupIndex, int& rKind)
{
    const bool bKnown = nChoice >= 0 && nChoice < int(std::size(kChoices));
    rGroupIndex = bKnown ? kChoices[nChoice].nGroup : -1;
    rKind = bKnown ? kChoices[nChoice].nKind : K::kOwnTableKind;
}

// Builds the full code first and lets the group find or make the table under it. An own table
// without a fixed number goes through two codes: a placeholder to get hold of its holder, then the
// numbered code once the group's tables can be counted.
CProLibProfilTabell* CStalProfilKjoringRec::CreateTable(int nGroupIndex, int nKind, int nFixedNumber)
{
    // Any origin other than standard or welded takes the edited prefix, so the code always starts
    // with one of the three.
    const int nPrefixOrigin = m_nOrigin == originStandard || m_nOrigin == originWelded ? m_nOrigin : originEdited;
    const CString strPrefix = OriginPrefix(nPrefixOrigin);
    const bool bOwn = nKind == K::kOwnTableKind;
    CString strCode;
    if (!bOwn)
        strCode = strPrefix + K::TableCode(nKind);
    else if (nFixedNumber)
        strCode = OwnTableCode(strPrefix, nGroupIndex, 0);
    else // a placeholder that no numbered table has; renamed below
        strCode = strPrefix + K::GroupCode(nGroupIndex) + K::OwnTablePart();
    // The same code has to serve both lookups, so the renaming below must wait until the holder is
    // found.
    CProLibProfilGruppeHolder* pGroup = FindOrCreateGroup(strCode, nullptr);
    if (!pGroup)
        return nullptr;
    CProLibProfilTabellHolder* pHolder = pGroup->FindHolderByCode(strCode);
    if (!pHolder)
        return nullptr;
    if (bOwn && !nFixedNumber) {
        // The count includes the placeholder's own holder, hence the minus one: with two tables
        // there before, the list holds three and the new table becomes /OPS2.
        const int nTables = pGroup->GetTableList() ? pGroup->GetTableList()->GetCount() : 0;
        pHolder->PutFieldString(OwnTableCode(strPrefix, nGroupIndex, std::max(nTables - 1, 0)), kCreatePut, nullptr,
                                CProLibProfilTabellHolder::fldCode);
    }
    // Follows the document's real origin rather than the prefix chosen above, and is set for
    // listed tables as well as own ones.
    pHolder->PutFieldInt(m_nOrigin == originStandard, kCreatePut, nullptr, CStalProfilTabellHolder::fldRolled);
    return pHolder->GetTable();
}

// A shape's table format is registered just before its profile format, so a source that offers
// both is pasted as a whole table.
CString CStalProfilKjoringRec::FirstOfferedFormat(const std::function<bool(const char*)>& isOffered)
{
    for (const CString& strFormat : CStalProfilShapes::ClipboardFormats())
        if (isOffered(strFormat))
            return strFormat;
    return CString();
}

BOOL CStalProfilKjoringRec::PasteClipboardData(const CString& strFormat, CArchive& ar)
{
    const auto& formats = CStalProfilShapes::ClipboardFormats();
    // Must be checked here, because ReadClipboardBlock takes any format without the table ending
    // for a single profile.
    if (std::find(formats.begin(), formats.end(), strFormat) == formats.end())
        return FALSE;
    return CQvRecordClipboard::PasteArchive(ar, GetDocument(), [&](CArchive& rAr) { ReadClipboardBlock(strFormat, rAr); });
}

// The block is the table's code, then for a table format the number of rows, then the rows
// themselves. Rows read before a failure are not taken back here; that is left to the caller that
// wraps the call in an undo action.
void CStalProfilKjoringRec::ReadClipboardBlock(const CString& strFormat, CArchive& ar)
{
    CString strCode;
    ar >> strCode;
    // A code that the table's text form could not carry names no table.
    CProLibProfilTabell* pTable = FindTableByCode(strCode);
    if (!pTable)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // A profile block carries no count and is read as one row.
    DWORD nCount = 1;
    if (CStalProfilShapes::IsTableFormat(strFormat)) {
        ar >> nCount;
        // The limit is tested before the old rows are removed, so a count that is too large leaves
        // the table's rows alone.
        if (nCount > CStlProfilTabell::kMaxRows)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // A table block replaces the rows, so one with count 0 leaves the table empty; a profile
        // block skips this and adds to them.
        if (pTable->GetCount() > 0)
            pTable->RemoveAll();
    }
    // A table that reads no rows has told the user itself.
    for (DWORD i = 0; i < nCount; ++i)
        if (!pTable->ReadProfilFromArchive(ar))
            AfxThrowUserException();
}

CQvRecordList* CStalProfilKjoringRec::CreateRecordList(int nListId)
{
    // List 714, for example, gets C_U_ProfilTabell and 710 the general CStlProfilTabell; an id
    // outside the shape list goes to the base class.
    const SStalProfilShape* pShape = CStalProfilShapes::ByListId(nListId);
    if (!pShape)
        return CProLibProfilKjoringRec::CreateRecordList(nListId);
    return CStalProfilShapes::Create<CQvRecordList>(pShape->pTableClass);
}

CQvRecord* CStalProfilKjoringRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The null test matters while there is no group list: without it two null pointers would match
    // and a group would be made.
    if (pList && pList == GetGroupList())
        return new CQmtProfilGruppeHolder;
    return CProLibProfilKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

BOOL CStalProfilKjoringRec::IsViewAvailable(CQvChangeView* pView)
{
    return (pView && pView->GetViewKind() == 2) || CProLibProfilKjoringRec::IsViewAvailable(pView);
}

// Cancel returns before anything is changed. Switching editing off asks nothing and leaves the
// origin and the codes as they are.
void CStalProfilKjoringRec::SetEditingAllowed(BOOL bAllowed)
{
    if (bAllowed && m_nOrigin != originEdited) {
        if (AfxMessageBox(IDS_TABLE_EDIT_QUESTION, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
        // The codes take the edited table's prefix with the origin, so that
        // every code keeps the document's prefix and lines read later find
        // their tables.
        RelabelOrigin(originEdited);
    }
    SetEditingAllowedFlag(bAllowed);
}

// Shows at most one message. An edited table is reported without comparing versions, and a welded
// one gives no message. For a standard table with program version 630, a file of 620 gets the UPE
// text, one of 625 the plain older text, and one of 630 none.
void CStalProfilKjoringRec::OnLoaded(const char* pszPathName)
{
    CProLibProfilKjoringRec::OnLoaded(pszPathName);
    // The first format version whose standard table has the slimmer UPE.
    constexpr int kSlimUpeVersion = 621;
    UINT nMessage = 0;
    if (m_nOrigin == originEdited) {
        nMessage = IDS_TABLE_EDITED;
    } else if (m_nOrigin == originStandard) {
        const int nFile = GetFileVersion();
        const int nProgram = CQvAppInfo::Get().GetFormatVersion();
        if (nFile < nProgram)
            nMessage = nFile < kSlimUpeVersion ? IDS_TABLE_OLDER_UPE : IDS_TABLE_OLDER;
        else if (nFile > nProgram)
            nMessage = IDS_TABLE_NEWER;
    }
    if (nMessage)
        AfxMessageBox(nMessage, MB_OK | MB_ICONWARNING);
}

BOOL CStalProfilKjoringRec::HasTable() const
{
    return FindTable(-1) != nullptr;
}

CQvChangeView* CStalProfilKjoringRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    CQvChangeView* pView = CProLibProfilKjoringRec::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly || nKind < 0 || nKind > 1)
        return pView;
    pView = CProLibProfilKjoringRec::GetChangeView(nKind, FALSE);
    // HasTable is read when the view is made; later calls return the existing view without setting
    // it up again.
    CStalProfilViews::ConfigureRoot(pView, nKind, HasTable());
    return pView;
}

CQmtTreeNode* CStalProfilKjoringRec::CreateTreeNode(void* pArgument)
{
    return new CQmtListNode;
}

void CStalProfilKjoringRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The filter lets every format through, and Paste itself checks that the tables may be
    // changed. Its result is dropped, so the caller does not learn of a failed paste.
    CStalProfilClipboard::Paste(*this, pDataObject, [](const CString&) { return true; });
}
