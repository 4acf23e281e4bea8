/*
 * Manages the run's column geometries as a whole: checking, copying, pasting, deleting and
 * printing them. The run decides much of it, namely the clipboard format, whether a block holds
 * all columns or one, and whether a column may go. Both paste paths read their rows through
 * ReadColumn and tell the run only after PasteList has succeeded. Without a run the list still
 * copies in the plain format and lets columns be removed.
 */
#include "statics/beam/geometry/SoyleGeomKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/results/ResultLists.h"

#include <cstdint>


IMPLEMENT_SERIAL(CSoyleGeomKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

// The input check of the column geometries.
constexpr int kCheckColumns = 26;

} // namespace

BOOL CSoyleGeomKBList::HasViewData()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    // Without a run there is no input to check, and the list reports no view data.
    return pRun && pRun->CheckInput(kCheckColumns, 0);
}

CQvChangeView* CSoyleGeomKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [this](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CSoylGeomListView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags);
        if (CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord()))
            pRun->AddSoyleGeomClipFormats(pView);
    };
    const auto get = [&](BOOL bQuery) { return CQvRecordList::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CSoyleGeomKBList::CreateTreeNode(void* pArgument)
{
    return new CQmtListNode;
}

COleDataSource* CSoyleGeomKBList::CopyToClipboard()
{
    // The program's format of all columns: a steel run writes its columns
    // with their profiles.
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    const UINT nFormat = pRun ? pRun->GetSoyleGeomClipFormat() : CBeamClipboard::Format(CBeamClipboard::allColumns);
    // A format of 0 from the run means that there is nothing to copy to, and the caller gets null.
    if (!nFormat)
        return nullptr;
    return CQvRecordClipboard::CopyArchive(nFormat, [this](CArchive& ar) {
               // The count goes ahead of the rows and covers every record. A record that is no
               // column therefore stops the copy, as skipping it would leave fewer rows than the
               // count says.
               ar << std::int32_t(GetCount());
               for (CQvRecord* pRecord : RecordsOf(this))
                   if (auto* pColumn = dynamic_cast<CSoylOpplQvElem*>(pRecord))
                       pColumn->WriteClipboard(ar);
                   else
                       AfxThrowArchiveException(CArchiveException::badClass);
           })
        .release();
}

void CSoyleGeomKBList::ReadColumn(CArchive& ar)
{
    // The list makes the new record itself, and its row is read into it afterwards. If no column
    // results, the exception ends the reading before the row is touched.
    POSITION position = AddTail();
    auto* pColumn = dynamic_cast<CSoylOpplQvElem*>(position ? GetRecordAt(position) : nullptr);
    if (!pColumn)
        AfxThrowArchiveException(CArchiveException::badClass);
    pColumn->ReadClipboard(ar);
}

void CSoyleGeomKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    BOOL bAll = FALSE;
    // The run fills bAll along with the block, and PasteList gets it to tell a full list from a
    // single column. Without a run there is no block.
    if (const auto block = pRun ? pRun->GetSoyleGeomClipData(pDataObject, bAll) : std::nullopt)
        if (CBeamClipboard::PasteList(this, *block, bAll, [this](CArchive& ar) { ReadColumn(ar); }))
            pRun->OnGeometriesPasted();
}

BOOL CSoyleGeomKBList::PasteOneColumn(const std::vector<BYTE>& block)
{
    if (!CBeamClipboard::PasteList(this, block, FALSE, [this](CArchive& ar) { ReadColumn(ar); }))
        return FALSE;
    if (CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord()))
        pRun->OnGeometriesPasted();
    return TRUE;
}

BOOL CSoyleGeomKBList::CanRemoveRecord(CQvRecord* pRecord)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    // The base class is asked first, so the user is not questioned about a record that cannot be
    // removed anyway.
    return CQvRecordList::CanRemoveRecord(pRecord) && (!pRun || pRun->ConfirmDeleteSoyleGeometri(pRecord));
}

void CSoyleGeomKBList::PrintColumns(CQmtPrintFile* pFile)
{
    PrintListHeading(pFile, IDS_PRINT_COLUMNS);
    // Unlike the copy, printing passes over records that are no columns.
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pColumn = dynamic_cast<CSoylOpplQvElem*>(pRecord))
            pColumn->Print(pFile);
}
