// A statics model through the document file: saved, opened and saved again
// it gives the same bytes but for the time of the save; an older file that
// lacks later fields opens with their defaults.
#include "tests/statics/StaticsTestSupport.h"

#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/TGeomQvRec.h"

#include <cstdint>
#include <memory>

namespace {

class DocumentFileTest : public StaticsDocumentFixture {
protected:
    // A span with its points, a geometry and a material, two load cases,
    // one with a load, an ultimate combination and a serviceability one
    // with one entry. (One record of each class whose fields an older file
    // lacks, so that such a file can be made from this one.)
    DocumentPtr<CStaticsDocument> MakeModel()
    {
        DocumentPtr<CStaticsDocument> pDocument = NewDocument();
        CStaticsDocument& doc = *pDocument;
        CQvRecord* pMaterial = doc.List(QVL_MATERIALS)->GetRecordAt(doc.List(QVL_MATERIALS)->AddTail());
        auto* pGeometry = static_cast<CTGeomQvRec*>(doc.List(QVL_GEOMETRIES)->GetRecordAt(doc.List(QVL_GEOMETRIES)->AddTail()));
        pGeometry->SetFieldString("HEB 300", CTGeomQvRec::fldName);
        pGeometry->SetFieldFloat(1.49e4f, CTGeomQvRec::fldArea);
        pGeometry->SetStandard(TRUE);
        CKnuteQvElem* pA = doc.AddNode(0.0f);
        CKnuteQvElem* pB = doc.AddNode(5000.0f);
        CStavQvElem* pSpan = doc.AddMember(pA, pB);
        pSpan->SetAvsnittGeometri(pGeometry, FALSE);
        pSpan->SetFieldRecord(pMaterial, CStavQvElem::fldMaterial);
        CLastQvRec* pG = doc.AddLoadCase("Egenvekt");
        CQvRecordList* pLoads = pG->GetChildListById(QVL_SINGLELOADS);
        auto* pLoad = static_cast<CEnkLastQvRec*>(pLoads->GetRecordAt(pLoads->AddTail()));
        pLoad->SetFieldInt(CEnkLastQvRec::kindPoint, CEnkLastQvRec::fldKind);
        pLoad->SetFieldRecord(pSpan, CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(2000.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(12.5f, CEnkLastQvRec::fldValue);
        CLastQvRec* pQ = doc.AddLoadCase("Nyttelast");
        doc.AddCombination(QV_COMB_ULTIMATE, "Brudd");
        CKombQvRec* pService = doc.AddCombination(QV_COMB_SERVICEABILITY, "Bruks");
        CEnkKombQvRec* pEntry = doc.AddEntry(pService, pQ, 1.0f, CEnkKombQvRec::kindVariableTotal);
        pEntry->SetFieldFloat(0.2f, CEnkKombQvRec::fldLongTermShare);
        pEntry->SetFieldFloat(0.52f, CEnkKombQvRec::fldCrackCoefficient);
        pSpan->BuildSnitt(1000.0f);
        return pDocument;
    }
};

TEST_F(DocumentFileTest, AModelReopensWithTheSameBytes)
{
    DocumentPtr<CStaticsDocument> pDocument = MakeModel();
    const std::string original = dir / "original.qvk";
    ASSERT_TRUE(pDocument->OnSaveDocument(original.c_str()));

    DocumentPtr<CStaticsDocument> pCopy = Open(original);
    ASSERT_TRUE(pCopy);
    CStaticsDocument& doc = *pCopy;
    auto* pSpan = static_cast<CStavQvElem*>(doc.List(QVL_MEMBERS)->GetAt(0));
    ASSERT_NE(pSpan, nullptr);
    EXPECT_EQ(pSpan->GetLength(), 5000.0f);
    EXPECT_EQ(pSpan->GetStartNode(), doc.List(QVL_NODES)->GetAt(0));
    EXPECT_EQ(pSpan->GetAvsnittGeometri(0.0f, TRUE), doc.List(QVL_GEOMETRIES)->GetAt(0));
    EXPECT_EQ(Positions(pSpan).size(), 9u); // 7 by 5000 / 6, and the pair around the load
    const std::vector<CQvRecord*> cases = Records(doc.List(QVL_LOADCASES));
    const std::vector<CQvRecord*> combinations = Records(doc.List(QVL_COMBINATIONS));
    EXPECT_EQ(References(pSpan->GetChildListById(QVL_ENDFORCES)), cases);
    for (CQvRecord* pPoint : Records(pSpan->GetChildListById(QVL_SECTIONS))) {
        EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONLOADRESULTS)), cases);
        EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS)), combinations);
        EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONDISPLACEMENTS)),
                  std::vector<CQvRecord*>{combinations[1]});
    }
    auto* pEntry = static_cast<CEnkKombQvRec*>(combinations[1]->GetChildListById(QVL_ENTRIES)->GetAt(0));
    EXPECT_EQ(pEntry->GetLoadCase(), cases[1]);
    EXPECT_EQ(pEntry->GetFieldFloat(CEnkKombQvRec::fldLongTermShare), 0.2f);

    // The reader rebuilds back references in the order of the tree, which
    // may differ from the order in which they were made: a file written
    // after an open is compared with the next one.
    const std::string first = dir / "a.qvk";
    ASSERT_TRUE(pCopy->OnSaveDocument(first.c_str()));
    EXPECT_EQ(ScratchDir::Read(original).size(), ScratchDir::Read(first).size());
    DocumentPtr<CStaticsDocument> pSecond = Open(first);
    ASSERT_TRUE(pSecond);
    const std::string second = dir / "b.qvk";
    ASSERT_TRUE(pSecond->OnSaveDocument(second.c_str()));
    std::string a = ScratchDir::Read(first);
    std::string b = ScratchDir::Read(second);
    ASSERT_EQ(a.size(), b.size());
    a.replace(kSavedTimeOffset, 4, 4, '\0');
    b.replace(kSavedTimeOffset, 4, 4, '\0');
    EXPECT_EQ(a, b);
    EXPECT_EQ(responder.GetCount(), 0);
}

TEST_F(DocumentFileTest, AnOlderFileOpensWithTheDefaultsOfItsMissingFields)
{
    DocumentPtr<CStaticsDocument> pDocument = MakeModel();
    const std::string current = dir / "current.qvk";
    ASSERT_TRUE(pDocument->OnSaveDocument(current.c_str()));

    // Version 606: the combination entries lack their long-term share and
    // crack-load coefficient (written first: fields 6 and 5), the span
    // displacements their reference (an empty pointer: null tag and index).
    std::string bytes = ScratchDir::Read(current);
    const std::int32_t nNumber = 1234567890 + 606;
    bytes.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);
    const std::size_t nEntry = FieldsOf(bytes, "CEnkKombQvRec");
    bytes.erase(nEntry, 8);
    const std::size_t nSpan = FieldsOf(bytes, "CGenForskyFeltRec");
    ASSERT_EQ(bytes.substr(nSpan, 6), std::string("\0\0\xFF\xFF\xFF\xFF", 6));
    bytes.erase(nSpan, 6);
    const std::string old = dir.Write("old.qvk", bytes);

    DocumentPtr<CStaticsDocument> pOld = Open(old);
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    EXPECT_EQ(responder.GetCount(), 0);
    CStaticsDocument& doc = *pOld;
    auto* pService = static_cast<CKombQvRec*>(doc.List(QVL_COMBINATIONS)->GetAt(1));
    auto* pEntry = static_cast<CEnkKombQvRec*>(pService->GetChildListById(QVL_ENTRIES)->GetAt(0));
    EXPECT_EQ(pEntry->GetFieldInt(CEnkKombQvRec::fldKind), CEnkKombQvRec::kindVariableTotal);
    EXPECT_EQ(pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor), 1.0f);
    EXPECT_EQ(pEntry->GetFieldFloat(CEnkKombQvRec::fldMinFactor), 0.0f);
    EXPECT_EQ(pEntry->GetFieldFloat(CEnkKombQvRec::fldLongTermShare), 1.0f);
    EXPECT_EQ(pEntry->GetFieldFloat(CEnkKombQvRec::fldCrackCoefficient), 1.0f);
    EXPECT_EQ(pEntry->GetLoadCase(), doc.List(QVL_LOADCASES)->GetAt(1));
    auto* pSpan = static_cast<CStavQvElem*>(doc.List(QVL_MEMBERS)->GetAt(0));
    EXPECT_EQ(pSpan->GetLength(), 5000.0f);
    EXPECT_EQ(pSpan->GetChildListById(QVL_SPANDISPLACEMENTS)->GetCount(), 1);
    auto* pLoad = static_cast<CEnkLastQvRec*>(
        doc.List(QVL_LOADCASES)->GetAt(0)->GetChildListById(QVL_SINGLELOADS)->GetAt(0));
    EXPECT_EQ(pLoad->GetMember(), pSpan);
    EXPECT_EQ(pLoad->GetFieldFloat(CEnkLastQvRec::fldValue), 12.5f);

    // A file from a newer program is refused.
    const std::int32_t nNewer = 1234567890 + CQvAppInfo::kFormatVersion + 1;
    std::string newer = ScratchDir::Read(current);
    newer.replace(0, 4, reinterpret_cast<const char*>(&nNewer), 4);
    EXPECT_FALSE(Open(dir.Write("newer.qvk", newer)));
    EXPECT_GE(responder.GetCount(), 1);
}

} // namespace
