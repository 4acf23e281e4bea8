// Numbers outside their fields, in every record class of a calculated
// beam: a number that is not finite or lies outside its field's fixed
// limits never comes in. A save refuses one, naming the field, and a file
// holding one does not open and names the field; a clipboard block holding
// one is refused with the paste message and changes nothing; and the input
// check refuses to calculate on one. A span is held to the largest
// position on it.
#include "tests/framework/FieldLimitsTestSupport.h"
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/tree/PasteFailedText.h"

#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>

namespace {

class BeamFieldLimitsTest : public BeamModelFixture {
protected:
    // Two spans on a geometry, a column, a load case with a load of every
    // kind, the self-weight case and an ultimate and a serviceability
    // combination, calculated unless told otherwise: every record class a
    // beam document holds.
    DocumentPtr<CBeamDocument> CalculatedBeam(bool bCalculate = true)
    {
        auto doc = NewBeam({5000, 3000});
        doc->AddGeometry(8000)->SetFieldString("HEA 200", CTGeomQvRec::fldName);
        CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
        CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
        pColumn->SetFieldString("S1", CSoylOpplQvElem::fldName);
        pColumn->SetFieldFloat(3000.0f, CSoylOpplQvElem::fldLength);
        CLastKBRec* pCase = doc->AddLoadCase("Q");
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        for (const int nKind : {CEnkLastQvRec::kindUniform, CEnkLastQvRec::kindPoint, CEnkLastQvRec::kindMoment,
                                CEnkLastQvRec::kindTrapezoid, CEnkLastQvRec::kindNormalForce}) {
            CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(nKind)));
            pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
            pLoad->SetFieldFloat(1000.0f, CEnkLastQvRec::fldPosition);
            pLoad->SetFieldFloat(nKind == CEnkLastQvRec::kindTrapezoid ? 2000.0f : 0.0f, CEnkLastQvRec::fldExtent);
            pLoad->SetFieldFloat(10.0f, CEnkLastQvRec::fldValue);
            pLoad->SetFieldFloat(5.0f, CEnkLastQvRec::fldValue2);
            pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
        }
        EXPECT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
        for (const int nType : {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}) {
            CKombQvRec* pCombination = doc->AddCombination(nType);
            pCombination->SetFieldString(nType == QV_COMB_ULTIMATE ? "K1" : "K2", CKombQvRec::fldName);
            CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
            pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
        }
        if (bCalculate) {
            EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
        }
        return doc;
    }
};

// The user's limits of a field set from a limits text as the settings hold
// it, and back at the end of the scope.
class CLimitsTextScope {
public:
    CLimitsTextScope(CQvColInfo& rCol, const char* pszText) : m_rCol(rCol)
    {
        m_rCol.GetLimitsText(m_saved);
        m_rCol.SetLimitsText(pszText);
    }
    ~CLimitsTextScope() { m_rCol.SetLimitsText(m_saved); }
    CLimitsTextScope(const CLimitsTextScope&) = delete;
    CLimitsTextScope& operator=(const CLimitsTextScope&) = delete;

private:
    CQvColInfo& m_rCol;
    CString m_saved;
};

TEST_F(BeamFieldLimitsTest, NoFileAndNoPasteBringsInANumberOutsideItsField)
{
    auto doc = CalculatedBeam();
    const std::string path = dir / "beam.qvh";
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    auto target = Open(path);
    ASSERT_TRUE(target);
    EXPECT_GE(RecordClassesOf(doc->Run()).size(), 20u);
    const std::vector<CQvDataSource*> sources = DataSourcesOf(doc->Run());
    const std::vector<CQvDataSource*> targets = DataSourcesOf(target->Run());
    ASSERT_EQ(sources.size(), targets.size());

    const std::vector<SNumberField> fields = NumberFieldsOf(doc->Run());
    EXPECT_GE(fields.size(), 60u);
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
            const std::string spoilt = dir / "spoilt.qvh";
            std::filesystem::remove(spoilt);
            TakeMessages();
            EXPECT_FALSE(doc->OnSaveDocument(spoilt.c_str())) << what;
            EXPECT_FALSE(std::filesystem::exists(spoilt)) << what;
            const std::vector<std::string> refused = TakeMessages();

            ASSERT_TRUE(WriteUnchecked(*doc, spoilt.c_str()));
            TakeMessages();
            EXPECT_FALSE(Open(spoilt)) << what;
            const std::vector<std::string> shown = TakeMessages();
            ASSERT_EQ(shown.size(), 1u) << what;
            EXPECT_NE(shown[0].find(strField.c_str()), std::string::npos) << what;
            // The save said what the reader says.
            EXPECT_EQ(refused, shown) << what;

            for (std::size_t i = 0; i < sources.size(); ++i) {
                if (!HoldsRecord(sources[i], field.pRecord))
                    continue;
                std::unique_ptr<COleDataSource> pData(sources[i]->CopyToClipboard());
                if (!pData)
                    continue;
                COleDataObject object;
                object.AttachSource(*pData);
                const int nUndo = target->GetUndoList()->GetUndoCount();
                targets[i]->PasteFromClipboard(&object);
                // (A record that comes alone may also be told its name is taken.)
                const std::vector<std::string> told = TakeMessages();
                nRefusedPastes += int(std::count(told.begin(), told.end(), std::string(kPasteFailed)));
                EXPECT_EQ(FindUnreadableNumber(target->Run()), nullptr) << what;
                // A paste that read is taken back: the target keeps its records.
                if (target->GetUndoList()->GetUndoCount() > nUndo)
                    target->GetUndoList()->Undo();
            }
            SetNumber(*field.pRecord, col, before);
        }
    }
    EXPECT_GE(nRefusedPastes, 20);
}

TEST_F(BeamFieldLimitsTest, TheInputCheckRefusesToCalculateOnANumberOutsideItsField)
{
    auto doc = CalculatedBeam(false);
    ASSERT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1);
    CQvRecord* pLoad = nullptr;
    for (CQvRecord* pCase : RecordsOf(doc->List(QVL_LOADCASES)))
        if (CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS); pLoads && pLoads->GetCount() > 4)
            pLoad = pLoads->GetAt(0);
    ASSERT_TRUE(pLoad);
    for (const float spoilt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        pLoad->SetFieldFloat(spoilt, CEnkLastQvRec::fldValue);
        EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 0) << spoilt;
        const std::vector<UINT>& ids = doc->Run()->GetInputMessages();
        EXPECT_NE(std::find(ids.begin(), ids.end(), UINT(IDS_INPUT_VALUE_REFUSED)), ids.end()) << spoilt;
    }
    pLoad->SetFieldFloat(10.0f, CEnkLastQvRec::fldValue);
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1);
}

// A span is no longer than the positions on it may be, its segments' ends
// and its loads' positions: no user's maximum, raised in "Endre grenser" or
// in settings written elsewhere, lets a longer span in, which would make a
// file that no longer opens.
TEST_F(BeamFieldLimitsTest, ASpanIsNoLongerThanThePositionsOnIt)
{
    auto doc = CalculatedBeam(false);
    CQvColInfo& length = *doc->Span(0)->GetColInfo(CStavQvElem::fldLength);
    CQvRecord* pSegment = doc->Span(0)->GetChildListById(QVL_SEGMENTS)->GetAt(0);
    CQvRecord* pLoad = nullptr;
    for (CQvRecord* pCase : RecordsOf(doc->List(QVL_LOADCASES)))
        if (CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS); pLoads && pLoads->GetCount() > 4)
            pLoad = pLoads->GetAt(0);
    ASSERT_TRUE(pSegment && pLoad);
    for (const CQvColInfo* pPosition : {pSegment->GetColInfo(CStavAvsVariabRec::fldStart),
                                        pSegment->GetColInfo(CStavAvsVariabRec::fldEnd),
                                        pLoad->GetColInfo(CEnkLastQvRec::fldPosition)}) {
        EXPECT_TRUE(length.HasFixedMax() && pPosition->HasFixedMax());
        EXPECT_EQ(length.GetFixedMaxFloat(), pPosition->GetFixedMaxFloat());
    }
    const CLimitsTextScope raised(length, "26,0.000000,0.000000,200000.000000");
    EXPECT_TRUE(length.TestLimitsFloat(100000.0f));
    for (const float tooLong : {100001.0f, 150000.0f, 200000.0f})
        EXPECT_FALSE(length.TestLimitsFloat(tooLong)) << tooLong;
}

} // namespace
