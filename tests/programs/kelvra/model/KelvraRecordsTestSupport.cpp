/*
 * Builds small steel runs record by record, prints them to memory and feeds damaged clipboard
 * blocks to a paste. The document's constructor gives a run already in the steel model, and NewRun
 * adds the section and the first span that the other helpers build on. Lookups by index cast to
 * the expected class and give null on a mismatch. Capacity goes through the span, so spans and
 * combination must both exist before it is asked.
 */
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombinDimensKBList.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/profiles/StlHEAProfil.h"
#include "framework/undo/QvUndoList.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/framework/tree/ClipboardBlockTestSupport.h"
#include "tests/support/TestBeamProgram.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CKelvraRecordsDocument, CQmtDocument)

CKelvraRecordsDocument::CKelvraRecordsDocument()
{
    auto* pRun = new CStaalBjelkeQvRec;
    pRun->SetProgram(TestBeamProgram());
    SetRootRecord(pRun);
    // The initialisation needs the run as root with its program set, and the steel kind is chosen
    // after it, so that the initialisation cannot replace the choice.
    pRun->OnInitNew();
    pRun->SetProgramKind(EProgramKind::steel);
}

CStaalMatKBRec* CKelvraRecordsDocument::Material() const
{
    return dynamic_cast<CStaalMatKBRec*>(Run()->GetMaterial());
}

CStavQvElem* CKelvraRecordsDocument::AppendSpan(float length)
{
    CQvRecordList* pList = List(QVL_MEMBERS);
    // The list makes the record itself; AddTail gives its place, which GetRecordAt turns into the
    // record. The length is then entered as typed input, the way a user's entry would come.
    auto* pSpan = dynamic_cast<CStavQvElem*>(pList->GetRecordAt(pList->AddTail()));
    pSpan->PutFieldFloat(length, kTyped, nullptr, CStavQvElem::fldLength);
    return pSpan;
}

CSoylOpplSlbjElem* CKelvraRecordsDocument::AddColumn(int nType)
{
    CQvRecordList* pList = List(QVL_COLUMNS);
    auto* pColumn = dynamic_cast<CSoylOpplSlbjElem*>(pList->GetRecordAt(pList->AddTail()));
    // The type is entered only when the list made a column of this class; otherwise the caller
    // gets null.
    if (pColumn)
        pColumn->PutFieldInt(nType, kTyped, nullptr, CSoylOpplSlbjElem::fldType);
    return pColumn;
}

CSoylOpplSlbjElem* CKelvraRecordsDocument::Column(int nIndex) const
{
    return dynamic_cast<CSoylOpplSlbjElem*>(List(QVL_COLUMNS)->GetAt(nIndex));
}

CKombinDimensKBList* CKelvraRecordsDocument::Combinations() const
{
    return dynamic_cast<CKombinDimensKBList*>(List(QVL_COMBINATIONS));
}

CKombStlBjRec* CKelvraRecordsDocument::Combination(int nIndex) const
{
    return dynamic_cast<CKombStlBjRec*>(List(QVL_COMBINATIONS)->GetAt(nIndex));
}

CKombStlBjRec* CKelvraRecordsDocument::AddCombination(const char* pszName, int nType, float factor)
{
    CQvRecordList* pCases = List(QVL_LOADCASES);
    // The load case "G" is made only for an empty list, so three calls give three combinations
    // that all refer to one load case.
    if (pCases->GetCount() == 0)
        pCases->GetRecordAt(pCases->AddTail())->SetFieldString("G", CLastQvRec::fldName);
    CQvRecordList* pList = List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombStlBjRec*>(pList->GetRecordAt(pList->AddTail()));
    if (!pCombination)
        return nullptr;
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
    // The entry points to the first load case, and only its maximum factor is set: a factor of 1.5
    // gives 1.5 times "G" as the upper value.
    pEntry->SetFieldRecord(pCases->GetAt(0), CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMaxFactor);
    return pCombination;
}

CStaalKapStavRec* CKelvraRecordsDocument::Capacity(int nSpan, CKombQvRec* pCombination) const
{
    auto* pSpan = dynamic_cast<CStalStavQvElem*>(List(QVL_MEMBERS)->GetAt(nSpan));
    // Null comes back for a member that is not a steel span, so callers can test the result in
    // place of the class.
    return pSpan ? pSpan->CapacityRecordOf(pCombination) : nullptr;
}

KelvraRecordsTest::KelvraRecordsTest()
{
    responder.SetFallbackAnswer(IDOK);
    // Table and vector are filled in the same pass, so hea[i] is the profile of kHeaTestRows[i].
    for (const SIProfilRow& row : kHeaTestRows) {
        CStlHEAProfil* pProfil = table.Add<CStlHEAProfil>(row.pszName);
        StoreIProfilRow(*pProfil, row);
        hea.push_back(pProfil);
    }
    // The HEA table of the profile library.
    table.Holder()->SetFieldInt(0, CProLibProfilTabellHolder::fldNumber);
}

DocumentPtr<CKelvraRecordsDocument> KelvraRecordsTest::NewRun()
{
    DocumentPtr<CKelvraRecordsDocument> doc = Open(nullptr);
    CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
    // A plain section with an area, for the self-weight.
    auto* pGeometry = new CTGeomKBRec;
    // The geometry is in the list before the span is appended, so a section with an area exists
    // when the span is made.
    pGeometries->AddTail(pGeometry);
    pGeometry->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    doc->AppendSpan(6000.0f);
    return doc;
}

// The part must lie within one text; a phrase drawn as two texts is not found. With no texts the
// answer is false.
bool KelvraRecordsTest::Drew(const std::vector<std::string>& texts, const std::string& part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> KelvraRecordsTest::Printed(CKelvraRecordsDocument& doc,
                                                    const std::function<void(CQmtPrintFile*)>& write)
{
    CQmtPrintFile file;
    // The run record is given to the file before it is opened, and the replay is made only after
    // the writer has finished, so it sees the whole printout.
    file.SetRunRecord(doc.Run());
    EXPECT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
    write(&file);
    return CReportReplay(file).Texts();
}

void KelvraRecordsTest::ExpectBrokenBlocksRefused(CQmtDocument& target, UINT nFormat, const std::vector<BYTE>& block,
                                                  const std::function<void(COleDataObject*)>& paste,
                                                  const std::function<void()>& expectUnchanged)
{
    // Each damaged copy gets its own pass, and the trace shows its size: for a block of 100 bytes,
    // a failure at 99 belongs to the short one.
    for (const std::vector<BYTE>& bad : {OneByteShort(block), OneByteOverTheLargest(block)}) {
        SCOPED_TRACE(bad.size());
        // Cleared for each block, so that the count of one below covers this paste alone and not
        // the message from the block before.
        responder.ClearRecords();
        const int nUndo = target.GetUndoList()->GetUndoCount();
        // The wrapper only adds a return value, which the caller's paste function does not have.
        PasteBytes(nFormat, bad, [&](COleDataObject* pObject) {
            paste(pObject);
            return 0;
        });
        expectUnchanged();
        const std::vector<CString> texts = responder.GetTexts();
        // Exactly one such message is required: silence fails, and so does telling it twice. Other
        // texts are not counted.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Dette gikk til @&* @@£$!")), 1);
        EXPECT_EQ(target.GetUndoList()->GetUndoCount(), nUndo);
    }
}
