/*
 * Implements the library profile: its line in the table's text form, the check of its values
 * against computed ones, and the way from a model's copy back to the table it came from. A profile
 * in a table finds that table through its list, while a model's copy has to go through the finder
 * set with SetOpenTablesFinder. While a CLookupScope lives, the answers are kept in one shared
 * store, so that checks asking repeatedly for the same profile do not search again. Name and text
 * are held to the limits of CProLibAsciiLine, which also cleans them for the line.
 */
#include "steel/tables/ProLibProfil.h"

#include "steel/checks/StalWarnings.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilNode.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_map>

IMPLEMENT_SERIAL(CProLibProfil, CQvElemData, VERSIONABLE_SCHEMA | 510)

namespace {

// The line up to the name, for names of at most 12 characters and for
// longer ones (one tab fewer after the name).
constexpr const char* kLineShortName = "%s;%4i;\t'%s';\t\t'%s';\t'%s';\t'%s';\t%2i;";
// Both formats take the same seven arguments in the same order, so FormatTableLine can pass either
// one.
constexpr const char* kLineLongName = "%s;%4i;\t'%s';\t'%s';\t'%s';\t'%s';\t%2i;";

CProLibProfil::OpenTablesFinder g_pfnOpenTablesFinder = nullptr;
// The answers of the finder, and the tables that were found for a
// profile, while a lookup scope keeps them.
struct SLookups {
    // A null answer is kept here too, while the tables map below holds only tables that were
    // found. The keys are bare addresses, so a profile asked about must outlive the scope.
    std::unordered_map<const CProLibProfil*, CProLibProfil*> found;
    std::unordered_map<const CProLibProfil*, CProLibProfilTabell*> tables;
    // The last table answered: a member check asks for one profile's.
    const CProLibProfil* pLastProfil = nullptr;
    CProLibProfilTabell* pLastTable = nullptr;
};
// Null outside a scope; each lookup then goes to the finder.
SLookups* g_pLookups = nullptr;

CProLibProfil* FindInOpenTables(CProLibProfil* pCopy)
{
    if (!g_pfnOpenTablesFinder)
        return nullptr;
    if (!g_pLookups)
        return g_pfnOpenTablesFinder(pCopy);
    // The null goes in first and only a new entry calls the finder, so a profile in no open table
    // is searched for once per scope.
    const auto [it, bNew] = g_pLookups->found.try_emplace(pCopy, nullptr);
    if (bNew)
        it->second = g_pfnOpenTablesFinder(pCopy);
    return it->second;
}

} // namespace

void CProLibProfil::SetOpenTablesFinder(OpenTablesFinder pfnFinder)
{
    g_pfnOpenTablesFinder = pfnFinder;
    // Answers of the previous finder no longer hold. The store is emptied in place because the
    // open scope still has to delete it.
    if (g_pLookups)
        *g_pLookups = SLookups();
}

// Scopes may nest: only the outermost makes the store and deletes it, so the end of an inner one
// loses no answers.
CProLibProfil::CLookupScope::CLookupScope() : m_bOwner(g_pLookups == nullptr)
{
    if (m_bOwner)
        g_pLookups = new SLookups;
}

CProLibProfil::CLookupScope::~CLookupScope()
{
    if (m_bOwner) {
        delete g_pLookups;
        g_pLookups = nullptr;
    }
}

void CProLibProfil::AssignFrom(CProLibProfil* pSource)
{
    CopyFieldsFrom(pSource, -1, FALSE);
}

void CProLibProfil::DrawProfil(CQvDrawing* pDrawing, int nFlag)
{
    if (GetStateFlags() != 0)
        return;
    SetDrawingExtents(pDrawing, 0);
    DrawSection(pDrawing, 0);
}

CString CProLibProfil::FormatTableLine()
{
    // The name is cleaned before it is measured, since the written length picks the format: 12
    // characters get two tabs after them, 13 get one.
    const CString strName = CProLibAsciiLine::LineText(GetFieldString(fldName));
    CString strLine;
    strLine.Format(strName.GetCharCount() <= CProLibAsciiLine::kShortNameLength ? kLineShortName : kLineLongName,
                   CProLibAsciiLine::CleanCode(GetTableCode()).c_str(), GetFieldInt(fldNumber), strName.c_str(),
                   CProLibAsciiLine::LineText(GetFieldString(fldText)).c_str(), "", "", 0);
    const int nCount = GetFieldCount();
    for (int nFieldId = fldFirstShapeField; nFieldId < nCount; ++nFieldId)
        strLine += "\t" + CProLibAsciiLine::FormatValue(this, nFieldId) + ";";
    // Each value starts with a tab, so only the last ";" is cut: values 10 and 20 end the line as
    // tab, 10, ";", tab, 20.
    strLine.TrimRight(";");
    // A line the reader would refuse is no text form.
    if (strLine.GetLength() > CProLibAsciiLine::kMaxLineLength)
        strLine.Empty();
    return strLine;
}

int CProLibProfil::ReadTableValues(const char* pszValues)
{
    const int nCount = GetFieldCount();
    int nFieldId = fldFirstShapeField;
    int nSet = 0;
    // Pieces go to the fields by position, and those beyond the last field are ignored. With three
    // float fields, "10;;30" sets the first and third, keeps the old value of the second and
    // returns 2.
    for (const CString& strPiece : CProLibAsciiLine::SplitValues(pszValues ? pszValues : "")) {
        if (nFieldId >= nCount)
            break;
        float value = 0.0f;
        const auto kind = CProLibAsciiLine::ParseValue(strPiece, value);
        // The field is counted on before any piece is skipped, so later values stay with their own
        // fields.
        const int nField = nFieldId++;
        if (kind == CProLibAsciiLine::valueEmpty)
            continue;
        // An unreadable piece sets the field to 0 and counts as set, unlike an empty one.
        if (kind == CProLibAsciiLine::valueBad)
            value = 0.0f;
        switch (GetFieldType(nField)) {
        case QVT_FLOAT:
            SetFieldFloat(value, nField);
            break;
        case QVT_DOUBLE:
            SetFieldDouble(value, nField);
            break;
        case QVT_BOOL:
            SetFieldBool(value != 0.0f, nField);
            break;
        case QVT_BYTE:
            // Limited first, then rounded with halves away from zero: 300 gives 255, -4 gives 0
            // and 2.5 gives 3.
            SetFieldByte(BYTE(std::lround(std::fmin(std::fmax(value, 0.0f), 255.0f))), nField);
            break;
        case QVT_INT:
        case QVT_LONG:
            // The limits are compared as doubles because a float cannot hold INT_MAX exactly; it
            // would round up to 2147483648, one too many for an int.
            SetFieldInt(int(std::lround(std::fmin(std::fmax(double(value), double(INT_MIN)), double(INT_MAX)))), nField);
            break;
        default:
            // Continues the loop over the pieces, so a field of another type is neither changed
            // nor counted.
            continue;
        }
        ++nSet;
    }
    return nSet;
}

BOOL CProLibProfil::IsComputedTable() const
{
    // Decides whether CheckAgainstTable stores a computed value or compares it. A model's copy has
    // no table root and is always compared.
    const CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    return pRoot && GetLibraryTable() && pRoot->IsOwnTableLocked();
}

BOOL CProLibProfil::CheckAgainstTable(const char* pszProfilName, UINT nValueNameId, double dComputed, int nFieldId,
                                      double dTolerance)
{
    // Must come before the cast to float below, which could not hold such a value; NaN is refused
    // here as well.
    if (!std::isfinite(dComputed) || std::fabs(dComputed) > double(FLT_MAX))
        return FALSE;
    if (IsComputedTable())
        return PutFieldFloat(float(dComputed), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, nFieldId);
    const double dStored = GetFieldFloat(nFieldId);
    // Not computed, unset or not to be compared.
    if (dTolerance <= 0.0 || std::fabs(dStored) < 1e-19 || std::fabs(dStored) >= double(FLT_MAX))
        return TRUE;
    // The tolerance is a percentage of the stored value. With 200 stored and a tolerance of 1, a
    // computed 201.5 gives 150 <= 200 and passes, while 203 gives 300 and fails.
    return std::fabs(dComputed - dStored) * 100.0 <= dTolerance * std::fabs(dStored);
}

BOOL CProLibProfil::IsEqualProfil(CProLibProfil* pOther)
{
    return pOther && pOther->GetRuntimeClass() == GetRuntimeClass() && IsEqualTo(pOther);
}

CProLibProfilTabell* CProLibProfil::GetLibraryTable() const
{
    // The list itself is the table, so a profile in any other list, such as a model's copies, gets
    // null.
    return dynamic_cast<CProLibProfilTabell*>(GetList());
}

BOOL CProLibProfil::IsModelCopy() const
{
    const CQvRecord* pOwner = GetOwnerRecord();
    // A copy hangs directly under the root of a document that is not a table document. The test
    // for an owner keeps a loose profile from passing as one.
    return pOwner && pOwner == GetRootRecord() && !CProLibProfilKjoringRec::OfRecord(this);
}

CProLibProfil* CProLibProfil::FindLibraryProfil()
{
    if (!IsModelCopy())
        return GetLibraryTable() ? this : nullptr;
    return FindInOpenTables(this);
}

CProLibProfilTabell* CProLibProfil::GetLibraryTable(BOOL bDirect)
{
    if (bDirect)
        return GetLibraryTable();
    // A scope keeps the tables found; a profile without one is asked again
    // and warns again.
    if (g_pLookups) {
        // pLastProfil is set only together with a table that was found, so this shortcut never
        // answers null.
        if (g_pLookups->pLastProfil == this)
            return g_pLookups->pLastTable;
        if (const auto it = g_pLookups->tables.find(this); it != g_pLookups->tables.end()) {
            g_pLookups->pLastProfil = this;
            return g_pLookups->pLastTable = it->second;
        }
    }
    CProLibProfilTabell* pTable = nullptr;
    // Only a model's copy that the open tables lack raises the warning; a loose profile gets null
    // silently.
    if (!IsModelCopy())
        pTable = GetLibraryTable();
    else if (CProLibProfil* pLibrary = FindInOpenTables(this))
        pTable = pLibrary->GetLibraryTable();
    else
        CStalWarnings::Raise(this, kWarningNotInOpenTables);
    // A missing table is not kept, so the next call comes through here and warns again, though
    // FindInOpenTables still has its null answer and spares the search.
    if (pTable && g_pLookups) {
        g_pLookups->tables.emplace(this, pTable);
        g_pLookups->pLastProfil = this;
        g_pLookups->pLastTable = pTable;
    }
    return pTable;
}

int CProLibProfil::GetHolderNumber() const
{
    // In a const method this is the direct lookup, without finder or warning, so a model's copy
    // answers -1 here and an empty code in GetTableCode.
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetHolderNumber() : -1;
}

CString CProLibProfil::GetTableCode() const
{
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetTableCode() : CString();
}

int CProLibProfil::GetGroupNumber() const
{
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetGroupNumber() : -1;
}

void CProLibProfil::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CProLibProfil::m_strName, fldName, 0, 0, nullptr);
    ExchangeString(pDX, &CProLibProfil::m_strText, fldText, 0, 0, nullptr);
    ExchangeInt(pDX, &CProLibProfil::m_nNumber, fldNumber, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CProLibProfil::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Only with QVV_STRING does pValue point to a CString. It is trimmed in place, so the caller's
    // value changes too, and before the check, so that dropped characters do not count towards the
    // length.
    if ((nFieldId == fldName || nFieldId == fldText) && (dwFlags & QVV_STRING) && (dwFlags & QVP_VALIDATEBEFORE)) {
        auto& strValue = *static_cast<CString*>(pValue);
        strValue.TrimLeft(" \t'");
        strValue.TrimRight(" \t'");
        if (!CProLibAsciiLine::CanCarryText(strValue, MaxLengthOf(nFieldId)))
            return FALSE;
    }
    return CQvElemData::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

int CProLibProfil::MaxLengthOf(int nFieldId)
{
    return nFieldId == fldName ? CProLibAsciiLine::kMaxNameLength : CProLibAsciiLine::kMaxTextLength;
}

BOOL CProLibProfil::HasValidNameAndText() const
{
    return CProLibAsciiLine::CanCarryText(m_strName, MaxLengthOf(fldName)) &&
           CProLibAsciiLine::CanCarryText(m_strText, MaxLengthOf(fldText));
}

BOOL CProLibProfil::FitsTextForm() const
{
    // Checks the lengths alone: a ";" or control character fails HasValidNameAndText but passes
    // here, as FormatTableLine turns it into a blank.
    return m_strName.GetCharCount() <= MaxLengthOf(fldName) && m_strText.GetCharCount() <= MaxLengthOf(fldText);
}

CQmtTreeNode* CProLibProfil::CreateTreeNode(void* pArgument)
{
    return new CProLibProfilNode;
}

void CProLibProfil::RefreshTreeImages()
{
    if (CQvChangeView* pView = GetChangeView(0, TRUE))
        pView->UpdateTreeItems(TRUE);
}

BOOL CProLibProfil::CanModifyDocument() const
{
    const CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    // A profile outside a table document has no such root and answers FALSE.
    return pRoot && pRoot->CanModify();
}
