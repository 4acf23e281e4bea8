// A beam document in its file: written and read back, older and sibling files
// converted, and neither a file the document refuses nor a run without a
// record every run has opens.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"
#include "tests/statics/StaticsTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

// A document of the sibling planar program, which this program converts.
class CSiblingBeamDocument : public CBeamDocument {
    DECLARE_DYNCREATE(CSiblingBeamDocument)
public:
    int GetProgramMatch() override { return matchSibling; }
};

IMPLEMENT_DYNCREATE(CSiblingBeamDocument, CBeamDocument)

// A document that takes no file of this run.
class CRefusingBeamDocument : public CBeamDocument {
    DECLARE_DYNCREATE(CRefusingBeamDocument)
public:
    BOOL CanOpenProgramFile() override { return FALSE; }
};

IMPLEMENT_DYNCREATE(CRefusingBeamDocument, CBeamDocument)

namespace {

class BeamDocumentFileTest : public BeamModelFixture {
protected:
    std::string Save(CBeamDocument& doc, const char* pszName)
    {
        const std::string path = dir / pszName;
        EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        return path;
    }
    // Where the saved bytes of two documents differ (same size).
    static std::size_t Difference(const std::string& a, const std::string& b, std::size_t from)
    {
        EXPECT_EQ(a.size(), b.size());
        for (std::size_t i = from; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i])
                return i;
        return std::string::npos;
    }
    DocumentPtr<CBeamDocument> OpenAsSibling(const std::string& path)
    {
        return DocumentPtr<CBeamDocument>(static_cast<CBeamDocument*>(sibling.OpenDocumentFile(path.c_str())));
    }

    CQvMultiDocTemplate sibling{100, RUNTIME_CLASS(CSiblingBeamDocument), nullptr, nullptr};
};

// A beam as the user builds it comes back from its file as it was, and
// without the working copies of a calculation.
TEST_F(BeamDocumentFileTest, ABeamComesBackFromItsFile)
{
    auto doc = NewBeam({5000, 3000, 4000});
    doc->Run()->SetFieldInt(2, CStatBjelkQvRec::fldReliabilityClass);
    ASSERT_TRUE(doc->Node(3)->PutFieldInt(CKnuteOpplKBElem::kindFixed, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    ASSERT_TRUE(doc->Node(1)->PutFieldInt(CKnuteOpplKBElem::kindRoller, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(1)->GetChildListById(QVL_SEGMENTS));
    pSegments->SplitAt(1000, 0, nullptr, TRUE);
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    pCase->SetFieldInt(CLastKBRec::categorySnow, CLastKBRec::fldCategory);
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
    doc->List(QVL_WORKNODES)->AddTail(new CKnuteOpplKBElem);

    auto pBack = Open(Save(*doc, "beam.qvh"));
    ASSERT_TRUE(pBack) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    CBeamDocument& back = *pBack;
    ExpectChain(back);
    EXPECT_EQ(back.NodePositions(), (std::vector<float>{0, 5000, 8000, 12000}));
    EXPECT_EQ(back.Run()->GetFieldInt(CStatBjelkQvRec::fldReliabilityClass), 2);
    EXPECT_EQ(back.Node(3)->GetSupportKind(), CKnuteOpplKBElem::kindFixed);
    EXPECT_EQ(std::string(back.Node(1)->GetReleases()->GetPicture()), "_  X  X  X  _  _");
    auto* pBackSegments = dynamic_cast<CStavAvsVariabList*>(back.Span(1)->GetChildListById(QVL_SEGMENTS));
    ASSERT_EQ(pBackSegments->GetCount(), 2);
    EXPECT_EQ(pBackSegments->GetSegment(0)->GetEnd(), 1000.0f);
    EXPECT_TRUE(pBackSegments->GetSegment(0)->HasHinge(2));
    EXPECT_EQ(pBackSegments->GetSegment(1)->GetStartGeometry(), back.Run()->GetStandardGeometri());
    auto* pBackCase = dynamic_cast<CLastKBRec*>(back.List(QVL_LOADCASES)->GetAt(0));
    EXPECT_EQ(pBackCase->GetCategory(), CLastKBRec::categorySnow);
    EXPECT_TRUE(dynamic_cast<CEgenLastKBRec*>(back.List(QVL_LOADCASES)->GetAt(1)));
    EXPECT_EQ(back.List(QVL_WORKNODES)->GetCount(), 0);
    EXPECT_EQ(back.Run()->CheckInput(CStatBjelkQvRec::checkMembers, 0), 1);
    EXPECT_TRUE(dynamic_cast<CStavKBList*>(back.List(QVL_MEMBERS))) << "the file is read into the member list";
}

// Files before version 617 lack the reliability class and the load
// categories; they open with the defaults.
TEST_F(BeamDocumentFileTest, AnOlderFileOpensWithTheDefaults)
{
    auto doc = NewBeam({5000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    const std::string base = ScratchDir::Read(Save(*doc, "base.qvh"));
    // Saves differ in their time of saving, then in the changed field.
    const std::size_t nFields = kSavedTimeOffset + 4;
    // Each field's place is where changing only it changes the file.
    doc->Run()->SetFieldInt(4, CStatBjelkQvRec::fldReliabilityClass);
    const std::string reliability = ScratchDir::Read(Save(*doc, "reliability.qvh"));
    doc->Run()->SetFieldInt(3, CStatBjelkQvRec::fldReliabilityClass);
    pCase->SetFieldInt(CLastKBRec::categoryWind, CLastKBRec::fldCategory);
    const std::string category = ScratchDir::Read(Save(*doc, "category.qvh"));
    pCase->SetFieldInt(CLastKBRec::categoryNone, CLastKBRec::fldCategory);
    pCase->SetFieldInt(TRUE, CLastKBRec::fldDominant);
    const std::string dominant = ScratchDir::Read(Save(*doc, "dominant.qvh"));
    std::vector<std::size_t> at = {Difference(base, reliability, nFields), Difference(base, category, nFields),
                                   Difference(base, dominant, nFields)};
    for (const std::size_t i : at)
        ASSERT_NE(i, std::string::npos);
    std::sort(at.rbegin(), at.rend());
    std::string old = base;
    for (const std::size_t i : at)
        old.erase(i, 4);
    const std::int32_t nNumber = 1234567890 + 616;
    old.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);

    pCase->SetFieldInt(CLastKBRec::categoryWind, CLastKBRec::fldCategory);
    auto pOld = Open(dir.Write("old.qvh", old));
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    EXPECT_EQ(pOld->Run()->GetFieldInt(CStatBjelkQvRec::fldReliabilityClass), 3);
    auto* pOldCase = dynamic_cast<CLastKBRec*>(pOld->List(QVL_LOADCASES)->GetAt(0));
    EXPECT_EQ(pOldCase->GetCategory(), CLastKBRec::categoryNone);
    EXPECT_EQ(pOldCase->GetFieldInt(CLastKBRec::fldDominant), FALSE);
    EXPECT_EQ(std::string(pOldCase->GetFieldString(CLastQvRec::fldName)), "Q");
    ExpectChain(*pOld);
}

// A document of the sibling planar program: its supports get the releases
// of their kinds, its loads act in the vertical plane, it has no
// calculation copies in the file and its calculation status is cleared.
TEST_F(BeamDocumentFileTest, ASiblingDocumentIsConverted)
{
    auto doc = NewDocument();
    doc->StartBeam();
    doc->Node(0)->SetSupportKind(CKnuteOpplKBElem::kindFixed);
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (const int nKind : {CEnkLastQvRec::kindTrapezoid, CEnkLastQvRec::kindMoment})
        pLoads->AddTail(CLastKBRec::CreateLoadOfKind(nKind));
    pLoads->GetAt(0)->SetFieldInt(3, CEnkLastQvRec::fldDirection);
    pLoads->GetAt(1)->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kSecondOrder);
    // The sibling's result records hold fewer fields; this one has none.
    for (const int nListId : {QVL_SUPPORTLOADFORCES, QVL_NODELOADDISPL, QVL_SUPPORTEXTREMES, QVL_NODEEXTREMES})
        doc->Node(0)->GetChildListById(nListId)->RemoveAll();
    std::string bytes = ScratchDir::Read(Save(*doc, "sibling.qvh"));

    // The sibling program writes no releases and no calculation copies.
    const std::string emptyList("\xFF\xFF\xFF\x7F\x01\x00\x00\x00\x00\x00", 10);
    const std::size_t nReleases = FieldsOf(bytes, "CKBYtreFriRec") - std::string("CKBYtreFriRec").size() - 16;
    const std::size_t nAfter = bytes.find(emptyList, nReleases + 16);
    ASSERT_NE(nAfter, std::string::npos);
    bytes.erase(nReleases, nAfter - nReleases);
    ASSERT_EQ(bytes.substr(bytes.size() - 20), emptyList + emptyList);
    bytes.erase(bytes.size() - 20);

    auto pConverted = OpenAsSibling(dir.Write("converted.qvh", bytes));
    ASSERT_TRUE(pConverted) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    EXPECT_EQ(std::string(pConverted->Node(0)->GetReleases()->GetPicture()), "X  X  X  X  X  X");
    CQvRecordList* pConvertedLoads = pConverted->List(QVL_LOADCASES)->GetAt(0)->GetChildListById(QVL_SINGLELOADS);
    EXPECT_EQ(pConvertedLoads->GetAt(0)->GetFieldInt(CEnkLastQvRec::fldDirection), 2);
    EXPECT_EQ(pConvertedLoads->GetAt(1)->GetFieldInt(CEnkLastQvRec::fldDirection), 3);
    EXPECT_EQ(pConverted->GetCalcStatus() & (CQmtDocument::kStaticsResults | CQmtDocument::kSecondOrder), 0u);
    EXPECT_EQ(pConverted->List(QVL_WORKNODES)->GetCount(), 0);
}

// A sibling program's span is one segment over its whole length.
TEST_F(BeamDocumentFileTest, ASiblingSpanIsOneSegment)
{
    auto doc = NewBeam({6000});
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(0)->GetChildListById(QVL_SEGMENTS));
    CTGeomKBRec* pOther = doc->AddGeometry(5000.0f);
    pSegments->SplitAt(2000, 0, nullptr, FALSE);
    pSegments->GetSegment(1)->SetGeometry(pOther);
    pSegments->CollapseToOneSegment();
    ASSERT_EQ(pSegments->GetCount(), 1);
    EXPECT_EQ(pSegments->GetSegment(0)->GetStart(), 0.0f);
    EXPECT_EQ(pSegments->GetSegment(0)->GetEnd(), 6000.0f);
    EXPECT_EQ(pSegments->GetSegment(0)->GetEndGeometry(), doc->Run()->GetStandardGeometri());
}

} // namespace

namespace {

// A span that changes kind keeps its geometry through a save: the file
// written right after the change reads back to the same model (its users
// of the geometry may stand in another order, which a reader does not
// depend on).
TEST_F(BeamDocumentFileTest, ASpanOfANewKindKeepsItsGeometryInTheFile)
{
    auto doc = NewBeam({5000, 3000, 4000});
    CTGeomKBRec* pGeometry = doc->AddGeometry(8000);
    for (int i = 0; i < 3; ++i)
        doc->Span(i)->SetAvsnittGeometri(pGeometry, FALSE);
    {
        // As the user changes it: the replaced span is kept for undo.
        CQvUndoActionScope action(doc.get(), IDS_ACTION_PROPERTIES);
        doc->Span(0)->ChangeKind(1, CStavQvElem::fldKind);
        action.Commit();
    }
    const std::string changed = Save(*doc, "changed.qvh");
    auto reopened = Open(changed);
    ASSERT_TRUE(reopened) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    ASSERT_EQ(reopened->SpanCount(), 3);
    CQvRecord* pRead = reopened->List(QVL_GEOMETRIES)->GetAt(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reopened->Span(i)->GetAvsnittGeometri(0.0f, FALSE), pRead) << i;
    EXPECT_EQ(reopened->Span(0)->GetFieldInt(CStavQvElem::fldKind), 1);
    // The replaced span, kept for undo, is not in the file: it is no
    // bigger than the file written after reopening it.
    EXPECT_EQ(ScratchDir::Read(changed).size(), ScratchDir::Read(Save(*reopened, "again.qvh")).size());
}

// A geometry that changes kind keeps the spans that use it, and the file
// written right after the change is the one written after reopening it.
TEST_F(BeamDocumentFileTest, AGeometryOfANewKindWritesItsUsersInOrder)
{
    auto doc = NewBeam({5000, 3000, 4000});
    CTGeomKBRec* pGeometry = doc->AddGeometry(8000);
    for (int i = 0; i < 3; ++i)
        doc->Span(i)->SetAvsnittGeometri(pGeometry, FALSE);
    CQvRecord* pNew = pGeometry->ChangeKind(3, CTGeomQvRec::fldKind);
    ASSERT_NE(pNew, pGeometry);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->Span(i)->GetAvsnittGeometri(0.0f, FALSE), pNew) << i;
    const std::string changed = Save(*doc, "changed.qvh");
    auto reopened = Open(changed);
    ASSERT_TRUE(reopened);
    const std::string again = Save(*reopened, "again.qvh");
    // Saves differ in their time of saving only.
    EXPECT_EQ(Difference(ScratchDir::Read(changed), ScratchDir::Read(again), kSavedTimeOffset + 4), std::string::npos);
}

} // namespace

namespace {

// The envelope records of the sibling planar program store 32-bit values
// that this program passes over when it reads them; its own files hold
// none.
TEST_F(BeamDocumentFileTest, SiblingEnvelopeValuesArePassedOver)
{
    auto pSibling = DocumentPtr<CBeamDocument>(static_cast<CBeamDocument*>(sibling.OpenDocumentFile(nullptr)));
    auto pOwn = NewDocument();
    struct SCase {
        const char* pszClass;
        std::map<int, int> skipped; // values after a field
    };
    for (const SCase& c : {SCase{"CTExtrKBSnittRec", {{0, 1}, {12, 3}}}, SCase{"COpplKKreftKBRec", {{0, 4}}},
                           SCase{"COpplExtKreftKBRec", {{0, 4}}}}) {
        for (CBeamDocument* pDoc : {pSibling.get(), pOwn.get()}) {
            const bool bSibling = pDoc == pSibling.get();
            SCOPED_TRACE(std::string(c.pszClass) + (bSibling ? " sibling" : " own"));
            std::unique_ptr<CQvRecord> pRecord(static_cast<CQvRecord*>(CRuntimeClass::CreateObject(c.pszClass)));
            ASSERT_TRUE(pRecord);
            pRecord->SetDocument(pDoc);
            DWORD dwFlags = 0;
            ASSERT_TRUE(pRecord->GetFormatFlags(dwFlags));
            EXPECT_EQ((dwFlags & QVFF_FIELDNOTICES) != 0, bSibling);
            for (int nField = 0; nField <= 16; ++nField) {
                std::string bytes;
                for (std::int32_t i = 0; i < 8; ++i)
                    bytes.append(reinterpret_cast<const char*>(&i), 4);
                CMemFile file(bytes.data(), bytes.size());
                CArchive ar(&file, CArchive::load);
                pRecord->OnFieldSerialized(nField, ar);
                std::int32_t next = -1;
                ar >> next;
                const auto it = c.skipped.find(nField);
                EXPECT_EQ(next, bSibling && it != c.skipped.end() ? it->second : 0) << nField;
            }
        }
    }
}

} // namespace

namespace {

// A file that the document refuses does not load.
TEST_F(BeamDocumentFileTest, AFileTheDocumentRefusesDoesNotOpen)
{
    auto doc = NewBeam({5000});
    const std::string path = Save(*doc, "refused.qvh");
    CQvMultiDocTemplate refusing{100, RUNTIME_CLASS(CRefusingBeamDocument), nullptr, nullptr};
    TakeMessages();
    EXPECT_FALSE(refusing.OpenDocumentFile(path.c_str()));
    EXPECT_FALSE(TakeMessages().empty()) << "the user is told";
    EXPECT_TRUE(Open(path));
}

} // namespace

namespace {

// A run without its calculation settings, its printout's settings or its
// material, or without all three, is a damaged file: it does not open, the
// user is told that the file format is invalid, and no document is left.
TEST_F(BeamDocumentFileTest, ARunWithoutARecordEveryRunHasDoesNotOpen)
{
    const std::vector<std::vector<int>> emptied = {
        {QVL_CALCSETTINGS}, {QVL_PRINTSETTINGS}, {QVL_MATERIALS}, {QVL_CALCSETTINGS, QVL_PRINTSETTINGS, QVL_MATERIALS}};
    const std::string invalid = Text(IDS_ARCHIVE_ERROR) + "\n" + Text(IDS_ARCHIVE_CAUSE_BAD_INDEX);
    for (const std::vector<int>& lists : emptied) {
        SCOPED_TRACE(::testing::PrintToString(lists));
        auto doc = NewBeam({5000});
        for (const int nListId : lists)
            doc->List(nListId)->RemoveAll();
        const std::string path = Save(*doc, "damaged.qvh");
        TakeMessages();
        EXPECT_FALSE(Open(path));
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{invalid});
        EXPECT_EQ(docTemplate.GetDocuments().size(), 1u) << "only the one that was saved";
    }
    EXPECT_TRUE(Open(Save(*NewBeam({5000}), "whole.qvh")));
}

} // namespace
