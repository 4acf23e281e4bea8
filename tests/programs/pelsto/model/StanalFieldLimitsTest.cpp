// Numbers outside their fields, in every record class of a calculated
// cross-section document: a number that is not finite or lies outside its
// field's fixed limits never comes in. A save refuses one, naming the
// field, and a file holding one does not open and names the field; a
// clipboard block holding one is refused with the paste message and changes
// nothing; and the input check refuses to calculate on one.
#include "tests/framework/FieldLimitsTestSupport.h"
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "resources/framework_resourcesIds.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

class StanalFieldLimitsTest : public PelstoModelTest {
protected:
    // A run with a profile, two sets of forces and a concentrated load with
    // a force, calculated: every record class the document holds.
    void BuildCalculatedRun()
    {
        UseHea();
        AddSet({-100, 1, 2, 3, 4});
        AddSet({50, 5, 10, 2, 1});
        CStalAnalKonsentrertLast* pLoad = Run()->GetKonsLast();
        CQvRecordList* pForces = pLoad->GetForceList();
        pForces->GetRecordAt(pForces->AddTail())->SetFieldFloat(100.0f, CStalKonsentrertKraft::fldForce);
        pLoad->SetFieldFloat(50.0f, CStalAnalKonsentrertLast::fldSs);
        Run()->GetCalculationChoices()->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
        ASSERT_TRUE(doc->DoCalculation());
        ASSERT_EQ(doc->CalculateResults(), 1);
    }
};

TEST_F(StanalFieldLimitsTest, NoFileAndNoPasteBringsInANumberOutsideItsField)
{
    BuildCalculatedRun();
    // As written, with results "not computed" and everything else: it opens.
    const std::string path = Save(*doc, "run.qva");
    DocumentPtr<CQvStalanaDoc> target = Open(path.c_str());
    ASSERT_TRUE(target);
    EXPECT_GE(RecordClassesOf(Run()).size(), 15u);
    const std::vector<CQvDataSource*> sources = DataSourcesOf(Run());
    const std::vector<CQvDataSource*> targets = DataSourcesOf(target->GetRun());
    ASSERT_EQ(sources.size(), targets.size());

    const std::vector<SNumberField> fields = NumberFieldsOf(Run());
    EXPECT_GE(fields.size(), 100u);
    int nRefusedPastes = 0;
    for (const SNumberField& field : fields) {
        const CQvColInfo& col = *field.pRecord->GetColInfo(field.nFieldId);
        const double before = *CQvRecordInfo::NumberOf(&col, field.pRecord);
        const CString strField = field.pRecord->GetRecordInfo()->DescribeUnreadableField(field.nFieldId);
        for (const SBadNumber& bad : BadNumbersFor(col)) {
            const std::string what = std::string(strField) + " " + bad.what;
            SetNumber(*field.pRecord, col, bad.value);

            // The save refuses what the reader refuses, and writes nothing;
            // a write past its check shows the reader's refusal.
            const std::string spoilt = dir / "spoilt.qva";
            std::filesystem::remove(spoilt);
            responder.ClearRecords();
            EXPECT_FALSE(doc->OnSaveDocument(spoilt.c_str())) << what;
            EXPECT_FALSE(std::filesystem::exists(spoilt)) << what;
            const std::vector<CString> refused = responder.GetTexts();

            ASSERT_TRUE(WriteUnchecked(*doc, spoilt.c_str()));
            responder.ClearRecords();
            EXPECT_FALSE(Open(spoilt.c_str())) << what;
            EXPECT_EQ(responder.GetCount(), 1) << what;
            EXPECT_NE(responder.GetCount() ? responder.GetLast().text.Find(strField) : -1, -1) << what;
            // The save said what the reader says.
            EXPECT_EQ(refused, responder.GetTexts()) << what;

            for (std::size_t i = 0; i < sources.size(); ++i) {
                if (!HoldsRecord(sources[i], field.pRecord))
                    continue;
                std::unique_ptr<COleDataSource> pData(sources[i]->CopyToClipboard());
                if (!pData)
                    continue;
                COleDataObject object;
                object.AttachSource(*pData);
                responder.ClearRecords();
                const int nUndo = target->GetUndoList()->GetUndoCount();
                targets[i]->PasteFromClipboard(&object);
                for (const CString& text : responder.GetTexts())
                    EXPECT_EQ(text, kPasteFailed) << what;
                nRefusedPastes += responder.GetCount();
                EXPECT_EQ(FindUnreadableNumber(target->GetRun()), nullptr) << what;
                // A paste that read is taken back: the target keeps its records.
                if (target->GetUndoList()->GetUndoCount() > nUndo)
                    target->GetUndoList()->Undo();
            }
            SetNumber(*field.pRecord, col, before);
        }
    }
    // Each clipboard format carries numbers of its own.
    EXPECT_GE(nRefusedPastes, 40);
}

TEST_F(StanalFieldLimitsTest, TheInputCheckRefusesToCalculateOnANumberOutsideItsField)
{
    BuildCalculatedRun();
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    pSteel->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    for (const float temperature : {std::numeric_limits<float>::quiet_NaN(), -1e30f, -51.0f}) {
        pSteel->SetFieldFloat(temperature, CStaalMatAnalRec::fldTemperature);
        responder.ClearRecords();
        EXPECT_FALSE(doc->DoCalculation()) << temperature;
        EXPECT_EQ(CountShown(IDS_INPUT_VALUE_REFUSED), 1) << temperature;
    }
    // Back within its field, the run calculates.
    pSteel->SetFieldFloat(500.0f, CStaalMatAnalRec::fldTemperature);
    EXPECT_EQ(Run()->CheckInput(CStalAnalyseQvRec::checkAll), 1);
}
