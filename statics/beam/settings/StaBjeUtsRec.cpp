/*
 * Keeps the printout choices of a beam run in step with its spans and combinations, and hands them
 * to the report writer. The yes/no fields go through one table-driven exchange, while two child
 * lists hold the choices per span and per combination. Each combination choice carries span
 * choices of its own, so a span edit has to reach the outer list and those nested lists alike, at
 * the same index. OnInitNew creates both lists, and the editing methods do nothing to a list that
 * is absent. The run is found through the root record, so combinations and report depend on this
 * record being part of a run.
 */
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <algorithm>

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordValues.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/model/loads/FeltValgRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/settings/StaBjeReport.h"

IMPLEMENT_SERIAL(CStaBjeUtsRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// The defaults of the choices; field 12 is the combination.
constexpr BOOL kDefaults[CStaBjeUtsRec::kChoiceCount] = {
    TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE, TRUE,
};


} // namespace

CStaBjeUtsRec::CStaBjeUtsRec() = default;
CStaBjeUtsRec::~CStaBjeUtsRec() = default;

void CStaBjeUtsRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    using R = CStaBjeUtsRec;
    // Indexed by field number, so the order must match the fld constants and kDefaults. Slot 12 is
    // null because that field is a record pointer, not a BOOL.
    BOOL R::*const members[kChoiceCount] = {
        &R::m_bMaterial, &R::m_bGeometry, &R::m_bGeometryFigure, &R::m_bLoads, &R::m_bLoadFigures,
        &R::m_bCombinations, &R::m_bCombinationFigures, &R::m_bDeflections, &R::m_bDeflectionCurves,
        &R::m_bSummaryUltimate, &R::m_bSummaryServiceability, &R::m_bUnused11, nullptr, &R::m_bUnused13,
        &R::m_bCurvesServiceability, &R::m_bCurvesUltimate, &R::m_bSupportsUltimate, &R::m_bSupportsServiceability,
    };
    for (int nField = 0; nField < kChoiceCount; ++nField) {
        // Field 12 has to branch off before the table is used, or its null member pointer would be
        // passed on.
        if (nField == fldCombination)
            ExchangeRecord(pDX, &R::m_combination, fldCombination, 0);
        else
            ExchangeBool(pDX, members[nField], nField, QVF_DEFAULT, 0, kDefaults[nField]);
    }
}

void CStaBjeUtsRec::OnInitNew()
{
    CQvRecord::OnInitNew();
    // A list that is already there is kept, so its choices survive another call.
    for (const int nListId : {QVL_SPANCHOICES, QVL_COMBCHOICES})
        if (!m_lists.Contains(nListId))
            m_lists.Add(this, nListId, new CQvRecordList);
}

CQvRecord* CStaBjeUtsRec::CreateChildRecord(CQvRecordList* pList, int, int)
{
    switch (m_lists.IdOf(pList)) {
    case QVL_SPANCHOICES:
        return new CFeltValgRec;
    case QVL_COMBCHOICES:
        return new CKombValgRec;
    default:
        return nullptr;
    }
}

BOOL CStaBjeUtsRec::GetFormatFlags(DWORD& rFlags)
{
    // The version handed over is 611, the first one with combination choices.
    constexpr DWORD kWithoutChoices = 0x18;
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kLastVersionWithoutChoices + 1, kWithoutChoices);
}

BOOL CStaBjeUtsRec::IsChildListInFile(CQvDataSource* pList)
{
    // With version 610 the combination list is left out of the reading; from 611 on the base class
    // decides, as it does for the span choices. AddMissingCombinationChoices can fill the list
    // afterwards.
    if (pList == GetCombinationChoices() && GetFileVersion() <= kLastVersionWithoutChoices)
        return FALSE;
    return CQvRecord::IsChildListInFile(pList);
}

CQvRecord* CStaBjeUtsRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The stored index counts in the run's combination list, not in a list of this record.
    if (nFieldId == fldCombination)
        return ResolveInRunList(this, QVL_COMBINATIONS, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

CBeamRunLink* CStaBjeUtsRec::GetRun()
{
    return CBeamRunLink::Of(GetRootRecord());
}

BOOL CStaBjeUtsRec::HasInputFigures()
{
    return GetChoice(fldGeometryFigure) || GetChoice(fldLoadFigures) || GetChoice(fldCombinationFigures);
}

BOOL CStaBjeUtsRec::HasResultFigures()
{
    return GetChoice(fldDeflectionCurves) || GetChoice(fldCurvesServiceability) || GetChoice(fldCurvesUltimate);
}

// The span choices.

void CStaBjeUtsRec::AddSpan()
{
    InsertSpan(-1);
}

void CStaBjeUtsRec::InsertSpan(int nIndex)
{
    CQvRecordList* pSpans = GetSpanChoices();
    if (!pSpans)
        return;
    // Decided before the list grows and used for the nested lists too. With three spans, index 1
    // inserts before the second, while -1 and 3 both append.
    const bool bAppend = nIndex < 0 || nIndex >= pSpans->GetCount();
    const POSITION pos = bAppend ? pSpans->AddTail() : pSpans->InsertBeforeIndex(nIndex);
    if (CQvRecord* pChoice = pSpans->GetRecordAt(pos))
        pChoice->SetFieldBool(TRUE, 0);
    for (CKombValgRec* pChoice : RecordsOfClass<CKombValgRec>(GetCombinationChoices())) {
        if (bAppend)
            pChoice->AddSpanChoice();
        else
            pChoice->InsertSpanChoice(nIndex);
    }
}

void CStaBjeUtsRec::RemoveSpan(int nIndex)
{
    CQvRecordList* pSpans = GetSpanChoices();
    if (pSpans && nIndex >= 0 && nIndex < pSpans->GetCount())
        pSpans->RemoveAtIndex(nIndex);
    // Each combination choice drops its entry at the same index, or its later span choices would
    // belong to the wrong spans.
    for (CKombValgRec* pChoice : RecordsOfClass<CKombValgRec>(GetCombinationChoices()))
        pChoice->RemoveSpanChoice(nIndex);
}

void CStaBjeUtsRec::CopySpanChoices(int nFrom, int nTo)
{
    // The bounds are checked against the list at hand, so a nested list that is too short is
    // skipped while the others are still copied. Equal indexes change nothing.
    const auto copy = [nFrom, nTo](CQvRecordList* pChoices) {
        const int n = pChoices ? pChoices->GetCount() : 0;
        if (nFrom != nTo && nFrom >= 0 && nFrom < n && nTo >= 0 && nTo < n)
            TakeRecordValues(*pChoices->GetAt(nTo), *pChoices->GetAt(nFrom));
    };
    copy(GetSpanChoices());
    for (CKombValgRec* pChoice : RecordsOfClass<CKombValgRec>(GetCombinationChoices()))
        copy(pChoice->GetChildListById(QVL_SPANCHOICES));
}

// The combination choices.

CKombValgRec* CStaBjeUtsRec::AddCombinationChoice(CKombQvRec* pCombination, int nIndex)
{
    // Returns null, with nothing added, when the list or the combination is missing.
    CQvRecordList* pChoices = GetCombinationChoices();
    if (!pChoices || !pCombination)
        return nullptr;
    // The program's own kind of choice.
    auto* pChoice = dynamic_cast<CKombValgRec*>(CreateChildRecord(pChoices, 0, -1));
    if (!pChoice)
        return nullptr;
    if (nIndex < 0 || nIndex >= pChoices->GetCount())
        pChoices->AddTail(pChoice);
    else
        pChoices->InsertBeforeIndex(nIndex, pChoice);
    // The link to the combination is what RemoveCombinationChoice and AddMissingCombinationChoices
    // search by; a choice without it would not be found again.
    pChoice->SetFieldRecord(pCombination, CKombValgRec::fldCombination);
    return pChoice;
}

void CStaBjeUtsRec::RemoveCombinationChoice(CKombQvRec* pCombination, int nIndex)
{
    CQvRecordList* pChoices = GetCombinationChoices();
    if (!pChoices)
        return;
    // The index doubles as the stop signal, so the search ends at the first match. Without a match
    // it stays negative and the test below removes nothing.
    if (nIndex < 0)
        for (int i = 0; i < pChoices->GetCount() && nIndex < 0; ++i)
            if (pChoices->GetAt(i)->GetFieldRecord(CKombValgRec::fldCombination) == pCombination)
                nIndex = i;
    if (nIndex >= 0 && nIndex < pChoices->GetCount())
        pChoices->RemoveAtIndex(nIndex);
}

void CStaBjeUtsRec::AddMissingCombinationChoices()
{
    CBeamRunLink* pRun = GetRun();
    CQvRecordList* pChoices = GetCombinationChoices();
    if (!pRun || !pChoices)
        return;
    // Taken once before the loop. Choices added on the way are not in it, which does no harm
    // because each of them belongs to a combination already passed.
    const std::vector<CQvRecord*> choices = RecordsOf(pChoices);
    const std::vector<CKombQvRec*> combinations = RecordsOfClass<CKombQvRec>(pRun->List(QVL_COMBINATIONS));
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        const bool bHasChoice = std::any_of(choices.begin(), choices.end(), [&](CQvRecord* pChoice) {
            return pChoice->GetFieldRecord(CKombValgRec::fldCombination) == combinations[i];
        });
        // Inserting at the combination's own index keeps both lists in the same order. With
        // combinations A, B, C and choices for A and C, B's choice goes in at 1, giving A, B, C.
        if (!bHasChoice)
            AddCombinationChoice(combinations[i], int(i));
    }
}

void CStaBjeUtsRec::ClearCombinationChoices()
{
    if (CQvRecordList* pChoices = GetCombinationChoices(); pChoices && pChoices->GetCount() > 0)
        pChoices->RemoveAll();
}

// The report.

BOOL CStaBjeUtsRec::HasCombinationFigures(int nCombination)
{
    CQvRecordList* pChoices = GetCombinationChoices();
    // The choice is taken by position, so the answer fits the combination only while both lists
    // run in the same order.
    CQvRecord* pChoice = pChoices ? pChoices->GetAt(nCombination) : nullptr;
    // Fields 2 and 5: curves of section forces and of deflections.
    return pChoice && (pChoice->GetFieldInt(2) || pChoice->GetFieldInt(5));
}

std::unique_ptr<CQmtPrintFile> CStaBjeUtsRec::WriteReport(CQmtDocument& document)
{
    auto pFile = std::make_unique<CQmtPrintFile>();
    pFile->SetRunRecord(document.GetRunRecord());
    CBeamRunLink* pRun = GetRun();
    // The file object is returned even when there is no run or opening fails, so the caller gets a
    // non-null pointer and must check whether the file is open.
    if (!pRun || !pFile->Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
        return pFile;
    // The calculation status goes along with the choices, so the writer knows the state of the
    // results.
    CStaBjeReport(*this, *pRun, *pFile, document.GetCalcStatus()).Write();
    return pFile;
}
