// Every figure the design cycle leaves behind, pinned: a three-span beam of
// its own geometry per span, a permanent load case with a normal force on
// the first span and a live load case, two ultimate combinations of four
// alternatives each, a serviceability and a fire combination. One run grows
// the spans from IPE 160 with elastic checks, the other checks IPE 240
// plastically as it is. (The growing run ends in the fire combination,
// whose check of the first span cannot be carried out: it pins what a
// failed cycle leaves as well.) Every field of every capacity, result, corner and
// summary record of the members and their points, the profiles and the
// status go into one text, whose fingerprint is pinned: a change of the
// check path that changes any figure, however small, fails here. On a
// failure the text is written to the temporary folder for a comparison.
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

using O = CVuraDeeBerRec;

constexpr int kFieldIds = 64;

// FNV-1a of the text.
std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Every registered field of the record: numbers exact, a link as the index
// of the record it links in its list.
void Describe(std::string& rText, CQvRecord* pRecord)
{
    char buffer[64];
    for (int nFieldId = 0; nFieldId < kFieldIds; ++nFieldId) {
        switch (pRecord->GetFieldType(nFieldId)) {
        case QVT_BOOL:
        case QVT_INT:
        case QVT_LONG:
            std::snprintf(buffer, sizeof buffer, " %d=%d", nFieldId, pRecord->GetFieldInt(nFieldId));
            break;
        case QVT_FLOAT:
            std::snprintf(buffer, sizeof buffer, " %d=%.9g", nFieldId, double(pRecord->GetFieldFloat(nFieldId)));
            break;
        case QVT_DOUBLE:
            std::snprintf(buffer, sizeof buffer, " %d=%.17g", nFieldId, pRecord->GetFieldDouble(nFieldId));
            break;
        case QVT_STRING:
            std::snprintf(buffer, sizeof buffer, " %d='%s'", nFieldId,
                          static_cast<const char*>(pRecord->GetFieldString(nFieldId)));
            break;
        case QVT_RECORD: {
            CQvRecord* pLinked = pRecord->GetFieldRecord(nFieldId);
            std::snprintf(buffer, sizeof buffer, " %d=@%d", nFieldId, pLinked ? pLinked->GetListIndex() : -1);
            break;
        }
        default:
            continue;
        }
        rText += buffer;
    }
    rText += '\n';
}

void DescribeList(std::string& rText, const char* pszName, CQvRecordList* pList)
{
    for (CQvRecord* pRecord : RecordsOf(pList)) {
        rText += pszName;
        Describe(rText, pRecord);
        if (auto* pResult = dynamic_cast<CStalKapTverrResult*>(pRecord))
            DescribeList(rText, "  corner", pResult->GetCornerList());
    }
}

// The record and every record below it, list by list.
void DescribeTree(std::string& rText, const std::string& indent, CQvRecord* pRecord)
{
    rText += indent;
    rText += pRecord->GetRuntimeClass()->m_lpszClassName;
    Describe(rText, pRecord);
    for (CQvRecordList* pList : pRecord->GetChildLists()) {
        rText += indent + "list " + std::to_string(pRecord->GetChildListId(pList)) + "\n";
        for (CQvRecord* pChild : RecordsOf(pList))
            DescribeTree(rText, indent + " ", pChild);
    }
    if (auto* pResult = dynamic_cast<CStalKapTverrResult*>(pRecord))
        DescribeList(rText, (indent + " corner").c_str(), pResult->GetCornerList());
}

} // namespace

class DesignResultsPinTest : public KelvraModelTest {
protected:
    DesignResultsPinTest() : doc(Open(nullptr))
    {
        doc->StartSteel(3);
        doc->SetWarningsOn(FALSE);
        for (const char* pszName :
             {"IPE 160", "IPE 180", "IPE 200", "IPE 220", "IPE 240", "IPE 270", "IPE 300", "IPE 330"})
            profiles[pszName] = AddIpe(pszName);
        for (const float length : {5000.0f, 6500.0f, 4000.0f})
            doc->AppendSpan(length, doc->AddProfileGeometry(profiles["IPE 160"]));
        CLastKBRec* pPermanent = doc->AddUniformLoadCase("G", 8.0f);
        AddNormalForce(pPermanent, 0, -90.0f);
        CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 9.0f);
        for (const char* pszName : {"K1", "K2"}) {
            CKombQvRec* pUltimate = doc->AddCombination(QV_COMB_ULTIMATE, pszName);
            CKelvraTestDocument::AddEntry(pUltimate, pPermanent, 0, 1.2f, 1.0f);
            CKelvraTestDocument::AddEntry(pUltimate, pLive, 0, pszName[1] == '1' ? 1.5f : 1.05f, 0.0f);
        }
        CKombQvRec* pService = doc->AddCombination(QV_COMB_SERVICEABILITY, "S1");
        CKelvraTestDocument::AddEntry(pService, pPermanent, 0, 1.0f, 1.0f);
        CKombQvRec* pFire = doc->AddCombination(QV_COMB_FIRE, "B1");
        pFire->SetFieldFloat(450.0f, CKombStlBjRec::fldTemperature);
        CKelvraTestDocument::AddEntry(pFire, pPermanent, 0, 1.0f, 1.0f);
        CKelvraTestDocument::AddEntry(pFire, pLive, 0, 0.5f, 0.5f);
    }
    void AddNormalForce(CLastKBRec* pCase, int nSpan, float value)
    {
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
        pLoad->SetFieldRecord(doc->List(QVL_MEMBERS)->GetAt(nSpan), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(150.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(value, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(1, CEnkLastQvRec::fldDirection);
    }
    void SetProfile(const char* pszName)
    {
        for (int s = 0; s < 3; ++s) {
            auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(doc->List(QVL_GEOMETRIES)->GetAt(s));
            CStalGeomKBInfo info;
            info.SetRecord(pGeometry);
            info.ApplyProfil(profiles[pszName]);
        }
    }
    // The cycle as the document runs it, and everything it left.
    std::string Run(int nMethod, BOOL bIncrease)
    {
        auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0));
        pOptions->SetFieldInt(bDisplacements, O::fldDisplacements);
        pOptions->SetFieldInt(TRUE, O::fldSteel);
        pOptions->SetFieldInt(nMethod, O::fldMethod);
        pOptions->SetFieldInt(bIncrease, O::fldIncrease);
        std::string text = "status " + std::to_string(pOptions->GetRunFlags(0)) + "\n";
        for (CQvRecord* pGeometry : RecordsOf(doc->List(QVL_GEOMETRIES)))
            text += std::string("geometry ") + static_cast<const char*>(pGeometry->GetFieldString(CTGeomQvRec::fldName))
                    + "\n";
        for (int s = 0; s < 3; ++s) {
            CVuraDeelkStavElem* pSpan = doc->SteelSpan(s);
            text += "span " + std::to_string(s) + "\n";
            DescribeList(text, "capacity", pSpan->GetChildListById(CStalStavQvElem::kCapacityListId));
            DescribeList(text, "result", pSpan->GetChildListById(CStalStavQvElem::kResultListId));
            DescribeList(text, "summary", pSpan->GetStalStatics()->GetChildListById(CStatikkStalStavKB::kSummaryListId));
            for (CStalTverrsnitt* pPoint : SteelPointsOf(pSpan)) {
                text += "point";
                Describe(text, pPoint);
                DescribeList(text, " forces", pPoint->GetChildListById(QVL_CAPACITYRESULTS));
                DescribeList(text, " result", pPoint->GetChildListById(CStalTverrsnitt::kResultListId));
                CQvRecordList* pStatics = pPoint->GetChildListById(QVL_STATICS);
                if (auto* pObject = dynamic_cast<CStatikkStalTverrKB*>(pStatics ? pStatics->GetAt(0) : nullptr))
                    DescribeList(text, " summary", pObject->GetChildListById(CStatikkStalTverrKB::kSummaryListId));
            }
        }
        return text;
    }
    // The text's fingerprint against the pinned one; the text kept on a
    // failure.
    static void ExpectPinned(const std::string& text, std::uint64_t pinned, const char* pszName)
    {
        const std::uint64_t fingerprint = Fingerprint(text);
        if (fingerprint == pinned)
            return;
        const std::filesystem::path path = std::filesystem::temp_directory_path() / pszName;
        std::ofstream(path) << text;
        ADD_FAILURE() << "fingerprint 0x" << std::hex << fingerprint << ", the results are in " << path.string();
    }

    // Every record of the spans.
    std::string SpanTrees()
    {
        std::string text;
        for (int s = 0; s < 3; ++s)
            DescribeTree(text, "", doc->SteelSpan(s));
        return text;
    }

    DocumentPtr<CKelvraTestDocument> doc;
    std::map<std::string, CStlProfil*> profiles;
    BOOL bDisplacements = FALSE;
};

TEST_F(DesignResultsPinTest, TheGrowingElasticCycleLeavesThePinnedResults)
{
    ExpectPinned(Run(0, TRUE), 0xe5afd254944c2e14ull, "kelvra_pinned_elastic.txt");
}

TEST_F(DesignResultsPinTest, APlasticCheckWithoutGrowingLeavesThePinnedResults)
{
    SetProfile("IPE 240");
    ExpectPinned(Run(1, FALSE), 0xf901e1bf6f33d67full, "kelvra_pinned_plastic.txt");
}

// The passes after the first keep the cross-section points of the members
// whose layout stands and put their results back on the start values: the
// last pass must leave every record of the spans as one calculation of the
// profiles it ended on does on points laid out anew.
TEST_F(DesignResultsPinTest, TheLastPassOfAGrowingCycleEndsAsAFreshCheckOfItsProfiles)
{
    // Without the fire combination the growing cycle ends; with the
    // serviceability combination's displacements.
    doc->List(QVL_COMBINATIONS)->RemoveAtIndex(3);
    bDisplacements = TRUE;
    // The first point of the first span as each combination is calculated.
    std::set<CQvRecord*> firstPoints;
    CWatchingWindow window("kombinasjon", [&](const std::string&) {
        firstPoints.insert(doc->List(QVL_MEMBERS)->GetAt(0)->GetChildListById(QVL_SECTIONS)->GetAt(0));
    });
    std::string grown;
    {
        const CProgressScope progress(&window);
        grown = Run(0, TRUE);
    }
    ASSERT_NE(grown.find("geometry IPE 2"), std::string::npos) << grown.substr(0, 200);
    EXPECT_EQ(firstPoints.size(), 1u) << "the points of the first pass stay";
    const std::string grownTrees = SpanTrees();
    const std::string checked = Run(0, FALSE);
    EXPECT_EQ(grown.substr(0, grown.find("span ")), checked.substr(0, checked.find("span ")));
    const std::string checkedTrees = SpanTrees();
    if (grownTrees != checkedTrees) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        std::ofstream(folder / "kelvra_kept_points.txt") << grownTrees;
        std::ofstream(folder / "kelvra_fresh_points.txt") << checkedTrees;
        ADD_FAILURE() << "the records differ; both are in " << folder.string();
    }
}
