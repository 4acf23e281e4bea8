// The damaged inputs kept for the cross-section program: a geometry block
// that leaves -inf in a derived field is refused with the paste message and
// changes nothing; a concentrated-load block and a document whose web check
// would calculate to a number that is none are calculated with the load's
// inputs named, a block of section forces whose stresses no number holds
// with the set and its force named, and neither the results nor the report
// show "inf" or "nan".
#include "tests/framework/FieldLimitsTestSupport.h"
#include "tests/framework/RecordTreeText.h"
#include "tests/programs/pelsto/model/PelstoTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/support/DamagedInputs.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/CountrySettingsScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

class StanalDamagedInputsTest : public PelstoModelTest {
protected:
    // The kept block pasted onto the record as the tree pastes it.
    static void Paste(CQvDataSource* pTarget, const SKeptBlock& kept)
    {
        COleDataSource data;
        data.CacheGlobalData(CStanalClipboard::Format(kept.prefix.at(0)), kept.block);
        COleDataObject object;
        object.AttachSource(data);
        pTarget->PasteFromClipboard(&object);
    }
    // Every text of the run's report.
    static std::vector<std::string> Report(CStalAnalyseQvRec& rRun)
    {
        auto* pContents = static_cast<CStanalUtsRec*>(rRun.GetChildListById(CStalAnalyseQvRec::listPrintout)->GetAt(0));
        std::unique_ptr<CQmtPrintFile> pFile = pContents->WriteReport();
        EXPECT_TRUE(pFile && pFile->GetFile());
        if (!pFile || !pFile->GetFile())
            return {};
        return CReportReplay(*pFile).Texts();
    }
    // The texts that show a number that is none: a word "inf" or "nan",
    // signed or not, in any case.
    static std::vector<std::string> NotNumbers(const std::vector<std::string>& texts)
    {
        std::vector<std::string> found;
        for (const std::string& text : texts) {
            if (text.find(".qva") != std::string::npos)
                continue; // the document's name
            std::string word;
            for (const char c : text + " ") {
                if (std::isalpha(static_cast<unsigned char>(c))) {
                    word += char(std::tolower(static_cast<unsigned char>(c)));
                    continue;
                }
                if (word == "inf" || word == "nan" || word == "infinity") {
                    found.push_back(text);
                    break;
                }
                word.clear();
            }
        }
        return found;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const CString& text : responder.GetTexts())
            texts.emplace_back(text.c_str());
        return texts;
    }

    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
};

// On a new run and on a run of an HEA 200.
TEST_F(StanalDamagedInputsTest, AGeometryBlockThatLeavesMinusInfIsRefused)
{
    const SKeptBlock kept = KeptBlock("pelsto-geometry-block-minus-inf.blk", 1);
    ASSERT_EQ(kept.prefix.at(0), CStanalClipboard::formatGeometry);
    for (const bool bHea : {false, true}) {
        SCOPED_TRACE(bHea ? "HEA 200" : "new");
        if (bHea)
            UseHea();
        const std::vector<std::string> before = RecordTreeLines(Run());
        const int nUndo = doc->GetUndoList()->GetUndoCount();
        responder.ClearRecords();
        Paste(Run()->GetGeometryList(), kept);
        EXPECT_EQ(Shown(), std::vector<std::string>{kPasteFailed});
        EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(Run())));
        EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo);
    }
}

// A web check that no number holds (a spacing of 2.6e-41 mm between the
// stiffeners from a pasted block, a document's load that gives a
// resistance of 1.8e-37 kN) names the load's inputs and leaves its results
// not computed: nothing in the run or the report is a number that is none.
TEST_F(StanalDamagedInputsTest, AWebCheckThatNoNumberHoldsNamesTheLoadsInputs)
{
    const auto expectNamedAndNoneShown = [this](CQvStalanaDoc& rDocument) {
        CStalAnalyseQvRec* pRun = rDocument.GetRun();
        pRun->GetCalculationChoices()->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
        responder.ClearRecords();
        ASSERT_TRUE(rDocument.DoCalculation());
        rDocument.CalculateResults();
        EXPECT_EQ(CountShown(IDS_STANAL_WEB_OUT_OF_RANGE), 1) << ::testing::PrintToString(Shown());
        CQvRecord* pForce = pRun->GetKonsLast()->GetForceList()->GetAt(0);
        EXPECT_EQ(pForce->GetFieldFloat(CStalKonsentrertKraft::fldUtnF), FLT_MAX);
        EXPECT_EQ(FindUnreadableNumber(pRun), nullptr);
        EXPECT_EQ(NotNumbers(Report(*pRun)), std::vector<std::string>{});
    };
    {
        SCOPED_TRACE("pasted block");
        const SKeptBlock kept = KeptBlock("pelsto-load-block-inf-result.blk", 1);
        ASSERT_EQ(kept.prefix.at(0), CStanalClipboard::formatKonsLast);
        UseHea();
        AddSet({-100, 1, 2, 3, 4});
        responder.ClearRecords();
        Paste(Run()->GetKonsLast(), kept);
        ASSERT_EQ(Shown(), std::vector<std::string>{});
        expectNamedAndNoneShown(*doc);
    }
    {
        SCOPED_TRACE("document");
        DocumentPtr<CQvStalanaDoc> pOpened = Open(DamagedInput("pelsto-qva-inf-force.qva").c_str());
        ASSERT_TRUE(pOpened);
        expectNamedAndNoneShown(*pOpened);
    }
}

// A document whose profile is 2.5e29 m wide (whose failed calculation
// left an effective second moment that no float holds) is refused when
// opened, with the profile's width named, and nothing is opened.
TEST_F(StanalDamagedInputsTest, ADocumentWithAProfileWiderThanAnySectionIsRefused)
{
    responder.ClearRecords();
    DocumentPtr<CQvStalanaDoc> pOpened = Open(DamagedInput("pelsto-qva-nan-result.qva").c_str());
    EXPECT_FALSE(pOpened);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("Felt 8 i CStlHEAProfil"), std::string::npos) << shown[0];
}

// The example's sets replaced by a pasted block (kept as it was found)
// whose third set has a torsional moment of -2.7e36 kNm: its torsional
// shear stress is just inside the largest float, its von Mises stress
// (sqrt 3 times it) beyond it. The calculation names the set and the
// force, leaves that set's results not computed and keeps the others';
// nothing in the run or the report is a number that is none.
TEST_F(StanalDamagedInputsTest, ASetOfForcesBeyondAnyStressNamesTheSetAndItsForce)
{
    const SKeptBlock kept = KeptBlock("pelsto-section-forces-block-inf.blk", 1);
    ASSERT_EQ(kept.prefix.at(0), CStanalClipboard::formatForceSets);
    DocumentPtr<CQvStalanaDoc> pExample = Open(QV_PELSTO_EXAMPLE);
    ASSERT_TRUE(pExample);
    CStalAnalyseQvRec* pRun = pExample->GetRun();
    responder.ClearRecords();
    Paste(pRun->GetForceSets(), kept);
    ASSERT_EQ(Shown(), std::vector<std::string>{});
    CQvRecordList* pSets = pRun->GetForceSets();
    ASSERT_EQ(pSets->GetCount(), 3);
    EXPECT_LT(pSets->GetAt(2)->GetFieldFloat(CStaalKapSnittRec::fldT), -1e36f);

    ASSERT_TRUE(pExample->DoCalculation());
    pExample->CalculateResults();
    // The set is named once, after what the calculation says of the run as
    // a whole (the refused set counts as exceeded).
    const std::vector<std::string> shown = Shown();
    const std::string named = "Snittkrefter, tilfelle 3: Mx (kNm) gir spenninger utenfor det som kan "
                              "beregnes. Tilfellets resultater er ikke beregnet.";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), named), 1) << ::testing::PrintToString(shown);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), named);
    const auto vonMises = [pSets](int nSet) {
        auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetAt(nSet));
        return pSet->GetMemberCapacity()->GetMemberResult()->GetFieldFloat(CStalKapStavResult::fldVonMises);
    };
    EXPECT_LT(vonMises(0), 1000.0f) << "the first set keeps its results";
    EXPECT_EQ(vonMises(2), FLT_MAX);
    EXPECT_EQ(FindUnreadableNumber(pRun), nullptr);
    EXPECT_EQ(NotNumbers(Report(*pRun)), std::vector<std::string>{});
}
