/*
 * Keeps the printout marks as record fields and builds the run's printout from them. IsFieldInFile
 * tells which marks a file of a given version holds, and DoFieldExchange ties each mark to its
 * field id. WriteReport reads the marks, but takes its data from the run it finds through the root
 * record. The input parts come first; the result tables follow only when the run's own check of
 * the results passes.
 */
#include "programs/pelsto/model/StanalUtsRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QvAppInfo.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/TKapStalAnalSnittList.h"
#include "programs/pelsto/model/results/TResStalAnalSnittList.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/FormatVersion.h"

IMPLEMENT_SERIAL(CStanalUtsRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

BOOL CStanalUtsRec::GetFormatFlags(DWORD& rFlags)
{
    // The version flags are applied only after the base class has accepted the format, since &&
    // stops at the first failure.
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithKonsLast, QVFF_OPTIONALFIELDS);
}

BOOL CStanalUtsRec::IsFieldInFile(int nFieldId)
{
    const int nVersion = GetFileVersion();
    // A file of version 611 lacks fields 2, 10 and 11, one of version 615 lacks only field 11, and
    // from 616 on the base class alone decides.
    if ((nFieldId == fldSectionConstants || nFieldId == fldPlateBuckling) && nVersion < kFirstVersionWithConstants)
        return FALSE;
    if (nFieldId == fldKonsLast && nVersion < kFirstVersionWithKonsLast)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}

void CStanalUtsRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CQvRecord::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    using U = CStanalUtsRec;
    // The order must match the fld enum, because the ids are counted up from fldMaterial: the
    // sixth entry, m_bSectionCheck, gets id 5, which is fldSectionCheck. An entry put in the
    // middle would shift the ids of the marks after it, so a new mark goes last in both places.
    BOOL U::*const marks[] = {&U::m_bMaterial,        &U::m_bGeometry,      &U::m_bSectionConstants,
                              &U::m_bForces,          &U::m_bResults,       &U::m_bSectionCheck,
                              &U::m_bBucklingCheck,   &U::m_bBucklingY,     &U::m_bBucklingZ,
                              &U::m_bLateralBuckling, &U::m_bPlateBuckling, &U::m_bKonsLast};
    int nFieldId = fldMaterial;
    for (BOOL U::*pMark : marks)
        ExchangeBool(pDX, pMark, nFieldId++, QVF_DEFAULT, 0, TRUE);
}

namespace {

void ShowStatus(UINT nId)
{
    CQvAppInfo::Get().ShowStatusMessage(nId, TRUE);
}

} // namespace

std::unique_ptr<CQmtPrintFile> CStanalUtsRec::WriteReport()
{
    // The file object is made before the run is looked up, so the caller gets an object on every
    // path, also without a run.
    auto pFile = std::make_unique<CQmtPrintFile>();
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootRecord());
    pFile->SetRunRecord(pRun);
    if (!pRun || !pFile->Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
        return pFile;
    CQmtPrintFile& rFile = *pFile;
    if (m_bMaterial)
        if (CStaalMatAnalRec* pMaterial = pRun->GetMaterial()) {
            ShowStatus(IDS_STANAL_STATUS_MATERIAL);
            pMaterial->Print(rFile);
        }
    if (m_bGeometry)
        if (CStalGeomAnalRec* pGeometry = pRun->GetGeometry()) {
            ShowStatus(IDS_STANAL_STATUS_GEOMETRY);
            // The section constants are printed as part of the geometry, so their mark has no
            // effect while the geometry mark is off.
            pGeometry->Print(rFile, m_bSectionConstants);
        }
    if (m_bForces)
        if (auto* pSets = dynamic_cast<CTKapStalAnalSnittList*>(pRun->GetForceSets())) {
            ShowStatus(IDS_STANAL_STATUS_FORCES);
            pSets->PrintForceSets(rFile);
        }
    if (m_bKonsLast)
        if (CStalAnalKonsentrertLast* pLoad = pRun->GetKonsLast())
            pLoad->Print(rFile);
    ShowStatus(IDS_STANAL_STATUS_RESULTS);
    // Results of an earlier calculation are not printed as if they were valid.
    if (!pRun->CheckInput(CStalAnalyseQvRec::checkResults)) {
        rFile.NewLines(1);
        rFile.SetTextFont(CQmtPrintFile::fontFixedTexts);
        rFile.TextFromResource(IDS_STANAL_RESULTS_INVALID);
        rFile.NewLines(1);
        return pFile;
    }
    auto* pResults = dynamic_cast<CTResStalAnalSnittList*>(pRun->GetMemberResults());
    if (!pResults)
        return pFile;
    using L = CTResStalAnalSnittList;
    // Pairs a mark with the method that prints its table. The order of the rows is the order of
    // printing, and a new result table needs only a new row.
    struct SPart {
        BOOL CStanalUtsRec::*pMark;
        void (L::*pPrint)(CQmtPrintFile&, L::SPendingHeadings&);
    };
    static constexpr SPart kResultParts[] = {
        {&CStanalUtsRec::m_bResults, &L::PrintSummary},
        {&CStanalUtsRec::m_bSectionCheck, &L::PrintSectionCheck},
        {&CStanalUtsRec::m_bBucklingCheck, &L::PrintCombinedBuckling},
        {&CStanalUtsRec::m_bBucklingY, &L::PrintBucklingY},
        {&CStanalUtsRec::m_bBucklingZ, &L::PrintBucklingZ},
        {&CStanalUtsRec::m_bLateralBuckling, &L::PrintLateralTorsional},
        {&CStanalUtsRec::m_bPlateBuckling, &L::PrintPlateBuckling},
    };
    // One object serves the whole loop, so what one part leaves in it reaches the next part. It
    // must stay outside the loop, and being local it starts afresh with each report.
    L::SPendingHeadings pending;
    for (const SPart& part : kResultParts)
        if (this->*part.pMark)
            (pResults->*part.pPrint)(rFile, pending);
    return pFile;
}
