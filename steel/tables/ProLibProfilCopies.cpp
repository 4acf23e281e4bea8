#include "steel/tables/ProLibProfilCopies.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "steel/tables/ProLibProfil.h"

#include <memory>

CProLibProfil* CProLibProfilCopies::FindOrAddProfilCopy(CQvRecordList* pCopies, CProLibProfil* pLibrary)
{
    if (!pCopies || !pLibrary)
        return nullptr;
    for (POSITION pos = pCopies->GetHeadPosition(); pos;)
        if (auto* pCopy = dynamic_cast<CProLibProfil*>(pCopies->GetNextRecord(pos)); pCopy && pCopy->IsEqualProfil(pLibrary))
            return pCopy;
    std::unique_ptr<CObject> pObject(pLibrary->GetRuntimeClass()->CreateObject());
    auto* pCopy = dynamic_cast<CProLibProfil*>(pObject.get());
    if (!pCopy)
        return nullptr;
    pObject.release();
    pCopies->AddTail(pCopy);
    pCopy->AssignFrom(pLibrary);
    return pCopy;
}

int CProLibProfilCopies::RemoveUnreferencedCopies(CQvRecordList* pCopies)
{
    if (!pCopies)
        return 0;
    CQmtDocument* pDocument = pCopies->GetDocument();
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    // No record refers to these copies, so no result and nothing a view
    // shows depends on them: they go without change notices, which would
    // take the results away from the views and give them back.
    const CQvDataSource::CNoticeScope silent(false);
    int nRemoved = 0;
    for (POSITION pos = pCopies->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (pCopies->GetNextRecord(pos)->GetRefCount() == 0) {
            pCopies->RemoveAtPos(at);
            ++nRemoved;
        }
    }
    if (pDocument && nRemoved)
        pDocument->SetCalcStatus(dwStatus);
    return nRemoved;
}
