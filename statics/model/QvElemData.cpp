/*
 * Places an optional administrator in front of a record's own behaviour and keeps the element's
 * child lists by id. OnInitNew fetches the administrator from the run record, so derived classes
 * call it before they ask for lists. Afterwards the administrator may replace the base's answer
 * for validation, tree nodes and view availability, whereas for format flags and file membership
 * both have to agree. Child lists are copied through their slots, so a replacement reaches every
 * later lookup by id.
 */
#include "statics/model/QvElemData.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/AppAdministrator.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CQvElemData, CQvRecord, VERSIONABLE_SCHEMA | 510)

CQvElemData::CQvElemData() = default;

CQvElemData::~CQvElemData() = default;

CTekKjoringRec* CQvElemData::GetRunRecord() const
{
    return CTekKjoringRec::FromRecord(GetRootRecord());
}

void CQvElemData::OnInitNew()
{
    CQvRecord::OnInitNew();
    const int nTypeId = GetElemTypeId();
    CTekKjoringRec* pRun = GetRunRecord();
    // An administrator already present is kept when this runs again. With type 0 or without a run
    // record none is created, and the hooks below then use the plain CQvRecord behaviour.
    if (nTypeId != 0 && pRun && !m_pAdmin) {
        m_pAdmin.reset(pRun->CreateAppAdministrator(nTypeId));
        if (m_pAdmin)
            m_pAdmin->SetOwner(this);
    }
}

CQvRecordList* CQvElemData::AddOwnedList(int nListId, BOOL bFromRunRecord)
{
    // Asking again for an id gives the list already held, so no second list is created for it.
    if (m_lists.Contains(nListId))
        return m_lists.Find(nListId);
    CQvRecordList* pList = nullptr;
    if (m_pAdmin && !bFromRunRecord)
        pList = m_pAdmin->CreateChildList(nListId);
    if (!pList)
        if (CTekKjoringRec* pRun = GetRunRecord())
            pList = pRun->CreateRecordList(nListId);
    // Add takes over the list; when neither source supplied one it registers nothing and answers
    // null, and later lookups of the id find none.
    return m_lists.Add(this, nListId, pList);
}

CQvRecordList** CQvElemData::GetListSlot(int nListId)
{
    return m_lists.Slot(nListId);
}

CQvRecord* CQvElemData::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Id 0 marks a list that is not one of the element's owned lists, for which no record is made.
    const int nListId = GetChildListId(pList);
    if (nListId == 0)
        return nullptr;
    if (m_pAdmin)
        if (CQvRecord* pRecord = m_pAdmin->CreateChildRecord(nListId, nKindValue))
            return pRecord;
    return CreateDefaultChild(nListId, nKindValue);
}

CQvRecordList* CQvElemData::GetChildListById(int nListId)
{
    return m_lists.Find(nListId);
}

int CQvElemData::GetChildListId(CQvRecordList* pList)
{
    return m_lists.IdOf(pList);
}

int CQvElemData::AskAdministratorToValidate(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    return m_pAdmin ? m_pAdmin->ValidateFieldChange(this, pValue, dwFlags, pOrigin, nFieldId)
                    : CAppAdministrator::validateUndecided;
}

BOOL CQvElemData::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const int nDecision = AskAdministratorToValidate(pValue, dwFlags, pOrigin, nFieldId);
    if (nDecision != CAppAdministrator::validateUndecided)
        return nDecision > 0;
    return CQvRecord::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CQvElemData::ExchangeAdministratorFields(CQvDataExchange* pDX)
{
    if (m_pAdmin)
        m_pAdmin->DoFieldExchange(this, pDX);
}

void CQvElemData::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvRecord::OnAttach(bLoadingOrReplaying);
    if (m_pAdmin)
        m_pAdmin->OnAttach(this, bLoadingOrReplaying);
}

void CQvElemData::OnDetach(BOOL bClosingOrReplaying)
{
    // The order is the reverse of OnAttach: the administrator acts before the base detaches the
    // record.
    if (m_pAdmin)
        m_pAdmin->OnDetach(this, bClosingOrReplaying);
    CQvRecord::OnDetach(bClosingOrReplaying);
}

BOOL CQvElemData::GetFormatFlags(DWORD& rFlags)
{
    BOOL bAccepted = CQvRecord::GetFormatFlags(rFlags);
    if (m_pAdmin) {
        DWORD dwAdmin = 0;
        // The administrator's call stands to the left of && so that it runs even when the base has
        // refused; otherwise its flags would be lost from the merge below.
        bAccepted = m_pAdmin->GetFormatFlags(this, dwAdmin) && bAccepted;
        rFlags |= dwAdmin;
    }
    return bAccepted;
}

BOOL CQvElemData::IsFieldInFile(int nFieldId)
{
    // Here the order is the other way round: the administrator is asked only when the base already
    // keeps the field in the file, so it can exclude a field but not bring one back.
    return CQvRecord::IsFieldInFile(nFieldId) && (!m_pAdmin || m_pAdmin->IsFieldInFile(this, nFieldId));
}

BOOL CQvElemData::IsChildListInFile(CQvDataSource* pList)
{
    return CQvRecord::IsChildListInFile(pList) && (!m_pAdmin || m_pAdmin->IsChildListInFile(this, pList));
}

CQvChangeView* CQvElemData::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The first call only queries. A view found by it is returned as it is, and SetupChangeView
    // runs only for a view obtained by the second, creating call.
    CQvChangeView* pView = CQvRecord::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CQvRecord::GetChangeView(nKind, FALSE);
    if (pView && m_pAdmin)
        m_pAdmin->SetupChangeView(this, pView, nKind, TRUE);
    return pView;
}

CQmtTreeNode* CQvElemData::CreateTreeNode(void* pArgument)
{
    if (m_pAdmin)
        if (CQmtTreeNode* pNode = m_pAdmin->CreateTreeNode(this, pArgument))
            return pNode;
    return CQvRecord::CreateTreeNode(pArgument);
}

BOOL CQvElemData::IsViewAvailable(CQvChangeView* pView)
{
    return m_pAdmin ? m_pAdmin->IsViewAvailable(this, pView) : CQvRecord::IsViewAvailable(pView);
}

void CQvElemData::CopyChildListFrom(CQvRecord* pOther, CQvRecordList** ppSlot)
{
    // A null slot is what GetListSlot gives for an id the element does not have, so such ids are
    // passed over quietly.
    if (!pOther || !ppSlot || !*ppSlot)
        return;
    CQvRecordList* pSource = pOther->GetChildListById(GetChildListId(*ppSlot));
    // Copying a record from itself ends here; otherwise the list would be replaced while it is
    // also the source.
    if (!pSource || pSource == *ppSlot)
        return;
    // The copy gets the class of the source list, and a plain record list serves when that class
    // cannot be created.
    std::unique_ptr<CQvRecordList> pCopy(CreateOfSameClass<CQvRecordList>(pSource));
    if (!pCopy)
        pCopy = std::make_unique<CQvRecordList>();
    pCopy->SetDeletedByOwner(TRUE);
    pCopy->SetMaxCount(pSource->GetMaxCount());
    CQvRecordList* pNew = pCopy.release();
    // The still empty list goes into the slot before any record is added, so that AddTail works on
    // a list that already belongs to the element.
    ReplaceSubList(*ppSlot, pNew, ppSlot, nullptr, nullptr);
    for (POSITION pos = pSource->GetHeadPosition(); pos;) {
        CQvRecord* pRecord = pSource->GetNextRecord(pos);
        CQvRecord* pAdded = CreateOfSameClass<CQvRecord>(pRecord);
        if (!pAdded || !pNew->AddTail(pAdded))
            continue;
        // Both calls come after AddTail, when the record has its place in the list. CopyFrom adds
        // what a class copies beyond its fields, such as the result lists of a node.
        pAdded->CopyFieldsFrom(pRecord);
        pAdded->CopyFrom(pRecord);
    }
}

void CQvElemData::CopyChildListsFrom(CQvRecord* pOther, std::initializer_list<int> listIds)
{
    for (const int nListId : listIds)
        CopyChildListFrom(pOther, GetListSlot(nListId));
}
