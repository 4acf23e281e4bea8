/*
 * Extends the beam's combination with a temperature field, steel views, a printout of moment
 * factors and a clipboard format of its own. View requests are first translated from view kind to
 * check table, which depends on the program, and fall back to the base class when no steel view
 * fits. Printing and copying bind temporary info objects to the combination, and IsSteelChecked
 * decides whether the factors take part. A flag shared by all combinations tracks the first factor
 * table of a printout.
 */
#include "programs/kelvra/model/KombStlBjRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/KelvraSteelRun.h"
#include "programs/kelvra/model/KombStlBjInfo.h"
#include "programs/kelvra/model/KombinDimensKBList.h"
#include "programs/kelvra/model/VuraDeelkCFaktInfo.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/combinations/EnkKombKBInfo.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/BeamProgram.h"

#include <memory>
#include <optional>

IMPLEMENT_SERIAL(CKombStlBjRec, CKombKBRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The form, results and check tables of a steel combination; none for the
// kinds that the beam's combination decides.
const SBeamChangeView* SteelChangeViewSetup(const CBeamProgram& program, int nKind, int nType)
{
    constexpr DWORD kTellViews = CQvChangeView::nodeTellViews;
    // The static setups are built on the first call and stay valid, so pointers to them may be
    // returned. Building this one also registers both clipboard formats.
    static const SBeamChangeView kCombination{
        "CKombStlBjAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
        {QvOneCombinationFormat(), CKelvraClipboard::Format(CKelvraClipboard::oneCombination)}};
    static const SBeamChangeView kResults{"CStalStavResView", "CStalKBResultGrafFrame"};
    static const SBeamChangeView kChecks[] = {
        {"CStalStavVippView", "CStalKBResultGrafFrame", 0, kTellViews},
        {"CStalStavStyrtKnekkView", "CStalKBResultGrafFrame", 0, kTellViews},
        {"CStalStavFriKnekkView", "CStalKBResultGrafFrame", 0, kTellViews},
        {"CStalStavPlakneView", "CStalKBResultGrafFrame", 0, kTellViews},
    };
    if (nKind == 0)
        return &kCombination;
    // For a type that is not a steel type this kind normally finds no check table either, so the
    // caller turns to the base class.
    if (nKind == CKombStlBjRec::viewResults && CKombStlBjRec::IsSteelType(nType))
        return &kResults;
    const int nTable = CKombStlBjRec::CheckTableOf(program, nKind);
    // The table number less viewVipping is the index, so viewVipping itself gives entry 0. The
    // order of kChecks must follow the view constants.
    return nTable >= 0 ? &kChecks[nTable - CKombStlBjRec::viewVipping] : nullptr;
}

bool IsCheckKind(const CBeamProgram& program, int nKind)
{
    // Does not look at the combination's type, unlike the setup above.
    return nKind == CKombStlBjRec::viewResults || CKombStlBjRec::CheckTableOf(program, nKind) >= 0;
}

// Dunmar's view kinds of the check tables it has.
constexpr int kDunmarVippingKind = 6;
constexpr int kDunmarPlakneKind = 7;

// The moment factors' table: the info's column, its long text and header.
struct SFactorColumn {
    int nColumn;
    UINT nDescription;
    UINT nHeader;
};
// The columns are added to the printed table in this order.
constexpr SFactorColumn kFactorColumns[] = {
    {CVuraDeelkCFaktInfo::colC1, IDS_CFAKT_C1, IDS_CFAKT_C1_SHORT},
    {CVuraDeelkCFaktInfo::colC2, IDS_CFAKT_C2, IDS_CFAKT_C2_SHORT},
    {CVuraDeelkCFaktInfo::colC3, IDS_CFAKT_C3, IDS_CFAKT_C3_SHORT},
    {CVuraDeelkCFaktInfo::colZg, IDS_CFAKT_ZG, IDS_CFAKT_ZG_SHORT},
};
// A table without title lines.
constexpr int kFactorTableStyle = 2;

// Set by the first combination of a printout until a table of moment
// factors has been printed: that table may open the picture that waits.
bool g_bFirstFactorTablePending = false;

} // namespace

void CKombStlBjRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKombKBRec::DoFieldExchange(pDX);
    constexpr WORD kLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;
    ExchangeFloat(pDX, &CKombStlBjRec::m_fTemperature, fldTemperature, kLimited, 0, "%.0f", 20.0f, -50.0f, 0.0f,
                  -50.0f, 1500.0f);
}

// The version is applied only when the base class has succeeded, because && stops at the first
// failure.
BOOL CKombStlBjRec::GetFormatFlags(DWORD& rFlags)
{
    return CKombKBRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kTemperatureVersion, QVFF_OPTIONALFIELDS);
}

BOOL CKombStlBjRec::IsFieldInFile(int nFieldId)
{
    // Older files do not hold the temperature, so it must not be read from them. In newer files
    // the base class decides on it as on the other fields.
    if (nFieldId == fldTemperature && GetFileVersion() < kTemperatureVersion)
        return FALSE;
    return CKombKBRec::IsFieldInFile(nFieldId);
}

// Views and the tree.

int CKombStlBjRec::CheckViewKind(const CBeamProgram& program, int nTable)
{
    // CheckViewKind and CheckTableOf are each other's inverse and must be changed together. With
    // flexural buckling, table and view kind are the same number. Otherwise only two tables exist:
    // viewVipping has kind 6 and viewPlakne kind 7, and the rest give -1.
    if (program.ChecksFlexuralBuckling())
        return nTable >= viewVipping && nTable <= viewPlakne ? nTable : -1;
    return nTable == viewVipping ? kDunmarVippingKind : nTable == viewPlakne ? kDunmarPlakneKind : -1;
}

int CKombStlBjRec::CheckTableOf(const CBeamProgram& program, int nViewKind)
{
    if (program.ChecksFlexuralBuckling())
        return nViewKind >= viewVipping && nViewKind <= viewPlakne ? nViewKind : -1;
    // Kind 7 gives viewPlakne here, and CheckViewKind turns viewPlakne back into 7.
    return nViewKind == kDunmarVippingKind ? viewVipping : nViewKind == kDunmarPlakneKind ? viewPlakne : -1;
}

CQvChangeView* CKombStlBjRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // A null setup means that the kind is not a steel one, and the base class answers.
    if (const SBeamChangeView* pSetup = SteelChangeViewSetup(ProgramOfRun(*this), nKind, GetType()))
        return GetBeamChangeView(this, nKind, bQueryOnly, pSetup);
    return CKombKBRec::GetChangeView(nKind, bQueryOnly);
}

CQmtTreeNode* CKombStlBjRec::CreateTreeNode(void* pArgument)
{
    const int nKind = TreeNodeViewKind(this, pArgument);
    if (nKind == viewResults)
        return CreateTreeNodeNamed("CDimKombItemNode");
    // The check tables differ between programs, so the kind is translated before it is tested.
    if (CheckTableOf(ProgramOfRun(*this), nKind) >= 0)
        return new CQmtListItemNode;
    return CKombKBRec::CreateTreeNode(pArgument);
}

BOOL CKombStlBjRec::IsViewAvailable(CQvChangeView* pView)
{
    // A null view gets -1, which is no check kind, and is left to the base class.
    const int nKind = pView ? pView->GetViewKind() : -1;
    if (!IsCheckKind(ProgramOfRun(*this), nKind))
        return CKombKBRec::IsViewAvailable(pView);
    const CQmtDocument* pDocument = GetDocument();
    // Needs a steel-checked combination and a document whose status has the design result bit;
    // without a document the view is unavailable.
    return IsSteelChecked() && pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kDesignResults) != 0;
}

// The printout.

CString CKombStlBjRec::GetLimitStateText()
{
    return GetType() == QV_COMB_FIRE ? AfxLoadString(IDS_KOMB_FIRE) : CKombKBRec::GetLimitStateText();
}

void CKombStlBjRec::Print(CQmtPrintFile* pFile, BOOL bFirst)
{
    CKombKBRec::Print(pFile, bFirst);
    // Set before the early return below, so that a first combination without steel checks still
    // leaves the flag for a later one.
    if (bFirst)
        g_bFirstFactorTablePending = true;
    if (!pFile || !IsSteelChecked())
        return;
    {
        // The hold lasts to the end of the block and so covers PrintTables. It is taken only when
        // an earlier combination has already printed its factors.
        std::optional<CQmtPrintFile::CPictureHold> hold;
        if (!g_bFirstFactorTablePending)
            hold.emplace(*pFile);
        CVuraDeelkCFaktInfo factors;
        // The table is given the address of this local object, so PrintTables must run before the
        // block ends.
        factors.SetRecord(GetRootRecord(), this);
        const int nTable =
            pFile->AddTable(&factors, 0, 0, IDS_PRINT_SPAN_FORCES_SPAN, 0, 0, kFactorTableStyle);
        for (const SFactorColumn& column : kFactorColumns)
            pFile->AddTableColumn(nTable, column.nColumn, column.nDescription, column.nHeader, 0, 0, 0, 0, 0);
        pFile->PrintTables();
    }
    // If the first combination is unchecked and the next two are checked, the second prints
    // without a hold and clears the flag, and the third prints with one.
    g_bFirstFactorTablePending = false;
    if (GetType() != QV_COMB_FIRE)
        return;
    // CreateSpreadInfo hands over ownership. The info must live until PrintGroups is done, since
    // the group refers to it.
    const std::unique_ptr<CKombStlBjInfo> pInfo{CreateSpreadInfo()};
    const int nGroup = pFile->AddGroup(pInfo.get(), 0, 0, 0, 0, 0, 0, 1);
    pFile->AddGroupColumn(nGroup, CKombStlBjInfo::colTemperature, IDS_KOMB_TEMPERATURE, IDS_KOMB_TEMPERATURE_SYMBOL,
                          IDS_KOMB_TEMPERATURE_UNIT, 0, nullptr);
    pFile->PrintGroups();
}

// The clipboard.

CKombStlBjInfo* CKombStlBjRec::CreateSpreadInfo()
{
    // The caller owns the object.
    auto* pInfo = new CKombStlBjInfo;
    pInfo->SetRecord(this);
    return pInfo;
}

namespace {

// The bindings of a steel combination's clipboard rows.
struct SSteelClipboardInfos {
    // The rows are bound to the live combination, so reading them changes the record itself.
    explicit SSteelClipboardInfos(CKombStlBjRec* pCombination) : combination(pCombination->CreateSpreadInfo())
    {
        entries.SetCombination(pCombination->GetRootRecord(), pCombination, TRUE);
        factors.SetRecord(pCombination->GetRootRecord(), pCombination);
    }
    std::unique_ptr<CKombStlBjInfo> combination;
    CEnkKombKBInfo entries;
    CVuraDeelkCFaktInfo factors;
};

} // namespace

void CKombStlBjRec::WriteClipboardWithFactors(CArchive& ar)
{
    SSteelClipboardInfos infos(this);
    // The archive has no marks between its parts here, so the reader must take them in this order:
    // combination, entries, factors.
    infos.combination->WriteRows(ar);
    infos.entries.WriteRows(ar);
    if (IsSteelChecked())
        infos.factors.WriteRows(ar);
}

void CKombStlBjRec::ReadClipboardWithFactors(CArchive& ar)
{
    SSteelClipboardInfos infos(this);
    // The combination's own row comes first, so that what follows works on its pasted values.
    infos.combination->ReadRowsInPlace(ar);
    infos.entries.ReadRows(ar);
    // The entries are checked once they are all read, before the factors are filled in.
    CheckEntries();
    // Asked after the combination's row is read, so the answer reflects the pasted values. It must
    // agree with the writer's answer, or the factor rows are missed or expected in vain.
    if (IsSteelChecked())
        infos.factors.ReadRowsInPlace(ar);
}

COleDataSource* CKombStlBjRec::CopyToClipboard()
{
    // An unchecked combination has no factors to carry and is copied in the beam's way.
    if (!IsSteelChecked())
        return CKombKBRec::CopyToClipboard();
    return CKelvraClipboard::Copy(CKelvraClipboard::oneCombination,
                                  [this](CArchive& ar) { WriteClipboardWithFactors(ar); });
}

void CKombStlBjRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // When the beam's format is on offer it takes precedence, and the steel format is not looked
    // at.
    if (pDataObject && pDataObject->IsDataAvailable(QvOneCombinationFormat())) {
        CKombKBRec::PasteFromClipboard(pDataObject);
        return;
    }
    auto* pList = dynamic_cast<CKombinDimensKBList*>(GetList());
    std::vector<BYTE> block;
    // The block is fetched only when the list is a steel list and the run a steel run; otherwise
    // the paste does nothing. The list, not this record, unpacks the block.
    if (pList && SteelRunOf(this)
        && CQvRecordClipboard::GetBlock(pDataObject, CKelvraClipboard::Format(CKelvraClipboard::oneCombination),
                                        block))
        pList->PasteOne(block);
}
