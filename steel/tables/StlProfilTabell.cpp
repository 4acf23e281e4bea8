/*
 * Moves steel profiles between tables and the clipboard as rows of typed cells, with the shape
 * entry deciding which formats apply. CopyToClipboard hands WriteClipboardBlock to the clipboard
 * helper; it writes the code, the count and one WriteRow per profile. PasteFromClipboard passes
 * the data to the document's root record, and ReadProfilFromArchive reads one row into a new
 * profile. WriteRow and ReadRow must stay mirror images: both walk the registration order, so
 * changing that order changes the data format.
 */
#include "steel/tables/StlProfilTabell.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/StalProfilClipboard.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilViews.h"
#include "steel/tables/StalProfilShape.h"
#include "steel/tables/StalProfilTabellHolder.h"

IMPLEMENT_SERIAL(CStlProfilTabell, CProLibProfilTabell, VERSIONABLE_SCHEMA | 510)

namespace {

[[noreturn]] void ThrowBadData()
{
    AfxThrowArchiveException(CArchiveException::badIndex);
}

void WriteCell(CArchive& ar, CQvRecord* pRecord, int nFieldId, int nType)
{
    // The -1 of a link is stored as byte 255 with no value after it.
    ar << BYTE(nType);
    switch (nType) {
    case QVT_BYTE: ar << pRecord->GetFieldByte(nFieldId); break;
    case QVT_INT: ar << std::int32_t(pRecord->GetFieldInt(nFieldId)); break;
    case QVT_FLOAT: ar << pRecord->GetFieldFloat(nFieldId); break;
    case QVT_DOUBLE: ar << pRecord->GetFieldDouble(nFieldId); break;
    case QVT_STRING: ar << pRecord->GetFieldString(nFieldId); break;
    case QVT_TIME: ar << pRecord->GetFieldTime(nFieldId); break;
    default: break;
    }
}

// Reads a value of type T; stores it when the record has a field for it.
template <class T, class V>
void ReadInto(CArchive& ar, CQvRecord* pRecord, int nFieldId, void (CQvRecord::*pfnSet)(V, int))
{
    // The value is read even when it is dropped, or the next cell would start at the wrong byte.
    T value{};
    ar >> value;
    if (nFieldId >= 0)
        (pRecord->*pfnSet)(value, nFieldId);
}

void ReadCell(CArchive& ar, CQvRecord* pRecord, int nFieldId, int nType)
{
    switch (nType) {
    case QVT_BYTE: ReadInto<BYTE>(ar, pRecord, nFieldId, &CQvRecord::SetFieldByte); break;
    case QVT_INT: ReadInto<std::int32_t>(ar, pRecord, nFieldId, &CQvRecord::SetFieldInt); break;
    case QVT_FLOAT: ReadInto<float>(ar, pRecord, nFieldId, &CQvRecord::SetFieldFloat); break;
    case QVT_DOUBLE: ReadInto<double>(ar, pRecord, nFieldId, &CQvRecord::SetFieldDouble); break;
    case QVT_STRING: ReadInto<CString>(ar, pRecord, nFieldId, &CQvRecord::SetFieldString); break;
    case QVT_TIME: ReadInto<CTime>(ar, pRecord, nFieldId, &CQvRecord::SetFieldTime); break;
    // The length of an unknown type cannot be known, so reading cannot go on past it.
    default: ThrowBadData();
    }
}

// Ints of every width travel as 32 bits; they are one kind of cell.
int CellKind(int nType)
{
    // A QVT_BOOL field, for example, is written with the type byte QVT_INT and read back through
    // SetFieldInt.
    return nType == QVT_BOOL || nType == QVT_LONG ? QVT_INT : nType;
}

} // namespace

CStlProfilTabell::CStlProfilTabell(int nGroup)
    : m_pShape(&CStalProfilShapes::ByGroup(nGroup))
{
}

BOOL CStlProfilTabell::IsRolled() const
{
    // Without a holder, or with one of another class, the cast gives null and the answer is FALSE.
    auto* pHolder = dynamic_cast<CStalProfilTabellHolder*>(GetHolder());
    return pHolder && pHolder->IsRolled();
}

BOOL CStlProfilTabell::IsHotRolled() const
{
    auto* pHolder = dynamic_cast<CStalProfilTabellHolder*>(GetHolder());
    return pHolder && pHolder->IsHotRolled();
}

CString CStlProfilTabell::GetCopyFormat() const
{
    return m_pShape->TableFormat(-1);
}

CString CStlProfilTabell::GetProfilFormat() const
{
    return m_pShape->ProfilFormat(GetHolderNumber());
}

BOOL CStlProfilTabell::AcceptsFormat(const CString& strFormat) const
{
    // A shape without formats gives empty strings below, which an empty request would otherwise
    // match.
    if (strFormat.IsEmpty())
        return FALSE;
    const int nOwn = m_pShape->nOwnFormatTable;
    for (const CString& strOwn : {m_pShape->TableFormat(-1), m_pShape->ProfilFormat(-1), m_pShape->TableFormat(nOwn),
                                  m_pShape->ProfilFormat(nOwn)})
        if (strOwn == strFormat)
            return TRUE;
    return FALSE;
}

BOOL CStlProfilTabell::IsViewAvailable(CQvChangeView* pView)
{
    const bool bSingleAngles = m_pShape->nGroup == CStalProfilKoder::groupAngle &&
                               GetHolderNumber() != CStalProfilKoder::tableDoubleAngle;
    if (pView && pView->GetViewKind() == 1 && !bSingleAngles)
        return TRUE;
    return CProLibProfilTabell::IsViewAvailable(pView);
}

void CStlProfilTabell::WriteRow(CArchive& ar, CQvRecord* pRecord)
{
    const CWordArray& order = pRecord->GetRecordInfo()->GetRegistrationOrder();
    // The cell count lets a reader whose class has fewer or more fields find the end of the row.
    ar << DWORD(1) << DWORD(order.GetSize());
    for (int i = 0; i < order.GetSize(); ++i) {
        const int nType = pRecord->GetFieldType(order[i]);
        // A link to another record has no meaning outside its document.
        WriteCell(ar, pRecord, order[i], nType == QVT_RECORD ? -1 : CellKind(nType));
    }
}

void CStlProfilTabell::ReadRow(CArchive& ar, CQvRecord* pRecord)
{
    DWORD nRows = 0;
    DWORD nCells = 0;
    ar >> nRows >> nCells;
    // Checked before the loop, so damaged data cannot demand more than 256 cells.
    if (nRows != 1 || nCells > kMaxCells)
        ThrowBadData();
    const CWordArray& order = pRecord->GetRecordInfo()->GetRegistrationOrder();
    for (int i = 0; i < int(nCells); ++i) {
        BYTE nType = 0;
        ar >> nType;
        if (nType == BYTE(-1))
            continue;
        int nFieldId = -1;
        // With 10 fields and 12 cells, cells 10 and 11 are read and dropped; with 8 cells, fields
        // 8 and 9 keep what they had.
        if (i < order.GetSize()) {
            nFieldId = order[i];
            const int nFieldType = pRecord->GetFieldType(nFieldId);
            // A link field takes no value from the data, whatever type the cell has.
            if (nFieldType == QVT_RECORD)
                nFieldId = -1;
            else if (CellKind(nFieldType) != nType)
                ThrowBadData();
        }
        ReadCell(ar, pRecord, nFieldId, nType);
    }
}

BOOL CStlProfilTabell::WriteClipboardBlock(CArchive& ar)
{
    // Refused before anything is written, so the archive is left untouched.
    if (!m_pShape->pszFormatTag)
        return FALSE;
    ar << GetTableCode() << DWORD(GetCount());
    for (POSITION pos = GetHeadPosition(); pos;)
        WriteRow(ar, GetNextRecord(pos));
    return TRUE;
}

BOOL CStlProfilTabell::WriteProfilBlock(CArchive& ar, CProLibProfil* pProfil)
{
    if (!m_pShape->pszFormatTag || !pProfil)
        return FALSE;
    ar << GetTableCode();
    WriteRow(ar, pProfil);
    return TRUE;
}

BOOL CStlProfilTabell::ReadProfilFromArchive(CArchive& ar)
{
    if (!m_pShape->pszFormatTag)
        return CProLibProfilTabell::ReadProfilFromArchive(ar);
    // The table makes the profile first, so that the row is matched against the fields of this
    // table's class. Only the row is read here; the caller must already have taken the table code
    // and any count from the archive.
    const POSITION added = AddTail();
    CQvRecord* pProfil = added ? GetRecordAt(added) : nullptr;
    if (!pProfil)
        ThrowBadData();
    try {
        ReadRow(ar, pProfil);
        // Names and texts are taken as a user may enter them.
        const auto* pRead = dynamic_cast<CProLibProfil*>(pProfil);
        if (!pRead || !pRead->HasValidNameAndText())
            ThrowBadData();
    } catch (...) {
        // The half-read profile must not stay in the table; the bare throw passes the original
        // exception on.
        RemoveAtPos(added);
        throw;
    }
    return TRUE;
}

BOOL CStlProfilTabell::ConfigureChangeView(CQvChangeView* pView, int nNumber)
{
    CStalProfilViews::ConfigureTable(pView, *this, nNumber);
    return pView != nullptr;
}

COleDataSource* CStlProfilTabell::CopyToClipboard()
{
    const CString strFormat = GetCopyFormat();
    if (strFormat.IsEmpty())
        return nullptr;
    return CStalProfilClipboard::Offer(strFormat, [this](CArchive& ar) { return WriteClipboardBlock(ar); });
}

void CStlProfilTabell::PasteFromClipboard(COleDataObject* pDataObject)
{
    // Null when no steel root record is found, and then the paste does nothing. AcceptsFormat goes
    // along so that the root can ask what this table takes.
    CStalProfilKjoringRec* pRoot = CStalProfilKjoringRec::AsStalProfilKjoringRec(CProLibProfilKjoringRec::OfRecord(this));
    if (pRoot)
        CStalProfilClipboard::Paste(*pRoot, pDataObject, [this](const CString& strFormat) { return AcceptsFormat(strFormat); });
}
