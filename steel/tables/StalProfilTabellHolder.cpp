/*
 * Ties a steel profile table to its code and to the shape of its group. The constructor picks the
 * shape entry, which then decides the list id, the profile classes and whether there is a view of
 * kind 1. SetCode stores the table number that CreateChildRecord and GetChangeView read back, so
 * the code should be set before profiles are created.
 */
#include "steel/tables/StalProfilTabellHolder.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProfilTabellNode.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilShape.h"


IMPLEMENT_SERIAL(CStalProfilTabellHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

namespace {

// The value-type bits that validation adds to the put flags.
constexpr DWORD kValueTypeBits = 0x1FF;

} // namespace

CStalProfilTabellHolder::CStalProfilTabellHolder(int nGroup)
    : m_pShape(&CStalProfilShapes::ByGroup(nGroup))
{
    // A base-class member, so it is assigned here rather than in the initializer list.
    m_nDefaultTableNumber = m_pShape->nDefaultTable;
}

int CStalProfilTabellHolder::GetTableListId() const
{
    return m_pShape->nListId;
}

BOOL CStalProfilTabellHolder::SetCode(const char* pszCode)
{
    const CString strCode = pszCode ? pszCode : "";
    const int nTable = CStalProfilKoder::TableNumberOf(strCode);
    // The fields are written even for a code the list does not know; only the FALSE result, from a
    // negative number, tells the caller.
    SetFieldInt(nTable, fldNumber);
    SetFieldString(strCode, fldCode);
    PutFieldString(CStalProfilKoder::TableNameOf(strCode), 0, nullptr, fldName);
    if (nTable == CStalProfilKoder::tableColdHollow || nTable == CStalProfilKoder::tableColdHollowUnequal)
        SetFieldBool(FALSE, fldHotRolled);
    return nTable >= 0;
}

void CStalProfilTabellHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    CProLibProfilTabellHolder::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CStalProfilTabellHolder::m_bRolled, fldRolled, QVF_DEFAULT, 0, TRUE);
    ExchangeBool(pDX, &CStalProfilTabellHolder::m_bHotRolled, fldHotRolled, QVF_DEFAULT, 0, TRUE);
}

CQvRecord* CStalProfilTabellHolder::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (!pList || pList != GetTable())
        return CProLibProfilTabellHolder::CreateChildRecord(pList, nKindValue, nFieldId);
    // Follows the number at the time of the call; null when the shape has no class for it.
    return CStalProfilShapes::Create<CQvRecord>(m_pShape->ProfilClassOf(GetFieldInt(fldNumber)));
}

BOOL CStalProfilTabellHolder::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Acts only when the flag turns FALSE; setting it TRUE leaves fldHotRolled alone. The type
    // bits belong to the value being checked, so they are cleared before the flags go on to
    // another field.
    if (nFieldId == fldRolled && (dwFlags & QVP_VALIDATEAFTER) && pValue && !*static_cast<const BOOL*>(pValue))
        PutFieldInt(FALSE, dwFlags & ~kValueTypeBits, pOrigin, fldHotRolled);
    return CProLibProfilTabellHolder::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

CQvChangeView* CStalProfilTabellHolder::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const int nNumber = GetFieldInt(fldNumber);
    const bool bSingleAngles =
        m_pShape->nGroup == CStalProfilKoder::groupAngle && nNumber != CStalProfilKoder::tableDoubleAngle;
    if (nKind != 0 && !(nKind == 1 && bSingleAngles))
        return nullptr;
    // Asking first with query-only tells an existing view from a new one: only a new one goes
    // through ConfigureChangeView.
    CQvChangeView* pView = CProLibProfilTabellHolder::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CProLibProfilTabellHolder::GetChangeView(nKind, FALSE);
    if (pView && GetTable())
        GetTable()->ConfigureChangeView(pView, nNumber);
    return pView;
}

CQmtTreeNode* CStalProfilTabellHolder::CreateTreeNode(void* pArgument)
{
    return new CStalProfilTabellNode;
}
